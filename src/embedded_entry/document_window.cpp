/*
 * Supplies what document entry windows share: toolbar, customer and document boxes, line grid,
 * totals, two search pages and the Enter-key paths between them. The build functions create the
 * widgets that the later methods use without null checks, so they must run before wireSharedKeys,
 * LockHeaderBoxes or any show method. Customer data flows from a database row through findParty
 * and takeParty into party, and from there through ShowPartyBoxes into the boxes. The lists are
 * children of the window and are closed with it, together with the connection and the
 * single-instance flag.
 */
#include "embedded_entry/document_window.h"
#include "embedded_entry/form_parts.h"
#include "core/term_box.h"
#include "platform/dialogs.h"
#include "shop/money.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::RowList;
using namespace embeddedui;

namespace work {

// openFlag is a pointer to a member of ProgramGlobals, so each kind of window names its own
// single-instance flag and this class handles them all alike. Columns for Table4 and Query_Search
// are set later, by buildLineGrid and buildDocumentSearch.
DocumentWindow::DocumentWindow(QWidget *parent, bool ProgramGlobals::*openFlag)
    : widgets::ActivatingWindow(parent), openFlag_(openFlag) {
  setAttribute(Qt::WA_DeleteOnClose);
  keys_ = new widgets::EnterKeys(this);
  q_master = new RowList(this);
  q_master->setColumns({{"inv_no", QStringLiteral("เลขที่")}, {"inv_date", QStringLiteral("วันที่")}, {"cust_name", QStringLiteral("ชื่อ")}});
  Table4 = new RowList(this);
  Query_Search = new RowList(this);
  list_cust = new RowList(this);
  list_cust->setColumns({{"cust_no", QStringLiteral("รหัส")}, {"cust_name", QStringLiteral("ชื่อ")}});
}

DocumentWindow::~DocumentWindow() {
  // Covers a window destroyed without a close event. The activated_ test keeps one that never
  // became active from clearing a flag it does not hold.
  if (activated_) globals().*openFlag_ = false;
}

void DocumentWindow::closeEvent(QCloseEvent *e) {
  // The lists and the connection go with the window.
  keys_->stopExits();
  // Finds the lists through their parent, so a RowList added with this window as parent is closed
  // here too. They go before Database1, which they read from.
  for (RowList *l : findChildren<RowList *>()) l->close();
  Database1.close();
  // Cleared at once, because deletion on close happens later, when control returns to the event
  // loop.
  globals().*openFlag_ = false;
  e->accept();
}

// Buttons appear in the order they are created, since each call receives the bar's layout.
QFrame *DocumentWindow::buildToolbar() {
  Panel2 = panel(this, "Panel2");
  auto *bar = new QHBoxLayout(Panel2);
  bar->setContentsMargins(2, 2, 2, 2);
  SpeedButton5 = widgets::toolButton(Panel2, "SpeedButton5", QStringLiteral("ค้นหา"), bar);
  SpeedButton1 = widgets::toolButton(Panel2, "SpeedButton1", QStringLiteral("เ&พิ่ม"), bar);
  SpeedButton4 = widgets::toolButton(Panel2, "SpeedButton4", QStringLiteral("แ&ก้ไข"), bar);
  SpeedButton3 = widgets::toolButton(Panel2, "SpeedButton3", QStringLiteral("ลบ"), bar);
  SpeedButton6 = widgets::toolButton(Panel2, "SpeedButton6", QStringLiteral("ไ&ม่บันทึก"), bar);
  Button88 = widgets::toolButton(Panel2, "Button88", QStringLiteral("บัน&ทึก"), bar,
                                 widgets::ButtonFocus::Tab);   // the header's Enter chain ends here
  SpeedButton9 = widgets::toolButton(Panel2, "SpeedButton9", QStringLiteral("------"), bar);
  SpeedButton10 = widgets::toolButton(Panel2, "SpeedButton10", QStringLiteral("------"), bar);
  SpeedButton7 = widgets::toolButton(Panel2, "SpeedButton7", QStringLiteral("------"), bar);
  DBNavigator1 = new widgets::DbNavigator(Panel2, "DBNavigator1");
  // Ties the navigator to q_master, the document list, not to the lines in Table4.
  DBNavigator1->setList(q_master);
  bar->addWidget(DBNavigator1);
  // The stretch takes the spare width and pushes SpeedButton2 to the far end, away from the
  // editing buttons.
  bar->addStretch();
  SpeedButton2 = widgets::toolButton(Panel2, "SpeedButton2", QStringLiteral("เ&ลิก"), bar);
  return Panel2;
}

// Returns a layout without a parent, which the caller must install on the page. besideCode may be
// null; otherwise it stands right after the code box.
QGridLayout *DocumentWindow::buildPartyBoxes(QWidget *page, QWidget *besideCode) {
  auto *g = new QGridLayout;
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  Label17 = label(page, "Label17", QStringLiteral("รหัสลูกค้า"));
  Edit2 = edit(page, "Edit2", 120);
  Label2 = label(page, "Label2", QStringLiteral("ชื่อลูกค้า"));
  Edit3 = edit(page, "Edit3");
  Edit4 = edit(page, "Edit4");
  Edit9 = edit(page, "Edit9");
  Edit11 = edit(page, "Edit11");
  Edit12 = edit(page, "Edit12", 70);
  Edit13 = edit(page, "Edit13");
  Edit14 = edit(page, "Edit14");
  g->addWidget(Label17, 0, 0);
  auto *codeRow = new QHBoxLayout;
  codeRow->addWidget(Edit2);
  if (besideCode) codeRow->addWidget(besideCode);
  codeRow->addStretch();
  // Code, name and address rows span the three columns to the right of the caption; the rows below
  // split them into two caption and box pairs.
  g->addLayout(codeRow, 0, 1, 1, 3);
  g->addWidget(Label2, 1, 0);
  g->addWidget(Edit3, 1, 1, 1, 3);
  g->addWidget(label(page, "Label3", QStringLiteral("ที่อยู่")), 2, 0);
  g->addWidget(Edit4, 2, 1, 1, 3);
  g->addWidget(Edit9, 3, 1, 1, 3);
  g->addWidget(label(page, "Label4", QStringLiteral("จังหวัด")), 4, 0);
  g->addWidget(Edit11, 4, 1);
  g->addWidget(label(page, "Label5", QStringLiteral("รหัสไปรษณีย์")), 4, 2);
  g->addWidget(Edit12, 4, 3);
  g->addWidget(label(page, "Label7", QStringLiteral("โทร.")), 5, 0);
  g->addWidget(Edit13, 5, 1);
  g->addWidget(label(page, "Label9", QStringLiteral("แฟกซ์")), 5, 2);
  g->addWidget(Edit14, 5, 3);
  return g;
}

QGridLayout *DocumentWindow::buildDocumentBoxes(QWidget *page) {
  auto *g = new QGridLayout;
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(2);
  DBEdit2 = edit(page, "DBEdit2", 130);
  DBEdit1 = edit(page, "DBEdit1", 130);
  // With InsertAtBottom, a typed term confirmed by Enter joins the end of this box's list.
  ComboBox1 = creditTermBox(page, "ComboBox1", QComboBox::InsertAtBottom);
  DBEdit4 = edit(page, "DBEdit4", 130);
  // Starts without items; it is editable, so a name can be typed even while the list is empty.
  ComboBox3 = new QComboBox(page);
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->setEditable(true);
  ComboBox3->setMinimumWidth(160);
  DBEdit3 = edit(page, "DBEdit3");
  DBEdit6 = edit(page, "DBEdit6", 100);
  Label6 = label(page, "Label6", QStringLiteral("พนักงาน"));
  Label8 = label(page, "Label8", QStringLiteral("อ้างถึง"));
  Label24 = label(page, "Label24", QStringLiteral("ส่วนลดรวม (บาท)"));
  g->addWidget(label(page, "Label10", QStringLiteral("เลขที่")), 0, 0);
  g->addWidget(DBEdit2, 0, 1);
  g->addWidget(label(page, "Label11", QStringLiteral("วันที่")), 1, 0);
  g->addWidget(DBEdit1, 1, 1);
  g->addWidget(label(page, "Label12", QStringLiteral("กำหนดชำระ")), 2, 0);
  g->addWidget(ComboBox1, 2, 1);
  g->addWidget(label(page, "Label21", QStringLiteral("วันครบกำหนด")), 3, 0);
  g->addWidget(DBEdit4, 3, 1);
  g->addWidget(Label6, 4, 0);
  g->addWidget(ComboBox3, 4, 1);
  g->addWidget(Label8, 5, 0);
  g->addWidget(DBEdit3, 5, 1);
  g->addWidget(Label24, 6, 0);
  g->addWidget(DBEdit6, 6, 1);
  return g;
}

QTableView *DocumentWindow::buildLineGrid(QWidget *page, const QList<widgets::RowList::Column> &columns) {
  // The columns are set before the grid is made, because section 1 is addressed below and must
  // exist by then; the list therefore needs at least two columns.
  Table4->setColumns(columns);
  DBGrid2 = widgets::makeGrid(page, "DBGrid2", Table4);
  // The chosen cell shows, so that the column Enter steps to can be seen.
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectItems);
  DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return DBGrid2;
}

