/*
 * Turns a stored purchase order into a goods receipt: the free functions pick a number, add up the
 * lines and write the rows, and the window drives them. A row change in q_master runs
 * Data_MasterDataChange, which loads record, lines and party, the state the later steps work on.
 * Button11Click switches mode from normal to add, the boxes then change that state in memory only,
 * and Button88Click checks, numbers and saves it. Saving and cancelling set mode back to normal
 * before they reopen the list. FormActivate must run first, since it settles kind, on which order
 * numbers, counter and prefix depend.
 */
#include "embedded_entry/move_order.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "embedded_entry/embedded_db.h"
#include "embedded_entry/form_parts.h"
#include "front/numbering.h"
#include "shop/money.h"
#include "shop/totals.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/print_dispatch.h"
#include "settings/form_util.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::RowList;
using namespace embeddedui;

namespace work {

// Finds the last number in use and hands it to numberAfter. The head is compared with the first
// five characters of inv_no, so it is a four-character prefix plus the kind digit: "ABCD" with
// kind 3 gives "ABCD3", which finds ABCD3000007 but not ABCD4000001. Callers must test ok before
// they use the number.
NumberPlan nextReceiptNumber(db::Connection &conn, const QString &head) {
  NumberPlan p;
  QString last;
  try {
    db::Query q(conn);
    // The loop below keeps the last row, so this sorting is what makes it the highest number. It
    // sorts as text, which agrees with the numeric order as long as the running digits keep one
    // width.
    q.add(" select distinct inv_no from order0 where substr(inv_no, 1, 5) = :phead order by inv_no ").bind(":phead", head);
    q.open();
    for (; !q.eof(); q.next()) last = q.str("inv_no");
  } catch (const DbError &) {
    // The plan goes back without a number. Button88Click stops on that and stays in add mode, so
    // the user can try the save again.
    dlg::ShowMessage(msgs::numberUnusable);
    return p;
  }
  // The list holds only numbers of this head: an empty one asks for the first number.
  return numberAfter(last, head);
}

// Gives the totals that Button88Click shows and stores. Only a VAT kind whose style is neither "0"
// nor "1" is added up here; the other cases go to computeTotals.
front::BillTotals receiptTotals(const std::vector<front::BillLine> &lines, int kind, const QString &typeVat,
                                shop::Money headerDiscount) {
  // VAT only by the two styles; another style adds none.
  if (isVatKind(kind) && typeVat != QLatin1String("0") && typeVat != QLatin1String("1")) {
    front::BillTotals t;
    for (const auto &l : lines) {
      // The line discount is a percentage of the gross amount. A unit price of 50 and a quantity
      // of 4 give 200; a discount of 10 takes off 20, so the line adds 180. A discount of zero or
      // below takes nothing off.
      const shop::Money gross = l.unit_price * l.pro_qty.value();
      t.total += gross - (l.discount > 0 ? shop::Money(gross.value() * l.discount / 100) : shop::Money());
    }
    t.sum_total = t.total;
    return t;
  }
  return work::computeTotals(lines, kind, typeVat, headerDiscount);
}

// Stores the counter, the header and the lines under one number. The caller must have fixed the
// number and filled the header beforehand, because nothing is checked or computed here.
void saveReceipt(db::Connection &conn, const Receipt &r, const QString &number) {
  static const QStringList headerCols = {
      "inv_no",   "of_no",     "ret_no",   "ref_bill",  "p_bill",    "inv_type",  "inv_date",  "inv_time",  "warn_date",
      "ret_date", "cust_no",   "cust_name", "cust_card", "cust_birth", "sale_no",  "sale_name", "ref_order", "tax_rate",
      "total",    "tax",       "sum_total", "due_date",  "get_bill",  "fg_bill",   "get_money", "fg_money",  "money_ok",
      "fg_ok",    "cust_cre",  "cust_disc", "earn",      "discount",  "fp",        "fg_end",    "fg_bye"};
  static const QStringList lineCols = {"inv_no", "pro_no",   "pro_name", "attrib",  "attrib2", "pro_qty",  "pro_unit",
                                       "unit_price", "earn", "warn_date", "discount", "v_status", "price", "s_price",
                                       "fg_bill", "p_bill",  "tax_rate", "tax",     "total",   "cut_stock", "stk_post"};
  // Each kind has its own counter column: kind 4 writes que_ord_v, any other kind que_ord_n. Both
  // sit in the row of que whose que_srv_n is "0".
  const QString counter = r.kind == 4 ? QStringLiteral("que_ord_v") : QStringLiteral("que_ord_n");
  // The transaction has to begin before the counter is touched. An exception in a later insert
  // then skips the commit, and the counter does not move on without its receipt.
  db::Transaction t(conn);
  conn.exec(QStringLiteral(" update que set %1 = :pno where que_srv_n = :psrv ").arg(counter),
            {{":pno", number}, {":psrv", QStringLiteral("0")}});
  {
    QStringList params;
    // Placeholders are built from the column names, so inv_no becomes :pinv_no. A new header
    // column needs only its name in headerCols, provided the header map uses the same name as its
    // key.
    for (const QString &c : headerCols) params << ":p" + c;
    db::Query q(conn);
    q.add(QStringLiteral(" insert into order0 (%1) values (%2) ").arg(headerCols.join(", "), params.join(", ")));
    // The number comes from the argument and not from the map, because the header was copied from
    // the purchase order and still carries the order's own inv_no.
    for (const QString &c : headerCols) q.bind(":p" + c, c == QLatin1String("inv_no") ? QVariant(number) : r.header.v.value(c));
    q.exec();
  }
  QStringList params;
  for (const QString &c : lineCols) params << ":p" + c;
  const QString sql = QStringLiteral(" insert into order1 (%1) values (%2) ").arg(lineCols.join(", "), params.join(", "));
  for (const front::BillLine &l : r.lines) {
    // These values are matched to lineCols by position, not by name. Adding, dropping or moving a
    // column means the same change in both lists, or values land in the wrong columns. The closing
    // 2.0 is stk_post, the mark by which the stock query in TCut_Grenlow::FormCreate counts a line
    // as received.
    const QVariantList v = {number,      l.pro_no,    l.pro_name, l.attrib,    l.attrib2,        l.pro_qty.value(),
                            l.pro_unit,  l.unit_price.value(), l.earn, l.warn_date, l.discount, l.v_status,
                            l.price.value(), l.s_price.value(), l.fg_bill, l.p_bill, l.tax_rate, l.tax.value(),
                            l.total.value(), l.cut_stock, 2.0};
    db::Query q(conn, sql);
    for (int i = 0; i < lineCols.size(); ++i) q.bind(":p" + lineCols[i], v[i]);
    q.exec();
  }
  t.commit();
}

} // namespace work

