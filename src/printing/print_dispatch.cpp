#include "printing/print_dispatch.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/print_header.h"

#include <QPointer>

namespace printing {

QString formForLayout(shop::BillLayout layout) {
  using L = shop::BillLayout;
  switch (layout) {
  case L::HalfLetterByCode: return QStringLiteral("TfPrnDO9s");
  case L::LetterByCode: return QStringLiteral("TfPrnDO8");
  case L::HalfLetterByLine: return QStringLiteral("TfprnDO4s");
  case L::LetterByLine: return QStringLiteral("TfPrnDO9");
  case L::SlipDetail: return QStringLiteral("TrWork_Detail");
  case L::SlipPage: return QStringLiteral("TrWork_Page");
  case L::SlipDetailSum: return QStringLiteral("TrWork_Detail_Sum");
  case L::SlipPageSum: return QStringLiteral("TrWork_Page_Sum");
  case L::Custom: return QStringLiteral("TfPrnDO8");
  case L::None: break;
  }
  return {};
}

bool isServiceSlipLayout(shop::BillLayout layout) {
  using L = shop::BillLayout;
  return layout == L::SlipDetail || layout == L::SlipPage || layout == L::SlipDetailSum || layout == L::SlipPageSum;
}

PrintRequest saleRequest(shop::DefaultDocument choice, const QString &docNo, const QString &placeText, bool withVat,
                         int variant) {
  PrintRequest r;
  r.docNo = docNo;
  r.placeNo = placeText;
  r.kind = withVat ? 2 : 1;
  r.variant = variant;
  if (choice == shop::DefaultDocument::DeliveryNote) r.variant = 1;
  else if (choice == shop::DefaultDocument::Receipt) r.variant = 2;
  else if (choice == shop::DefaultDocument::DocumentSet) r.variant = 0;
  auto &g = globals();
  g.print_place_no = r.placeNo;
  g.print_doc_kind = r.kind;
  g.print_doc_variant = r.variant;
  return r;
}

void setSaleHandOff(shop::DefaultDocument choice, const QString &placeText, bool withVat) {
  const auto &g = globals();
  saleRequest(choice, g.print_doc_no, placeText, withVat, g.print_doc_variant);
}

bool runPrintForm(const QString &className, shop::PrintView view, const PrintRequest &request) {
  const bool preview = view == shop::PrintView::Preview;
  if (!preview && view != shop::PrintView::Print) return false;
  if (className.isEmpty() || !windows::isRegistered(className)) return false;
  QPointer<QWidget> w = windows::create(className);
  auto *host = qobject_cast<PrintHost *>(w.data());
  if (!host) {
    delete w.data();
    return false;
  }
  host->setRequest(request);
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

void printByLayout(const DispatchSettings &s, const PrintRequest &request) {
  const QString form = formForLayout(s.billLayout);
  if (form.isEmpty()) return;
  if (s.printView == shop::PrintView::None) return;
  if (isServiceSlipLayout(s.billLayout) && s.withVat) dlg::ShowMessage(kNotTaxInvoice);
  runPrintForm(form, s.printView, request);
}

bool PrintDocument(shop::DefaultDocument choice, const QString &docNo, const QString &placeText,
                   const DispatchSettings &settings) {
  return guardEvent([&] {
    const PrintRequest r = saleRequest(choice, docNo, placeText, settings.withVat, globals().print_doc_variant);
    printByLayout(settings, r);
  });
}

} // namespace printing
