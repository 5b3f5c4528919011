/*
 * Shows which tables or rooms are free or taken, as a printable list and, for tables, also as
 * pages of fifty pictures. Board holds the shared connection, row list, timer and report; the
 * refresh button and the timer lead to RefreshBoard, where each window runs its own boardSql
 * query. Grid, pictures and printout all read the rows in Query1. firstActivation has to set the
 * mode before the first refresh, and busy_ keeps one refresh from starting inside another.
 */
#include "front/status_boards.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "widgets/list_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace front::boards {

namespace {

using report::Align;
using report::Font;

// Places on one picture page. The ranges in boardSql, pictureFor and pageItems follow from it, and
// images_, numbers_ and shown_ must have room for as many entries. The grid of ten columns and its
// stretch row 10 are laid out for 50.
constexpr int kPlaces = 50;
constexpr int kPictureSize = 59;

// The list report of both boards: Letter, portrait, 10 mm margins.
void buildReport(report::Report &rep, const QStringList &heads) {
  rep.setPaper(report::Paper::letter());
  rep.setMargins(10, 10, 10, 10);
  rep.setDefaultFont(Font(QStringLiteral("CordiaUPC"), 14));
  auto *head = rep.pageHeader(20);
  // The text stays empty until SpeedButton1Click finds this label by its name and fills it, since
  // the mode is not known yet. The width is Letter's 215.9 mm less the two side margins of 10 mm.
  head->addLabel(QStringLiteral("Title"), {0, 0, 195.9, 0}, {}, Font(QStringLiteral("CordiaUPC"), 16, true), Align::Center);
  const Font bold(QStringLiteral("CordiaUPC"), 14, true);
  // value() gives an empty caption instead of failing when fewer than three heads are passed.
  head->addLabel(QStringLiteral("HeadNo"), {0, 11, 40, 0}, heads.value(0), bold);
  head->addLabel(QStringLiteral("HeadName"), {42, 11, 100, 0}, heads.value(1), bold);
  head->addLabel(QStringLiteral("HeadState"), {144, 11, 50, 0}, heads.value(2), bold, Align::Center);
  head->addHLine(QStringLiteral("HeadRule"), 0, 18, 195.9);
  auto *row = rep.detail(7);
  // The column names of these fields must be among those that rowsOf hands over.
  row->addField(QStringLiteral("No"), {0, 0, 40, 0}, QStringLiteral("accessory_no"));
  row->addField(QStringLiteral("Name"), {42, 0, 100, 0}, QStringLiteral("accessory_name"));
  row->addField(QStringLiteral("State"), {144, 0, 50, 0}, QStringLiteral("state"), {}, {}, Align::Center);
}

report::RowSet rowsOf(const widgets::RowList &l) {
  return widgets::listRows(l, {QStringLiteral("acc_index"), QStringLiteral("accessory_no"),
                               QStringLiteral("accessory_name"), QStringLiteral("fg_use"), QStringLiteral("state")});
}

} // namespace

// Any text but "0" and "1", an empty one included, means All.
Mode modeOf(const QString &listMode) {
  if (listMode == QLatin1String("0")) return Mode::Free;
  if (listMode == QLatin1String("1")) return Mode::InUse;
  return Mode::All;
}

// Whatever is not "0" counts as taken, the same rule as the case expression in boardSql.
QString stateText(const QString &fgUse) {
  return fgUse == QLatin1String("0") ? QStringLiteral("ว่าง") : QStringLiteral("ไม่ว่าง");
}

