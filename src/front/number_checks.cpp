/*
 * Checks typed text character by character before converting it, then applies the amount limit to
 * the result.
 */
#include "front/number_checks.h"

#include <QLocale>
#include <cmath>

namespace front {

// The extra half cent admits values that still round to kMaxAmount; isfinite rejects NaN and
// infinities.
bool amountInRange(double value) { return std::isfinite(value) && std::abs(value) < kMaxAmount + 0.005; }

std::optional<double> readNumber(const QString &text) {
  const QString t = text.trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
  int digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digits;
    else if (c == QLatin1Char('.') && !point) point = true;
    else return std::nullopt;
  }
  // Refuses an empty text, a lone sign and a lone point.
  if (digits == 0) return std::nullopt;
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  if (!ok || !amountInRange(d)) return std::nullopt;
  return d;
}

} // namespace front