// The kind set here is just a starting value that FormActivate replaces from the settings. A
// failed open is not final either: FormActivate tries again when Database1 is still closed.
Tmove_order::Tmove_order(QWidget *parent) : work::DocumentWindow(parent, &ProgramGlobals::move_order_form_open) {
  kind = 3;
  setObjectName(QStringLiteral("move_order"));
  setWindowTitle(QStringLiteral("  นำเข้าข้อมูลจากใบสั่งซื้อ"));
  setPlacement(Placement::TopLeft, QPoint(2, 1));
  build();
  guardEvent([&] { embedded::open(Database1, QStringLiteral("Tmove_order")); });
}

void Tmove_order::build() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  // Panel2 and the toolbar buttons are used right after this call, so it has to come first. The
  // same goes for buildPartyBoxes and buildDocumentBoxes below, whose labels and combo boxes are
  // changed as soon as they return.
  buildToolbar();
  SpeedButton9->setText(QStringLiteral("ใบสั่งซื้อ"));
  for (QToolButton *b : {SpeedButton1, SpeedButton3, SpeedButton4}) b->hide();
  root->addWidget(Panel2);

  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName("PageControl1");
  root->addWidget(PageControl1, 1);

  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  auto *doc = new QVBoxLayout(TabSheet1);
  auto *head = new QHBoxLayout;
  head->addLayout(buildPartyBoxes(TabSheet1), 3);
  Label17->setText(QStringLiteral("รหัสผู้ขาย"));
  Label2->setText(QStringLiteral("ชื่อผู้ขาย"));
  head->addLayout(buildDocumentBoxes(TabSheet1), 2);
  ComboBox1->addItem(QString());
  Image1 = label(TabSheet1, "Image1", {});
  Image1->setFixedSize(200, 150);
  Image1->setScaledContents(true);
  head->addWidget(Image1);
  doc->addLayout(head);
  auto *imp = new QHBoxLayout;
  Button11 = button(TabSheet1, "Button11", QStringLiteral("ดำเนินการนำเข้าข้อมูลจากใบสั่งซื้อ"));
  Shape1 = shape(TabSheet1, "Shape1", 18, 18);
  BitBtn1 = button(TabSheet1, "BitBtn1", QStringLiteral("เพิ่ม"));
  BitBtn2 = button(TabSheet1, "BitBtn2", QStringLiteral("ลบ"));
  BitBtn3 = button(TabSheet1, "BitBtn3", QStringLiteral("แก้ไข"));
  for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3}) b->setEnabled(false);
  imp->addWidget(Button11);
  imp->addStretch();
  imp->addWidget(Shape1);
  imp->addWidget(BitBtn1);
  imp->addWidget(BitBtn2);
  imp->addWidget(BitBtn3);
  doc->addLayout(imp);
  doc->addWidget(buildLineGrid(TabSheet1, {{"pro_no", QStringLiteral("รหัสสินค้า")},
                                           {"pro_name", QStringLiteral("ชื่อสินค้า")},
                                           {"pro_qty", QStringLiteral("จำนวน")},
                                           {"pro_unit", QStringLiteral("หน่วยนับ")},
                                           {"unit_price", QStringLiteral("ราคา/หน่วย")},
                                           {"discount", QStringLiteral("ลด%")},
                                           {"price", QStringLiteral("เป็นเงิน")}}),
                 1);
  doc->addLayout(buildTotals(TabSheet1));
  // A QStackedWidget shows the first page it is given, so adding the document page before the two
  // search pages makes the window open on it.
  PageControl1->addWidget(TabSheet1);

  PageControl1->addWidget(buildDocumentSearch(
      {}, {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")}, QStringLiteral("กลับรายการหลัก"),
      {{"inv_no", QStringLiteral("เลขที่")}, {"inv_date", QStringLiteral("วันที่")}, {"cust_name", QStringLiteral("ชื่อ")}},
      {"inv_no", "inv_date", "cust_name"}, false));
  PageControl1->addWidget(buildPartySearch());

  list_sale = new RowList(this);

  auto g = [this](void (Tmove_order::*fn)()) { return guarded(fn); };
  // This connection keeps the screen in step with the list. Code that wants another order shown
  // moves q_master and leaves the loading to the slot, instead of filling the boxes itself.
  connect(q_master, &RowList::rowChanged, this, g(&Tmove_order::Data_MasterDataChange));
  connect(Button11, &QPushButton::clicked, this, g(&Tmove_order::Button11Click));
  connect(Button88, &QToolButton::clicked, this, g(&Tmove_order::Button88Click));
  connect(SpeedButton6, &QToolButton::clicked, this, g(&Tmove_order::SpeedButton6Click));
  connect(SpeedButton2, &QToolButton::clicked, this, g(&Tmove_order::SpeedButton2Click));
  connect(SpeedButton5, &QToolButton::clicked, this, g(&Tmove_order::SpeedButton5Click));
  connect(SpeedButton9, &QToolButton::clicked, this, g(&Tmove_order::SpeedButton9Click));
  connect(Button6, &QPushButton::clicked, this, g(&Tmove_order::Button6Click));
  connect(Button7, &QPushButton::clicked, this, g(&Tmove_order::Button7Click));
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { rebuildSearch(); }); });
  // Takes over the staff member chosen in ComboBox3, although it is run from the term box
  // ComboBox1: by then both choices are made, and the due date can follow from the term. Outside
  // add mode it does nothing, so browsing never alters the record.
  auto staffLookup = [this] {
    if (mode != QLatin1String("add")) return;
    staff_name = ComboBox3->currentText();
    const int r = list_sale->findExactNoCase("sale_name", staff_name);
    if (r >= 0) {
      list_sale->moveTo(r);
      staff_no = list_sale->str("sale_no");
    }
    recomputeDueDate();
    DBEdit4->setFocus();
  };
  connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, staffLookup);
  keys_->on(ComboBox1->lineEdit(), staffLookup);
  connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, [this] { DBEdit3->setFocus(); });
  wireSharedKeys();
  keys_->on(ComboBox3->lineEdit(), [this] { DBEdit3->setFocus(); });
  // held_date is what recomputeDueDate counts from, so a typed date has to be copied there before
  // the call. Without this the due date would still follow the earlier date.
  keys_->onExit(DBEdit1, [this] {
    if (mode == QLatin1String("add")) {
      held_date = DBEdit1->text();
      recomputeDueDate();
    }
  });
  keys_->on(Edit2, [this] { guardEvent([this] { Edit2KeyPress(); }); });
}

