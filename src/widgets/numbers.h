#pragma once
// Numbers typed into boxes and shown in them.
#include <QString>
#include <QVariant>
#include <limits>
#include <optional>

namespace widgets {

// A number typed into a box: an optional sign, digits with "." as the decimal point and an
// optional exponent ("1e3", "1.5E-2"), blanks around it ignored; nullopt for any other text
// (empty, letters, thousands separators, Thai digits, "inf", "nan", a value out of range). Every
// box of the program that takes a number reads it with this.
// What a box accepts beyond the plain decimal form.
struct NumberForm {
  bool exponent = true;                                      // "1e3", "1.5E-2"
  double below = std::numeric_limits<double>::infinity();    // |value| must stay below this
};
std::optional<double> parseNumber(const QString &text, const NumberForm &form = {});
// The same, raising ConversionError for text that is not a number.
double toNumber(const QString &text);
// True for a text of one or more ASCII digits "0" to "9" and nothing else (no sign, blank or
// Thai digit).
bool isAsciiDigits(const QString &s);
// A whole number as the settings and the parts of a date text hold it: blanks around it, an
// optional sign and one to nine ASCII digits; nullopt for any other text.
std::optional<int> parseWholeNumber(const QString &text);
// The same, raising ConversionError ("'...' ไม่ใช่ตัวเลขจำนวนเต็มที่ถูกต้อง") for any other text.
int toWholeNumber(const QString &text);
// A number as the boxes show it: general format, up to 15 significant digits, no separators.
QString numberText(double v);
// The shortest text that reads back as the same number, always in plain decimal notation
// (100000, never 1e+05; 0.00001, never 1e-05); zero is "0".
QString shortestNumberText(double v);
// The value of a number column (NULL and text that is not a number read as 0).
double variantNumber(const QVariant &v);

} // namespace widgets
