/*
 * Lists sale lines whose document falls in a date and time window and prints them in two layouts,
 * the second in landscape. The constructor builds the controls, the grid and both reports;
 * FormActivate() then fits captions and totals to the configuration on the first activation.
 * SpeedButton3Click() turns the inputs into Query1, adds up the lines as they are read and leaves
 * the results in report_sums, whose slot numbers double as keys of the QuickRep1 summary.
 * QuickRep2 sums its own columns instead. preview() adjusts the chosen layout just before it is
 * shown, so the summary of QuickRep1 needs a processing run first.
 */
#include "reports/buy_sale_name.h"

#include "core/program_globals.h"
#include "core/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;


Trbuy_sale_name::Trbuy_sale_name(QWidget *parent) : ReportWindow(QStringLiteral("Trbuy_sale_name"), parent) {
  setPlacement(Placement::TopLeft, {2, 5});
  addPeriod(Preset::Today);
  auto *timeLabel = new QLabel(QStringLiteral("เวลา"), this);
  // Left untouched, the two times cover a whole day. They are joined to the date keys and compared
  // as text, so they need leading zeros: "9:00:00" would sort after "10:00:00".
  Edit2 = new QLineEdit(QStringLiteral("00:00:00"), this);
  Edit2->setObjectName("Edit2");
  Edit3 = new QLineEdit(QStringLiteral("23:59:59"), this);
  Edit3->setObjectName("Edit3");
  for (QLineEdit *e : {Edit2, Edit3}) e->setMaximumWidth(80);
  topRow()->addWidget(timeLabel);
  topRow()->addWidget(Edit2);
  topRow()->addWidget(Edit3);
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  กำหนดพนักงานโดย   "),
                          {QStringLiteral("รหัส"), QStringLiteral("ชื่อ"), QStringLiteral("ทั้งหมด")}, 2);
  Edit1 = addEdit("Edit1", "Label13", QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
  topRow()->addStretch(1);
  // Connected after Edit1 and its label Label13 exist, because the handler uses both without a
  // null check.
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this] { RadioGroup1Click(); });
  for (QLineEdit *e : {Edit1, Edit2, Edit3})
    connect(e, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { SpeedButton3Click(); }); });

  addProcessButton([this] { SpeedButton3Click(); });
  // The preview buttons and the CSV button are gathered in one list so that enableWithRows() can
  // tie them to the presence of rows. The process and close buttons stay out of it, as they must
  // work on an empty grid.
  QList<QWidget *> rowButtons =
      addLineReportButtons(QuickRep1, QuickRep2, [this](report::Report &r, int kind) { preview(r, kind); });
  rowButtons << addButton("Button_CSV", QStringLiteral("Export  CSV"), [this] { Button_CSVClick(); });
  addCloseButton();
  addGrid("DBGrid1", QList<Column>{{"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                                 {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                                 {"inv_time", QStringLiteral("เวลา"), {}, false, 65},
                                 {"accessory_no", QStringLiteral("โต๊ะ"), {}, false, 50},
                                 {"cust_name", QStringLiteral("ชื่อลูกค้า"), {}, false, 110},
                                 {"pro_name", QStringLiteral("รายการ"), {}, false, 160}} +
                          lineAmountGridColumns("total") +
                          QList<Column>{{"sale_no", QStringLiteral("รหัสพนักงาน"), {}, true}});
  totals_ = addLineTotals(QStringLiteral("ส่วนลดรวม/บาท"), QStringLiteral("หลังหักส่วนลด"));
  enableWithRows(rowButtons);
  // A click on a line offers its seller as the next filter, as code or name to suit the chosen
  // search. With index 2, all staff, Edit1 is hidden and nothing is copied.
  connect(grid_, &QTableView::clicked, this, [this] {
    if (RadioGroup1->itemIndex() == 0) Edit1->setText(gridValue("sale_no"));
    else if (RadioGroup1->itemIndex() == 1) Edit1->setText(gridValue("sale_name"));
  });

  const QString title = QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน");
  spec1_.title = title;
  spec1_.cols = QList<ReportColumn>{{QStringLiteral("เลขใบสำคัญ"), "inv_no", 21},
                                    {QStringLiteral("วันที่"), "inv_date", 17},
                                    {QStringLiteral("พนักงาน"), "sale_no", 14},
                                    {QStringLiteral("รายการ"), "pro_name", 38}} +
                 lineAmountColumns("total");
  spec1_.sumFields = {"tt_price", "Total_price", "total_rate_vat", "total"};
  spec1_.footerKeys = {"inv_date", "sale_no"};
  // The keys are slot numbers of report_sums written as text. SpeedButton3Click() fills the values
  // by the same numbers and preview() finds the elements as "sc_" and "sv_" plus the key, so a key
  // must be changed in the three places together.
  spec1_.summary = {{"0", QStringLiteral("รวม")},
                    {"2", QStringLiteral("ส่วนลดรวม")},
                    {"3", QStringLiteral("หลังส่วนลดรวม")},
                    {"4", QStringLiteral("ภาษี")},
                    {"6", QStringLiteral("รวมสุทธิ")}};
  buildLineReport(QuickRep1, spec1_);
  for (report::Report *r : {&QuickRep1, &QuickRep2}) r->setPrintIfEmpty(true);

  spec2_.title = title;
  spec2_.orientation = report::Orientation::Landscape;
  spec2_.cols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 21},
                 {QStringLiteral("วันที่"), "inv_date", 17},
                 {QStringLiteral("เวลา"), "inv_time", 14},
                 {QStringLiteral("โต๊ะ"), "accessory_no", 14},
                 {QStringLiteral("ลูกค้า"), "cust_no", 16},
                 {QStringLiteral("รายการ"), "pro_name", 48},
                 {QStringLiteral("จำนวน"), "pro_qty", 13, kMask},
                 {QStringLiteral("เป็นเงิน"), "tt_price", 20, kMask},
                 {QStringLiteral("ลด %"), "discount", 11, kMask},
                 {QStringLiteral("รวม"), "Total_price", 20, kMask},
                 {QStringLiteral("ภาษี"), "total_rate_vat", 17, kMask},
                 {QStringLiteral("รวมสุทธิ"), "total", 20, kMask},
                 {QStringLiteral("พนักงาน"), "sale_no", 16}};
  spec2_.sumFields = {"tt_price", "Total_price", "total_rate_vat", "total"};
  spec2_.footerKeys = {"inv_no", "inv_date", "inv_time", "sale_no"};
  buildLineReport(QuickRep2, spec2_);
  auto *sum2 = QuickRep2.summary(8);
  // The caption starts 30 units left of the tt_price column and is 29 wide, which leaves a gap of
  // one unit before the first sum.
  sum2->addLabel("sc_all", {columnLeft(spec2_.cols, "tt_price") - 30, 1, 29, 0}, QStringLiteral("รวมทั้งสิ้น"), {},
                 report::Align::Right);
  addColumnSums(sum2, spec2_.cols, spec2_.sumFields, "ss_");
  // The sums are looked up under the "ss_" prefix given to addColumnSums() just above. Switching
  // off the reset keeps a grand total from being cleared once it has printed.
  for (const QString &f : spec2_.sumFields) QuickRep2.get<report::Sum>("ss_" + f)->setResetAfterPrint(false);
}