// Label55, Label19, Label16 and Panel3 start empty and hold the figures that showTotals writes;
// the other labels are fixed captions and units.
QHBoxLayout *DocumentWindow::buildTotals(QWidget *page) {
  auto *row = new QHBoxLayout;
  Label50 = label(page, "Label50", QStringLiteral("ส่วนลดรวม"));
  Label19 = label(page, "Label19", {});
  Label44 = label(page, "Label44", QStringLiteral("บาท"));
  Label60 = label(page, "Label60", QStringLiteral("ภาษี"));
  Label16 = label(page, "Label16", {});
  Label62 = label(page, "Label62", QStringLiteral("บาท"));
  Label55 = label(page, "Label55", {});
  Panel3 = label(page, "Panel3", {});
  Panel3->setMinimumWidth(160);
  Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The style rule matches by object name, so renaming Panel3 without changing the rule would lose
  // the black display.
  Panel3->setStyleSheet(QStringLiteral("QLabel#Panel3 { background: black; color: lime; font-size: 20px; padding: 2px; }"));
  row->addWidget(new QLabel(QStringLiteral("รวมเงิน"), page));
  row->addWidget(Label55);
  for (QLabel *l : {Label50, Label19, Label44, Label60, Label16, Label62}) row->addWidget(l);
  row->addStretch();
  row->addWidget(new QLabel(QStringLiteral("รวมสุทธิ"), page));
  row->addWidget(Panel3);
  return row;
}

