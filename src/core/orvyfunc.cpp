/*
 * Turns Buddhist-era date texts into dates and back, works out due dates and period ends, spells
 * amounts in Thai words and writes a query's rows to a text file. Two readers sit under the date
 * routines: readParts cuts a text by position and raises on a part that is no number, while
 * readBuddhistDate checks the calendar and reports trouble in a box. Day terms go through the
 * second and real date arithmetic, month and year terms through the first and DaysInMonth. Amounts
 * are handled as decimal digits from readAmount to the word builders, which avoids binary
 * rounding.
 */
#include "core/orvyfunc.h"
#include "widgets/numbers.h"

#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/textfile.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// ---------------------------------------------------------------- number reading

// The integer parts of a date text.
using widgets::parseWholeNumber;
using widgets::toWholeNumber;

// A decimal number as the program writes it: optional sign, digits with "." as the decimal
// separator (no thousands separators), an optional exponent; blanks around it are allowed.
const QRegularExpression &numberPattern() {
  // Group 1 is the sign, 2 the whole mantissa, 3 the decimals after leading digits, 4 the digits
  // of a form like ".5", and 5 the signed exponent. The pattern itself admits no blanks, so
  // readAmount trims first.
  static const QRegularExpression re(
      QStringLiteral("^([+-]?)([0-9]+(?:\\.([0-9]*))?|\\.([0-9]+))(?:[eE]([+-]?[0-9]+))?$"));
  return re;
}

// Day, month and year of a date text, read as integers (a part that is no number raises).
struct DateParts {
  int day = 0, month = 0, year = 0;
};

// Cuts by position (0-1, 3-4, 6-9) without looking at the separators or at whether the parts form
// a real date.
DateParts readParts(const QString &dateText) {
  const QString t = dateText.trimmed();
  DateParts p;
  p.day = toWholeNumber(t.mid(0, 2));
  p.month = toWholeNumber(t.mid(3, 2));
  p.year = toWholeNumber(t.mid(6, 4));
  return p;
}

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString dateText(int day, int month, int year) {
  return two(day) + '/' + two(month) + '/' + QString::number(year);
}

void infoBox(const QString &text) { dlg::MessageDlg(text, dlg::MsgType::Information, dlg::Ok); }

// The date of a Buddhist-era text, or nothing after the box that says why.
std::optional<QDate> readBuddhistDate(const QString &text) {
  const QString t = text.trimmed();
  if (t.size() != 10) {
    infoBox(orvymsg::dateIncomplete);
    return std::nullopt;
  }
  // The year must be read first because 543 is taken off before the calendar check: "29/02/2567"
  // is tested as 29 February 2024.
  const auto year = parseWholeNumber(t.mid(6, 4));
  if (year) {
    // Rebuild "dd/mm/" + Christian year and read it as day/month/year, whatever the
    // workstation's date format.
    const QString rebuilt = t.left(6) + QString::number(*year - 543);
    // Splitting on "/" makes the separators count here, unlike in readParts: "05-03-2567" stays
    // one part and ends at the wrong-date box. Trimming the parts lets "05/ 3/2567" through as 5
    // March.
    const QStringList parts = rebuilt.split('/');
    const int cy = *year - 543;
    if (parts.size() == 3 && cy >= 1 && cy <= 9999) {
      const QString d = parts[0].trimmed(), m = parts[1].trimmed();
      if (widgets::isAsciiDigits(d) && widgets::isAsciiDigits(m) && d.size() <= 2 && m.size() <= 2) {
        const QDate date(cy, m.toInt(), d.toInt());
        if (date.isValid()) return date;
      }
    }
  }
  infoBox(orvymsg::dateWrong);
  return std::nullopt;
}

