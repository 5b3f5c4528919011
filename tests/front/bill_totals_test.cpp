// Bill amounts, VAT styles, price levels and document numbers without a database.
#include "front/numbering.h"
#include "front/bill_store.h"
#include "shop/totals.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace front;

namespace {

BillLine line(double qty, double price, double discount, double taxRate) {
  BillLine l;
  l.pro_qty = qty;
  l.unit_price = price;
  l.discount = discount;
  l.tax_rate = taxRate;
  return l;
}

// The shop's totals rule over bill lines, with the VAT style as the settings row stores it.
BillTotals computeTotals(const std::vector<BillLine> &lines, int kind, const char *typeVat, double billDiscount) {
  return billTotals(lines, kind, shop::vatStyleOf(typeVat), billDiscount);
}
shop::LineAmounts lineAmounts(int kind, const char *typeVat, double qty, double price, double disc, double rate) {
  return shop::lineAmounts(kind, shop::vatStyleOf(typeVat), qty, price, disc, rate);
}
QString formatAmount(double v) { return shop::Money(v).text(); }

} // namespace

TEST(FrontTotals, LineAmountsByKindAndVatStyle) {
  struct Case { int kind; const char *vat; double qty, price, disc, rate, price_, tax, total; };
  const Case cases[] = {
      {2, "1", 1, 107, 0, 7, 107, 7, 107},      // VAT inside the price
      {2, "0", 1, 100, 0, 7, 100, 7, 107},      // VAT on top
      {1, "0", 2, 50, 10, 7, 90, 0, 90},        // no VAT in kind 1, discount percent taken off
      {1, "1", 3, 10, 0, 7, 30, 0, 30},
      {2, "0", 2, 50, 50, 0, 50, 0, 50},        // a VAT-free product
  };
  for (const Case &c : cases) {
    const shop::LineAmounts a = lineAmounts(c.kind, c.vat, c.qty, c.price, c.disc, c.rate);
    EXPECT_DOUBLE_EQ(a.price.value(), c.price_) << c.kind << c.vat;
    EXPECT_NEAR(a.tax.value(), c.tax, 1e-9) << c.kind << c.vat;
    EXPECT_NEAR(a.total.value(), c.total, 1e-9) << c.kind << c.vat;
  }
}

TEST(FrontTotals, HeaderAmountsFollowTheKindRule) {
  // Kind 2, VAT inside: total is the amount before VAT.
  BillTotals t = computeTotals({line(1, 107, 0, 7)}, 2, "1", 0);
  EXPECT_NEAR(t.total.value(), 100, 1e-9);
  EXPECT_NEAR(t.tax.value(), 7, 1e-9);
  EXPECT_NEAR(t.sum_total.value(), 107, 1e-9);
  EXPECT_EQ(t.discount, 0);
  // Kind 2, VAT on top; a bill discount has no effect.
  t = computeTotals({line(1, 100, 0, 7)}, 2, "0", 30);
  EXPECT_NEAR(t.total.value(), 100, 1e-9);
  EXPECT_NEAR(t.tax.value(), 7, 1e-9);
  EXPECT_NEAR(t.sum_total.value(), 107, 1e-9);
  EXPECT_EQ(t.discount, 0);
  // Kind 1: the bill discount is taken once off the sum of the lines.
  t = computeTotals({line(2, 200, 0, 7), line(1, 100, 0, 0)}, 1, "0", 50);
  EXPECT_EQ(t.total, 500);
  EXPECT_EQ(t.discount, 50);
  EXPECT_EQ(t.tax, 0);
  EXPECT_EQ(t.sum_total, 450);
  // A negative line discount takes nothing off; the stored amounts of a line are not used.
  BillLine odd = line(1, 100, -10, 7);
  odd.price = odd.total = 999;
  t = computeTotals({odd}, 1, "0", 0);
  EXPECT_EQ(t.total, 100);
  // No lines: all zero.
  EXPECT_EQ(computeTotals({}, 2, "0", 0), BillTotals{});
}

TEST(FrontTotals, AmountsAreNotRoundedOnlyShown) {
  const BillTotals t = computeTotals({line(3, 33.333, 0, 7)}, 2, "0", 0);
  EXPECT_DOUBLE_EQ(t.total.value(), 3 * 33.333);
  EXPECT_DOUBLE_EQ(t.tax.value(), 3 * 33.333 * 7 / 100);
  EXPECT_EQ(formatAmount(t.sum_total.value()), "107.00");   // 106.99893
  EXPECT_EQ(formatAmount(1234567.005), "1,234,567.01");
}

TEST(FrontTotals, PriceLevelOfAQuantity) {
  shop::PriceLevels lv;
  lv.scale = {1, 10, 50, 100, 500};
  shop::ProductPrices p;
  p.price = {80, 75, 70, 65, 60};
  EXPECT_EQ(shop::priceForQuantity(lv, p, 0.5), "");   // below the first level: the price box is emptied
  EXPECT_EQ(shop::priceForQuantity(lv, p, 1), "80");
  EXPECT_EQ(shop::priceForQuantity(lv, p, 9.99), "80");
  EXPECT_EQ(shop::priceForQuantity(lv, p, 10), "75");
  EXPECT_EQ(shop::priceForQuantity(lv, p, 99), "70");
  EXPECT_EQ(shop::priceForQuantity(lv, p, 100), "65");
  EXPECT_EQ(shop::priceForQuantity(lv, p, 5000), "60");
}

TEST(FrontNumbering, TemporaryNumberAndIncrement) {
  static const QRegularExpression re("^TEMP(0|[1-9][0-9]{0,5})$");
  for (int i = 0; i < 200; ++i) {
    const QString t = newTempBillNo();
    ASSERT_TRUE(re.match(t).hasMatch()) << t.toStdString();
    ASSERT_LT(t.mid(4).toInt(), 999999);
  }
  EXPECT_EQ(incrementNumber("BILL1000041"), "BILL1000042");
  EXPECT_EQ(incrementNumber("BILL1000999"), "BILL1001000");
  EXPECT_EQ(incrementNumber("BILL1999998"), "BILL1999999");
  EXPECT_EQ(incrementNumber("BILL1999999"), "");   // never a twelve-character number
  EXPECT_EQ(incrementNumber("BILL100004a"), "");
  EXPECT_EQ(incrementNumber("BILL1+00041"), "");
  EXPECT_EQ(incrementNumber("BILL10041"), "");
  EXPECT_EQ(incrementNumber(""), "");
  EXPECT_EQ(counterColumn(1), "que_res_n");
  EXPECT_EQ(counterColumn(2), "que_res_v");
}