// A page below 0 leaves out the number range and lists every place of the mode. With Mode::All and
// page 2 the conditions are fg_use <> "2" and acc_index between 101 and 150. A row whose fg_use is
// null meets neither form of the fg_use condition, so it is not listed in any mode.
ListSql boardSql(const QString &table, Mode mode, int page, bool orderByName) {
  // A table name cannot be bound as a parameter, so the argument only selects between two fixed
  // names: anything but "accessory" reads accessory_food.
  ListSql ls;
  // The state text is worked out in the statement, bound like every other value.
  QString sql = QStringLiteral("select acc_index, accessory_no, accessory_name, fg_use, "
                               "case when fg_use = :pfree_code then :pfree_text else :pused_text end as state from ") +
                (table == QLatin1String("accessory") ? QStringLiteral("accessory") : QStringLiteral("accessory_food"));
  ls.params = {{":pfree_code", QStringLiteral("0")},
               {":pfree_text", stateText(QStringLiteral("0"))},
               {":pused_text", stateText(QStringLiteral("1"))}};
  if (mode == Mode::All) {
    sql += QStringLiteral(" where fg_use <> :pfg_use");
    ls.params.push_back({":pfg_use", QStringLiteral("2")});
  } else {
    sql += QStringLiteral(" where fg_use = :pfg_use");
    ls.params.push_back({":pfg_use", mode == Mode::Free ? QStringLiteral("0") : QStringLiteral("1")});
  }
  // Both branches above have already written the where, so this part can go on with "and".
  if (page >= 0) {
    sql += QStringLiteral(" and acc_index between :pfirst and :plast");
    ls.params.push_back({":pfirst", page * kPlaces + 1});
    ls.params.push_back({":plast", page * kPlaces + kPlaces});
  }
  // acc_index as the second key keeps places with the same name in a steady order.
  sql += orderByName ? QStringLiteral(" order by accessory_name, acc_index") : QStringLiteral(" order by acc_index");
  ls.sql = sql;
  return ls;
}

// place counts from 0 and acc_index from 1: page 1, place 4 looks for number 55. The first row
// with that number decides. A number without a row, for example one the query left out, gets
// Other, just like an unknown fg_use.
Picture pictureFor(const widgets::RowList &rows, int page, int place) {
  const int number = page * kPlaces + place + 1;
  for (int r = 0; r < rows.count(); ++r) {
    if (rows.valueAt(r, QStringLiteral("acc_index")).toInt() != number) continue;
    const QString use = rows.valueAt(r, QStringLiteral("fg_use")).toString();
    if (use == QLatin1String("1")) return Picture::InUse;
    if (use == QLatin1String("0")) return Picture::Free;
    return Picture::Other;
  }
  return Picture::Other;
}

QString pictureFile(Picture p) {
  switch (p) {
  case Picture::InUse: return QStringLiteral("use.jpg");
  case Picture::Free: return QStringLiteral("no_use.jpg");
  case Picture::Other: break;
  }
  return QStringLiteral("temp.jpg");
}

// Ten ranges, from "1-50" to "451-500". The index of an item in the combo box is the page number
// given to boardSql, so the order must stay. Places numbered above 500 appear on the text tab
// only.
QStringList pageItems() {
  QStringList out;
  for (int p = 0; p < 10; ++p) out << QStringLiteral("%1-%2").arg(p * kPlaces + 1).arg(p * kPlaces + kPlaces);
  return out;
}

// ---------------------------------------------------------------------------------------------

Board::Board(const QString &className, QWidget *parent) : ActivatingWindow(parent), report_(className) {
  setObjectName(className);
  Query1 = new widgets::RowList(this);
  Query1->setObjectName(QStringLiteral("Query1"));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Three seconds between automatic refreshes; the timer is not started until FormActivate.
  Timer1->setInterval(3000);
  connect(Timer1, &QTimer::timeout, this, &Board::Timer1Timer);
  // RefreshBoard tests isOpen first, so without a connection a refresh does nothing.
  guardEvent([this, className] { conn_.open(globals().conn_string, className); });
}

Board::~Board() { Timer1->stop(); }

