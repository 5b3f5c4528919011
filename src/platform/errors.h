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
  enum class Kind { Other, Busy, Constraint, Connection };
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
} // namespace msg
