/*
 * Compares, product by product, what was bought with what was sold, using the embedded database
 * instead of the main one. SpeedButton3Click has the database work out quantities and amounts per
 * product, then adds up the rows into costTotal and salesTotal and derives difference. The report
 * qProc prints the same rows, but takes its final difference from that member, so processing has
 * to come before printing.
 */
#include "reports/product_budget.h"

#include "core/window_registry.h"
#include "embedded_entry/embedded_db.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace reports;


TRproduct_Budget::TRproduct_Budget(QWidget *parent) : ReportWindow(QStringLiteral("TRproduct_Budget"), parent) {
  setPlacement(Placement::TopLeft, {4, 4});
  setWindowTitle(QStringLiteral("ราคาเฉลี่ยซื้อ - ขาย"));
  // The window reads the embedded document file, not the main database.
  guardEvent([this] { embedded::open(Database1, QStringLiteral("TRproduct_Budget")); });
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  เรียงลำดับโดย  "), {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")});
  topRow()->addStretch(1);
  addProcessButton([this] { SpeedButton3Click(); });
  auto *b2 = addButton("SpeedButton2", QStringLiteral("&รายงาน"), [this] { previewReport(qProc); });
  addCloseButton();
  addGrid("DBGrid1", {{"pro_no", QStringLiteral("รหัส"), {}, false, 100},
                      {"pro_name", QStringLiteral("ชื่อสินค้า"), {}, false, 220},
                      {"in", QStringLiteral("นำเข้า"), kGrid},
                      {"out", QStringLiteral("จำหน่าย"), kGrid},
                      {"balance", QStringLiteral("คงเหลือ"), kGrid},
                      {"aver_in", QStringLiteral("ทุนรวม"), kGrid},
                      {"aver_out", QStringLiteral("จำหน่ายรวม"), kGrid},
                      {"average", QStringLiteral("ส่วนต่าง"), kGrid}});
  enableWithRows({b2});

  // The widths add up to 190, which leaves little room beside the page number that ends at 195.9.
  const QList<ReportColumn> cols = {{QStringLiteral("รหัส"), "PRO_NO", 22},       {QStringLiteral("ชื่อสินค้า"), "PRO_NAME", 48},
                                    {QStringLiteral("นำเข้า"), "in", 17, kMask},     {QStringLiteral("จำหน่าย"), "out", 17, kMask},
                                    {QStringLiteral("คงเหลือ"), "balance", 17, kMask}, {QStringLiteral("ทุนรวม"), "aver_in", 23, kGrid},
                                    {QStringLiteral("ขายรวม"), "aver_out", 23, kGrid}, {QStringLiteral("ส่วนต่าง"), "average", 23, kGrid}};
  // This call creates the elements "printed" and "page", so it must come before the lines that
  // hide them. The page number is placed in the header instead.
  buildListReport(qProc, QStringLiteral("วิเคราะห์สินค้า"), cols, report::Orientation::Portrait, true, false);
  showElement(qProc, "printed", false);
  auto *head = qProc.pageHeader();
  head->addPageNumber("head_page", {150, 9, 45.9, 0}, {}, report::Align::Right)->setPrefix(QStringLiteral("หน้า "));
  showElement(qProc, "page", false);
  // The height of 20 holds three lines, at 1, 7 and 13. Cost, sales and difference stand under one
  // another in the aver_in column, so that they read as a subtraction.
  auto *s = qProc.summary(20);
  s->addLabel("sc_cost", {columnLeft(cols, "aver_in") - 20, 1, 19, 0}, QStringLiteral("ทุนรวม"), {}, report::Align::Right);
  s->addSum("ss_aver_in", {columnLeft(cols, "aver_in"), 1, 22, 0}, "aver_in", kMask);
  s->addLabel("sc_sales", {columnLeft(cols, "aver_in") - 20, 7, 19, 0}, QStringLiteral("ขายรวม"), {}, report::Align::Right);
  s->addSum("ss_aver_out", {columnLeft(cols, "aver_in"), 7, 22, 0}, "aver_out", kMask);
  s->addLabel("sc_diff", {columnLeft(cols, "aver_in") - 20, 13, 19, 0}, QStringLiteral("ส่วนต่าง"), {}, report::Align::Right);
  // Created empty, because the difference is known only after processing; the onBeforePrint
  // handler fills it in.
  s->addLabel("sv_diff", {columnLeft(cols, "aver_in"), 13, 22, 0}, {}, {}, report::Align::Right);
  addColumnSums(s, cols, {"in", "out"}, "ss_", kMask);
  // Sums in less out for each row, not the balance column, so it equals the total of in less the
  // total of out. With one product at 10 in and 4 out, and another never bought with 3 out, the
  // rows show 6 and 0 while this total is 3.
  s->addSum("ss_balance", {columnLeft(cols, "balance"), 0.5, 16, 0},
            [](const report::Row &r) -> QVariant { return r.num("in") - r.num("out"); }, kMask);
  qProc.onBeforePrint([this] {
    // The report covers all dates and has no period to print, so that line carries of_name from
    // the settings in Database1.
    setLabel(qProc, "period", shop::Settings::read(Database1).of_name);
    setLabel(qProc, "sv_diff", money(difference, kGrid));
  });
  qProc.pageFooter()->setHeight(3);
}

