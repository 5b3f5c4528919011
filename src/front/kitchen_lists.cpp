/*
 * Builds the windows that list waiting, sent or dated order lines, and prints them as a wide list
 * report or a narrow kitchen sheet. One base class lays out the controls for three kinds of list,
 * and the small classes at the end just pick the kind. The constructor makes the controls and
 * report layouts and opens the connection; the first activation then reads the global mode and
 * group, fills the table filter and starts the timer. Timer, buttons and filters all go through
 * Refresh, which runs the query, totals the quantity and enables the print buttons. Printing takes
 * a copy of the listed rows, and marking works from that copy. A shared busy flag keeps timer
 * ticks out while a refresh, print or mark is running.
 */
#include "front/kitchen_lists.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shop/group_names.h"
#include "widgets/buddhist_date_edit.h"
#include "widgets/list_rows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace front::kitchen {

namespace {

using report::Align;
using report::Font;

// The report layouts name these fonts one by one; a label or field given no font takes the
// report's default, kSheetRow on the sheet and kListFont on the list.
const Font kSheetHead(QStringLiteral("EucrosiaUPC"), 16, true);
const Font kSheetRow(QStringLiteral("EucrosiaUPC"), 15, true);
const Font kListFont(QStringLiteral("CordiaUPC"), 13);
const Font kListHead(QStringLiteral("CordiaUPC"), 13, true);
// Millimetres, equal to 0.39 inch, on all four sides of both reports. The printable widths used
// below follow from it, so a change here means new column positions in both layouts.
constexpr double kMargin = 9.906;

QString qtyText(double v) { return widgets::numberText(v); }

// The list report of the one-group and all-kitchens lists, and the report of the dated list.
void buildListReport(report::Report &rep, bool dated) {
  rep.setPaper(report::Paper::letter());
  rep.setMargins(kMargin, kMargin, kMargin, kMargin);
  rep.setDefaultFont(kListFont);
  auto *head = rep.pageHeader(16);
  head->addLabel(QStringLiteral("Title"), {0, 0, 196, 0}, {}, Font(QStringLiteral("EucrosiaUPC"), 16, true), Align::Center);
  struct Col {
    const char *name, *caption, *field;
    double x, w;
    Align align;
    // Null means no number mask; it is handed to the field as an empty string.
    const char *mask;
  };
  // Positions and widths are in millimetres and must end within the printable width: Letter is
  // 215.9 wide, less two margins of 9.906 leaves 196.088. The last column ends at 167 + 29 = 196
  // on the dated list and at 168 + 28 = 196 on the other. Neighbouring columns keep a gap of at
  // least 1, so widening one means moving those to its right.
  const std::vector<Col> cols =
      dated ? std::vector<Col>{{"ProNo", "รหัส", "pro_no", 0, 22, Align::Left, nullptr},
                               {"Table", "โต๊ะ", "accessory_no", 23, 14, Align::Left, nullptr},
                               {"ProName", "ชื่ออาหาร - เครื่องดื่ม", "pro_name", 38, 62, Align::Left, nullptr},
                               {"Qty", "จำนวน", "pro_qty", 101, 14, Align::Right, nullptr},
                               {"FgSend", "#", "fg_send", 117, 6, Align::Center, nullptr},
                               {"Total", "รวมเงิน", "total", 124, 22, Align::Right, "##,###,##0.00"},
                               {"InvTime", "เวลาสั่ง", "inv_time", 148, 18, Align::Left, nullptr},
                               {"InvNo", "เลขใบสำคัญ", "inv_no", 167, 29, Align::Left, nullptr}}
            : std::vector<Col>{{"ProNo", "รหัส", "pro_no", 0, 22, Align::Left, nullptr},
                               {"Table", "โต๊ะ", "accessory_no", 23, 14, Align::Left, nullptr},
                               {"ProName", "รายการ", "pro_name", 38, 50, Align::Left, nullptr},
                               {"Qty", "จำนวน", "pro_qty", 89, 14, Align::Right, nullptr},
                               {"FgSend", "#", "fg_send", 105, 6, Align::Center, nullptr},
                               {"Attrib", "สิ่งที่ต้องการ", "attrib", 112, 36, Align::Left, nullptr},
                               {"InvTime", "เวลาสั่ง", "inv_time", 149, 18, Align::Left, nullptr},
                               {"InvNo", "เลขใบสำคัญ", "inv_no", 168, 28, Align::Left, nullptr}};
  auto *row = rep.detail(6);
  for (const Col &c : cols) {
    // Captions hold Thai text and are read as UTF-8, while element and field names are plain
    // ASCII. The heading of a column is named after it, as in "HeadQty" over "Qty".
    head->addLabel(QStringLiteral("Head") + c.name, {c.x, 9, c.w, 0}, QString::fromUtf8(c.caption), kListHead, c.align);
    row->addField(QString::fromLatin1(c.name), {c.x, 0, c.w, 0}, QString::fromLatin1(c.field),
                  c.mask ? QString::fromLatin1(c.mask) : QString(), {}, c.align);
  }
  head->addHLine(QStringLiteral("HeadRule"), 0, 15.5, 196);
}

QString datedReportTitle(int mode) {
  switch (mode) {
  case 0: return QStringLiteral("อาหาร - เครื่องดื่ม ที่สั่งทั้งหมด");
  case 1: return QStringLiteral("อาหาร - เครื่องดื่ม ที่ส่งแล้ว");
  case 2: return QStringLiteral("อาหาร - เครื่องดื่ม ที่ค้างส่ง");
  default: return QStringLiteral(" รายชื่ออาหาร - เครื่องดื่ม ที่ค้างส่ง");
  }
}

} // namespace