// Purchase orders are numbered with a digit two above the receipt kind: kind 3 reads TORD5 and
// kind 4 reads TORD6. The calls that load an order or print it pass kind + 2 for the same reason.
QString Tmove_order::head() const { return kind == 4 ? QStringLiteral("TORD6") : QStringLiteral("TORD5"); }

// Prepares the window once. The activated_ flag turns later activations away, so coming back from
// another window does not reset an import under way.
void Tmove_order::FormActivate() {
  if (activated_) return;
  activated_ = true;
  auto &g = globals();
  LockHeaderBoxes(true);
  kind = g.entry_doc_kind == 4 ? 4 : 3;
  mode = QStringLiteral("normal");
  if (!Database1.isOpen()) embedded::open(Database1, QStringLiteral("Tmove_order"));
  settings = shop::Settings::read(Database1);
  // The settings have the last word: the kind taken from entry_doc_kind above is replaced and
  // written back to the globals. It must be known before head() is used in the query below.
  kind = settings.withVat ? 4 : 3;
  g.entry_doc_kind = kind;
  g.move_order_form_open = true;
  // A missing picture leaves it empty.
  widgets::loadPicture(Image1, g.app_path + QStringLiteral("business.jpg"));
  Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
  Panel3->clear();
  // DBEdit6 holds the header discount and is hidden for kind 4, but Button88Click reads its text
  // for both kinds. showBoxes therefore fills it whether it is visible or not.
  for (QWidget *w : std::initializer_list<QWidget *>{Label24, DBEdit6, Label50, Label19, Label44}) w->setVisible(kind == 3);
  browsingButtons(true);
  ComboBox1->setEditText(QStringLiteral("    "));
  list_cust->open(Database1, " select cust_no, cust_name from supply order by cust_name ");
  list_sale->open(Database1, " select sale_no, sale_name from sale ");
  ComboBox3->clear();
  for (int i = 0; i < list_sale->count(); ++i) ComboBox3->addItem(list_sale->valueAt(i, "sale_name").toString());
  if (ComboBox3->count() > 0) ComboBox3->setCurrentIndex(0);
  q_master->open(Database1,
                 " select inv_no, inv_date, cust_name from tmpord where substr(inv_no, 1, 5) = :phead order by inv_no ",
                 {{":phead", head()}});
  q_master->last();
  // With no order in the list there is no row to load, so the slot is called by hand. It then
  // looks up an empty number, and the total labels are cleared.
  if (q_master->isEmpty()) Data_MasterDataChange();
  ComboBox1->setEditText(record.str("cust_cre"));
  DBEdit2->setFocus();
}