void TRproduct_Budget::FormActivate() {
  if (!firstActivationNow()) return;
  // Sets the sort order only; no rows are read until the process button is pressed.
  RadioGroup2->setItemIndex(0);
}

void TRproduct_Budget::SpeedButton3Click() {
  // Tries again if the open in the constructor did not succeed.
  if (!Database1.isOpen()) embedded::open(Database1, QStringLiteral("TRproduct_Budget"));
  // A template for one correlated subquery per product, with %1 standing for the column to sum.
  // Purchases count with stk_post 2, sales in the next line with stk_post 1.
  const QString buy = QStringLiteral("(select sum(x.%1) from order1 x where x.pro_no = product.pro_no and x.stk_post = 2)");
  const QString sell = QStringLiteral("(select sum(x.%1) from invoice1 x where x.pro_no = product.pro_no and x.stk_post = 1)");
  // A sum over no rows is null in SQL. Without coalesce, a product bought but never sold would get
  // null instead of a number in the subtractions below.
  const QString in = QStringLiteral("coalesce(%1, 0)").arg(buy.arg("pro_qty"));
  const QString out = QStringLiteral("coalesce(%1, 0)").arg(sell.arg("pro_qty"));
  const QString cost = QStringLiteral("coalesce(%1, 0)").arg(buy.arg("total"));
  const QString sales = QStringLiteral("coalesce(%1, 0)").arg(sell.arg("total"));
  beginProcessing();
  Query1.add(QStringLiteral(" select pro_no as \"pro_no\", pro_name as \"pro_name\", cut_stock as \"cut_stock\", "));
  // Despite their names these columns are totals, not averages. A product bought for 500 and sold
  // for 320 gets aver_in 500, aver_out 320 and average -180.
  Query1.add(cost + QStringLiteral(" as \"aver_in\", ") + sales + QStringLiteral(" as \"aver_out\", ") + sales + " - " + cost +
             QStringLiteral(" as \"average\", "));
  // The balance counts only what was bought: a product never bought shows 0.
  Query1.add(in + QStringLiteral(" as \"in\", ") + out + QStringLiteral(" as \"out\", case when ") + in + QStringLiteral(" > 0 then ") +
             in + " - " + out + QStringLiteral(" else 0 end as \"balance\" "));
  // Item 1 sorts by number; any other state, including no selection, sorts by name.
  Query1.add(QStringLiteral(" from product order by ") + (RadioGroup2->itemIndex() == 1 ? QStringLiteral("pro_no") : QStringLiteral("pro_name")));
  // On failure the totals and difference keep the values of the last successful run.
  if (!openQuery1()) return;
  sumRows({{&costTotal, "aver_in"}, {&salesTotal, "aver_out"}});
  difference = salesTotal.amount() - costTotal.amount();
}

VELMORA_REGISTER_WINDOW(TRproduct_Budget)
