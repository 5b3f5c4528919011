#include "platform/errors.h"
#include "platform/dialogs.h"

#include <QApplication>

bool guardEvent(const std::function<void()> &fn) {
  try {
    fn();
    return true;
  } catch (const AppError &e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    dlg::ShowError(e.text());
  } catch (const std::exception &e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    dlg::ShowError(QString::fromUtf8(e.what()));
  }
  return false;
}
