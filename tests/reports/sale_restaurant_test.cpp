// Sales by table, by room and food income: their conditions, the totals that follow the VAT
// mode, the report buttons and the shared CSV file.
#include "reports/sale_restaurant.h"
#include "report_fixture.h"

#include "platform/textfile.h"

using namespace reptest;

namespace {

// Searches three income windows over January 2567 and checks the listed rows together with the
// totals, print and CSV file drawn from them. Each test sets the VAT mode before opening its
// window, then sets the period and clicks the search button. A changed choice is followed by
// another search before the rows are read again. The documents come from the base fixture, except
// the one that the food income test adds.
class SaleRestaurantTest : public ReportTest {};

TEST_P(SaleRestaurantTest, TablesTotalsAndOneTable) {
  setHaveVat(*shop, "1");
  auto *w = open<Trep_sale_restaurant>("Trep_sale_restaurant");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->findChild<QWidget *>("SpeedButton4")->isVisibleTo(w));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "inv_no"), QStringList({"ABCD2000002"}));
  // Tax is added on top here and the discounts come off last: 80.00 + 5.60 - 13.00 = 72.60.
  EXPECT_EQ(text(w, "Label12"), "80.00");
  EXPECT_EQ(text(w, "Label6"), "5.60");
  EXPECT_EQ(text(w, "Label8"), "72.60");
  EXPECT_FALSE(w->findChild<QLabel *>("Label10")->isVisibleTo(w));
  EXPECT_TRUE(w->findChild<QWidget *>("SpeedButton4")->isVisibleTo(w));
  ReportCapture cap;
  click(w, "SpeedButton5");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.findAll("g_inv_no").size(), 1u);
  EXPECT_EQ(doc.text("sv_net"), "72.60");
  EXPECT_EQ(doc.find("h_tt_price"), nullptr);

  // a table without lines in the period: the discounts of the period still count
  w->RadioGroup1->setItemIndex(1);
  type(w, "Edit1", "T1");
  click(w, "SpeedButton3");
  EXPECT_EQ(w->rowCount(), 0);
  // With no lines, sales and tax are both zero, which leaves 0.00 + 0.00 - 13.00. The table choice
  // narrows the lines but not the discounts.
  EXPECT_EQ(text(w, "Label8"), "-13.00");
  EXPECT_FALSE(w->findChild<QWidget *>("SpeedButton4")->isVisibleTo(w));
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  closeWindow(w);
}

TEST_P(SaleRestaurantTest, RoomsByLineTypeAndCsvFields) {
  setHaveVat(*shop, "1");
  // Set before the window opens, because the title is checked before any search.
  globals().sale_room_mode = "1";
  auto *w = open<Trep_sale_room>("Trep_sale_room");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายได้จากห้องพัก"));
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "PRO_NO"), QStringList({"P1", "P3"}));
  EXPECT_EQ(text(w, "Label12"), "160.00");
  // Item 1 finds nothing and item 2 finds P3, so P1 is listed under item 0 alone.
  for (auto [item, expected] : {std::pair{1, QStringList()}, std::pair{2, QStringList({"P3"})}}) {
    w->RadioGroup2->setItemIndex(item);
    click(w, "SpeedButton3");
    EXPECT_EQ(column(w, "PRO_NO"), expected);
  }
  // The loop ends on item 2, so the full list has to be searched again before the export.
  w->RadioGroup2->setItemIndex(0);
  click(w, "SpeedButton3");
  click(w, "SpeedButton8");
  const QByteArray csv = readFile(csvPath(*shop, QStringLiteral("  รายการขาย บริการ ตามห้องพัก.csv")));
  const QStringList head = textfile::fromCp874(csv.left(csv.indexOf("\r\n"))).split(',');
  EXPECT_EQ(head.size(), 44);
  // Indexes 19 to 22 pin the field order: a field added or dropped ahead of them fails here even
  // if the names are unchanged.
  EXPECT_EQ(head.mid(19, 4), QStringList({"'total'", "'Total_Vat'", "'ACCESSORY_NO'", "'INV_NO_1'"}));
  EXPECT_EQ(head.last(), "'STK_POST'");
  closeWindow(w);
}

TEST_P(SaleRestaurantTest, FoodIncomeLeavesOutGroupZero) {
  // The sale is dated inside the period, so M1 can be missing from the rows below only because of
  // its line, whose last value is the group "0".
  sale(*shop, "ABCD2000009", "20/01/2567", "2", "Dan", "S1", "Somchai", 0,
       {{"M1", QStringLiteral("หมอนวด นิด"), 1, 300, 300, 0, 300, 2, {}, {}, "0"}});
  setHaveVat(*shop, "1");
  auto *w = open<Trep_restaurant_only>("Trep_restaurant_only");
  ASSERT_NE(w, nullptr);
  setPeriod(w, be(1, 1, 2567), be(31, 1, 2567));
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "PRO_NO"), QStringList({"P1", "P3", "P2"}));
  w->RadioGroup1->setItemIndex(2);
  click(w, "SpeedButton3");
  EXPECT_EQ(column(w, "PRO_NO"), QStringList({"P2"}));
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(SaleRestaurantTest);

} // namespace
