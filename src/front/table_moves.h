#pragma once
// Moving, merging and freeing the open bill of a table outside the ordering screen, without the
// windows (TTran_Table, TMix_Table, TFree_Table use these). Each operation changes the bill
// header, its lines and the table flags (accessory_food.fg_use) in one transaction, so a failure
// at any step leaves both tables and both bills as they were: nothing is ever half-moved.
//
// Inside the transaction the bills are locked first (PostgreSQL: select ... for update; SQLite
// holds the write lock of BEGIN IMMEDIATE) and must still be open on the tables the boxes named;
// a move target must still be free. A bill or table that another workstation changed meanwhile
// is told as such; any other failure shows the lock message.
//
// The open bill of a table: the bills of the screen's head with fg_clear "1" and that
// accessory_no; the move and the merge take the one with the highest number, the free takes the
// first the database returns.
#include "front/front_messages.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Connection; struct Dialect; }

namespace front::tables {

namespace msgs {
inline const QString noBill = QStringLiteral("ไม่มีข้อมูลสำหรับการย้ายนี้...");
inline const QString done = QStringLiteral("ดำเนินการเรียบร้อยแล้ว ... ");
inline const QString mergeDone = QStringLiteral("ดำเนินการรวม เรียบร้อยแล้ว ... ");
inline const QString sameTable = QStringLiteral("ไม่สามารถรวม อุปกรณ์ ชื่อเดียวกัน ...");
inline const QString cannotDo = QStringLiteral("ไม่สามารถทำรายการนี้ได้ ...");
inline const QString freeNotice = QStringLiteral("ปรับมูลค่าสินค้าเป็น -ศูนย์- แล้ว ปิดบัญชี... ");
inline const QString recomputeFailed = QStringLiteral(
    "ยังไม่สามารถปรับจำนวนเงินได้ เข้าไปที่รายการนี้ กดปุ่มแก้ไข แล้วกดปุ่มบันทึก ... ");
// The move target was taken by another workstation after the boxes were filled.
inline const QString targetTaken = QStringLiteral(
    "หมายเลขปลายทางถูกเปิดใช้งานจากเครื่องอื่นแล้ว ไม่สามารถย้ายได้ กรุณาเลือกหมายเลขอื่น...");
// The bill of a box was closed, moved or deleted by another workstation after it was found.
inline const QString billChanged = QStringLiteral(
    "บิลของหมายเลขนี้ถูกเปลี่ยนแปลงจากเครื่องอื่นแล้ว ไม่ได้ดำเนินการใด ๆ กรุณาเลือกใหม่อีกครั้ง...");
// The free marks the lines and the header.
inline const QString freeMark = QStringLiteral("ฟรี");
inline const QString freeRefOrder = QStringLiteral("ใช้งานฟรี");
} // namespace msgs

// The table box entries: accessory_no of accessory_food with fg_use "1" (inUse) or "0", in
// acc_index order.
QStringList tableEntries(db::Connection &conn, bool inUse);

// The open bill of a table ("" when none).
QString findOpenBill(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &table,
                     bool newest);

// Moves the newest open bill of table `from` and all its lines to the free table `to`.
SaveResult moveTable(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &from,
                     const QString &to);

// Merges the newest open bill of `from` into the newest open bill of `into`: the lines move (their
// requests become the source bill's number, their table the target's), the source header is
// emptied and closed and its table freed, in one transaction; then, in a second one, the target's
// amounts are recomputed without VAT (they stay so until the ordering screen saves the bill).
// Messages: mergeDone after the first commit, recomputeFailed when the second fails.
SaveResult mergeTables(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &from,
                       const QString &into);

// Makes the open bill of `table` free of charge and closes it, its table freed. notice runs once
// the bill is found and before anything is written (the window shows freeNotice there).
SaveResult freeTable(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &table,
                     const std::function<void()> &notice = {});

// Test point: called, when set, inside each write transaction after its first writes (a test
// raises there to stand in for a failure half-way). Empty in the program.
std::function<void()> &midwayHook();

} // namespace front::tables
