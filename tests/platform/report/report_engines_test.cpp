// A query of the shop database as a report's data set on both engines: decimal columns (which a
// server may hand back as text) are summed, grouped and printed under their masks alike.
#include "platform/db.h"
#include "platform/report/report.h"
#include "support/test_shop.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportEngines : public ShopFixture {};

// The expected texts run in print order: the two fields of each row, then, at a change of grp, the
// footer's key and its two sums. Group B is the telling one: 999,999.99 + 0.01 must give exactly
// 1,000,000.00.
TEST_P(ReportEngines, DecimalColumnsSumGroupAndFormatAlike) {
  db::Connection &conn = shop->conn();
  conn.execDirect("create table rep_lines (grp varchar(10), price numeric(12,2), qty integer, line_no integer)");
  // Prices are kept as text and bound as text, so the numeric(12,2) column receives the decimal
  // digits as written and not a binary approximation.
  const struct {
    const char *grp;
    const char *price;
    int qty;
  } lines[] = {{"A", "1234.50", 2}, {"A", "0.25", 3}, {"B", "999999.99", 1}, {"B", "0.01", 1}, {"C", "-5.00", 1}};
  int no = 0;
  for (const auto &l : lines)
    shop->exec("insert into rep_lines (grp, price, qty, line_no) values (:g, :p, :q, :n)",
               {{"g", l.grp}, {"p", QString::fromLatin1(l.price)}, {"q", l.qty}, {"n", ++no}});
  db::Query q(conn);
  report::Report r("Lines");
  // The query has no SQL yet when it is handed to the report below; this handler supplies it at
  // the start of the render. Closing first lets the same handler serve a further render.
  r.onBeforePrint([&] {
    q.close();
    q.setSql("select grp, price, qty from rep_lines order by line_no");
    q.open();
  });
  r.setDataSet(q);
  auto *d = r.detail(5);
  d->addField("Price", {0, 0, 30, 5}, "price", "##,###,##0.00");
  d->addField("Qty", {30, 0, 10, 5}, "qty");
  auto *g = r.addGroupFooter("grp", 6);
  g->addField("G", {0, 0, 10, 5}, "grp");
  g->addSum("GSum", {10, 0, 30, 5}, "price", "##,###,##0.00");
  g->addSum("GQty", {40, 0, 10, 5}, "qty");
  // The summary adds the three groups: 1,234.75 + 1,000,000.00 - 5.00 = 1,001,229.75.
  r.summary(6)->addSum("All", {10, 0, 30, 5}, "price", "##,###,##0.00");
  const report::Document doc = r.prepare();
  EXPECT_EQ(doc.texts(), (QStringList{"1,234.50", "2", "0.25", "3", "A", "1,234.75", "5", "999,999.99", "1", "0.01", "1",
                                      "B", "1,000,000.00", "2", "-5.00", "1", "C", "-5.00", "1", "1,001,229.75"}));
  q.close();
}

// A long list read from its query row by row: the pages laid out, written to a PDF file page by
// page, come out as the same rows given in memory, and a suppressed last row still ends its group.
TEST_P(ReportEngines, AQueryReadRowByRowLaysOutAsTheSameRowsInMemory) {
  db::Connection &conn = shop->conn();
  conn.execDirect("create table rep_long (grp varchar(10), name varchar(40), amount float, line_no integer)");
  report::RowSet mem({"grp", "name", "amount"});
  // One transaction spans all 1,500 inserts, so they share a single commit. It has to be committed
  // before the report reads the table.
  db::Transaction t(conn);
  for (int i = 0; i < 1500; ++i) {
    // Seven rows share a group, with the number padded to four digits: row 1499 gives 1499 / 7 =
    // 214, so "G0214". That last group holds just rows 1498 and 1499.
    const QString grp = QStringLiteral("G%1").arg(i / 7, 4, 10, QChar('0'));
    const QString name = QStringLiteral("รายการ %1").arg(i);
    // Multiples of 2.5 are exact in binary, so the sums cannot differ between the two sources
    // through rounding.
    const double amount = (i % 13) * 2.5;
    conn.exec("insert into rep_long (grp, name, amount, line_no) values (:g, :n, :a, :l)",
              {{":g", grp}, {":n", name}, {":a", amount}, {":l", i}});
    mem.addRow({grp, name, amount});
  }
  t.commit();
  // Both reports are built by this one function, which leaves the source of the rows as the sole
  // difference between them.
  auto define = [](report::Report &r) {
    r.setPaper(report::Paper::a4());
    r.pageHeader(10)->addPageNumber("Page", {0, 0, 30, 0});
    auto *d = r.detail(5);
    d->addLineNumber("No", {0, 0, 10, 5});
    d->addField("Name", {10, 0, 60, 5}, "name");
    d->addField("Amt", {70, 0, 30, 5}, "amount", "##,###,##0.00");
    // Suppresses the very last row. Its group then prints row 1498 alone, and the footer for G0214
    // must still appear.
    d->onBeforePrint([](report::BandEvent &e) { e.print = e.row.str("name") != QStringLiteral("รายการ 1499"); });
    // The group footer sums this calculated field, so calculated values are also compared between
    // rows in memory and rows from the query.
    r.addCalcField("twice", [](const report::Row &row) { return row.num("amount") * 2; });
    auto *g = r.addGroupFooter("grp", 6);
    g->addField("G", {0, 0, 20, 5}, "grp");
    g->addSum("GSum", {70, 0, 30, 5}, "twice", "##,###,##0.00");
    r.pageFooter(8)->addSum("PSum", {70, 0, 30, 5}, "amount", "##,###,##0.00");
    r.summary(6)->addSum("All", {70, 0, 30, 5}, "amount", "##,###,##0.00");
  };
  report::Report inMemory("Long");
  define(inMemory);
  inMemory.setRows(mem);
  const report::Document want = inMemory.prepare();
  // The list must be long enough for the later check that the written document holds fewer pages
  // than were laid out.
  ASSERT_GT(want.pageCount(), 30);

  db::Query q(conn, "select grp, name, amount from rep_long order by line_no");
  report::Report fromQuery("Long");
  define(fromQuery);
  fromQuery.setDataSet(q);
  const report::Document got = fromQuery.prepare();
  EXPECT_EQ(got.texts(), want.texts());
  EXPECT_EQ(got.text("G"), "G0000");
  EXPECT_EQ(got.findAll("G").back()->text, "G0214");

  QTemporaryDir dir;
  // This is a second render of the same report, so the query has to be read again from its first
  // row after prepare() has gone through it.
  const report::Document written = fromQuery.writePdf(dir.filePath("long.pdf"));
  EXPECT_EQ(written.pageCount(), want.pageCount());
  EXPECT_LT(written.pages.size(), std::size_t(want.pageCount()));   // only the first pages are held
  EXPECT_EQ(written.pages[0].texts(), want.pages[0].texts());
  EXPECT_GT(QFileInfo(dir.filePath("long.pdf")).size(), 10000);
}

VELMORA_BOTH_ENGINES(ReportEngines);

} // namespace
