// The Buddhist-era date box: what it shows, what it takes from the keys, and what it refuses.
#include "widgets/buddhist_date_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using widgets::BuddhistDateEdit;

namespace {

// Types a date into the box as the keys do, from its first part, and ends it with Enter.
void typeInto(BuddhistDateEdit &box, const QString &text) {
  box.setFocus();
  box.setSelectedSection(QDateTimeEdit::DaySection);   // as Tab into the box selects it
  // The digits only: a full part moves on to the next by itself.
  const QString digits = QString(text).remove(QLatin1Char('/'));
  QTest::keyClicks(&box, digits);
  QTest::keyClick(&box, Qt::Key_Return);

}

TEST(BuddhistDateEdit, ShowsTheYearInTheBuddhistEraAndKeepsTheCalendarDate) {
  BuddhistDateEdit box;
  box.setDate(QDate(2025, 3, 7));
  EXPECT_EQ(box.text(), QStringLiteral("07/03/2568"));
  EXPECT_EQ(box.date(), QDate(2025, 3, 7));
  box.setDate(QDate(2024, 12, 31));
  EXPECT_EQ(box.text(), QStringLiteral("31/12/2567"));
  EXPECT_EQ(BuddhistDateEdit::textOf(QDate()), QStringLiteral("  /  /    "));
}

TEST(BuddhistDateEdit, TakesATypedBuddhistDateAndRefusesWhatIsNoDate) {
  struct Case {
    QDate start;
    const char *typed;
    QDate expected;   // the date the box holds afterwards
  };
  const QDate march7(2025, 3, 7);
  const Case cases[] = {
      {march7, "15/01/2568", QDate(2025, 1, 15)},
      {QDate(2024, 3, 7), "29/02/2567", QDate(2024, 2, 29)},   // 2567 is 2024, a leap year
      {QDate(2026, 12, 31), "29/02/2567", QDate(2024, 2, 29)}, // the day comes back with the year
      {march7, "29/02/2568", QDate(2025, 2, 28)},              // 2568 is not: the day is shortened
      {march7, "31/04/2568", QDate(2025, 4, 30)},
      {march7, "ab", march7},                                  // no digits: nothing is taken
      {march7, "01/01/2025", QDate(1482, 1, 1)},               // the year is a Buddhist-era year
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    BuddhistDateEdit box;
    box.setMinimumDate(QDate(100, 1, 1));
    box.setDate(c.start);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    typeInto(box, QString::fromLatin1(c.typed));
    box.clearFocus();
    EXPECT_EQ(box.date().toString(Qt::ISODate).toStdString(), c.expected.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(box.text().toStdString(), BuddhistDateEdit::textOf(c.expected).toStdString());
  }
  // The text routines alone.
  EXPECT_EQ(BuddhistDateEdit::dateOf(QStringLiteral("07/03/2568")), QDate(2025, 3, 7));
  EXPECT_FALSE(BuddhistDateEdit::dateOf(QStringLiteral("7/3/68")).isValid());
  EXPECT_FALSE(BuddhistDateEdit::dateOf(QStringLiteral("ab/03/2568")).isValid());
}

// Staff type a date as in any date picker: a click chooses the part under the pointer and the
// digits typed replace it; with the whole text chosen the date is typed from its day on.
TEST(BuddhistDateEdit, AClickChoosesThePartThatTheDigitsTypedReplace) {
  struct Case {
    int clickAfter;   // characters of "06/01/2570" left of the click; -1: Ctrl+A instead
    const char *typed;
    const char *shown;   // the box's text once it is left
  };
  const Case cases[] = {
      {0, "15", "15/01/2570"},         // the day
      {1, "15", "15/01/2570"},         // within the day
      {4, "03", "06/03/2570"},         // the month
      {8, "2566", "06/01/2566"},       // within the year
      {-1, "28012569", "28/01/2569"},  // everything chosen: day, month and year in a row
      {-1, "28/02/2569", "28/02/2569"},
      {-1, "5/3/2569", "05/03/2569"},   // a one-digit part ended by "/"
      {8, "15", "06/01/2570"},         // a year that is not whole is not taken
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    BuddhistDateEdit box;
    box.setMinimumDate(QDate(100, 1, 1));
    box.setDate(QDate(2027, 1, 6));
    box.resize(160, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto *edit = box.findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    if (c.clickAfter >= 0) {
      const int x = edit->fontMetrics().horizontalAdvance(edit->text().left(c.clickAfter)) + 4;
      QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
    } else {
      box.setFocus();
      QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
    box.clearFocus();
    EXPECT_EQ(box.text().toStdString(), c.shown);
  }
}

TEST(BuddhistDateEdit, TheKeysStepThePartUnderTheCursorAndTheCalendarNamesTheBuddhistYear) {
  BuddhistDateEdit box;
  box.setDate(QDate(2025, 1, 31));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QSignalSpy changed(&box, &QDateEdit::dateChanged);
  box.setFocus();
  box.setCurrentSection(QDateTimeEdit::YearSection);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.date(), QDate(2026, 1, 31));
  EXPECT_EQ(box.text(), QStringLiteral("31/01/2569"));
  box.setCurrentSection(QDateTimeEdit::MonthSection);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.date(), QDate(2026, 2, 28));   // the day shortened to the month's length
  EXPECT_EQ(box.text(), QStringLiteral("28/02/2569"));
  EXPECT_EQ(changed.count(), 2);

  QCalendarWidget *cal = box.calendarWidget();
  cal->setCurrentPage(2025, 3);
  auto *year = cal->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(year->text(), QStringLiteral("2568"));
}

TEST(BuddhistDateEdit, TheCalendarNamesMonthsAndDaysInThaiAndTheBoxTextStays) {
  BuddhistDateEdit box;
  box.setDate(QDate(2025, 3, 7));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QCalendarWidget *cal = box.calendarWidget();
  cal->setCurrentPage(2025, 3);
  auto *month = cal->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
  auto *year = cal->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton"));
  auto *view = cal->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
  ASSERT_TRUE(month && year && view);
  EXPECT_EQ(month->text().toStdString(), "มีนาคม");
  EXPECT_EQ(year->text(), QStringLiteral("2568"));
  // The first row of the calendar's table holds the week days' short names.
  QStringList heads;
  for (int c = 0; c < view->model()->columnCount(); ++c) heads << view->model()->index(0, c).data().toString();
  for (const QString &english : {QStringLiteral("Mon"), QStringLiteral("Sun")}) EXPECT_FALSE(heads.contains(english));
  EXPECT_TRUE(heads.contains(QStringLiteral("จ."))) << heads.join(' ').toStdString();
  // The days keep their Arabic digits.
  QStringList days;
  for (int r = 1; r < view->model()->rowCount(); ++r)
    for (int c = 0; c < view->model()->columnCount(); ++c) days << view->model()->index(r, c).data().toString();
  EXPECT_TRUE(days.contains(QStringLiteral("15")) && days.contains(QStringLiteral("31"))) << days.join(' ').toStdString();
  // The months of the month button's menu, and the page of another year.
  cal->setCurrentPage(2024, 12);
  EXPECT_EQ(month->text().toStdString(), "ธันวาคม");
  EXPECT_EQ(year->text(), QStringLiteral("2567"));
  // The box's text keeps its digits and its Buddhist-era year.
  EXPECT_EQ(box.text(), QStringLiteral("07/03/2568"));
  box.setDate(QDate(2024, 12, 31));
  EXPECT_EQ(box.text(), QStringLiteral("31/12/2567"));
}

} // namespace
