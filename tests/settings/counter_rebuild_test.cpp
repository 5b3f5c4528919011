// The counter rebuild: every family's counter set back to its highest existing number.
#include "settings/settings_test_util.h"

#include "settings/counter_rebuild.h"

#include <QThread>
#include <atomic>

using namespace settest;

namespace {

// Logs in as root and opens the rebuild from its menu item.
QWidget *openAsRoot(Main &m) {
  m.choose("mmlogin1");
  QWidget *login = windows::instance("Tpasswd_full");
  type(login, "Edit1", "root");
  type(login, "Edit2", "root-pw");
  click(login, "Button1");
  m.choose("mmCheck_Head");
  return windows::instance("Tcheck_head");
}

// A shop on each engine with the user root (level 1) and documents of every family, every box
// scripted.
class CounterRebuildTest : public ShopFixture {
protected:
  void arrange() override {
    addStaff(*shop, "S01", QStringLiteral("สมชาย"));
    addUser(*shop, "root", "root-pw", 1, "S01");
    fixture(*shop);
  }
  Dialogs d;

  void doc(TestShop &shop, const char *table, const QString &no) {
    shop.exec(QStringLiteral("insert into %1 (inv_no) values (:n)").arg(table), {{":n", no}});
  }
  // Documents of every family, with numbers of other heads mixed in.
  void fixture(TestShop &shop) {
    for (int i = 1; i <= 7; ++i) doc(shop, "invoice", QStringLiteral("BILL1%1").arg(i, 6, 10, QChar('0')));
    doc(shop, "invoice", "BILL2000003");
    doc(shop, "invoice", "BILL2000012");
    doc(shop, "invoice", "SALE1000099");   // kind 1 of the trade windows: not a bill
    doc(shop, "invoice", "XILL1000999");
    doc(shop, "order0", "PURC3000004");
    doc(shop, "order0", "PURC3000012");
    doc(shop, "order0", "PURX4000050");
    doc(shop, "tmpord", "TORD5000002");
    doc(shop, "tmpord", "TORD6000001");
    doc(shop, "tmpord", "TORD6000010");
    doc(shop, "quotation", "QUOT7000003");
    doc(shop, "quotation", "TQUO7000009");  // an old head of quotations
    doc(shop, "quotation", "QUOT8000001");
    // The quotations of this shop are numbered with prefix7.
    shop.exec("update tavinsys set prefix7 = 'QUOT'");
    shop.exec("update que set que_res_n = 'BILL1000009', que_srv_n = '5', que_srv_v = '6', "
              "que_inv_n = 'SALE1000042', que_ord_v = 'PURC4000077'");
  }
  Tcheck_head *openRebuild(Main &m) { return qobject_cast<Tcheck_head *>(openAsRoot(m)); }
  QString que(TestShop &shop, const char *col, int id = 1) {
    return shop.scalar(QStringLiteral("select %1 from que where que_id = :i").arg(col), {{":i", id}}).toString();
  }
};

TEST_P(CounterRebuildTest, EachFamilyGetsItsHighestExistingNumber) {
  shop->exec("update market set ac1 = 2 where usrname = 'root'");   // root at level 2 here
  // A second counter row is written as well.
  shop->exec("insert into que (que_id, que_res_n, que_inv_n) values (2, 'X', 'Y')");
  Main m;
  Tcheck_head *w = openRebuild(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำหนดเลขใบสำคัญ"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  // The boxes show the stored counters and take no typing.
  EXPECT_EQ(text(w, "DBEdit3"), "BILL1000009");
  EXPECT_EQ(text(w, "DBEdit2"), "PURC4000077");
  type(w, "DBEdit3", "BILL1999999");
  EXPECT_EQ(text(w, "DBEdit3"), "BILL1000009");
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ดำเนินการเรียบร้อยแล้ว...")});
  const std::vector<std::tuple<const char *, const char *, QString>> expected = {
      {"que_res_n", "DBEdit3", "BILL1000007"}, {"que_res_v", "DBEdit4", "BILL2000012"},
      {"que_ord_n", "DBEdit1", "PURC3000012"}, {"que_ord_v", "DBEdit2", ""},
      {"que_quo2_n", "DBEdit5", "TORD5000002"}, {"que_quo2_v", "DBEdit6", "TORD6000010"},
      {"que_quo_n", "DBEdit7", "QUOT7000003"}, {"que_quo_v", "DBEdit8", "QUOT8000001"},
  };
  for (int id : {1, 2})
    for (const auto &[column, box, value] : expected) EXPECT_EQ(que(*shop, column, id), value) << column << id;
  for (const auto &[column, box, value] : expected) EXPECT_EQ(text(w, box), value) << box;
  EXPECT_EQ(que(*shop, "que_srv_n"), "0");
  EXPECT_EQ(que(*shop, "que_srv_v"), "0");
  // The counters of the trade windows' sales are left alone.
  EXPECT_EQ(que(*shop, "que_inv_n"), "SALE1000042");
  EXPECT_EQ(que(*shop, "que_inv_n", 2), "Y");
}

TEST_P(CounterRebuildTest, AChangedBillPrefixTakesTheNewHeadOrEmpties) {
  for (int i = 1; i <= 7; ++i) doc(*shop, "invoice", QStringLiteral("RS011%1").arg(i, 6, 10, QChar('0')));
  shop->exec("update tavinsys set prefix11 = 'RS01', prefix12 = 'RS02'");
  Main m;
  Tcheck_head *w = openRebuild(m);
  click(w, "Button2");
  EXPECT_EQ(que(*shop, "que_res_n"), "RS011000007");
  EXPECT_EQ(que(*shop, "que_res_v"), "");
  EXPECT_EQ(text(w, "DBEdit4"), "");
}

TEST_P(CounterRebuildTest, AFailureLeavesEveryCounterAsItWas) {
  Main m;
  Tcheck_head *w = openRebuild(m);
  shop->conn().execDirect("alter table quotation rename to quotation_away");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000009");
  EXPECT_EQ(que(*shop, "que_srv_n"), "5");
  EXPECT_EQ(text(w, "DBEdit3"), "BILL1000009");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Once the table is back the rebuild runs.
  shop->conn().execDirect("alter table quotation_away rename to quotation");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ดำเนินการเรียบร้อยแล้ว...")});
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000007");
  click(w, "Button1");
  settle();
  EXPECT_EQ(windows::instance("Tcheck_head"), nullptr);
}

// With no counter row the rebuild writes nothing, so it says so instead of its success text, and
// the boxes keep what they showed.
TEST_P(CounterRebuildTest, WithoutACounterRowTheRebuildFailsAndSaysNoSuccess) {
  Main m;
  Tcheck_head *w = openRebuild(m);
  ASSERT_EQ(text(w, "DBEdit3"), "BILL1000009");
  shop->exec("delete from que");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_FALSE(d.texts().contains(QStringLiteral("ดำเนินการเรียบร้อยแล้ว...")));
  EXPECT_EQ(text(w, "DBEdit3"), "BILL1000009");
  EXPECT_EQ(shop->scalar("select count(*) from que").toInt(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(CounterRebuildTest, PrefixesThatCouldNotBeReadAtOpeningAreReadBeforeTheRebuild) {
  Main m;
  shop->conn().execDirect("alter table tavinsys rename to tavinsys_away");
  Tcheck_head *w = openRebuild(m);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(d.kinds().contains("error"));
  // Still unreadable: the rebuild shows the error again and changes nothing.
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000009");
  shop->conn().execDirect("alter table tavinsys_away rename to tavinsys");
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ดำเนินการเรียบร้อยแล้ว...")});
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000007");
  EXPECT_EQ(que(*shop, "que_quo_n"), "QUOT7000003");
}

// A bill saved on another workstation while the rebuild runs: its number is either counted or
// taken after the rebuild, never left above the counter.
TEST_P(CounterRebuildTest, ABillSavedMeanwhileIsCountedByTheRebuild) {
  Main m;
  Tcheck_head *w = openRebuild(m);
  const QString connString = shop->connString();
  const bool pg = GetParam() == TestEngine::PostgreSQL;
  std::atomic<bool> holding{false};
  std::atomic<bool> failed{false};
  // The other workstation: takes the bill counter as a save does, inserts its bill, and commits
  // a moment later.
  QThread *other = QThread::create([&] {
    try {
      db::Connection c(connString, "other_workstation");
      c.begin();
      c.scalar(pg ? "select que_res_n from que order by que_id limit 1 for update" : "select que_res_n from que");
      c.exec("insert into invoice (inv_no) values ('BILL1000008')");
      holding = true;
      QThread::msleep(600);
      c.exec("update que set que_res_n = 'BILL1000008'");
      c.commit();
    } catch (...) {
      failed = true;
      holding = true;
    }
  });
  other->start();
  while (!holding) QThread::msleep(5);
  ASSERT_FALSE(failed);
  d.clear();
  click(w, "Button2");
  other->wait();
  delete other;
  EXPECT_FALSE(failed);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ดำเนินการเรียบร้อยแล้ว...")});
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000008");
  EXPECT_EQ(text(w, "DBEdit3"), "BILL1000008");
}

VELMORA_BOTH_ENGINES(CounterRebuildTest);

// The statements other installations write: the rebuild also runs with the substring form.
TEST(CounterRebuild, TheSubstringDialectFindsTheSameHeads) {
  auto shop = TestShop::make();
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "root", "root-pw", 1, "S01");
  shop->exec("insert into invoice (inv_no) values ('BILL1000004')");
  Dialogs d;
  Main m;
  // SQLite knows substring() too, so identifier "1" can be tried here.
  globals().install_id = "1";
  QWidget *w = openAsRoot(m);
  click(w, "Button2");
  EXPECT_EQ(d.last(), QStringLiteral("ดำเนินการเรียบร้อยแล้ว..."));
  EXPECT_EQ(shop->scalar("select que_res_n from que").toString(), "BILL1000004");
}

} // namespace
