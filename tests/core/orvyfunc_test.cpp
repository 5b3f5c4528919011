// The shared routines: Buddhist-era dates and credit terms, amounts in words, text helpers and
// the CSV export, with the boxes they show.
#include "core/orvyfunc.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "support/test_shop.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

// Stays outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup in
// QString's own namespace, here the global one. With it a failed comparison prints the quoted
// text.
static void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every box shown so far, as "kind|text".
QStringList boxes() {
  // Reads the records without clearing them, so boxes from earlier calls stay in the list. A test
  // that wants only the boxes of its next call has to clear the records first.
  QStringList out;
  for (const auto &r : dlg::Script::records()) out << r.kind + "|" + r.text;
  return out;
}
// The expected entries carry the kind as well as the text: a date box must be of kind "info" and
// the number box of kind "message", or the comparison fails.
const QString kInfoIncomplete = "info|" + orvymsg::dateIncomplete;
const QString kInfoWrong = "info|" + orvymsg::dateWrong;
const QString kNumberBox = "message|" + orvymsg::numberWrong;

// Puts each test between dlg::Script::begin() and end(), so that the boxes can be read back
// through the script's records. Many tests assert that no box was shown, so no test may inherit
// records from another.
class Orvyfunc : public ::testing::Test {
protected:
  void SetUp() override { dlg::Script::begin(); }
  void TearDown() override { dlg::Script::end(); }
};

// ---------------------------------------------------------------- dates

