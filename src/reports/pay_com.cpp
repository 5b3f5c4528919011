/*
 * Lists the invoice lines with pro_type 2 for a period and prints them in two layouts from one
 * report object. The constructor lays out the widgets, the grid and QuickRep1; SpeedButton3Click
 * then builds the select, fills the grid and keeps the totals in report_sums. preview switches the
 * bands of QuickRep1 between payment list and receipt sheet just before showing it. The report's
 * captions are filled in at print time from the chosen dates and the text of a menu item.
 */
#include "reports/pay_com.h"

#include "core/main_window.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;

namespace {

// The field names double as parts of report element names: preview looks up "h_" plus the field,
// and the summary sums are named "ss_" plus the field. Renaming a field means changing those
// lookups as well. The widths add up to 195, so a wider column needs the same amount taken from
// another to keep that total.
const QList<ReportColumn> kCols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 21},
                                   {QStringLiteral("วันที่"), "inv_date", 17},
                                   {QStringLiteral("ชื่อ"), "pro_name", 36},
                                   {QStringLiteral("จำนวน"), "pro_qty", 12, kMask},
                                   {QStringLiteral("รวมราคาขาย"), "tt_price", 20, kMask},
                                   {QStringLiteral("ขายหน่วยละ"), "unit_price", 18, kMask},
                                   {QStringLiteral("จ่ายหน่วยละ"), "com_price", 18, kMask},
                                   {QStringLiteral("รวมจ่าย"), "tt_com_price", 20, kMask},
                                   {QStringLiteral("ชื่อผู้รับเงิน"), "sign", 33}};
} // namespace

