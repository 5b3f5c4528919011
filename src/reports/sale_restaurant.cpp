/*
 * Reports the lines of sale bills for a period in three windows that share one flow and differ in
 * their choices, conditions and titles. build() creates the widgets and both report forms and
 * calls the virtual methods for the differing parts. FormActivate then resets the choices and
 * reads the VAT mode into haveVat, which has to be known before RunQuery, since it decides the
 * kind condition and how the totals are shown. RunQuery joins bills to lines, lets addConditions
 * append the window's own filters, and keeps the sums in A, V and D. preview sets a report form to
 * its detail or summary variant just before showing it.
 */
#include "reports/sale_restaurant.h"

#include "core/program_globals.h"
#include "core/window_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;


Trep_sale_restaurant::Trep_sale_restaurant(const QString &className, QWidget *parent) : ReportWindow(className, parent) {
  // During this constructor virtual calls reach only the base versions, so build() runs here for
  // the base window alone. The derived windows call build() in their own constructors, where their
  // overrides are in effect.
  if (className == QLatin1String("Trep_sale_restaurant")) build();
}

void Trep_sale_restaurant::addPlaceChoice(const QString &title, const QString &one, const QString &caption) {
  RadioGroup1 = addChoice("RadioGroup1", title, {QStringLiteral("รวมทั้งหมด"), one});
  Edit1 = addEdit("Edit1", "Label13", caption, nullptr, 80);
  // Each switch empties the box, so a number typed earlier does not carry over into the next
  // choice. The box takes input only while a single place is chosen.
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    Edit1->clear();
    Edit1->setEnabled(i == 1);
    if (i == 1) Edit1->setFocus(Qt::OtherFocusReason);
  });
}

void Trep_sale_restaurant::addPlaceCondition(db::Query &q) {
  // The number is compared with the place on the line, not the one on the bill. With all places
  // chosen nothing is added.
  if (RadioGroup1->itemIndex() == 1) q.add(QStringLiteral(" and invoice1.accessory_no = :pacc ")).bind(":pacc", Edit1->text());
}

void Trep_sale_restaurant::buildChoices() {
  addPlaceChoice(QStringLiteral("  โต๊ะ   "), QStringLiteral("เฉพาะโต๊ะ"), QStringLiteral("โต๊ะเลขที่"));
}

void Trep_sale_restaurant::addConditions(db::Query &q) {
  addPlaceCondition(q);
  // Keeps bills of type 2, the same value that the restaurant item of Trep_restaurant_only
  // selects.
  q.add(QStringLiteral(" and invoice.inv_type = :pinv_type ")).bind(":pinv_type", "2");
}

void Trep_sale_room::buildChoices() {
  addPlaceChoice(QStringLiteral("  ห้องพัก  "), QStringLiteral("เฉพาะห้อง"), QStringLiteral("ห้องพักเลขที่"));
  RadioGroup2 = addChoice("RadioGroup2", {},
                          {QStringLiteral("รวมทั้งหมด"), QStringLiteral("จากห้องพัก"), QStringLiteral("การขาย บริการ"),
                           QStringLiteral("อาหาร")});
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] { ShowTotalsByVat(); });
}

void Trep_sale_room::addConditions(db::Query &q) {
  addPlaceCondition(q);
  q.add(QStringLiteral(" and invoice.inv_type = :pinv_type ")).bind(":pinv_type", "1");
  // Items 1 to 3 map to pro_type 0 to 2, so the food item, 3, binds 2. Item 0 or no selection
  // takes every type except 9. The kind picked here reaches the rows at the next RunQuery; the
  // change signal itself only refreshes the totals.
  const int item = RadioGroup2->itemIndex();
  if (item <= 0) q.add(QStringLiteral(" and invoice1.pro_type <> :ppro_type ")).bind(":ppro_type", 9);
  else q.add(QStringLiteral(" and invoice1.pro_type = :ppro_type ")).bind(":ppro_type", item - 1);
}

void Trep_restaurant_only::buildChoices() {
  RadioGroup1 = addChoice("RadioGroup1", QStringLiteral("  ประเภท     "),
                          {QStringLiteral("รวมทั้งหมด"), QStringLiteral("ห้องพัก"), QStringLiteral("ห้องอาหาร")});
  // The box must exist even though it is unused here, because the shared FormActivate and the grid
  // click write to Edit1 without a null check.
  Edit1 = new QLineEdit(this);   // the window's table box stays hidden
  Edit1->setObjectName("Edit1");
  Edit1->hide();
}

void Trep_restaurant_only::addConditions(db::Query &q) {
  // The item index doubles as the inv_type value: 1 for rooms, 2 for the restaurant. Item 0 adds
  // no type condition, while the pro_group condition applies to each choice.
  const int item = RadioGroup1->itemIndex();
  if (item == 1 || item == 2) q.add(QStringLiteral(" and invoice.inv_type = :pinv_type ")).bind(":pinv_type", QString::number(item));
  q.add(QStringLiteral(" and invoice1.pro_group <> :ppro_group ")).bind(":ppro_group", "0");
}

