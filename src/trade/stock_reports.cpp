/*
 * Builds three shop windows with their printed reports: a movement card for one product over a
 * date range, a list of products below their reorder point, and a product register with search and
 * CSV exports. In the stock card, BuildStockCard queries two pairs of document tables into
 * period_, sorts those rows through an in-memory SQLite table into memory_, and the report's
 * calculated fields work out receipts, issues and the running balance while printing. The other
 * two windows load MovementSums in their constructors and add them to the stored product total to
 * get the quantity on hand. Printing in the card and the register works on rows kept from the last
 * processing or search, so that step comes first.
 */
#include "trade/stock_reports.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_mask.h"
#include "platform/textfile.h"
#include "settings/form_util.h"
#include "widgets/row_list.h"
#include "shop/stock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include "widgets/buddhist_date_edit.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

VELMORA_REGISTER_WINDOW(TrStock_Card)
VELMORA_REGISTER_WINDOW(TPoint)
VELMORA_REGISTER_WINDOW(Texport_product)

namespace trade {

namespace {
const report::Font kText(QStringLiteral("CordiaUPC"), 14);
const report::Font kBold(QStringLiteral("CordiaUPC"), 14, true);
const report::Font kHead(QStringLiteral("CordiaUPC"), 18, true);
const QString kMoney = QStringLiteral("###,###,##0.00");

QDateEdit *picker(QWidget *parent, const char *name) {
  auto *p = new widgets::BuddhistDateEdit(parent);
  p->setObjectName(name);
  // calendarWidget() returns null in Qt while the popup is off, and the stock card connects to
  // Picker1's calendar, so this setting has to stay.
  p->setCalendarPopup(true);
  p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return p;
}
} // namespace

// Takes a snapshot: the sums stay as they were at this call until load runs again, whatever is
// booked in the meantime.
void MovementSums::load(db::Connection &conn) { movement = shop::stockMovements(conn); }

// Looks the product up in lower case, so the keys of movement must be lower case to be found. The
// movement is signed and simply added: a stored total of 10 with a movement of -3 gives 7. A
// product without an entry gets a default Money, which leaves its stored total as it is.
shop::Money MovementSums::onHand(const QString &proNo, shop::Money proTotal) const {
  return proTotal + movement.value(proNo.toLower(), shop::Money());
}

// The swap has to sit between the two reset calls. They tell attached views to drop their indexes
// and selection, which would otherwise point into rows that are gone. The argument is taken by
// value, so a caller can move its rows in.
void RowSetModel::setRows(report::RowSet rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// Finds the cell by the column's field name, not by position, so the row set may hold more fields
// than the grid shows, in another order. A field the row set lacks gives an empty cell. A
// non-empty mask marks a number column: it is right-aligned and formatted with that mask.
QVariant RowSetModel::data(const QModelIndex &i, int role) const {
  if (!i.isValid() || i.column() >= columns_.size()) return {};
  const Column &c = columns_[i.column()];
  const int f = rows_.fieldIndex(c.field);
  if (f < 0) return {};
  const QVariant v = rows_.at(i.row(), f);
  if (role == Qt::TextAlignmentRole && !c.mask.isEmpty()) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (!c.mask.isEmpty()) return numfmt::formatFloat(widgets::variantNumber(v), c.mask);
  // Doubles without a mask go through numberText, not QVariant's own conversion; other types use
  // toString.
  if (v.typeId() == QMetaType::Double) return widgets::numberText(v.toDouble());
  return v.toString();
}

QVariant RowSetModel::headerData(int s, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Horizontal) return columns_.value(s).title;
  // Vertical headers count rows from 1, while sections count from 0.
  return s + 1;
}

} // namespace trade

using trade::kBold;
using trade::kHead;
using trade::kMoney;
using trade::kText;
using report::Align;

// ====================================================================== stock card

TrStock_Card::TrStock_Card(QWidget *parent) : widgets::ActivatingWindow(parent), QuickRep1(QStringLiteral("TrStock_Card")) {
  setObjectName(QStringLiteral("TrStock_Card"));
  setWindowTitle(QStringLiteral("รายงานสินค้าและวัตถุดิบ "));
  setPlacement(Placement::TopLeft, QPoint(2, 2));
  auto *root = new QVBoxLayout(this);
  auto *g = new QGridLayout;
  Picker1 = trade::picker(this, "Picker1");
  Picker2 = trade::picker(this, "Picker2");
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setMinimumWidth(180);
  g->addWidget(new QLabel(QStringLiteral("เริ่มต้น"), this), 0, 0);
  g->addWidget(Picker1, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 1, 0);
  g->addWidget(Picker2, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("เลือกรหัสสินค้าที่ต้องการ"), this), 2, 0);
  g->addWidget(ComboBox1, 2, 1);
  Label7 = new QLabel(QStringLiteral("0.00"), this);
  Label7->setObjectName("Label7");
  Label4 = new QLabel(QStringLiteral("0.00"), this);
  Label4->setObjectName("Label4");
  g->addWidget(new QLabel(QStringLiteral("ยอดยกมา"), this), 0, 2);
  g->addWidget(Label7, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("ยอดคงเหลือ"), this), 1, 2);
  g->addWidget(Label4, 1, 3);
  root->addLayout(g);
  auto *bar = new QHBoxLayout;
  SpeedButton1 = widgets::toolButton(this, "SpeedButton1", QStringLiteral("ประมวลผล"), bar);
  SpeedButton4 = widgets::toolButton(this, "SpeedButton4", QStringLiteral("ดู"), bar);
  SpeedButton3 = widgets::toolButton(this, "SpeedButton3", QStringLiteral("พิมพ์"), bar);
  Button_CSV = widgets::pushButton(this, "Button_CSV", QStringLiteral("Export CSV"));
  bar->addWidget(Button_CSV);
  SpeedButton2 = widgets::toolButton(this, "SpeedButton2", QStringLiteral("เลิก"), bar);
  bar->addStretch(1);
  root->addLayout(bar);
  root->addStretch(1);

  connect(SpeedButton1, &QToolButton::clicked, this, &TrStock_Card::SpeedButton1Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TrStock_Card::SpeedButton4Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TrStock_Card::SpeedButton3Click);
  connect(Button_CSV, &QPushButton::clicked, this, &TrStock_Card::Button_CSVClick);
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { settings::closeForm(this); });
  // A day chosen in the start date's calendar (not merely leaving the box) sets the end date.
  connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, &TrStock_Card::Picker1CloseUp);
  // QCalendarWidget emits activated for the Enter key and for a double-click, which clicked alone
  // would miss for the keyboard. When both signals arrive, the slot merely sets the same end date
  // again.
  connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this, &TrStock_Card::Picker1CloseUp);

  conn_.open(globals().conn_string, QStringLiteral("TrStock_Card"));
  // The card's own table lives in a private in-memory database of this window.
  memory_db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                         QStringLiteral("TrStock_Card-") + QUuid::createUuid().toString(QUuid::Id128));
  // In SQLite a :memory: database belongs to its one connection and vanishes when that closes.
  // With the unique connection name above, two open card windows can't see or drop each other's
  // stock table.
  memory_db_.setDatabaseName(QStringLiteral(":memory:"));
  memory_db_.open();

  // The text is cut by position as dd/mm/yyyy with a Buddhist year: "05/03/2567" gives month 3
  // from mid(3, 2) and year 2567 from mid(6, 4). The pickers thus start out covering the current
  // month.
  const QString today = DateToBuddhistText(QDate::currentDate());
  Picker1->setDate(BuddhistTextToDate(MonthStartText(today.mid(3, 2).toInt(), today.mid(6, 4).toInt())));
  Picker2->setDate(BuddhistTextToDate(MonthEndText(today.mid(3, 2).toInt(), today.mid(6, 4).toInt())));
  // Nothing has been processed yet, so there are no rows to show, print or export.
  // DataSource1DataChange decides these three buttons after a run.
  SpeedButton4->setEnabled(false);
  SpeedButton3->setEnabled(false);
  Button_CSV->setEnabled(false);
  guardEvent([this] {
    FillProductList();
    const shop::Settings s = shop::Settings::read(conn_);
    // pack_ selects how the in, out and balance columns are worked out, both on paper and in the
    // CSV file. It is read here, at opening, so a later change of the setting doesn't reach a
    // window that is already open.
    pack_ = s.stockCardCount;
    of_name_ = s.of_name;
    of_taxid_ = s.of_taxid;
  });
  // The layout is built once. Its callbacks capture this and read the members when the report
  // runs, so they see the results of the latest processing.
  buildReport();
}