// The order must match kDayTermDays, because callers use the index found here to look up the
// number of days there.
const QStringList &dayTerms() {
  static const QStringList t{QStringLiteral("3 ว."),  QStringLiteral("7 ว."),  QStringLiteral("15 ว."),
                             QStringLiteral("30 ว."), QStringLiteral("45 ว."), QStringLiteral("60 ว."),
                             QStringLiteral("90 ว."), QStringLiteral("120 ว."), QStringLiteral("180 ว.")};
  return t;
}
constexpr std::array<int, 9> kDayTermDays{3, 7, 15, 30, 45, 60, 90, 120, 180};

// n for "0 ด." to "6 ด.", or -1.
int monthTerm(const QString &term) {
  // Compares the whole text, so a term with other spacing or extra characters gives -1 and counts
  // as unknown.
  for (int n = 0; n <= 6; ++n)
    if (term == QString::number(n) + QStringLiteral(" ด.")) return n;
  return -1;
}
// n for "1 ป." to "3 ป.", or -1.
int yearTerm(const QString &term) {
  for (int n = 1; n <= 3; ++n)
    if (term == QString::number(n) + QStringLiteral(" ป.")) return n;
  return -1;
}

} // namespace

// ---------------------------------------------------------------- dates

QDate ZeroDate() { return QDate(1899, 12, 30); }

QString DateToBuddhistText(const QDate &date) {
  // Without the zero-date test, 30/12/1899 would come out as "30/12/2442" instead of the empty
  // date text.
  if (!date.isValid() || date == ZeroDate()) return kEmptyDateText;
  return dateText(date.day(), date.month(), date.year() + 543);
}

QString DateToBuddhistText(const QDateTime &dateTime) { return DateToBuddhistText(dateTime.date()); }

// A failed read has already shown its box, so callers get the zero date and need no message of
// their own.
QDate BuddhistTextToDate(const QString &text) { return readBuddhistDate(text).value_or(ZeroDate()); }

bool IsValidBuddhistDateText(const QString &text) {
  if (text.trimmed().size() != 10) return false;
  const DateParts p = readParts(text);
  // The month has to be refused before the day is compared: DaysInMonth gives 0 for month 13, and
  // "00/13/2567" would then pass as 0 <= 0.
  if (p.month < 1 || p.month > 12) return false;
  return p.day <= DaysInMonth(p.month, p.year);
}

QString IsoDateTextToDmy(const QString &text) {
  const QString t = text.trimmed();
  if (t.size() != 10) {
    infoBox(orvymsg::dateIncomplete);
    return QString();
  }
  // Picks the parts by position, so "2024-03-05" becomes "05/03/2024"; neither the separators nor
  // the digits are checked.
  return t.mid(8, 2).trimmed() + '/' + t.mid(5, 2).trimmed() + '/' + t.mid(0, 4).trimmed();
}

int DaysInMonth(int month, int buddhistYear) {
  switch (month) {
  case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
  case 4: case 6: case 9: case 11: return 30;
  // For 2567 the Christian year is 2024, which divides by 4, so February has 29 days; for 2568 it
  // has 28.
  case 2: return (buddhistYear - 543) % 4 == 0 ? 29 : 28;
  default: return 0;
  }
}

QString MonthStartText(int month, int buddhistYear) {
  return QStringLiteral("01/") + two(month) + '/' + QString::number(buddhistYear);
}

QString MonthEndText(int month, int buddhistYear) {
  return dateText(DaysInMonth(month, buddhistYear), month, buddhistYear);
}

// Works on month numbers alone and ignores the day: "15/11/2567" with n = 3 gives month 14, which
// becomes month 2 of 2568, so the result is "28/02/2568".
QString MonthEndAfter(const QString &dateText_, int n) {
  const DateParts p = readParts(dateText_);
  int month = p.month + n, year = p.year;
  // One subtraction of 12 is enough because n is at most 6; a larger step than 12 could leave the
  // month out of range.
  if (month > 12) { month -= 12; ++year; }
  return dateText(DaysInMonth(month, year), month, year);
}

