/*
 * Shows the purchase or sale lines of a period, with a quantity and an amount total, arranged
 * either around the trading party or around the product. byName() decides between these two
 * arrangements for grid, report, filter and titles, while group1 decides between purchases and
 * sales and thereby which pair of tables is read. A click on a grid row stores a party name or
 * product code in picked, and the next SpeedButton1Click() limits the query to it if RadioGroup2
 * stands on a single one. Preview and CSV export then work on the rows of that run.
 */
#include "reports/history.h"

#include "core/orvyfunc.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace reports;


// byName() is asked from here on, so its answer must be ready during construction; an override in
// a derived class would not be reached yet.
Trep_history_pro::Trep_history_pro(const QString &className, QWidget *parent) : ReportWindow(className, parent) {
  setPlacement(Placement::TopLeft, {4, 4});
  addPeriod(Preset::Month);
  monthEndOnPick();
  // Index 0 is purchases and 1 is sales. The code tests for 1, so no selection counts as
  // purchases.
  group1 = addChoice("group1", QStringLiteral("  สินค้าที่..... "), {QStringLiteral("ซื้อ"), QStringLiteral("ขาย")});
  RadioGroup2 = addChoice("RadioGroup2", byName() ? QStringLiteral("  ผู้ขาย  ") : QStringLiteral("  สินค้า  "),
                          {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")});
  RadioGroup3 = addChoice("RadioGroup3", QStringLiteral(" เรียงลำดับโดย "),
                          {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
  Edit1 = addEdit("Edit1", "Label4",
                  byName() ? QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )") : QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )"),
                  nullptr, 200);
  topRow()->addStretch(1);
  connect(group1, &widgets::RadioGroup::changed, this, [this] { group1Click(); });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] { RadioGroup2Click(); });

  addButton("SpeedButton1", QStringLiteral("ประมวลผล"), [this] { SpeedButton1Click(); });
  // The report is built once in the constructor, so whatever depends on purchase or sale is set at
  // each preview. By product, the period line repeats the title in front of the dates.
  auto *b4 = addButton("SpeedButton4", QStringLiteral("รายงาน"), [this] {
    const QString t = group1->itemIndex() == 1 ? QStringLiteral(" ประวัติการขาย") : QStringLiteral(" ประวัติการซื้อ");
    setLabel(QrPro1, "title", t);
    const QString period = QStringLiteral(" ระหว่างวันที่ ") + fromText + QStringLiteral(" ถึงวันที่ ") + toText;
    setLabel(QrPro1, "period", byName() ? period : t + period);
    // The printed amount is a plain label filled from the last processing, not a sum made by the
    // report. A total of 0 or less prints as blank.
    setLabel(QrPro1, "sv_amount", amountTotal.value() > 0 ? money(amountTotal.amount()) : QString());
    setLabel(QrPro1, "h_cust_name", group1->itemIndex() == 1 ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ชื่อผู้ขาย"));
    previewReport(QrPro1);
  });
  auto *csv = addButton("Button_CSV", QStringLiteral("Export CSV"), [this] { Button_CSVClick(); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });
  // Both arrangements show the same lines with the leading column swapped. By product the product
  // code is shown too, since a click needs it for the filter.
  QList<Column> grid;
  if (byName())
    grid = {{"cust_name", QStringLiteral("ชื่อผู้ขาย"), {}, false, 160},
            {"of_no", QStringLiteral("สนง."), {}, true},
            {"pro_name", QStringLiteral("ชื่อสินค้า"), {}, false, 170},
            {"attrib", QStringLiteral("Lot No. - S/N")},
            {"inv_no", QStringLiteral("เลขที่ใบสำคัญ"), {}, false, 95},
            {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
            {"pro_qty", QStringLiteral("จำนวน"), kGrid},
            {"m_price", QStringLiteral("ราคา"), kGrid},
            {"tax_rate", {}, {}, true}};
  else
    grid = {{"pro_name", QStringLiteral("ชื่อสินค้า"), {}, false, 170},
            {"attrib", QStringLiteral("Lot No. - S/N")},
            {"cust_name", QStringLiteral("ชื่อผู้ขาย"), {}, false, 160},
            {"of_no", QStringLiteral("สาขา"), {}, true},
            {"inv_no", QStringLiteral("เลขที่ใบสำคัญ"), {}, false, 95},
            {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
            {"pro_qty", QStringLiteral("จำนวน"), kGrid},
            {"m_Price", QStringLiteral("ราคา"), kGrid},
            {"tax_rate", {}, {}, true},
            {"pro_no", QStringLiteral("รหัสสินค้า")}};
  addGrid("DBGrid4", grid);
  connect(grid_, &QTableView::clicked, this, [this] { DBGrid4CellClick(); });
  l13_ = addTotal("Label12", QStringLiteral("จำนวน / หน่วย :"), "Label13");
  l15_ = addTotal("Label14", QStringLiteral("รวมเงิน"), "Label15");
  enableWithRows({b4, csv});

  QList<ReportColumn> cols;
  if (byName())
    cols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 22}, {QStringLiteral("วันที่"), "inv_Date", 18},
            {QStringLiteral("ชื่อสินค้า"), "pro_name", 46},  {QStringLiteral("ชื่อผู้ขาย"), "cust_name", 40},
            {QStringLiteral("ราคา"), "m_price", 22, kGrid},  {QStringLiteral("จำนวน"), "Pro_Qty", 18, kGrid},
            {QStringLiteral("Lot No. - S/N"), "attrib", 32}};
  else
    cols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 24}, {QStringLiteral("วันที่"), "inv_Date", 20},
            {QStringLiteral("ชื่อสินค้า"), "pro_name", 62},  {QStringLiteral("รหัสสินค้า"), "pro_no", 32},
            {QStringLiteral("ราคา"), "m_price", 30, kGrid},  {QStringLiteral("จำนวน"), "Pro_Qty", 28, kGrid}};
  buildListReport(QrPro1, {}, cols, report::Orientation::Portrait, true);
  QrPro1.setMargins(10, 12, 10, 5);
  auto *s = QrPro1.summary(8);
  // The caption begins 25 units before the price column and is 24 wide, so it ends one unit short
  // of the amount.
  s->addLabel("sc_amount", {columnLeft(cols, "m_price") - 25, 1, 24, 0}, QStringLiteral("รวมเงิน"), {}, report::Align::Right);
  s->addLabel("sv_amount", {columnLeft(cols, "m_price"), 1, 29, 0}, {}, {}, report::Align::Right);
}

