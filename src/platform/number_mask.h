#pragma once
// Number masks of the print layouts and windows ("##,###,##0.00", "#######0.00", "###,###,#00.00",
// "###,###,###.00", "#,##0.##", "##,##", "0", ...).
//
// Mask characters:
//   0   a digit that is always printed (a leading or trailing zero when the number has none there)
//   #   a digit that is printed only when the number has one there
//   .   the decimal point (the first one counts)
//   ,   anywhere in the integer part: thousands separators every three digits
//   ;   separates the sections for positive, negative and zero values
//   '..' and ".." literal text; any other character is copied as it stands
// The integer digits that do not fit the placeholders are all printed at the first one. A mask with
// no 0 before the point prints no integer digit for a value below 1 (0.5 with "###,###,###.00"
// gives ".50"). Values are rounded to the mask's decimals, halves away from zero, on the value's
// 15-significant-digit decimal form (so 1.005 gives 1.01 and 2.675 gives 2.68). A value that rounds
// to zero prints without a minus sign.
#include <QString>
#include <QVariant>

namespace numfmt {

// The number under the mask.
QString formatFloat(double value, const QString &mask);

// A text under a character mask: each '#' or '0' takes the next character of the text, any other
// mask character is copied; characters left over are appended ("ABCD1000045" with "####-#-######"
// gives "ABCD-1-000045").
QString formatText(const QString &text, const QString &mask);

// A number as plain text with up to 15 significant digits and no trailing zeros ("10", "7.5",
// "-0.25"), the form a number takes where a layout gives it no mask.
QString plain(double value);

// What a data text of a layout prints for a value: numbers under the mask (plain without one);
// a text under a number mask when it reads as a number, under a character mask otherwise; any
// other value as its text.
QString formatValue(const QVariant &value, const QString &mask);

} // namespace numfmt
