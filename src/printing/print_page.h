#pragma once
// The page pieces every print form shares: the typefaces, the amount texts, the logo rule, the
// margins and the shown-or-hidden rule of an element.
#include "platform/report/report.h"
#include "shop/money.h"
#include <QString>

namespace printing {

// The typefaces of the document forms: captions in EucrosiaUPC and values in CordiaUPC, 14 points.
inline const report::Font kLabel(QStringLiteral("EucrosiaUPC"), 14);
inline const report::Font kValue(QStringLiteral("CordiaUPC"), 14);
// The caption of the VAT place in the totals.
inline const QString kVatCaption = QStringLiteral("ภาษี [VAT]");

// "<" + the Thai baht words of the amount formatted with the mask + ">".
QString amountInWords(shop::Money amount, const QString &mask = QStringLiteral("#######0.00"));

// "##,###,##0.00"
QString money(shop::Money amount);

// The logo rule: the picture is read only when the settings show the logo (shop::Settings::logo);
// a shown logo that cannot be read raises AppError (and stops the print). Without the logo the
// picture is cleared and hidden.
void applyLogo(report::Picture *logo, const QString &appPath, bool shown);

// Bottom margins: 12.5 - prn_top on Letter paper and slips, 22 - prn_top on half-Letter paper,
// never below 0.
double letterBottomMargin(double prnTop);
double halfLetterBottomMargin(double prnTop);

// A label shown with the text, or hidden.
void setShown(report::Element *e, bool shown);

} // namespace printing