// orders and fields go together by index: the choice at position i searches fields[i]. columns
// needs at least three entries, as the third is stretched. toList decides whether Enter in the
// search box leads on to the grid or to the back button.
QWidget *DocumentWindow::buildDocumentSearch(const QList<QWidget *> &before, const QStringList &orders,
                                             const QString &back, const QList<widgets::RowList::Column> &columns,
                                             const QStringList &fields, bool toList) {
  // Created without a parent; the caller puts the page into its page control, which then owns it.
  Inv_Seek = new QWidget;
  Inv_Seek->setObjectName("Inv_Seek");
  auto *page = new QVBoxLayout(Inv_Seek);
  auto *top = new QHBoxLayout;
  for (QWidget *w : before) {
    // Hands the caller's extra widgets to this page, so that they are shown and deleted with it.
    w->setParent(Inv_Seek);
    top->addWidget(w);
  }
  RadioGroup3 = new widgets::RadioGroup(Inv_Seek, "RadioGroup3", {}, orders);
  RadioGroup3->setItemIndex(0);
  Label13 = label(Inv_Seek, "Label13", QStringLiteral("ค้นหาเลขใบสำคัญ"));
  Edit15 = edit(Inv_Seek, "Edit15", 200);
  Button6 = button(Inv_Seek, "Button6", back);
  top->addWidget(RadioGroup3);
  top->addWidget(Label13);
  top->addWidget(Edit15);
  top->addWidget(Button6);
  top->addStretch();
  page->addLayout(top);
  Query_Search->setColumns(columns);
  DBGrid4 = widgets::makeGrid(Inv_Seek, "DBGrid4", Query_Search);
  DBGrid4->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  page->addWidget(DBGrid4, 1);
  searchFields_ = fields;

  // A click on a row copies its value of the searched field into the search box; Enter in the box
  // moves the list to the first row that starts with the text.
  connect(DBGrid4, &QTableView::clicked, this, [this] { Edit15->setText(Query_Search->str(searchField())); });
  keys_->on(Edit15, [this, toList] {
    const QString field = searchField();
    // The field is read from the radio group at each Enter, so a changed choice takes effect
    // without rewiring.
    const int row = Query_Search->findPrefix(field, Edit15->text());
    // Without a match the list keeps its row and the box its text, yet the focus still moves on.
    if (row >= 0) {
      Query_Search->moveTo(row);
      Edit15->setText(Query_Search->str(field));
    }
    (toList ? static_cast<QWidget *>(DBGrid4) : Button6)->setFocus();
  });
  return Inv_Seek;
}