TEST_F(Orvyfunc, DateToBuddhistText) {
  struct Case { QDate date; const char *text; };
  // The year in the text is the Gregorian year plus 543, so 2025 gives 2568. The zero date
  // 30/12/1899 and an invalid QDate both give the blank mask, while the very next day, 31/12/1899,
  // is already an ordinary date in 2442.
  const Case cases[] = {
      {QDate(2025, 1, 1), "01/01/2568"},  {QDate(2025, 3, 7), "07/03/2568"},
      {QDate(1999, 12, 31), "31/12/2542"}, {QDate(2024, 2, 29), "29/02/2567"},
      {QDate(1899, 12, 30), "  /  /    "}, {QDate(), "  /  /    "},
      {QDate(1899, 12, 31), "31/12/2442"},
  };
  for (const auto &c : cases) EXPECT_EQ(DateToBuddhistText(c.date), QString::fromUtf8(c.text)) << c.text;
  // The time of day is dropped: one second before midnight still gives the 7th.
  EXPECT_EQ(DateToBuddhistText(QDateTime(QDate(2025, 3, 7), QTime(23, 59, 59))), "07/03/2568");
  EXPECT_EQ(ZeroDate(), QDate(1899, 12, 30));
  EXPECT_EQ(kEmptyDateText, "  /  /    ");
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, BuddhistTextToDateWithItsMessages) {
  struct Case { const char *text; QDate date; QString box; };
  // Two failures are told apart. A text that is not ten characters long after trimming is
  // incomplete: "1/1/2568" has eight, "01/01/25680" eleven. Ten characters that make no date are
  // wrong, whether by calendar (29/02/2568 falls in 2025, no leap year), by letters or by
  // separators. Either way the result is the zero date, and an empty box field here means that no
  // box may appear.
  const Case cases[] = {
      {"07/03/2568", QDate(2025, 3, 7), {}},
      {" 01/01/2568 ", QDate(2025, 1, 1), {}},
      {"29/02/2567", QDate(2024, 2, 29), {}},
      {"1/1/2568", ZeroDate(), kInfoIncomplete},
      {"", ZeroDate(), kInfoIncomplete},
      {"01/01/25680", ZeroDate(), kInfoIncomplete},
      {"31/02/2568", ZeroDate(), kInfoWrong},
      {"29/02/2568", ZeroDate(), kInfoWrong},
      {"15/13/2568", ZeroDate(), kInfoWrong},
      {"ab/cd/2568", ZeroDate(), kInfoWrong},
      {"01/01/25xx", ZeroDate(), kInfoWrong},
      {"01-01-2568", ZeroDate(), kInfoWrong},
      {"00/01/2568", ZeroDate(), kInfoWrong},
      {"01/01/0000", ZeroDate(), kInfoWrong},
  };
  for (const auto &c : cases) {
    // Without this the boxes of earlier cases would still be in the list compared below.
    dlg::Script::clearRecords();
    EXPECT_EQ(BuddhistTextToDate(QString::fromUtf8(c.text)), c.date) << c.text;
    // Compares the whole list, so a second box for the same text fails as well as a missing one.
    EXPECT_EQ(boxes(), c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.text;
  }
}

TEST_F(Orvyfunc, DatesIgnoreTheWorkstationFormat) {
  // A default-constructed QLocale takes the present default, which is put back below. The checks
  // in between are EXPECT and not ASSERT, because an early return would leave the month-first
  // locale set for the tests that follow.
  const QLocale old;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // month first
  // Day 13 cannot be a month, so a month-first reading could not give this date.
  EXPECT_EQ(BuddhistTextToDate("13/02/2568"), QDate(2025, 2, 13));
  EXPECT_EQ(DateToBuddhistText(QDate(2025, 2, 13)), "13/02/2568");
  QLocale::setDefault(old);
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, DateTextRoundTrip) {
  // The range crosses two year ends, the leap February of 2024 and the ordinary one of 2025.
  // ASSERT stops at the first day that fails instead of reporting every later one.
  for (QDate d(2023, 12, 25); d <= QDate(2025, 3, 5); d = d.addDays(1))
    ASSERT_EQ(BuddhistTextToDate(DateToBuddhistText(d)), d) << d.toString(Qt::ISODate).toStdString();
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, IsValidBuddhistDateText) {
  struct Case { const char *text; bool valid; };
  // This check works on the numbers and not on the real calendar. A year is leap when its
  // Gregorian year divides by four: 2567 is 2024, and 2643 is 2100, which the Gregorian calendar
  // leaves out. Day 0 passes in January, yet 00/00 fails, so month 0 is refused on its own
  // account. A text of the wrong length is simply false.
  const Case cases[] = {
      {"29/02/2567", true},  {"29/02/2568", false}, {"31/04/2568", false}, {"15/13/2568", false},
      {"1/01/2568", false},  {"", false},           {"31/12/2568", true},  {"30/04/2568", true},
      {"00/01/2568", true},  // no lower bound on the day
      {"00/00/2568", false}, {" 15/01/2568 ", true},
      {"15-01-2568", true},  // separators are not looked at
      {"29/02/2643", true},  // 2100: no century exception
      {"28/02/2642", true},  {"29/02/2642", false},
  };
  for (const auto &c : cases) EXPECT_EQ(IsValidBuddhistDateText(QString::fromUtf8(c.text)), c.valid) << c.text;
  // Ten characters with letters in a part throw instead of giving false, so a caller has to be
  // ready for both outcomes.
  for (const char *bad : {"ab/01/2568", "01/xx/2568", "01/01/25x8"})
    EXPECT_THROW(IsValidBuddhistDateText(bad), ConversionError) << bad;
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, IsoDateTextToDmy) {
  // Only the order and the separators change. The year is copied as it stands, with no 543 added
  // or taken away, so 2025 stays 2025 and 2568 stays 2568.
  EXPECT_EQ(IsoDateTextToDmy("2025-03-07"), "07/03/2025");
  EXPECT_EQ(IsoDateTextToDmy(" 2568-12-31 "), "31/12/2568");
  EXPECT_TRUE(dlg::Script::records().empty());
  // Anything but ten characters after trimming gives an empty text and the incomplete box, be it
  // too short or with a time behind it.
  EXPECT_EQ(IsoDateTextToDmy("2025-3-7"), QString());
  EXPECT_EQ(IsoDateTextToDmy("2025-03-07 10:00:00"), QString());
  // The records were not cleared between the two calls, so this list shows one box for each.
  EXPECT_EQ(boxes(), (QStringList{kInfoIncomplete, kInfoIncomplete}));
}

TEST_F(Orvyfunc, MonthStartEndAndLengths) {
  EXPECT_EQ(MonthEndText(2, 2567), "29/02/2567");
  EXPECT_EQ(MonthEndText(2, 2568), "28/02/2568");
  // Year 2643 is 2100: the month end follows the same four-year rule as the validity check, so the
  // two agree on 29 February.
  EXPECT_EQ(MonthEndText(2, 2643), "29/02/2643");
  EXPECT_EQ(MonthEndText(4, 2568), "30/04/2568");
  EXPECT_EQ(MonthEndText(12, 2568), "31/12/2568");
  EXPECT_EQ(MonthStartText(9, 2568), "01/09/2568");
  EXPECT_EQ(MonthStartText(12, 2567), "01/12/2567");
  // The lengths for 2568 (2025), an ordinary year; month m is at index m - 1.
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m, 2568), lengths[m - 1]) << m;
  EXPECT_EQ(DaysInMonth(2, 2567), 29);
  // A month outside 1 to 12 has length 0 and raises no error.
  EXPECT_EQ(DaysInMonth(0, 2568), 0);
  EXPECT_EQ(DaysInMonth(13, 2568), 0);
}

