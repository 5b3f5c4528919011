// The income graph: the three amounts, the difference and the pie's slices.
#include "reports/profit_graph.h"
#include "report_fixture.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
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

// Every mark of the pie can be read: an empty slice has none (the legend names it with its
// amount), and of two narrow neighbours round the pie one puts its mark further out.
TEST_P(ProfitGraphTest, MarksDoNotLieOverEachOther) {
  struct Case {
    int day;
    double buy, sale, food;
    QStringList marked, legend;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {}, {"Buy 0", "Sale 0", "Food 0"}},
      {2, 0, 0, 465, {"Food 465"}, {"Buy 0", "Sale 0", "Food 465"}},
      {3, 1, 2, 1000, {"Buy 1", "Sale 2", "Food 1,000"}, {"Buy 1", "Sale 2", "Food 1,000"}},
      {4, 1, 1000, 2, {"Buy 1", "Sale 1,000", "Food 2"}, {"Buy 1", "Sale 1,000", "Food 2"}},
  };
  for (const Case &c : cases) {
    const QString date = QStringLiteral("%1/03/2568").arg(c.day, 2, 10, QLatin1Char('0'));
    const QString n = QString::number(c.day);
    if (c.buy) purchase(*shop, "ABCD300090" + n, date, "Sup", 0, {{"P1", "x", 1, c.buy, c.buy, 0, c.buy}});
    if (c.sale) sale(*shop, "ABCD100090" + n, date, "1", "Eve", "S1", "Somchai", 0, {{"P1", "x", 1, c.sale, c.sale, 0, c.sale}});
    if (c.food) sale(*shop, "ABCD200090" + n, date, "2", "Eve", "S1", "Somchai", 0, {{"P1", "x", 1, c.food, c.food, 0, c.food}});
  }
  auto *w = open<TRep_profit_Graph>("TRep_profit_Graph");
  ASSERT_NE(w, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.day);
    setPeriod(w, be(c.day, 3, 2568), be(c.day, 3, 2568));
    click(w, "SpeedButton3");
    QStringList marked, legend;
    QList<double> arms;
    for (QPieSlice *s : w->Series1->slices())
      if (s->isLabelVisible()) marked << s->label(), arms << s->labelArmLengthFactor();
    auto *view = w->findChild<QChartView *>("Chart1");
    ASSERT_NE(view, nullptr);
    for (QLegendMarker *m : view->chart()->legend()->markers(w->Series1)) legend << m->label();
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(legend, c.legend);
    if (c.day >= 3) {
      // two narrow slices meet (Buy and Sale, or Food and Buy round the pie): their marks stand
      // at different distances from the pie
      const int a = 0, b = c.day == 3 ? 1 : 2;
      EXPECT_NE(arms.value(a), arms.value(b));
    }
  }
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(ProfitGraphTest);

} // namespace