QString PeriodEndAfterMonths(const QString &dateText_, int n) {
  const DateParts p = readParts(dateText_);
  int month = p.month + n, year = p.year;
  if (month > 12) { month -= 12; ++year; }
  const int last = DaysInMonth(month, year);
  // A period from the first fills whole months, so "01/01/2567" with n = 1 ends on "31/01/2567".
  if (p.day == 1) {
    // The period ends on the last day of the month before the target month.
    if (month == 1) return dateText(31, 12, year - 1);
    // Month 1 has been dealt with above, so month - 1 is at least 1 here for a valid start month.
    return dateText(DaysInMonth(month - 1, year), month - 1, year);
  }
  // "15/01/2567" with n = 1 ends on "14/02/2567". Up to day 27 the result is at most 26, a day
  // that every month has, so no cap is needed.
  if (p.day >= 2 && p.day <= 27) return dateText(p.day - 1, month, year);
  if (p.day == 28) return dateText(last, month, year);
  // The cap keeps the day inside a shorter target month: "31/01/2567" with n = 1 gives min(31,
  // 29), thus "29/02/2567".
  if (p.day >= 29 && p.day <= 31) return dateText(std::min(p.day, last), month, year);
  return dateText_;  // a day outside 1 to 31 starts no period
}

QString PeriodEndAfterYears(const QString &dateText_, int n) {
  const DateParts p = readParts(dateText_);
  const int year = p.year + n;
  // A start on 1 January covers whole calendar years: "01/01/2567" with n = 1 ends on
  // "31/12/2567".
  if (p.day == 1 && p.month == 1) return dateText(31, 12, year - 1);
  // February is capped because the target year may have no 29th: "29/02/2567" with n = 1 gives
  // "28/02/2568".
  if (p.month == 2) return dateText(std::min(p.day, DaysInMonth(2, year)), 2, year);
  return dateText(p.day, p.month, year);
}

QString DueDateForTerm(const QString &dateText_, const QString &term) {
  // The empty date text needs its own comparison, since trimming it still leaves the slashes. It
  // must be caught before readParts, which expects numbers.
  if (dateText_.trimmed().isEmpty() || dateText_ == kEmptyDateText) return QString();
  readParts(dateText_);  // a part that is no number raises before the term is looked at
  if (term == QStringLiteral("สด")) return dateText_;
  const int di = int(dayTerms().indexOf(term));
  // An unlisted term has index -1 and falls through to the month terms. "180 ว." falls through as
  // well, matches no month term and so keeps the date.
  if (di >= 0 && kDayTermDays[di] != 180) {
    const auto date = readBuddhistDate(dateText_);
    if (!date) return dateText_;  // the box has said what is wrong; the date stays as typed
    // "25/12/2567" with "15 ว." gives "09/01/2568"; the date arithmetic carries over month and
    // year ends.
    return DateToBuddhistText(date->addDays(kDayTermDays[di]));
  }
  const int n = monthTerm(term);
  // Zero is a valid result here, meaning the end of the document's own month, so the test is n >=
  // 0.
  if (n >= 0) return MonthEndAfter(dateText_, n);
  return dateText_;
}

QString PeriodEndForTerm(const QString &dateText_, const QString &term) {
  // The result is dropped; the call is there to raise on a part that is no number, even when the
  // term is empty.
  readParts(dateText_);
  if (term.isEmpty()) return dateText_;
  const int di = int(dayTerms().indexOf(term));
  if (di >= 0) {
    const auto date = readBuddhistDate(dateText_);
    if (!date) return dateText_;
    // One day less than the term, because the start day counts: "01/03/2567" with "30 ว." ends on
    // "30/03/2567".
    return DateToBuddhistText(date->addDays(kDayTermDays[di] - 1));
  }
  const int m = monthTerm(term);
  // "0 ด." gives 0 and is passed over here; it matches no year term either, so the date comes back
  // unchanged.
  if (m >= 1) return PeriodEndAfterMonths(dateText_, m);
  const int y = yearTerm(term);
  if (y >= 1) return PeriodEndAfterYears(dateText_, y);
  return dateText_;
}

