// Purchase against sale per product on the embedded document file: quantities, balance, cost,
// sales and their difference, the order and the report's sums.
#include "reports/product_budget.h"
#include "report_fixture.h"

#include "embedded_entry/embedded_db.h"

using namespace reptest;

namespace {

class ProductBudgetTest : public ReportTest {};

TEST_P(ProductBudgetTest, PerProductOverAllDates) {
  // the main database's documents are not read
  db::Connection e;
  embedded::open(e, "test");
  e.exec("delete from product");
  for (auto [no, name] : {std::pair{"E1", "Alpha"}, std::pair{"E2", "Beta"}, std::pair{"E3", "Gamma"}})
    e.exec("insert into product (pro_no, pro_name, cut_stock) values (:n, :m, '1')", {{":n", no}, {":m", name}});
  e.exec("insert into order1 (inv_no, pro_no, pro_qty, total, stk_post) values ('X', 'E1', 10, 200, 2), "
         "('Y', 'E1', 5, 100, 2), ('Z', 'E1', 99, 999, 3), ('W', 'E3', 2, 40, 2)");
  e.exec("insert into invoice1 (inv_no, pro_no, pro_qty, total, stk_post) values ('S', 'E1', 4, 120, 1), "
         "('T', 'E2', 3, 90, 1), ('U', 'E3', 5, 150, 1)");
  e.close();
  auto *w = open<TRproduct_Budget>("TRproduct_Budget");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "pro_no"), QStringList({"E1", "E2", "E3"}));
  EXPECT_EQ(column(w, "in"), QStringList({"15", "0", "2"}));
  EXPECT_EQ(column(w, "balance"), QStringList({"11", "0", "-3"}));   // sold, never bought: 0; more sold: below 0
  EXPECT_EQ(column(w, "average"), QStringList({"-180", "90", "110"}));
  EXPECT_DOUBLE_EQ(w->difference.value(), 20);
  ReportCapture cap;
  click(w, "SpeedButton2");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("sv_diff"), "20.00");
  EXPECT_EQ(doc.text("ss_aver_in"), "340.00");
  EXPECT_EQ(doc.text("ss_balance"), "5.00");
  w->RadioGroup2->setItemIndex(1);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(ProductBudgetTest);

} // namespace
