/*
 * Ranks products by summed quantity or amount over a period, for sales or for purchases. The
 * constructor reads the direction from the globals once and keeps it in the Tag property, which
 * the query and the export read later, so changing the global does not turn an open window around.
 * Processing fills Query1 and grandTotal, and the report takes the total from there just before it
 * prints.
 */
#include "reports/best_buy.h"

#include "core/program_globals.h"
#include "core/window_registry.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace reports;


TBest_Buy::TBest_Buy(QWidget *parent) : ReportWindow(QStringLiteral("TBest_Buy"), parent) {
  setPlacement(Placement::TopLeft, {4, 4});
  setProperty("Tag", globals().best_buy_mode);
  const bool sales = globals().best_buy_mode == 1;
  setWindowTitle(sales ? QStringLiteral(" สินค้าที่ขายดี") : QStringLiteral(" สินค้าที่ซื้อมาก"));
  addPeriod(Preset::Today);
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  จัดเรียงลำดับโดย  "), {QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
  topRow()->addStretch(1);
  addButton("SpeedButton3", QStringLiteral("ประมวลผล"), [this] { SpeedButton3Click(); });
  auto *b2 = addButton("SpeedButton2", QStringLiteral("รายงาน"), [this] { previewReport(QuickRep1); });
  auto *csv = addButton("Button_CSV", QStringLiteral("Export CSV"), [this] { Button_CSVClick(); });
  addButton("SpeedButton1", QStringLiteral("เลิก"), [this] { closeWindow(); });
  addGrid("DBGrid1", {{"pro_no", QStringLiteral("รหัสสินค้า"), {}, false, 110},
                      {"pro_name", QStringLiteral("ชื่อสินค้า"), {}, false, 300},
                      {"sqty", QStringLiteral("จำนวน"), kGrid, false, 120},
                      {"st", QStringLiteral("เป็นเงิน"), kGrid, false, 140}});
  // Only the report and export buttons depend on rows; the processing and close buttons stay out
  // of this list so they can be used before there is a result.
  enableWithRows({b2, csv});

  // The first column, "no", is not selected by the query. Its numbers come from the line-number
  // item added to the detail band below, 11 wide inside the column's 12.
  const QList<ReportColumn> cols = {{QStringLiteral("ที่"), "no", 12},
                                    {QStringLiteral("รหัสสินค้า"), "PRO_NO", 35},
                                    {QStringLiteral("ชื่อสินค้า"), "PRO_NAME", 85},
                                    {sales ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"), "sqty", 30, kGrid},
                                    {QStringLiteral("รวมเงิน"), "st", 33, kGrid}};
  buildListReport(QuickRep1, sales ? QStringLiteral("รายงานสินค้าที่ขายมาก") : QStringLiteral("รายงานสินค้าที่ซื้อมาก"), cols,
                  report::Orientation::Portrait, false, false);
  QuickRep1.setMargins(5.08, 5.08, 5.08, 5.08);
  QuickRep1.detail()->addLineNumber("d_line", {0, 0.5, 11, 0});
  auto *s = QuickRep1.summary(8);
  // Placed from the position of the "st" column, so it moves with the column widths. It starts 20
  // to the left and is 19 wide, which leaves a gap of 1 before the amount.
  s->addLabel("sc_all", {columnLeft(cols, "st") - 20, 1, 19, 0}, QStringLiteral("รวม"), {}, report::Align::Right);
  s->addLabel("sv_all", {columnLeft(cols, "st"), 1, 32, 0}, {}, {}, report::Align::Right);
  // The label is built empty because the total is not known until a processing has run; it is
  // filled at print time.
  QuickRep1.onBeforePrint([this] { setLabel(QuickRep1, "sv_all", money(grandTotal, kGrid)); });
}

void TBest_Buy::SpeedButton3Click() {
  const QString id = beginProcessing();
  const bool sales = property("Tag").toInt() == 1;
  const QString line = sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
  const QString digit = kindDigit(globals().cfg_have_vat, sales);
  if (knownDialect(id)) {
    // One row per product: lines of 2 pieces for 50 and 3 pieces for 75 give sqty 5 and st 125.
    // The quoted aliases are the names the grid and the report columns look up.
    Query1.add(QStringLiteral(" select %1.pro_no as \"pro_no\", %1.pro_name as \"pro_name\", sum(%1.pro_qty) as \"sqty\", "
                              "sum(%1.total) as \"st\", null as \"mcount_pro_no\", ")
                   .arg(line));
    // The product's lines over all dates and kinds; empty when it has none.
    Query1.add(QStringLiteral(" (select sum(x.pro_qty) from %1 x where x.pro_no = %1.pro_no) as \"msum_pro_qty\", "
                              "(select sum(x.total) from %1 x where x.pro_no = %1.pro_no) as \"msum_total\" ")
                   .arg(line));
    Query1.add(QStringLiteral(" from %1 ").arg(line));
    // The select has a single table and no join condition, so the period has to open the where
    // clause itself; the kind condition then follows it.
    addPeriodCondition(Query1, id, line + ".inv_date", QStringLiteral(" where "));
    // Only the sale kind is compared as a bare number on dialect "2".
    addKindCondition(Query1, id, line + ".inv_no", digit, sales);
    // Grouping by name as well means that a product stored under two names in the period gives two
    // rows. The subqueries go by pro_no alone and show the same overall sums on both.
    Query1.add(QStringLiteral(" group by %1.pro_no, %1.pro_name ").arg(line));
    // Entry 1 ranks by amount, and other values, including no selection, rank by quantity. The
    // product code settles ties, so equal products keep the same order from run to run.
    Query1.add(RadioGroup1->itemIndex() == 1 ? QStringLiteral(" order by \"st\" desc, \"pro_no\" ")
                                             : QStringLiteral(" order by \"sqty\" desc, \"pro_no\" "));
  }
  // The grand total is taken as the rows are read, and kept only for a processing read to its end.
  shop::Money total;
  // Cleared before the read, so that a failed run does not leave the previous period's total to be
  // printed.
  grandTotal = 0;
  if (openQuery1Summing({{"st", &total}})) grandTotal = total;
}

void TBest_Buy::Button_CSVClick() {
  exportCsv(property("Tag").toInt() == 1 ? QStringLiteral("รายงานสินค้าที่ขายดี.csv") : QStringLiteral("รายงานสินค้าที่ซื้อมาก.csv"));
}

VELMORA_REGISTER_WINDOW(TBest_Buy)