// Lays out the sheet once per window; fillKitchenSheet then puts in the texts and rows before each
// preview. The usable width is 76.2 - 2 x 9.906 = 56.388, rounded to 56.4, and the right-hand
// elements end there: Qty at 44 + 12.4 and Attrib at 11 + 45.4.
void buildKitchenSheet(report::Report &rep) {
  rep.setPaper(report::Paper::mm(76.2, 279.4));
  rep.setMargins(kMargin, kMargin, kMargin, kMargin);
  rep.setDefaultFont(kSheetRow);
  auto *title = rep.title(22);
  title->addLabel(QStringLiteral("Title"), {0, 0, 56.4, 0}, {}, kSheetHead, Align::Left);
  title->addLabel(QStringLiteral("ModeText"), {0, 7, 56.4, 0}, {}, kSheetHead, Align::Left);
  title->addLabel(QStringLiteral("HeadTable"), {0, 15, 10, 0}, QStringLiteral("โต๊ะ"));
  title->addLabel(QStringLiteral("HeadName"), {11, 15, 32, 0}, QStringLiteral("รายการ"));
  title->addLabel(QStringLiteral("HeadQty"), {44, 15, 12.4, 0}, QStringLiteral("จำนวน"), {}, Align::Right);
  title->addHLine(QStringLiteral("HeadRule"), 0, 21.5, 56.4);
  auto *row = rep.detail(report::px(25));
  row->addField(QStringLiteral("Table"), {0, 0, 10, 0}, QStringLiteral("accessory_no"));
  row->addField(QStringLiteral("ProName"), {11, 0, 32, 0}, QStringLiteral("pro_name"));
  row->addField(QStringLiteral("Qty"), {44, 0, 12.4, 0}, QStringLiteral("pro_qty"), {}, {}, Align::Right);
  // Lies under the product name, from 24 to 48 pixels down, which is outside the short band of 25
  // pixels. It therefore shows only when the hook below makes the band taller.
  auto *attrib = row->addField(QStringLiteral("Attrib"), {11, report::px(24), 45.4, report::px(24)}, QStringLiteral("attrib"));
  attrib->setWordWrap(true);
  // A row with attribute text takes the tall block, the others the short one.
  row->onBeforePrint([](report::BandEvent &e) {
    const bool hasAttrib = !e.row.str(QStringLiteral("attrib")).isEmpty();
    // Height and visibility are set for every row, both ways, because the same band and field
    // serve all rows: after a tall row, a row without attributes must get 25 back and the field
    // hidden. The tall block is the 25 of the short one plus 24 for the attribute text.
    e.band.setHeight(report::px(hasAttrib ? 49 : 25));
    if (auto *a = e.band.report().get<report::DataText>(QStringLiteral("Attrib"))) a->setVisible(hasAttrib);
  });
  auto *end = rep.summary(3);
  end->addHLine(QStringLiteral("EndRule"), 0, 1.5, 56.4);
}