// The order matters to Qt: removeDatabase expects that no QSqlDatabase handle still refers to the
// connection. So the name is saved first, then the database is closed and the member replaced with
// an empty handle, and the connection is removed last.
TrStock_Card::~TrStock_Card() {
  const QString name = memory_db_.connectionName();
  memory_db_.close();
  memory_db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name);
}

void TrStock_Card::closeEvent(QCloseEvent *e) {
  // The query is a temporary that ends with this statement, so it holds nothing open on the
  // in-memory connection afterwards.
  if (memory_db_.isOpen()) QSqlQuery(memory_db_).exec(QStringLiteral("drop table if exists stock"));
  conn_.close();
  widgets::ActivatingWindow::closeEvent(e);
}

// Fills the box with an empty first entry and the distinct product numbers found in invoice1. A
// product that occurs in order1 alone is not listed, but its number can be typed because the box
// is editable.
void TrStock_Card::FillProductList() {
  ComboBox1->clear();
  ComboBox1->addItem(QString());
  db::Query q(conn_, "select distinct pro_no from invoice1 order by pro_no");
  q.open();
  while (!q.eof()) {
    ComboBox1->addItem(q.str("pro_no"));
    q.next();
  }
  ComboBox1->setCurrentIndex(0);
}

// Moves the end date to the end of the start date's month, overwriting an end date chosen before.
// To report across several months, the end date therefore has to be set after the start date. A
// start of 15/02/2567 passes month 2 and year 2567 to MonthEndText.
void TrStock_Card::Picker1CloseUp() {
  const QString s = DateToBuddhistText(Picker1->date());
  Picker2->setDate(BuddhistTextToDate(MonthEndText(s.mid(3, 2).toInt(), s.mid(6, 4).toInt())));
}

// Classifies a document by the fifth character of its number: 3 or 4 means stock in (1), 1 or 2
// means stock out (-1). For instance "ABCD30001" has '3' at index 4 and counts as in. Numbers
// shorter than five characters, or with another character there, give 0: such rows stay in the row
// sets but change no total.
int TrStock_Card::direction(const QString &invNo) const {
  const QChar k = invNo.size() >= 5 ? invNo.at(4) : QChar();
  if (k == '3' || k == '4') return 1;
  if (k == '1' || k == '2') return -1;
  return 0;
}

// Writes one SELECT over both pairs of header and line tables. With opening set it takes the rows
// dated before the start; otherwise those from start to end, both days included. Callers bind
// :ppro_no1, :pstart1, :ppro_no2 and :pstart2, and for the period form :pend1 and :pend2 as well.
QString TrStock_Card::periodSql(bool opening) const {
  const db::Dialect d(globals().install_id);
  // Builds one half of the union; n is added to the placeholder names so that the halves don't
  // share a name. Though written as a left join, the condition on b.pro_no drops headers without a
  // matching line, because null never equals the bound code.
  auto side = [&](const QString &h, const QString &l, const QString &n) {
    QString s = QStringLiteral("select a.inv_no as inv_no, a.inv_date as inv_date, a.due_date as due_date, a.cust_no as "
                               "cust_no, a.cust_name as cust_name, a.sum_total as sum_total, a.fg_ok as fg_ok, ") +
                d.dateKey("a.inv_date") +
                QStringLiteral(" as mdate, b.inv_time as inv_time, b.pro_no as pro_no, b.pro_name as pro_name, "
                               "b.pro_qty as pro_qty, b.pro_unit as pro_unit, b.price as price from ") +
                h + QStringLiteral(" a left join ") + l + QStringLiteral(" b on a.inv_no = b.inv_no where b.pro_no = :ppro_no") +
                n + QStringLiteral(" and ") + d.dateKey("a.inv_date");
    // The two forms meet without overlap: a document dated on the start day falls in the period
    // and not in the opening balance, so it is counted once.
    s += opening ? QStringLiteral(" < :pstart") + n : QStringLiteral(" between :pstart") + n + QStringLiteral(" and :pend") + n;
    return s;
  };
  // Union all keeps identical rows. A plain union would merge two equal lines of the same document
  // and lose the quantity of one of them.
  return side("order0", "order1", "1") + QStringLiteral(" union all ") + side("invoice", "invoice1", "2");
}

// Hides the button while the work runs, then brings it back and refreshes the other buttons. The
// local Restore object does this in its destructor, so it also happens when BuildStockCard leaves
// by an exception.
void TrStock_Card::SpeedButton1Click() {
  guardEvent([this] {
    widgets::WaitCursor wait;
    SpeedButton1->setVisible(false);
    struct Restore {
      TrStock_Card *w;
      ~Restore() {
        w->SpeedButton1->setVisible(true);
        w->DataSource1DataChange();
      }
    } restore{this};
    BuildStockCard();
  });
}