// Sets the toolbar for browsing, the counterpart of importButtons. Printing with SpeedButton9 is
// off right after activation and comes on once an import has been saved or cancelled, when the
// argument is false.
void Tmove_order::browsingButtons(bool afterActivation) {
  SpeedButton2->setEnabled(true);
  SpeedButton5->setEnabled(true);
  SpeedButton6->setEnabled(false);
  Button88->setEnabled(false);
  DBNavigator1->setEnabled(true);
  SpeedButton9->setEnabled(!afterActivation);
  SpeedButton10->setEnabled(false);
  SpeedButton7->setEnabled(false);
}

// Leaves only cancel (SpeedButton6) and save (Button88) usable. With the navigator, search and
// close buttons off, the toolbar offers no way to leave the order before the import is finished.
void Tmove_order::importButtons() {
  for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton5, SpeedButton9, SpeedButton10, SpeedButton7, DBNavigator1})
    w->setEnabled(false);
  SpeedButton6->setEnabled(true);
  Button88->setEnabled(true);
}

void Tmove_order::Data_MasterDataChange() {
  // During an import, record and lines hold unsaved changes, so a row change must not reload them.
  // Only the temporary number is put back in its box. Callers that want a reload set mode to
  // normal first.
  if (mode != QLatin1String("normal")) {
    DBEdit2->setText(temp_no);
    return;
  }
  const QString no = q_master->isEmpty() ? QString() : q_master->str("inv_no");
  record = work::loadHeader(Database1, kind + 2, no);   // tmpord
  lines = work::loadLines(Database1, kind + 2, no);
  Table4->open(Database1, " select * from tmpord1 where inv_no = :m_inv_no order by inv_no ", {{":m_inv_no", no}});
  staff_no = record.str("sale_no");
  staff_name = record.str("sale_name");
  party = Party{};
  if (record.exists) {
    RowList p;
    p.open(Database1, " select * from supply where cust_no = :m_Cust_No ", {{":m_Cust_No", record.str("cust_no")}});
    if (!p.isEmpty()) takeParty(p, 0, kind != 3);
    // The terms stored with the order replace those of the supplier's own row, so the order is
    // shown as it was agreed even if the supplier's terms have changed since. They must be set
    // after takeParty.
    party.cre = record.str("cust_cre");
    party.disc = record.money("cust_disc");
  }
  // The first import starts with the order's own date; every later one with today's (Button11Click).
  if (!import_started_) held_date = record.str("inv_date");
  showBoxes();
  totals = {record.money("total"), record.money("discount"), record.money("tax"), record.money("sum_total")};
  if (record.exists) showTotals(totals.total, totals.discount, totals.tax, totals.sum_total);
  else for (QLabel *l : {Label55, Label19, Label16, Panel3}) l->clear();
  // SpeedButton9Click passes no number itself. The print request is built from the globals, and
  // this is where the number of the shown order gets there.
  globals().print_doc_no = no;
}

