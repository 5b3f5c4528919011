// A query of the shop database as a report's data set on both engines: decimal columns (which a
// server may hand back as text) are summed, grouped and printed under their masks alike.
#include "platform/db.h"
#include "platform/report/report.h"
#include "support/test_shop.h"

#include <gtest/gtest.h>

namespace {

class ReportEngines : public ShopTest {};

TEST_P(ReportEngines, DecimalColumnsSumGroupAndFormatAlike) {
  SHOP_OR_SKIP(shop);
  db::Connection &conn = shop->conn();
  conn.execDirect("create table rep_lines (grp varchar(10), price numeric(12,2), qty integer, line_no integer)");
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
  r.summary(6)->addSum("All", {10, 0, 30, 5}, "price", "##,###,##0.00");
  const report::Document doc = r.prepare();
  EXPECT_EQ(doc.texts(), (QStringList{"1,234.50", "2", "0.25", "3", "A", "1,234.75", "5", "999,999.99", "1", "0.01", "1",
                                      "B", "1,000,000.00", "2", "-5.00", "1", "C", "-5.00", "1", "1,001,229.75"}));
  q.close();
}

VELMORA_BOTH_ENGINES(ReportEngines);

} // namespace
