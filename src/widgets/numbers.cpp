/*
 * Turns typed text into numbers and numbers into text. The parsers check the form of the trimmed
 * text before converting it and answer nullopt on failure, which toNumber and toWholeNumber turn
 * into a ConversionError quoting the text as given. variantNumber falls back on parseNumber too,
 * but reads a failure as 0.
 */
#include "widgets/numbers.h"

#include "platform/errors.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace widgets {

std::optional<double> parseNumber(const QString &text, const NumberForm &form) {
  static const QRegularExpression withExponent(
      QStringLiteral("^([+-]?)([0-9]+(?:\\.([0-9]*))?|\\.([0-9]+))(?:[eE]([+-]?[0-9]+))?$"));
  static const QRegularExpression plain(QStringLiteral("^([+-]?)([0-9]+(?:\\.([0-9]*))?|\\.([0-9]+))$"));
  const QString t = text.trimmed();
  if (!(form.exponent ? withExponent : plain).match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  // "1e999" has the right form but no finite value, so it ends here. The limit itself is refused
  // on both sides: with below = 100, 99.9 passes while 100 and -100 do not.
  if (!ok || !std::isfinite(d) || !(std::abs(d) < form.below)) return std::nullopt;
  return d;
}

double toNumber(const QString &text) {
  auto v = parseNumber(text);
  if (!v) throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return *v;
}

bool isAsciiDigits(const QString &s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

std::optional<int> parseWholeNumber(const QString &text) {
  QString s = text.trimmed();
  bool negative = false;
  if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-'))) {
    negative = s.startsWith(QLatin1Char('-'));
    s = s.mid(1);
  }
  // Nine digits reach at most 999999999, so neither toInt nor the negation can overflow an int.
  // Leading zeros count towards the nine, and a lone sign leaves an empty text, which
  // isAsciiDigits refuses.
  if (s.size() > 9 || !isAsciiDigits(s)) return std::nullopt;
  const int v = s.toInt();
  return negative ? -v : v;
}

int toWholeNumber(const QString &text) {
  const auto v = parseWholeNumber(text);
  if (!v) throw ConversionError(QStringLiteral("'%1' ไม่ใช่ตัวเลขจำนวนเต็มที่ถูกต้อง").arg(text));
  return *v;
}

QString numberText(double v) {
  if (v == 0) return QStringLiteral("0");
  // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3, so the text may not read back as
  // exactly the same double.
  return QString::number(v, 'g', 15);
}

QString shortestNumberText(double v) {
  if (v == 0) return QStringLiteral("0");
  return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

double variantNumber(const QVariant &v) {
  if (v.isNull()) return 0.0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (ok) return d;
  auto p = parseNumber(v.toString());
  return p ? *p : 0.0;
}

} // namespace widgets
