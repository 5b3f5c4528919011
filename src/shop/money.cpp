#include "shop/money.h"

#include "platform/number_mask.h"

#include <cmath>

namespace shop {

namespace {
// The 15-digit decimal form of v * 100, rounded half away from zero.
double satangOf(double v) { return std::round(QString::number(v * 100.0, 'g', 15).toDouble()); }
} // namespace

qint64 Money::satang() const { return qint64(satangOf(v_)); }

Money Money::rounded() const { return Money(satangOf(v_) / 100.0); }

QString Money::text() const { return numfmt::formatFloat(v_, QStringLiteral("##,###,##0.00")); }

QString Money::plain() const { return numfmt::plain(v_); }

double roundSatang(double v) { return Money(v).rounded().value(); }

bool amountInRange(Money value) { return std::isfinite(value.value()) && std::abs(value.value()) < kMaxAmount + 0.005; }

} // namespace shop