// Must run in the constructor of the window before any refresh: automatic() and enableButtons()
// use the controls made here without testing for null. The toolbar is returned so that the window
// can add its own controls to it.
QHBoxLayout *Board::buildCommon(QVBoxLayout *page, const QStringList &headCaptions) {
  auto *toolbar = new QHBoxLayout;
  page->addLayout(toolbar);
  auto tool = [this, toolbar](const char *name, const QString &caption) {
    auto *b = widgets::toolButton(this, QString::fromLatin1(name), caption, toolbar, widgets::ButtonFocus::Tab);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::StrongFocus);   // nothing to type in: the keys reach the buttons
    b->setMinimumHeight(32);
    return b;
  };
  SpeedButton11 = tool("SpeedButton11", QStringLiteral("Refresh"));
  SpeedButton1 = tool("SpeedButton1", QStringLiteral("พิมพ์"));
  SpeedButton2 = tool("SpeedButton2", QStringLiteral("เลิก"));
  RadioGroup2 = new widgets::RadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("ปรับรายการข้อมูล "),
                                        {QStringLiteral("ปรับรายการเอง"), QStringLiteral("ปรับรายการอัตโนมัติ")}, 2);
  RadioGroup2->setItemIndex(0);
  toolbar->addWidget(RadioGroup2);
  connect(SpeedButton11, &QToolButton::clicked, this, &Board::SpeedButton11Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &Board::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &Board::SpeedButton2Click);
  connect(RadioGroup2, &widgets::RadioGroup::itemClicked, this, &Board::RadioGroup2Click);
  // The layout is built once; the title and the rows are set anew at each print.
  buildReport(report_, headCaptions);
  return toolbar;
}

// The stretch moves the help picture to the far end, so a window adds its other toolbar controls
// before calling this.
void Board::addHelp(QHBoxLayout *toolbar, const QString &name, const std::function<void()> &open) {
  toolbar->addStretch(1);
  connect(widgets::helpPicture(this, name, toolbar), &widgets::ClickLabel::clicked, this, open);
}

// Index 1 is the second caption of RadioGroup2; changing the order of the captions would reverse
// the meaning.
bool Board::automatic() const { return RadioGroup2->itemIndex() == 1; }

// SpeedButton2 is left out, so the window can be closed while the other two are disabled.
void Board::enableButtons(bool on) {
  SpeedButton1->setEnabled(on);
  SpeedButton11->setEnabled(on);
}

// The result of RefreshBoard is not looked at: the buttons come back after a refresh that returned
// false too. With enableAfter false they stay disabled, as automatic mode wants them.
void Board::refreshWithButtons(bool enableAfter) {
  enableButtons(false);
  RefreshBoard();
  if (enableAfter) enableButtons(true);
}

void Board::FormActivate() {
  if (!firstActivationNow()) return;
  // Must come before the refresh, which builds its query from mode_ and, for tables, from the
  // chosen tab and page.
  firstActivation();
  // The timer runs from the start; it refreshes only while the choice is automatic.
  Timer1->start();
  refreshWithButtons(!automatic());
  SpeedButton11->setFocus();
}

void Board::SpeedButton11Click() { refreshWithButtons(true); }

// Prints the rows of the last refresh without a new query. With the picture tab of the tables open
// that is one page of up to fifty places, otherwise the whole list of the mode.
void Board::SpeedButton1Click() {
  guardEvent([this] {
    if (auto *t = report_.get<report::Label>(QStringLiteral("Title"))) t->setText(reportTitle());
    report_.setRows(rowsOf(*Query1));
    report_.preview();
  });
}

void Board::SpeedButton2Click() { close(); }

// The change itself refreshes nothing: in automatic mode the first refresh comes with the first
// tick, three seconds later. Choosing automatic again while the timer runs starts the interval
// afresh.
void Board::RadioGroup2Click() {
  const bool on = automatic();
  enableButtons(!on);
  if (on) Timer1->start();
  else Timer1->stop();
}

void Board::Timer1Timer() {
  // Nothing while a refresh or its error box is still on screen.
  if (busy_ || !automatic()) return;
  // Called directly and not through refreshWithButtons, so a tick leaves the button states alone.
  RefreshBoard();
}

} // namespace front::boards

using namespace front::boards;

// ------------------------------------------------------------------ TTable_Food_Status