Trpay_com::Trpay_com(QWidget *parent) : ReportWindow(QStringLiteral("Trpay_com"), parent) {
  setPlacement(Placement::TopLeft, {10, 5});
  setWindowTitle(QStringLiteral("  รายงานการจ่ายค่าตอบแทน"));
  addPeriod(Preset::Today);
  processOnPick([this] { SpeedButton3Click(); });
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  โดย  "), {QStringLiteral("เฉพาะรายชื่อ"), QStringLiteral("ทั้งหมด")}, 1);
  Edit1 = addEdit("Edit1", "Label13", QStringLiteral("ข้อมูลที่ต้องการค้นหา"));
  // The default, index 2, sorts by Pro_Name, which puts lines of the same name next to one another
  // for the group footer on pro_no.
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  จัดเรียงโดย  "),
                          {QStringLiteral("วันที่"), QStringLiteral("เลขที่อุปกรณ์"), QStringLiteral("หมอนวด")}, 2);
  topRow()->addStretch(1);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { SpeedButton3Click(); }); });

  addProcessButton([this] { SpeedButton3Click(); });
  auto *b4 = addButton("SpeedButton4", QStringLiteral("รายงาน"), [this] { preview(1); });
  auto *b5 = addButton("SpeedButton5", QStringLiteral("ใบรับเงิน"), [this] { preview(2); });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("Export CSV"), [this] { SpeedButton8Click(); });
  addCloseButton();
  addGrid("DBGrid1", {{"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                      {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                      {"inv_time", QStringLiteral("เวลา"), {}, true},
                      {"accessory_no", QStringLiteral("โต๊ะ"), {}, false, 60},
                      {"cust_no", QStringLiteral("ลูกค้า"), {}, true},
                      {"sale_no", QStringLiteral("พนักงาน"), {}, true},
                      {"pro_no", QStringLiteral("รหัส")},
                      {"pro_name", QStringLiteral("ชื่อหมอนวด / พนักงาน"), {}, false, 150},
                      {"pro_qty", QStringLiteral("จำนวน"), kGrid},
                      {"pro_unit", QStringLiteral("หน่วยนับ"), {}, true},
                      {"unit_price", QStringLiteral("ราคาขายหน่วยละ"), kGrid},
                      {"Tt_price", QStringLiteral("รวมราคาขาย"), kGrid},
                      {"discount", QStringLiteral("ลด%"), {}, true},
                      {"com_price", QStringLiteral("ค่าตอบแทนหน่วยละ"), kGrid},
                      {"tt_com_price", QStringLiteral("รวมค่าตอบแทน"), kGrid},
                      {"Total_price", QStringLiteral("รวม"), kGrid, true},
                      {"Total_rate_vat", QStringLiteral("ภาษี"), kGrid, true},
                      {"Total_vat", QStringLiteral("รวมสุทธิ"), kGrid, true}});
  // A click copies the name exactly as stored, which the exact comparison in SpeedButton3Click
  // needs. It neither runs the query nor changes RadioGroup1, so the name has an effect only once
  // item 0 is chosen.
  connect(grid_, &QTableView::clicked, this, [this] { Edit1->setText(gridValue("pro_name")); });
  l12_ = addTotal("Label11", QStringLiteral("รวม"), "Label12");
  l8_ = addTotal("Label5", QStringLiteral("รวมราคาขาย"), "Label8");
  l15_ = addTotal("Label14", QStringLiteral("รวมค่าตอบแทน"), "Label15");
  enableWithRows({b4, b5, b8});

  // The title is left empty because it depends on groupName and is set in the onBeforePrint
  // handler below.
  buildListReport(QuickRep1, {}, kCols, report::Orientation::Portrait, true);
  QuickRep1.detail()->addLabel("d_sign", {columnTextLeft(kCols, "sign"), 0.5, 29, 0}, QStringLiteral("______________"));
  // This footer is the receipt line of one person: name, coupon number, a line to sign on and the
  // sum of tt_com_price. preview turns it on for kind 2 and off for kind 1.
  auto *g = QuickRep1.addGroupFooter("pro_no", 7);
  g->addLabel("g_name_caption", {0, 0.5, 20, 0}, QStringLiteral("ชื่อ"));
  g->addField("g_pro_name", {20, 0.5, 50, 0}, "pro_name");
  g->addLabel("g_coupon_caption", {72, 0.5, 16, 0}, QStringLiteral("เลขคูปอง"));
  g->addField("g_inv_no", {88, 0.5, 24, 0}, "inv_no");
  g->addLabel("g_sign", {114, 0.5, 22, 0}, QStringLiteral("______________"));
  g->addSum("gs_tt_com_price", {columnLeft(kCols, "tt_com_price"), 0.5, 19, 0}, "tt_com_price", kMask);
  auto *s = QuickRep1.summary(8);
  // The caption starts 25 left of the pro_qty column and is 24 wide, so it ends 1 short of that
  // column.
  s->addLabel("sc_all", {columnLeft(kCols, "pro_qty") - 25, 1, 24, 0}, QStringLiteral("รวมทั้งสิ้น"), {}, report::Align::Right);
  addColumnSums(s, kCols, {"tt_price", "tt_com_price"}, "ss_");
  // Runs at print time, so the period printed is the one in the date pickers at that moment, not
  // the one in force when the rows were read.
  QuickRep1.onBeforePrint([this] {
    const QString g0 = groupName();
    setLabel(QuickRep1, "title", QStringLiteral("รายการจ่ายค่าตอบแทน") + g0);
    setLabel(QuickRep1, "period", QStringLiteral("ตั้งแต่วันที่ ") + DateToBuddhistText(Picker1->date()) +
                                      QStringLiteral("  ถึงวันที่ ") + DateToBuddhistText(Picker2->date()));
    setLabel(QuickRep1, "h_pro_name", QStringLiteral("ชื่อ") + g0);
    setLabel(QuickRep1, "g_name_caption", QStringLiteral("ชื่อ") + g0);
  });
}

// The group's name is whatever the menu item mmmenu_food0 currently shows. Without a main window
// or that item the result is empty, and the captions built from it keep just their fixed part.
QString Trpay_com::groupName() const {
  if (TMAIN *m = globals().MAIN)
    if (QAction *a = m->item(QStringLiteral("mmmenu_food0"))) return a->text();
  return {};
}

void Trpay_com::FormActivate() {
  // What follows runs on the first activation only, so later visits keep the user's choices. It
  // also means the grid titles below do not follow a later change of the configured name or the
  // menu text.
  if (!firstActivationNow()) return;
  setProperty("Tag", 1);
  updateRowButtons();
  RadioGroup1->setItemIndex(1);
  Edit1->setEnabled(false);
  setGridTitle("accessory_no", globals().cfg_accessory_name);
  setGridTitle("pro_name", QStringLiteral("ชื่อ") + groupName());
}

