#pragma once
// The numbers the ordering screen takes from its boxes: quantities, prices, discounts, the bill
// discount and the cash received. A number is written as staff type it: an optional sign, digits
// and an optional decimal part. Exponent forms ("1e308"), separators, words such as "inf" and
// numbers beyond what the amount boxes and prints show ("##,###,##0.00", at most 99,999,999.99)
// are refused, so no amount that cannot be shown, paid or printed is ever stored.
#include "shop/money.h"
#include "widgets/numbers.h"

#include <QString>
#include <optional>

namespace front {

using shop::amountInRange;
using shop::kMaxAmount;

// The form of the screen's number boxes.
inline constexpr widgets::NumberForm kBoxNumber{false, kMaxAmount + 0.005};

// The number of a box, or nullopt when the text is not a plain decimal number or its value is
// beyond kMaxAmount.
inline std::optional<double> readNumber(const QString &text) { return widgets::parseNumber(text, kBoxNumber); }

} // namespace front