// Computes the card in three passes: the opening balance from earlier documents, the period's rows
// with their in and out totals, and a sorted copy of those rows for printing. A database error
// surfaces as a thrown DbError, which SpeedButton1Click's guardEvent surrounds.
void TrStock_Card::BuildStockCard() {
  // The chosen dates are stored as members since the report header and the CSV export use them
  // later, when the pickers may already show something else.
  start_ = DateToBuddhistText(Picker1->date());
  end_ = DateToBuddhistText(Picker2->date());
  // The last run's results are cleared before the first query. If that query throws, period_ is
  // empty and the buttons end up disabled, so figures of the former product can't be printed.
  opening_ = periodIn_ = periodOut_ = closing_ = shop::Money();
  period_ = report::RowSet();
  memory_ = report::RowSet();
  Label7->setText(QStringLiteral("0.00"));
  Label4->setText(QStringLiteral("0.00"));
  const QString code = ComboBox1->currentText();
  const QString s = db::dateKeyOf(start_), e = db::dateKeyOf(end_);
  {
    db::Query q(conn_, periodSql(true));
    for (const char *n : {"1", "2"}) {
      q.bind(QStringLiteral(":ppro_no") + n, code);
      q.bind(QStringLiteral(":pstart") + n, s);
    }
    q.open();
    shop::Money in, out;
    while (!q.eof()) {
      // The sign comes from the document number and not from the quantity or the source table, the
      // same rule the report columns follow.
      const int dir = direction(q.str("inv_no"));
      if (dir > 0) in += q.num("pro_qty");
      else if (dir < 0) out += q.num("pro_qty");
      q.next();
    }
    // Only documents before the start date count here; the stored product total plays no part.
    // Earlier receipts of 20 and issues of 5 open the card at 15, and with no earlier documents
    // the balance is zero.
    opening_ = in - out;
  }
  Label7->setText(opening_.text());
  db::Query q(conn_, periodSql(false));
  for (const char *n : {"1", "2"}) {
    q.bind(QStringLiteral(":ppro_no") + n, code);
    q.bind(QStringLiteral(":pstart") + n, s);
    q.bind(QStringLiteral(":pend") + n, e);
  }
  q.open();
  // period_ keeps the rows in the order the query gave them. It supplies the report header and the
  // export's inv_time, and its size decides whether the buttons are enabled.
  period_ = report::RowSet::fromQuery(q);

  QSqlQuery m(memory_db_);
  // The in-memory database lives as long as the window, so the table of an earlier run would still
  // be there and make the create statement fail.
  m.exec(QStringLiteral("drop table if exists stock"));
  if (!m.exec(QStringLiteral("create table stock (Inv_no varchar(20), Inv_Date varchar(10), Inv_Time varchar(11), "
                             "Due_Date varchar(10), Cust_no varchar(10), Cust_Name varchar(80), Sum_Total float, "
                             "Fg_Ok integer, Pro_No varchar(10), Pro_Name varchar(50), Pro_Qty float, "
                             "Pro_Unit varchar(10), Price float)")))
    throw DbError(m.lastError().text());
  // One transaction around the inserts spares SQLite a commit for each row and makes the copy all
  // or nothing.
  memory_db_.transaction();
  m.prepare(QStringLiteral("insert into stock values (:pinv_no, :pinv_date, :pinv_time, :pdue_date, :pcust_no, "
                           ":pcust_name, :psum_total, :pfg_ok, :ppro_no, :ppro_name, :ppro_qty, :ppro_unit, :pprice)"));
  for (int r = 0; r < period_.size(); ++r) {
    const report::Row row(&period_, r);
    const int dir = direction(row.str("inv_no"));
    if (dir > 0) periodIn_ += row.num("pro_qty");
    else if (dir < 0) periodOut_ += row.num("pro_qty");
    // Placeholder names are derived from the field names: "inv_no" binds :pinv_no. This list, the
    // insert statement and the table's columns have to be changed together, because the insert
    // fills the columns by position.
    for (const char *f : {"inv_no", "inv_date", "inv_time", "due_date", "cust_no", "cust_name", "sum_total", "fg_ok",
                          "pro_no", "pro_name", "pro_qty", "pro_unit", "price"})
      m.bindValue(QStringLiteral(":p") + f, row.value(f));
    if (!m.exec()) {
      // Without the rollback the connection would stay inside the failed transaction when the
      // exception leaves, and the next run could not begin a new one.
      memory_db_.rollback();
      throw DbError(m.lastError().text());
    }
  }
  memory_db_.commit();
  QSqlQuery read(memory_db_);
  // The dates are dd/mm/yyyy text, which doesn't sort by time as it stands, so the parts are
  // compared as year, month, day. SQLite's substr counts from 1: "05/03/2567" yields 2567, 03, 05.
  // Documents of the same day follow their Inv_Time text. The running balance depends on this
  // order.
  read.exec(QStringLiteral("select * from stock order by substr(Inv_Date,7,4), substr(Inv_Date,4,2), "
                           "substr(Inv_Date,1,2), Inv_Time"));
  QStringList fields;
  for (int i = 0; i < read.record().count(); ++i) fields << read.record().fieldName(i);
  // The field names come from the table itself, so the row set matches the columns of select *
  // without a second list to maintain.
  memory_ = report::RowSet(fields);
  while (read.next()) {
    std::vector<QVariant> v;
    for (int i = 0; i < fields.size(); ++i) v.push_back(read.value(i));
    memory_.addRow(std::move(v));
  }
  // Closing follows from the opening and the period's totals: 15 brought forward, 10 in and 4 out
  // give 21. Rows with direction 0 had no part in either total.
  closing_ = opening_ + periodIn_ - periodOut_;
  Label4->setText(closing_.text());
}

// Uses period_ as the test because the print handlers and the report header rely on it holding at
// least one row.
void TrStock_Card::DataSource1DataChange() {
  const bool any = period_.size() > 0;
  SpeedButton4->setEnabled(any);
  SpeedButton3->setEnabled(any);
  Button_CSV->setEnabled(any);
}

