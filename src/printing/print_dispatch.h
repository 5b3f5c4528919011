#pragma once
// Print dispatch of the ordering screen: builds the print request, chooses the print form by the
// bill layout of the settings (line2) and previews or prints it as view1 says. A new print window
// is created for every print and released once its preview has closed or printing has ended.
//
//   line2  form               line2  form
//   "0"    TfPrnDO9s          "4"    TrWork_Detail       (service slips: with have_vat "1" the
//   "1"    TfPrnDO8           "5"    TrWork_Page          warning that the layout cannot serve as
//   "2"    TfprnDO4s          "6"    TrWork_Detail_Sum    a tax invoice comes first)
//   "3"    TfPrnDO9           "7"    TrWork_Page_Sum
//   "8"    TfPrnDO8           other  nothing
//
// view1: "0" preview, "1" print at once, any other value nothing (no window is created).
//
// The ordering screen: Tfood_wide::PrintDocument(choice) is
//   printing::PrintDocument(cfg.defaultDocument, ComboBox2->currentText(), cfg);
// its toolbar buttons set print_doc_kind := bill_kind and their variant themselves and then run
//   printing::printByLayout(cfg) inside their event guard.
#include "printing/print_header.h"
#include "shop/settings.h"

#include <QString>

namespace printing {

inline const QString kNotTaxInvoice = QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้...");

// The settings the ordering screen read at its first activation.
struct DispatchSettings {
  shop::BillLayout billLayout = shop::BillLayout::None;   // line2
  shop::PrintView printView = shop::PrintView::None;      // view1
  bool withVat = false;                                   // have_vat "1"
  DispatchSettings() = default;
  DispatchSettings(const shop::Settings &s) : billLayout(s.billLayout), printView(s.printView), withVat(s.withVat) {}
  // From the codes as the settings row stores them.
  DispatchSettings(const QString &line2, const QString &view1, const QString &haveVat)
      : billLayout(shop::billLayoutOf(line2)), printView(shop::printViewOf(view1)), withVat(haveVat == QLatin1String("1")) {}
};

// The print form of a bill layout (empty for none).
QString formForLayout(shop::BillLayout layout);
inline QString formForLayout(const QString &line2) { return formForLayout(shop::billLayoutOf(line2)); }
bool isServiceSlipLayout(shop::BillLayout layout);

// The request of a sale's print: kind 2 with VAT, else 1; the variant by the choice (delivery note
// 1, receipt 2, document set 0, any other keeps the request's variant). It is also recorded in the
// program-wide print values (print_place_no, print_doc_kind, print_doc_variant), which other
// windows read.
PrintRequest saleRequest(shop::DefaultDocument choice, const QString &docNo, const QString &placeText, bool withVat,
                         int variant);
// The same on the program-wide values alone, as the number of the loaded bill stands there.
void setSaleHandOff(shop::DefaultDocument choice, const QString &placeText, bool withVat);
inline void setSaleHandOff(const QString &choice, const QString &placeText, const QString &haveVat) {
  setSaleHandOff(shop::defaultDocumentOf(choice), placeText, haveVat.trimmed() == QLatin1String("1"));
}

// The form of the bill layout for the request, previewed or printed as the settings say (the
// toolbar print buttons build their own request and run only this). Raises on a failed print (a
// missing logo, a database error).
void printByLayout(const DispatchSettings &settings, const PrintRequest &request);

// Creates the print window of that class for the request and previews or prints its report; any
// other view creates nothing. False when nothing ran (no such window, or another view value).
bool runPrintForm(const QString &className, shop::PrintView view, const PrintRequest &request);
// The same for the program-wide print values as they stand.
inline bool runPrintForm(const QString &className, const QString &view1) {
  return runPrintForm(className, shop::printViewOf(view1), PrintRequest::fromGlobals());
}

// The whole dispatch of the ordering screen (Tfood_wide.PrintDocument) for the bill docNo. A failed
// print shows the standard error box and returns false; the bill itself is untouched.
bool PrintDocument(shop::DefaultDocument choice, const QString &docNo, const QString &placeText,
                   const DispatchSettings &settings);
// The same for the bill whose number the program-wide print values hold.
inline bool PrintDocument(const QString &choice, const QString &placeText, const DispatchSettings &settings) {
  return PrintDocument(shop::defaultDocumentOf(choice), PrintRequest::fromGlobals().docNo, placeText, settings);
}

} // namespace printing