void fillKitchenSheet(report::Report &rep, const QString &groupName, int mode, const report::RowSet &rows) {
  // Elements are looked up by the names given in buildKitchenSheet. A name that no longer matches
  // is passed over silently and leaves the heading without its text, so rename in both places.
  if (auto *t = rep.get<report::Label>(QStringLiteral("Title"))) t->setText(QStringLiteral("รายการ ") + groupName);
  if (auto *m = rep.get<report::Label>(QStringLiteral("ModeText"))) m->setText(sheetModeText(mode));
  rep.setRows(rows);
}

// ---------------------------------------------------------------------------------------------

KitchenList::KitchenList(ListKind kind, const QString &className, QWidget *parent)
    : ActivatingWindow(parent), kind_(kind),
      listReport_(kind == ListKind::Dated ? QStringLiteral("OrderedList") : QStringLiteral("KitchenList")) {
  // The class name passed by the derived constructor becomes the object name, which is also handed
  // to the connection when it opens.
  setObjectName(className);
  setWindowTitle(QStringLiteral(" อาหาร - เครื่องดื่ม "));
  // The all-kitchens list is placed as the list of one group is.
  setPlacement(kind == ListKind::Dated ? Placement::Default : Placement::Centred);
  build();
  buildKitchenSheet(sheet_);
  buildListReport(listReport_, kind == ListKind::Dated);
  // Runs under guardEvent, so a failure to connect is dealt with there and the window is still
  // constructed. The global connection string must be set before the window is created.
  guardEvent([this] { conn_.open(globals().conn_string, objectName()); });
}

// Members such as conn_ are destroyed before the QObject base deletes its children, Timer1 among
// them, so the timer is stopped first.
KitchenList::~KitchenList() { Timer1->stop(); }