TTable_Food_Status::TTable_Food_Status(QWidget *parent) : Board(QStringLiteral("TTable_Food_Status"), parent) {
  setWindowTitle(QStringLiteral("รายชื่อโต๊ะทั้งหมด..."));
  setPlacement(Placement::TopLeft, QPoint(1, 1));
  auto *v = new QVBoxLayout(this);
  QHBoxLayout *bar =
      buildCommon(v, {QStringLiteral("เลขที่โต๊ะ"), QStringLiteral("ชื่อโต๊ะ"), QStringLiteral("สถานะโต๊ะ")});
  Label51 = new QLabel(QStringLiteral("ลำดับ"), this);
  Label51->setObjectName(QStringLiteral("Label51"));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setMinimumWidth(100);
  Label51->setBuddy(ComboBox1);
  bar->addWidget(Label51);
  bar->addWidget(ComboBox1);
  addHelp(bar, QStringLiteral("Image1001"), [this] { Image1001Click(); });

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setTabPosition(QTabWidget::West);
  pictures_ = new QWidget(PageControl1);
  pictures_->setObjectName(QStringLiteral("TabSheet1"));
  auto *grid = new QGridLayout(pictures_);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  for (int k = 0; k < kPlaces; ++k) {
    auto *img = new QLabel(pictures_);
    img->setObjectName(QStringLiteral("Image%1").arg(k + 1));
    img->setFixedSize(kPictureSize, kPictureSize);
    img->setScaledContents(true);
    img->setFrameShape(QFrame::Box);
    auto *num = new QLabel(QString::number(k + 1), pictures_);
    num->setObjectName(QStringLiteral("Label%1").arg(k + 1));
    num->setAlignment(Qt::AlignCenter);
    // Each place takes two grid rows, the picture above its number: k = 23 gives row 2 and column
    // 3, so the picture is in grid row 4 and the number 24 below it in row 5.
    const int row = k / 10, col = k % 10;
    grid->addWidget(img, row * 2, col, Qt::AlignHCenter);
    grid->addWidget(num, row * 2 + 1, col, Qt::AlignHCenter);
    images_[k] = img;
    numbers_[k] = num;
    shown_[k] = Picture::Other;
  }
  // Rows 0 to 9 hold the five pairs of pictures and numbers; the empty row 10 takes the spare
  // height.
  grid->setRowStretch(10, 1);
  text_ = new QWidget(PageControl1);
  text_->setObjectName(QStringLiteral("TabSheet2"));
  auto *tv = new QVBoxLayout(text_);
  // The keys must be column names of the select in boardSql; "state" is the text computed there.
  Query1->setColumns({{QStringLiteral("accessory_no"), QStringLiteral("หมายเลขโต๊ะ")},
                      {QStringLiteral("accessory_name"), QStringLiteral("ชื่อโต๊ะ")},
                      {QStringLiteral("state"), QStringLiteral("สถานะโต๊ะ")}});
  DBGrid1 = widgets::makeGrid(text_, QStringLiteral("DBGrid1"), Query1);
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  DBGrid1->setColumnWidth(0, 110);
  DBGrid1->setColumnWidth(1, 280);
  tv->addWidget(DBGrid1);
  // The order matters: firstActivation hides the pictures as tab 0.
  PageControl1->addTab(pictures_, QStringLiteral("รูปภาพ"));
  PageControl1->addTab(text_, QStringLiteral("ตัวหนังสือ"));
  v->addWidget(PageControl1, 1);

  // activated comes only from a choice of the user, so filling the box in code starts no refresh.
  connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
  // currentChanged also fires when code adds or switches tabs, so it is connected after the tabs
  // are in place.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
}

void TTable_Food_Status::firstActivation() {
  const QString m = globals().table_list_mode;
  mode_ = modeOf(m);
  // Without the blocker, switching tabs here could run PageControl1Change and refresh once more,
  // ahead of the refresh in FormActivate.
  const QSignalBlocker block(PageControl1);
  // A filtered list has the text tab only. RefreshBoard then passes page -1, so the list is not
  // cut to fifty places, and the page box has no use.
  if (mode_ == Mode::Free || mode_ == Mode::InUse) {
    setWindowTitle(mode_ == Mode::Free ? QStringLiteral("รายชื่อโต๊ะว่าง...") : QStringLiteral("รายชื่อโต๊ะที่ไม่ว่าง..."));
    PageControl1->setTabVisible(0, false);
    PageControl1->setCurrentWidget(text_);
    ComboBox1->hide();
    Label51->hide();
  } else {
    setWindowTitle(QStringLiteral("รายชื่อโต๊ะทั้งหมด..."));
    PageControl1->setTabVisible(0, true);
    PageControl1->setCurrentWidget(pictures_);
    ComboBox1->show();
    Label51->show();
  }
  if (parentWidget()) parentWidget()->setWindowTitle(windowTitle());
  const QSignalBlocker blockPages(ComboBox1);
  ComboBox1->clear();
  ComboBox1->addItems(pageItems());
  ComboBox1->setCurrentIndex(0);
}