// Lays out the card and registers its calculated fields. Labels created with empty text are
// placeholders which QrSale1BeforePrint looks up by name and fills, so a label renamed here has to
// be renamed there too.
void TrStock_Card::buildReport() {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("รายงานสินค้าและวัตถุดิบ"));
  r.setPaper(report::Paper::letter());
  r.setMargins(9.906, 9.906, 9.906, 9.906);
  r.setDefaultFont(kText);
  r.setPrintIfEmpty(true);
  auto *h = r.pageHeader(62);
  h->addLabel("QRLabel1", {0, 0, 196, 0}, QStringLiteral("รายงานสินค้าและวัตถุดิบ"), kHead, Align::Center);
  h->addLabel("QRLabel2", {0, 9, 196, 0}, {}, kBold, Align::Center);
  h->addLabel("QRLabel3", {0, 16, 120, 0},
              QStringLiteral("ชื่อผู้ประกอบการ ..........................................................."), kText);
  h->addLabel("QRLabel4", {120, 16, 76, 0}, {}, kText);   // tax id
  h->addLabel("QRLabel5", {0, 22, 120, 0}, {}, kText);    // establishment
  h->addLabel("QRLabel6", {120, 22, 76, 0}, {}, kText);   // branch
  h->addLabel("QRLabel7", {0, 28, 120, 0}, {}, kText);    // product
  h->addLabel("QRLabel8", {0, 34, 196, 0},
              QStringLiteral("ชนิด/ขนาด   .....................................        ปริมาณนับ    ................."), kText);
  h->addLabel("QRLabel9", {150, 28, 12, 0}, QStringLiteral("หน้า"), kText);
  h->addPageNumber("QRSysData1", {162, 28, 10, 0}, kText);
  h->addLabel("QRLabel10", {172, 28, 24, 0}, {}, kText);  // today
  h->addRect("QRShape1", {0, 41, 196, 14});
  h->addLabel("QRLabel11", {80, 41, 80, 0}, QStringLiteral("ปริมาณสินค้า วัตถุดิบ"), kBold, Align::Center);
  h->addLabel("QRLabel12", {1, 48, 30, 0}, QStringLiteral("เลขใบสำคัญ"), kBold);
  h->addLabel("QRLabel13", {33, 48, 25, 0}, QStringLiteral("วัน เดือน ปี"), kBold);
  h->addLabel("QRLabel14", {60, 48, 28, 0}, QStringLiteral("รับ"), kBold, Align::Right);
  h->addLabel("QRLabel15", {90, 48, 28, 0}, QStringLiteral("จ่าย"), kBold, Align::Right);
  h->addLabel("QRLabel16", {120, 48, 30, 0}, QStringLiteral("คงเหลือ"), kBold, Align::Right);
  h->addLabel("QRLabel17", {155, 48, 40, 0}, QStringLiteral("หมายเหตุ"), kBold);
  h->addLabel("QRLabel18", {1, 56, 30, 0}, QStringLiteral("ยอดยกมา"), kText);
  h->addLabel("QRLabel19", {33, 56, 25, 0}, {}, kText);
  h->addLabel("QRLabel20", {120, 56, 30, 0}, {}, kText, Align::Right);
  auto *d = r.detail(6);
  d->addField("QRDBText1", {1, 0, 30, 0}, "inv_no", {}, kText);
  d->addField("QRDBText2", {33, 0, 25, 0}, "inv_date", {}, kText);
  // min, mout and mbalance are no columns of the stock table; the addCalcField calls below supply
  // them under these names.
  d->addField("QRDBText3", {60, 0, 28, 0}, "min", kMoney, kText, Align::Right);
  d->addField("QRDBText4", {90, 0, 28, 0}, "mout", kMoney, kText, Align::Right);
  d->addField("QRDBText5", {120, 0, 30, 0}, "mbalance", kMoney, kText, Align::Right);
  d->addField("QRDBText6", {155, 0, 40, 0}, "cust_name", {}, kText);
  r.pageFooter(6);
  // The card's calculated fields, in print order.
  r.addCalcField("min", [this](const report::Row &row) -> QVariant {
    const int dir = direction(row.str("inv_no"));
    // With BothColumns the quantity appears under in and out alike, whatever the document. With
    // ByDirection a receipt of 5 shows 5 here and 0 under mout, and a document of unknown
    // direction leaves both cells empty. Under other settings the columns stay blank.
    if (pack_ == shop::StockCardCount::BothColumns) return row.num("pro_qty");
    if (pack_ != shop::StockCardCount::ByDirection || dir == 0) return {};
    return dir > 0 ? row.num("pro_qty") : 0.0;
  });
  r.addCalcField("mout", [this](const report::Row &row) -> QVariant {
    const int dir = direction(row.str("inv_no"));
    if (pack_ == shop::StockCardCount::BothColumns) return row.num("pro_qty");
    if (pack_ != shop::StockCardCount::ByDirection || dir == 0) return {};
    return dir < 0 ? row.num("pro_qty") : 0.0;
  });
  // Keeps running sums in cumIn_ and cumOut_, so it has to be evaluated once per row and in date
  // order, starting from zero for a new run.
  r.addCalcField("mbalance", [this](const report::Row &row) -> QVariant {
    const int dir = direction(row.str("inv_no"));
    const shop::Money q = row.num("pro_qty");
    // Both sums grow by the same quantity here, so the difference is 0 on each row and the opening
    // balance isn't involved.
    if (pack_ == shop::StockCardCount::BothColumns) {
      cumIn_ += q;
      cumOut_ += q;
      return (cumIn_ - cumOut_).value();
    }
    if (pack_ != shop::StockCardCount::ByDirection || dir == 0) return {};
    if (dir > 0) cumIn_ += q;
    else cumOut_ += q;
    // The opening balance is added at the end and never mixed into the sums. Opening 15, then 5 in
    // and 3 out, prints 20 and then 17.
    return (opening_ + cumIn_ - cumOut_).value();
  });
  r.onBeforePrint([this] { QrSale1BeforePrint(); });
}

// Runs before the report is printed or previewed: it zeroes the running sums, hands over the
// sorted rows and fills the header labels. Without the reset, a second preview would continue from
// the balances of the first.
void TrStock_Card::QrSale1BeforePrint() {
  auto &r = QuickRep1;
  cumIn_ = cumOut_ = shop::Money();
  r.setRows(memory_);
  // Row 0 must exist, which the click handlers ensure by returning when period_ is empty. The
  // product name, unit and tax month in the header come from this row.
  const report::Row first(&period_, 0);
  const QString date = first.str("inv_date");
  // Month and year are cut from the dd/mm/yyyy date: "15/02/2567" prints 02 and 2567.
  r.get<report::Label>("QRLabel2")->setText(QStringLiteral("เดือนภาษี  ") + date.mid(3, 2) + QStringLiteral("    ปี  ") +
                                            date.mid(6, 4));
  r.get<report::Label>("QRLabel4")->setText(QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + of_taxid_);
  r.get<report::Label>("QRLabel5")->setText(QStringLiteral("ชื่อสถานประกอบการ  ") + of_name_);
  r.get<report::Label>("QRLabel6")->setText(QStringLiteral("สำนักงานใหญ่     สาขาที่ ") + globals().cfg_of_no);
  r.get<report::Label>("QRLabel7")->setText(QStringLiteral("ชื่อสินค้า/วัตถุดิบ ") + first.str("pro_name") +
                                            QStringLiteral("  ") + first.str("pro_unit"));
  r.get<report::Label>("QRLabel10")->setText(DateToBuddhistText(report::Capture::now().date()));
  // The date and amount of the brought-forward line printed above the first row.
  r.get<report::Label>("QRLabel19")->setText(start_);
  r.get<report::Label>("QRLabel20")->setText(numfmt::formatFloat(opening_.value(), kMoney));
}

