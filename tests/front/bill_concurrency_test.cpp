// Two workstations on one database: each has its own connection and its own transactions. Bills
// and lines saved at the same time get distinct numbers and lose nothing; a save that waits too
// long for the other's lock gets the lock text, writes nothing, and succeeds when tried again.
#include "front_data_fixture.h"
#include "support/workstation.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

using namespace front;
using namespace fronttest;

namespace {

// Drives saveHeader and acceptItem from competing connections and then reads the outcome back
// through the fixture's own connection. The first test races two threads, the second runs saves
// against a transaction that stays open, and the last races two processes. In the races each save
// goes through untilSaved, which repeats it while it reports Failed. The disabled FrontWorker test
// is the body of such a process: the last test starts it twice and then counts what both wrote.
class FrontConcurrent : public ShopFixture {};

// A save tried again after a lock failure, as the user would.
template <class F>
SaveResult::Outcome untilSaved(F &&save, std::atomic<int> &lockFailures) {
  // The tries are bounded, so a lock that never clears ends as Failed instead of hanging the test;
  // the pauses add up to at most 40 * 5 = 200 ms, besides the time spent inside the saves.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const auto r = save();
    // Only Failed is tried again. A refusal would come back the same, so it goes straight to the
    // caller, which counts it as an error.
    if (r.outcome != SaveResult::Failed) return r.outcome;
    ++lockFailures;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return SaveResult::Failed;
}

} // namespace

TEST_P(FrontConcurrent, TwoWorkstationsSaveBillsAndLinesAtOnce) {
  seedShop(*shop);
  const ScreenSettings s = settingsFor(*shop, 1);
  const QString connString = shop->connString();
  // A bill both workstations add lines to.
  BillHeader shared;
  {
    Scripted script;
    // Lives only in this block, so it is gone before the two threads start.
    db::Connection c(connString, "frontcore-setup");
    shared = openBillOn(c, s, "100");
  }
  constexpr int kBills = 12, kLines = 3, kSharedLines = 15;
  std::atomic<int> lockFailures{0};
  std::atomic<int> errors{0};
  // Runs once in each thread. What both touch through the captures is either atomic or only read;
  // the connection and the results are local.
  auto work = [&](int id) {
    db::Connection c(connString, QStringLiteral("frontcore-ws%1").arg(id));
    for (int i = 0; i < kBills; ++i) {
      // Keeps the tables apart: id 1 takes 51 to 62, id 2 would take 101 to 112, and no id reaches
      // table 100 of the shared bill.
      const QString table = QString::number(id * 50 + i + 1);
      HeaderSaveResult saved;
      // The lambda also stores its result in saved, so after the retries saved.bill is the bill of
      // the try that succeeded.
      const auto o = untilSaved([&] { return saved = saveHeader(c, newBillRecord(1), newBillInput(table), s); },
                                lockFailures);
      // Without a bill there is nothing to put lines on, so this round's shared line is skipped as
      // well.
      if (o != SaveResult::Saved) { ++errors; continue; }
      for (int j = 0; j < kLines; ++j) {
        const LineInput in = freeLine(QStringLiteral("รายการ %1-%2").arg(id).arg(j), "1", QString::number(10 + j));
        if (untilSaved([&] { return acceptItem(c, in, lineBillOf(saved.bill), s); }, lockFailures) !=
            SaveResult::Saved)
          ++errors;
      }
      // Interleave with the shared bill.
      const LineInput in = freeLine(QStringLiteral("ร่วม %1-%2").arg(id).arg(i), "1", "5");
      if (untilSaved([&] { return acceptItem(c, in, lineBillOf(shared), s); }, lockFailures) != SaveResult::Saved)
        ++errors;
    }
    // The last three shared lines, k = 12 to 14, come with no bills in between, so both threads
    // press on the same bill. Quantity 2 makes each worth 10.
    for (int k = kBills; k < kSharedLines; ++k) {
      const LineInput in = freeLine(QStringLiteral("ร่วม %1-%2").arg(id).arg(k), "2", "5");
      if (untilSaved([&] { return acceptItem(c, in, lineBillOf(shared), s); }, lockFailures) != SaveResult::Saved)
        ++errors;
    }
  };
  workstation::runTwoAtOnce(work, errors);
  EXPECT_EQ(errors.load(), 0);

  // Distinct, consecutive numbers; the counter holds the last.
  db::Query q(shop->conn(), "select inv_no, accessory_no, total from invoice where inv_no <> :s order by inv_no");
  q.bind(":s", shared.inv_no);
  q.open();
  std::set<QString> numbers, tables;
  // The shared bill took number 1, so the others run from BILL1000002 to BILL1000025. Read in
  // order, a gap or a repeat shows as a mismatch.
  int n = 2;
  while (!q.eof()) {
    EXPECT_EQ(q.str("inv_no"), QStringLiteral("BILL1%1").arg(n, 6, 10, QLatin1Char('0')));
    numbers.insert(q.str("inv_no"));
    tables.insert(q.str("accessory_no"));
    EXPECT_EQ(q.value(2).toDouble(), 10 + 11 + 12) << q.str("inv_no").toStdString();
    ++n;
    q.next();
  }
  EXPECT_EQ(numbers.size(), size_t(2 * kBills));
  EXPECT_EQ(tables.size(), size_t(2 * kBills));
  EXPECT_EQ(shop->scalar("select que_res_n from que").toString(), QStringLiteral("BILL1%1").arg(2 * kBills + 1, 6, 10, QLatin1Char('0')));
  // No line lost, on the shared bill neither, and its totals count every line.
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no like 'BILL1%'").toInt(),
            2 * kBills * kLines + 2 * kSharedLines);
  // 2 * (12 * 5 + 3 * 10) = 180.
  const double sharedSum = 2 * (kBills * 5 + (kSharedLines - kBills) * 10);
  EXPECT_EQ(shop->scalar("select sum(total) from invoice1 where inv_no = :s", {{":s", shared.inv_no}}).toDouble(), sharedSum);
  // The header total is stored apart from the lines, so it could miss a line saved at the same
  // moment even when the sum above is right.
  EXPECT_EQ(shop->scalar("select total from invoice where inv_no = :s", {{":s", shared.inv_no}}).toDouble(), sharedSum);
  EXPECT_EQ(shop->scalar("select count(*) from accessory_food where fg_use = '1'").toInt(), 2 * kBills + 1);
  std::printf("lock failures retried: %d\n", lockFailures.load());
}

