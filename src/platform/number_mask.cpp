/*
 * Turns values into printed text by working on decimal digit strings instead of on the binary
 * number. formatValue picks the route by the value's type and the mask: formatFloat for numbers,
 * formatText for character masks, plain where there is no mask. formatFloat splits the mask into
 * sections, measures one with shapeOf, has roundedDigits cut the value to that section's decimals,
 * and lets applySection merge digits and literals. Shape and digits must come from the same
 * section, because applySection finds the place of a digit by counting placeholders.
 */
#include "platform/number_mask.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace numfmt {
namespace {

// |value| rounded to `decimals` places, halves away from zero, on its 15-digit decimal form.
// Returns the integer digits without leading zeros ("" for zero) and exactly `decimals` digits.
void roundedDigits(double value, int decimals, std::string &intDigits, std::string &fracDigits) {
  char buf[64];
  // One digit before the point and 14 after it make 15 significant digits. For 2.675 the digits
  // are "267500000000000" with pointPos 1; at two decimals cut is 3, the digit there is 5, and
  // "267" goes up to "268".
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  digits += buf[0];
  const char *p = buf + 2;
  while (*p >= '0' && *p <= '9') digits += *p++;
  const int exponent = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
  int pointPos = exponent + 1;
  if (pointPos < 1) {
    // Zeros in front bring the point back behind the first digit: 0.05 has exponent -2 and
    // pointPos -1, so two zeros go in and the digits read "005...", that is 0.05.
    digits.insert(0, std::string(std::size_t(1 - pointPos), '0'));
    pointPos = 1;
  }
  const std::size_t cut = std::size_t(pointPos + decimals);
  // The digit at cut decides the rounding, so the string is padded until that digit exists, as for
  // 1e20, which has more places than the 15 digits printed.
  if (digits.size() < cut + 1) digits.append(cut + 1 - digits.size(), '0');
  const bool up = digits[cut] >= '5';
  digits.resize(cut);
  if (up) {
    int i = int(cut) - 1;
    for (; i >= 0; --i) {
      if (digits[std::size_t(i)] == '9') {
        digits[std::size_t(i)] = '0';
      } else {
        ++digits[std::size_t(i)];
        break;
      }
    }
    // The carry ran through every digit: 9.996 at two decimals turns "999" into "000", then the 1
    // in front makes "1000" and the point moves on to give 10.00.
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++pointPos;
    }
  }
  intDigits = digits.substr(0, std::size_t(pointPos));
  fracDigits = digits.substr(std::size_t(pointPos));
  const std::size_t nz = intDigits.find_first_not_of('0');
  // Zero and 0.5 both leave the integer part empty. formatFloat relies on this to recognise zero,
  // and applySection puts back the zeros that the mask demands.
  intDigits = nz == std::string::npos ? std::string() : intDigits.substr(nz);
}

// Splits the mask into its sections at ';' outside quotes.
std::vector<QString> sections(const QString &mask) {
  // The quotes stay in the section text, since shapeOf and applySection each have to skip or copy
  // the literals themselves. At least one section is returned, even for an empty mask, so secs[0]
  // exists.
  std::vector<QString> out;
  QString cur;
  QChar quote;
  for (QChar c : mask) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      cur += c;
    } else if (c == ';') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

struct MaskShape {
  int intPlaces = 0;     // placeholders before the point
  int minInt = 0;        // integer digits always printed (from the first 0 before the point)
  int fracPlaces = 0;    // placeholders after the point
  int minFrac = 0;       // decimals always printed (up to the last 0 after the point)
  bool thousands = false;
};

MaskShape shapeOf(const QString &section) {
  MaskShape s;
  bool afterPoint = false;
  int firstZero = -1;
  QChar quote;
  for (QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      if (!afterPoint) s.thousands = true;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++s.fracPlaces;
        // The last 0 wins: "0.0#" has two places and minFrac 1, so 1.50 prints as 1.5 and 1.00 as
        // 1.0.
        if (c == '0') s.minFrac = s.fracPlaces;
      } else {
        if (c == '0' && firstZero < 0) firstZero = s.intPlaces;
        ++s.intPlaces;
      }
    }
  }
  // In "##,##0.00" the first 0 is the fifth of five placeholders: firstZero is 4 and minInt is 1.
  s.minInt = firstZero < 0 ? 0 : s.intPlaces - firstZero;
  return s;
}

