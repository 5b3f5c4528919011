// Timed use without the screen: what the one-second tick shows of a period, the ten-second expiry
// scan (ends compared as Buddhist-era texts, legacy 7-character times, closed bills never marked),
// the period written by START, and the timing dialog Tinput_time on a stand-in screen: presses
// that add up, Clear, a period over a day, a box that is no number or out of range, cancel, and an
// opener that is gone. The database parts on SQLite and PostgreSQL.
#include "front/input_time.h"
#include "front/timed_use.h"

#include "core/orvyfunc.h"
#include "registers/register_test_util.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace regtest;
namespace timed = front::timed;

// Parses local time. A text that does not match the pattern exactly gives an invalid QDateTime
// instead of an error, so the literals below have to keep the zero-padded form.
QDateTime at(const QString &text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss"); }

TEST(TimedTick, WhatTheTickShowsBeforeDuringAndAfterThePeriod) {
  // The seconds agree with the two ends: 10:00 to 12:00 is 7200.
  const timed::Period p{at("2026-06-15 10:00:00"), at("2026-06-15 12:00:00"), 7200};
  struct Case {
    const char *now;
    bool adding;
    timed::Tick::State state;
    int gauge;
    const char *remaining, *length;
    bool check;
  };
  // The start belongs to the period and the end does not: 10:00:00 is already Running, 12:00:00 is
  // already Over. At 11:30:15 the gauge has 5415 seconds behind it, which leaves 1785, shown as
  // 00:29:45. With adding set, a running period shows zeros, and a finished one goes back to
  // Waiting without asking for an expiry check.
  const Case cases[] = {
      {"2026-06-15 09:59:59", false, timed::Tick::Waiting, 0, "", "", false},
      {"2026-06-15 10:00:00", false, timed::Tick::Running, 0, "02:00:00", "", false},
      {"2026-06-15 11:30:15", false, timed::Tick::Running, 5415, "00:29:45", "", false},
      {"2026-06-15 11:30:15", true, timed::Tick::Running, 0, "00:00:00", "00:00:00", false},
      {"2026-06-15 12:00:00", false, timed::Tick::Over, 7200, "--:--:--", "", true},
      {"2026-06-16 08:00:00", false, timed::Tick::Over, 7200, "--:--:--", "", true},
      {"2026-06-15 12:00:00", true, timed::Tick::Waiting, 0, "", "", false},
  };
  for (const Case &c : cases) {
    const timed::Tick t = timed::tick(at(c.now), p, c.adding);
    SCOPED_TRACE(c.now);
    EXPECT_EQ(t.state, c.state);
    EXPECT_EQ(t.gaugeValue, c.gauge);
    EXPECT_EQ(t.remainingText, QString::fromLatin1(c.remaining));
    EXPECT_EQ(t.lengthText, QString::fromLatin1(c.length));
    EXPECT_EQ(t.checkExpire, c.check);
  }
  // A period of 0 seconds is over at once.
  const timed::Period zero{p.start, p.start, 0};
  EXPECT_EQ(timed::tick(p.start, zero, false).state, timed::Tick::Over);
}

TEST(TimedTick, StampLengthAndThePeriodBox) {
  // The year comes first (2026 + 543 = 2569), then month and day, then the time, all zero-padded,
  // so that comparing two stamps as text compares them in time order.
  EXPECT_EQ(timed::stamp(at("2026-06-05 08:04:09")), "2569060508:04:09");
  EXPECT_EQ(timed::lengthText(0), "00:00:00");
  EXPECT_EQ(timed::lengthText(9000), "02:30:00");
  EXPECT_EQ(timed::lengthText(5 * 21600), "06:00:00");   // 30 hours: the hours beyond a day
  EXPECT_EQ(timed::periodSeconds("900"), 900);
  EXPECT_EQ(timed::periodSeconds(" 0 "), 0);
  EXPECT_EQ(timed::periodSeconds("2592000"), 2592000);
  // The upper limit is 30 days, 30 * 86400 = 2592000, and is itself accepted above; one second
  // more is refused. The list also covers a number too large for 64 bits and Thai digits, which do
  // not count as a number here.
  for (const char *bad : {"", "-5", "1.5", "abc", "1e3", "2592001", "99999999999999999999", "๑๒"})
    EXPECT_FALSE(timed::periodSeconds(QString::fromUtf8(bad)).has_value()) << bad;
}

class TimedScan : public ShopFixture {};

// The defaults describe an open, unmarked bill sold by time, so each call spells out only what
// differs. fg_time is '1' in every row, while timer varies.
void addTimedBill(TestShop &shop, const QString &no, const QString &table, const QString &dateEnd,
                  const QString &timeEnd, const QString &fgClear = "1", const QString &fgExpire = "0",
                  const QString &timer = "1") {
  shop.exec("insert into invoice (inv_no, inv_type, accessory_no, fg_clear, fg_time, fg_expire, timer, date_end, "
            "time_end) values (:n, '2', :a, :c, '1', :e, :t, :d, :tm)",
            {{":n", no}, {":a", table}, {":c", fgClear}, {":e", fgExpire}, {":t", timer}, {":d", dateEnd},
             {":tm", timeEnd}});
}

TEST_P(TimedScan, MarksOpenBillsWhoseEndHasPassedAndListsTheirPlaces) {
  const QDateTime now = at("2026-06-15 10:30:00");
  const QString today = DateToBuddhistText(now.date());
  addTimedBill(*shop, "BILL1000001", "1", today, "10:29:59");            // ended a second ago
  addTimedBill(*shop, "BILL1000002", "2", today, "10:30:01");            // still running
  // Compared as it stands, "8:42:10" would sort after "10:30:00" because '8' is greater than '1'.
  // The bill is found only if the hour is brought to two digits first.
  addTimedBill(*shop, "BILL1000003", "3", today, "8:42:10");             // legacy time, this morning
  addTimedBill(*shop, "BILL1000004", "4", "14/06/2569", "23:00:00");     // yesterday
  // Day-first text would put 01/07/2568 in the wrong place by its month; with the year in front,
  // 25680701 sorts before 25690615.
  addTimedBill(*shop, "BILL1000005", "5", "01/07/2568", "09:00:00");     // a year before, later month
  addTimedBill(*shop, "BILL1000006", "6", today, "09:00:00", "0");       // closed: never marked
  addTimedBill(*shop, "BILL1000007", "7", "16/06/2569", "01:00:00");     // tomorrow
  addTimedBill(*shop, "BILL1000008", "8", "", "");                       // no period: its end is "" 
  addTimedBill(*shop, "BILL1000009", "9", today, "09:00:00", "1", "0", "0");   // not sold by time

  QStringList marked = timed::scanExpired(shop->conn(), now);
  // Sorted here so that the check does not depend on the order in which the engine returns rows.
  marked.sort();
  EXPECT_EQ(marked, (QStringList{"BILL1000001", "BILL1000003", "BILL1000004", "BILL1000005", "BILL1000008",
                                 "BILL1000009"}));
  EXPECT_TRUE(timed::scanExpired(shop->conn(), now).isEmpty());   // marking once is enough
  EXPECT_EQ(shop->scalar("select fg_expire from invoice where inv_no = 'BILL1000006'").toString(), "0");
  EXPECT_FALSE(timed::notYetExpired(shop->conn(), "BILL1000001"));
  EXPECT_TRUE(timed::notYetExpired(shop->conn(), "BILL1000002"));

  // The expired list: open bills sold by time.
  const front::ListSql l = timed::expiredPlacesSql();
  db::Query q(shop->conn(), l.sql + " order by accessory_no");
  for (const auto &[n, v] : l.params) q.bind(n, v);
  q.open();
  QStringList places;
  for (; !q.eof(); q.next()) places << q.str("accessory_no");
  // Bill 9 was marked by the scan but is missing here because its timer is '0'. Bill 6 is missing
  // because it is closed, and 2 and 7 because they have not ended.
  EXPECT_EQ(places, (QStringList{"1", "3", "4", "5", "8"}));

  // A new period clears the mark, and START writes the period.
  timed::clearExpire(shop->conn(), "BILL1000001");
  // 50400 seconds is 14 hours, so the period crosses midnight and the end needs its own date.
  timed::startPeriod(shop->conn(), "BILL1000001", at("2026-06-15 10:30:00"), at("2026-06-16 00:30:00"), 50400);
  db::Query b(shop->conn(), "select date_begin, time_begin, date_end, time_end, time_all, fg_expire from invoice "
                            "where inv_no = 'BILL1000001'");
  b.open();
  EXPECT_EQ(b.str("date_begin"), "15/06/2569");
  EXPECT_EQ(b.str("time_begin"), "10:30:00");
  EXPECT_EQ(b.str("date_end"), "16/06/2569");
  EXPECT_EQ(b.str("time_end"), "00:30:00");
  EXPECT_EQ(b.num("time_all"), 50400);
  EXPECT_EQ(b.str("fg_expire"), "0");
  b.close();
  // Bill 1 is unmarked again but now ends the next day, and bill 2 still has one second to run, so
  // the same moment yields nothing.
  EXPECT_TRUE(timed::scanExpired(shop->conn(), now).isEmpty());
  // The scan wants an end strictly before the given moment. Bill 1 ends at exactly 00:30:00 and is
  // reported only one second later, whereas the tick already shows Over at the end itself.
  EXPECT_EQ(timed::scanExpired(shop->conn(), at("2026-06-16 00:30:00")), QStringList{"BILL1000002"});
  EXPECT_EQ(timed::scanExpired(shop->conn(), at("2026-06-16 00:30:01")), QStringList{"BILL1000001"});
}

VELMORA_BOTH_ENGINES(TimedScan);

// ---------------------------------------------------------------------------------------------
// The timing dialog on a stand-in for the ordering screen.

class FakeScreen : public QWidget, public timed::TimingTarget {
public:
  explicit FakeScreen(TestShop &shop) : shop_(shop) {}
  QDateTime start = at("2026-06-15 10:00:00");
  QDateTime end;
  // -1 means "never set", which keeps an untouched screen apart from a confirmed period of 0.
  qint64 seconds = -1, gauge = -1;
  int starts = 0;
  // One log for all calls, so comparing the list checks their order as well as their values.
  QStringList calls;
  QDateTime timingStart() const override { return start; }
  // The end is counted from the start passed in, even when writeStart is false and the stored
  // start stays as it was.
  void setTimingPeriod(const QDateTime &s, qint64 n, bool writeStart) override {
    if (writeStart) start = s;
    end = s.addSecs(n);
    seconds = n;
    calls << QStringLiteral("period %1%2").arg(n).arg(writeStart ? " start" : "");
  }
  void setTimingGauge(qint64 maximum) override {
    gauge = maximum;
    calls << QStringLiteral("gauge %1").arg(maximum);
  }
  QString timingBill() const override { return "BILL1000001"; }
  db::Connection &timingConnection() override { return shop_.conn(); }
  void startTimedUse() override {
    ++starts;
    calls << "START";
  }

private:
  // Not owned; the fixture's shop has to outlive the screen.
  TestShop &shop_;
};

// Returns null when the dialog could not be opened; serve() ties it to the screen before any
// button is pressed.
Tinput_time *openDialog(QWidget *screen) {
  auto *w = open<Tinput_time>("Tinput_time");
  if (w) w->serve(screen);
  return w;
}

// A shop on SQLite with every box scripted.
class TimingDialog : public SQLiteShopFixture {
protected:
  ScriptedDialogs d;
};

TEST_F(TimingDialog, PressesAddUpAndConfirmGivesTheBillTheSumFromTheShownStart) {
  // The bill begins with its expiry mark set, so the '0' read at the end proves that confirming
  // cleared it.
  shop->exec("insert into invoice (inv_no, fg_clear, fg_expire) values ('BILL1000001', '1', '1')");
  FakeScreen screen(*shop);
  auto *w = openDialog(&screen);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำหนดเวลา"));
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(text(w, "Edit1"), "1");
  click(w, "Button14");
  click(w, "Button14");
  click(w, "Button6");
  // The sum starts at 0, not at the "1" shown in the box; otherwise this would read 9001.
  EXPECT_EQ(text(w, "Edit1"), "9000");
  QPointer<Tinput_time> alive(w);
  click(w, "Button2");
  // No event loop runs in the test, so a deferred deletion happens only when it is sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(screen.calls, (QStringList{"period 9000", "gauge 9000", "period 9000 start", "START"}));
  EXPECT_EQ(screen.end, at("2026-06-15 12:30:00"));
  EXPECT_EQ(shop->scalar("select fg_expire from invoice where inv_no = 'BILL1000001'").toString(), "0");
  EXPECT_TRUE(alive.isNull());   // closed and freed
}

TEST_F(TimingDialog, ClearThenFifteenMinutesAndAPeriodOverADay) {
  FakeScreen screen(*shop);
  auto *w = openDialog(&screen);
  ASSERT_NE(w, nullptr);
  click(w, "Button5");
  click(w, "Button1");
  // Clear empties the sum too: the next press gives 900, not 21600 + 900.
  EXPECT_EQ(text(w, "Edit1"), "0");
  click(w, "Button8");
  EXPECT_EQ(text(w, "Edit1"), "900");
  click(w, "Button2");
  EXPECT_EQ(screen.seconds, 900);
  EXPECT_EQ(screen.starts, 1);

  // A new dialog starts its own sum: five presses of 21600 give 108000, without the 900 confirmed
  // before. That is 30 hours, from 10:00 to 16:00 the next day.
  auto *w2 = openDialog(&screen);
  for (int i = 0; i < 5; ++i) click(w2, "Button5");
  EXPECT_EQ(text(w2, "Edit1"), "108000");
  click(w2, "Button2");
  EXPECT_EQ(screen.end, at("2026-06-16 16:00:00"));   // a later date
  EXPECT_EQ(timed::lengthText(screen.seconds), "06:00:00");
  EXPECT_EQ(screen.starts, 2);
}

TEST_F(TimingDialog, ConfirmAtOnceGivesAPeriodOfNothingAndATypedNumberSetsOnlyTheGauge) {
  FakeScreen screen(*shop);
  auto *w = openDialog(&screen);
  click(w, "Button11");
  // Typing replaces the box but not the sum of 60 from Button11. Confirm then uses 500 for the
  // first period and the gauge, and 60 for the period that is written with its start.
  type(w, "Edit1", "500");
  click(w, "Button2");
  EXPECT_EQ(screen.calls, (QStringList{"period 500", "gauge 500", "period 60 start", "START"}));
  EXPECT_EQ(screen.end, screen.start.addSecs(60));

  screen.calls.clear();
  auto *w2 = openDialog(&screen);
  click(w2, "Button2");   // box "1", sum 0
  EXPECT_EQ(screen.calls.last(), "START");
  EXPECT_EQ(screen.seconds, 0);
  EXPECT_EQ(screen.end, screen.start);
}

TEST_F(TimingDialog, BadPeriodsCancelAndAGoneScreenWriteNothing) {
  // Held by pointer so that the screen can be destroyed while a dialog is still open.
  auto screen = std::make_unique<FakeScreen>(*shop);
  auto *w = openDialog(screen.get());
  QPointer<Tinput_time> alive(w);
  for (const char *bad : {"abc", "-60", "1.5", "9999999"}) {
    d.clear();
    type(w, "Edit1", QString::fromLatin1(bad));
    click(w, "Button2");
    EXPECT_EQ(d.texts(), QStringList{timed::kBadPeriod}) << bad;
  }
  // A sum beyond 30 days.
  type(w, "Edit1", "1");
  // 121 * 21600 = 2613600, just over the limit of 2592000; 120 presses would hit it exactly.
  for (int i = 0; i < 121; ++i) click(w, "Button5");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{timed::kBadPeriod});
  // The period is checked before the first call to the screen, so a refused one leaves no
  // half-written timing.
  EXPECT_TRUE(screen->calls.isEmpty());
  EXPECT_FALSE(alive.isNull());   // stays open
  click(w, "Button12");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  EXPECT_TRUE(screen->calls.isEmpty());

  // The screen closed under the dialog: confirming writes nothing and does not crash.
  auto *w2 = openDialog(screen.get());
  click(w2, "Button14");
  screen.reset();
  click(w2, "Button2");
  // The text of the 30-day refusal is still in the list, as it was not cleared since, so this
  // leaves no room for a further box.
  EXPECT_TRUE(d.texts().size() <= 1);
}

} // namespace
