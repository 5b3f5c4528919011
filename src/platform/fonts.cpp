#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace fonts {
void installApplicationFont() {
  const QStringList families = QFontDatabase::families();
  for (const char *f : {"Loma", "Garuda", "Tlwg Typo", "Norasi"}) {
    if (families.contains(QString::fromLatin1(f))) {
      QFont font(QString::fromLatin1(f));
      font.setPointSize(10);
      QApplication::setFont(font);
      return;
    }
  }
}
} // namespace fonts