// ---------------------------------------------------------------- credit terms

TEST_F(Orvyfunc, DueDateForEveryTerm) {
  struct Case { const char *term; const char *due; };
  // Day terms (ว.) add that many days: 15 January plus 30 is 14 February. Month terms (ด.) ignore
  // the start day and give the last day of the month that many months on, so "0 ด." is the end of
  // the same month. A text that is not exactly one of the terms leaves the date alone, even "30 ว"
  // without its final dot.
  const Case from15Jan[] = {
      {"สด", "15/01/2568"},    {"3 ว.", "18/01/2568"},  {"7 ว.", "22/01/2568"},  {"15 ว.", "30/01/2568"},
      {"30 ว.", "14/02/2568"}, {"45 ว.", "01/03/2568"}, {"60 ว.", "16/03/2568"}, {"90 ว.", "15/04/2568"},
      {"120 ว.", "15/05/2568"},
      {"180 ว.", "15/01/2568"},  // not a due-date term: the date stays
      {"0 ด.", "31/01/2568"},  {"1 ด.", "28/02/2568"},  {"2 ด.", "31/03/2568"},  {"3 ด.", "30/04/2568"},
      {"4 ด.", "31/05/2568"},  {"5 ด.", "30/06/2568"},  {"6 ด.", "31/07/2568"},
      {"1 ป.", "15/01/2568"},  {"2 ป.", "15/01/2568"},  {"3 ป.", "15/01/2568"},
      {"", "15/01/2568"},      {"30", "15/01/2568"},    {"30 ว", "15/01/2568"},
  };
  for (const auto &c : from15Jan)
    EXPECT_EQ(DueDateForTerm("15/01/2568", QString::fromUtf8(c.term)), QString::fromUtf8(c.due)) << c.term;

  struct Other { const char *date; const char *term; const char *due; };
  // For "3 ด." from November the month count runs to 14, which is February of the next year, and
  // the month's length is then taken from that new year.
  const Other others[] = {
      {"20/11/2567", "3 ด.", "28/02/2568"},  // the year moves on
      {"10/01/2567", "1 ด.", "29/02/2567"},  // leap February
      {"31/12/2567", "6 ด.", "30/06/2568"},  {"15/12/2567", "0 ด.", "31/12/2567"},
      {"31/01/2567", "30 ว.", "01/03/2567"},  // 29 days in February 2024
      {"20/12/2567", "15 ว.", "04/01/2568"},
      {"10/01/2643", "1 ด.", "29/02/2643"},  // the routines' own leap rule
  };
  for (const auto &c : others)
    EXPECT_EQ(DueDateForTerm(c.date, QString::fromUtf8(c.term)), QString::fromUtf8(c.due)) << c.date << " " << c.term;
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, DueDateOfEmptyNonNumericAndImpossibleDates) {
  // An empty text, blanks and the empty mask all count as no date: the result is empty, with no
  // box and no error. QString() compares equal to any empty string, so these checks do not tell a
  // null result from an empty one.
  EXPECT_EQ(DueDateForTerm("", "30 ว."), QString());
  EXPECT_EQ(DueDateForTerm("   ", "สด"), QString());
  EXPECT_EQ(DueDateForTerm("  /  /    ", "1 ด."), QString());
  EXPECT_TRUE(dlg::Script::records().empty());
  // The parts are read before the term is looked at.
  EXPECT_THROW(DueDateForTerm("ab/01/2568", "สด"), ConversionError);
  // An unknown term would leave the date unchanged, but the year fails to convert before that can
  // happen.
  EXPECT_THROW(DueDateForTerm("15/01/25x8", "xyz"), ConversionError);
  EXPECT_TRUE(dlg::Script::records().empty());
  // Numbers that make no date: the box, then the date as typed.
  EXPECT_EQ(DueDateForTerm("30/02/2568", "30 ว."), "30/02/2568");
  EXPECT_EQ(boxes(), QStringList{kInfoWrong});
  // The day term above left its box in the records, and the check at the end of the test must show
  // that the next two calls add none.
  dlg::Script::clearRecords();
  EXPECT_EQ(DueDateForTerm("30/02/2568", "1 ด."), "31/03/2568");  // month terms need no real date
  EXPECT_EQ(DueDateForTerm("30/02/2568", "สด"), "30/02/2568");
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, PeriodEndForEveryTerm) {
  struct Case { const char *term; const char *end; };
  // The period includes its first day, so a day term adds one day less than its number: 30 days
  // from 15 January end on 13 February. Month terms end the day before the same day, but year
  // terms (ป.) on the same day. Unlike the due date, "180 ว." and the year terms count here, while
  // "0 ด." changes nothing.
  const Case from15Jan[] = {
      {"3 ว.", "17/01/2568"},   {"7 ว.", "21/01/2568"},   {"15 ว.", "29/01/2568"}, {"30 ว.", "13/02/2568"},
      {"45 ว.", "28/02/2568"},  {"60 ว.", "15/03/2568"},  {"90 ว.", "14/04/2568"}, {"120 ว.", "14/05/2568"},
      {"180 ว.", "13/07/2568"},
      {"1 ด.", "14/02/2568"},   {"2 ด.", "14/03/2568"},   {"3 ด.", "14/04/2568"},  {"4 ด.", "14/05/2568"},
      {"5 ด.", "14/06/2568"},   {"6 ด.", "14/07/2568"},
      {"1 ป.", "15/01/2569"},   {"2 ป.", "15/01/2570"},   {"3 ป.", "15/01/2571"},
      {"สด", "15/01/2568"},     {"0 ด.", "15/01/2568"},   {"", "15/01/2568"},      {"xyz", "15/01/2568"},
  };
  for (const auto &c : from15Jan)
    EXPECT_EQ(PeriodEndForTerm("15/01/2568", QString::fromUtf8(c.term)), QString::fromUtf8(c.end)) << c.term;

  struct Other { const char *date; const char *term; const char *end; };
  // A month period from day 1 ends with a month: one month from 01/03 is 31/03. From the 5th, 15th
  // or 27th it ends one day earlier in the later month, and from the 28th on at that month's last
  // day, so 27/03 gives 26/04 but 28/03 gives 30/04. A year period from 1 January ends on 31
  // December, three years from 2568 in 2570; from other days it keeps the day, with 29 February
  // falling back to the 28th in an ordinary year.
  const Other others[] = {
      // months, by the start day
      {"01/03/2568", "1 ด.", "31/03/2568"}, {"01/12/2567", "1 ด.", "31/12/2567"},
      {"01/01/2568", "1 ด.", "31/01/2568"}, {"01/02/2567", "1 ด.", "29/02/2567"},
      {"05/03/2568", "1 ด.", "04/04/2568"}, {"27/03/2568", "1 ด.", "26/04/2568"},
      {"28/03/2568", "1 ด.", "30/04/2568"}, {"28/01/2567", "1 ด.", "29/02/2567"},
      {"31/01/2568", "1 ด.", "28/02/2568"}, {"30/01/2567", "1 ด.", "29/02/2567"},
      {"29/01/2568", "1 ด.", "28/02/2568"}, {"31/03/2568", "1 ด.", "30/04/2568"},
      {"31/03/2568", "2 ด.", "31/05/2568"}, {"30/03/2568", "1 ด.", "30/04/2568"},
      {"15/08/2568", "6 ด.", "14/02/2569"}, {"31/08/2566", "6 ด.", "29/02/2567"},
      // years
      {"01/01/2568", "1 ป.", "31/12/2568"}, {"01/01/2568", "3 ป.", "31/12/2570"},
      {"15/03/2568", "2 ป.", "15/03/2570"}, {"29/02/2567", "1 ป.", "28/02/2568"},
      {"29/02/2567", "3 ป.", "28/02/2570"}, {"28/02/2566", "1 ป.", "28/02/2567"},
      {"10/02/2568", "1 ป.", "10/02/2569"},
      {"01/03/2568", "1 ป.", "01/03/2569"},  // the same calendar day
      {"31/12/2568", "1 ป.", "31/12/2569"},
      // days across a year end and a leap February
      {"20/12/2567", "15 ว.", "03/01/2568"}, {"25/02/2567", "7 ว.", "02/03/2567"},
  };
  for (const auto &c : others)
    EXPECT_EQ(PeriodEndForTerm(c.date, QString::fromUtf8(c.term)), QString::fromUtf8(c.end)) << c.date << " " << c.term;
  EXPECT_TRUE(dlg::Script::records().empty());
}