void Trpay_com::SpeedButton3Click() {
  const QString id = beginProcessing();
  if (knownDialect(id)) {
    // These names are already selected from invoice. allColumnsSql gets them so that columns such
    // as inv_no, which invoice1 has too, do not appear twice in the result.
    QStringList taken = {"inv_no", "inv_date", "inv_type", "inv_time", "cust_no", "cust_disc", "sale_no", "sale_name"};
    Query1.add(QStringLiteral(" select invoice.inv_no as \"inv_no\", invoice.inv_date as \"inv_date\", invoice.inv_type "
                              "as \"inv_type\", invoice.inv_time as \"inv_time\", invoice.cust_no as \"cust_no\", "
                              "invoice.cust_disc as \"cust_disc\", invoice.sale_no as \"sale_no\", invoice.sale_name as "
                              "\"sale_name\", "));
    Query1.add(allColumnsSql("invoice1", taken) + QStringLiteral(", "));
    // Both products are worked out per line, with null counted as 0 so that a missing price cannot
    // turn the result into null. A quantity of 2 at unit_price 300 and com_price 120 gives
    // Tt_price 600 and tt_com_price 240.
    Query1.add(QStringLiteral(
        " coalesce(invoice1.pro_qty,0) * coalesce(invoice1.unit_price,0) as \"Tt_price\", coalesce(invoice1.pro_qty,0) "
        "* coalesce(invoice1.com_price,0) as \"tt_com_price\", coalesce(invoice1.price,0) as \"Total_price\", "
        "coalesce(invoice1.tax,0) as \"Total_rate_vat\", coalesce(invoice1.total,0) as \"Total_vat\" "));
    // An inner join: an invoice without lines, or a line without its invoice, does not show up.
    Query1.add(QStringLiteral(" from invoice, invoice1 where invoice.inv_no = invoice1.inv_no "));
    addPeriodCondition(Query1, id, "invoice.inv_date");
    Query1.add(QStringLiteral(" and invoice1.pro_type = :ppro_type ")).bind(":ppro_type", 2);
    // The whole name must match, so part of a name finds nothing. Binding it keeps a quote in the
    // name from breaking the statement.
    if (RadioGroup1->itemIndex() == 0) Query1.add(QStringLiteral(" and invoice1.Pro_Name = :ppro_name ")).bind(":ppro_name", Edit1->text());
    // The entries follow the items of RadioGroup2 by position. With nothing selected the index is
    // -1, which std::max turns into 0, the date order. The column invoice1.auto then settles the
    // order of lines that tie.
    static const QStringList orders = {QStringLiteral("invoice.Inv_date"), QStringLiteral("invoice.Accessory_no"),
                                       QStringLiteral("invoice1.Pro_Name")};
    Query1.add(QStringLiteral(" order by ") + orders.value(std::max(0, RadioGroup2->itemIndex())) +
               QStringLiteral(", invoice1.auto "));
  }
  // The sums are taken as the rows are read.
  std::array<shop::Money, 7> sums{};
  // The names must match the aliases in the select above. The sums go into a local array first, so
  // a failed open returns here with report_sums and the labels still holding the previous result.
  if (!openQuery1Summing({{"Total_vat", &sums[0]}, {"Total_rate_vat", &sums[4]}, {"tt_com_price", &sums[1]}})) return;
  report_sums = sums;
  report_sums[6] = report_sums[0];
  l12_->setText(money(report_sums[0], kGrid));
  l8_->setText(money(report_sums[0], kGrid));
  l15_->setText(money(report_sums[1], kGrid));
}

// Both buttons share QuickRep1, so each call has to set every switch for its own kind; a setting
// left out would carry over from the preview before. Kind 1 prints the detail lines, kind 2 the
// group footers.
void Trpay_com::preview(int kind) {
  auto &r = QuickRep1;
  r.detail()->setEnabled(kind == 1);
  // The group footer's pointer is not kept, so its band is reached through one of its elements.
  r.element("g_pro_name")->band()->setEnabled(kind == 2);
  // On the receipt sheet the column headings go, apart from the one over the signatures. The sales
  // total goes with them, while the total of tt_com_price stays in both layouts.
  for (const ReportColumn &c : kCols) showElement(r, "h_" + c.field, kind == 1 || c.field == "sign");
  showElement(r, "ss_tt_price", kind == 1);
  previewReport(r);
}

VELMORA_REGISTER_WINDOW(Trpay_com)
