#include "platform/errors.h"
#include "platform/dialogs.h"

#include <QApplication>

bool guardEvent(const std::function<void()> &fn) {
  try {
    fn();
    return true;
  } catch (const DbError &e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // A server that cannot be reached is the place's fault, not the window's: only a failed
    // statement is marked as a failure no window asked for.
    dlg::ShowError(e.text(), e.kind() != DbError::Kind::Connection);
  } catch (const AppError &e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    dlg::ShowError(e.text());
  } catch (const std::exception &e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    dlg::ShowError(QString::fromUtf8(e.what()), true);
  }
  return false;
}

namespace msg {

QString failureText(DbError::Kind kind, const QString &lockText) {
  switch (kind) {
  case DbError::Kind::DiskFull: return diskFull;
  case DbError::Kind::ReadOnly: return readOnly;
  case DbError::Kind::Corrupt: return corrupt;
  default: return lockText;
  }
}

QString failureText(const DbError &e, const QString &lockText) { return failureText(e.kind(), lockText); }

} // namespace msg
