#include "printing/print_dispatch.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/print_header.h"

#include <QPointer>

namespace printing {

QString formForLayout(const QString &billLayout) {
  static const char *const forms[] = {"TfPrnDO9s",     "TfPrnDO8",   "TfprnDO4s",         "TfPrnDO9",       "TrWork_Detail",
                                      "TrWork_Page", "TrWork_Detail_Sum", "TrWork_Page_Sum", "TfPrnDO8"};
  if (billLayout.size() != 1 || billLayout[0] < QLatin1Char('0') || billLayout[0] > QLatin1Char('8')) return {};
  return QLatin1String(forms[billLayout[0].unicode() - '0']);
}

bool isServiceSlipLayout(const QString &billLayout) {
  return billLayout == QLatin1String("4") || billLayout == QLatin1String("5") || billLayout == QLatin1String("6") ||
         billLayout == QLatin1String("7");
}

void setSaleHandOff(const QString &choice, const QString &placeText, const QString &haveVat) {
  auto &g = globals();
  g.print_place_no = placeText;
  g.print_doc_kind = haveVat.trimmed().toInt() + 1;
  if (choice == QLatin1String("0")) g.print_doc_variant = 1;
  else if (choice == QLatin1String("1")) g.print_doc_variant = 2;
  else if (choice == QLatin1String("2")) g.print_doc_variant = 0;
}

bool runPrintForm(const QString &className, const QString &printView) {
  const bool preview = printView == QLatin1String("0");
  if (!preview && printView != QLatin1String("1")) return false;
  if (className.isEmpty() || !windows::isRegistered(className)) return false;
  QPointer<QWidget> w = windows::create(className);
  auto *host = qobject_cast<PrintHost *>(w.data());
  if (!host) {
    delete w.data();
    return false;
  }
  try {
    if (preview) host->mainReport().preview();
    else host->mainReport().print();
  } catch (...) {
    // A failed render never reaches the release; the window goes with the failure.
    if (w) w->deleteLater();
    throw;
  }
  if (w) w->deleteLater();   // also when an empty document released nothing
  return true;
}

void printByLayout(const DispatchSettings &s) {
  const QString form = formForLayout(s.billLayout);
  if (form.isEmpty()) return;
  const bool view = s.printView == QLatin1String("0") || s.printView == QLatin1String("1");
  if (!view) return;
  if (isServiceSlipLayout(s.billLayout) && s.haveVat == QLatin1String("1")) dlg::ShowMessage(kNotTaxInvoice);
  runPrintForm(form, s.printView);
}

bool PrintDocument(const QString &choice, const QString &placeText, const DispatchSettings &settings) {
  return guardEvent([&] {
    setSaleHandOff(choice, placeText, settings.haveVat);
    printByLayout(settings);
  });
}

} // namespace printing
