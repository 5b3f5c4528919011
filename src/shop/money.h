#pragma once
// An amount of money (or a quantity) as the shop computes it: a double kept at full precision,
// stored and summed unrounded, with the one rounding of the counter built in. Wherever an amount is
// compared with what the customer handed over, shown, printed or summed for a report, it is taken
// to whole satang (0.01), halves away from zero, on its 15-significant-digit decimal form: a typed
// 1.005 is 1.01, not the 1.00 its nearest binary value would give.
//
// Stored columns keep their types: a Money goes into a bind as value() and comes back with
// Money(double).
#include <QString>
#include <QtGlobal>
#include <compare>

namespace shop {

class Money {
public:
  constexpr Money() = default;
  constexpr Money(double v) : v_(v) {}   // NOLINT: amounts arrive as doubles from rows and boxes

  constexpr double value() const { return v_; }
  // The amount in whole satang (halves away from zero, on the 15-digit decimal form).
  qint64 satang() const;
  // The amount rounded to whole satang.
  Money rounded() const;
  // True when both amounts come to the same satang.
  bool sameSatang(Money other) const { return rounded().v_ == other.rounded().v_; }
  bool lessSatang(Money other) const { return rounded().v_ < other.rounded().v_; }

  // "##,###,##0.00", the amount as every box and print shows it.
  QString text() const;
  // The shortest plain form of the boxes ("12", "0.5").
  QString plain() const;

  constexpr Money operator+(Money o) const { return Money(v_ + o.v_); }
  constexpr Money operator-(Money o) const { return Money(v_ - o.v_); }
  constexpr Money operator*(double f) const { return Money(v_ * f); }
  constexpr Money operator-() const { return Money(-v_); }
  Money &operator+=(Money o) { v_ += o.v_; return *this; }
  Money &operator-=(Money o) { v_ -= o.v_; return *this; }
  // Exact comparison of the unrounded values (the stored amounts compare this way).
  constexpr bool operator==(const Money &) const = default;
  // Exact ordering of the unrounded values.
  constexpr auto operator<=>(const Money &) const = default;

private:
  double v_ = 0;
};

// The value rounded to whole satang, as Money(v).rounded().value().
double roundSatang(double v);

// The largest amount the amount mask "##,###,##0.00" shows.
inline constexpr double kMaxAmount = 99999999.99;
// True for a finite amount that shows under the amount mask (rounded to the satang).
bool amountInRange(Money value);

} // namespace shop