void TrStock_Card::SpeedButton4Click() {
  cumIn_ = cumOut_ = shop::Money();
  // An empty period stops here, since the header would read a first row that doesn't exist.
  if (period_.size() == 0) return;
  guardEvent([this] { QuickRep1.preview(); });
}

void TrStock_Card::SpeedButton3Click() {
  cumIn_ = cumOut_ = shop::Money();
  if (period_.size() == 0) return;
  guardEvent([this] { QuickRep1.print(); });
}

// Exports the period by running its query again with extra calculated columns. The columns follow
// the same pack_ setting as the printed card, though not with identical results: a direction of 0
// gives zeros here where the report leaves blanks, and the balance is worked out differently.
void TrStock_Card::Button_CSVClick() {
  guardEvent([this] {
    const QString name = QStringLiteral("รายงานสินค้าและวัตถุดิบคงเหลือ.csv");
    const QString shown = nativeFilePath(globals().app_path + QStringLiteral("CSV\\") + name);
    const db::Dialect d(globals().install_id);
    // The period rows in the window's field order; the calculated fields follow.
    QString sql = periodSql(false);
    // The outer select fixes the column order and leaves out mdate, which serves as a sort key,
    // and inv_time, which returns as the last calculated column. Several databases insist on an
    // alias, here p, for a subquery in from.
    sql = QStringLiteral("select inv_no, inv_date, due_date, cust_no, cust_name, sum_total, fg_ok, pro_no, pro_name, "
                         "pro_qty, pro_unit, price from (") +
          sql + QStringLiteral(") p");
    db::Query q(conn_, sql);
    const QString code = ComboBox1->currentText();
    for (const char *n : {"1", "2"}) {
      q.bind(QStringLiteral(":ppro_no") + n, code);
      q.bind(QStringLiteral(":pstart") + n, db::dateKeyOf(start_));
      q.bind(QStringLiteral(":pend") + n, db::dateKeyOf(end_));
    }
    // A row counter shared by two of the lambdas below, hence the shared_ptr: each lambda holds
    // its own copy of the pointer to one number. It starts at -1 because it is raised before it is
    // read, so the first row has index 0.
    auto row = std::make_shared<int>(-1);
    auto minOf = [this](const db::Query &x) -> QVariant {
      const int dir = direction(x.str("inv_no"));
      if (pack_ == shop::StockCardCount::BothColumns) return x.num("pro_qty");
      if (pack_ != shop::StockCardCount::ByDirection) return {};
      return dir > 0 ? x.num("pro_qty") : 0.0;
    };
    auto outOf = [this](const db::Query &x) -> QVariant {
      const int dir = direction(x.str("inv_no"));
      if (pack_ == shop::StockCardCount::BothColumns) return x.num("pro_qty");
      if (pack_ != shop::StockCardCount::ByDirection) return {};
      return dir < 0 ? x.num("pro_qty") : 0.0;
    };
    std::vector<CalcField> calc = {
        {QStringLiteral("min"),
         [row, minOf](const db::Query &x) {
           // The count is raised in this wrapper and not in minOf, because mbalance calls minOf
           // too and would advance it twice per row. inv_time reads the counter, so min has to
           // stay ahead of it in the list.
           ++*row;
           return minOf(x);
         }},
        {QStringLiteral("mout"), outOf},
        {QStringLiteral("mbalance"),
         [this, minOf, outOf](const db::Query &x) -> QVariant {
           // Agrees with the printed card, where equal in and out sums cancel to 0.
           if (pack_ == shop::StockCardCount::BothColumns) return 0.0;
           if (pack_ != shop::StockCardCount::ByDirection) return {};
           // The net change of this one row, not a running balance: a receipt of 5 gives 5 and an
           // issue of 3 gives -3, with the opening balance left out.
           return minOf(x).toDouble() - outOf(x).toDouble();
         }},
        {QStringLiteral("inv_time"),
         [this, row](const db::Query &) { return report::Row(&period_, *row).value("inv_time"); }},
    };
    const ExportResult res = ExportQueryToTextFile(globals().app_path + QStringLiteral("CSV\\") + name, q, calc);
    // A result other than Written or Failed passes without a message.
    if (res == ExportResult::Written)
      dlg::ShowMessage(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + shown + QStringLiteral(" เรียบร้อยแล้ว..."));
    else if (res == ExportResult::Failed)
      dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้..."));
  });
}

// ====================================================================== reorder report