void Trbuy_sale_name::FormActivate() {
  // Later activations stop here, so the staff choice and times the user has set survive a switch
  // between windows.
  if (!firstActivationNow()) return;
  setProperty("Tag", globals().buy_sale_name_mode.toInt());
  if (property("Tag").toInt() == 1) setWindowTitle(QStringLiteral("รายงานการขายตามวันที่ - เวลา และพนักงาน"));
  updateRowButtons();
  // The group was already built with index 2, so the handler is called directly rather than left
  // to a change signal; it hides the search box.
  RadioGroup1->setItemIndex(2);
  RadioGroup1Click();
  // The caption of this column comes from the configuration. It is set in the grid and in
  // QuickRep2, the layout of the two that prints the column.
  setGridTitle("accessory_no", globals().cfg_accessory_name);
  setLabel(QuickRep2, "h_accessory_no", globals().cfg_accessory_name);
  // A setting of "0" shows the discount total and hides the tax; other values do the reverse. The
  // amount after discount is hidden here in both cases.
  const bool noVat = globals().cfg_have_vat == "0";
  showTotal(totals_.discount, noVat);
  showTotal(totals_.after, false);
  showTotal(totals_.tax, !noVat);
  if (!noVat) showTotal(totals_.discount, false);
}

void Trbuy_sale_name::RadioGroup1Click() {
  const bool one = RadioGroup1->itemIndex() < 2;
  // Label13 is the object name passed to addEdit() in the constructor; renaming it there without
  // changing it here would make this lookup return null.
  findChild<QLabel *>("Label13")->setVisible(one);
  Edit1->setVisible(one);
  if (one) {
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
  }
}

