// The report window frame: the period rebuild per dialect, the kind digit, fixed-point totals,
// and a long processing that the user cancels.
#include "reports/buy_sale_attrib.h"
#include "report_fixture.h"

#include <QTimer>

using namespace reptest;

namespace {

TEST(ReportFrame, DialectFragmentsKindDigitAndFixedSums) {
  EXPECT_EQ(reports::dateKeyExpr("1", "T.inv_date"),
            "concat(substring(T.inv_date,7,4), substring(T.inv_date,4,2), substring(T.inv_date,1,2))");
  EXPECT_EQ(reports::dateKeyExpr("2", "T.inv_date"),
            "substring(T.inv_date,7,4) + substring(T.inv_date,4,2) + substring(T.inv_date,1,2)");
  EXPECT_EQ(reports::dateKeyExpr("4", "T.inv_date"), "substr(T.inv_date,7,4) || substr(T.inv_date,4,2) || substr(T.inv_date,1,2)");
  EXPECT_EQ(reports::dateKeyExpr("5", "T.inv_date"), "");
  EXPECT_EQ(reports::periodKey("31/01/2567"), "25670131");
  EXPECT_EQ(reports::kindDigit("0", true), "1");
  EXPECT_EQ(reports::kindDigit("1", false), "4");
  EXPECT_EQ(reports::kindDigit("x", true), "");
  reports::FixedSum s;
  for (int i = 0; i < 10; ++i) s.add(0.1);   // summed in ten-thousandths, not as doubles
  EXPECT_EQ(s.units(), 10000);
  s.add(-0.00004);
  EXPECT_EQ(s.units(), 10000);
  EXPECT_EQ(reports::money(-1234.5), "-1,234.50");
}

class ReportFrameTest : public ShopTest {};

TEST_P(ReportFrameTest, CancelledProcessingShowsNoRows) {
  SHOP_OR_SKIP(shop);
  ScriptedDialogs d;
  QList<Line> lines;
  for (int i = 0; i < 700; ++i) lines << Line{"P1", "x", 1, 1, 1, 0, 1, 3, ""};
  {
    db::Transaction t(shop->conn());
    sale(*shop, "ABCD2000001", "10/01/2567", "2", "Ann", "S1", "Somchai", 0, lines);
    t.commit();
  }
  auto *w = open<Trbuy_sale_attrib>("Trbuy_sale_attrib");
  ASSERT_NE(w, nullptr);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(w->rowCount(), 700);
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  // the cancel button is pressed while the rows are being read
  QTimer::singleShot(0, w, [w] { w->cancelProcessing(); });
  click(w, "SpeedButton3");
  EXPECT_TRUE(w->lastProcessingCancelled());
  EXPECT_EQ(w->rowCount(), 0);
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(ReportFrameTest);

} // namespace
