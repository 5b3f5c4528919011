/*
 * Works out a commission for sale lines whose document has a commission percent above zero, and
 * shows, totals and prints them. The customer list is loaded into Query_List on the first
 * activation and is separate from Query1, which holds the commission lines. Edit1, or the search
 * panel with Edit2, moves the current row of that list, and the name found there goes into
 * chosenName. SpeedButton1Click() reads chosenName when RadioGroup2 stands on a single customer,
 * runs the query, refreshes the three totals and enables the report button.
 */
#include "reports/com_cust.h"

#include "core/orvyfunc.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reports;


Trep_com_cust::Trep_com_cust(QWidget *parent) : ReportWindow(QStringLiteral("Trep_com_cust"), parent) {
  setPlacement(Placement::TopLeft, {1, 1});
  setWindowTitle(QStringLiteral(" ค่านายหน้า "));
  addPeriod(Preset::Month, QStringLiteral("ช่วงเวลาเริ่มต้น"), QStringLiteral("สิ้นสุด"));
  monthEndOnPick();
  RadioGroup2 = addChoice("RadioGroup2", QStringLiteral("  ลูกค้า    "), {QStringLiteral("ทั้งหมด"), QStringLiteral("เฉพาะราย")});
  RadioGroup3 = addChoice("RadioGroup3", QStringLiteral(" เรียงลำดับโดย "),
                          {QStringLiteral("วันที่"), QStringLiteral("เลขใบสำคัญ"), QStringLiteral("จำนวน"), QStringLiteral("ราคา")});
  auto *g = new QGroupBox(QStringLiteral("  ค้นหาชื่อลูกค้า  "), this);
  g->setObjectName("GroupBox1");
  auto *gl = new QHBoxLayout(g);
  Edit1 = new QLineEdit(g);
  Edit1->setObjectName("Edit1");
  Edit1->setMinimumWidth(160);
  auto *b2 = widgets::pushButton(g, "Button2", QStringLiteral("ค้นหา"));
  gl->addWidget(Edit1);
  gl->addWidget(b2);
  topRow()->addWidget(g);
  topRow()->addStretch(1);

  addButton("SpeedButton1", QStringLiteral("ประมวลผล"), [this] { SpeedButton1Click(); });
  auto *b4 = addButton("SpeedButton4", QStringLiteral("รายงาน"), [this] { previewReport(QrPro1); });
  addButton("SpeedButton2", QStringLiteral("เลิก"), [this] { closeWindow(); });

  // The customer list panel, shown by "ค้นหา".
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  static_cast<QFrame *>(Panel1)->setFrameShape(QFrame::Box);
  auto *pl = new QHBoxLayout(Panel1);
  // A row list of its own, so that searching for a customer does not move or replace the
  // commission lines in the main grid.
  Query_List = new widgets::RowList(this);
  Query_List->setColumns({{"cust_no", QStringLiteral("รหัส")}, {"cust_name", QStringLiteral("ชื่อ")}});
  DBGrid1 = widgets::makeGrid(Panel1, "DBGrid1", Query_List);
  DBGrid1->setMinimumHeight(140);
  auto *side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("ค้นหาข้อมูลโดยรหัส"), Panel1));
  RadioGroup1 = new widgets::RadioGroup(Panel1, "RadioGroup1", QStringLiteral("  โดย    "),
                                          {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  // Index 1 searches by name. It is set before the change handler is connected, and openList()
  // reads it to choose the sort column.
  RadioGroup1->setItemIndex(1);
  Edit2 = new QLineEdit(Panel1);
  Edit2->setObjectName("Edit2");
  auto *b1 = widgets::pushButton(Panel1, "Button1", QStringLiteral("กลับ"));
  side->addWidget(RadioGroup1);
  side->addWidget(Edit2);
  side->addWidget(b1);
  side->addStretch(1);
  pl->addWidget(DBGrid1, 1);
  pl->addLayout(side);
  layout()->addWidget(Panel1);

  addGrid("DBGrid4", {{"cust_name", QStringLiteral("ชื่อลูกค้า"), {}, false, 150},
                      {"PRO_NAME", QStringLiteral("ชื่อสินค้า"), {}, false, 170},
                      {"inv_no", QStringLiteral("เลขที่ใบสำคัญ"), {}, false, 95},
                      {"inv_date", QStringLiteral("วันที่"), {}, false, 80},
                      {"pro_qty", QStringLiteral("จำนวน"), kGrid},
                      {"m_price", QStringLiteral("ราคา"), kGrid},
                      {"tax_rate", {}, {}, true},
                      {"cust_com", QStringLiteral("%"), kGrid},
                      {"m_com", QStringLiteral("ค่านายหน้า"), kGrid}});
  l13_ = addTotal("Label12", QStringLiteral("จำนวน / หน่วย :"), "Label13");
  l15_ = addTotal("Label14", QStringLiteral("รวมเงิน"), "Label15");
  l8_ = addTotal("Label7", QStringLiteral("รวมค่านายหน้า"), "Label8");
  (void)b4;

  // For all customers the name box is read-only and the search button is off; index 1 opens both.
  // The rows on screen do not change until the next processing.
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this, b2](int i) {
    Edit1->setReadOnly(i == 0);
    b2->setEnabled(i == 1);
  });
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this] {
    setWindowTitle(QStringLiteral("รายงานขาย  ") + QStringLiteral("  ") + QStringLiteral(" ...กำลังประมวลผล..."));
    findChild<QToolButton *>("SpeedButton4")->setEnabled(true);
  });
  // Edit1Enter() and Button1Click() end in a database query and so run inside guardEvent().
  // Edit2Enter() just moves within the list already loaded.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { guardEvent([this] { Edit1Enter(); }); });
  connect(b2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { Edit2Enter(); });
  connect(b1, &QPushButton::clicked, this, [this] { guardEvent([this] { Button1Click(); }); });
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this] { Edit2->setFocus(Qt::OtherFocusReason); });
  // Copies the clicked customer into the search box, as code or name to match the current search,
  // and puts the focus on the button that confirms the choice.
  connect(DBGrid1, &QTableView::clicked, this, [this, b1] {
    Edit2->setText(Query_List->str(RadioGroup1->itemIndex() == 0 ? "cust_no" : "cust_name"));
    b1->setFocus(Qt::OtherFocusReason);
  });

  // The list is kept in a variable because the summary band takes its positions from it as well; a
  // changed width moves the caption and the sums along with the columns.
  const QList<ReportColumn> cols = {{QStringLiteral("เลขใบสำคัญ"), "inv_no", 22},
                                    {QStringLiteral("วันที่"), "inv_date", 18},
                                    {QStringLiteral("ชื่อสินค้า"), "PRO_NAME", 42},
                                    {QStringLiteral("ชื่อลูกค้า"), "cust_name", 36},
                                    {QStringLiteral("จำนวน"), "Pro_Qty", 16, kGrid},
                                    {QStringLiteral("ราคา"), "m_price", 22, kGrid},
                                    {QStringLiteral("%"), "cust_com", 12, kGrid},
                                    {QStringLiteral("ค่านายหน้า"), "m_com", 22, kGrid}};
  buildListReport(QrPro1, QStringLiteral(" รายงานค่านายหน้า "), cols, report::Orientation::Portrait, true);
  QrPro1.setMargins(10, 12, 10, 5);
  auto *s = QrPro1.summary(8);
  // Starting 20 units left of the quantity column with a width of 19 leaves one unit free before
  // the first sum.
  s->addLabel("sc_all", {columnLeft(cols, "Pro_Qty") - 20, 1, 19, 0}, QStringLiteral("รวม"), {}, report::Align::Right);
  // These sums are made by the report while it prints and do not use qtyTotal, amountTotal or
  // comTotal, which feed the labels on screen.
  addColumnSums(s, cols, {"Pro_Qty", "m_price", "m_com"}, "ss_", kGrid);
  // Title and period are filled in when printing starts, so they show the dates standing in the
  // two pickers at that moment.
  QrPro1.onBeforePrint([this] {
    setLabel(QrPro1, "title", QStringLiteral(" รายงานค่านายหน้า "));
    setLabel(QrPro1, "period", QStringLiteral(" ระหว่างวันที่ ") + DateToBuddhistText(Picker1->date()) +
                                   QStringLiteral(" ถึงวันที่ ") + DateToBuddhistText(Picker2->date()));
  });
}

