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
#include <QVariant>
#include <functional>
#include <optional>

namespace db { class Connection; }

namespace front {

namespace msgs {
inline const QString lockWork = msg::lockWork;   // "... ทำรายการ ..."
inline const QString lockSave = msg::lockSave;   // "... บันทึก ..."
inline const QString cannotSave = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
// A close refused because the bill's lines were changed on another workstation meanwhile.
inline const QString amountChanged =
    QStringLiteral("ยอดเงินของบิลนี้มีการเปลี่ยนแปลงจากเครื่องอื่น กรุณาตรวจสอบรายการและยอดชำระอีกครั้ง...");
// A bill whose stored state moved on since it was loaded: no retry of this save can succeed, so
// the screen shows the bill as it now stands.
inline const QString billClosedElsewhere =
    QStringLiteral("บิลนี้ถูกปิดบัญชีจากเครื่องอื่นแล้ว ไม่สามารถบันทึกได้ จะแสดงบิลตามสถานะปัจจุบัน...");
inline const QString billReopenedElsewhere =
    QStringLiteral("บิลนี้ถูกปรับสถานะเป็นยังใช้งานอยู่จากเครื่องอื่นแล้ว ไม่สามารถบันทึกได้ จะแสดงบิลตามสถานะปัจจุบัน...");
inline const QString billStateChangedElsewhere =
    QStringLiteral("สถานะของบิลนี้ถูกเปลี่ยนจากเครื่องอื่นแล้ว ไม่สามารถบันทึกได้ จะแสดงบิลตามสถานะปัจจุบัน...");
inline const QString billDeletedElsewhere =
    QStringLiteral("บิลนี้ถูกลบจากเครื่องอื่นแล้ว ไม่สามารถบันทึกได้...");
inline const QString lineDeletedElsewhere =
    QStringLiteral("รายการนี้ถูกลบจากเครื่องอื่นแล้ว ไม่สามารถบันทึกได้ จะแสดงรายการตามที่บันทึกไว้ปัจจุบัน...");
inline const QString tableTakenElsewhere =
    QStringLiteral("หมายเลขที่ใช้งานนี้ถูกเปิดบิลจากเครื่องอื่นแล้ว ไม่สามารถเปิดบิลใหม่ได้ กรุณาเลือกหมายเลขอื่น...");
// An amount beyond what the amount boxes and prints can show ("##,###,##0.00"), refused at entry.
inline const QString billTotalTooLarge =
    QStringLiteral("ยอดรวมของบิลเกินกว่าที่ระบบรองรับ (99,999,999.99) ไม่สามารถบันทึกได้...");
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
  // Failed because the bill (or the line) was closed, reopened or deleted on another workstation:
  // the screen shows the bill as it now stands instead of keeping the stale one.
  bool billMoved = false;
  bool ok() const { return outcome == Saved; }
};

// Shows each message in a plain box (dlg::ShowMessage).
void showMessages(const QStringList &messages);

// Thrown inside a save's transaction when a row it relies on was changed by another workstation
// (bill closed, reopened or deleted meanwhile, line deleted, table taken meanwhile): rolled back
// whole, and told apart from a lock because trying again cannot succeed.
class ChangedElsewhere : public DbError {
public:
  enum class What {
    BillClosed,     // the bill is closed now
    BillReopened,   // the bill is open again
    BillState,      // any other state (left out)
    BillGone,       // deleted
    LineGone,       // the line was deleted
    TableTaken,     // the table of a new bill was taken
    Counter,        // the number counter left its head (a retry reads it again)
  };
  explicit ChangedElsewhere(What what = What::BillState)
      : DbError(QStringLiteral("changed elsewhere"), DbError::Kind::Changed), what_(what) {}
  What reason() const { return what_; }
  // The reason for a bill row read under the lock: the state it has now (null when it is gone).
  static What forState(const QVariant &stateNow);
private:
  What what_;
};

// Why a save transaction failed.
struct SaveFailure {
  DbError::Kind kind = DbError::Kind::Other;
  std::optional<ChangedElsewhere::What> changed;   // set when ChangedElsewhere was raised
  QString text;                                    // the driver's text
  // The bill or line moved on elsewhere: the screen shows it as it now stands.
  bool billMoved() const;
};

// The message of a failed save: the lock text (lockText) for a lock or an unknown failure; the
// disk-full, read-only or damaged-file text; the bill or table that moved on elsewhere.
QString failureMessage(const SaveFailure &f, const QString &lockText);

// Points where a test stands in for the other workstation: called, when set, inside a line save's
// transaction right after the line was written, and in a header save after the number was
// planned and before its transaction begins. Empty in the program.
struct SaveHooks {
  std::function<void()> insideLineSave;
  std::function<void()> beforeHeaderTransaction;
};
SaveHooks &saveHooks();

// Runs fn in one write transaction on conn (SQLite: BEGIN IMMEDIATE; a server waits at most the
// connection's lock timeout). Returns true when committed; on a DbError rolls back and returns
// false without showing anything, with the reason in *failure. Other errors are rolled back and
// passed on.
bool runSaveTransaction(db::Connection &conn, const std::function<void()> &fn, SaveFailure *failure = nullptr);

// Inside a transaction: locks the bill row (PostgreSQL: select ... for update; SQLite already
// holds the write lock of BEGIN IMMEDIATE) before anything the save computes from is read, so a
// save on another workstation either committed before (and is seen) or waits for this one.
// Raises ChangedElsewhere when the bill is gone or its state is no longer expectedState.
void lockBillRow(db::Connection &conn, const QString &invNo, const QString &expectedState);
// The same, returning the state (null variant when there is no row), raising nothing.
QVariant lockBillRowState(db::Connection &conn, const QString &invNo);

} // namespace front