// ---------------------------------------------------------------- amounts in words

namespace {

// Entry 0 is empty on purpose, so that a zero digit adds no word.
const std::array<QString, 10> &digitWords() {
  static const std::array<QString, 10> w{
      QString(),           QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"),
      QStringLiteral("สี่"),  QStringLiteral("ห้า"),   QStringLiteral("หก"),  QStringLiteral("เจ็ด"),
      QStringLiteral("แปด"), QStringLiteral("เก้า")};
  return w;
}

const std::array<QString, 100> &twoDigitWords() {
  // The table is built once, on first use, and later calls share it by reference.
  static const std::array<QString, 100> w = [] {
    std::array<QString, 100> t;
    static const std::array<QString, 10> tens{
        QString(),              QStringLiteral("สิบ"),    QStringLiteral("ยี่สิบ"), QStringLiteral("สามสิบ"),
        QStringLiteral("สี่สิบ"), QStringLiteral("ห้าสิบ"), QStringLiteral("หกสิบ"), QStringLiteral("เจ็ดสิบ"),
        QStringLiteral("แปดสิบ"), QStringLiteral("เก้าสิบ")};
    for (int i = 0; i < 10; ++i) t[i] = digitWords()[i];
    for (int i = 10; i < 100; ++i) {
      const int u = i % 10;
      // A final 1 after a tens word is "เอ็ด", not "หนึ่ง": 21 gives "ยี่สิบเอ็ด", while entry 1
      // on its own stays "หนึ่ง".
      t[i] = tens[i / 10] + (u == 0 ? QString() : u == 1 ? QStringLiteral("เอ็ด") : digitWords()[u]);
    }
    return t;
  }();
  return w;
}

// Expects an index inside the text and an ASCII digit there; the number pattern and the zero
// filling provide both.
int digitAt(const QString &s, int i) { return s.at(i).unicode() - '0'; }

// Words of a three-digit group.
QString groupWords(const QString &abc) {
  const int a = digitAt(abc, 0), b = digitAt(abc, 1), c = digitAt(abc, 2);
  QString out;
  if (a != 0) out += digitWords()[a] + QStringLiteral("ร้อย");
  const int bc = b * 10 + c;
  // With a zero tens digit the plain digit word is used, so "101" ends in "หนึ่ง" and "111" in
  // "สิบเอ็ด".
  out += bc <= 9 ? digitWords()[c] : twoDigitWords()[bc];
  return out;
}

// Words of the hundred-thousands, ten-thousands and thousands digits.
QString thousandsWords(const QString &abc) {
  const int a = digitAt(abc, 0), b = digitAt(abc, 1), c = digitAt(abc, 2);
  QString out;
  if (a != 0) out += digitWords()[a] + QStringLiteral("แสน");
  if (b != 0) out += digitWords()[b] + QStringLiteral("หมื่น");
  if (c != 0) out += digitWords()[c] + QStringLiteral("พัน");
  return out;
}

// A text of zeros alone becomes empty, which is how callers recognise zero.
QString stripZeros(const QString &digits) {
  int i = 0;
  while (i < digits.size() && digits.at(i) == QLatin1Char('0')) ++i;
  return digits.mid(i);
}

// Words of a count of any size: the thousands and units rules, with "ล้าน" after every further
// six digits. Used for the millions count.
QString countWords(const QString &digits) {
  QString s = digits;
  // Filling to six digits lets the slices below take three digits each even for a short count such
  // as "7".
  if (s.size() < 6) s = QString(6 - s.size(), QLatin1Char('0')) + s;
  const QString high = stripZeros(s.left(s.size() - 6));
  QString out;
  // Each recursion drops six digits, so it ends once nothing but zeros or nothing at all is left
  // in front. "1234567" calls itself with "1", adds "ล้าน" and then spells 234567.
  if (!high.isEmpty()) out += countWords(high) + QStringLiteral("ล้าน");
  out += thousandsWords(s.mid(s.size() - 6, 3)) + groupWords(s.right(3));
  return out;
}

// An amount read from its text and rounded to whole satang on its decimal digits.
struct Satang {
  bool negative = false;
  QString baht;  // integer digits without leading zeros ("" for none)
  int satang = 0;
};

// Joins integer and decimal digits into one string and tracks where the point falls. "1.5e3" gives
// mant "15" and point 4, so baht is "1500"; "1234.565" gives 56 satang, and the next digit 5
// raises that to 57.
Satang readAmount(const QString &text) {
  const QString t = text.trimmed();
  const auto m = numberPattern().match(t);
  if (!m.hasMatch()) throw ConversionError(QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(text));
  Satang r;
  r.negative = m.captured(1) == QStringLiteral("-");
  QString intPart, fracPart;
  if (m.capturedLength(4) > 0) {
    fracPart = m.captured(4);
  } else {
    const QString whole = m.captured(2);
    const int dot = int(whole.indexOf('.'));
    intPart = dot < 0 ? whole : whole.left(dot);
    fracPart = m.captured(3);
  }
  qint64 exp = 0;
  const QString e = m.captured(5);
  if (!e.isEmpty()) {
    const QString mag = stripZeros(e.startsWith('+') || e.startsWith('-') ? e.mid(1) : e);
    // An exponent of more than six digits is replaced by 1000000, so the conversion cannot
    // overflow.
    exp = mag.size() > 6 ? 1000000 : mag.toLongLong();
    if (e.startsWith('-')) exp = -exp;
  }
  const QString mant = intPart + fracPart;
  if (stripZeros(mant).isEmpty()) return r;  // zero, whatever its exponent
  const qint64 point = qint64(intPart.size()) + exp;  // digits of mant before the decimal point
  // Leading zeros do not add to the size of the number, so they are left out of the limit test
  // below.
  const qint64 leadingZeros = mant.size() - stripZeros(mant).size();
  if (point - leadingZeros > 309)  // beyond any floating-point number
    throw ConversionError(QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(text));
  // Positions outside mant read as zero. That supplies the zeros a positive exponent appends and
  // those a negative one puts in front: "5e-3" has point -2, reads 0 satang and rounds up to 1.
  auto digit = [&](qint64 k) { return k >= 0 && k < mant.size() ? digitAt(mant, int(k)) : 0; };
  QString baht;
  for (qint64 k = 0; k < point; ++k) baht += QChar('0' + digit(k));
  r.satang = digit(point) * 10 + digit(point + 1);
  if (digit(point + 2) >= 5) {
    // Halves away from zero.
    if (++r.satang == 100) {
      // A full 100 satang carries into the baht digits from the right: "999.995" turns "999" into
      // "000" and gets a "1" in front.
      r.satang = 0;
      int i = int(baht.size()) - 1;
      while (i >= 0 && baht.at(i) == QLatin1Char('9')) baht[i--] = QLatin1Char('0');
      if (i >= 0) baht[i] = QChar(baht.at(i).unicode() + 1);
      else baht.prepend(QLatin1Char('1'));
    }
  }
  r.baht = stripZeros(baht);
  return r;
}

} // namespace