TEST_F(Orvyfunc, PeriodEndOfNonNumericAndImpossibleDates) {
  EXPECT_THROW(PeriodEndForTerm("ab/01/2568", ""), ConversionError);
  // An empty date throws here, where DueDateForTerm returns an empty text, so callers must not
  // pass an empty field.
  EXPECT_THROW(PeriodEndForTerm("", "7 ว."), ConversionError);
  EXPECT_TRUE(dlg::Script::records().empty());
  // A day term needs a real date to count from; numbers that make none bring up the box and come
  // back as typed.
  EXPECT_EQ(PeriodEndForTerm("30/02/2568", "7 ว."), "30/02/2568");
  EXPECT_EQ(boxes(), QStringList{kInfoWrong});
}

TEST_F(Orvyfunc, TheSixteenCreditTerms) {
  const QStringList expected{"สด",   "3 ว.", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "90 ว.",
                             "120 ว.", "0 ด.", "1 ด.", "2 ด.",  "3 ด.",  "4 ด.",  "5 ด.",  "6 ด."};
  // Lists compare element by element, so the order of the terms is fixed here as well as their
  // texts.
  EXPECT_EQ(CreditTerms(), expected);
  for (const QString &t : expected) EXPECT_TRUE(IsCreditTerm(t)) << t.toStdString();
  // The match is exact: a trailing blank or a missing inner one is refused. "180 ว." and "1 ป."
  // have a meaning for PeriodEndForTerm but are not credit terms.
  for (const char *t : {"180 ว.", "1 ป.", "", "    ", "สด ", "30ว."}) EXPECT_FALSE(IsCreditTerm(QString::fromUtf8(t))) << t;
}