QString DocumentWindow::searchField() const {
  if (searchFields_.isEmpty()) return QStringLiteral("inv_no");
  // The index is kept inside the list: -1, for no choice, becomes 0, and with two fields an index
  // of 3 becomes 1. Without fields the search falls back to the document number.
  return searchFields_.at(qBound(0, RadioGroup3->itemIndex(), int(searchFields_.size()) - 1));
}

QWidget *DocumentWindow::buildPartySearch() {
  fine_cust_mobile = new QWidget;
  fine_cust_mobile->setObjectName("fine_cust_mobile");
  auto *page = new QVBoxLayout(fine_cust_mobile);
  auto *top = new QHBoxLayout;
  RadioGroup2 = new widgets::RadioGroup(fine_cust_mobile, "RadioGroup2", {}, {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  // Search by name is the starting choice. It is set before the changed handler is connected, as
  // that handler uses Edit26, which does not exist yet.
  RadioGroup2->setItemIndex(1);
  Edit26 = edit(fine_cust_mobile, "Edit26", 220);
  Button7 = button(fine_cust_mobile, "Button7", QStringLiteral("ใช้ข้อมูลนี้"));
  Button3 = button(fine_cust_mobile, "Button3", QStringLiteral("ยกเลิก"));
  top->addWidget(RadioGroup2);
  top->addWidget(Edit26);
  top->addWidget(Button7);
  top->addWidget(Button3);
  top->addStretch();
  page->addLayout(top);
  DBGrid1 = widgets::makeGrid(fine_cust_mobile, "DBGrid1", list_cust);
  DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  page->addWidget(DBGrid1, 1);

  // By code the typed code is found ignoring case, by name the first name that starts with it;
  // the box then shows the row's code or name, and "ใช้ข้อมูลนี้" takes it.
  auto byCode = [this] { return RadioGroup2->itemIndex() == 0; };
  // Text typed for one kind of search has no meaning for the other, so a switch empties the box
  // and returns the cursor to it.
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] {
    Edit26->clear();
    Edit26->setFocus();
  });
  connect(DBGrid1, &QTableView::clicked, this, [this, byCode] { Edit26->setText(list_cust->str(byCode() ? "cust_no" : "cust_name")); });
  keys_->on(Edit26, [this, byCode] {
    // A code has to match in full, apart from case, while the beginning of a name is enough.
    const int row = byCode() ? list_cust->findExactNoCase("cust_no", Edit26->text()) : list_cust->findPrefix("cust_name", Edit26->text());
    if (row >= 0) {
      list_cust->moveTo(row);
      Edit26->setText(list_cust->str(byCode() ? "cust_no" : "cust_name"));
    }
    Button7->setFocus();
  });
  // Enter on a chosen row leads to the accept button; a second key press is needed to take the
  // customer.
  keys_->on(DBGrid1, [this] { Button7->setFocus(); });
  connect(Button3, &QPushButton::clicked, this, guarded(&DocumentWindow::Button3Click));
  return fine_cust_mobile;
}

// Needs the boxes, the grid and Button88 to exist, so it comes after the build functions.
void DocumentWindow::wireSharedKeys() {
  // DBEdit4, the due date, is not in this chain; its own handler below leads from it to the staff
  // box.
  keys_->chain({DBEdit2, DBEdit1, ComboBox1});
  keys_->chain({Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
  keys_->on(DBEdit4, [this] { ComboBox3->setFocus(); });
  keys_->chain({DBEdit3, DBEdit6});
  keys_->on(DBEdit6, [this] {
    // The step to the save button is taken only while typing() holds; otherwise Enter leaves the
    // focus where it is.
    if (typing()) Button88->setFocus();
  });
  keys_->on(DBGrid2, [this] { stepColumn(DBGrid2, 6); });
  // The boxes' Enter keys lead to the save: Enter there saves.
  keys_->on(Button88, [this] {
    if (Button88->isEnabled()) Button88->click();
  });
}

// Locks every listed box first and then opens four, so the result does not depend on the earlier
// state. Name, address, document number and due date stay read-only in both cases, and the combo
// boxes are not touched.
void DocumentWindow::LockHeaderBoxes(bool locked) {
  for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6})
    e->setReadOnly(true);
  if (!locked)
    for (QLineEdit *e : {Edit2, DBEdit1, DBEdit3, DBEdit6}) e->setReadOnly(false);
}

