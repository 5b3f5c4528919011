/*
 * Lists the sale lines of a period together with their documents, by the detail text of the line.
 * Enter in the text box, a pick and the process button all run the same RunQuery, which builds the
 * select, reads the rows and sums them on the way. The sums reach the members and the labels only
 * after a complete read. FormActivate sets the starting choice once, and the report is laid out in
 * the constructor with sums of its own.
 */
#include "reports/buy_sale_attrib.h"

#include "core/window_registry.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;


Trbuy_sale_attrib::Trbuy_sale_attrib(QWidget *parent) : ReportWindow(QStringLiteral("Trbuy_sale_attrib"), parent) {
  setPlacement(Placement::TopLeft, {10, 5});
  addPeriod(Preset::Today);
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  โดย  "),
                          {QStringLiteral("เฉพาะรายละเอียด"), QStringLiteral("ทั้งหมด")}, 1);
  Edit1 = addEdit("Edit1", "Label13", QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
  topRow()->addStretch(1);
  // Entry 0 searches for one text, so the box is emptied, enabled and given the focus. The box is
  // enabled first because a disabled widget does not accept the focus.
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    Edit1->setEnabled(i == 0);
    if (i == 0) {
      Edit1->clear();
      Edit1->setFocus(Qt::OtherFocusReason);
    }
  });
  // This slot is connected directly to the Qt signal, so it brings its own guard: a database error
  // must not escape from a slot into the event loop.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { RunQuery(); }); });
  processOnPick([this] { RunQuery(); });

  addProcessButton([this] { RunQuery(); });
  auto *b4 = addButton("SpeedButton4", QStringLiteral("รายงาน"), [this] { previewReport(QuickRep1); });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("Export CSV"), [this] { SpeedButton8Click(); });
  addCloseButton();
  // The type is written out because a bare braced list cannot stand to the left of +. The shared
  // amount columns are appended behind the columns of this window.
  addGrid("DBGrid1", QList<Column>{{"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                                 {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                                 {"inv_time", QStringLiteral("เวลา"), {}, true},
                                 {"cust_no", QStringLiteral("ลูกค้า"), {}, true},
                                 {"sale_no", QStringLiteral("พนักงาน"), {}, true},
                                 {"pro_name", QStringLiteral("รายการสินค้า"), {}, false, 170},
                                 {"attrib", QStringLiteral("รายละเอียด"), {}, false, 140}} +
                          lineAmountGridColumns("Total_vat"));
  // Clicking a row copies its detail text into the box. While entry 0 is chosen, Enter then
  // searches for that text without it being typed.
  connect(grid_, &QTableView::clicked, this, [this] { Edit1->setText(gridValue("attrib")); });
  l12_ = addTotal("Label11", QStringLiteral("รวม"), "Label12");
  l6_ = addTotal("Label3", QStringLiteral("ภาษี"), "Label6");
  l8_ = addTotal("Label5", QStringLiteral("รวมสุทธิ"), "Label8");
  enableWithRows({b4, b8});

  // total_vat here and Total_vat in the grid and the query differ only in letter case; they name
  // the same column.
  const QList<ReportColumn> cols = QList<ReportColumn>{{QStringLiteral("เลขใบสำคัญ"), "inv_no", 21},
                                                       {QStringLiteral("วันที่"), "inv_date", 17},
                                                       {QStringLiteral("รายการ"), "pro_name", 32},
                                                       {QStringLiteral("รายละเอียด"), "attrib", 26}} +
                                   lineAmountColumns("total_vat");
  const QString title = QStringLiteral("รายการขาย-จำหน่าย ตามรายละเอียด");
  buildListReport(QuickRep1, title, cols);
  auto *s = QuickRep1.summary(8);
  // Starts 30 to the left of the first summed column and is 29 wide, so it ends 1 before the sums
  // whatever the column widths are.
  s->addLabel("sc_all", {columnLeft(cols, "tt_price") - 30, 1, 29, 0}, QStringLiteral("รวมทั้งสิ้น"), {},
              report::Align::Right);
  addColumnSums(s, cols, {"tt_price", "Total_price", "total_rate_vat", "total_vat"}, "ss_");
}

