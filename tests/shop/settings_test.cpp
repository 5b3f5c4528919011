// The typed settings row: each code read as its enum, codes outside their lists as "any other
// value", and the print form of each bill layout.
#include "core/program_globals.h"
#include "printing/print_dispatch.h"
#include "reports/report_frame.h"
#include "shop/document_heads.h"
#include "shop/group_names.h"
#include "shop/settings.h"
#include "shop/stock.h"
#include "support/test_shop.h"

#include <gtest/gtest.h>

using namespace shop;

class ShopSettings : public ShopFixture {};

TEST_P(ShopSettings, ReadsTheRowAsTypedValues) {
  // Each code is a value its enum knows. The test below feeds the same kind of columns with codes
  // outside their lists.
  shop->exec("update tavinsys set line1 = '1', line2 = '3', line3 = '1', line4 = '0', view1 = '1', prn_top = 7.5, "
             "prn_left = 2, pos_print = '2', hide_date = '0', have_vat = '1', type_vat = '1', fg_send = '1', "
             "timmer = '1', com_port = '3', accessory_name = 'ห้อง', prefix11 = 'BILL', prefix12 = 'BILV', "
             "prefix7 = 'QUOT'");
  const Settings s = Settings::read(shop->conn());
  EXPECT_TRUE(s.found);
  EXPECT_EQ(s.stationery, Stationery::Plain);
  // The code is the number of the layout: line2 '3' is BillLayout(3).
  EXPECT_EQ(s.billLayout, BillLayout::LetterByLine);
  EXPECT_EQ(s.couponLayout, 1);
  EXPECT_FALSE(s.logo);
  EXPECT_EQ(s.printView, PrintView::Print);
  EXPECT_DOUBLE_EQ(s.prnTop, 7.5);
  EXPECT_DOUBLE_EQ(s.prnLeft, 2);
  EXPECT_EQ(s.defaultDocument, DefaultDocument::DocumentSet);
  // The stored sense is the reverse of the column's name: hide_date '0' turns the dates off, and
  // an empty value, as in the next test, leaves them on.
  EXPECT_FALSE(s.showDates);
  EXPECT_TRUE(s.withVat);
  // have_vat '1' selects bill kind 2; the other codes tried in this file give kind 1.
  EXPECT_EQ(s.billKind(), 2);
  EXPECT_EQ(s.vatStyle, VatStyle::Inside);
  EXPECT_TRUE(s.sendLater);
  EXPECT_EQ(s.sendCode(), "1");
  EXPECT_EQ(s.timedUse, TimedUse::On);
  EXPECT_EQ(s.timedUseCode(), "1");
  EXPECT_EQ(s.comPort, "3");
  EXPECT_EQ(s.accessoryName, "ห้อง");
  // A head is the family's prefix followed by its kind digit. Kind 2 takes prefix12, giving BILV
  // and 2, while kind 1 takes prefix11, giving BILL and 1.
  EXPECT_EQ(head(s.prefixes, billFamily(2)), "BILV2");
  EXPECT_EQ(head(s.prefixes, billFamily(1)), "BILL1");
  EXPECT_EQ(head(s.prefixes, Family::Kind8), "QUOT8");   // quotations share prefix7
}

TEST_P(ShopSettings, CodesOutsideTheirListsReadAsAnyOtherValue) {
  shop->exec("update tavinsys set line1 = '7', line2 = '9', line4 = '', view1 = '2', pos_print = 'x', "
             "hide_date = '', have_vat = '2', type_vat = '', timmer = '5'");
  const Settings s = Settings::read(shop->conn());
  EXPECT_EQ(s.stationery, Stationery::Unchanged);
  EXPECT_EQ(s.billLayout, BillLayout::None);
  // An empty line4 still means a logo, whereas '0' in the test above switches it off.
  EXPECT_TRUE(s.logo);
  EXPECT_EQ(s.printView, PrintView::None);
  EXPECT_EQ(s.defaultDocument, DefaultDocument::None);
  EXPECT_TRUE(s.showDates);
  EXPECT_FALSE(s.withVat);   // a have_vat other than "1" gives kind 1
  EXPECT_EQ(s.billKind(), 1);
  EXPECT_EQ(s.vatStyle, VatStyle::OnTop);
  EXPECT_EQ(s.timedUse, TimedUse::Other);   // the timing page shows, the save takes no period
}

