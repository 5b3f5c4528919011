#pragma once
// The one rule for the amounts of a document of the shop: the amounts stored on a line when it is
// saved, the four header amounts recomputed from the stored lines (the ordering screen, the line
// and header saves, the print forms and every later document use the same), the two VAT styles,
// the bill discount, and the price levels of a quantity.
//
// Amounts and quantities are shop::Money, kept at full precision, stored and compared unrounded;
// only the display rounds (Money::text, "##,###,##0.00"). Rates and percents stay plain numbers.
#include "shop/money.h"

#include <QString>
#include <array>

namespace db { class Connection; }

namespace shop {

// type_vat of the settings: "0" VAT on top of the prices, "1" prices include VAT (any other value
// reads as on top).
enum class VatStyle { OnTop, Inside };
VatStyle vatStyleOf(const QString &typeVat);

// Kinds 2, 4, 6 and 8 carry VAT; odd kinds none.
inline bool isVatKind(int kind) { return kind > 0 && kind % 2 == 0; }

// The amounts stored on a line: odd kinds carry no VAT; even kinds by the VAT style.
struct LineAmounts {
  Money price;   // after the line discount
  Money tax;
  Money total;
};
LineAmounts lineAmounts(int kind, VatStyle vat, Money qty, Money unitPrice, double discountPercent,
                        double taxRate);

// The four header amounts that every line change rewrites.
struct BillTotals {
  Money total;       // even kinds: before VAT; odd kinds: the sum of the lines
  Money discount;    // the bill discount (odd kinds only)
  Money tax;
  Money sum_total;   // what the customer pays
  // The amount after the bill discount ("ราคาหลังหักส่วนลด" on the forms).
  Money afterDiscount() const { return total - discount; }
  bool operator==(const BillTotals &) const = default;
};

// The header amounts from the lines in the caller's order; the lines' stored price, tax and total
// are not used. Even kinds: total before VAT, discount 0, sum_total = total + tax. Odd kinds:
// tax 0, discount = billDiscount, sum_total = total - discount.
class TotalsRule {
public:
  TotalsRule(int kind, VatStyle vat, Money billDiscount)
      : kind_(kind), vat_(vat), billDiscount_(billDiscount.value()) {}
  // One stored line: its quantity, unit price, discount percent and VAT rate.
  void add(Money qty, Money unitPrice, double discountPercent, double taxRate);
  // The net amounts and VAT of many lines, summed elsewhere by this rule (the database summing
  // a bill's stored lines).
  void addSums(Money netSum, Money taxSum) {
    lineSum_ += netSum.value();
    taxSum_ += taxSum.value();
  }
  BillTotals result() const;

private:
  int kind_;
  VatStyle vat_;
  double billDiscount_;
  double lineSum_ = 0, taxSum_ = 0;
};

// The quantity thresholds scale1 to scale5 of the first row of scale (all 0 without a row).
struct PriceLevels {
  std::array<Money, 5> scale{};
};
PriceLevels loadPriceLevels(db::Connection &conn);

// The five prices of a product: pro_sprice, pro_sp2 .. pro_sp5.
struct ProductPrices {
  std::array<Money, 5> price{};
};
// The price text of the highest level the quantity reaches (testing scale5 down to scale1), as
// the unit-price box shows it; empty when the quantity is below scale1.
QString priceForQuantity(const PriceLevels &levels, const ProductPrices &prices, Money qty);

} // namespace shop