void Trbuy_sale_name::SpeedButton3Click() {
  const QString id = beginProcessing();
  const QString digit = kindDigit(globals().cfg_have_vat, true);
  // The bounds are built after beginProcessing() and take the form date key plus time, the same
  // shape as the expression they are compared with below.
  const QString begin = fromKey + Edit2->text().trimmed();
  const QString end = toKey + Edit3->text().trimmed();
  if (knownDialect(id)) {
    // These are the columns picked by hand from the document header. The list goes to
    // allColumnsSql() so that invoice1 columns of the same name do not appear twice; keep it in
    // step with the select that follows.
    QStringList taken = {"inv_no", "inv_date", "inv_type", "of_no", "inv_time", "cust_no", "cust_name", "cust_disc",
                         "sale_no", "sale_name"};
    Query1.add(QStringLiteral(" select invoice.inv_no as \"inv_no\", invoice.inv_date as \"inv_date\", "
                              "invoice.inv_type as \"inv_type\", invoice.of_no as \"of_no\", invoice.inv_time as "
                              "\"inv_time\", invoice.cust_no as \"cust_no\", invoice.cust_name as \"cust_name\", "
                              "invoice.cust_disc as \"cust_disc\", invoice.sale_no as \"sale_no\", "
                              "invoice.sale_name as \"sale_name\", "));
    Query1.add(allColumnsSql("invoice1", taken) + QStringLiteral(", "));
    // Tt_price is quantity times unit price, while Total_price is the stored line price: 3 pieces
    // at 40 with a price of 108 give 120 and 108. Nulls count as 0, so a blank field does not
    // blank the amount.
    Query1.add(QStringLiteral(" coalesce(invoice1.pro_qty,0) * coalesce(invoice1.unit_price,0) as \"Tt_price\", "
                              "coalesce(invoice1.price,0) as \"Total_price\", coalesce(invoice1.tax,0) as "
                              "\"Total_rate_vat\" "));
    // The inner join drops a document that has no lines.
    Query1.add(QStringLiteral(" from invoice, invoice1 where invoice.inv_no = invoice1.inv_no "));
    if (id == "1") {
      addPeriodCondition(Query1, id, "invoice.inv_date");
      Query1.add(QStringLiteral(" and invoice.inv_time >= :ptime1 and invoice.inv_time <= :ptime2 "));
      Query1.bind(":ptime1", Edit2->text()).bind(":ptime2", Edit3->text());
    } else {
      // Date and time are compared as one string, so the window is continuous. From 08:00 on the
      // 1st to 17:00 on the 3rd, a sale at 03:00 on the 2nd is included.
      Query1.add(QStringLiteral(" and ") + concatExpr(id, {dateKeyExpr(id, "invoice.inv_date"), "invoice.inv_time"}) +
                 QStringLiteral(" between :pbegin and :pend "));
      Query1.bind(":pbegin", begin).bind(":pend", end);
    }
    addKindCondition(Query1, id, "invoice.inv_no", digit);
    if (id == "1") Query1.add(QStringLiteral(" and invoice.inv_type <> :pinv_type ")).bind(":pinv_type", "3");
    // Code is an exact match and name a prefix match, where an empty box binds just "%". The
    // default case still binds :psale, but with <> against a fixed text, which passes other
    // non-null staff codes.
    switch (RadioGroup1->itemIndex()) {
    case 0: Query1.add(QStringLiteral(" and invoice.sale_no = :psale ")).bind(":psale", Edit1->text()); break;
    case 1: Query1.add(QStringLiteral(" and invoice.sale_name like :psale ")).bind(":psale", Edit1->text() + "%"); break;
    default: Query1.add(QStringLiteral(" and invoice.sale_no <> :psale ")).bind(":psale", "q4er89123"); break;
    }
    // A document's lines stay together, so its summary line prints once.
    Query1.add(QStringLiteral(" order by invoice.inv_no, invoice1.auto "));
  }
  // The line sums are taken as the rows are read.
  shop::Money lines, tax;
  // On failure the method leaves before report_sums is touched, so the sums of the previous run
  // stay in place.
  if (!openQuery1Summing({{"Total_price", &lines}, {"Total_rate_vat", &tax}})) return;
  // Slots 1 and 5 are not assigned below and stay at 0.
  report_sums.fill(0);
  report_sums[0] = lines;
  report_sums[4] = tax;
  // The header discounts of the dates (every document of the kind, whoever sold it).
  report_sums[2] = periodDiscounts("invoice", digit);
  report_sums[3] = report_sums[0] - report_sums[2];
  // Tax is added after the discount is taken off: lines of 1000, discounts of 50 and tax of 70
  // give 950 in slot 3 and 1020 here.
  report_sums[6] = report_sums[3] + report_sums[4];
  QList<ShownTotal> shown;
  // Each screen label is paired with its slot, and the slot number as text is the summary key.
  // QuickRep2 is not passed, since it adds up its columns while printing.
  for (const auto &[label, slot] : {std::pair{totals_.total, 0}, std::pair{totals_.discount, 2}, std::pair{totals_.after, 3}, std::pair{totals_.tax, 4}, std::pair{totals_.net, 6}})
    shown.append({label, QString::number(slot), report_sums[std::size_t(slot)]});
  showTotals(shown, {&QuickRep1});
}

