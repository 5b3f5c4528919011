// The header amounts summed by the database over the stored lines equal the rule applied to the
// lines read back, for both kinds and VAT styles, on both engines.
#include "front/bill_store.h"
#include "support/test_shop.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class StoredTotals : public ShopFixture {};

TEST_P(StoredTotals, TheDatabaseSumFollowsTheRuleOfTheLines) {
  const struct {
    double qty, price, discount, taxRate;
  } lines[] = {{2, 107, 0, 7}, {1, 45.5, 10, 7}, {3, 19.99, -5, 7}, {1, 100, 0, 0}, {0.5, 33.3, 100, 10}};
  for (const auto &l : lines)
    shop->exec("insert into invoice1 (inv_no, pro_no, pro_qty, unit_price, discount, tax_rate) values ('B1', 'P', :q, :p, :d, :t)",
               {{":q", l.qty}, {":p", l.price}, {":d", l.discount}, {":t", l.taxRate}});
  // A line whose amounts were never written reads as nothing.
  shop->exec("insert into invoice1 (inv_no, pro_no) values ('B1', 'EMPTY')");
  const std::vector<front::BillLine> stored = front::loadLines(shop->conn(), "B1");
  for (int kind : {1, 2})
    for (const shop::VatStyle vat : {shop::VatStyle::OnTop, shop::VatStyle::Inside}) {
      const front::BillTotals want = front::billTotals(stored, kind, vat, 12.5);
      const front::StoredTotals got = front::storedTotals(shop->conn(), "B1", kind, vat, 12.5);
      EXPECT_EQ(got.lines, 6);
      for (const auto &[a, b] : {std::pair{got.totals.total, want.total}, {got.totals.tax, want.tax},
                                 {got.totals.discount, want.discount}, {got.totals.sum_total, want.sum_total}})
        EXPECT_NEAR(a.value(), b.value(), 1e-9) << "kind " << kind << " vat " << int(vat);
    }
  const front::StoredTotals none = front::storedTotals(shop->conn(), "NONE", 1, shop::VatStyle::OnTop, 0);
  EXPECT_EQ(none.lines, 0);
  EXPECT_EQ(none.totals, front::BillTotals{});
}

VELMORA_BOTH_ENGINES(StoredTotals);

} // namespace
