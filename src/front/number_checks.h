#pragma once
// The numbers the ordering screen takes from its boxes: quantities, prices, discounts, the bill
// discount and the cash received. A number is written as staff type it: an optional sign, digits
// and an optional decimal part. Exponent forms ("1e308"), separators, words such as "inf" and
// numbers beyond what the amount boxes and prints show ("##,###,##0.00", at most 99,999,999.99)
// are refused, so no amount that cannot be shown, paid or printed is ever stored.
#include <QString>
#include <optional>

namespace front {

// The largest amount the amount mask shows.
inline constexpr double kMaxAmount = 99999999.99;

// True for a finite amount that shows under the amount mask (rounded to the cent).
bool amountInRange(double value);

// The number of a box, or nullopt when the text is not a plain decimal number or its value is
// beyond kMaxAmount.
std::optional<double> readNumber(const QString &text);

} // namespace front
