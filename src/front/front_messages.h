#pragma once
// The texts and the result type shared by the ordering screen's saves, and the transaction runner
// they use.
//
// Every save returns a SaveResult: what happened and the messages to show, in order. The screen
// shows them with showMessages() after the call (never while a transaction is open) and acts on
// the outcome: Saved moves to the saved state; Refused and Failed leave the screen as it was, so
// the user can correct the input or simply save again.
#include "platform/errors.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Connection; }

namespace front {

namespace msgs {
inline const QString lockWork = msg::lockWork;   // "... ทำรายการ ..."
inline const QString lockSave = msg::lockSave;   // "... บันทึก ..."
inline const QString cannotSave = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
// A close refused because the bill's lines were changed on another workstation meanwhile.
inline const QString amountChanged =
    QStringLiteral("ยอดเงินของบิลนี้มีการเปลี่ยนแปลงจากเครื่องอื่น กรุณาตรวจสอบรายการและยอดชำระอีกครั้ง...");
// numbering
inline const QString firstNumberCaption = QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
inline const QString firstNumberPrompt = QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001");
inline const QString firstNumberDefault = QStringLiteral("000001");
inline const QString firstNumberNotNumber = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
inline const QString firstNumberNotSix = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
inline const QString numberUnusable = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
// header save
inline const QString confirmClose = QStringLiteral("ยืนยันการปิดบัญชี ?...");
inline const QString badDate = QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...");
inline const QString badTermEmpty = QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...");
inline const QString badStaff = QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...");
inline const QString badTerm = QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้");
inline const QString noCustomer = QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ");
inline const QString nothingToEdit = QStringLiteral("ไม่มีรายการให้แก้ไข...");
// lines
inline const QString badQuantity = QStringLiteral("ข้อมูลจำนวนไม่ถูกต้อง...");
inline const QString notEnough = QStringLiteral("จำนวนไม่พอ...");
inline const QString numberWrong = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
inline const QString productNotFound = QStringLiteral("ไม่พบรายการสินค้านี้...");
inline const QString buttonProductNotFound = QStringLiteral("ไม่พบข้อมูลนี้...");
inline const QString noLineToDelete = QStringLiteral("ไม่มีรายการลบ...");
inline const QString noLineToEdit = QStringLiteral("ไม่มีรายการแก้ไข...");
inline const QString confirmDeleteLine = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
// discount on all lines
inline const QString discountCaption = QStringLiteral("ส่วนลดเปอร์เซ็นต์");
inline const QString discountPrompt = QStringLiteral("ระบุเฉพาะตัวเลขเปอร์เซ็นต์ที่ต้องการ");
inline const QString discountFailed = QStringLiteral("ไม่สามารถดำเนินการได้ตอนนี้...");
} // namespace msgs

struct SaveResult {
  enum Outcome {
    Saved,      // committed
    Refused,    // a check failed before any write; nothing written
    Failed,     // the transaction failed (lock, duplicate, bill changed elsewhere); rolled back whole
    Cancelled,  // the user answered No; nothing written
    Nothing,    // nothing to do (e.g. an empty line), no message
  };
  Outcome outcome = Nothing;
  QStringList messages;   // to show in this order
  QString focus;          // objectName of the box that should take the focus, if any
  bool ok() const { return outcome == Saved; }
};

// Shows each message in a plain box (dlg::ShowMessage).
void showMessages(const QStringList &messages);

// Thrown inside a save's transaction when a row it relies on was changed by another workstation
// (bill closed or deleted meanwhile, table taken meanwhile): rolled back like a lock.
class ChangedElsewhere : public DbError {
public:
  ChangedElsewhere() : DbError(QStringLiteral("changed elsewhere"), DbError::Kind::Busy) {}
};

// Runs fn in one write transaction on conn (SQLite: BEGIN IMMEDIATE; a server waits at most the
// connection's lock timeout). Returns true when committed; on a DbError rolls back and returns
// false without showing anything. Other errors are rolled back and passed on.
bool runSaveTransaction(db::Connection &conn, const std::function<void()> &fn);

} // namespace front