TPoint::TPoint(QWidget *parent) : widgets::ActivatingWindow(parent), QPoint(QStringLiteral("TPoint")) {
  setObjectName(QStringLiteral("TPoint"));
  setWindowTitle(QStringLiteral(" รายงานสินค้าถึงจุดสั่งซื้อ"));
  // This class has a report member named QPoint, which hides Qt's class of that name inside its
  // methods; the leading :: reaches the Qt type.
  setPlacement(Placement::TopLeft, ::QPoint(5, 5));
  auto *root = new QVBoxLayout(this);
  RadioGroup1 = new widgets::RadioGroup(this, "RadioGroup1", QStringLiteral("  จัดเรียงลำดับโดย  "),
                                          {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
  // Index 0 sorts by product number and index 1 by name, as LoadProducts reads them.
  RadioGroup1->setItemIndex(0);
  root->addWidget(RadioGroup1);
  auto *bar = new QHBoxLayout;
  SpeedButton1 = widgets::toolButton(this, "SpeedButton1", QStringLiteral("&รายงาน"), bar);
  SpeedButton2 = widgets::toolButton(this, "SpeedButton2", QStringLiteral("เ&ลิก"), bar);
  bar->addStretch(1);
  root->addLayout(bar);
  connect(SpeedButton1, &QToolButton::clicked, this, &TPoint::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { settings::closeForm(this); });
  conn_.open(globals().conn_string, QStringLiteral("TPoint"));
  // The movement sums are loaded when the window opens. Later reports read the products afresh but
  // reuse these sums.
  guardEvent([this] { LoadMovementSums(); });

  auto &r = QPoint;
  r.setCaption(QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"));
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 10, 10);
  r.setDefaultFont(kText);
  auto *h = r.pageHeader(12);
  h->addLabel("QRLabel1", {0, 1, 196, 0}, QStringLiteral("รายงานสินค้าถึงจุดสั่งซื้อ"), kHead, Align::Center);
  auto *c = r.columnHeader(8);
  c->addRect("QRShape1", {0, 0, 196, 8});
  c->addLabel("QRLabel2", {1, 1, 35, 0}, QStringLiteral("รหัสสินค้า"), kBold);
  c->addLabel("QRLabel3", {38, 1, 90, 0}, QStringLiteral("ชื่อสินค้า"), kBold);
  c->addLabel("QRLabel4", {130, 1, 30, 0}, QStringLiteral("จำนวนต่ำสุด"), kBold, Align::Right);
  c->addLabel("QRLabel5", {163, 1, 30, 0}, QStringLiteral("จำนวนที่มี"), kBold, Align::Right);
  auto *d = r.detail(6);
  d->addField("QRDBText1", {1, 0, 35, 0}, "pro_no", {}, kText);
  d->addField("QRDBText2", {38, 0, 90, 0}, "pro_name", {}, kText);
  d->addField("QRDBText3", {130, 0, 30, 0}, "pro_rorder", kMoney, kText, Align::Right);
  d->addField("QRDBText4", {163, 0, 30, 0}, "m_pro_total", kMoney, kText, Align::Right);
  // A product at or above its reorder point takes no space.
  d->onBeforePrint([](report::BandEvent &e) {
    // The test is made here and not in the query because m_pro_total is calculated after the rows
    // are read. With a reorder point of 10, a product with 10 on hand is skipped and one with 9 is
    // printed.
    if (e.row.num("m_pro_total") >= e.row.num("pro_rorder")) e.print = false;
  });
  r.pageFooter(6);
}

void TPoint::closeEvent(QCloseEvent *e) {
  conn_.close();
  widgets::ActivatingWindow::closeEvent(e);
}

void TPoint::LoadMovementSums() { sums_.load(conn_); }

// Reads the products in the chosen order and appends m_pro_total, the stored total plus the
// movement, which the report prints and its detail band tests. An index other than 1, including no
// selection, sorts by product number.
void TPoint::LoadProducts() {
  widgets::WaitCursor wait;
  db::Query q(conn_, RadioGroup1->itemIndex() == 1
                         ? QStringLiteral("select pro_no, pro_name, pro_rorder, pro_total from product order by pro_name")
                         : QStringLiteral("select pro_no, pro_name, pro_rorder, pro_total from product order by pro_no"));
  q.open();
  products_ = report::RowSet::fromQuery(q);
  // The extra field has to exist before the loop, which writes to it by the index returned here.
  const int f = products_.addField(QStringLiteral("m_pro_total"));
  for (int r = 0; r < products_.size(); ++r) {
    const report::Row row(&products_, r);
    products_.set(r, f, sums_.onHand(row.str("pro_no"), row.num("pro_total")).value());
  }
}

// Loads the products on each click, so changed reorder points and stored totals show up without
// reopening the window.
void TPoint::SpeedButton1Click() {
  guardEvent([this] {
    LoadProducts();
    QPoint.setRows(products_);
    QPoint.preview();
  });
}

// ====================================================================== product export

namespace {
// The product columns read by searchQuery. They are selected in lower case but given these
// upper-case aliases, which the grid, the report and the exports use as field names. A column
// dropped here would show as an empty cell in the grid.
const QStringList kProductFields = {"PRO_NO",   "PRO_NAME", "ATTRIB",    "PRO_GROUP", "PRO_BPRICE", "PRO_SPRICE",
                                    "PRO_RPRICE", "EARN",   "FINE",      "F_VAT",     "WARN_TERM",  "PRO_TOTAL",
                                    "PRO_UNIT", "PRO_PACK", "PRO_RORDER", "LAST_BUY", "LAST_SALE",  "INVEN_NO",
                                    "INV_NO",   "FP",       "PRO_SP2",   "PRO_SP3",   "PRO_SP4",    "PRO_SP5",
                                    "CUT_STOCK", "TAX_RATE"};
// One search choice: the caption for the input box, the column to compare and whether to add a
// wildcard. With prefix set, "ab" becomes "ab%" and finds values that begin with ab, not those
// that merely contain it.
struct SearchKind {
  const char *label, *column;
  bool prefix;
};
// Indexed directly by RadioGroup1's item index, so the entries must keep the order of the radio
// buttons. The last entry means no filter; its column is null, and searchQuery must not read it.
const SearchKind kKinds[6] = {{"ชื่อสินค้า ที่ต้องการค้นหา", "pro_name", false},
                              {"ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา", "pro_name", true},
                              {"รหัสสินค้า ที่ต้องการค้นหา", "pro_no", false},
                              {"ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา", "pro_no", true},
                              {"กลุ่มสินค้า ที่ต้องการค้นหา", "pro_group", false},
                              {"สินค้าทั้งหมด", nullptr, false}};
} // namespace

Texport_product::Texport_product(QWidget *parent)
    : widgets::ActivatingWindow(parent), QuickRep1(QStringLiteral("Texport_product")) {
  setObjectName(QStringLiteral("Texport_product"));
  setWindowTitle(QStringLiteral(" ทะเบียนสินค้า"));
  setPlacement(Placement::TopLeft, ::QPoint(15, 5));
  auto *root = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  RadioGroup1 = new widgets::RadioGroup(this, "RadioGroup1", QStringLiteral(" ค้นหาโดย "),
                                          {QStringLiteral("1. ชื่อ"), QStringLiteral("2. ส่วนของชื่อ"), QStringLiteral("3. รหัส"),
                                           QStringLiteral("4. ส่วนของรหัส"), QStringLiteral("5. กลุ่ม"),
                                           QStringLiteral("6. ทั้งหมด")});
  RadioGroup2 = new widgets::RadioGroup(this, "RadioGroup2", QStringLiteral(" จัด เรียงโดย  "),
                                          {QStringLiteral("ชื่อ"), QStringLiteral("รหัส"), QStringLiteral("กลุ่ม")});
  RadioGroup2->setItemIndex(0);
  top->addWidget(RadioGroup1);
  top->addWidget(RadioGroup2);
  auto *search = new QVBoxLayout;
  Label1 = new QLabel(QString::fromUtf8(kKinds[0].label), this);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Button3 = widgets::pushButton(this, "Button3", QStringLiteral("ประมวลผล"));
  search->addWidget(Label1);
  search->addWidget(Edit1);
  search->addWidget(Button3);
  auto *bar = new QHBoxLayout;
  SpeedButton8 = widgets::toolButton(this, "SpeedButton8", QStringLiteral("พิมพ์"), bar);
  SpeedButton2 = widgets::toolButton(this, "SpeedButton2", QStringLiteral("เลิก"), bar);
  search->addLayout(bar);
  Button1 = widgets::pushButton(this, "Button1", QStringLiteral("Export CSV ข้อมูลสินค้าทั้งหมด"));
  Button2 = widgets::pushButton(this, "Button2", QStringLiteral("Export ข้อมูลไปพิมพ์บาร์โค๊ด"));
  search->addWidget(Button1);
  search->addWidget(Button2);
  search->addStretch(1);
  top->addLayout(search, 1);
  root->addLayout(top);
  // The order of these columns matters: the code below hides some by number, and DBGrid2CellClick
  // decides by column position what to copy. An empty mask marks a text column.
  model_ = new trade::RowSetModel(this, {{"PRO_NO", QStringLiteral("รหัส"), {}},
                                         {"PRO_NAME", QStringLiteral("ชื่อ"), {}},
                                         {"PRO_GROUP", QStringLiteral("กลุ่ม"), {}},
                                         {"m_pro_total", QStringLiteral("จำนวนที่มี"), kMoney},
                                         {"PRO_UNIT", QStringLiteral("หน่วยนับ"), {}},
                                         {"PRO_BPRICE", QStringLiteral("ราคาทุน"), kMoney},
                                         {"PRO_SPRICE", QStringLiteral("ราคาขาย"), kMoney},
                                         {"PRO_SP2", QStringLiteral("ราคาขาย(2)"), kMoney},
                                         {"PRO_SP3", QStringLiteral("ราคาขาย(3)"), kMoney},
                                         {"PRO_SP4", QStringLiteral("ราคาขาย(4)"), kMoney},
                                         {"PRO_SP5", QStringLiteral("ราคาขาย(5)"), kMoney},
                                         {"PRO_RORDER", QStringLiteral("จำนวนต่ำสุด"), kMoney},
                                         {"WARN_TERM", QStringLiteral("รับประกัน"), {}}});
  DBGrid2 = new QTableView(this);
  DBGrid2->setObjectName("DBGrid2");
  DBGrid2->setModel(model_);
  DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->verticalHeader()->setVisible(false);
  // Counting from 0, columns 7 to 10 are PRO_SP2 to PRO_SP5. Inserting a column before them means
  // shifting this range.
  for (int c = 7; c <= 10; ++c) DBGrid2->setColumnHidden(c, true);
  widgets::keepColumnTitlesWhole(DBGrid2);
  root->addWidget(DBGrid2, 1);
  setMinimumSize(900, 520);

  auto *keys = new widgets::EnterKeys(this);
  keys->on(Edit1, [this] { Button3->setFocus(); });
  connect(Button3, &QPushButton::clicked, this, &Texport_product::Button3Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &Texport_product::SpeedButton8Click);
  connect(Button1, &QPushButton::clicked, this, &Texport_product::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Texport_product::Button2Click);
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { settings::closeForm(this); });
  connect(DBGrid2, &QTableView::clicked, this, &Texport_product::DBGrid2CellClick);
  connect(DBGrid2, &QTableView::doubleClicked, this, &Texport_product::DBGrid2DblClick);
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    // Keeps kKinds within its six entries, for instance when the group reports -1 for no
    // selection.
    if (i < 0 || i > 5) return;
    Label1->setText(QString::fromUtf8(kKinds[i].label));
    SpeedButton8->setEnabled(true);
    Edit1->setFocus();
  });
  conn_.open(globals().conn_string, QStringLiteral("Texport_product"));
  // The sums are read once at opening; searches and the CSV export then combine them with freshly
  // read product totals.
  guardEvent([this] { LoadMovementSums(); });

  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("ทะเบียนสินค้า"));
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 10, 10);
  r.setDefaultFont(kText);
  auto *h = r.pageHeader(14);
  h->addLabel("QRLabel1", {0, 1, 196, 0}, QStringLiteral("ทะเบียนสินค้า"), kHead, Align::Center);
  h->addSysData("QRSysData1", {160, 3, 36, 0}, report::SysData::Date, kText, Align::Right);
  auto *c = r.columnHeader(8);
  c->addRect("QRShape1", {0, 0, 196, 8});
  // Column titles with their position and width in one table. The x and w values repeat those of
  // the detail fields below, so moving a column means changing both places.
  const struct {
    const char *name, *text;
    double x, w;
    bool right;
  } heads[] = {{"QRLabel2", "รหัส", 1, 28, false},        {"QRLabel3", "ชื่อ", 30, 60, false},
               {"QRLabel4", "จำนวนที่มี", 91, 22, true},  {"QRLabel5", "หน่วยนับ", 115, 18, false},
               {"QRLabel6", "ราคาทุน", 134, 20, true},     {"QRLabel7", "ราคาขาย", 155, 20, true},
               {"QRLabel8", "จำนวนต่ำสุด", 176, 19, true}};
  for (const auto &hd : heads)
    c->addLabel(hd.name, {hd.x, 1, hd.w, 0}, QString::fromUtf8(hd.text), kBold, hd.right ? Align::Right : Align::Left);
  auto *d = r.detail(6);
  d->addField("QRDBText1", {1, 0, 28, 0}, "PRO_NO", {}, kText);
  d->addField("QRDBText2", {30, 0, 60, 0}, "PRO_NAME", {}, kText);
  d->addField("QRDBText3", {91, 0, 22, 0}, "m_pro_total", kMoney, kText, Align::Right);
  d->addField("QRDBText4", {115, 0, 18, 0}, "PRO_UNIT", {}, kText);
  d->addField("QRDBText5", {134, 0, 20, 0}, "PRO_BPRICE", kMoney, kText, Align::Right);
  d->addField("QRDBText6", {155, 0, 20, 0}, "PRO_SPRICE", kMoney, kText, Align::Right);
  d->addField("QRDBText7", {176, 0, 19, 0}, "PRO_RORDER", kMoney, kText, Align::Right);
  auto *f = r.pageFooter(8);
  f->addLabel("QRLabel9", {160, 1, 15, 0}, QStringLiteral("หน้า"), kText);
  f->addPageNumber("QRSysData2", {175, 1, 15, 0}, kText);
  auto *s = r.summary(8);
  s->addLabel("QRLabel10", {60, 1, 25, 0}, QStringLiteral("รวม"), kBold);
  // Adds up the quantities on hand over the printed rows; the field is the calculated one, so the
  // rows must already carry it.
  s->addSum("QRExpr1", {91, 1, 22, 0}, "m_pro_total", kMoney, kBold);
  s->addSum("QRExpr2", {134, 1, 20, 0}, "PRO_BPRICE", kMoney, kBold);
}

