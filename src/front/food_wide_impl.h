#pragma once
// What the ordering screen's source files share beyond its class: the bill and line records it
// works on, and small helpers of its controls.
#include "front/bill_store.h"
#include "front/cash_drawer.h"
#include "front/food_wide.h"
#include "front/product_lookup.h"
#include "shop/totals.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <optional>

struct Tfood_wide::Impl {
  // The bill on screen (loaded, or the new bill being entered).
  front::BillHeader bill;
  bool billRow = false;                 // the header query holds a row
  std::vector<front::BillLine> lines;   // the loaded bill's lines, in auto order
  front::BillTotals totals;             // last computed
  front::StaffInfo staff;
  front::CustomerInfo customer;
  // The panel record: the line being entered or edited.
  front::BillLine line;
  shop::PriceLevels levels;
  shop::ProductPrices prices;          // the product loaded in the panel
  std::optional<front::ProductRow> product;
  QString warnTerm;
  shop::Money customerDiscount;
  QString lastLoadedNo;                 // the bill the print buttons print
  front::CashDrawer drawer;   // the screen's drawer, no flow control
  // The controls whose states applyStates() sets, found by name once.
  QHash<QString, QPointer<QWidget>> stateControls;
};

namespace fw {

// "##,###,##0.00"
QString money(shop::Money v);
// A float as the boxes show it.
QString plain(shop::Money v);
// The number of a box, or nullopt.
std::optional<double> number(const QString &text);
// Time and date texts of the pickers.
QString timeText(const QTime &t);
// The pages in a scroll area that scrolls only when the window is smaller than they need (the
// window still opens at the pages' own size, within the main window).
QWidget *scrolled(QWidget *pages);

} // namespace fw