// The one source of the window caption: activation, a change of group1 and the end of a processing
// run take it from here, so the four wordings stay consistent.
QString Trep_history_pro::title() const {
  const bool sale = group1->itemIndex() == 1;
  if (byName()) return sale ? QStringLiteral(" ประวัติการขาย (โดยชื่อลูกค้า)") : QStringLiteral(" ประวัติการซื้อ (โดยชื่อลูกค้า)");
  return sale ? QStringLiteral(" ประวัติการขาย (โดยชื่อสินค้า)") : QStringLiteral(" ประวัติการซื้อ (โดยชื่อสินค้า)");
}

void Trep_history_pro::FormActivate() {
  if (!firstActivationNow()) return;
  RadioGroup3->setItemIndex(0);
  RadioGroup2->setItemIndex(0);
  updateRowButtons();
  group1->setItemIndex(0);
  // Tag and caption are set directly, so the starting state does not depend on whether the
  // assignment to group1 counted as a change.
  setProperty("Tag", 0);
  setWindowTitle(title());
  setGridTitle("cust_name", QStringLiteral("ชื่อผู้ขาย"));
  Edit1->setReadOnly(false);
  // By name, the box and its label stay off until RadioGroup2 is switched to a single party.
  if (byName()) {
    Edit1->setEnabled(false);
    findChild<QLabel *>("Label4")->setEnabled(false);
  }
}