void Texport_product::closeEvent(QCloseEvent *e) {
  conn_.close();
  widgets::ActivatingWindow::closeEvent(e);
}

// The parent is moved back to its place at each activation, while the lines after the check run
// for the first one alone. Later activations therefore keep the search text, the chosen kind and
// the state of the buttons.
void Texport_product::FormActivate() {
  if (auto *sub = parentWidget()) sub->move(15, 5);
  if (!firstActivationNow()) return;
  Edit1->setFocus();
  // Selecting a kind can trigger the changed handler, which enables SpeedButton8 and moves the
  // focus. The buttons are therefore disabled after this line and not before it.
  RadioGroup1->setItemIndex(0);
  SpeedButton8->setEnabled(false);
  Button1->setEnabled(false);
  Button2->setEnabled(false);
}

void Texport_product::LoadMovementSums() { sums_.load(conn_); }

// Composes the product query from the controls as they stand when it is called. SearchProducts and
// Button1Click share it, so the grid and the CSV export filter and sort by the same rules.
void Texport_product::searchQuery(db::Query &q) const {
  QStringList cols;
  // The alias is quoted to keep its upper case on databases that fold unquoted names: "PRO_NO" is
  // selected as pro_no as "PRO_NO".
  for (const QString &f : kProductFields) cols << f.toLower() + QStringLiteral(" as \"") + f + QStringLiteral("\"");
  q.add(QStringLiteral("select ") + cols.join(", ") + QStringLiteral(" from product"));
  const int k = RadioGroup1->itemIndex();
  // Index 5 (all products) and -1 (nothing selected) add no condition, so the whole table is read.
  if (k >= 0 && k < 5) {
    q.add(QStringLiteral(" where ") + QString::fromLatin1(kKinds[k].column) + QStringLiteral(" like :mspr_no"));
    // The text is bound as a value, while the column name comes from kKinds. Without the added %
    // the like compares the whole value, though a % or _ typed by the user still acts as a
    // wildcard. Empty text with a prefix kind gives "%", which matches each non-null value.
    q.bind(":mspr_no", Edit1->text() + (kKinds[k].prefix ? QStringLiteral("%") : QString()));
  }
  static const char *orders[] = {"pro_name", "pro_no", "pro_group"};
  // The list follows the items of RadioGroup2: name, number, group. The clamp turns -1 into 0, so
  // a missing selection sorts by name.
  q.add(QStringLiteral(" order by ") + QString::fromLatin1(orders[qBound(0, RadioGroup2->itemIndex(), 2)]));
}