// Fills the boxes from record and party, so a change has to be in record before this is called or
// the old value comes back. In add mode the date box is left alone, and the number box shows
// temp_no.
void Tmove_order::showBoxes() {
  ShowPartyBoxes();
  DBEdit2->setText(mode == QLatin1String("add") ? temp_no : record.str("inv_no"));
  DBEdit6->setText(widgets::numberText(record.num("discount")));
  ComboBox1->setEditText(record.str("cust_cre"));
  ComboBox3->setEditText(record.str("sale_name"));
  DBEdit4->setText(record.str("due_date"));
  DBEdit3->setText(record.str("ref_order"));
  if (mode != QLatin1String("add")) DBEdit1->setText(record.str("inv_date"));
}

void Tmove_order::recomputeDueDate() {
  const QString due = DueDateForTerm(held_date, ComboBox1->currentText());
  record.set("due_date", due);
  DBEdit4->setText(due);
}

void Tmove_order::Button11Click() {
  mode = QStringLiteral("add");
  LockHeaderBoxes(false);
  importButtons();
  temp_no = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
  DBEdit2->setText(temp_no);
  // The box must be filled before held_date is replaced on the next line. The other way round,
  // even the first import would start with today's date instead of the order's.
  DBEdit1->setText(held_date);
  held_date = DateToBuddhistText(QDate::currentDate());
  import_started_ = true;
  record.set("inv_type", QString::number(kind));
  record.set("fg_ok", 0);
  SpeedButton10->setEnabled(false);
}

