#pragma once
// Deleting an empty bill of the ordering screen, and the two kitchen marks of a line ("ส่งแล้ว"
// served, "ยังไม่ส่ง" back to the kitchen), without the window.
//
// The delete runs in one transaction: the bill's lines are counted there (a line added on another
// workstation since the bill was loaded refuses the delete), its table is freed, the header row is
// deleted and both bill counters of que are set back to the highest numbers left in their series
// (empty when a series has no bill left, so that its next bill asks for its first number). A
// failure rolls back the table, the bill and the counters together.
#include "front/front_messages.h"
#include "shop/document_heads.h"

#include <QString>

namespace db { class Connection; struct Dialect; }

namespace front::billdelete {

namespace msgs {
inline const QString confirmDelete = QStringLiteral(
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
inline const QString stillHasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
inline const QString confirmDeleteBill = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
inline const QString deleteFailed = QStringLiteral(
    "ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
inline const QString noLines = QStringLiteral("ไม่มีรายการให้ดำเนินการ...");
inline const QString markFailed = QStringLiteral("ไม่สามารถบันทึกได้...");
inline const QString nothingDone = QStringLiteral("ไม่ดำเนินการใด ๆ...");
QString confirmBackToKitchen(const QString &proName);
QString backToKitchenDone(const QString &proName);
} // namespace msgs

// Deletes the bill invNo whose table is `table` (its accessory_no). Refused with stillHasLines
// when it has lines now; Failed with deleteFailed (or the disk or file text) on any other failure.
SaveResult deleteBill(db::Connection &conn, const db::Dialect &d, const shop::Prefixes &prefixes,
                      const QString &invNo, const QString &table);

// The highest inv_no of a head ("" when none).
QString highestNumber(db::Connection &conn, const db::Dialect &d, const QString &head);

// Sets the kitchen state of the line of this auto key ("2" served, "1" back to the kitchen),
// whatever its state now, in one transaction. Failed with markFailed (or the line deleted text
// when it is gone).
SaveResult setKitchenState(db::Connection &conn, qlonglong autoKey, const QString &state);

} // namespace front::billdelete
