/*
 * Computes the amounts of a line and of a whole bill, and picks a unit price by quantity. An even
 * bill kind carries VAT and an odd one does not; typeVat "1" then takes the tax out of the price,
 * and other values add it on top.
 */
#include "front/totals.h"

#include "platform/db.h"
#include "platform/number_mask.h"

namespace front {

LineAmounts lineAmounts(int billKind, const QString &typeVat, double qty, double unitPrice,
                        double discountPercent, double taxRate) {
  LineAmounts a;
  const double gross = qty * unitPrice;
  a.price = gross - (discountPercent / 100.0) * gross;
  if (billKind % 2 == 1) {
    a.tax = 0;
    a.total = a.price;
  } else if (typeVat == QLatin1String("1")) {
    // Price 107 at 7 percent: 107 - 107 / 1.07 = 7 tax, and the total stays 107. On top, price 100
    // gives tax 7 and total 107.
    a.tax = a.price - a.price / ((100.0 + taxRate) / 100.0);
    a.total = a.price;
  } else {
    a.tax = a.price * taxRate / 100.0;
    a.total = a.price + a.tax;
  }
  return a;
}

BillTotals computeTotals(const std::vector<BillLine> &lines, int billKind, const QString &typeVat,
                         double billDiscount) {
  double lineSum = 0, taxSum = 0;
  const bool vat = billKind % 2 == 0;
  const bool inside = typeVat == QLatin1String("1");
  for (const BillLine &l : lines) {
    const double gross = l.pro_qty * l.unit_price;
    const double lineDiscount = l.discount > 0 ? gross * l.discount / 100.0 : 0.0;
    const double net = gross - lineDiscount;
    // Tax is summed line by line because lines may have different rates.
    if (vat && l.tax_rate > 0)
      taxSum += inside ? net - net / ((100.0 + l.tax_rate) / 100.0) : net * l.tax_rate / 100.0;
    lineSum += net;
  }
  BillTotals t;
  if (vat) {
    t.tax = taxSum;
    // With tax inside, 107 splits into 100 and 7, so that adding them for sum_total gives 107
    // again.
    t.total = inside ? lineSum - taxSum : lineSum;
    t.discount = 0;
    t.sum_total = t.total + t.tax;
  } else {
    t.tax = 0;
    t.total = lineSum;
    t.discount = billDiscount;
    t.sum_total = t.total - t.discount;
  }
  return t;
}

PriceLevels loadPriceLevels(db::Connection &conn) {
  db::Query q(conn, QStringLiteral("select scale1, scale2, scale3, scale4, scale5 from scale order by auto"));
  q.open();
  PriceLevels p;
  if (q.eof()) return p;
  for (int i = 0; i < 5; ++i) {
    bool ok = false;
    const double d = q.value(i).toDouble(&ok);
    // A threshold that is not a number counts as 0.
    p.scale[i] = ok ? d : 0.0;
  }
  return p;
}

// Testing from the top lets the highest level win: with thresholds 1, 10, 50, 100, 500, quantity
// 60 stops at 50 and takes the third price.
QString priceForQuantity(const PriceLevels &levels, const ProductPrices &prices, double qty) {
  for (int i = 4; i >= 0; --i)
    if (qty >= levels.scale[i]) return plainNumber(prices.price[i]);
  return {};
}

QString formatAmount(double value) { return numfmt::formatFloat(value, QStringLiteral("##,###,##0.00")); }

QString plainNumber(double value) { return numfmt::plain(value); }

} // namespace front
