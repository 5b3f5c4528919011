#pragma once
// Print dispatch of the ordering screen: fills the print hand-off, chooses the print form by the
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
//   printing::PrintDocument(choice, ComboBox2->currentText(), {cfg.line2, cfg.view1, cfg.have_vat});
// its toolbar buttons set print_doc_kind := bill_kind and their variant themselves and then run
//   printing::printByLayout({cfg.line2, cfg.view1, cfg.have_vat}) inside their event guard.
#include <QString>

namespace printing {

inline const QString kNotTaxInvoice = QStringLiteral("รูปแบบนี้ไม่สามารถใช้เป็นใบกำกับภาษีได้...");

// The settings the ordering screen read at its first activation.
struct DispatchSettings {
  QString billLayout;   // line2
  QString printView;    // view1
  QString haveVat;      // have_vat
};

// The print form of a bill layout (empty for none).
QString formForLayout(const QString &billLayout);
bool isServiceSlipLayout(const QString &billLayout);

// Step 1: print_place_no := the table box's text; print_doc_kind := have_vat + 1; print_doc_variant
// by the choice: "0" gives 1, "1" gives 2, "2" gives 0, any other leaves it unchanged.
void setSaleHandOff(const QString &choice, const QString &placeText, const QString &haveVat);

// Steps 2 to 4 with the hand-off as it stands (the toolbar print buttons set kind and variant
// themselves and run only these). Raises on a failed print (a missing logo, a database error).
void printByLayout(const DispatchSettings &settings);

// Creates the print window of that class and previews ("0") or prints ("1") its report; any other
// view creates nothing. False when nothing ran (no such window, or another view value).
bool runPrintForm(const QString &className, const QString &printView);

// The whole dispatch (Tfood_wide.PrintDocument). A failed print shows the standard error box and
// returns false; the bill itself is untouched.
bool PrintDocument(const QString &choice, const QString &placeText, const DispatchSettings &settings);

} // namespace printing
