// Products bought and sold over the server connection, on the private MariaDB server of the test
// script (VELMORA_TEST_MYSQL_SOCKET): the rows of the period, the filter of a clicked cell, the
// totals with the fixed 7 per cent tax, the order and the prints; an unreachable server.
#include "reports/server_products.h"
#include "report_fixture.h"

#include "platform/install_settings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QUuid>

using namespace reptest;

namespace {

// Runs the product window against a real MariaDB database that is created for each test and
// dropped after it. SetUp fills the tables through a separate admin connection and then stores the
// user, database and socket in the install settings, which have to be in place before the window
// opens. The first test follows one set of rows through search, cell filters, sort order and
// prints; the second points the socket setting at a missing path. name_ ties setup to cleanup:
// while it is empty there is no database to drop.
class ServerProductsTest : public SQLiteShopFixture {
protected:
  void SetUp() override {
    socket_ = qEnvironmentVariable("VELMORA_TEST_MYSQL_SOCKET");
    // GTEST_SKIP returns from SetUp at once, so the shop is not built and name_ stays empty, but
    // TearDown still runs.
    if (socket_.isEmpty()) GTEST_SKIP() << "MariaDB not configured (VELMORA_TEST_MYSQL_SOCKET)";
    if (!QSqlDatabase::isDriverAvailable("QMYSQL")) GTEST_SKIP() << "no QMYSQL driver";
    SQLiteShopFixture::SetUp();
    // Id128 gives hex digits without braces or hyphens, so the name needs no quoting in SQL. The
    // random part keeps runs on the same server apart.
    name_ = "velmora_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    {
      // The inner block destroys the connection handle and the query before removeDatabase, which
      // Qt requires; otherwise it warns that the connection is still in use.
      QSqlDatabase admin = QSqlDatabase::addDatabase("QMYSQL", "admin");
      admin.setUserName("root");
      admin.setConnectOptions("UNIX_SOCKET=" + socket_);
      ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
      QSqlQuery q(admin);
      ASSERT_TRUE(q.exec("create database " + name_));
      ASSERT_TRUE(q.exec("use " + name_));
      // Dates are dd/mm/yyyy text with Buddhist years. ABCD2000002 lies outside January and
      // ABCD5000001 inside it, so one tests the period and the other the document kind. The
      // doubled apostrophe stores O'Brien.
      for (const char *ddl :
           {"create table product (pro_no varchar(15) primary key, pro_name varchar(50), last_buy varchar(10), "
            "last_sale varchar(10)) character set utf8mb4",
            "create table order0 (inv_no varchar(11) primary key, inv_date varchar(10)) character set utf8mb4",
            "create table order1 (auto int auto_increment primary key, inv_no varchar(11), pro_no varchar(15), "
            "pro_qty double, price double) character set utf8mb4",
            "create table invoice (inv_no varchar(11) primary key, inv_date varchar(10)) character set utf8mb4",
            "create table invoice1 (auto int auto_increment primary key, inv_no varchar(11), pro_no varchar(15), "
            "pro_qty double, price double) character set utf8mb4",
            "insert into product values ('P1', 'ข้าว O''Brien', '', ''), ('P2', 'ต้มยำ', '', '')",
            "insert into invoice values ('ABCD1000001', '05/01/2567'), ('ABCD2000001', '10/01/2567'), "
            "('ABCD2000002', '01/02/2567'), ('ABCD5000001', '11/01/2567')",
            "insert into invoice1 (inv_no, pro_no, pro_qty, price) values ('ABCD1000001', 'P1', 2, 100), "
            "('ABCD2000001', 'P1', 0.1, 100), ('ABCD2000001', 'P2', 1, 50), ('ABCD2000002', 'P2', 9, 900), "
            "('ABCD5000001', 'P2', 1, 70)",
            "insert into order0 values ('ABCD3000001', '06/01/2567')",
            "insert into order1 (inv_no, pro_no, pro_qty, price) values ('ABCD3000001', 'P2', 10, 20)"})
        ASSERT_TRUE(q.exec(ddl)) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("admin");
    install::setValue("server_report/user", "root");
    install::setValue("server_report/database", name_);
    install::setValue("server_report/socket", socket_);
  }
  void TearDown() override {
    // Set only after both skip checks, so an empty name means that SetUp stopped before creating
    // anything.
    if (name_.isEmpty()) return;
    {
      QSqlDatabase admin = QSqlDatabase::addDatabase("QMYSQL", "admin");
      admin.setUserName("root");
      admin.setConnectOptions("UNIX_SOCKET=" + socket_);
      // Cleanup is best effort: if the server can't be opened, the database stays and the test
      // result is unaffected.
      if (admin.open()) QSqlQuery(admin).exec("drop database " + name_);
    }
    QSqlDatabase::removeDatabase("admin");
  }
  void clickCell(TrPro *w, int row, int column) {
    auto *g = w->findChild<QTableView *>("DBGrid4");
    // The current cell is moved first, as a real click would do, because emitting clicked alone
    // leaves the selection where it was.
    g->setCurrentIndex(g->model()->index(row, column));
    Q_EMIT g->clicked(g->model()->index(row, column));
  }
  QString socket_, name_;
};

TEST_F(ServerProductsTest, SalesOfThePeriodFilterAndTotals) {
  ScriptedDialogs d;
  auto *w = open<TrPro>("TrPro");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->connected()) << d.texts().join("|").toStdString();
  w->group1->setItemIndex(1);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton1");
  // kinds 1 and 2, newest first; a kind-5 document is not read
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001", "ABCD2000001", "ABCD1000001"}));
  // Quantities add up to 2 + 0.1 + 1. The price column counts as the line's amount and is not
  // multiplied by the quantity: 100 + 100 + 50 = 250 before tax.
  EXPECT_EQ(text(w, "Label13"), "3.10");
  EXPECT_EQ(text(w, "Label5"), "10.50");     // 7 % of the VAT document's 150
  EXPECT_EQ(text(w, "Label15"), "260.50");   // 100 + 150 x 1.07
  EXPECT_EQ(text(w, "Edit1"), "P1");
  EXPECT_FALSE(enabled(w, "SpeedButton3"));

