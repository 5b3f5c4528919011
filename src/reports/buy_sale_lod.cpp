/*
 * Lists the document lines of a period, sales or purchases, and works out totals that include
 * discounts and tax. The constructor builds a layout common to both directions; the first
 * activation stores the direction in Tag and then sets titles and captions. Processing reads the
 * lines, sums them, gets the discounts separately and sends the totals to the window and both
 * reports. Each report object serves two layouts, and preview selects one right before showing it.
 */
#include "reports/buy_sale_lod.h"

#include "core/program_globals.h"
#include "core/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace reports;

Trbuy_sale_lod::Trbuy_sale_lod(QWidget *parent) : ReportWindow(QStringLiteral("Trbuy_sale_lod"), parent) {
  setPlacement(Placement::TopLeft, {4, 4});
  addPeriod(Preset::Today);
  // The order of the entries matters: the query turns entries 0 to 2 into product types 1 to 3,
  // and entry 3 stands for all.
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  จาก     "),
                          {QStringLiteral("อุปกรณ์"), QStringLiteral("หมอนวด"), QStringLiteral("อื่น ๆ"),
                           QStringLiteral("ทั้งหมด")},
                          3);
  topRow()->addStretch(1);
  addProcessButton([this] { SpeedButton3Click(); });
  QList<QWidget *> rowButtons =
      addLineReportButtons(QuickRep1, QuickRep2, [this](report::Report &r, int kind) { preview(r, kind); });
  // The export button joins the report buttons so that the whole list is enabled and disabled with
  // the rows.
  rowButtons << addButton("SpeedButton8", QStringLiteral("Export"), [this] { SpeedButton8Click(); });
  addCloseButton();
  addGrid("DBGrid1", {{"of_no", QStringLiteral("สนง"), {}, true},
                      {"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                      {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                      {"CUST_NO", QStringLiteral("ลูกค้า")},
                      {"PRO_NAME", QStringLiteral("รายการสินค้า"), {}, false, 200},
                      {"PRO_QTY", QStringLiteral("จำนวน"), kMask},
                      {"PRO_UNIT", QStringLiteral("หน่วยนับ"), {}, true},
                      {"tt_price", QStringLiteral("เป็นเงิน"), QStringLiteral("###,###,##0.00")},
                      {"DISCOUNT", QStringLiteral("ลด%"), kMask},
                      {"Total_price", QStringLiteral("รวม"), QStringLiteral("###,###,##0.00")},
                      {"Total_rate_vat", QStringLiteral("มูลค่าภาษี"), QStringLiteral("###,###,##0.00")},
                      {"total", QStringLiteral("รวมสุทธิ"), QStringLiteral("###,###,##0.00")}});
  totals_ = addLineTotals(QStringLiteral("ส่วนลดรวมบาท"), QStringLiteral("หลังหักส่วนลดรวมบาท"));
  enableWithRows(rowButtons);

  // spec1_ and spec2_ go in with their reports here, and preview later passes the same pairs to
  // setLineReportKind. Keep each spec with its own report.
  buildDocumentLineReports(QuickRep1, spec1_, QuickRep2, spec2_, {}, QStringLiteral("ใบสำคัญ"), QStringLiteral("total"));
}