// Creates the controls for the kind of list, which must already be in kind_. RadioGroup2 exists on
// the dated list alone, SpeedButton1 and SpeedButton3 on the other two; where absent they stay
// null, so code shared by the kinds has to test them before use.
void KitchenList::build() {
  const bool dated = kind_ == ListKind::Dated;
  auto *v = new QVBoxLayout(this);

  auto *top = new QHBoxLayout;
  Label6 = new QLabel(this);
  Label6->setObjectName(QStringLiteral("Label6"));
  QFont big = Label6->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  Label6->setFont(big);
  top->addWidget(Label6, 1);
  auto *dates = new QVBoxLayout;
  auto picker = [this, dates](const QString &name, const QString &caption) {
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, this));
    // The dates in the Buddhist era, as every date the staff read.
    QDateEdit *p = new widgets::BuddhistDateEdit(this);
    p->setDate(QDate::currentDate());
    p->setObjectName(name);
    row->addWidget(p);
    dates->addLayout(row);
    return p;
  };
  DateTimePicker1 = picker(QStringLiteral("DateTimePicker1"), QStringLiteral("ตั้งแต่วันที่"));
  DateTimePicker2 = picker(QStringLiteral("DateTimePicker2"), QStringLiteral("ถึงวันที่"));
  // Only the dated list filters by date; on the others the pickers stay visible but disabled,
  // showing today.
  DateTimePicker1->setEnabled(dated);
  DateTimePicker2->setEnabled(dated);
  top->addLayout(dates);
  auto *tableBox = new QVBoxLayout;
  tableBox->addWidget(new QLabel(QStringLiteral("โต๊ะ"), this));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMinimumWidth(110);
  tableBox->addWidget(ComboBox1);
  tableBox->addStretch(1);
  top->addLayout(tableBox);
  // The index of the chosen sort goes to linesSql together with the kind, because the same index
  // differs between kinds: 2 is the order sequence on the all-groups list but the order time on
  // the dated one. Adding or reordering entries here must be matched there.
  QStringList sorts{QStringLiteral("โต๊ะ"), QStringLiteral("ชื่ออาหาร")};
  if (kind_ == ListKind::AllGroups) sorts << QStringLiteral("ลำดับที่สั่ง") << QStringLiteral("ประเภทครัว");
  if (dated) sorts << QStringLiteral("เวลาสั่ง");
  RadioGroup1 = new widgets::RadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("   จัดเรียงโดย   "), sorts);
  RadioGroup1->setItemIndex(0);
  top->addWidget(RadioGroup1);
  if (dated) {
    RadioGroup2 = new widgets::RadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral(" สถานะ "),
                                            {QStringLiteral("0 สั่งใหม่"), QStringLiteral("1 ครัว"),
                                             QStringLiteral("2 ส่ง "), QStringLiteral("3 ทั้งหมด")});
    top->addWidget(RadioGroup2);
  }
  v->addLayout(top);

  auto *bar = new QHBoxLayout;
  Button1 = widgets::pushButton(this, QStringLiteral("Button1"), QStringLiteral("ประมวลผล"));
  bar->addWidget(Button1);
  RadioButton1 = new QRadioButton(QStringLiteral("ปรับรายการเอง"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("ปรับรายการอัตโนมัติ"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  // Automatic is the starting choice, in step with FormActivate, which starts the timer without
  // looking at these buttons.
  RadioButton2->setChecked(true);
  bar->addWidget(RadioButton1);
  bar->addWidget(RadioButton2);
  bar->addStretch(1);
  auto tool = [this, bar](const QString &name, const QString &caption) {
    auto *b = widgets::toolButton(this, name, caption, bar, widgets::ButtonFocus::Tab);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::StrongFocus);   // no box to type in here: the keys reach the buttons
    return b;
  };
  SpeedButton8 = tool(QStringLiteral("SpeedButton8"), dated ? QStringLiteral("พิมพ์/รายงาน") : QStringLiteral("ดูรายงาน"));
  if (!dated) {
    SpeedButton1 = tool(QStringLiteral("SpeedButton1"), QStringLiteral("พิมพ์"));
    SpeedButton3 = tool(QStringLiteral("SpeedButton3"), QStringLiteral("พิมพ์ / ส่งเข้าครัว"));
  }
  SpeedButton2 = tool(QStringLiteral("SpeedButton2"), QStringLiteral("เลิก"));
  v->addLayout(bar);

  Query1 = new widgets::RowList(this);
  Query1->setObjectName(QStringLiteral("Query1"));
  // The first five columns are common to all kinds, so their indexes 0 to 4 are fixed and the
  // widths below can rely on them. What follows varies with the kind.
  QList<widgets::RowList::Column> cols{{QStringLiteral("inv_no"), QStringLiteral("เลขใบสำคัญ")},
                                         {QStringLiteral("inv_time"), QStringLiteral("เวลาสั่ง")},
                                         {QStringLiteral("accessory_no"), QStringLiteral("โต๊ะ")},
                                         {QStringLiteral("pro_no"), QStringLiteral("รหัส")},
                                         {QStringLiteral("pro_name"), QStringLiteral("ชื่ออาหาร - เครื่องดื่ม")}};
  if (!dated) cols << widgets::RowList::Column{QStringLiteral("attrib"), QStringLiteral("สิ่งที่ต้องการ")};
  cols << widgets::RowList::Column{QStringLiteral("pro_qty"), QStringLiteral("จำนวน")};
  if (dated) cols << widgets::RowList::Column{QStringLiteral("total"), QStringLiteral("รวมเงิน")};
  cols << widgets::RowList::Column{QStringLiteral("fg_send"), QStringLiteral("สถานะ")};
  if (kind_ == ListKind::AllGroups) cols << widgets::RowList::Column{QStringLiteral("pro_group"), QStringLiteral("ครัว")};
  Query1->setColumns(cols);
  DBGrid3 = widgets::makeGrid(this, QStringLiteral("DBGrid3"), Query1);
  DBGrid3->horizontalHeader()->setStretchLastSection(false);
  DBGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  const int nameCol = 4;
  DBGrid3->setColumnWidth(0, 105);
  DBGrid3->setColumnWidth(1, 70);
  DBGrid3->setColumnWidth(2, 50);
  DBGrid3->setColumnWidth(3, 80);
  DBGrid3->setColumnWidth(nameCol, 210);
  // Column 5 is the attribute text here; on the dated list the same index is the quantity, which
  // keeps its default width.
  if (!dated) DBGrid3->setColumnWidth(5, 170);
  v->addWidget(DBGrid3, 1);

  auto *foot = new QHBoxLayout;
  foot->addStretch(1);
  foot->addWidget(new QLabel(QStringLiteral("จำนวนที่สั่ง"), this));
  Label3 = new QLabel(QStringLiteral("0"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setMinimumWidth(60);
  Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label3->setFont(big);
  foot->addWidget(Label3);
  v->addLayout(foot);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(5000);

  // Signals are connected last. Setting the first sort entry above can therefore not reach
  // RadioGroup1Click, whose refresh needs Query1, Label3 and the connection, none of them ready at
  // that point.
  connect(Timer1, &QTimer::timeout, this, &KitchenList::Timer1Timer);
  connect(Button1, &QPushButton::clicked, this, &KitchenList::Button1Click);
  // activated comes from a choice by the user, not from filling the box in code, and it also comes
  // when the same entry is picked again, which then refreshes the list.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, &KitchenList::RadioGroup1Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &KitchenList::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &KitchenList::RadioButton2Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &KitchenList::SpeedButton8Click);
  if (SpeedButton1) connect(SpeedButton1, &QToolButton::clicked, this, &KitchenList::SpeedButton1Click);
  if (SpeedButton3) connect(SpeedButton3, &QToolButton::clicked, this, &KitchenList::SpeedButton3Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &KitchenList::SpeedButton2Click);
}

// Read from the globals at each call, unlike mode_, which keeps the value of the first activation
// for the caption and headings.
int KitchenList::modeState() const { return globals().kitchen_list_mode; }

// Turns the state buttons into a list state: 0, 1 and 2 pass unchanged, while 3, no choice (-1) or
// no RadioGroup2 at all give 3, every state. With the third button chosen, for example,
// itemIndex() is 2 and so is the result.
int KitchenList::chosenState() const {
  const int i = RadioGroup2 ? RadioGroup2->itemIndex() : -1;
  return i >= 0 && i <= 2 ? i : 3;
}

void KitchenList::FormActivate() {
  // Later activations change nothing, so going to another window and back keeps the staff's dates,
  // table and sort.
  if (!firstActivationNow()) return;
  const auto &g = globals();
  // Off until a refresh finds rows; enablePrints sets them again after each query.
  SpeedButton8->setEnabled(false);
  if (SpeedButton3) SpeedButton3->setEnabled(false);
  Timer1->start();
  mode_ = g.kitchen_list_mode;
  setWindowTitle(modeCaption(mode_));
  // Kept for the life of the window: the one-group query and the sheet's heading use this copy,
  // even if the global changes later.
  group_ = g.kitchen_group;
  DateTimePicker1->setDate(QDate::currentDate());
  DateTimePicker2->setDate(QDate::currentDate());
  guardEvent([this] {
    // Every table the lines name: a second or so over a year of lines.
    widgets::WaitCursor wait;
    if (kind_ == ListKind::OneGroup) {
      groupNames_ = shop::loadGroupNames(conn_);
      // An index outside the list of names gives an empty string, so the title then holds just its
      // prefix.
      Label6->setText(QStringLiteral("กลุ่ม ") + groupNames_.value(group_));
    } else if (kind_ == ListKind::AllGroups) {
      Label6->setText(mode_ == 0   ? QStringLiteral("รายการรายการที่สั่ง")
                      : mode_ == 1 ? QStringLiteral("รายการที่ส่งแล้ว")
                                   : QStringLiteral("รายการที่ยังไม่ได้ส่ง (ต้องปรุง)"));
    }
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(tableFilterEntries(conn_));
    ComboBox1->setCurrentIndex(0);
  });
  // The one-group list waits for the timer's first tick; the others fill at once.
  if (kind_ != ListKind::OneGroup) Refresh(modeState());
}

// Every query of the list goes through here. The state comes from the caller; table, sort and
// dates are read from the controls at the moment of the call.
bool KitchenList::Refresh(int state) {
  // The flag goes back to its former value on every way out, exceptions included. It has to cover
  // the error message as well, since a message box runs its own event loop in which the timer
  // could fire and start a second query.
  const QScopedValueRollback busy(busy_, true);
  LineFilter f;
  f.state = state;
  // -1 stands for no group filter, as on the all-groups and dated lists.
  f.group = kind_ == ListKind::OneGroup ? group_ : -1;
  f.table = ComboBox1->currentText();
  if (kind_ == ListKind::Dated) {
    // Both ends of the range are passed as text in the Buddhist era, 543 years ahead of the
    // Gregorian year: a date in 2024 goes out with 2567.
    f.dateFrom = DateToBuddhistText(DateTimePicker1->date());
    f.dateTo = DateToBuddhistText(DateTimePicker2->date());
  }
  const bool ok = guardEvent([&] {
    widgets::WaitCursor wait;
    const ListSql s = linesSql(db::Dialect(globals().install_id), kind_, f, RadioGroup1->itemIndex());
    Query1->open(conn_, s.sql, s.params);
  });
  // After a failed query the list is closed rather than left with the previous rows. The total and
  // the buttons below are still worked out, from what the list then holds.
  if (!ok) Query1->close();
  double qty = 0;
  // Adds up quantities, not lines: three lines of 2, 1 and 3 show 6. An empty list shows the text
  // for 0.
  for (int r = 0; r < Query1->count(); ++r) qty += widgets::variantNumber(Query1->valueAt(r, QStringLiteral("pro_qty")));
  Label3->setText(qtyText(qty));
  enablePrints();
  return ok;
}

// SpeedButton1 is left alone here; previewSheet makes its own check for an empty list.
void KitchenList::enablePrints() {
  const bool rows = !Query1->isEmpty();
  SpeedButton8->setEnabled(rows);
  if (SpeedButton3) SpeedButton3->setEnabled(rows);
}

void KitchenList::Timer1Timer() {
  // No tick while a refresh, print or mark of this window runs or its message box is shown.
  if (busy_ || conn_.inTransaction()) return;
  // On the dated list the tick follows the state buttons. The other kinds ask for state 0 here,
  // whereas a change of table or sort asks for the state in kitchen_list_mode.
  Refresh(kind_ == ListKind::Dated ? chosenState() : 0);
}

void KitchenList::Button1Click() { Refresh(kind_ == ListKind::Dated ? chosenState() : 0); }

void KitchenList::ComboBox1Change() {
  // Sorting can be chosen only while all tables are listed. The disabled group keeps its
  // selection, and Refresh still passes that index to the query.
  RadioGroup1->setEnabled(ComboBox1->currentText() == kAllTables);
  Refresh(modeState());
}

void KitchenList::RadioGroup1Click() { Refresh(modeState()); }

void KitchenList::RadioButton1Click() { Timer1->stop(); }

// Starting a timer that already runs begins its interval again, so the next refresh is a full five
// seconds after the click.
void KitchenList::RadioButton2Click() { Timer1->start(); }

// Copies the listed rows with the fields needed by both reports and by marking. The field auto is
// in no grid column or report; SpeedButton3Click uses it to tell markSent which lines were on the
// sheet, so it must stay in this list.
report::RowSet KitchenList::listedRows() const {
  QStringList fields;
  for (const char *f : {"auto", "inv_no", "inv_time", "pro_no", "pro_name", "attrib", "pro_group", "accessory_no",
                        "pro_qty", "total", "fg_send"})
    fields << QString::fromLatin1(f);
  return widgets::listRows(*Query1, fields);
}

void KitchenList::SpeedButton8Click() {
  const QScopedValueRollback busy(busy_, true);
  guardEvent([this] {
    if (Query1->isEmpty()) return;
    // Taken afresh for each report and kept in the member, where printedRows() hands it out after
    // the preview.
    printed_ = listedRows();
    QString title = kind_ == ListKind::Dated ? datedReportTitle(mode_)
                                             : QStringLiteral(" รายการอาหาร - เครื่องดื่ม ที่ต้องปรุง");
    if (auto *t = listReport_.get<report::Label>(QStringLiteral("Title"))) t->setText(title);
    listReport_.setRows(printed_);
    listReport_.preview();
  });
}

// Catches nothing itself, so the callers decide: SpeedButton1Click drops a failure,
// SpeedButton3Click leaves it to guardEvent and marks nothing. False tells the caller that the
// list was empty and no sheet was shown.
bool KitchenList::previewSheet() {
  if (Query1->isEmpty()) return false;
  printed_ = listedRows();
  const QString name = shop::loadGroupName(conn_, group_);
  fillKitchenSheet(sheet_, name, modeState(), printed_);
  sheet_.preview();
  return true;
}

void KitchenList::SpeedButton1Click() {
  const QScopedValueRollback busy(busy_, true);
  // A failed print of the sheet alone is not reported.
  try {
    previewSheet();
  } catch (const std::exception &) {
  }
}

void KitchenList::SpeedButton3Click() {
  const QScopedValueRollback busy(busy_, true);
  // Remembered before the timer is stopped, so that a window in manual mode does not start
  // refreshing by itself afterwards.
  const bool running = Timer1->isActive();
  Timer1->stop();
  guardEvent([this] {
    // The returns in this function body leave just the lambda. The timer is still restarted at the
    // end, whether the list was empty, the staff declined or marking failed.
    if (!previewSheet()) return;
    QList<qlonglong> autos;
    // Collected from the printed copy and not from the grid, so that what is marked is exactly
    // what was on the sheet.
    for (int r = 0; r < printed_.size(); ++r) autos << report::Row(&printed_, r).value(QStringLiteral("auto")).toLongLong();
    if (kind_ == ListKind::AllGroups) {
      // Any answer but Yes counts as a refusal. The sheet has been previewed by then, so refusing
      // leaves the lines unmarked but does not undo a printout.
      if (dlg::MessageDlg(kConfirmSent, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) {
        dlg::ShowMessage(kNotSaved);
        return;
      }
    }
    try {
      // Has its own catch so that the staff are told the marking failed, not just that some error
      // occurred. On success the one-group list says nothing. The grid is not queried again here,
      // so it changes at the next refresh.
      markSent(conn_, autos);
    } catch (const std::exception &) {
      dlg::ShowMessage(kMarkFailed);
      return;
    }
    if (kind_ == ListKind::AllGroups) dlg::ShowMessage(kSaved);
  });
  // The second test respects a switch to manual made in the meantime: the timer restarts only if
  // it ran before and automatic is still chosen.
  if (running && RadioButton2->isChecked()) Timer1->start();
}

void KitchenList::SpeedButton2Click() { close(); }

void KitchenList::closeEvent(QCloseEvent *e) {
  // Order matters: first the timer, so that no tick queries a closed connection, then the list,
  // and last the connection it reads from.
  Timer1->stop();
  Query1->close();
  conn_.close();
  ActivatingWindow::closeEvent(e);
}

} // namespace front::kitchen

// The three window classes add no behaviour; each fixes a kind and passes its own class name,
// which becomes the object name.
Trep_order_food::Trep_order_food(QWidget *parent)
    : KitchenList(front::kitchen::ListKind::OneGroup, QStringLiteral("Trep_order_food"), parent) {}

Trep_order_food_all::Trep_order_food_all(QWidget *parent)
    : KitchenList(front::kitchen::ListKind::AllGroups, QStringLiteral("Trep_order_food_all"), parent) {}

Trep_order_food2::Trep_order_food2(QWidget *parent)
    : KitchenList(front::kitchen::ListKind::Dated, QStringLiteral("Trep_order_food2"), parent) {}

VELMORA_REGISTER_WINDOW(Trep_order_food)
VELMORA_REGISTER_WINDOW(Trep_order_food_all)
VELMORA_REGISTER_WINDOW(Trep_order_food2)