// ---------------------------------------------------------------- amounts in words

TEST_F(Orvyfunc, BahtTextCases) {
  struct Case { const char *amount; const char *words; };
  // The blanks are part of the result: an amount below a million starts with one, the millions and
  // the thousands groups are followed by one, and a satang part ends with one. A final 1 reads
  // เอ็ด only after a tens digit, so 21 ends in เอ็ด but 101 in หนึ่ง. Above nine digits the count
  // of millions is put into words itself: 1234567890123.45 is 1234567 millions and 890123.
  // Rounding comes before the wording, so 0.995 carries to one whole baht and 0.004 becomes zero.
  const Case cases[] = {
      {"0.00", "ศูนย์บาทถ้วน"},
      {"1.00", " หนึ่งบาทถ้วน"},
      {"21.00", " ยี่สิบเอ็ดบาทถ้วน"},
      {"101.00", " หนึ่งร้อยหนึ่งบาทถ้วน"},
      {"0.50", " บาท ห้าสิบสตางค์ "},
      {"12.25", " สิบสองบาท ยี่สิบห้าสตางค์ "},
      {"1000.00", " หนึ่งพัน บาทถ้วน"},
      {"1500.00", " หนึ่งพัน ห้าร้อยบาทถ้วน"},
      {"25000.75", " สองหมื่นห้าพัน บาท เจ็ดสิบห้าสตางค์ "},
      {"1000000.00", "หนึ่งล้าน บาทถ้วน"},
      {"2345678.00", "สองล้าน สามแสนสี่หมื่นห้าพัน หกร้อยเจ็ดสิบแปดบาทถ้วน"},
      {"21000000.00", "ยี่สิบเอ็ดล้าน บาทถ้วน"},
      {"0.07", " บาท เจ็ดสตางค์ "},
      {"0.01", " บาท หนึ่งสตางค์ "},
      {"11.00", " สิบเอ็ดบาทถ้วน"},
      {"201.00", " สองร้อยหนึ่งบาทถ้วน"},
      {"110.00", " หนึ่งร้อยสิบบาทถ้วน"},
      {"111.00", " หนึ่งร้อยสิบเอ็ดบาทถ้วน"},
      {"121.00", " หนึ่งร้อยยี่สิบเอ็ดบาทถ้วน"},
      {"99.00", " เก้าสิบเก้าบาทถ้วน"},
      {"10000.00", " หนึ่งหมื่น บาทถ้วน"},
      {"20000.00", " สองหมื่น บาทถ้วน"},
      {"100001.00", " หนึ่งแสน หนึ่งบาทถ้วน"},
      {"1000001.00", "หนึ่งล้าน หนึ่งบาทถ้วน"},
      {"101000000.00", "หนึ่งร้อยหนึ่งล้าน บาทถ้วน"},
      {"999999999.99", "เก้าร้อยเก้าสิบเก้าล้าน เก้าแสนเก้าหมื่นเก้าพัน เก้าร้อยเก้าสิบเก้าบาท เก้าสิบเก้าสตางค์ "},
      // above the nine digits: the millions count by the same rules
      {"1000000000.00", "หนึ่งพันล้าน บาทถ้วน"},
      {"2500000000.50", "สองพันห้าร้อยล้าน บาท ห้าสิบสตางค์ "},
      {"1234567890123.45",
       "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดล้าน แปดแสนเก้าหมื่น หนึ่งร้อยยี่สิบสามบาท สี่สิบห้าสตางค์ "},
      {"1000000000000.00", "หนึ่งล้านล้าน บาทถ้วน"},
      // zero, below zero and amounts that round to zero
      {"0", "ศูนย์บาทถ้วน"},
      {"-5.00", "ศูนย์บาทถ้วน"},
      {"-1000000.25", "ศูนย์บาทถ้วน"},
      {"0.004", "ศูนย์บาทถ้วน"},
      {"-0.00", "ศูนย์บาทถ้วน"},
      // rounding to whole satang, halves away from zero, with carries
      {"0.005", " บาท หนึ่งสตางค์ "},
      {"12.345", " สิบสองบาท สามสิบห้าสตางค์ "},
      {"0.995", " หนึ่งบาทถ้วน"},
      {"999.995", " หนึ่งพัน บาทถ้วน"},
      {"999999999.995", "หนึ่งพันล้าน บาทถ้วน"},
      // other ways of writing a number
      {"12.5", " สิบสองบาท ห้าสิบสตางค์ "},
      {" 12.50 ", " สิบสองบาท ห้าสิบสตางค์ "},
      {"+7", " เจ็ดบาทถ้วน"},
      {".5", " บาท ห้าสิบสตางค์ "},
      {"1e3", " หนึ่งพัน บาทถ้วน"},
      {"1.5E-1", " บาท สิบห้าสตางค์ "},
      {"0e400", "ศูนย์บาทถ้วน"},
  };
  for (const auto &c : cases) EXPECT_EQ(BahtText(c.amount), QString::fromUtf8(c.words)) << c.amount;
}