QString BahtText(const QString &amount) {
  const Satang v = readAmount(amount);
  if (v.negative || (v.baht.isEmpty() && v.satang == 0)) return QStringLiteral("ศูนย์บาทถ้วน");
  QString digits = v.baht;
  // At least nine digits guarantee that the three slices below exist: "1234567" becomes
  // "001234567", cut into millions "1", thousands "234" and units "567".
  if (digits.size() < 9) digits = QString(9 - digits.size(), QLatin1Char('0')) + digits;
  const QString millions = stripZeros(digits.left(digits.size() - 6));
  const QString thousandsGroup = digits.mid(digits.size() - 6, 3);
  const QString unitsGroup = digits.right(3);

  const QString millionsPart = millions.isEmpty() ? QString() : countWords(millions) + QStringLiteral("ล้าน");
  const QString thousandsPart =
      thousandsGroup == QStringLiteral("000") ? QString() : thousandsWords(thousandsGroup);
  QString bahtPart = unitsGroup == QStringLiteral("000") ? QStringLiteral("บาท")
                                                         : groupWords(unitsGroup) + QStringLiteral("บาท");
  if (v.satang != 0)
    bahtPart += QStringLiteral(" ") + twoDigitWords()[v.satang] + QStringLiteral("สตางค์ ");
  else
    bahtPart += QStringLiteral("ถ้วน");

  QString out = millionsPart;
  if (!thousandsPart.isEmpty()) out += QStringLiteral(" ") + thousandsPart;
  out += QStringLiteral(" ") + bahtPart;
  return out;
}