// Saves the import. The checks come before the numbering, so the user is not asked for a first
// number for a receipt that would be refused anyway. Each early return leaves mode at add with the
// entries in place.
void Tmove_order::Button88Click() {
  if (!IsValidBuddhistDateText(DBEdit1->text())) return dlg::ShowMessage(work::msgs::badDate);
  if (ComboBox1->currentText().isEmpty()) return dlg::ShowMessage(work::msgs::badTermEmpty);
  if (ComboBox3->currentText().isEmpty()) return dlg::ShowMessage(work::msgs::badStaff);
  PageControl1->setCurrentWidget(TabSheet1);
  const bool badTerm = !IsCreditTerm(ComboBox1->currentText());
  const bool noParty = party.no.trimmed().isEmpty();
  // A wrong term and a missing supplier are reported together, one message after the other, so
  // both can be put right before the next try.
  if (badTerm || noParty) {
    if (badTerm) {
      dlg::ShowMessage(work::msgs::badTerm);
      ComboBox1->setFocus();
    }
    if (noParty) dlg::ShowMessage(work::msgs::noParty);
    return;
  }
  const shop::Money discount = widgets::toNumber(DBEdit6->text());
  totals = work::receiptTotals(lines, kind, settings.vatStyleCode, discount);
  showTotals(totals.total, totals.discount, totals.tax, totals.sum_total);
  const QString h = settings.prefixes.prefix[kind == 4 ? 4 : 3] + QString::number(kind);
  const work::NumberPlan plan = work::nextReceiptNumber(Database1, h);
  if (!plan.ok) return;
  work::Receipt r;
  r.kind = kind;
  // The header is a copy, and the values below are set on the copy. If the save fails, record is
  // still as it was before the click.
  r.header = record;
  r.lines = lines;
  work::Header &hd = r.header;
  hd.set("inv_time", PadTimeText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
  hd.set("cust_no", party.no);
  hd.set("cust_name", party.name);
  hd.set("cust_card", party.card);
  hd.set("cust_birth", party.birth);
  const QString staff = ComboBox3->currentText();
  hd.set("sale_name", staff);
  const int sr = list_sale->findExactNoCase("sale_name", staff);
  hd.set("sale_no", sr >= 0 ? list_sale->valueAt(sr, "sale_no") : QVariant(staff_no));
  hd.set("ref_order", DBEdit3->text());
  hd.set("fg_ok", ComboBox1->currentText() == QStringLiteral("สด") ? 1 : 0);
  hd.set("cust_disc", discount.value());
  hd.set("cust_cre", ComboBox1->currentText());
  hd.set("total", totals.total.value());
  hd.set("discount", totals.discount.value());
  hd.set("tax", totals.tax.value());
  hd.set("sum_total", totals.sum_total.value());
  hd.set("fg_bill", 0);
  hd.set("inv_type", QString::number(kind));
  hd.set("inv_date", DBEdit1->text());
  // The due date is worked out again from the date box itself, since held_date may differ from
  // what the box shows.
  const QString due = DueDateForTerm(DBEdit1->text(), ComboBox1->currentText());
  hd.set("due_date", due);
  DBEdit4->setText(due);
  // Joins "0", the last two digits of the due year, the month, the fifth character of the new
  // number and the supplier number. A due date written 15/08/2567, number ABCD3000012 and supplier
  // C001 give 067083C001. The positions depend on a ten-character date and a four-character
  // prefix.
  hd.set("p_bill", QStringLiteral("0") + due.mid(8, 2) + due.mid(3, 2) + plan.number.mid(4, 1) + party.no);
  try {
    work::saveReceipt(Database1, r, plan.number);
  } catch (const DbError &) {
    // Nothing of the save stays; the import is still there to save again.
    dlg::ShowMessage(msg::lockSave);
    return;
  }
  // Committed: only now the success message and the browsing state.
  dlg::ShowMessage(QStringLiteral("นำข้อมูลเข้า  โดยเปิด") +
                   (kind == 3 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย") : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม")) +
                   QStringLiteral("...เลขที่ ") + plan.number + QStringLiteral("  เรียบร้อยแล้ว"));
  browsingButtons(false);
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Shape1}) w->show();
  LockHeaderBoxes(true);
  DBEdit2->setFocus();
  // mode must be normal before the list is reopened, or Data_MasterDataChange would keep showing
  // the temporary number. The view then goes to the last order in the list, which need not be the
  // one just imported.
  mode = QStringLiteral("normal");
  q_master->reopen(Database1);
  q_master->last();
  if (q_master->isEmpty()) Data_MasterDataChange();
}