TEST_F(Orvyfunc, BahtTextRefusesWhatIsNoNumber) {
  // Thousands separators, decimal commas, inner blanks and Thai digits are refused, as are an
  // unfinished exponent and one too large. A zero with the same exponent, "0e400", is accepted
  // among the cases above.
  for (const char *bad : {"", "   ", "abc", "12a", "1,000.00", "12,50", "1 000", "๑๒", "inf", "nan", "--1", "1e", "1e400"}) {
    // Caught by hand because the message is checked too, which EXPECT_THROW alone does not do. An
    // exception of another type leaves the loop and fails the test.
    try {
      BahtText(QString::fromUtf8(bad));
      ADD_FAILURE() << "no error for '" << bad << "'";
    } catch (const ConversionError &e) {
      EXPECT_TRUE(e.text().contains(QStringLiteral("ไม่ใช่ตัวเลข"))) << e.text().toStdString();
    }
  }
  EXPECT_TRUE(dlg::Script::records().empty());
}

// ---------------------------------------------------------------- text helpers

TEST_F(Orvyfunc, ZeroPadLeft) {
  struct Case { const char *text; int width; const char *padded; };
  // The text is trimmed before it is measured. It is never cut, so eight digits survive a width of
  // seven; a blank text stays empty instead of turning into zeros; and a width of zero or below
  // adds nothing.
  const Case cases[] = {
      {" 42 ", 7, "0000042"}, {"12345678", 7, "12345678"}, {"1234567", 7, "1234567"}, {"   ", 7, ""},
      {"", 7, ""},            {"5", 0, "5"},               {"5", -3, "5"},           {"ab", 4, "00ab"},
      {"1", 6, "000001"},
  };
  for (const auto &c : cases) EXPECT_EQ(ZeroPadLeft(c.text, c.width), QString::fromUtf8(c.padded)) << c.text;
}

