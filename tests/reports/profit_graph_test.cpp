// The income graph: the three amounts, the difference and the pie's slices.
#include "reports/profit_graph.h"
#include "report_fixture.h"

#include <QPieSeries>
#include <QPieSlice>

using namespace reptest;

namespace {

class ProfitGraphTest : public ReportTest {};

TEST_P(ProfitGraphTest, AmountsAndSlices) {
  sale(*shop, "ABCD2000030", "20/01/2567", "", "Eve", "S1", "Somchai", 0, {{"P1", "x", 1, 10, 10, 0, 10}});
  auto *w = open<TRep_profit_Graph>("TRep_profit_Graph");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Series1->count(), 0);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  // every kind and state; an empty source counts as restaurant income
  EXPECT_EQ(text(w, "Label7"), "260.06");   // 198 + 62.06
  EXPECT_EQ(text(w, "Label6"), "161.20");   // the room bill
  EXPECT_EQ(text(w, "Label14"), "217.60");  // 125 + 85.6 - 3 + 10
  ASSERT_EQ(w->Series1->count(), 3);
  const auto slices = w->Series1->slices();
  EXPECT_EQ(slices[0]->label().left(3), "Buy");
  EXPECT_DOUBLE_EQ(slices[0]->value(), w->Buy.value());
  EXPECT_EQ(slices[1]->color(), QColor(Qt::yellow));
  EXPECT_DOUBLE_EQ(slices[2]->value(), w->Food.value());
  EXPECT_DOUBLE_EQ(w->Difference.value(), (w->Sale + w->Food - w->Buy).value());

  // purchases above all income give a negative difference
  setPeriod(w, be(6, 1, 2567), be(7, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(text(w, "Label8"), "-260.06");
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(ProfitGraphTest);

} // namespace