  // a quantity of 0.1 filters exactly; a name with an apostrophe too
  clickCell(w, column(w, "Pro_Qty").indexOf("0.1"), 4);
  EXPECT_EQ(w->RadioGroup2->itemIndex(), 0);
  EXPECT_EQ(text(w, "Label11"), QStringLiteral("จำนวน ="));
  EXPECT_EQ(column(w, "Pro_Qty"), QStringList({"0.1"}));
  EXPECT_EQ(text(w, "Label15"), "107.00");
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  // The name filter replaces the quantity filter instead of narrowing it: the P1 line with
  // quantity 2 is back.
  clickCell(w, 0, 1);
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000001", "ABCD1000001"}));
  EXPECT_EQ(text(w, "Edit1"), QStringLiteral("ข้าว O'Brien"));
  // Item 1 lifts the filter without a new search, and all three lines return.
  w->RadioGroup2->setItemIndex(1);
  EXPECT_EQ(w->rowCount(), 3);

  // ordered by product code, the second report heads each product once; the summary has no rows
  w->RadioGroup3->setItemIndex(1);
  // Product codes run downwards, P2 before P1, which keeps the lines of a product together: three
  // lines under two headings.
  EXPECT_EQ(column(w, "pro_no"), QStringList({"P2", "P1", "P1"}));
  ReportCapture cap;
  click(w, "SpeedButton3");
  EXPECT_EQ(report::Capture::last().document.findAll("hdr_name").size(), 2u);
  EXPECT_EQ(report::Capture::last().document.findAll("d_INV_NO").size(), 3u);
  click(w, "SpeedButton5");
  EXPECT_EQ(report::Capture::last().document.findAll("hdr_name").size(), 2u);
  EXPECT_TRUE(report::Capture::last().document.findAll("d_INV_NO").empty());
  click(w, "SpeedButton4");
  EXPECT_EQ(report::Capture::last().document.text("sv_amount"), "260.50");

  // purchases
  w->group1->setItemIndex(0);
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD3000001"}));
  EXPECT_EQ(text(w, "Label15"), "20.00");
  closeWindow(w);
}

TEST_F(ServerProductsTest, UnreachableServerShowsTheStandardBoxWithoutPassword) {
  ScriptedDialogs d;
  // Overrides the working socket from SetUp, and must come before the window is opened.
  install::setValue("server_report/socket", socket_ + ".missing");
  install::setValue("db_password", "s3cret-pw");
  auto *w = open<TrPro>("TrPro");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->connected());
  // Fatal on purpose: first() below must not be called on an empty list.
  ASSERT_FALSE(d.texts().isEmpty());
  EXPECT_TRUE(d.texts().first().startsWith(QStringLiteral("ไม่สามารถเชื่อมต่อฐานข้อมูลได้")));
  // All dialog texts are joined, so the password would be found in any of them, not just the
  // first.
  EXPECT_FALSE(d.texts().join(" ").contains("s3cret-pw"));
  closeWindow(w);
}

} // namespace