// ---------------------------------------------------------------- text helpers

QString ZeroPadLeft(const QString &text, int width) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return QString();
  const int fill = width - int(t.size());
  return fill > 0 ? QString(fill, QLatin1Char('0')) + t : t;
}

QString FirstWord(const QString &text) {
  const int i = int(text.indexOf(' '));
  return i < 0 ? QString() : text.left(i);
}

QString PadTimeText(const QString &text) {
  return text.size() == 8 ? text : QStringLiteral("0") + text;
}

bool IsNumberText(const QString &text) {
  // Uses widgets::parseNumber, not the numberPattern that BahtText reads with, so a change to one
  // does not reach the other.
  if (widgets::parseNumber(text)) return true;
  dlg::ShowMessage(orvymsg::numberWrong);
  return false;
}

// ---------------------------------------------------------------- CSV export

namespace {

QString csvText(const QVariant &v) {
  if (!v.isValid() || v.isNull()) return QString();
  switch (v.typeId()) {
  case QMetaType::Double:
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
  case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
  default: return v.toString();
  }
}

QString quoted(const QString &s) { return QLatin1Char('\'') + s + QLatin1Char('\''); }

} // namespace

// Outside Windows a backslash is an ordinary character in a file name, so it is turned into "/"
// first; otherwise the folder would become part of the name.
QString nativeFilePath(const QString &path) {
  QString p = path;
#ifndef Q_OS_WIN
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
  return QDir::toNativeSeparators(p);
}

ExportResult ExportQueryToTextFile(const QString &path, db::Query &query, const std::vector<CalcField> &calcFields) {
  // Goes back to the first row, so the export covers all rows wherever the caller left the query.
  query.first();
  if (query.eof()) {
    dlg::ShowMessage(orvymsg::exportNoRows);
    return ExportResult::Empty;
  }
  // All lines are gathered in memory before the file is touched, so an error raised while reading
  // rows leaves an existing file alone.
  QStringList lines;
  QStringList header;
  for (const QString &name : query.fieldNames()) header << quoted(name);
  for (const CalcField &c : calcFields) header << quoted(c.name);
  lines << header.join(QLatin1Char(','));
  const int n = query.fieldCount();
  for (; !query.eof(); query.next()) {
    QStringList row;
    for (int i = 0; i < n; ++i) row << quoted(csvText(query.value(i)));
    // Calculated columns follow the query's fields in the same order as in the header. One without
    // a function still writes '' so that the columns stay aligned.
    for (const CalcField &c : calcFields) row << quoted(csvText(c.value ? c.value(query) : QVariant()));
    lines << row.join(QLatin1Char(','));
  }
  const QString filePath = nativeFilePath(path);
  if (!textfile::writeCp874Lines(filePath, lines)) {
    dlg::ShowMessage(orvymsg::exportFailed);
    return ExportResult::Failed;
  }
  dlg::ShowMessage(orvymsg::exportSavedHead + filePath + orvymsg::exportSavedTail);
  return ExportResult::Written;
}
