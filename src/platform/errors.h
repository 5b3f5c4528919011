#pragma once
// The error model: failures raise AppError (or a subclass); the guard of each user event catches
// it, rolls back what is open and shows the text in the standard error box.
#include <QString>
#include <functional>
#include <stdexcept>

class AppError : public std::runtime_error {
public:
  explicit AppError(const QString &text) : std::runtime_error(text.toStdString()), text_(text) {}
  const QString &text() const { return text_; }
private:
  QString text_;
};

// A database statement failed; text is the driver's text (passwords blanked).
class DbError : public AppError {
public:
  // Busy: a lock held by another connection (retrying may succeed). DiskFull, ReadOnly, Corrupt:
  // the file or server cannot take the write at all. Changed: a row the work relies on was
  // changed by another workstation meanwhile (a retry of the same work can never succeed).
  enum class Kind { Other, Busy, Constraint, Connection, DiskFull, ReadOnly, Corrupt, Changed };
  DbError(const QString &text, Kind kind = Kind::Other) : AppError(text), kind_(kind) {}
  Kind kind() const { return kind_; }
  bool isLockLike() const { return kind_ == Kind::Busy || kind_ == Kind::Constraint; }
private:
  Kind kind_;
};

// A text that should hold a number or a date does not.
class ConversionError : public AppError {
public:
  using AppError::AppError;
};

// Runs one user event. An AppError (or any std::exception) is shown in the standard error box and
// swallowed; returns false when the event failed.
bool guardEvent(const std::function<void()> &fn);

// Texts shared by every window that saves in a transaction.
namespace msg {
inline const QString lockWork = QStringLiteral(
    "ยังไม่สามารถทำรายการได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
inline const QString lockSave = QStringLiteral(
    "ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
// Failures that no retry mends: the write was refused by the disk or the file itself.
inline const QString diskFull = QStringLiteral(
    "ไม่สามารถบันทึกได้ เนื้อที่ในดิสก์เต็ม ข้อมูลนี้ยังไม่ถูกบันทึก กรุณาเพิ่มเนื้อที่ว่างในดิสก์ แล้วลองใหม่อีกครั้ง ...");
inline const QString readOnly = QStringLiteral(
    "ไม่สามารถบันทึกได้ แฟ้มฐานข้อมูลเปิดได้แบบอ่านอย่างเดียว (ห้ามเขียน) ข้อมูลนี้ยังไม่ถูกบันทึก กรุณาแจ้งผู้ดูแลระบบ ...");
inline const QString corrupt = QStringLiteral(
    "ไม่สามารถบันทึกได้ แฟ้มฐานข้อมูลเสียหาย ข้อมูลนี้ยังไม่ถูกบันทึก กรุณาแจ้งผู้ดูแลระบบ ...");
// The text of a failed write: lockText for a lock (and for any failure not told apart), the
// disk-full, read-only or damaged-file text when that is what happened.
QString failureText(const DbError &e, const QString &lockText);
QString failureText(DbError::Kind kind, const QString &lockText);
} // namespace msg