// Runs the search, adds the quantity on hand to each row and puts the result in the grid. The
// model keeps the rows, and both the printed register and the barcode export work from them
// without asking the database again.
void Texport_product::SearchProducts() {
  widgets::WaitCursor wait;
  db::Query q(conn_);
  searchQuery(q);
  q.open();
  report::RowSet rows = report::RowSet::fromQuery(q);
  const int f = rows.addField(QStringLiteral("m_pro_total"));
  for (int r = 0; r < rows.size(); ++r) {
    const report::Row row(&rows, r);
    rows.set(r, f, sums_.onHand(row.str("PRO_NO"), row.num("PRO_TOTAL")).value());
  }
  // The rows are moved away here, so they must not be used afterwards. The button update comes
  // next because it counts the rows the model now holds.
  model_->setRows(std::move(rows));
  DataSource1DataChange();
}

void Texport_product::Button3Click() {
  guardEvent([this] { SearchProducts(); });
}

void Texport_product::DataSource1DataChange() {
  const bool any = model_->rowCount() > 0;
  SpeedButton8->setEnabled(any);
  Button1->setEnabled(any);
  Button2->setEnabled(any);
}

void Texport_product::DBGrid2CellClick(const QModelIndex &i) {
  if (!i.isValid()) return;
  // The grid shows the model directly, with no sorting proxy between them, so the view's row
  // number is also the index in the row set.
  const report::Row row(&model_->rows(), i.row());
  const int col = i.column() + 1;
  if (col == 2) Edit1->setText(row.str("PRO_NAME"));
  else if (col == 7) Edit1->setText(row.str("PRO_GROUP"));
  else if (col < 7) Edit1->setText(row.str("PRO_NO"));
  Edit1->setFocus();
}

void Texport_product::DBGrid2DblClick(const QModelIndex &i) {
  if (!i.isValid()) return;
  // The name is copied out before the search: searchQuery reads Edit1, and the search replaces the
  // rows that the clicked index refers to.
  Edit1->setText(report::Row(&model_->rows(), i.row()).str("PRO_NAME"));
  Edit1->setFocus();
  guardEvent([this] { SearchProducts(); });
}

void Texport_product::SpeedButton8Click() {
  guardEvent([this] {
    // Prints the rows now in the grid, not the result of a new query, so changes to the search
    // text or order show after the next search.
    QuickRep1.setRows(model_->rows());
    QuickRep1.preview();
  });
  Edit1->setFocus();
}

// Runs the query anew from the current controls, so the file reflects the search box and radio
// buttons at this moment and not necessarily the rows in the grid.
void Texport_product::Button1Click() {
  guardEvent([this] {
    const QString name = QStringLiteral("รายการทะเบียนสินค้า.csv");
    db::Query q(conn_);
    searchQuery(q);
    // m_pro_total is no column of the product table, so it is computed while exporting, by the
    // same onHand call that fills the grid. It needs PRO_NO and PRO_TOTAL to remain among the
    // selected columns.
    const std::vector<CalcField> calc = {{QStringLiteral("m_pro_total"), [this](const db::Query &x) -> QVariant {
                                            return sums_.onHand(x.str("PRO_NO"), x.num("PRO_TOTAL")).value();
                                          }}};
    const ExportResult res = ExportQueryToTextFile(globals().app_path + QStringLiteral("CSV\\") + name, q, calc);
    if (res == ExportResult::Written)
      dlg::ShowMessage(QStringLiteral("ดำเนินการสร้างแฟ้ม ") +
                       nativeFilePath(globals().app_path + QStringLiteral("CSV\\") + name) +
                       QStringLiteral(" เรียบร้อยแล้ว..."));
    else if (res == ExportResult::Failed)
      dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้..."));
  });
}

// Writes number, name and sale price of the rows in the grid, one quoted line per product, such as
// "A01","Soap","25.5".
void Texport_product::Button2Click() {
  guardEvent([this] {
    QStringList lines;
    lines << QStringLiteral("รหัส , ชื่อ , ราคา  ");
    const report::RowSet &rows = model_->rows();
    const QChar q('"');
    for (int r = 0; r < rows.size(); ++r) {
      const report::Row row(&rows, r);
      const QVariant price = row.value("PRO_SPRICE");
      // A missing price becomes an empty pair of quotes, so it stays distinct from a price of 0.
      // The 'g' format with 15 digits writes no trailing zeros, so 25.50 appears as 25.5.
      const QString p = price.isNull() ? QString() : QString::number(price.toDouble(), 'g', 15);
      lines << q + row.str("PRO_NO") + q + ',' + q + row.str("PRO_NAME") + q + ',' + q + p + q;
    }
    lines << QStringLiteral(" ") << QStringLiteral(" ");
    // The file is written in code page 874, the Thai Windows encoding, so characters outside that
    // set can't be represented in it. On failure the handler returns before the success message.
    if (!textfile::writeCp874Lines(textfile::appFile(globals().app_path, QStringLiteral("Report_Barcode.csv")), lines)) {
      dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้..."));
      return;
    }
    dlg::ShowMessage(QStringLiteral("Export ข้อมูล TO : Report_Barcode.csv เรียบร้อยแล้ว..."));
  });
}