void Trep_com_cust::FormActivate() {
  if (!firstActivationNow()) return;
  // Comes before SpeedButton4 is disabled, because a change of RadioGroup3 enables that button; in
  // the other order the report could be open before the first processing.
  RadioGroup3->setItemIndex(0);
  Panel1->hide();
  findChild<QToolButton *>("SpeedButton4")->setEnabled(false);
  findChild<QPushButton *>("Button2")->setEnabled(false);
  Edit1->setReadOnly(false);
  guardEvent([this] { openList(); });
}

void Trep_com_cust::openList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor takes the wait cursor off again on leaving the method, even if opening the list
  // throws. Qt stacks override cursors, so one restore must match the one set above.
  struct R { ~R() { QApplication::restoreOverrideCursor(); } } restore;
  // Distinct applies to the pair of code and name, so a name used under two codes is listed twice.
  // The list is loaded once, and changing RadioGroup1 later alters the searched column but not
  // this order.
  Query_List->open(Database1, QStringLiteral("select distinct cust_No as \"cust_no\", cust_name as \"cust_name\" from customer order by ") +
                                  (RadioGroup1->itemIndex() == 1 ? QStringLiteral("cust_Name") : QStringLiteral("cust_No")));
}

void Trep_com_cust::SpeedButton1Click() {
  const QString id = beginProcessing();
  if (knownDialect(id)) {
    const QString key = dateKeyExpr(id, "invoice.inv_date");
    Query1.add(QStringLiteral(
        " select invoice1.pro_name as \"PRO_NAME\", invoice1.pro_qty as \"pro_qty\", invoice1.price as \"price\", "
        "invoice1.total as \"total\", invoice1.inv_no as \"inv_no\", invoice1.tax_rate as \"tax_rate\", invoice.inv_no "
        "as \"inv_no_1\", invoice.inv_date as \"inv_date\", invoice.time_begin as \"time_begin\", invoice.time_end as "
        "\"time_end\", invoice.cust_name as \"cust_name\", invoice.cust_no as \"cust_no\", invoice.cust_disc as "
        "\"cust_disc\", invoice.cust_com as \"cust_com\", "));
    // The amount is the line total, not the price column, and the percent comes from the document:
    // a total of 2500 at 3 percent gives 75. A null total counts as 0.
    Query1.add(key + QStringLiteral(" as \"FInv_Date\", coalesce(invoice1.total,0) as \"m_price\", "
                                    "coalesce(invoice1.total,0) * coalesce(invoice.cust_com,0) / 100 as \"m_com\" "));
    // The comparison also drops documents whose percent is null, since null > 0 is not true in
    // SQL.
    Query1.add(QStringLiteral(" from invoice1, invoice where invoice1.inv_no = invoice.inv_no and invoice.cust_com > 0 "));
    addPeriodCondition(Query1, id, "invoice.inv_date");
    // The filter uses chosenName rather than the text in Edit1, so a typed name counts once Enter
    // has run Edit1Enter(). For all customers the same parameter is bound with <> to a fixed text,
    // which lets other non-null names through.
    if (RadioGroup2->itemIndex() == 1) Query1.add(QStringLiteral(" and invoice.cust_name = :p_no ")).bind(":p_no", chosenName);
    else Query1.add(QStringLiteral(" and invoice.cust_name <> :p_no ")).bind(":p_no", "1zx952");
    // The entries follow the captions of RadioGroup3: date, document number, quantity, price. No
    // selection (-1) is raised to 0 and sorts by date; invoice1.auto settles ties so that equal
    // rows keep a steady order.
    static const QStringList orders = {QStringLiteral("\"FInv_Date\""), QStringLiteral("invoice.inv_No"),
                                       QStringLiteral("invoice1.Pro_Qty"), QStringLiteral("invoice1.Price")};
    Query1.add(QStringLiteral(" order by ") + orders.value(std::max(0, RadioGroup3->itemIndex())) +
               QStringLiteral(", invoice1.auto "));
  }
  // The object needs a name: an unnamed temporary would be destroyed at the end of this statement
  // instead of at the end of the method. It also covers the early return below.
  const HiddenWhileProcessing hidden(findChild<QToolButton *>("SpeedButton1"));
  if (!openQuery1()) return;
  // An empty result is announced but is not an error; title, totals and report button are still
  // updated afterwards.
  if (rowCount() == 0) dlg::ShowMessage(QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));
  setWindowTitle(QStringLiteral("รายงาน    "));
  sumRows({{&qtyTotal, "pro_qty"}, {&amountTotal, "m_price"}, {&comTotal, "m_com"}});
  l13_->setText(money(qtyTotal.amount()));
  l15_->setText(money(amountTotal.amount()));
  l8_->setText(money(comTotal.amount()));
  findChild<QToolButton *>("SpeedButton4")->setEnabled(true);
}

