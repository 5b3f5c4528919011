/*
 * Shows the settings row of tavinsys in a form and writes it back together with the start file.
 * openRow() copies the row into row_, loadControls() fills the controls from row_ and the file,
 * and save() writes what the controls hold. FormActivate() does the first load and also takes
 * oldOfNo_, the key of the update, and oldPrefix_, against which a save compares the prefixes.
 * SpeedButton3Click() must set mode_ to "edit" before save() will write. A successful save ends
 * the program.
 */
#include "settings/settings_window.h"
#include "widgets/tool_button.h"
#include "widgets/boxes.h"
#include "widgets/fit_scroll_area.h"
#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/db_values.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/textfile.h"
#include "widgets/radio_group.h"
#include "settings/form_util.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

VELMORA_REGISTER_WINDOW(TRef_Sys_Sql)

namespace {
QLineEdit *box(QWidget *parent, const char *name, int maxLength = 0) {
  QLineEdit *e = widgets::lineBox(parent, name);
  // With 0 the box keeps the length limit it was created with.
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}
// Loading and saving both build the path from this name and app_path, so they address the same
// file.
const QString kCashFile = QStringLiteral("App_Cash.txt");
} // namespace

// Builds the controls, connects the buttons and opens the connection; the row itself is not read
// until FormActivate().
TRef_Sys_Sql::TRef_Sys_Sql() {
  setObjectName("Ref_Sys_Sql");
  setPlacement(Placement::TopLeft, QPoint(2, 1));
  setWindowTitle(QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
  auto *root = new QVBoxLayout(this);

  auto *bar = new QHBoxLayout;
  SpeedButton3 = widgets::tabToolButton(this, "SpeedButton3", QStringLiteral("แ&ก้ไข"));
  SpeedButton11 = widgets::tabToolButton(this, "SpeedButton11", QStringLiteral("Refresh"));
  SpeedButton6 = widgets::tabToolButton(this, "SpeedButton6", QStringLiteral("&ยกเลิก"));
  SpeedButton8 = widgets::tabToolButton(this, "SpeedButton8", QStringLiteral("บัน&ทึก"));
  SpeedButton2 = widgets::tabToolButton(this, "SpeedButton2", QStringLiteral("เ&ลิก"));
  Image2 = widgets::tabToolButton(this, "Image2", QStringLiteral("?"));
  for (auto *b : {SpeedButton3, SpeedButton11, SpeedButton6, SpeedButton8, SpeedButton2}) bar->addWidget(b);
  bar->addStretch();
  bar->addWidget(Image2);
  root->addLayout(bar);

  // Three columns: the document prefixes, the boxes and the tax system; the document and coupon
  // layouts; the short print, sale and tax choices. At 1024 x 768 the whole window shows without
  // a scroll; on a smaller main window the columns scroll. The controls are made column by
  // column, so that Tab goes down one column and on to the next.
  auto *body = new QWidget(this);
  auto *columns = new QHBoxLayout(body);
  QVBoxLayout *col[3];
  for (auto *&c : col) {
    c = new QVBoxLayout;
    columns->addLayout(c, 1);
  }

  // Document prefixes, each with the rest of a number of its kind beside it.
  auto *prefixes = new QGroupBox(QStringLiteral("หมวดนำหน้าเลขที่ใบสำคัญ"), body);
  auto *pg = new QGridLayout(prefixes);
  // edit points at the member pointer, not at a box: the loop below creates the box and stores it
  // in the member through this address, so the later methods can use Edit2, Edit3 and so on.
  struct P {
    QLineEdit **edit;
    const char *name;
    const char *label;
    const char *rest;
  };
  const P ps[] = {
      {&Edit2, "Edit2", "ขายโดยใบส่งของ", "-1-000001"},
      {&Edit3, "Edit3", "ขายโดยใบกำกับภาษี", "-2-000001"},
      {&Edit9, "Edit9", "ซื้อโดยใบส่งของ", "-3-000001"},
      {&Edit11, "Edit11", "ซื้อโดยใบกำกับภาษี", "-4-000001"},
      {&Edit18, "Edit18", "ใบสั่งซื้อโดยใบส่งของ", "-5-000001"},
      {&Edit19, "Edit19", "ใบสั่งซื้อโดยใบกำกับภาษี", "-6-000001"},
      {&Edit20, "Edit20", "หัองอาหารโดยใบส่งของ", "-1-000001"},
      {&Edit22, "Edit22", "ห้องอาหารโดยใบกำกับภาษี", "-2-000001"},
  };
  // Measured from the current font, so that the sample number fits at other font sizes too; the 28
  // pixels come on top of the text width.
  const int shortBox = fontMetrics().horizontalAdvance(QStringLiteral("-0-000000")) + 28;
  int pr = 0;
  for (const P &p : ps) {
    pg->addWidget(new QLabel(QString::fromUtf8(p.label), prefixes), pr, 0);
    *p.edit = box(prefixes, p.name);
    (*p.edit)->setMaximumWidth(shortBox);
    pg->addWidget(*p.edit, pr, 1);
    // Display only: the box cannot be edited or focused, no member keeps it and save() does not
    // read it. Its object name derives from the prefix box, for example Edit2_rest.
    auto *rest = new QLineEdit(QString::fromLatin1(p.rest), prefixes);
    rest->setObjectName(QString::fromLatin1(p.name) + QStringLiteral("_rest"));
    rest->setReadOnly(true);
    rest->setFocusPolicy(Qt::NoFocus);
    rest->setMaximumWidth(shortBox);
    pg->addWidget(rest, pr, 2);
    ++pr;
  }
  col[0]->addWidget(prefixes);

  auto *misc = new QGroupBox(body);
  auto *mg = new QGridLayout(misc);
  mg->addWidget(new QLabel(QStringLiteral("ระยะขอบบน (มม.) 0.00 - 50.00"), misc), 0, 0);
  Edit12 = box(misc, "Edit12");
  Edit12->setMaximumWidth(shortBox);
  mg->addWidget(Edit12, 0, 1);
  mg->addWidget(new QLabel(QStringLiteral("ระยะขอบซ้าย (มม.) 0.00 - 30.00"), misc), 1, 0);
  Edit13 = box(misc, "Edit13");
  Edit13->setMaximumWidth(shortBox);
  mg->addWidget(Edit13, 1, 1);
  mg->addWidget(new QLabel(QStringLiteral("ลิ้นชักเก็บเงินต่อที่ PORT"), misc), 2, 0);
  // One character at most. This text goes both to the start file and to column com_port.
  Edit1 = box(misc, "Edit1", 1);
  Edit1->setToolTip(QStringLiteral("0-8    0=ไม่ใช้"));
  Edit1->setMaximumWidth(shortBox);
  mg->addWidget(Edit1, 2, 1);
  // Never visible, yet needed: it carries relay_port from loadControls() to save(), which binds
  // its text again.
  Edit15 = box(misc, "Edit15", 1);
  Edit15->hide();
  Edit15->setEnabled(false);
  mg->addWidget(Edit15, 3, 1);
  mg->addWidget(new QLabel(QStringLiteral("ชื่ออุปกรณ์ที่ใช้งาน"), misc), 4, 0);
  Edit25 = box(misc, "Edit25", 25);
  mg->addWidget(Edit25, 4, 1);
  col[0]->addWidget(misc);

  // Creates a group and stores it in the member passed by reference. The position of an item is
  // the code kept in the row, so items must not be reordered or inserted in the middle: in
  // RadioGroup10 the first item stands for 0 and the second for 1 in have_vat.
  auto group = [&](widgets::RadioGroup *&g, const char *name, const char *title, const QStringList &items,
                   int columns = 1) {
    g = new widgets::RadioGroup(body, QString::fromLatin1(name), QString::fromUtf8(title), items, columns);
    return g;
  };
  group(RadioGroup10, "RadioGroup10", "ระบบภาษี", {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}, 2);
  col[0]->addWidget(RadioGroup10);

  group(RadioGroup14, "RadioGroup14", "รูปแบบใบสำคัญ (ห้องอาหาร)",
        {QStringLiteral("1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว"), QStringLiteral("2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว"),
         QStringLiteral("3  กระดาษสั้น (ลำดับ) 8.5 * 5.5 นิ้ว"), QStringLiteral("4  กระดาษยาว (ลำดับ) 8.5 * 11 นิ้ว"),
         QStringLiteral("5  กระดาษม้วน 3 นิ้ว (ยาว) (ไม่แสดงรหัส 4)"), QStringLiteral("6  กระดาษม้วน 3 นิ้ว* 6 นิ้ว"),
         QStringLiteral("7  กระดาษม้วน 3 นิ้ว (ยาว) รวม (ไม่แสดงรหัส 4)"), QStringLiteral("8  กระดาษม้วน 3 นิ้ว* 6 นิ้ว รวม"),
         QStringLiteral("9  ลูกค้าสั่งทำพิเศษ")});
  group(RadioGroup3, "RadioGroup3", "รูปแบบคูปอง",
        {QStringLiteral("1  กระดาษสั้น 8.5 * 5.5 นิ้ว"), QStringLiteral("2  กระดาษม้วน 3 นิ้ว ")});
  group(RadioGroup2, "RadioGroup2", "การพิมพ์ใบสำคัญ", {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")}, 2);
  for (QWidget *g : {static_cast<QWidget *>(RadioGroup14), static_cast<QWidget *>(RadioGroup3),
                     static_cast<QWidget *>(RadioGroup2)})
    col[1]->addWidget(g);

  group(RadioGroup5, "RadioGroup5", "โลโก้", {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")}, 2);
  group(RadioGroup4, "RadioGroup4", "ใบสำคัญ",
        {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")}, 3);
  group(RadioGroup9, "RadioGroup9", "รูปแบบค่าปริยายการพิมพ์",
        {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), QStringLiteral("เอกสารชุด")}, 3);
  group(RadioGroup15, "RadioGroup15", "รูปแบบ คูปอง",
        {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2"), QStringLiteral("แบบที่ 3")}, 3);
  group(RadioGroup16, "RadioGroup16", "การส่งอาหาร", {QStringLiteral("ส่งทันที"), QStringLiteral("ยังไม่ส่ง")}, 2);
  group(RadioGroup13, "RadioGroup13", "ใช้ระบบจับเวลา", {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")}, 2);
  group(RadioGroup12, "RadioGroup12", "เปิด - ปิด ระบบไฟฟ้า", {QStringLiteral("ไม่ใช้"), QStringLiteral("ใช้")}, 2);
  group(RadioGroup6, "RadioGroup6", "รูปแบบภาษี", {QStringLiteral("Exclude Vat"), QStringLiteral("Include Vat")}, 2);
  for (QWidget *g : {static_cast<QWidget *>(RadioGroup5), static_cast<QWidget *>(RadioGroup4), static_cast<QWidget *>(RadioGroup9),
                     static_cast<QWidget *>(RadioGroup15), static_cast<QWidget *>(RadioGroup16),
                     static_cast<QWidget *>(RadioGroup13), static_cast<QWidget *>(RadioGroup12),
                     static_cast<QWidget *>(RadioGroup6)})
    col[2]->addWidget(g);

  // Hidden groups: shown and kept, never chosen on screen.
  group(RadioGroup11, "RadioGroup11", "แสดงวันที่ในใบสำคัญ", {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")}, 2);
  group(RadioGroup7, "RadioGroup7", "ระบบ POS ตรวจนับจำนวนสินค้าก่อน หรือ ไม่",
        {QStringLiteral("ไม่นับ"), QStringLiteral("ตรวจนับ")}, 2);
  group(RadioGroup1, "RadioGroup1", "",
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 5);
  // Hidden groups still need to exist, because loadControls() sets each of them and save() reads
  // RadioGroup7 and RadioGroup1.
  RadioGroup11->hide();
  RadioGroup7->hide();
  RadioGroup7->setEnabled(false);
  RadioGroup1->hide();
  col[2]->addWidget(RadioGroup11);
  col[2]->addWidget(RadioGroup7);
  col[2]->addWidget(RadioGroup1);
  // The stretch takes up the spare height below, so the groups of a shorter column stay together
  // at the top.
  for (auto *c : col) c->addStretch(1);

  auto *scroll = new widgets::FitScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setWidget(body);
  root->addWidget(scroll);

  connect(SpeedButton3, &QToolButton::clicked, this, &TRef_Sys_Sql::SpeedButton3Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TRef_Sys_Sql::SpeedButton11Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TRef_Sys_Sql::SpeedButton6Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TRef_Sys_Sql::SpeedButton8Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TRef_Sys_Sql::SpeedButton2Click);
  connect(Image2, &QToolButton::clicked, this, &TRef_Sys_Sql::Image2Click);

  conn_.open(globals().conn_string, "TRef_Sys_Sql");
}

TRef_Sys_Sql::~TRef_Sys_Sql() = default;

// Loads once: a later activation returns at the first line and leaves the controls, and an edit in
// progress, as they are. lockBoxes() stands outside guardEvent(), so the boxes are locked also
// when the load fails.
void TRef_Sys_Sql::FormActivate() {
  if (!firstActivationNow()) return;
  buttonsNormal();
  guardEvent([this] {
    openRow();
    {
      db::Query q(conn_, " select of_no, of_name , of_add1 from tavinsys ");
      q.open();
      // Key for the where clause of save(). It stays empty when the table has no row, and neither
      // refresh nor cancel reads it again.
      oldOfNo_ = q.eof() ? QString() : q.str("of_no");
    }
    // The prefixes as they were at the first activation; save() compares them with the boxes to
    // decide whether the numbering message is due.
    oldPrefix_[0] = text("prefix1");
    oldPrefix_[1] = text("prefix2");
    oldPrefix_[2] = text("prefix3");
    oldPrefix_[3] = text("prefix4");
    loadControls();
  });
  lockBoxes(true);
}

// Takes the first row only. row_ is cleared beforehand, so an empty table or a failed query leaves
// no values of an earlier load behind. Keys are lower case, to match the lookup in text() whatever
// case the database reports.
void TRef_Sys_Sql::openRow() {
  row_.clear();
  db::Query q(conn_, " select * from tavinsys ");
  q.open();
  if (q.eof()) return;
  const QStringList names = q.fieldNames();
  for (int i = 0; i < names.size(); ++i) row_.insert(names[i].toLower(), q.value(i));
}

QString TRef_Sys_Sql::text(const QString &column) const {
  // A column that is not in row_ yields an invalid QVariant here and no error, so a misspelt
  // column name goes unnoticed.
  return db::textOf(row_.value(column.toLower()));
}

// Works from row_ and the start file without querying the database, which lets cancel put back the
// values of the last openRow(). Whatever was typed into the controls is replaced.
void TRef_Sys_Sql::loadControls() {
  auto &g = globals();
  // The drawer port comes from the file, not from com_port, and the global copy is renewed on each
  // load.
  g.cash_port_text = textfile::readStartFile(textfile::appFile(g.app_path, kCashFile));
  Edit1->setText(g.cash_port_text);
  Edit25->setText(text("accessory_name"));
  Edit2->setText(text("prefix1"));
  Edit3->setText(text("prefix2"));
  Edit9->setText(text("prefix3"));
  Edit11->setText(text("prefix4"));
  Edit18->setText(text("prefix5"));
  Edit19->setText(text("prefix6"));
  Edit20->setText(text("prefix11"));
  Edit22->setText(text("prefix12"));
  Edit12->setText(QString::number(db::numberOf(row_.value("prn_top"))));
  Edit13->setText(QString::number(db::numberOf(row_.value("prn_left"))));
  // Written back as loaded.
  Edit15->setText(text("relay_port"));
  // The numbers of group and column do not correspond: RadioGroup2 holds line1, RadioGroup14
  // line2, RadioGroup3 line3 and RadioGroup5 line4. Where save() binds one of these groups, it
  // must use the same column, or a save would move a setting into another one.
  const std::pair<widgets::RadioGroup *, const char *> groups[] = {
      {RadioGroup3, "line3"},      {RadioGroup14, "line2"},       {RadioGroup2, "line1"},
      {RadioGroup4, "view1"},      {RadioGroup5, "line4"},        {RadioGroup6, "type_vat"},
      {RadioGroup7, "pos_chk_stk"}, {RadioGroup9, "pos_print"},   {RadioGroup10, "have_vat"},
      {RadioGroup11, "hide_date"}, {RadioGroup12, "fg_control"},  {RadioGroup13, "timmer"},
      {RadioGroup15, "coupon"},    {RadioGroup16, "fg_send"},     {RadioGroup1, "skin_business"},
  };
  for (const auto &[grp, column] : groups) grp->setClampedIndex(settings::codeOf(text(column), column));
}

void TRef_Sys_Sql::lockBoxes(bool locked) {
  // Covers the boxes of prefix1 to prefix4 and the two margins; save() tests mode_ by itself and
  // does not rely on this lock.
  for (auto *e : {Edit2, Edit3, Edit9, Edit11, Edit12, Edit13}) e->setReadOnly(locked);
}

// The counterpart of the switching in SpeedButton3Click(). Close is enabled here and disabled
// during an edit, so an edit is left by save or cancel.
void TRef_Sys_Sql::buttonsNormal() {
  SpeedButton2->setEnabled(true);
  SpeedButton3->setEnabled(true);
  SpeedButton6->setEnabled(false);
  SpeedButton8->setEnabled(false);
  SpeedButton11->setEnabled(true);
}

void TRef_Sys_Sql::SpeedButton3Click() {
  // Controls that could not be loaded from the row are not offered for saving.
  if (!guardEvent([this] { loadControls(); })) return;
  // Set only after the controls have loaded, since this value is what allows save() to write. The
  // load uses row_ as last read; only refresh fetches the row anew.
  mode_ = QStringLiteral("edit");
  lockBoxes(false);
  SpeedButton3->setEnabled(false);
  SpeedButton2->setEnabled(false);
  SpeedButton6->setEnabled(true);
  SpeedButton8->setEnabled(true);
}

void TRef_Sys_Sql::SpeedButton11Click() {
  guardEvent([this] {
    // The row must be read before the controls are filled; if reading throws, loadControls() is
    // skipped. mode_ and the buttons stay as they are.
    openRow();
    loadControls();
  });
}

void TRef_Sys_Sql::SpeedButton6Click() {
  guardEvent([this] { loadControls(); });
  // Done whatever the reload returned, so a failed load cannot keep the form in edit mode.
  mode_ = QStringLiteral("normal");
  buttonsNormal();
  lockBoxes(true);
}

void TRef_Sys_Sql::SpeedButton2Click() { settings::closeForm(this); }

void TRef_Sys_Sql::Image2Click() { shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_ref_sys.mp4")); }

void TRef_Sys_Sql::SpeedButton8Click() {
  // Stays false when a check in save() fails or an exception ends it, and then the program keeps
  // running.
  bool saved = false;
  guardEvent([&] { saved = save(); });
  if (!saved) return;
  dlg::ShowMessage(QStringLiteral("โปรแกรมจะปิดตัวเองโดยอัตโนมัติ เมื่อเปิดขึันมาใหม่ การตั้งค่าจึงจะมีผล... "));
  // Without a main window the program is ended through the hook, so a save leads to termination in
  // both cases.
  if (TMAIN *main = globals().MAIN) main->endProgram(false);
  else TMAIN::terminateHook()();
}

// Checks and writes the row and the start file; true when both were written. Nothing is written
// when a check fails, and a failure after the update rolls it back (the start file keeps its
// old text).
bool TRef_Sys_Sql::save() {
  // All eight prefixes need exactly 4 characters, because the kind digit follows directly and
  // makes the five-character head of a document number. "AB1" is refused with the message, "AB01"
  // passes.
  for (QLineEdit *e : {Edit2, Edit3, Edit9, Edit11, Edit18, Edit19, Edit20, Edit22}) {
    if (e->text().size() != 4) {
      dlg::ShowMessage(QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก"));
      return false;
    }
  }
  if (mode_ != QLatin1String("edit")) return false;
  // Both margins are converted before the transaction starts, so a failure here leaves row and
  // file untouched.
  const double prnTop = settings::numberOf(Edit12->text());
  const double prnLeft = settings::numberOf(Edit13->text());
  // The chosen position as text: the third item gives "2".
  auto idx = [](widgets::RadioGroup *g) { return QString::number(g->itemIndex()); };

  const QString cashPath = textfile::appFile(globals().app_path, kCashFile);
  // Raw bytes of the start file, kept for undoing the write below. An empty file gives an empty
  // array, while nullopt means that the file could not be opened; the undo step treats the two
  // differently.
  const std::optional<QByteArray> oldCash = [&]() -> std::optional<QByteArray> {
    QFile f(cashPath);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
  }();

  // The order matters: update, then start file, then commit. If the file cannot be written, the
  // exception leaves before the commit; if the commit fails, the file can still be put back from
  // oldCash.
  db::Transaction t(conn_);
  db::Query q(conn_);
  q.add(" update tavinsys ");
  q.add(" set accessory_name=:paccessory_name, ");
  q.add(" prefix1=:pprefix1, prefix2=:pprefix2, prefix3=:pprefix3, prefix4=:pprefix4, ");
  q.add(" prefix5=:pprefix5, prefix6=:pprefix6, prefix11=:pprefix11, prefix12=:pprefix12, ");
  q.add(" line1=:pline1, line2=:pline2, line3=:pline3, line4=:pline4, line5=:pline5, line6=:pline6, ");
  q.add(" view1=:pview1, prn_top=:pprn_top, prn_left=:pprn_left, com_port=:pcom_port, ");
  q.add(" type_vat=:ptype_vat, pos_chk_stk=:ppos_chk_stk, pos_print=:ppos_print, have_vat=:phave_vat, ");
  q.add(" fg_control=:pfg_control, timmer=:ptimmer, relay_port=:prelay_port, skin_business=:pskin_business, ");
  q.add(" fg_send=:pfg_send, coupon=:pcoupon ");
  q.add(" where of_no = :pold_of_no ");
  q.bind(":paccessory_name", Edit25->text());
  q.bind(":pprefix1", Edit2->text());
  q.bind(":pprefix2", Edit3->text());
  q.bind(":pprefix3", Edit9->text());
  q.bind(":pprefix4", Edit11->text());
  q.bind(":pprefix5", Edit18->text());
  q.bind(":pprefix6", Edit19->text());
  q.bind(":pprefix11", Edit20->text());
  q.bind(":pprefix12", Edit22->text());
  // These pairs mirror the table in loadControls().
  q.bind(":pline1", idx(RadioGroup2));
  q.bind(":pline2", idx(RadioGroup14));
  q.bind(":pline3", idx(RadioGroup3));
  q.bind(":pline4", idx(RadioGroup5));
  // line5 and line6 have no control; each save sets them to "0" whatever they held.
  q.bind(":pline5", QStringLiteral("0"));
  q.bind(":pline6", QStringLiteral("0"));
  q.bind(":pview1", idx(RadioGroup4));
  q.bind(":pprn_top", prnTop);
  q.bind(":pprn_left", prnLeft);
  q.bind(":pcom_port", Edit1->text());
  q.bind(":ptype_vat", idx(RadioGroup6));
  q.bind(":ppos_chk_stk", idx(RadioGroup7));
  q.bind(":ppos_print", idx(RadioGroup9));
  q.bind(":phave_vat", idx(RadioGroup10));
  q.bind(":pfg_control", idx(RadioGroup12));
  q.bind(":ptimmer", idx(RadioGroup13));
  q.bind(":prelay_port", Edit15->text());
  q.bind(":pskin_business", idx(RadioGroup1));
  q.bind(":pfg_send", idx(RadioGroup16));
  // Bound as an integer, unlike the other groups, which are bound as text.
  q.bind(":pcoupon", RadioGroup15->itemIndex());
  q.bind(":pold_of_no", oldOfNo_);
  // Zero rows means that no row has the key in oldOfNo_, for instance when the table was empty at
  // the first activation. This is raised as an error, so that the start file is not written for a
  // row that does not exist.
  if (q.exec() == 0) throw AppError(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));

  if (!textfile::writeCp874Lines(cashPath, {Edit1->text()}))
    throw AppError(QStringLiteral("ไม่สามารถดำเนินการได้...") + QStringLiteral("\n") + cashPath);
  try {
    t.commit();
  } catch (...) {
    // The row was not written: the start file goes back to what it held.
    if (oldCash) {
      // Written back as raw bytes, without a text conversion, so the content is identical to what
      // was read.
      QFile f(cashPath);
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(*oldCash);
    } else {
      // No earlier content was read, so the file just created is removed.
      QFile::remove(cashPath);
    }
    // Passed on so that guardEvent() in SpeedButton8Click() sees the failure and the program is
    // not ended.
    throw;
  }
  // Updated only after the commit, so the global never holds a port that was not saved.
  globals().cash_port_text = Edit1->text();

  mode_ = QStringLiteral("normal");
  // The order follows oldPrefix_: prefix1 to prefix4. The other four prefixes do not lead to the
  // message.
  const QString saved[4] = {Edit2->text(), Edit3->text(), Edit9->text(), Edit11->text()};
  for (int i = 0; i < 4; ++i) {
    if (saved[i] != oldPrefix_[i]) {
      dlg::ShowMessage(
          QStringLiteral("ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... "));
      // One message is enough: changing both prefix1 and prefix3 still shows it once.
      break;
    }
  }
  buttonsNormal();
  lockBoxes(true);
  return true;
}