TEST_F(Orvyfunc, PadTimeText) {
  EXPECT_EQ(PadTimeText("10:15:00"), "10:15:00");
  EXPECT_EQ(PadTimeText("9:05:07"), "09:05:07");
  // One zero goes in front of a text that is not eight characters long, however far off it is: an
  // empty text becomes "0" and nine digits become ten. It does not fill up to a width as
  // ZeroPadLeft does.
  EXPECT_EQ(PadTimeText(""), "0");
  EXPECT_EQ(PadTimeText("123456789"), "0123456789");
  // The times the program writes are always eight characters, so they pass unchanged.
  for (const QTime t : {QTime(0, 0, 0), QTime(8, 42, 10), QTime(23, 59, 59)}) {
    const QString s = t.toString(QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(PadTimeText(s), s);
  }
}

TEST_F(Orvyfunc, FirstWord) {
  struct Case { const char *text; const char *word; };
  // The word is what stands before the first blank. With no blank at all the result is empty and
  // not the whole text, and a leading blank also gives an empty word.
  const Case cases[] = {
      {"123/4 หมู่ 5", "123/4"}, {"abc", ""}, {" abc def", ""}, {"a  b", "a"}, {"", ""}, {"ถนน สุขุมวิท", "ถนน"},
  };
  for (const auto &c : cases) EXPECT_EQ(FirstWord(QString::fromUtf8(c.text)), QString::fromUtf8(c.word)) << c.text;
}

TEST_F(Orvyfunc, IsNumberText) {
  for (const char *good : {"12.50", "-3", "+3", "0", ".5", "5.", "1e3", "1.5E-2", " 7 "}) {
    dlg::Script::clearRecords();
    EXPECT_TRUE(IsNumberText(good)) << good;
    EXPECT_TRUE(dlg::Script::records().empty()) << good;
  }
  // Much the same texts are refused as by BahtText, but with false and a box instead of an
  // exception. "1e999" is too large for a double.
  for (const char *bad : {"12a", "", " ", "1,000", "12,5", "abc", "inf", "nan", "1e999", "๑๒", "1.2.3", "-"}) {
    dlg::Script::clearRecords();
    EXPECT_FALSE(IsNumberText(QString::fromUtf8(bad))) << bad;
    // The routine shows the box itself, exactly once, so a caller need not add a message of its
    // own.
    EXPECT_EQ(boxes(), QStringList{kNumberBox}) << bad;
  }
}

// ---------------------------------------------------------------- CSV export

// A small table on SQLite, and on PostgreSQL when a test server is configured.
class OrvyExport : public ::testing::TestWithParam<TestEngine> {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (GetParam() == TestEngine::PostgreSQL) {
      // A skip returns from SetUp, but gtest still runs TearDown, which therefore has to cope with
      // a null connection, an empty database name and a script that was not begun.
      if (!TestShop::postgresAvailable()) GTEST_SKIP() << "PostgreSQL not configured (VELMORA_TEST_PG)";
      // The name is filled in here so that TearDown can drop the database.
      conn = std::make_unique<db::Connection>(TestShop::createPostgresDatabase(&pgName), "OrvyExport");
    } else {
      // SQLite takes a file of zero length as an empty database, so the connection finds a file
      // that is already there.
      const QString file = dir.filePath("x.s3db");
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.close();
      conn = std::make_unique<db::Connection>("sqlite:" + file, "OrvyExport");
    }
    conn->execDirect("create table t (inv_no varchar(11), total double precision, qty integer, note varchar(40))");
    // The values are picked for their output: 0.1 + 0.2 is not exactly 0.3 in a double, the second
    // row has typed nulls for the number and the text, and the third has a real 0 and an empty
    // string to set against them.
    const std::vector<std::vector<QVariant>> rows = {
        {"RS011000001", 150.0, 3, QStringLiteral("ข้าวผัด it's, ok")},
        {"RS011000002", 72.5, QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<QString>())},
        {"RS011000003", 0.1 + 0.2, 0, QString("")},
    };
    for (const auto &r : rows)
      conn->exec("insert into t (inv_no, total, qty, note) values (:pinv_no, :ptotal, :pqty, :pnote)",
                 {{":pinv_no", r[0]}, {":ptotal", r[1]}, {":pqty", r[2]}, {":pnote", r[3]}});
    dlg::Script::begin();
  }
  void TearDown() override {
    dlg::Script::end();
    // The connection must be closed before the drop, because PostgreSQL refuses to drop a database
    // that still has sessions.
    conn.reset();
    if (!pgName.isEmpty()) TestShop::dropPostgresDatabase(pgName);
  }
  QByteArray fileBytes(const QString &path) {
    QFile f(path);
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Declared before the connection, so it is destroyed after it; the folder and the SQLite file in
  // it are removed only once nothing holds the file open.
  QTemporaryDir dir;
  QString pgName;
  std::unique_ptr<db::Connection> conn;
};

// The escaped bytes are the Thai word of the first row at one byte a character, where UTF-8 would
// need three. Numbers lose their trailing zeros and rounding noise, 150.0 becoming '150' and 0.1 +
// 0.2 becoming '0.3'. A null and an empty string both come out as '', but the number 0 stays '0'.
const QByteArray kThreeRows =
    "'inv_no','total','qty','note'\r\n"
    "'RS011000001','150','3','\xA2\xE9\xD2\xC7\xBC\xD1\xB4 it's, ok'\r\n"
    "'RS011000002','72.5','',''\r\n"
    "'RS011000003','0.3','0',''\r\n";