// have_vat, type_vat and pack have more than two meanings, so each case sets all of them and
// follows them into the typed row, the sales report digit and the start-up globals.
TEST_P(ShopSettings, TheVatCodesAndTheStockCardCountKeepTheirThirdValue) {
  struct Case {
    const char *haveVat, *typeVat, *pack;
    VatSystem vat;
    const char *startCopy;    // cfg_have_vat after start-up
    const char *saleDigit;    // the kind digit the sales reports keep
    StockCardCount count;
    const char *line5, *timmer;
    BillLayout entryLayout;   // the embedded entry's document layout
    TimedUse timedUse;
  };
  const Case cases[] = {
      {"0", "1", "0", VatSystem::Without, "0", "1", StockCardCount::BothColumns, "6", "0", BillLayout::SlipDetailSum, TimedUse::Off},
      {"1", "0", "1", VatSystem::With, "1", "2", StockCardCount::ByDirection, "0", "1", BillLayout::HalfLetterByCode, TimedUse::On},
      // both kinds listed; an entry record still copies the timmer text as stored
      {"2", "-1", "", VatSystem::Other, "", "", StockCardCount::Nothing, "9", "5", BillLayout::None, TimedUse::Other},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.haveVat);
    shop->exec(QStringLiteral("update tavinsys set have_vat = '%1', type_vat = '%2', pack = '%3', line5 = '%4', "
                              "timmer = '%5'")
                   .arg(c.haveVat, c.typeVat, c.pack, c.line5, c.timmer));
    const Settings s = Settings::read(shop->conn());
    EXPECT_EQ(s.vatSystem, c.vat);
    EXPECT_EQ(s.stockCardCount, c.count);
    EXPECT_EQ(s.vatStyleCode, c.typeVat);   // a line copies type_vat as stored into v_status
    // The entry layout comes from line5 and uses the same numbering as line2: 6 is SlipDetailSum,
    // 0 is HalfLetterByCode, and 9 is outside the list and gives None.
    EXPECT_EQ(s.entryLayout, c.entryLayout);
    EXPECT_EQ(s.timedUse, c.timedUse);
    // The raw text is kept beside the enum, because Other alone could not give back a stored "5".
    EXPECT_EQ(s.timedUseStored, c.timmer);
    EXPECT_EQ(reports::kindDigit(s.vatSystem, true), c.saleDigit);
    // A fresh set of globals per case, so a value left by the case before cannot satisfy the
    // checks.
    ProgramGlobals g;
    applySettingsRow(g, s);
    EXPECT_EQ(g.cfg_have_vat, c.startCopy);
    EXPECT_EQ(g.cfg_type_vat, c.typeVat);
  }
}

// A missing row is no error: found is false and the prefixes are empty, so a head shrinks to its
// kind digit, here "1".
TEST_P(ShopSettings, NoRowGivesTheDefaults) {
  shop->exec("delete from tavinsys");
  const Settings s = Settings::read(shop->conn());
  EXPECT_FALSE(s.found);
  EXPECT_EQ(s.billKind(), 1);
  EXPECT_EQ(s.printView, PrintView::None);
  EXPECT_EQ(head(s.prefixes, Family::BillN), "1");
}

TEST_P(ShopSettings, StockIsSummedFromTheStoredLinesAndGroupNamesComeInOrder) {
  // Purchases count with stk_post 2 and sales with stk_post 1. For S1 that is 10 + 2.5 - 3 = 9.5;
  // the 99 and the 50 carry other codes and are left out.
  shop->exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('P1', 'S1', 10, 2), ('P2', 'S1', 2.5, 2), "
             "('P3', 'S1', 99, 1)");
  shop->exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('B1', 'S1', 3, 1), ('B2', 'S1', 50, 0)");
  EXPECT_DOUBLE_EQ(stockMovement(shop->conn(), "S1").value(), 9.5);
  EXPECT_DOUBLE_EQ(stockBalance(shop->conn(), "S1", "1").value(), 9.5);
  EXPECT_DOUBLE_EQ(stockBalance(shop->conn(), "S1", "0").value(), 0);   // a product not counted in stock
  EXPECT_DOUBLE_EQ(stockMovement(shop->conn(), "none").value(), 0);
  const QStringList names = loadGroupNames(shop->conn());
  // The plain list may be shorter than ten, but loadTenGroupNames must give exactly ten entries
  // whatever the table holds.
  ASSERT_LE(names.size(), 10);
  EXPECT_EQ(loadTenGroupNames(shop->conn()).size(), 10);
  // value(0) gives an empty string on an empty list, where indexing would be out of range.
  EXPECT_EQ(names.value(0), shop->scalar("select food_name from menu_food order by food_no").toString());
}

VELMORA_BOTH_ENGINES(ShopSettings);

TEST(ShopSettingsCodes, EveryBillLayoutHasItsForm) {
  // Position is the layout code, so this order is tied to both the stored line2 values and the
  // order of the BillLayout enumerators. Codes 1 and 8 share one form.
  const char *forms[] = {"TfPrnDO9s",   "TfPrnDO8",          "TfprnDO4s",       "TfPrnDO9", "TrWork_Detail",
                         "TrWork_Page", "TrWork_Detail_Sum", "TrWork_Page_Sum", "TfPrnDO8"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(billLayoutOf(QString::number(i)), BillLayout(i));
    EXPECT_EQ(printing::formForLayout(BillLayout(i)), forms[i]);
  }
  EXPECT_EQ(printing::formForLayout(BillLayout::None), "");
  // A two-digit code must not be read by its first digit, which would give layout 1.
  EXPECT_EQ(billLayoutOf("10"), BillLayout::None);
  EXPECT_EQ(billLayoutOf(""), BillLayout::None);
}
