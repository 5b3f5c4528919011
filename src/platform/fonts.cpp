#include "platform/fonts.h"

#include <QApplication>
#include <algorithm>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace fonts {

namespace {

// The first installed family of the list (the last one when none is).
QString firstInstalled(const QStringList &candidates) {
  static QHash<QString, QString> cache;
  const QString key = candidates.join('|');
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  const QStringList families = QFontDatabase::families();
  QString found = candidates.last();
  for (const QString &f : candidates) {
    if (families.contains(f, Qt::CaseInsensitive)) {
      found = f;
      break;
    }
  }
  cache.insert(key, found);
  return found;
}

// Factors measured against the widths that the layouts give for their auto-sized captions
// (EucrosiaUPC 14 and 16 point); CordiaUPC is a narrower face than EucrosiaUPC.
const QStringList kLooped = {QStringLiteral("Laksaman"), QStringLiteral("Kinnari"), QStringLiteral("Norasi"),
                             QStringLiteral("Loma"), QStringLiteral("Garuda")};
const QStringList kSans = {QStringLiteral("Loma"), QStringLiteral("Garuda"), QStringLiteral("Waree"),
                           QStringLiteral("DejaVu Sans")};
const QStringList kSerif = {QStringLiteral("Kinnari"), QStringLiteral("Norasi"), QStringLiteral("Laksaman"),
                            QStringLiteral("Loma")};

} // namespace

Mapping mapLayoutFamily(const QString &layoutFamily) {
  const QString f = layoutFamily.trimmed().toLower();
  if (f == QLatin1String("eucrosiaupc")) return {firstInstalled(kLooped), 0.70};
  if (f == QLatin1String("cordiaupc") || f == QLatin1String("cordia new")) return {firstInstalled(kLooped), 0.64};
  if (f == QLatin1String("jasmineupc")) return {firstInstalled(kSerif), 0.72};
  if (f == QLatin1String("ms sans serif") || f == QLatin1String("microsoft sans serif") ||
      f == QLatin1String("arial") || f == QLatin1String("tahoma"))
    return {firstInstalled(kSans), 1.0};
  if (f.endsWith(QLatin1String("upc")) || f.endsWith(QLatin1String(" new"))) return {firstInstalled(kLooped), 0.70};
  if (!f.isEmpty() && QFontDatabase::families().contains(layoutFamily.trimmed(), Qt::CaseInsensitive))
    return {layoutFamily.trimmed(), 1.0};
  return {firstInstalled(kSans), 1.0};
}

QFont layoutFont(const QString &layoutFamily, double pointSize, bool bold, bool italic, bool underline) {
  // Every text of a report asks for its font: the mapped fonts are kept by name, size and style
  // (a report names a handful).
  static QHash<QString, QFont> cache;
  QString key = layoutFamily;
  key += QLatin1Char('|') + QString::number(pointSize, 'g', 10) + QLatin1Char('|') + QLatin1Char(bold ? 'b' : '-') +
         QLatin1Char(italic ? 'i' : '-') + QLatin1Char(underline ? 'u' : '-');
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  const Mapping m = mapLayoutFamily(layoutFamily);
  QFont font(m.family);
  font.setPointSizeF(std::max(1.0, pointSize * m.sizeFactor));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  if (cache.size() > 512) cache.clear();
  cache.insert(key, font);
  return font;
}

void installApplicationFont() {
  const QStringList families = QFontDatabase::families();
  for (const char *f : {"Loma", "Garuda", "Tlwg Typo", "Norasi"}) {
    if (families.contains(QString::fromLatin1(f))) {
      QFont font(QString::fromLatin1(f));
      font.setPointSize(10);
      QApplication::setFont(font);
      break;
    }
  }
  // A window that names a layout family directly still gets a Thai font.
  for (const char *name : {"EucrosiaUPC", "CordiaUPC", "JasmineUPC", "MS Sans Serif", "Microsoft Sans Serif", "Arial"})
    QFont::insertSubstitution(QString::fromLatin1(name), mapLayoutFamily(QString::fromLatin1(name)).family);
}

} // namespace fonts