// Completes a typed beginning to a full customer name. When nothing matches, the list stays on its
// current row and that name is used, so Edit1 is rewritten to show which customer is meant before
// the query runs.
void Trep_com_cust::Edit1Enter() {
  const int r = Query_List->findPrefix("cust_name", Edit1->text());
  if (r >= 0) Query_List->moveTo(r);
  Edit1->setText(Query_List->str("cust_name"));
  chosenName = Edit1->text();
  SpeedButton1Click();
  Edit1->setFocus(Qt::OtherFocusReason);
}

void Trep_com_cust::Button2Click() {
  // Shown first, because a hidden box cannot take the keyboard focus.
  Panel1->show();
  Edit2->clear();
  Edit2->setFocus(Qt::OtherFocusReason);
}

// Finds the customer by the beginning of the code or name. After a code the focus goes to the
// confirming button; after a name it goes to the list, where neighbours with a similar name can be
// chosen.
void Trep_com_cust::Edit2Enter() {
  const bool byCode = RadioGroup1->itemIndex() == 0;
  const int r = Query_List->findPrefix(byCode ? "cust_no" : "cust_name", Edit2->text());
  if (r >= 0) Query_List->moveTo(r);
  chosenName = Query_List->str("cust_name");
  if (byCode) findChild<QPushButton *>("Button1")->setFocus(Qt::OtherFocusReason);
  else DBGrid1->setFocus(Qt::OtherFocusReason);
}

void Trep_com_cust::Button1Click() {
  Panel1->hide();
  Edit1->setReadOnly(false);
  // The search here is by name. If no name begins with the text, the current row stands, which
  // keeps a customer that Edit2Enter() found by code.
  const int r = Query_List->findPrefix("cust_name", Edit2->text());
  if (r >= 0) Query_List->moveTo(r);
  Edit1->setText(Query_List->str("cust_name"));
  chosenName = Edit1->text();
  Edit1->setFocus(Qt::OtherFocusReason);
  SpeedButton1Click();
}

VELMORA_REGISTER_WINDOW(Trep_com_cust)