// currentIndex is -1 while the box is still empty; that counts as the first page.
int TTable_Food_Status::page() const { return std::max(0, ComboBox1->currentIndex()); }

bool TTable_Food_Status::picturesShown() const { return PageControl1->currentWidget() == pictures_; }

QString TTable_Food_Status::reportTitle() const {
  return mode_ == Mode::Free ? QStringLiteral("โต๊ะว่าง") : mode_ == Mode::InUse ? QStringLiteral("โต๊ะใช้งาน")
                                                                                 : QStringLiteral("โต๊ะทั้งหมด");
}

// Each picture file is read and scaled once per window and then kept in pixmaps_ under the number
// of its enum value. A file that cannot be read throws and leaves no entry, so the next refresh
// tries it again.
const QPixmap &TTable_Food_Status::pixmap(Picture p) {
  const int key = int(p);
  auto it = pixmaps_.find(key);
  if (it != pixmaps_.end()) return *it;
  // The files are looked for in the current directory of the process, which need not be the
  // program's own folder.
  const QString path = QDir::current().filePath(pictureFile(p));
  QImageReader reader(path);
  const QImage img = reader.read();
  if (img.isNull())
    throw AppError(QStringLiteral("ไม่สามารถอ่านแฟ้มรูปภาพ ") + QDir::toNativeSeparators(path) +
                   QStringLiteral(" ได้..."));
  // Scaled once to the size shown: fifty labels share three small pictures.
  return *pixmaps_.insert(key, QPixmap::fromImage(img.scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation)));
}

// Returns false at once without a connection or while another refresh is running; otherwise the
// result is that of guardEvent.
bool TTable_Food_Status::RefreshBoard() {
  if (!conn_.isOpen() || busy_) return false;
  // Set outside guardEvent, so the flag still holds while an error is being reported, and it is
  // restored on every way out.
  const QScopedValueRollback busy(busy_, true);
  return guardEvent([this] {
    widgets::WaitCursor wait;
    // Tab and page are read once and used for both the query and the drawing, so the numbers on
    // the labels fit the rows fetched.
    const bool pictures = picturesShown();
    const int p = page();
    const front::ListSql l = boardSql(QStringLiteral("accessory_food"), mode_, pictures ? p : -1, false);
    try {
      Query1->open(conn_, l.sql, l.params);
    } catch (...) {
      // A failed open leaves the list closed, and the rethrow hands the error on to guardEvent.
      Query1->close();
      throw;
    }
    // On the text tab the grid shows Query1 itself, so there is nothing more to draw.
    if (!pictures) return;
    // All fifty labels are set again, also those without a row, or they would keep the picture of
    // the page shown before. On page 2 the numbers run from 101 to 150.
    for (int k = 0; k < kPlaces; ++k) {
      const Picture pic = pictureFor(*Query1, p, k);
      images_[k]->setPixmap(pixmap(pic));
      shown_[k] = pic;
      numbers_[k]->setText(QString::number(p * kPlaces + k + 1));
    }
    Query1->first();
  });
}

// Query1 holds only the numbers of the page shown, so another page needs a new query.
void TTable_Food_Status::ComboBox1Change() { refreshWithButtons(true); }

void TTable_Food_Status::PageControl1Change() {
  const bool pictures = picturesShown();
  ComboBox1->setVisible(pictures);
  Label51->setVisible(pictures);
  // The tabs need different rows, one page for the pictures and the whole list for the text, so
  // the rows of the other tab cannot be used again.
  refreshWithButtons(true);
}