// Copies one row into party without touching the boxes; ShowPartyBoxes does that as a separate
// step. The row must exist in p.
void DocumentWindow::takeParty(const RowList &p, int row, bool zeroDiscount) {
  party.no = p.valueAt(row, "cust_no").toString();
  party.name = p.valueAt(row, "cust_name").toString();
  party.card = p.valueAt(row, "cust_card").toString();
  party.birth = p.valueAt(row, "cust_birth").toString();
  party.group = p.valueAt(row, "cust_group").toString();
  party.cre = p.valueAt(row, "cust_cre").toString();
  // zeroDiscount makes the document start without the customer's usual discount, whatever the row
  // holds.
  party.disc = zeroDiscount ? 0.0 : widgets::variantNumber(p.valueAt(row, "cust_disc"));
  party.add1 = p.valueAt(row, "cust_add1").toString();
  party.add2 = p.valueAt(row, "cust_add2").toString();
  party.add4 = p.valueAt(row, "cust_add4").toString();
  party.zip = p.valueAt(row, "cust_zip").toString();
  party.tel = p.valueAt(row, "cust_tel").toString();
  party.fax = p.valueAt(row, "cust_fax").toString();
}

// On success party is filled and the boxes still show the old values until ShowPartyBoxes runs. On
// failure party is cleared, a box is shown and the cursor returns to the emptied code box.
bool DocumentWindow::findParty(const QString &table, const QString &text, bool byName, bool zeroDiscount) {
  RowList p;
  // A table name cannot be an SQL parameter, so it is put into the statement, while the search
  // text is bound. With byName the text serves as the LIKE pattern just as given: without a
  // wildcard it has to match the whole name.
  p.open(Database1,
         (byName ? QStringLiteral(" select * from %1 where cust_name like :m_Cust_No ")
                 : QStringLiteral(" select * from %1 where cust_no = :m_Cust_No "))
             .arg(table),
         {{":m_Cust_No", text}});
  if (p.isEmpty()) {
    clearParty();
    dlg::ShowMessage(msgs::partyNotFound);
    Edit2->clear();
    Edit2->setFocus();
    return false;
  }
  // Takes the first row when several customers match.
  takeParty(p, 0, zeroDiscount);
  return true;
}

void DocumentWindow::showPartySearch() {
  // Hides the toolbar so that no document command can be clicked during the search; backToDocument
  // brings it back.
  Panel2->hide();
  PageControl1->setCurrentWidget(fine_cust_mobile);
  Edit26->setFocus();
}

// Writes from party alone, and works on locked boxes too, since read-only stops typing but not
// setText. Card, birth date, group, credit and discount have no box here.
void DocumentWindow::ShowPartyBoxes() {
  Edit2->setText(party.no);
  Edit3->setText(party.name);
  Edit4->setText(party.add1);
  Edit9->setText(party.add2);
  Edit11->setText(party.add4);
  Edit12->setText(party.zip);
  Edit13->setText(party.tel);
  Edit14->setText(party.fax);
}

// Only displays the figures; the caller works them out.
void DocumentWindow::showTotals(shop::Money total, shop::Money discount, shop::Money tax, shop::Money sum) {
  Label55->setText(total.text());
  Label19->setText(discount.text());
  Label16->setText(tax.text());
  Panel3->setText(sum.text());
  // Depends on the current kind, so that must be set before the totals are shown. The tax text is
  // written even when its labels are hidden.
  const bool vat = isVatKind(kind);
  for (QLabel *l : {Label16, Label60, Label62}) l->setVisible(vat);
}

// Undoes showPartySearch: the document page comes back first, then the toolbar.
void DocumentWindow::backToDocument() {
  PageControl1->setCurrentWidget(TabSheet1);
  Panel2->show();
}

// Cancels the customer search: party and the boxes keep their values, and the cursor returns to
// the code box.
void DocumentWindow::Button3Click() {
  backToDocument();
  Edit2->setFocus();
}

} // namespace work