TEST_P(FrontConcurrent, ASaveThatWaitsTooLongGetsTheLockTextAndCanBeRepeated) {
  seedShop(*shop);
  Scripted script;
  const ScreenSettings s = settingsFor(*shop, 1);
  db::Connection ws(shop->connString(), "frontcore-ws");
  db::Connection holder(shop->connString(), "frontcore-holder");
  const BillHeader bill = openBillOn(ws, s, "30");

  // The other workstation holds the bill and the counter in an open transaction.
  holder.begin();
  // Setting a column to itself takes the lock without changing data. PostgreSQL locks only the
  // rows touched, so the bill's row is held against the line save and the counter's row against
  // the header save.
  holder.exec("update invoice set rem = rem where inv_no = :n", {{":n", bill.inv_no}});
  holder.exec("update que set que_srv_v = que_srv_v");
  // Runs in the thread that also owns the holder, so nothing can release the lock meanwhile: the
  // save has to give up by itself.
  LineSaveResult lr = acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(bill), s);
  EXPECT_EQ(lr.outcome, SaveResult::Failed);
  EXPECT_EQ(lr.messages, QStringList{msgs::lockSave});
  HeaderSaveResult hr = saveHeader(ws, newBillRecord(1), newBillInput("31"), s);
  EXPECT_EQ(hr.outcome, SaveResult::Failed);
  EXPECT_EQ(hr.messages, QStringList{msgs::lockSave});
  // Has to come before the repeated saves, which would otherwise meet the same lock.
  holder.rollback();

  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toInt(), 0);
  // The failed header save used up no number, which is why the repeated one below gets
  // BILL1000002.
  EXPECT_EQ(shop->scalar("select que_res_n from que").toString(), "BILL1000001");
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 31").toString(), "0");
  EXPECT_TRUE(dlg::Script::records().empty());

  // Saved again once the lock is gone.
  lr = acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(bill), s);
  EXPECT_EQ(lr.outcome, SaveResult::Saved);
  // One B002 at 120; a line left behind by the failed try would make it 240.
  EXPECT_EQ(lr.totals.total, 120);
  hr = saveHeader(ws, newBillRecord(1), newBillInput("31"), s);
  EXPECT_EQ(hr.outcome, SaveResult::Saved);
  EXPECT_EQ(hr.bill.inv_no, "BILL1000002");
}

