// The period cut of the embedded file: stock carried into one adjustment, documents gone, a copy
// made first, and a cut that is whole or not at all (also when its process is killed half-way).
// The group check-in window's list of free rooms.
#include "core/orvyfunc.h"
#include "embedded_entry/period_cut.h"
#include "embedded_entry/work_test_util.h"
#include "support/workstation.h"

#include <QDateTimeEdit>
#include <csignal>
#include <unistd.h>

namespace {

using namespace worktest;

// Ten received and four sold of P001 (pro_total 99, which the cut leaves out); more sold than
// received of P002; an open account on device 4.
void fillPeriod(Shop &s) {
  // By their lines P001 stands at 10 - 4 = 6 and P002 at 1 - 3 = -2, the quantities the cut has to
  // carry over. Counting pro_total as well would give 105 for P001.
  s.addProduct("P001", "น้ำดื่ม", 20, 10, "1", 99);
  s.addProduct("P002", "เบียร์", 100, 107, "1", 0);
  s.exec("insert into order0 (inv_no) values ('PURC3000001')");
  s.exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('PURC3000001', 'P001', 10, 2)");
  s.exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('PURC3000001', 'P002', 1, 2)");
  s.exec("insert into invoice (inv_no, accessory_no, fg_clear) values ('SALE1000001', '4', '1')");
  s.exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('SALE1000001', 'P001', 4, 1)");
  s.exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('SALE1000001', 'P002', 3, 1)");
  s.exec("update accessory set fg_use = '1' where acc_index = 4");
  // The counters are filled so that a cut which forgets to empty them shows up.
  s.exec("update que set que_inv_n = 'SALE1000001', que_ord_n = 'PURC3000001'");
}

// What the cut changes, in one text.
QString state(db::Connection &c) {
  // The comparison covers row counts, counters, product totals and devices in use. The contents of
  // single document lines are not part of it.
  QStringList out;
  for (const char *sql : {"select count(*) from order0", "select count(*) from order1", "select count(*) from invoice",
                          "select count(*) from invoice1", "select que_inv_n || que_ord_n from que",
                          "select group_concat(pro_no || '=' || pro_total) from product",
                          "select count(*) from accessory where fg_use = '1'"})
    out << c.scalar(sql).toString();
  return out.join('|');
}

// The prefix, the kind and six digits make the adjustment's number, here MOUI3000001. VAT is off,
// and the copy goes to a folder inside the test shop.
cut::Request request(const Shop &s, const QString &prefix = QStringLiteral("MOUI")) {
  cut::Request r;
  r.prefix = prefix;
  r.kindText = "3";
  r.haveVat = "0";
  r.typeVat = "0";
  r.backupFolder = s.shop->appPath() + "backup";
  return r;
}

TEST(PeriodCut, TheStockIsCarriedIntoOneAdjustmentAndEveryDocumentGoesAfterACopyIsMade) {
  Shop s;
  fillPeriod(s);
  const QString before = state(s.file);
  int lastProgress = 0;
  const cut::Result r = cut::run(s.file, request(s), [&](int n) { lastProgress = n; });
  ASSERT_TRUE(r.ok) << r.message.toStdString();
  EXPECT_EQ(r.message, cut::kDone);
  EXPECT_EQ(r.adjustmentNo, "MOUI3000001");
  EXPECT_EQ(lastProgress, 2);
  EXPECT_EQ(s.scalar("select count(*) from invoice").toInt() + s.scalar("select count(*) from invoice1").toInt(), 0);
  EXPECT_EQ(s.scalar("select group_concat(inv_no) from order0").toString(), "MOUI3000001");
  EXPECT_EQ(s.scalar("select ref_order from order0").toString(), QStringLiteral("ปรับ Stock"));
  // The adjustment takes 10 - 4 = 6 at the buying price of 10, not the selling price of 20. P002
  // was oversold, and its -2 is carried as a negative line instead of being dropped or raised to
  // zero.
  EXPECT_DOUBLE_EQ(s.scalar("select pro_qty from order1 where pro_no = 'P001'").toDouble(), 6.0);
  EXPECT_DOUBLE_EQ(s.scalar("select unit_price from order1 where pro_no = 'P001'").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(s.scalar("select pro_qty from order1 where pro_no = 'P002'").toDouble(), -2.0);
  EXPECT_EQ(s.scalar("select count(*) from order1 where stk_post = 2").toInt(), 2);
  // Once the adjustment line holds the stock, pro_total must be zero, or the 99 would remain
  // beside the 6 carried over.
  EXPECT_EQ(s.scalar("select count(*) from product where pro_total <> 0").toInt(), 0);
  EXPECT_EQ(s.scalar("select que_inv_n || que_ord_n from que").toString(), "");
  EXPECT_EQ(s.scalar("select fg_use from accessory where acc_index = 4").toString(), "0");
  // The stock on hand is what it was before the cut.
  EXPECT_DOUBLE_EQ(cut::productStock(s.file, "P001").value(), 6.0);
  // The copy made first holds the period as it was.
  ASSERT_FALSE(r.backupFile.isEmpty());
  // The copy is opened as a database of its own. Its state equals the one read before the cut, so
  // it was taken before any document was deleted.
  db::Connection copy(embedded::connString(r.backupFile), "copy");
  EXPECT_EQ(state(copy), before);
}

TEST(PeriodCut, AdjustmentLinesArePricedWithTheVatSettings) {
  Shop s;
  s.addProduct("P001", "x", 0, 107, "1", 0);
  // There is no header for document A. The stock is worked out from the lines alone, so this one
  // still gives an adjustment of 1.
  s.exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('A', 'P001', 1, 2)");
  cut::Request r = request(s);
  r.haveVat = "1";
  r.typeVat = "1";
  ASSERT_TRUE(cut::run(s.file, r).ok);
  // The buying price of 107 contains the VAT: 107 / 1.07 = 100 net and 7 tax, and the line total
  // stays 107.
  EXPECT_NEAR(s.scalar("select tax from order1 where inv_no = 'MOUI3000001'").toDouble(), 7.0, 1e-9);
  EXPECT_NEAR(s.scalar("select total from order1 where inv_no = 'MOUI3000001'").toDouble(), 107.0, 1e-9);
}

TEST(PeriodCut, AShortPrefixAnotherOpenWindowOrAFailedCopyMovesNothing) {
  Shop s;
  fillPeriod(s);
  const QString before = state(s.file);
  EXPECT_EQ(cut::run(s.file, request(s, "MOU")).message, cut::kShortPrefix);
  {
    // The second connection lives only in this block. Left open, it would have the next cut
    // refused as in use, and the failed copy would never be reached.
    db::Connection other;
    embedded::open(other, "Twork");
    EXPECT_EQ(cut::run(s.file, request(s)).message, cut::kInUse);
  }
  cut::Request r = request(s);
  // No folder can be created under /proc, even by root, so the copy fails whichever user runs the
  // test. The message is compared by its beginning because more text may follow.
  r.backupFolder = "/proc/no-such-folder";
  EXPECT_TRUE(cut::run(s.file, r).message.startsWith(cut::kBackupFailed));
  EXPECT_EQ(state(s.file), before);
}

TEST(PeriodCut, AFailureInsideTheCutRollsEverythingBack) {
  Shop s;
  fillPeriod(s);
  const QString before = state(s.file);
  // The hook runs inside the cut's transaction, so the exception arrives when part of the work is
  // already done. The result carries kFailed instead of the thrown text.
  cut::setMidwayHook([] { throw DbError("disk full"); });
  const cut::Result r = cut::run(s.file, request(s));
  // The hook outlives a single run. Left set, it would make the next cut in this process fail too.
  cut::setMidwayHook({});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, cut::kFailed);
  EXPECT_EQ(state(s.file), before);
}

// The cut in a process of its own, killed once the documents are deleted.
TEST(PeriodCutWorker, DISABLED_KilledHalfWay) {
  const QString folder = qEnvironmentVariable("VELMORA_CUT_FOLDER");
  // Without the folder there is no file to cut, so a run of all disabled tests skips this one.
  if (folder.isEmpty()) GTEST_SKIP();
  db::Connection c(embedded::connString(folder + "data.abs"), "worker");
  // SIGKILL cannot be caught: no destructor and no rollback runs, and the open transaction is left
  // on disk as a power cut would leave it.
  cut::setMidwayHook([] { ::kill(::getpid(), SIGKILL); });
  cut::Request r;
  r.prefix = "MOUI";
  r.kindText = "3";
  r.backupFolder = folder + "backup";
  cut::run(c, r);
}

TEST(PeriodCut, AProcessKilledHalfWayThroughTheCutLeavesTheFileAsItWas) {
  Shop s;
  fillPeriod(s);
  const QString before = state(s.file);
  // The test's own connection has to be closed first, or the worker's cut would be refused as in
  // use and never reach the kill.
  s.file.close();
  // The worker is found by its full test name, so renaming the disabled test means changing this
  // string as well.
  auto p = workstation::start("PeriodCutWorker.DISABLED_KilledHalfWay", {{"VELMORA_CUT_FOLDER", s.shop->appPath()}});
  ASSERT_TRUE(workstation::finished(*p));
  // A crash exit shows that the hook was reached. A cut that was refused or that finished would
  // have ended the process normally.
  EXPECT_EQ(p->exitStatus(), QProcess::CrashExit) << p->readAll().toStdString();
  // The killed cut left its journal behind; the next opening undoes its half.
  EXPECT_TRUE(QFileInfo::exists(s.shop->appPath() + "data.abs-journal"));
  // The journal is checked before this line because opening and reading the file rolls the
  // half-done cut back and removes it.
  embedded::open(s.file, "after");
  EXPECT_EQ(state(s.file), before);
}

TEST(PeriodCut, TheWindowRefusesAMissingFileAndCutsOnce) {
  Shop s;
  fillPeriod(s);
  fwtest::Dialogs d;
  fwtest::Main m(1);
  s.file.close();
  {
    auto *w = qobject_cast<TCut_Grenlow *>(windows::create("TCut_Grenlow"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, "Edit2"), "3");
    EXPECT_EQ(text(w, "StatusBar1"), QStringLiteral(" จำนวนสินค้าทั้งสิ้น = 2"));
    EXPECT_FALSE(fwtest::enabled(w, "Button2"));
    // Three characters are one too few. After the refusal Button1 stays enabled, so the prefix can
    // be corrected and the cut tried again.
    type(w, "Edit1", "NEW");
    w->Button1Click();
    EXPECT_EQ(d.texts(), QStringList{cut::kShortPrefix});
    EXPECT_TRUE(fwtest::enabled(w, "Button1"));
    d.clear();
    type(w, "Edit1", "NEWP");
    w->Button1Click();
    EXPECT_EQ(d.texts(), QStringList{cut::kDone});
    // After a successful cut the two buttons change places: Button1 goes dead, so the same window
    // cannot cut a second time.
    EXPECT_FALSE(fwtest::enabled(w, "Button1"));
    EXPECT_TRUE(fwtest::enabled(w, "Button2"));
    w->Button2Click();
    settle();
  }
  db::Connection c;
  embedded::open(c, "check");
  EXPECT_EQ(c.scalar("select inv_no from order0").toString(), "NEWP3000001");
  c.close();
  // Without the file the window says so and cuts nothing.
  ASSERT_TRUE(QFile::remove(embedded::filePath()));
  d.clear();
  auto *w = qobject_cast<TCut_Grenlow *>(windows::create("TCut_Grenlow"));
  EXPECT_EQ(d.texts(), QStringList{embedded::missingFileText(embedded::filePath())});
  EXPECT_FALSE(fwtest::enabled(w, "Button1"));
  // Opening a missing SQLite file normally creates an empty one. The window must therefore look
  // for the file before connecting, and this check would catch a stray one.
  EXPECT_FALSE(QFileInfo::exists(embedded::filePath()));
  w->close();
  settle();
}

TEST(CheckGroup, OnlyFreeRoomsAreListed) {
  Shop s;
  // Both 1 and 2 in fg_use mean the room is not free. Two of the 500 drop out, which leaves 498,
  // and the first one listed is 3.
  s.exec("update accessory set fg_use = '1' where acc_index = 1");
  s.exec("update accessory set fg_use = '2' where acc_index = 2");
  fwtest::Main m(1);
  QAction *a = m.main->item("mmgroup");
  ASSERT_NE(a, nullptr);
  // Triggering a disabled action does nothing, so the item is enabled by hand first.
  a->setEnabled(true);
  a->trigger();
  settle();
  QWidget *w = windows::instance("Tcheck_group");
  ASSERT_NE(w, nullptr);
  auto *rooms = w->findChild<QComboBox *>("ComboBox1");
  EXPECT_EQ(rooms->count(), 498);
  EXPECT_EQ(rooms->currentText(), "3");
  EXPECT_FALSE(fwtest::shown(w, "Panel1"));
  click(w, "Button9");
  EXPECT_TRUE(fwtest::shown(w, "Panel1"));
  s.exec("update accessory set fg_use = '0'");
  EXPECT_EQ(rooms->count(), 498);   // filled once
  // The stay's dates read in the Buddhist era.
  for (const char *name : {"DateTimePicker1", "DateTimePicker2"})
    EXPECT_EQ(w->findChild<QDateTimeEdit *>(name)->text(), DateToBuddhistText(QDate::currentDate())) << name;
}

} // namespace