void Trbuy_sale_name::preview(report::Report &r, int kind) {
  const bool noVat = globals().cfg_have_vat == "0";
  // The report is recognised by address; whatever is not QuickRep1 is handled with spec2_, so a
  // third layout would need its own branch.
  if (&r == &QuickRep1) {
    if (kind == 1) setLineReportKind(r, spec1_, true, false, false, {}, {});
    else
      setLineReportKind(r, spec1_, false, true, true,
                        {"inv_no", "inv_date", "sale_no", "pro_name", "pro_qty", "tt_price", "discount"}, {"tt_price"});
    // Mirrors the choice made for the screen totals, except that the amount after discount is
    // printed too when the setting is "0". Otherwise the tax line takes their place.
    for (const QString &n : {QStringLiteral("2"), QStringLiteral("3")}) {
      showElement(r, "sc_" + n, noVat);
      showElement(r, "sv_" + n, noVat);
    }
    showElement(r, "sc_4", !noVat);
    showElement(r, "sv_4", !noVat);
  } else {
    if (kind == 1) setLineReportKind(r, spec2_, true, false, false, {}, {});
    else
      setLineReportKind(r, spec2_, false, true, true,
                        {"cust_no", "inv_no", "inv_date", "sale_no", "pro_qty", "pro_name", "inv_time", "discount"}, {});
  }
  previewReport(r);
}

void Trbuy_sale_name::Button_CSVClick() { exportCsv(QStringLiteral("สรุปการขายตามวันที่-เวลา และพนักงาน.csv")); }

VELMORA_REGISTER_WINDOW(Trbuy_sale_name)