// Gives up the import. Nothing has been written yet, so loading the order again from tmpord is
// enough to undo every change made to record and party.
void Tmove_order::SpeedButton6Click() {
  mode = QStringLiteral("normal");
  LockHeaderBoxes(true);
  PageControl1->setCurrentWidget(TabSheet1);
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Shape1}) w->show();
  browsingButtons(false);
  q_master->reopen(Database1);
  q_master->last();
  if (q_master->isEmpty()) Data_MasterDataChange();
  Edit2->setFocus();
}

void Tmove_order::SpeedButton2Click() { settings::closeForm(this); }

void Tmove_order::SpeedButton5Click() {
  Panel2->hide();
  PageControl1->setCurrentWidget(Inv_Seek);
  rebuildSearch();
  static const char *caption[3] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า"};
  // The index is held between 0 and 2 because a radio group with nothing chosen can report -1,
  // which would read before the start of the array. rebuildSearch does the same for its sort
  // orders.
  Label13->setText(QString::fromUtf8(caption[qBound(0, RadioGroup3->itemIndex(), 2)]));
}

void Tmove_order::rebuildSearch() {
  static const char *order[3] = {" order by inv_no ", " order by inv_date ", " order by cust_name "};
  Query_Search->open(Database1,
                     QStringLiteral(" select inv_no, inv_date, cust_name from tmpord where substr(inv_no, 1, 5) = :phead ") +
                         order[qBound(0, RadioGroup3->itemIndex(), 2)],
                     {{":phead", head()}});
  Edit15->clear();
  Edit15->setFocus();
}

void Tmove_order::Button6Click() {
  // The number is read from Query_Search, so this must come before the list is closed. If the
  // order is not in q_master, row is negative and the order shown before stays.
  const int row = q_master->findPrefix("inv_no", Query_Search->str("inv_no"));
  Query_Search->close();
  Panel2->show();
  PageControl1->setCurrentWidget(TabSheet1);
  if (row >= 0) q_master->moveTo(row);
}

// Changes the supplier of the import. An empty box opens the supplier search, "+" is left alone,
// and any other text is looked up in supply. When nothing is found, the record keeps its present
// supplier.
void Tmove_order::Edit2KeyPress() {
  if (mode == QLatin1String("normal")) return;
  const QString t = Edit2->text();
  if (t.isEmpty()) {
    RadioGroup2->setItemIndex(1);
    showPartySearch();
    return;
  }
  if (t == QLatin1String("+")) return;
  if (!findParty(QStringLiteral("supply"), t, false, kind != 3)) return;
  // The order matters here: recomputeDueDate reads the term from this box, and showBoxes later
  // refills it from record. The new term therefore has to go into both.
  ComboBox1->setEditText(party.cre);
  record.set("cust_cre", party.cre);
  record.set("discount", party.disc.value());
  recomputeDueDate();
  record.set("ref_order", QString());
  const QString date = DBEdit1->text();
  showBoxes();
  DBEdit1->setText(date);
  DBEdit2->setText(temp_no);
  ComboBox3->setFocus();
}

void Tmove_order::Button7Click() {
  backToDocument();
  if (!findParty(QStringLiteral("supply"), Edit26->text(), RadioGroup2->itemIndex() != 0, kind != 3)) return;
  // The choice from the search page is put in the box as a supplier number and sent through
  // Edit2KeyPress, so typing and searching apply a supplier's terms in the same way.
  Edit2->setText(party.no);
  Edit2KeyPress();
}

void Tmove_order::SpeedButton9Click() {
  // The shown purchase order prints on its own form: kind 5 or 6, variant 1, as view1 says.
  if (settings.printView == shop::PrintView::None) return;
  auto &g = globals();
  // The globals must be set before fromGlobals reads them in the call below.
  g.print_doc_kind = kind + 2;
  g.print_doc_variant = 1;
  printing::runPrintForm(QStringLiteral("TPrnORD3"), settings.printView, printing::PrintRequest::fromGlobals());
}

VELMORA_REGISTER_WINDOW(Tmove_order)
