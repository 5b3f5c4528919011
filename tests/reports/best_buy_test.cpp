// Most bought and best sold products: the ranking by quantity or amount, the kind digit, the
// all-dates sums of the CSV file and the grand total.
#include "reports/best_buy.h"
#include "report_fixture.h"

#include "platform/textfile.h"

using namespace reptest;

namespace {

class BestBuyTest : public ReportTest {};

TEST_P(BestBuyTest, RankingAndCsv) {
  setHaveVat(*shop, "1");
  globals().best_buy_mode = 1;
  auto *w = open<TBest_Buy>("TBest_Buy");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" สินค้าที่ขายดี"));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "pro_no"), QStringList({"P3", "P2", "P1"}));
  w->RadioGroup1->setItemIndex(1);
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "pro_no"), QStringList({"P1", "P2", "P3"}));
  EXPECT_DOUBLE_EQ(w->grandTotal.value(), 256.8);
  ReportCapture cap;
  click(w, "SpeedButton2");
  EXPECT_EQ(report::Capture::last().document.text("sv_all"), "256.80");
  EXPECT_EQ(report::Capture::last().document.findAll("d_line")[2]->text, "3");
  click(w, "Button_CSV");
  EXPECT_EQ(readFile(csvPath(*shop, QStringLiteral("รายงานสินค้าที่ขายดี.csv"))),
            textfile::toCp874("'pro_no','pro_name','sqty','st','mcount_pro_no','msum_pro_qty','msum_total'\r\n"
                              "'P1','ข้าวผัด','1','107','','4','1206'\r\n"
                              "'P2','ต้มยำ','2','85.6','','3','115.6'\r\n"
                              "'P3','น้ำเปล่า','3','64.2','','3','64.2'\r\n"));
  closeWindow(w);

  // the purchase window of the other menu item keeps its own mode
  globals().best_buy_mode = 0;
  auto *b = open<TBest_Buy>("TBest_Buy");
  setPeriod(b, be(1, 1, 2567), be(31, 1, 2567));
  click(b, "SpeedButton3");
  EXPECT_EQ(column(b, "pro_no"), QStringList({"P2", "P3"}));
  closeWindow(b);
}

VELMORA_BOTH_ENGINES(BestBuyTest);

} // namespace
