// Two workstations as two processes on one database (an SQLite file, or a PostgreSQL server): the
// other workstation's save is caught in the middle of its transaction, and this one's save runs
// against it. A bill is closed for the sum of every line stored, or the close is refused; a
// header save counts a line saved at the same moment; a new bill's totals are its own even when
// another workstation took the number it expected.
#include "front_data_fixture.h"
#include "support/workstation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <optional>

using namespace front;
using namespace fronttest;
using workstation::expectFinished;
using workstation::waitForFile;

namespace {

// Work for the other workstation, read from its environment.
struct RaceJob {
  QString conn, mode, invNo, table, price, ready;
};

// The sum of the lines of every closed bill that does not match the amount it was closed for.
int closedBillsNotMatchingTheirLines(TestShop &shop) {
  int bad = 0;
  db::Query q(shop.conn(), "select inv_no, sum_total from invoice where fg_clear = :closed");
  q.bind(":closed", QStringLiteral("0"));
  q.open();
  std::vector<std::pair<QString, double>> closed;
  while (!q.eof()) {
    closed.emplace_back(q.str("inv_no"), q.num("sum_total"));
    q.next();
  }
  q.close();
  for (const auto &[no, paid] : closed) {
    const double lines = shop.scalar("select coalesce(sum(pro_qty * unit_price), 0) from invoice1 where inv_no = :n",
                                     {{":n", no}}).toDouble();
    if (std::abs(lines - paid) >= 0.005) ++bad;
  }
  return bad;
}

std::unique_ptr<QProcess> startOther(const RaceJob &job) {
  return workstation::start("BillRaceWorker.DISABLED_OtherWorkstation",
                            {{"VELMORA_RACE_CONN", job.conn},
                             {"VELMORA_RACE_MODE", job.mode},
                             {"VELMORA_RACE_BILL", job.invNo},
                             {"VELMORA_RACE_TABLE", job.table},
                             {"VELMORA_RACE_PRICE", job.price},
                             {"VELMORA_RACE_READY", job.ready}});
}

// The seeded shop on each engine, every box scripted, the settings of a restaurant bill.
class BillRace : public ShopFixture {
protected:
  void arrange() override {
    seedShop(*shop);
    script.emplace();
    s = settingsFor(*shop, 1);
  }
  void TearDown() override { saveHooks() = {}; }

  // A bill on table 5 with one line of 50, as this workstation loaded it.
  BillHeader billWithOneLine() {
    const BillHeader opened = openBillOn(shop->conn(), s, "5");
    EXPECT_EQ(acceptItem(shop->conn(), freeLine("ข้าวผัด", "1", "50"), lineBillOf(opened), s).outcome, SaveResult::Saved);
    return *loadHeader(shop->conn(), opened.inv_no);
  }
  // The other workstation in the middle of saving a line of 70 on the bill: the line written, its
  // transaction still open.
  void startOtherSavingALine(const BillHeader &bill) {
    const QString ready = dir.filePath("ready");
    other = startOther({shop->connString(), "line", bill.inv_no, "5", "70", ready});
    ASSERT_TRUE(waitForFile(ready, 30000)) << other->readAll().toStdString();
  }

  std::optional<Scripted> script;
  ScreenSettings s;
  QTemporaryDir dir;
  std::unique_ptr<QProcess> other;
};

} // namespace

// The other workstation: a line save held open (mode "line") once its line is written, or a new
// bill with one line (mode "bill").
TEST(BillRaceWorker, DISABLED_OtherWorkstation) {
  RaceJob job{qEnvironmentVariable("VELMORA_RACE_CONN"), qEnvironmentVariable("VELMORA_RACE_MODE"),
              qEnvironmentVariable("VELMORA_RACE_BILL"), qEnvironmentVariable("VELMORA_RACE_TABLE"),
              qEnvironmentVariable("VELMORA_RACE_PRICE"), qEnvironmentVariable("VELMORA_RACE_READY")};
  if (job.conn.isEmpty()) GTEST_SKIP();
  Scripted script;
  db::Connection c(job.conn, "race-other");
  ScreenSettings s;
  s.billKind = 1;
  s.prefixes = shop::Settings::read(c).prefixes;
  s.ofNo = "1";
  LineBill lb{job.invNo, "15/06/2568", job.table, "1", "C0001", "0"};
  if (job.mode == "bill") {
    const HeaderSaveResult h = saveHeader(c, newBillRecord(1), newBillInput(job.table), s);
    ASSERT_EQ(h.outcome, SaveResult::Saved) << h.messages.join("|").toStdString();
    lb = lineBillOf(h.bill);
  } else {
    saveHooks().insideLineSave = [&] {
      QFile f(job.ready);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.close();
      QThread::msleep(1500);   // the line is written, the transaction still open
    };
  }
  const LineSaveResult r = acceptItem(c, freeLine("ต้มยำ", "1", job.price), lb, s);
  EXPECT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();
}

