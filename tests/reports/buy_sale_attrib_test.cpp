// Sales by line detail: one detail text or all, the totals and the report.
#include "reports/buy_sale_attrib.h"
#include "report_fixture.h"

using namespace reptest;

namespace {

class BuySaleAttribTest : public ReportTest {};

TEST_P(BuySaleAttribTest, OneDetailOrAll) {
  auto *w = open<Trbuy_sale_attrib>("Trbuy_sale_attrib");
  ASSERT_NE(w, nullptr);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  // every kind; the line without detail text has an empty one and is listed
  EXPECT_EQ(column(w, "pro_no"), QStringList({"P1", "P2", "P1", "P3", "P2"}));
  EXPECT_EQ(text(w, "Label12"), "386.80");
  EXPECT_EQ(text(w, "Label8"), "386.80");
  EXPECT_EQ(text(w, "Label6"), "16.80");

  w->RadioGroup1->setItemIndex(0);
  type(w, "Edit1", QStringLiteral("เผ็ด"));
  enter(w, "Edit1");
  EXPECT_EQ(column(w, "attrib"), QStringList({QStringLiteral("เผ็ด"), QStringLiteral("เผ็ด"), QStringLiteral("เผ็ด")}));
  ReportCapture cap;
  click(w, "SpeedButton4");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.findAll("d_attrib").size(), 3u);
  EXPECT_EQ(doc.text("ss_total_vat"), "292.60");

  // "all" with a text kept in the box leaves out only that text followed by "%"
  w->RadioGroup1->setItemIndex(1);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->rowCount(), 5);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(BuySaleAttribTest);

} // namespace