TEST_P(OrvyExport, WritesEveryRowInCp874WithCrLfAndSaysSo) {
  const QString path = dir.filePath("out.csv");
  {
    QFile old(path);  // an existing file is replaced
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than nothing\r\n");
  }
  db::Query q(*conn, "select inv_no, total, qty, note from t order by inv_no");
  q.open();
  q.next();  // the export starts from the first row wherever the query stands
  EXPECT_EQ(ExportQueryToTextFile(path, q), ExportResult::Written);
  EXPECT_EQ(fileBytes(path), kThreeRows);
  EXPECT_EQ(boxes(), QStringList{"message|บันทึกลงแฟ้ม  " + path + " สำเร็จ..."});
  // The export leaves the query after its last row; a caller that wants the rows again has to move
  // it back.
  EXPECT_TRUE(q.eof());
}

TEST_P(OrvyExport, CalculatedFieldsFollowTheQueryFields) {
  const QString path = dir.filePath("calc.csv");
  db::Query q(*conn, "select inv_no, total from t where inv_no <> :pinv_no order by inv_no");
  q.bind(":pinv_no", "RS011000003");
  q.open();
  // Each function is called with the query standing on the row being written. 72.5 / 3 comes out
  // with fifteen significant digits, and an invalid QVariant as an empty field, like a null.
  const std::vector<CalcField> calc{
      {"third", [](const db::Query &r) { return QVariant(r.num("total") / 3); }},
      {"code", [](const db::Query &r) { return QVariant(r.str("inv_no").right(3)); }},
      {"nothing", [](const db::Query &) { return QVariant(); }},
  };
  EXPECT_EQ(ExportQueryToTextFile(path, q, calc), ExportResult::Written);
  EXPECT_EQ(fileBytes(path), QByteArray("'inv_no','total','third','code','nothing'\r\n"
                                        "'RS011000001','150','50','001',''\r\n"
                                        "'RS011000002','72.5','24.1666666666667','002',''\r\n"));
}

TEST_P(OrvyExport, NoRowsWritesNothing) {
  const QString path = dir.filePath("empty.csv");
  const QString kept = dir.filePath("kept.csv");
  {
    // A second target that already exists: with no rows it must keep its content, so the export
    // may not open its file for writing before it knows that there is a row.
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me\r\n");
  }
  db::Query q(*conn, "select inv_no from t where inv_no = :pinv_no");
  q.bind(":pinv_no", "none");
  q.open();
  EXPECT_EQ(ExportQueryToTextFile(path, q), ExportResult::Empty);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(ExportQueryToTextFile(kept, q), ExportResult::Empty);
  EXPECT_EQ(fileBytes(kept), QByteArray("keep me\r\n"));
  EXPECT_EQ(boxes(), (QStringList{"message|ไม่มีรายการ...", "message|ไม่มีรายการ..."}));
}

TEST_P(OrvyExport, MissingFolderFailsAndIsNotCreated) {
  const QString path = dir.filePath("CSV/out.csv");
  db::Query q(*conn, "select inv_no, total, qty, note from t order by inv_no");
  q.open();
  EXPECT_EQ(ExportQueryToTextFile(path, q), ExportResult::Failed);
  // The folder is the caller's business: the export reports the failure and does not create the
  // path.
  EXPECT_FALSE(QDir(dir.filePath("CSV")).exists());
  EXPECT_EQ(boxes(), QStringList{"message|ไม่สามารถดำเนิการได้..."});
  // The query is still open after the failure, so the caller can try another file with it.
  EXPECT_TRUE(q.isActive());
}

TEST_P(OrvyExport, BackslashNamesReachTheFolder) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("CSV"));
  // Where the native separator is a slash, a backslash is an ordinary character in a file name.
  // Unless the export converts it, the file would land beside the temporary folder under one long
  // name and not in CSV.
  const QString path = QDir::toNativeSeparators(dir.path()) + "\\CSV\\รายงาน.csv";
  db::Query q(*conn, "select inv_no, total, qty, note from t order by inv_no");
  q.open();
  EXPECT_EQ(ExportQueryToTextFile(path, q), ExportResult::Written);
  EXPECT_EQ(fileBytes(dir.filePath("CSV/รายงาน.csv")), kThreeRows);
  // The message names the file written, with this machine's separators.
  EXPECT_EQ(boxes(), QStringList{"message|บันทึกลงแฟ้ม  " + QDir::toNativeSeparators(dir.filePath("CSV/รายงาน.csv")) +
                                 " สำเร็จ..."});
}

// Runs every OrvyExport test once for each engine, with the engine's name at the end of the test
// name instead of an index. gtest wants these names unique, so a third engine needs a branch of
// its own in the function below.
INSTANTIATE_TEST_SUITE_P(Engines, OrvyExport, ::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL),
                         [](const ::testing::TestParamInfo<TestEngine> &i) {
                           return i.param == TestEngine::SQLite ? "SQLite" : "PostgreSQL";
                         });

} // namespace
