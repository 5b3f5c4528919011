// Purchase and sale history by product and by name: both directions, one product or party picked
// from the grid, the sort choice and the report.
#include "reports/history.h"
#include "report_fixture.h"

#include <QTableView>

using namespace reptest;

namespace {

class HistoryTest : public ReportTest {};

void clickRow(reports::ReportWindow *w, const QString &grid, int row) {
  auto *g = w->findChild<QTableView *>(grid);
  g->setCurrentIndex(g->model()->index(row, 0));
  Q_EMIT g->clicked(g->model()->index(row, 0));
}

TEST_P(HistoryTest, ByProduct) {
  auto *w = open<Trep_history_pro>("Trep_history_pro");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ประวัติการซื้อ (โดยชื่อสินค้า)"));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton1");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD3000001", "ABCD4000001", "ABCD4000001"}));   // both VAT kinds
  EXPECT_EQ(text(w, "Label13"), "16.00");
  EXPECT_EQ(text(w, "Label15"), "262.06");

  // sales, one product picked from the grid, by quantity
  w->group1->setItemIndex(1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ประวัติการขาย (โดยชื่อสินค้า)"));
  click(w, "SpeedButton1");
  EXPECT_EQ(w->rowCount(), 5);
  clickRow(w, "DBGrid4", 0);
  EXPECT_EQ(w->picked, "P1");
  w->RadioGroup2->setItemIndex(1);
  w->RadioGroup3->setItemIndex(1);
  click(w, "SpeedButton1");
  EXPECT_EQ(column(w, "pro_qty"), QStringList({"1", "2"}));
  ReportCapture cap;
  click(w, "SpeedButton4");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("sv_amount"), "207.00");
  EXPECT_TRUE(doc.text("period").startsWith(QStringLiteral(" ประวัติการขาย ระหว่างวันที่ 01/01/2567")));

  // a period without lines says so
  setPeriod(w, be(1, 3, 2567), be(31, 3, 2567));
  click(w, "SpeedButton1");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
  closeWindow(w);
}

TEST_P(HistoryTest, ByName) {
  auto *w = open<Trep_history_na>("Trep_history_na");
  ASSERT_NE(w, nullptr);
  w->group1->setItemIndex(1);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton1");
  clickRow(w, "DBGrid4", 0);
  EXPECT_EQ(w->picked, "Ann");
  w->RadioGroup2->setItemIndex(1);
  click(w, "SpeedButton1");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD1000001", "ABCD1000001", "ABCD2000002"}));
  EXPECT_EQ(column(w, "cust_no"), QStringList({"C-Ann", "C-Ann", "C-Ann"}));
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(HistoryTest);

} // namespace