void Trbuy_sale_attrib::FormActivate() {
  // A window is activated again whenever the user comes back to it. Without this test the choice
  // would jump back to entry 1 each time.
  if (!firstActivationNow()) return;
  setProperty("Tag", 1);
  setWindowTitle(QStringLiteral("รายการขาย-จำหน่าย ตามรายละเอียด"));
  updateRowButtons();
  RadioGroup1->setItemIndex(1);
  // Set explicitly because the choice already starts at entry 1, and the box should not depend on
  // a change signal that may not come.
  Edit1->setEnabled(false);
}

void Trbuy_sale_attrib::RunQuery() {
  const QString id = beginProcessing();
  if (knownDialect(id)) {
    // Both tables have columns such as inv_no and cust_no. The document's keep the plain alias and
    // the line's get the suffix _1 in the next part, so that names in the result stay distinct.
    Query1.add(QStringLiteral(
        " select invoice.inv_no as \"inv_no\", invoice.inv_date as \"inv_date\", invoice.inv_time as \"inv_time\", "
        "invoice.cust_no as \"cust_no\", invoice.cust_disc as \"cust_disc\", invoice.sale_no as \"sale_no\", "
        "invoice.sale_name as \"sale_name\", "));
    Query1.add(QStringLiteral(
        " invoice1.auto as \"auto\", invoice1.inv_no as \"inv_no_1\", invoice1.of_no as \"of_no\", invoice1.inv_date "
        "as \"inv_date_1\", invoice1.inv_time as \"inv_time_1\", invoice1.cust_no as \"cust_no_1\", invoice1.pro_no as "
        "\"pro_no\", invoice1.pro_name as \"pro_name\", invoice1.attrib as \"attrib\", invoice1.attrib2 as "
        "\"attrib2\", invoice1.pro_qty as \"pro_qty\", invoice1.pro_unit as \"pro_unit\", invoice1.unit_price as "
        "\"unit_price\", invoice1.earn as \"earn\", invoice1.warn_date as \"warn_date\", invoice1.discount as "
        "\"discount\", invoice1.v_status as \"v_status\", invoice1.price as \"price\", invoice1.s_price as "
        "\"s_price\", invoice1.fg_bill as \"fg_bill\", invoice1.p_bill as \"p_bill\", invoice1.tax_rate as "
        "\"tax_rate\", invoice1.tax as \"tax\", invoice1.total as \"total\", invoice1.cut_stock as \"cut_stock\", "
        "invoice1.stk_post as \"stk_post\", "));
    // A null in a product or a sum would make the whole result null, so missing values count as 0:
    // 3 pieces at 20 give 60, and a line without a quantity gives 0.
    Query1.add(QStringLiteral(
        " coalesce(invoice1.pro_qty,0) * coalesce(invoice1.unit_price,0) as \"Tt_price\", coalesce(invoice1.price,0) "
        "as \"Total_price\", coalesce(invoice1.tax,0) as \"Total_rate_vat\", coalesce(invoice1.total,0) as "
        "\"Total_vat\" "));
    // An inner join: a line without its document does not appear, and neither does a document
    // without lines. It also supplies the where clause that the following conditions extend.
    Query1.add(QStringLiteral(" from  invoice , invoice1 where invoice.inv_no = invoice1.inv_no "));
    // The period is tested against the date of the document, not the date stored on the line.
    addPeriodCondition(Query1, id, "invoice.inv_date");
    // Entry 0 compares the whole detail text, so "red" does not find "red large". The text goes in
    // as a bound value and needs no quoting.
    if (RadioGroup1->itemIndex() == 0) Query1.add(QStringLiteral(" and invoice1.attrib =:psale_no ")).bind(":psale_no", Edit1->text());
    else Query1.add(QStringLiteral(" and invoice1.attrib <>:psale_no ")).bind(":psale_no", Edit1->text() + "%");
    Query1.add(QStringLiteral(" order by invoice1.auto "));
  }
  // The totals are taken as the rows are read.
  shop::Money t, v;
  // The sums collect in local variables, and a failed read returns here. T, V and the labels are
  // then not given a partial sum.
  if (!openQuery1Summing({{"Total_vat", &t}, {"Total_rate_vat", &v}})) return;
  T = t;
  V = v;
  l12_->setText(money(T, kGrid));
  l6_->setText(money(V, kGrid));
  l8_->setText(money(T, kGrid));
}

VELMORA_REGISTER_WINDOW(Trbuy_sale_attrib)