void Trep_sale_restaurant::build() {
  setPlacement(Placement::TopLeft, {1, 1});
  setWindowTitle(title());
  addPeriod(Preset::Today);
  buildChoices();
  topRow()->addStretch(1);
  addProcessButton([this] { SpeedButton3Click(); });
  reportButtons_ = addLineReportButtons(QuickRep1, QuickRep2, [this](report::Report &r, int kind) { preview(r, kind); });
  auto *b8 = addButton("SpeedButton8", QStringLiteral("Export"), [this] { SpeedButton8Click(); });
  addCloseButton();
  // The caption of PRO_NAME depends on the text of placeTitle(). The food window does not override
  // that method, so it gets the food caption too. A change to the base text must be made in this
  // comparison as well.
  addGrid("DBGrid1", {{"ACCESSORY_NO", placeTitle(), {}, false, 60},
                      {"inv_no", QStringLiteral("เลขใบสำคัญ"), {}, false, 95},
                      {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                      {"CUST_NO", QStringLiteral("ลูกค้า")},
                      {"PRO_NAME", placeTitle() == QLatin1String("โต๊ะ") ? QStringLiteral("รายการอาหาร")
                                                                       : QStringLiteral("รายการสินค้า"),
                       {}, false, 180},
                      {"PRO_QTY", QStringLiteral("จำนวน"), kGrid},
                      {"tt_price", QStringLiteral("เป็นเงิน"), kGrid},
                      {"PRO_UNIT", QStringLiteral("หน่วยนับ"), {}, true},
                      {"DISCOUNT", QStringLiteral("ลด%"), kGrid},
                      {"Total_price", QStringLiteral("รวม"), kGrid},
                      {"Total_rate_vat", QStringLiteral("มูลค่าภาษี"), kGrid},
                      {"Total_Vat", QStringLiteral("รวมสุทธิ"), kGrid}});
  // While one place is chosen, clicking a row copies its place into Edit1, ready for the next run.
  connect(grid_, &QTableView::clicked, this, [this] {
    if (RadioGroup1->itemIndex() == 1) Edit1->setText(gridValue("ACCESSORY_NO"));
  });
  totals_ = addLineTotals(QStringLiteral("ส่วนลดรวม"), QStringLiteral("หลังหักส่วนลดรวม"));
  enableWithRows({b8});

  // spec1_ and spec2_ are filled here, and preview passes them on each time it switches the
  // variant, so the reports must be built before any preview.
  buildDocumentLineReports(QuickRep1, spec1_, QuickRep2, spec2_, title().trimmed(), QStringLiteral("เลขใบสำคัญ"),
                           QStringLiteral("total_vat"));
}

void Trep_sale_restaurant::FormActivate() {
  if (!firstActivationNow()) return;
  setProperty("Tag", 1);
  for (QWidget *b : reportButtons_) b->hide();
  updateRowButtons();
  RadioGroup1->setItemIndex(0);
  Edit1->clear();
  Edit1->setEnabled(false);
  // The VAT mode is read last, after the choices and buttons have their starting state.
  guardEvent([this] { haveVat = shop::Settings::read(Database1).vatSystem; });
}

void Trep_sale_room::FormActivate() {
  if (!firstActivationPending()) return;
  // The base method returns nothing to show whether it did its work, so the first activation is
  // tested here as well. The base also sets Tag to 1, which is why the real mode is written after
  // that call. A mode that is not a number becomes 0 and keeps the normal title.
  const int tag = globals().sale_room_mode.toInt();
  Trep_sale_restaurant::FormActivate();
  setProperty("Tag", tag);
  if (tag == 1) {
    setWindowTitle(QStringLiteral("รายได้จากห้องพัก"));
    setLabel(QuickRep1, "title", QStringLiteral("รายได้จากห้องพัก"));
    setLabel(QuickRep2, "title", QStringLiteral("รายได้จากห้องพัก"));
  }
}

void Trep_sale_restaurant::updateReportButtons() {
  for (QWidget *b : reportButtons_) b->setVisible(rowCount() > 0);
}

void Trep_sale_restaurant::RunQuery() {
  const QString id = beginProcessing();
  const QString digit = kindDigit(haveVat, true);
  if (knownDialect(id)) {
    // Both tables have inv_no, inv_date, of_no and accessory_no, so the line's copies carry the
    // suffix _1 to keep the names distinct. The coalesce calls make a null quantity, price or tax
    // count as 0: quantity 2 at 150 gives a tt_price of 300, and a null quantity gives 0.
    QString lines = QStringLiteral(
        " select invoice.inv_no as \"inv_no\", invoice.inv_date as \"inv_date\", invoice.of_no as \"of_no\", "
        "invoice.cust_disc as \"cust_disc\", invoice1.auto as \"AUTO\", invoice1.cust_no as \"CUST_NO\", "
        "invoice1.pro_no as \"PRO_NO\", invoice1.pro_name as \"PRO_NAME\", invoice1.attrib as \"ATTRIB\", "
        "invoice1.attrib2 as \"ATTRIB2\", invoice1.pro_qty as \"PRO_QTY\", invoice1.pro_unit as \"PRO_UNIT\", "
        "invoice1.unit_price as \"UNIT_PRICE\", invoice1.price as \"price\", invoice1.discount as \"DISCOUNT\", "
        "coalesce(invoice1.pro_qty,0) * coalesce(invoice1.unit_price,0) as \"tt_price\", "
        "coalesce(invoice1.price,0) as \"Total_price\", invoice1.tax as \"tax\", coalesce(invoice1.tax,0) as "
        "\"Total_rate_vat\", invoice1.total as \"total\", coalesce(invoice1.total,0) as \"Total_Vat\", "
        "invoice.accessory_no as \"ACCESSORY_NO\", invoice1.inv_no as \"INV_NO_1\", invoice1.of_no as \"OF_NO_1\", "
        "invoice1.inv_ref as \"INV_REF\", invoice1.inv_date as \"INV_DATE_1\", invoice1.inv_time as \"INV_TIME\", "
        "invoice1.accessory_no as \"ACCESSORY_NO_1\", invoice1.pro_type as \"PRO_TYPE\", invoice1.pro_mix as "
        "\"PRO_MIX\", invoice1.pro_sale as \"PRO_SALE\", invoice1.pro_result as \"PRO_RESULT\", invoice1.earn as "
        "\"EARN\", invoice1.warn_date as \"WARN_DATE\", invoice1.v_status as \"V_STATUS\", invoice1.s_price as "
        "\"S_PRICE\", invoice1.fg_bill as \"FG_BILL\", invoice1.p_bill as \"P_BILL\", invoice1.tax_rate as "
        "\"TAX_RATE\", invoice1.old_total as \"OLD_TOTAL\", invoice1.cut_stock as \"CUT_STOCK\", invoice1.per_no as "
        "\"PER_NO\", invoice1.fg_send as \"FG_SEND\", invoice1.stk_post as \"STK_POST\"");
    if (selectsInvType()) lines += QStringLiteral(", invoice.inv_type as \"INV_TYPE\"");
    Query1.add(lines);
    // The join already opens the where clause, so the texts that addConditions appends start with
    // "and", and the order clause must come after them.
    Query1.add(QStringLiteral(" from  invoice , invoice1 where invoice.inv_no = invoice1.inv_no "));
    addPeriodCondition(Query1, id, "invoice.inv_date");
    addKindCondition(Query1, id, "invoice.inv_no", digit);
    addConditions(Query1);
    Query1.add(QStringLiteral(" order by invoice.inv_no, invoice1.auto "));
  }
  // The line sums are taken as the rows are read.
  shop::Money a, v;
  // The sums go into locals and reach A and V only after a successful read, so a failed run keeps
  // the former totals. The report buttons are updated before that return.
  const bool read = openQuery1Summing({{"Total_Vat", &a}, {"Total_rate_vat", &v}});
  updateReportButtons();
  if (!read) return;
  // A includes VAT, as it sums Total_Vat. With A 1070, V 70 and D 107, the total is 1000, and the
  // amounts after discount and net are both 963. ShowTotalsByVat then arranges the panel and both
  // reports for the VAT mode.
  A = a, V = v, D = periodDiscounts("invoice", digit);
  showTotals({{totals_.total, "total", A - V}, {totals_.discount, "discount", D}, {totals_.after, "after", A - D}, {totals_.tax, "tax", V}, {totals_.net, "net", A - D}},
             {&QuickRep1, &QuickRep2});
  ShowTotalsByVat();
}

void Trep_sale_restaurant::ShowTotalsByVat() { showTotalsByVat(haveVat, totals_, {&QuickRep1, &QuickRep2}); }

void Trep_sale_restaurant::preview(report::Report &r, int kind) {
  // The column titles "เป็นเงิน" and "ลด %" and the footer's sum of the gross amount belong to the
  // detail variant.
  const QStringList detailOnly = kind == 1 ? QStringList() : QStringList({"tt_price", "DISCOUNT"});
  // Kind 1 is the detail variant and leaves out no column. The other kind drops the document
  // number, date, item name, gross amount and discount; the second form also drops the customer.
  // Both variants share one report object, so the kind is set again before each preview.
  if (&r == &QuickRep1) {
    if (kind == 1) setLineReportKind(r, spec1_, true, true, false, {}, {});
    else setLineReportKind(r, spec1_, false, true, true, QStringList({"inv_no", "inv_date", "PRO_NAME"}) + detailOnly, {"tt_price"});
  } else {
    if (kind == 1) setLineReportKind(r, spec2_, true, false, false, {}, {});
    else
      setLineReportKind(r, spec2_, false, true, true, QStringList({"inv_no", "inv_date", "cust_no", "PRO_NAME"}) + detailOnly,
                        {});
  }
  previewReport(r);
}

VELMORA_REGISTER_WINDOW(Trep_sale_restaurant)
VELMORA_REGISTER_WINDOW(Trep_sale_room)
VELMORA_REGISTER_WINDOW(Trep_restaurant_only)