// Tag follows the index because Button_CSVClick() chooses the file name from it. The rows on
// screen stay those of the last run until processing is started again.
void Trep_history_pro::group1Click() {
  const int i = group1->itemIndex();
  setProperty("Tag", i);
  setWindowTitle(title());
  setGridTitle("cust_name", i == 1 ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ชื่อผู้ขาย"));
  if (byName()) {
    RadioGroup2->setTitle(i == 1 ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
    findChild<QLabel *>("Label4")->setText(i == 1 ? QStringLiteral("ลูกค้า  ( คลิ๊กเลือกจากตาราง )")
                                                  : QStringLiteral("ผู้ขาย  ( คลิ๊กเลือกจากตาราง )"));
  }
  // Purchases and sales have different parties, so a filter from one side does not carry over: the
  // choice goes back to all and the box is emptied.
  RadioGroup2->setItemIndex(0);
  Edit1->clear();
}

// Opens the box for a single pick and closes it for all. The filter value itself comes from a
// click in the grid, not from text typed here.
void Trep_history_pro::RadioGroup2Click() {
  const bool one = RadioGroup2->itemIndex() == 1;
  Edit1->setEnabled(one);
  Edit1->setReadOnly(!one);
  if (byName()) findChild<QLabel *>("Label4")->setEnabled(one);
}

// By name, the text shown is also the filter. By product the name is shown but the code is kept,
// so that two products sharing a name stay apart. A click made while all are selected is simply
// remembered.
void Trep_history_pro::DBGrid4CellClick() {
  if (byName()) {
    Edit1->setText(gridValue("cust_name"));
    picked = Edit1->text();
  } else {
    Edit1->setText(gridValue("pro_name"));
    picked = gridValue("pro_no");
  }
}

void Trep_history_pro::SpeedButton1Click() {
  const QString t = title();
  setWindowTitle(t + QStringLiteral("  ") + QStringLiteral(" ...กำลังประมวลผล..."));
  // Puts the normal caption back on leaving the method, including the early return and an
  // exception. The text is a copy taken before the progress note was added.
  struct Title {
    Trep_history_pro *w;
    QString t;
    ~Title() { w->setWindowTitle(t); }
  } restoreTitle{this, t};
  // Declared after restoreTitle and therefore destroyed before it.
  const HiddenWhileProcessing hidden(findChild<QToolButton *>("SpeedButton1"));
  const QString id = beginProcessing();
  const bool sale = group1->itemIndex() == 1;
  // Sales are read from invoice and invoice1, purchases from order0 and order1. The statements
  // below depend on both pairs having the same column names.
  const QString head = sale ? QStringLiteral("invoice") : QStringLiteral("order0");
  const QString line = sale ? QStringLiteral("invoice1") : QStringLiteral("order1");
  if (knownDialect(id)) {
    // %1 stands for the header table and %2 for the line table throughout. Both are filled in by a
    // single arg() call once the text is complete, so the pieces added below must keep to the same
    // numbering.
    QString cols = QStringLiteral(
        " select product.pro_no as \"pro_no\", product.pro_name as \"pro_name\", %2.attrib as \"attrib\", %2.of_no as "
        "\"of_no\", %2.pro_qty as \"pro_qty\", %2.price as \"price\", %2.total as \"total\", %2.inv_no as \"inv_no\", "
        "%2.tax_rate as \"tax_rate\", %1.inv_no as \"inv_no_1\", %1.inv_date as \"inv_date\", ");
    cols += byName() ? QStringLiteral("%1.cust_name as \"cust_name\", %1.cust_no as \"cust_no\", %1.cust_disc as \"cust_disc\", "
                                      "coalesce(%2.total,0) as \"m_price\" ")
                     : QStringLiteral("%1.cust_disc as \"cust_disc\", %1.cust_name as \"cust_name\", "
                                      "coalesce(%2.total,0) as \"m_Price\" ");
    Query1.add(cols.arg(head, line));
    // The inner joins leave out a line whose product code is not in the product table.
    Query1.add(QStringLiteral(" from product, %2, %1 where product.pro_no = %2.pro_no and %2.inv_no = %1.inv_no ").arg(head, line));
    addPeriodCondition(Query1, id, head + ".inv_date");
    // This column must match what DBGrid4CellClick() stores in picked: the party name or the
    // product code.
    const QString col = byName() ? head + ".cust_name" : QStringLiteral("product.pro_no");
    if (RadioGroup2->itemIndex() == 1) Query1.add(QStringLiteral(" and %1 = :ppick ").arg(col)).bind(":ppick", picked);
    else Query1.add(QStringLiteral(" and %1 <> :ppick ").arg(col)).bind(":ppick", "1zx952");
    // Restricts sales to lines with stk_post 1 and purchases to lines with 2; other values do not
    // appear in either history.
    Query1.add(QStringLiteral(" and %1.stk_post = :pstk ").arg(line)).bind(":pstk", sale ? 1 : 2);
    // In the order of the RadioGroup3 captions: document number, quantity, price. An index of -1
    // is raised to 0, and the line's auto column breaks ties.
    const QStringList orders = {head + ".inv_No", line + ".Pro_Qty", line + ".Price"};
    Query1.add(QStringLiteral(" order by ") + orders.value(std::max(0, RadioGroup3->itemIndex())) +
               QStringLiteral(", %1.auto ").arg(line));
  }
  if (!openQuery1()) return;
  // With no rows the message appears and the method carries on, so the totals are still refreshed.
  if (rowCount() == 0) dlg::ShowMessage(QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
  sumRows({{&qtyTotal, "pro_qty"}, {&amountTotal, "m_price"}});
  l13_->setText(money(qtyTotal.amount()));
  l15_->setText(money(amountTotal.amount()));
}

void Trep_history_pro::Button_CSVClick() {
  // Tag is kept equal to the group1 index by group1Click(), so the file name follows the current
  // choice between purchases and sales.
  const bool sale = property("Tag").toInt() == 1;
  if (byName()) exportCsv(sale ? QStringLiteral("รายการขายโดยชื่อลูกค้า.csv") : QStringLiteral("รายการซื้อโดยชื่อลูกค้า.csv"));
  else exportCsv(sale ? QStringLiteral("รายการขายโดยชื่อสินค้า.csv") : QStringLiteral("รายการซื้อโดยชื่อสินค้า.csv"));
}

VELMORA_REGISTER_WINDOW(Trep_history_pro)
VELMORA_REGISTER_WINDOW(Trep_history_na)