void TTable_Food_Status::Image1001Click() {
  shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_status_table_no_use.mp4"));
}

// ------------------------------------------------------------------ TTable_Status

TTable_Status::TTable_Status(QWidget *parent) : Board(QStringLiteral("TTable_Status"), parent) {
  setWindowTitle(QStringLiteral("รายชื่อห้องพักทั้งหมด..."));
  setPlacement(Placement::TopLeft, QPoint(197, 5));
  auto *v = new QVBoxLayout(this);
  addHelp(buildCommon(v, {QStringLiteral("เลขที่ห้องพัก"), QStringLiteral("ชื่อห้องพัก"), QStringLiteral("สถานะห้องพัก")}),
          QStringLiteral("Image1"), [this] { Image1Click(); });
  RadioGroup1 = new widgets::RadioGroup(this, QStringLiteral("RadioGroup1"), QStringLiteral("  จัดเรียงโดย  "),
                                        {QStringLiteral("1 เลขห้องพัก"), QStringLiteral("2 ชื่อห้องพัก")}, 2);
  // Sorting by name is the default; RefreshBoard compares with this same index 1.
  RadioGroup1->setItemIndex(1);
  v->addWidget(RadioGroup1);
  Query1->setColumns({{QStringLiteral("accessory_no"), QStringLiteral("หมายเลข")},
                      {QStringLiteral("accessory_name"), QStringLiteral("ชื่อห้องพัก")},
                      {QStringLiteral("state"), QStringLiteral("สถานะห้องพัก")}});
  DBGrid1 = widgets::makeGrid(this, QStringLiteral("DBGrid1"), Query1);
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  DBGrid1->setColumnWidth(0, 90);
  DBGrid1->setColumnWidth(1, 280);
  v->addWidget(DBGrid1, 1);
  connect(RadioGroup1, &widgets::RadioGroup::itemClicked, this, &TTable_Status::RadioGroup1Click);
}

void TTable_Status::firstActivation() {
  // Rooms have a mode of their own, apart from table_list_mode, and it is read at the first
  // activation only.
  mode_ = modeOf(globals().room_list_mode);
  setWindowTitle(mode_ == Mode::Free    ? QStringLiteral("รายชื่อห้องพักว่าง...")
                 : mode_ == Mode::InUse ? QStringLiteral("รายชื่อห้องพักที่ไม่ว่าง...")
                                        : QStringLiteral("รายชื่อห้องพักทั้งหมด..."));
  if (parentWidget()) parentWidget()->setWindowTitle(windowTitle());
}

QString TTable_Status::reportTitle() const {
  return mode_ == Mode::Free ? QStringLiteral("ห้องพักว่าง") : mode_ == Mode::InUse ? QStringLiteral("ห้องพักใช้งาน")
                                                                                     : QStringLiteral("ห้องพักทั้งหมด");
}

// Takes the same steps as the table board but has no pictures: page -1 lists all rooms of the mode
// at once.
bool TTable_Status::RefreshBoard() {
  if (!conn_.isOpen() || busy_) return false;
  const QScopedValueRollback busy(busy_, true);
  return guardEvent([this] {
    widgets::WaitCursor wait;
    const front::ListSql l = boardSql(QStringLiteral("accessory"), mode_, -1, RadioGroup1->itemIndex() == 1);
    try {
      Query1->open(conn_, l.sql, l.params);
    } catch (...) {
      Query1->close();
      throw;
    }
  });
}

// The order is made by the query, so a new choice needs a refresh; in automatic mode the buttons
// stay disabled after it.
void TTable_Status::RadioGroup1Click() { refreshWithButtons(!automatic()); }

// Mode::All opens the same help file as Mode::InUse.
void TTable_Status::Image1Click() {
  shell::openHelpFile(mode_ == Mode::Free ? QStringLiteral("help_Brenholm\\bh_status_room_no_use.mp4")
                                          : QStringLiteral("help_Brenholm\\bh_status_room_in_use.mp4"));
}

VELMORA_REGISTER_WINDOW(TTable_Food_Status)
VELMORA_REGISTER_WINDOW(TTable_Status)