// One workstation in a process of its own: started by the test below with the connection string,
// its number and the tables to use in the environment.
TEST(FrontWorker, DISABLED_SavesBillsAndLines) {
  const QString conn = qEnvironmentVariable("VELMORA_FRONT_WORKER_CONN");
  // Without the variable there is no database to work on, as when disabled tests are run by hand.
  if (conn.isEmpty()) GTEST_SKIP();
  const int id = qEnvironmentVariableIntValue("VELMORA_FRONT_WORKER_ID");
  db::Connection c(conn, QStringLiteral("worker%1").arg(id));
  ScreenSettings s;
  s.billKind = 1;
  s.prefixes = shop::Settings::read(c).prefixes;
  s.ofNo = "1";
  std::atomic<int> lockFailures{0};
  for (int i = 0; i < 10; ++i) {
    HeaderSaveResult saved;
    // Worker 0 uses tables 200 to 209 and worker 1 tables 220 to 229.
    const QString table = QString::number(200 + id * 20 + i);
    ASSERT_EQ(untilSaved([&] { return saved = saveHeader(c, newBillRecord(1), newBillInput(table), s); }, lockFailures),
              SaveResult::Saved);
    for (int j = 0; j < 4; ++j) {
      // Four lines of 25 give each bill the total of 100 that the parent test checks.
      const LineInput in = freeLine(QStringLiteral("งาน %1-%2-%3").arg(id).arg(i).arg(j), "1", "25");
      ASSERT_EQ(untilSaved([&] { return acceptItem(c, in, lineBillOf(saved.bill), s); }, lockFailures),
                SaveResult::Saved);
    }
  }
}

TEST_P(FrontConcurrent, TwoWorkstationProcessesOnOneDatabase) {
  std::vector<std::unique_ptr<QProcess>> procs;
  for (int id = 0; id < 2; ++id) {
    auto p = workstation::start("FrontWorker.DISABLED_SavesBillsAndLines",
                                {{"VELMORA_FRONT_WORKER_CONN", shop->connString()},
                                 {"VELMORA_FRONT_WORKER_ID", QString::number(id)}});
    ASSERT_NE(p->state(), QProcess::NotRunning);
    // The list must own the processes until they finish, since destroying a QProcess kills its
    // child. Both are started before either is waited for, so that they overlap.
    procs.push_back(std::move(p));
  }
  // A fatal failure inside a helper only leaves the helper; the macro makes it end this test too.
  for (auto &p : procs) ASSERT_NO_FATAL_FAILURE(workstation::expectFinished(*p, 120000));
  EXPECT_EQ(shop->scalar("select count(distinct inv_no) from invoice").toInt(), 20);
  // With 20 distinct numbers, a highest of 20 means none was skipped.
  EXPECT_EQ(shop->scalar("select max(inv_no) from invoice").toString(), "BILL1000020");
  EXPECT_EQ(shop->scalar("select que_res_n from que").toString(), "BILL1000020");
  EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 80);
  EXPECT_EQ(shop->scalar("select count(*) from invoice where total <> 100").toInt(), 0);
}

VELMORA_BOTH_ENGINES(FrontConcurrent);