void Trbuy_sale_lod::FormActivate() {
  if (!firstActivationNow()) return;
  // The mode is stored as text. An empty or non-numeric value turns into 0 and so opens the window
  // for purchases.
  setProperty("Tag", globals().buy_sale_lod_mode.toInt());
  const bool sales = property("Tag").toInt() == 1;
  const QString title = sales ? QStringLiteral("รายการขาย-จำหน่าย") : QStringLiteral("รายการซื้อ-นำเข้า");
  setWindowTitle(title);
  setLabel(QuickRep1, "title", title);
  setLabel(QuickRep2, "title", title);
  setGridTitle("CUST_NO", sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
  setLabel(QuickRep2, "h_cust_no", sales ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
  RadioGroup2->setItemIndex(3);
  // The product type choice is hidden for purchases, and the query reads it only for sales, so the
  // two tests have to stay in step.
  RadioGroup2->setVisible(sales);
  takePeriod();
  updateRowButtons();
  guardEvent([this] {
    // The setting is read from the database and can fail, hence the guard. It decides which totals
    // are shown and also which kind digit the query uses.
    haveVat_ = shop::Settings::read(Database1).vatSystem;
    showTotalsByVat();
  });
}

void Trbuy_sale_lod::showTotalsByVat() {
  // The base class name is needed: a plain call would find only this function, which hides the
  // inherited one of the same name and takes no arguments.
  ReportWindow::showTotalsByVat(haveVat_, totals_, {&QuickRep1, &QuickRep2});
}

void Trbuy_sale_lod::SpeedButton3Click() {
  const QString id = beginProcessing();
  const bool sales = property("Tag").toInt() == 1;
  // The two table names are the only difference in most of the select. Sales read invoice with
  // invoice1, purchases order0 with order1.
  const QString head = sales ? QStringLiteral("invoice") : QStringLiteral("order0");
  const QString line = sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
  const QString digit = kindDigit(haveVat_, sales);
  if (knownDialect(id)) {
    Query1.add(QStringLiteral(" select %1.inv_no as \"inv_no\", %1.inv_date as \"inv_date\", %1.of_no as \"of_no\", "
                              "%1.cust_disc as \"cust_disc\", ")
                   .arg(head));
    Query1.add(QStringLiteral(" %1.auto as \"AUTO\", %1.cust_no as \"CUST_NO\", %1.pro_no as \"PRO_NO\", "
                              "%1.pro_name as \"PRO_NAME\", %1.attrib as \"ATTRIB\", %1.attrib2 as \"ATTRIB2\", "
                              "%1.pro_qty as \"PRO_QTY\", %1.pro_unit as \"PRO_UNIT\", %1.unit_price as \"UNIT_PRICE\", "
                              "%1.price as \"price\", %1.discount as \"DISCOUNT\", ")
                   .arg(line));
    // tt_price is worked out from quantity and unit price, so 4 at 25 give 100, while Total_price
    // is the line price as stored. A null counts as 0 in both, which keeps the sums usable.
    Query1.add(QStringLiteral(" coalesce(%1.pro_qty,0) * coalesce(%1.unit_price,0) as \"tt_price\", "
                              "coalesce(%1.price,0) as \"Total_price\", %1.tax as \"tax\", "
                              "coalesce(%1.tax,0) as \"Total_rate_vat\", %1.total as \"total\" ")
                   .arg(line));
    Query1.add(QStringLiteral(" from %1, %2 where %1.inv_no = %2.inv_no ").arg(head, line));
    addPeriodCondition(Query1, id, head + ".inv_date");
    addKindCondition(Query1, id, head + ".inv_no", digit);
    if (sales) {
      const int item = RadioGroup2->itemIndex();
      // Entry 1 becomes type 2, for example. Entry 3, or no selection, takes all types except 4; a
      // line whose type is null fits neither condition, because SQL does not treat a comparison
      // with null as true.
      if (item >= 0 && item < 3) Query1.add(QStringLiteral(" and invoice1.pro_type = :ptype ")).bind(":ptype", item + 1);
      else Query1.add(QStringLiteral(" and invoice1.pro_type <> :ptype ")).bind(":ptype", 4);
    }
    // A document's lines stay together, so its footer prints once.
    Query1.add(QStringLiteral(" order by %1.inv_no, %2.auto ").arg(head, line));
  }
  // The line sums are taken as the rows are read.
  shop::Money total, tax;
  // After a failed read the member sums keep their former values, since the partial ones are only
  // in the local variables.
  if (!openQuery1Summing({{"Total_price", &total}, {"Total_rate_vat", &tax}})) return;

  sumTotal = total;
  sumTax = tax;
  // Asked for separately because cust_disc belongs to the document and comes back on each of its
  // lines: summed over the rows, a document with three lines would count three times.
  sumDiscount = periodDiscounts(head, digit);
  // With lines of 1000, discounts of 50 and tax of 66.50, the amount after discount is 950 and the
  // net is 1016.50.
  sumAfter = sumTotal - sumDiscount;
  sumNet = sumTotal - sumDiscount + sumTax;
  // Each entry names the label in the window and the item in the reports that show the same
  // amount, so the screen and the print cannot drift apart.
  showTotals({{totals_.total, "total", sumTotal},
              {totals_.discount, "discount", sumDiscount},
              {totals_.after, "after", sumAfter},
              {totals_.tax, "tax", sumTax},
              {totals_.net, "net", sumNet}},
             {&QuickRep1, &QuickRep2});
  showTotalsByVat();
}

void Trbuy_sale_lod::preview(report::Report &r, int kind) {
  // The address tells which report was asked for, and with it which spec and column lists apply.
  if (&r == &QuickRep1) {
    // The layout is set on every call, in both branches, because the same report object may have
    // been left in the other kind by an earlier preview.
    if (kind == 1)
      setLineReportKind(r, spec1_, true, true, false, {}, {});
    else
      setLineReportKind(r, spec1_, false, true, true,
                        {"inv_no", "inv_date", "PRO_NAME", "tt_price", "DISCOUNT"}, {"tt_price"});
  } else {
    if (kind == 1)
      setLineReportKind(r, spec2_, true, false, false, {}, {});
    else
      setLineReportKind(r, spec2_, false, true, true, {"inv_no", "inv_date", "cust_no", "PRO_NAME", "DISCOUNT"}, {});
  }
  previewReport(r);
}

void Trbuy_sale_lod::SpeedButton8Click() {
  exportCsv(property("Tag").toInt() == 1 ? QStringLiteral("รายการขาย.csv") : QStringLiteral("รายการซื้อ.csv"));
}

VELMORA_REGISTER_WINDOW(Trbuy_sale_lod)
