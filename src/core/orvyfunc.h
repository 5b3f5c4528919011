#pragma once
// Shared routines: Buddhist-era dates and credit terms, amounts in words, text helpers and the
// CSV export of an open query. They keep no state between calls and run on the UI thread; the
// problems they report themselves go through dlg:: boxes, and they then go on with the zero date,
// an empty text or false.
//
// Date texts are "dd/mm/yyyy" with a Buddhist-era year (Christian year + 543), read the same way
// whatever the workstation's date settings are. The empty date text "  /  /    " stands for the
// zero date, 30/12/1899. The leap rule of these routines is (year - 543) divisible by 4, with no
// century exception.
#include "shop/credit_terms.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace db { class Query; }

// Texts shown by the shared routines.
namespace orvymsg {
inline const QString dateIncomplete = QStringLiteral("ข้อมูล วัน เดือน ปี  ไม่ครบ");
inline const QString dateWrong = QStringLiteral("ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที");
inline const QString numberWrong = QStringLiteral("ตัวเลข...ไม่ถูกต้อง ");
inline const QString exportNoRows = QStringLiteral("ไม่มีรายการ...");
inline const QString exportSavedHead = QStringLiteral("บันทึกลงแฟ้ม  ");
inline const QString exportSavedTail = QStringLiteral(" สำเร็จ...");
inline const QString exportFailed = QStringLiteral("ไม่สามารถดำเนิการได้...");
} // namespace orvymsg

// ---------------------------------------------------------------- dates

// Day 0 of the date type: 30 December 1899.
QDate ZeroDate();
// "  /  /    ", the text of the zero date.
inline const QString kEmptyDateText = QStringLiteral("  /  /    ");

// "dd/mm/yyyy" with the year + 543; the zero date (or a null date) gives "  /  /    ".
QString DateToBuddhistText(const QDate &date);
// The same for a date and time; the time of day is ignored.
QString DateToBuddhistText(const QDateTime &dateTime);
// The date of a Buddhist-era text. A trimmed text of another length than 10 shows
// "ข้อมูล วัน เดือน ปี  ไม่ครบ", a text that is no date shows "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
// both give the zero date.
QDate BuddhistTextToDate(const QString &text);
// True when the trimmed text has 10 characters and its day (1-2) fits its month (4-5) in its
// year (7-10). No lower bound on the day; characters 3 and 6 are not looked at. A part that is
// not a number raises ConversionError.
bool IsValidBuddhistDateText(const QString &text);
// "yyyy-mm-dd" to "dd/mm/yyyy", the year unchanged; another length shows the incomplete-date text
// and gives an empty text.
QString IsoDateTextToDmy(const QString &text);

// 28 to 31 by the leap rule on the Buddhist-era year; 0 for a month outside 1 to 12.
int DaysInMonth(int month, int buddhistYear);
// "01/mm/yyyy".
QString MonthStartText(int month, int buddhistYear);
// The month's last day, "dd/mm/yyyy".
QString MonthEndText(int month, int buddhistYear);

// Steps of the two term routines (they read day, month and year of the text as integers and raise
// ConversionError when a part is not a number).
// The last day of the month n months (0 to 6) after the date's month.
QString MonthEndAfter(const QString &dateText, int n);
// The end of a period of n months (1 to 6) that starts on the date.
QString PeriodEndAfterMonths(const QString &dateText, int n);
// The end of a period of n years that starts on the date.
QString PeriodEndAfterYears(const QString &dateText, int n);

// The due date of a document dated dateText with the credit term: "สด" and unknown terms (also
// "180 ว." and the year terms) keep the date; day terms "3 ว." to "120 ว." add the days; "0 ด." to
// "6 ด." give the last day of the month that many months on. An empty date text ("" or
// "  /  /    ") gives an empty text; a date text whose parts are numbers but which is no date
// shows the wrong-date text and is returned unchanged.
QString DueDateForTerm(const QString &dateText, const QString &term);
// The last day of a period that starts on dateText and lasts the term (the start day counts):
// day terms "3 ว." to "180 ว.", month terms "1 ด." to "6 ด.", year terms "1 ป." to "3 ป.";
// an empty or unknown term (also "สด" and "0 ด.") keeps the date.
QString PeriodEndForTerm(const QString &dateText, const QString &term);

// The 16 credit terms and IsCreditTerm: shop/credit_terms.h.

// ---------------------------------------------------------------- amounts in words

// The amount (a number written with "." as decimal separator) in Thai words: millions + "ล้าน",
// thousands, units + "บาท", then " " + satang + "สตางค์ " or "ถ้วน"; every part after the first
// is preceded by one blank. Zero or below gives "ศูนย์บาทถ้วน". The amount is rounded to whole
// satang (halves away from zero) on its decimal digits. Above 999,999,999.99 the millions count
// is spelled by the same rules. A text that is not a number raises ConversionError.
QString BahtText(const QString &amount);

// ---------------------------------------------------------------- text helpers

// The trimmed text left-filled with "0" to the width; a longer text whole; blanks give "".
QString ZeroPadLeft(const QString &text, int width);
// The characters before the first blank; a text that starts with a blank or has none gives "".
QString FirstWord(const QString &text);
// A text of exactly 8 characters unchanged, any other with one "0" in front. Every time the
// program writes is "HH:mm:ss", so for those this changes nothing.
QString PadTimeText(const QString &text);
// True when the text reads as a number (optional sign, digits, "." as decimal separator, no
// thousands separators); otherwise shows "ตัวเลข...ไม่ถูกต้อง " and gives false.
bool IsNumberText(const QString &text);

// ---------------------------------------------------------------- CSV export

enum class ExportResult { Written, Empty, Failed };

// A computed column added after the query's own fields: its name and its value for the row the
// query stands on.
struct CalcField {
  QString name;
  std::function<QVariant(const db::Query &)> value;
};

// The file that a path names on this machine, with its native separators: a name written with
// "\" as on the shop PCs ("CSV\รายการขาย.csv") names the file in that folder.
QString nativeFilePath(const QString &path);

// Writes every row of the query to the file as comma-separated values in single quotes (field
// names first, then one line per row; no escaping), code page 874, CR LF after every line, and
// shows "บันทึกลงแฟ้ม  " + the file written (nativeFilePath) + " สำเร็จ...". With no row it shows "ไม่มีรายการ..." and writes
// nothing; when the file cannot be written (the folder is never created) it shows
// "ไม่สามารถดำเนิการได้..." and an old file stays as it was. The query is left after its last row.
// Floating-point values are written with up to 15 significant digits.
ExportResult ExportQueryToTextFile(const QString &path, db::Query &query,
                                   const std::vector<CalcField> &calcFields = {});