TEST_P(BillRace, PayNowWhileAnotherWorkstationSavesALineClosesForEveryLineOrIsRefused) {
  const BillHeader bill = billWithOneLine();
  ASSERT_NO_FATAL_FAILURE(startOtherSavingALine(bill));

  // "ชำระทันที" for the 50.00 the payment page shows.
  db::Connection ws(shop->connString(), "race-this");
  HeaderInput close = newBillInput("5");
  close.callType = 0;
  close.headerMode = "normal";
  close.setPayment = true;
  close.cash = 50;
  close.amountShown = 50;
  dlg::Script::queueButton(dlg::Yes);
  const HeaderSaveResult r = saveHeader(ws, bill, close, s);
  expectFinished(*other);

  // The line was written before the close began: the close counts it, so 50 no longer pays.
  EXPECT_EQ(r.outcome, SaveResult::Failed);
  EXPECT_TRUE(r.amountChanged);
  EXPECT_EQ(r.messages, QStringList{msgs::amountChanged});
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = :n", {{":n", bill.inv_no}}).toString(), "1");
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice where inv_no = :n", {{":n", bill.inv_no}}).toDouble(), 120);
  EXPECT_EQ(closedBillsNotMatchingTheirLines(*shop), 0);

  // Paid again for the amount that now shows, it closes for both lines.
  close.cash = 120;
  close.amountShown = 120;
  dlg::Script::queueButton(dlg::Yes);
  EXPECT_EQ(saveHeader(ws, bill, close, s).outcome, SaveResult::Saved);
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = :n", {{":n", bill.inv_no}}).toString(), "0");
  EXPECT_EQ(closedBillsNotMatchingTheirLines(*shop), 0);
}

TEST_P(BillRace, AHeaderSaveWhileAnotherWorkstationSavesALineCountsThatLine) {
  const BillHeader bill = billWithOneLine();
  ASSERT_NO_FATAL_FAILURE(startOtherSavingALine(bill));

  db::Connection ws(shop->connString(), "race-this");
  HeaderInput edit = newBillInput("5");
  edit.headerMode = "edit";
  edit.referenceBox = QStringLiteral("โต๊ะริมหน้าต่าง");
  const HeaderSaveResult r = saveHeader(ws, bill, edit, s);
  expectFinished(*other);

  EXPECT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();
  EXPECT_DOUBLE_EQ(r.bill.total.value(), 120);
  const auto stored = *loadHeader(ws, bill.inv_no);
  EXPECT_EQ(stored.ref_order, QStringLiteral("โต๊ะริมหน้าต่าง"));
  EXPECT_DOUBLE_EQ(stored.total.value(), 120);
  EXPECT_DOUBLE_EQ(stored.sum_total.value(), 120);
}

TEST_P(BillRace, ANewBillWhoseNumberAnotherWorkstationTookKeepsItsOwnTotals) {
  db::Connection ws(shop->connString(), "race-this");
  // Between this save's number plan (BILL1000001) and its transaction, the other workstation
  // opens a bill under that number on table 8 and saves a line of 333 on it.
  saveHooks().beforeHeaderTransaction = [&] {
    saveHooks().beforeHeaderTransaction = nullptr;
    auto taker = startOther({shop->connString(), "bill", "", "8", "333", ""});
    expectFinished(*taker);
  };
  const HeaderSaveResult r = saveHeader(ws, newBillRecord(1), newBillInput("7"), s);
  ASSERT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();

  const QString theirs = shop->scalar("select inv_no from invoice where accessory_no = '8'").toString();
  EXPECT_EQ(theirs, "BILL1000001");
  EXPECT_EQ(r.bill.inv_no, "BILL1000002");
  EXPECT_DOUBLE_EQ(r.bill.total.value(), 0);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice where inv_no = :n", {{":n", r.bill.inv_no}}).toDouble(), 0);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice where inv_no = :n", {{":n", theirs}}).toDouble(), 333);
}

VELMORA_BOTH_ENGINES(BillRace);
