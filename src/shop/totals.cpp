/*
 * Computes line amounts, header totals and the price for a quantity, without rounding. A
 * TotalsRule gathers lines through add or addSums, and result derives the four header amounts from
 * the running sums without changing them.
 */
#include "shop/totals.h"

#include "platform/db.h"

namespace shop {

VatStyle vatStyleOf(const QString &typeVat) {
  return typeVat == QLatin1String("1") ? VatStyle::Inside : VatStyle::OnTop;
}

LineAmounts lineAmounts(int kind, VatStyle vat, Money qty, Money unitPrice, double discountPercent,
                        double taxRate) {
  const double gross = qty.value() * unitPrice.value();
  const double price = gross - (discountPercent / 100.0) * gross;
  if (!isVatKind(kind)) return {price, 0, price};
  // VAT is taken out of the price: at 7 percent, 214 contains 214 - 214 / 1.07 = 14. On top, a
  // price of 200 gets 14 added and totals 214.
  if (vat == VatStyle::Inside) return {price, price - price / ((100.0 + taxRate) / 100.0), price};
  const double tax = price * taxRate / 100.0;
  return {price, tax, price + tax};
}

void TotalsRule::add(Money qty, Money unitPrice, double discountPercent, double taxRate) {
  const double gross = qty.value() * unitPrice.value();
  const double lineDiscount = discountPercent > 0 ? gross * discountPercent / 100.0 : 0.0;
  const double net = gross - lineDiscount;
  if (isVatKind(kind_) && taxRate > 0)
    taxSum_ += vat_ == VatStyle::Inside ? net - net / ((100.0 + taxRate) / 100.0) : net * taxRate / 100.0;
  lineSum_ += net;
}

BillTotals TotalsRule::result() const {
  BillTotals t;
  if (isVatKind(kind_)) {
    t.tax = taxSum_;
    // With prices that include VAT the line sum already holds the tax, so it is taken off here and
    // added back in sum_total.
    t.total = vat_ == VatStyle::Inside ? lineSum_ - taxSum_ : lineSum_;
    t.discount = 0;
    t.sum_total = t.total + t.tax;
  } else {
    t.tax = 0;
    t.total = lineSum_;
    t.discount = billDiscount_;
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
    p.scale[i] = ok ? d : 0.0;
  }
  return p;
}

QString priceForQuantity(const PriceLevels &levels, const ProductPrices &prices, Money qty) {
  // Going from the top finds the highest level reached: with thresholds 1, 10, 50, 100 and 500, a
  // quantity of 60 gives price[2].
  for (int i = 4; i >= 0; --i)
    if (qty >= levels.scale[i]) return prices.price[i].plain();
  return {};
}

} // namespace shop
