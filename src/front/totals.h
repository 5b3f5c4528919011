#pragma once
// Bill amounts: the amounts of one line when it is saved, the four header amounts recomputed from
// the stored lines, the two VAT styles, the bill discount, and the price levels of a quantity.
// Amounts are doubles kept at full precision, stored and compared unrounded; only the display
// rounds (formatAmount, "##,###,##0.00").
//
// How the screen uses it: the line save and the header save compute with these (the screen never
// needs its own arithmetic); after loading a bill the screen shows OpenedBill::totals; the item
// panel calls priceForQuantity() when the quantity is confirmed or left, with the levels read once
// at first activation (loadPriceLevels).
#include "front/bill_store.h"

#include <QString>
#include <array>
#include <vector>

namespace db { class Connection; }

namespace front {

// type_vat of the settings: "0" VAT on top of the prices, "1" prices include VAT.
struct LineAmounts {
  double price = 0;   // after the line discount
  double tax = 0;
  double total = 0;
};
// The amounts stored on a line: kind 1 carries no VAT; kind 2 by the VAT style.
LineAmounts lineAmounts(int billKind, const QString &typeVat, double qty, double unitPrice,
                        double discountPercent, double taxRate);

// The header amounts from the lines in auto order (their stored price, tax and total are not
// used). Kind 2: total before VAT, discount 0, sum_total = total + tax. Kind 1: tax 0, discount =
// billDiscount, sum_total = total - discount.
BillTotals computeTotals(const std::vector<BillLine> &lines, int billKind, const QString &typeVat,
                         double billDiscount);

// The thresholds scale1 to scale5 of the first row of scale (all 0 without a row).
struct PriceLevels {
  std::array<double, 5> scale{};
};
PriceLevels loadPriceLevels(db::Connection &conn);

// The five prices of a product: pro_sprice, pro_sp2 .. pro_sp5.
struct ProductPrices {
  std::array<double, 5> price{};
};
// The price text of the highest level the quantity reaches (testing scale5 down to scale1), as
// the unit-price box shows it; empty when the quantity is below scale1.
QString priceForQuantity(const PriceLevels &levels, const ProductPrices &prices, double qty);

// "##,###,##0.00".
QString formatAmount(double value);
// A float as the boxes show it ("12", "0.5").
QString plainNumber(double value);

} // namespace front