QString applySection(const QString &section, const MaskShape &s, std::string intDigits, std::string frac) {
  if (int(intDigits.size()) < s.minInt) intDigits.insert(0, std::size_t(s.minInt) - intDigits.size(), '0');
  while (int(frac.size()) > s.minFrac && !frac.empty() && frac.back() == '0') frac.pop_back();
  const int len = int(intDigits.size());

  QString out;
  int intSeen = 0;
  bool pointDone = false;
  int fracSeen = 0;
  // The separator follows its digit, so a place without a digit brings no comma either.
  auto putDigitAt = [&](int place) {  // place 1 = units
    out += QChar(intDigits[std::size_t(len - place)]);
    if (s.thousands && place > 1 && (place - 1) % 3 == 0) out += ',';
  };
  auto emitPoint = [&]() {
    if (pointDone) return;
    pointDone = true;
    // A mask such as ".00" has no placeholder to print the integer digits at, so they go out when
    // the point is reached: 12.5 gives "12.50".
    if (s.intPlaces == 0)
      for (int place = len; place >= 1; --place) putDigitAt(place);
    // When all decimals were trimmed the point goes too: 5 under "#,##0.##" prints "5".
    if (!frac.empty()) out += '.';
  };
  QChar quote;
  for (QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else out += c;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '.') {
      emitPoint();
    } else if (c == ',') {
      // thousands separators are placed with the digits
    } else if (c == '0' || c == '#') {
      if (!pointDone) {
        // Digits beyond the placeholders come out at the first one. For 1234567 under "#,##0" the
        // first place is 4: places 7 to 5 print "1,23", then place 4 adds "4," and the rest
        // follows as "567".
        const int place = s.intPlaces - intSeen;
        if (intSeen == 0)
          for (int extra = len; extra > place; --extra) putDigitAt(extra);
        if (place <= len) putDigitAt(place);
        ++intSeen;
      } else {
        if (fracSeen < int(frac.size())) out += QChar(frac[std::size_t(fracSeen)]);
        ++fracSeen;
      }
    } else {
      out += c;
    }
  }
  if (!pointDone && s.intPlaces == 0 && s.fracPlaces == 0) {
    // a mask without placeholders prints its literals only
  }
  return out;
}

} // namespace

QString formatFloat(double value, const QString &mask) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (mask.isEmpty()) return plain(value);
  const std::vector<QString> secs = sections(mask);

  const QString &positive = secs[0];
  MaskShape shape = shapeOf(positive);
  std::string intDigits, frac;
  roundedDigits(value, shape.fracPlaces, intDigits, frac);
  // The test uses the rounded digits and not the value, so -0.001 under "0.00" is handled as zero
  // before the sign is looked at.
  const bool zero = intDigits.empty() && frac.find_first_not_of('0') == std::string::npos;

  if (zero) {
    if (secs.size() >= 3 && !secs[2].isEmpty()) {
      const MaskShape zs = shapeOf(secs[2]);
      // The zero section can have its own number of decimals. Passing 0.0 keeps the small
      // remainder out: 0.004 under "0.00;-0.00;0.000" prints 0.000.
      roundedDigits(0.0, zs.fracPlaces, intDigits, frac);
      return applySection(secs[2], zs, intDigits, frac);
    }
    return applySection(positive, shape, intDigits, frac);
  }
  if (value < 0) {
    if (secs.size() >= 2 && !secs[1].isEmpty()) {
      const MaskShape ns = shapeOf(secs[1]);
      // The digits carry no sign, so the section has to show it: -5 under "0.00;(0.00)" prints
      // "(5.00)".
      roundedDigits(value, ns.fracPlaces, intDigits, frac);
      return applySection(secs[1], ns, intDigits, frac);
    }
    return QLatin1Char('-') + applySection(positive, shape, intDigits, frac);
  }
  return applySection(positive, shape, intDigits, frac);
}

QString formatText(const QString &text, const QString &mask) {
  QString out;
  int i = 0;
  for (QChar c : mask) {
    if (c == '#' || c == '0') {
      // Placeholders left over after the text print nothing, while literals still come out: "AB"
      // under "##-##" gives "AB-".
      if (i < text.size()) out += text[i++];
    } else {
      out += c;
    }
  }
  if (i < text.size()) out += text.mid(i);
  return out;
}

QString plain(double value) {
  if (std::isnan(value) || std::isinf(value)) return formatFloat(value, QStringLiteral("0"));
  if (value == 0.0) return QStringLiteral("0");
  QString s = QString::number(value, 'g', 15);
  // The 'g' form switches to an exponent below 0.0001, so 0.00001 arrives here as "1e-05", is
  // written again with 15 decimals and then loses its trailing zeros.
  if (s.contains('e') || s.contains('E')) {
    // keep the usual range free of exponents
    if (std::fabs(value) < 1e15 && std::fabs(value) >= 1e-5) s = QString::number(value, 'f', 15);
    else return s;
  }
  if (s.contains('.')) {
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith('.')) s.chop(1);
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

namespace {
// One character outside this set, such as the dash in "####-#", makes the mask a character mask.
bool isNumberMask(const QString &mask) {
  for (QChar c : mask)
    if (!(c == '#' || c == '0' || c == ',' || c == '.' || c == ';')) return false;
  return !mask.isEmpty();
}
} // namespace

QString formatValue(const QVariant &value, const QString &mask) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float:
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Long:
  case QMetaType::ULong:
  case QMetaType::Short:
  case QMetaType::UShort: {
    const double d = value.toDouble();
    if (mask.isEmpty()) {
      if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return plain(d);
      // Whole numbers skip the double, which would cut long ones to 15 digits.
      return value.toString();
    }
    return formatFloat(d, mask);
  }
  case QMetaType::Bool:
    return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  default:
    break;
  }
  const QString text = value.toString();
  if (mask.isEmpty()) return text;
  if (isNumberMask(mask)) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    return ok ? formatFloat(d, mask) : text;
  }
  return formatText(text, mask);
}

} // namespace numfmt
