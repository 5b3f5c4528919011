/*
 * Closes forms and turns field text into numbers, throwing ConversionError on bad input so that
 * callers never get a default in its place.
 */
#include "settings/form_util.h"
#include "platform/errors.h"
#include "widgets/numbers.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>
#include <cmath>

namespace settings {

void closeForm(QWidget *w) {
  if (!w) return;
  // Inside an MDI area the frame is closed, which takes the form with it.
  if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget())) sub->close();
  else w->close();
}

double numberOf(const QString &text) {
  const std::optional<double> v = widgets::parseNumber(text);
  if (!v) throw ConversionError(QStringLiteral("ตัวเลข...ไม่ถูกต้อง ") + QStringLiteral("'") + text + QStringLiteral("'"));
  return *v;
}

int codeOf(const QString &text, const QString &column) {
  bool ok = false;
  // Only whole numbers pass: " 12 " gives 12, while "1.5" and empty text throw.
  const int v = text.trimmed().toInt(&ok);
  if (!ok)
    throw ConversionError(QStringLiteral("ข้อมูล ") + column + QStringLiteral(" ไม่ใช่ตัวเลข : '") + text +
                          QStringLiteral("'"));
  return v;
}

} // namespace settings
