/*
 * Turns amounts into printed text and applies the shared logo, margin and visibility rules to
 * report elements, accepting null element pointers.
 */
#include "printing/print_page.h"

#include "core/orvyfunc.h"
#include "platform/number_mask.h"
#include "shop/money.h"

#include <algorithm>

namespace printing {

QString amountInWords(shop::Money amount, const QString &mask) {
  return QLatin1Char('<') + BahtText(numfmt::formatFloat(amount.value(), mask)) + QLatin1Char('>');
}

QString money(shop::Money amount) { return amount.text(); }

void applyLogo(report::Picture *logo, const QString &appPath, bool shown) {
  if (!logo) return;
  if (!shown) {
    logo->clear();
    logo->hide();
    return;
  }
  logo->load(appPath + QStringLiteral("logo.bmp"));
  logo->show();
}

// A top margin of 5 leaves 7.5 here and 17 on half-Letter; a top of 14 would give -1.5 here and is
// held at 0.
double letterBottomMargin(double prnTop) { return std::max(0.0, 12.5 - prnTop); }
double halfLetterBottomMargin(double prnTop) { return std::max(0.0, 22.0 - prnTop); }

void setShown(report::Element *e, bool shown) {
  if (e) e->setVisible(shown);
}

} // namespace printing
