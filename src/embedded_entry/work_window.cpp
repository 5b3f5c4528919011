/*
 * Runs the entry window for sale, purchase and quotation documents kept in the embedded database:
 * choosing a device, typing the header, adding lines, taking cash, closing the account and
 * printing. The widgets are built once, then FormActivate loads the settings, the document kind
 * and the lists. After that the current row of q_master decides what is shown: a row change leads
 * to Data_MasterDataChange, which fills the record, party, lines and totals. header_mode guards
 * that path, so a document being typed is not overwritten, and a handler must be back in "normal"
 * before it reloads the list. Print forms get their values through globals().
 */
#include "embedded_entry/work_window.h"
#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "embedded_entry/embedded_db.h"
#include "embedded_entry/form_parts.h"
#include "front/cash_drawer.h"
#include "shop/money.h"
#include "shop/totals.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "printing/print_dispatch.h"
#include "settings/form_util.h"
#include "settings/passwords.h"
#include "widgets/buddhist_date_edit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QMap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::RowList;
using namespace embeddedui;

namespace {

// Replaces the widget's whole style sheet, so an earlier one is lost. The rule has no selector and
// therefore also reaches child widgets; Panel2 and Panel19 use an object-name selector where that
// is unwanted.
void boxColour(QWidget *w, const QColor &c) { w->setStyleSheet(QStringLiteral("background: %1;").arg(c.name())); }

// For boxes where the caller does not need to tell a bad text from a number. Where that difference
// matters the code uses parseNumber, which returns an optional.
double num(const QString &t) { return widgets::toNumber(t); }

} // namespace

// The widgets are built before the database is opened, so the window is complete even when the
// opening fails. FormActivate tries again if the connection is still closed.
Twork::Twork(QWidget *parent) : work::DocumentWindow(parent, &ProgramGlobals::work_form_open) {
  setObjectName(QStringLiteral("work"));
  build();
  // FormCreate: the window's own connection to the embedded file.
  guardEvent([&] { embedded::open(Database1, QStringLiteral("Twork")); });
}

// The order inside matters: the shared builders (toolbar, party boxes, document boxes, search
// pages) create members that later lines and the wiring use. The signals are connected last, so
// nothing set while building can start a handler before its widgets exist.
void Twork::build() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);
  root->addWidget(buildToolbar());

  // Pages are chosen by widget pointer and not by index, so their order is free except for the
  // first: a QStackedWidget starts on the page added first, which is the document.
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName("PageControl1");
  root->addWidget(PageControl1, 1);
  // The loading note stays visible until the last steps of FormActivate hide it.
  Panel14 = label(this, "Panel14", QStringLiteral("กำลัง Load ข้อมูล ..."));
  root->addWidget(Panel14);

  // ---- TabSheet1: the document.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  auto *doc = new QVBoxLayout(TabSheet1);
  doc->setContentsMargins(2, 2, 2, 2);
  doc->setSpacing(3);

  auto *devRow = new QHBoxLayout;
  Shape2 = shape(TabSheet1, "Shape2", 18, 18);
  Label63 = label(TabSheet1, "Label63", QStringLiteral("เลข"));
  ComboBox2 = new QComboBox(TabSheet1);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setEditable(true);
  ComboBox2->setMinimumWidth(90);
  Label48 = label(TabSheet1, "Label48", {});
  Label48->setMinimumWidth(160);
  Shape6 = shape(TabSheet1, "Shape6", 18, 18);
  Label67 = label(TabSheet1, "Label67", {});
  Button13 = button(TabSheet1, "Button13", QStringLiteral("ปรับสถานะ"));
  Button20 = button(TabSheet1, "Button20", QStringLiteral("รับเงิน"));
  Button12 = button(TabSheet1, "Button12", QStringLiteral("ปิดบัญชี"));
  // The list type is spelled out because the pointers have different widget types, from which the
  // compiler could not deduce one.
  for (QWidget *w : std::initializer_list<QWidget *>{Shape2, Label63, ComboBox2, Label48, Shape6, Label67})
    devRow->addWidget(w);
  devRow->addStretch();
  devRow->addWidget(Button13);
  devRow->addWidget(Button20);
  devRow->addWidget(Button12);
  doc->addLayout(devRow);

  auto *head = new QHBoxLayout;
  Button10 = button(TabSheet1, "Button10", QStringLiteral("เพิ่ม"));
  // Button10 has to exist before this call, since the builder places it among the party boxes. The
  // tab order below then runs from Edit2 over the button to Edit3.
  head->addLayout(buildPartyBoxes(TabSheet1, Button10), 3);
  setTabOrder(Edit2, Button10);
  setTabOrder(Button10, Edit3);
  Edit2->setMaxLength(13);

  head->addLayout(buildDocumentBoxes(TabSheet1), 2);
  // QLineEdit cuts texts set by code to this length as well, not just typed ones. Ten characters
  // hold a date written as dd/mm/yyyy.
  DBEdit1->setMaxLength(10);
  DBEdit3->setMaxLength(20);
  Label6->setText(QStringLiteral("พนักงานขาย"));

  // A second stack beside the header with two pages, the check-in and check-out times or a
  // picture. FormActivate chooses between them from cfg.timedUse.
  PageControl2 = new QStackedWidget(TabSheet1);
  PageControl2->setObjectName("PageControl2");
  PageControl2->setFixedWidth(230);
  timePage_ = new QWidget;
  timePage_->setObjectName("time");
  auto *tg = new QGridLayout(timePage_);
  tg->setContentsMargins(2, 2, 2, 2);
  // The dates in the Buddhist era, as every date of the window; the times as hours and minutes.
  auto picker = [&](const QString &name, bool date) {
    QDateTimeEdit *p = nullptr;
    if (date) {
      p = new widgets::BuddhistDateEdit(timePage_);
      p->setDate(QDate::currentDate());
    } else {
      p = new QDateTimeEdit(QDateTime::currentDateTime(), timePage_);
      p->setDisplayFormat(QStringLiteral("HH:mm"));
    }
    p->setObjectName(name);
    return p;
  };
  // Created as 1, 3, 2, 4, a date and then its time, because Qt's default tab order follows
  // creation. The Enter chain in the wiring uses the same order.
  DateTimePicker1 = picker("DateTimePicker1", true);
  DateTimePicker3 = picker("DateTimePicker3", false);
  DateTimePicker2 = picker("DateTimePicker2", true);
  DateTimePicker4 = picker("DateTimePicker4", false);
  tg->addWidget(new QLabel(QStringLiteral("วันที่ Check In")), 0, 0, 1, 2);
  tg->addWidget(DateTimePicker1, 1, 0);
  tg->addWidget(DateTimePicker3, 1, 1);
  tg->addWidget(new QLabel(QStringLiteral("วันที่ Check Out")), 2, 0, 1, 2);
  tg->addWidget(DateTimePicker2, 3, 0);
  tg->addWidget(DateTimePicker4, 3, 1);
  tg->addWidget(new QLabel(QStringLiteral("หมายเหตุ")), 4, 0, 1, 2);
  Memo2 = new QPlainTextEdit(timePage_);
  Memo2->setObjectName("Memo2");
  tg->addWidget(Memo2, 5, 0, 1, 2);
  notimePage_ = new QWidget;
  notimePage_->setObjectName("notime");
  auto *ng = new QVBoxLayout(notimePage_);
  Image3 = label(notimePage_, "Image3", {});
  // Stretches the picture to the label's size; the proportions are not kept.
  Image3->setScaledContents(true);
  ng->addWidget(Image3);
  PageControl2->addWidget(timePage_);
  PageControl2->addWidget(notimePage_);
  head->addWidget(PageControl2);
  doc->addLayout(head);

  Panel21 = panel(TabSheet1, "Panel21");
  auto *p21 = new QHBoxLayout(Panel21);
  Edit17 = edit(Panel21, "Edit17", 80);
  Edit18 = edit(Panel21, "Edit18", 80);
  p21->addWidget(new QLabel(QStringLiteral("เวลาที่ใช้ไป/นาที")));
  p21->addWidget(Edit17);
  p21->addWidget(new QLabel(QStringLiteral("เวลาคงเหลือ/นาที")));
  p21->addWidget(Edit18);
  doc->addWidget(Panel21);

  auto *lineBar = new QHBoxLayout;
  BitBtn1 = button(TabSheet1, "BitBtn1", QStringLiteral("เพิ่ม"));
  BitBtn3 = button(TabSheet1, "BitBtn3", QStringLiteral("แก้ไข"));
  BitBtn2 = button(TabSheet1, "BitBtn2", QStringLiteral("ลบ"));
  Shape1 = shape(TabSheet1, "Shape1", 18, 18);
  lineBar->addWidget(Shape1);
  lineBar->addWidget(BitBtn1);
  lineBar->addWidget(BitBtn3);
  lineBar->addWidget(BitBtn2);
  lineBar->addStretch();
  doc->addLayout(lineBar);

  // The keys are field names of the rows in Table4. The position of a column counts too:
  // Button2Click selects column 4, which is pro_unit when counted from 0, so inserting a column
  // before it means changing that number.
  doc->addWidget(buildLineGrid(TabSheet1, {{"pro_no", QStringLiteral("รหัสสินค้า")},
                                           {"pro_name", QStringLiteral("ชื่อสินค้า")},
                                           {"cut_stock", QStringLiteral("S")},
                                           {"pro_qty", QStringLiteral("จำนวน")},
                                           {"pro_unit", QStringLiteral("หน่วยนับ")},
                                           {"unit_price", QStringLiteral("ราคา/หน่วย")},
                                           {"discount", QStringLiteral("ลด%")},
                                           {"price", QStringLiteral("เป็นเงิน")}}),
                 1);

  doc->addLayout(buildTotals(TabSheet1));
  PageControl1->addWidget(TabSheet1);

  // ---- Line panel (over the document page).
  Panel8 = panel(TabSheet1, "Panel8");
  // The line panel is in no layout; it lies over the page at a fixed place. OpenLinePanel sets the
  // geometry again with the page's current width.
  Panel8->setGeometry(3, 133, 990, 290);
  auto *lp = new QGridLayout(Panel8);
  lp->setContentsMargins(4, 4, 4, 4);
  lp->setVerticalSpacing(2);
  RadioGroup1 = new widgets::RadioGroup(Panel8, "RadioGroup1", {}, {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า")});
  // Chosen before the group's changed signal is connected, so it cannot start a product query
  // while the database is still closed.
  RadioGroup1->setItemIndex(0);
  Label14 = label(Panel8, "Label14", QStringLiteral("รหัสสินค้า "));
  MaskEdit1 = edit(Panel8, "MaskEdit1", 180);
  Button11 = button(Panel8, "Button11", QStringLiteral("Refresh"));
  // Holds just the code and name of the products. The remaining columns are read for one product
  // at a time, in pickProduct and OpenLinePanel.
  list_part = new RowList(this);
  list_part->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")}, {"pro_name", QStringLiteral("ชื่อสินค้า")}});
  DBGrid3 = widgets::makeGrid(Panel8, "DBGrid3", list_part);
  DBGrid3->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  auto *pick = new QVBoxLayout;
  auto *pickRow = new QHBoxLayout;
  pickRow->addWidget(Label14);
  pickRow->addWidget(MaskEdit1);
  pickRow->addWidget(Button11);
  pick->addWidget(RadioGroup1);
  pick->addLayout(pickRow);
  pick->addWidget(DBGrid3, 1);
  lp->addLayout(pick, 0, 0, 8, 1);
  Shape3 = shape(Panel8, "Shape3", 16, 16);
  Shape4 = shape(Panel8, "Shape4", 16, 16);
  Label25 = label(Panel8, "Label25", {});
  Edit8 = edit(Panel8, "Edit8");
  Edit8->setReadOnly(true);
  Edit1 = edit(Panel8, "Edit1", 90);
  Label15 = label(Panel8, "Label15", {});
  DBEdit17 = edit(Panel8, "DBEdit17");
  DBEdit18 = edit(Panel8, "DBEdit18");
  Edit5 = edit(Panel8, "Edit5", 90);
  Edit7 = edit(Panel8, "Edit7", 90);
  Edit10 = edit(Panel8, "Edit10", 90);
  Edit6 = edit(Panel8, "Edit6", 60);
  DBEdit19 = edit(Panel8, "DBEdit19", 90);
  Label22 = label(Panel8, "Label22", QStringLiteral("จำนวนขาย"));
  Label27 = label(Panel8, "Label27", QStringLiteral("ราคาขาย"));
  Button21 = button(Panel8, "Button21", QStringLiteral("ห้องพัก"));
  Button14 = button(Panel8, "Button14", QStringLiteral("ดู"));
  Button2 = button(Panel8, "Button2", QStringLiteral("ตกลง"));
  Button1 = button(Panel8, "Button1", QStringLiteral("จบ/ย&กเลิก"));
  Image2 = label(Panel8, "Image2", {});
  Image2->setFixedSize(120, 90);
  Image2->setScaledContents(true);
  Label20 = label(Panel8, "Label20", {});
  auto *stockRow = new QHBoxLayout;
  stockRow->addWidget(Shape3);
  stockRow->addWidget(Shape4);
  stockRow->addWidget(Label25);
  stockRow->addStretch();
  stockRow->addWidget(new QLabel(QStringLiteral("คงเหลือ")));
  stockRow->addWidget(Edit1);
  stockRow->addWidget(Label15);
  lp->addLayout(stockRow, 0, 1, 1, 4);
  lp->addWidget(new QLabel(QStringLiteral("ชื่อสินค้า")), 1, 1);
  lp->addWidget(Edit8, 1, 2, 1, 3);
  lp->addWidget(new QLabel(QStringLiteral("หมายเลข / SN")), 2, 1);
  lp->addWidget(DBEdit17, 2, 2, 1, 3);
  lp->addWidget(new QLabel(QStringLiteral("รายละเอียด 2")), 3, 1);
  lp->addWidget(DBEdit18, 3, 2, 1, 3);
  lp->addWidget(Label22, 4, 1);
  lp->addWidget(Edit5, 4, 2);
  lp->addWidget(new QLabel(QStringLiteral("หน่วยนับ")), 4, 3);
  lp->addWidget(Edit7, 4, 4);
  lp->addWidget(Label27, 5, 1);
  auto *priceRow = new QHBoxLayout;
  priceRow->addWidget(Edit10);
  priceRow->addWidget(Button14);
  priceRow->addWidget(Button21);
  lp->addLayout(priceRow, 5, 2);
  lp->addWidget(new QLabel(QStringLiteral("ลด%")), 5, 3);
  lp->addWidget(Edit6, 5, 4);
  lp->addWidget(new QLabel(QStringLiteral("ระยะประกัน")), 6, 1);
  lp->addWidget(DBEdit19, 6, 2);
  auto *okRow = new QHBoxLayout;
  okRow->addStretch();
  okRow->addWidget(Button2);
  okRow->addWidget(Button1);
  lp->addLayout(okRow, 7, 1, 1, 4);
  auto *pic = new QVBoxLayout;
  pic->addWidget(Image2);
  pic->addWidget(Label20);
  pic->addStretch();
  lp->addLayout(pic, 0, 5, 8, 1);
  lp->setColumnStretch(0, 3);
  lp->setColumnStretch(2, 2);
  Panel18 = panel(Panel8, "Panel18");
  auto *p18 = new QHBoxLayout(Panel18);
  // Edit26 is left out of the sequence because that name belongs to the party search box read by
  // Button7Click.
  const char *levelNames[5] = {"Edit24", "Edit25", "Edit27", "Edit28", "Edit29"};
  for (int i = 0; i < 5; ++i) {
    p18->addWidget(new QLabel(QStringLiteral("ระดับที่ %1 ").arg(i + 1)));
    levels_[i] = edit(Panel18, levelNames[i], 60);
    levels_[i]->setText(QString::number((i + 1) * 100));
    levels_[i]->setReadOnly(true);
    p18->addWidget(levels_[i]);
  }
  Button22 = button(Panel18, "Button22", QStringLiteral("กลับ"));
  p18->addWidget(Button22);
  // Panel18 is in no layout either, so its size has to be taken from its contents by hand.
  Panel18->adjustSize();
  Panel19 = label(Panel8, "Panel19", {});
  Panel19->setStyleSheet(QStringLiteral("QLabel#Panel19 { background: #ffffc0; border: 1px solid #888; }"));
  Panel19->setGeometry(420, 250, 260, 28);
  // A repeating timer that works as a single shot: Timer2Timer stops it at its first tick, half a
  // second after a line was saved.
  Timer2 = new QTimer(this);
  Timer2->setObjectName("Timer2");
  Timer2->setInterval(500);

  // ---- Supervisor panel.
  Panel20 = panel(TabSheet1, "Panel20");
  auto *p20 = new QGridLayout(Panel20);
  Edit16 = edit(Panel20, "Edit16", 150);
  Edit20 = edit(Panel20, "Edit20", 150);
  // Both boxes are masked, the user name as well as the password.
  Edit16->setEchoMode(QLineEdit::Password);
  Edit20->setEchoMode(QLineEdit::Password);
  Button16 = button(Panel20, "Button16", QStringLiteral("เข้าใช้งาน"));
  Button15 = button(Panel20, "Button15", work::msgs::unlocked);
  Button17 = button(Panel20, "Button17", QStringLiteral("เลิก"));
  p20->addWidget(new QLabel(QStringLiteral("ชื่อผู้ใช้งาน")), 0, 0);
  p20->addWidget(Edit16, 0, 1);
  p20->addWidget(new QLabel(QStringLiteral("รหัสผ่าน")), 1, 0);
  p20->addWidget(Edit20, 1, 1);
  p20->addWidget(Button16, 2, 0);
  p20->addWidget(Button17, 2, 1);
  p20->addWidget(Button15, 3, 0, 1, 2);
  Panel20->resize(420, 130);

  // ---- Inv_Seek: search.
  RadioGroup4 = new widgets::RadioGroup(this, "RadioGroup4", {},
                                        {QStringLiteral("ปิดบัญชีแล้ว"), QStringLiteral("ยังไม่ปิดบัญชี"), QStringLiteral("ทั้งหมด")});
  // The four captions of the sort choice must stay in the order of the arrays in
  // RebuildSearchList, which takes the choice as an index. RadioGroup4 works the same way: 0 is
  // closed, 1 still open, 2 both.
  PageControl1->addWidget(buildDocumentSearch(
      {RadioGroup4},
      {QStringLiteral("ใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ"), QStringLiteral("หมายเลข")},
      QStringLiteral("กลับ"),
      {{"inv_no", QStringLiteral("เลขที่")},
       {"inv_date", QStringLiteral("วันที่")},
       {"cust_name", QStringLiteral("ชื่อ")},
       {"accessory_no", QStringLiteral("หมายเลข")}},
      {"inv_no", "inv_date", "cust_name", "accessory_no"}, true));

  // ---- fine_cust_mobile: party search.
  PageControl1->addWidget(buildPartySearch());

  // ---- status and cash pages.
  status_ = new QWidget;
  status_->setObjectName("status");
  auto *st = new QVBoxLayout(status_);
  Button18 = button(status_, "Button18", QStringLiteral("กลับหน้าหลัก"));
  st->addWidget(new QLabel(QStringLiteral("ปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่")));
  st->addWidget(Button18);
  st->addStretch();
  PageControl1->addWidget(status_);
  cash_ = new QWidget;
  cash_->setObjectName("cash");
  auto *cg = new QGridLayout(cash_);
  Label64 = label(cash_, "Label64", {});
  Label59 = label(cash_, "Label59", {});
  Edit22 = edit(cash_, "Edit22", 160);
  Edit21 = edit(cash_, "Edit21", 160);
  Label61 = label(cash_, "Label61", QStringLiteral("0"));
  Button19 = button(cash_, "Button19", QStringLiteral("จบการรับเงิน "));
  cg->addWidget(Label64, 0, 0, 1, 2);
  cg->addWidget(Label59, 1, 0, 1, 2);
  cg->addWidget(new QLabel(QStringLiteral("จำนวนเงิน")), 2, 0);
  cg->addWidget(Edit22, 2, 1);
  cg->addWidget(new QLabel(QStringLiteral("รับมา")), 3, 0);
  cg->addWidget(Edit21, 3, 1);
  cg->addWidget(new QLabel(QStringLiteral("เงินทอน")), 4, 0);
  cg->addWidget(Label61, 4, 1);
  cg->addWidget(Button19, 5, 1);
  cg->setRowStretch(6, 1);
  cg->setColumnStretch(2, 1);
  PageControl1->addWidget(cash_);

  // ---- Wiring.
  auto g = [this](void (Twork::*fn)()) { return guarded(fn); };
  // Handlers that read the database or open windows go through guarded or guardEvent. The ones
  // connected bare, such as showLevels and Timer2Timer, only touch widgets.
  connect(SpeedButton1, &QToolButton::clicked, this, g(&Twork::SpeedButton1Click));
  connect(SpeedButton2, &QToolButton::clicked, this, g(&Twork::SpeedButton2Click));
  connect(SpeedButton3, &QToolButton::clicked, this, g(&Twork::SpeedButton3Click));
  connect(SpeedButton4, &QToolButton::clicked, this, g(&Twork::SpeedButton4Click));
  connect(SpeedButton5, &QToolButton::clicked, this, g(&Twork::SpeedButton5Click));
  connect(SpeedButton6, &QToolButton::clicked, this, g(&Twork::SpeedButton6Click));
  connect(SpeedButton7, &QToolButton::clicked, this, g(&Twork::SpeedButton7Click));
  connect(SpeedButton9, &QToolButton::clicked, this, g(&Twork::SpeedButton9Click));
  connect(SpeedButton10, &QToolButton::clicked, this, g(&Twork::SpeedButton10Click));
  connect(Button88, &QToolButton::clicked, this, g(&Twork::Button88Click));
  connect(Button12, &QPushButton::clicked, this, g(&Twork::Button12Click));
  connect(Button13, &QPushButton::clicked, this, g(&Twork::Button13Click));
  connect(Button18, &QPushButton::clicked, this, g(&Twork::Button18Click));
  connect(Button20, &QPushButton::clicked, this, g(&Twork::Button20Click));
  connect(Button19, &QPushButton::clicked, this, g(&Twork::Button19Click));
  connect(Button6, &QPushButton::clicked, this, g(&Twork::Button6Click));
  connect(BitBtn1, &QPushButton::clicked, this, g(&Twork::BitBtn1Click));
  connect(BitBtn2, &QPushButton::clicked, this, g(&Twork::BitBtn2Click));
  connect(BitBtn3, &QPushButton::clicked, this, g(&Twork::BitBtn3Click));
  connect(Button1, &QPushButton::clicked, this, g(&Twork::Button1Click));
  connect(Button2, &QPushButton::clicked, this, g(&Twork::Button2Click));
  connect(Button21, &QPushButton::clicked, this, g(&Twork::Button21Click));
  connect(Button14, &QPushButton::clicked, this, [this] { showLevels(); });
  connect(Button22, &QPushButton::clicked, this, [this] { Panel18->hide(); });
  // Runs the list's present query again, so the order chosen in RadioGroup1 is kept.
  connect(Button11, &QPushButton::clicked, this, [this] { guardEvent([this] { list_part->reopen(Database1); }); });
  connect(Button7, &QPushButton::clicked, this, g(&Twork::Button7Click));
  connect(Button10, &QPushButton::clicked, this, g(&Twork::Button10Click));
  connect(Button16, &QPushButton::clicked, this, g(&Twork::Button16Click));
  connect(Button15, &QPushButton::clicked, this, g(&Twork::Button15Click));
  connect(Button17, &QPushButton::clicked, this, g(&Twork::Button17Click));
  connect(Timer2, &QTimer::timeout, this, &Twork::Timer2Timer);
  // activated reports a choice by the user and not a change made by code, so filling the box in
  // LoadDeviceList does not load documents by itself.
  connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, g(&Twork::ComboBox2Click));
  // The central link of the window: whichever way the list comes to a row, the document of that
  // row is loaded here.
  connect(q_master, &RowList::rowChanged, this, g(&Twork::Data_MasterDataChange));
  // A click picks the product at once, while the arrow keys just move through the list; Enter on
  // the grid then picks.
  connect(DBGrid3, &QTableView::clicked, this, g(&Twork::DBGrid3CellClick));
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    Label14->setText(i == 1 ? QStringLiteral("ชื่อสินค้า ") : QStringLiteral("รหัสสินค้า "));
    guardEvent([this, i] {
      list_part->open(Database1, i == 1 ? " select pro_no, pro_name from product order by pro_name "
                                        : " select pro_no, pro_name from product order by pro_no ");
    });
  });
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { RebuildSearchList(); }); });
  connect(RadioGroup4, &widgets::RadioGroup::changed, this, [this] { guardEvent([this] { RebuildSearchList(); }); });
  connect(ComboBox3, qOverload<int>(&QComboBox::activated), this, [this] {
    guardEvent([this] {
      record.set("sale_name", ComboBox3->currentText());
      record.set("sale_no", work::staffNoByName(Database1, ComboBox3->currentText()));
      DBEdit3->setFocus();
    });
  });
  // A new term moves the due date, but only while a header is typed and a party number is present;
  // otherwise the stored date stays.
  connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] {
    if ((header_mode == QLatin1String("add") || header_mode == QLatin1String("edit")) && !Edit2->text().isEmpty())
      guardEvent([this] { RecomputeDueDate(); });
  });

  // Enter keys.
  keys_->on(ComboBox2->lineEdit(), [this] { guardEvent([this] {
    // The typed number is not checked against the device list here. An unknown one gives an empty
    // document list, and LoadDocumentList then clears the form.
    LoadDocumentList(ComboBox2->currentText().trimmed(), work_mode);
  }); });
  wireSharedKeys();
  keys_->on(ComboBox1->lineEdit(), [this] {
    if (header_mode != QLatin1String("normal")) guardEvent([this] { RecomputeDueDate(); });
    DBEdit4->setFocus();
  });
  keys_->on(ComboBox3->lineEdit(), [this] {
    record.set("sale_name", ComboBox3->currentText());
    guardEvent([this] { record.set("sale_no", work::staffNoByName(Database1, ComboBox3->currentText())); });
    DBEdit3->setFocus();
  });
  keys_->chain({Edit17, Edit18, Edit2});
  keys_->on(Edit2, [this] { guardEvent([this] { Edit2KeyPress(); }); });
  // The date must reach the record before the due date is worked out, because RecomputeDueDate
  // reads inv_date from the record and not from the box.
  keys_->onExit(DBEdit1, [this] {
    if (header_mode == QLatin1String("add") || header_mode == QLatin1String("edit"))
      guardEvent([this] {
        record.set("inv_date", DBEdit1->text());
        RecomputeDueDate();
      });
  });
  keys_->on(MaskEdit1, [this] { guardEvent([this] { MaskEdit1KeyPress(); }); });
  keys_->on(DBGrid3, [this] { guardEvent([this] { DBGrid3CellClick(); }); });
  // With the handlers around it this gives the Enter path of a line: code or name, the two detail
  // boxes, quantity, then unit or price, discount and the OK button. Edit5KeyPress decides whether
  // the unit box is skipped.
  keys_->chain({DBEdit17, DBEdit18, Edit5});
  keys_->on(Edit5, [this] { guardEvent([this] { Edit5KeyPress(); }); });
  // Leaving the quantity by mouse or Tab must price the line just as Enter does.
  keys_->onExit(Edit5, [this] { guardEvent([this] { Edit5Exit(); }); });
  keys_->chain({Edit7, Edit10, Edit6, Button2});
  keys_->on(Edit8, [this] {
    DBEdit19->clear();
    Edit1->setText("0");
    Edit5->setText("1");
    Edit10->setText("1");
    Edit5->setFocus();
  });
  // The check-in and check-out pickers: Enter goes on to the save while a document is typed,
  // else back to the first picker.
  keys_->chain({DateTimePicker1, DateTimePicker3, DateTimePicker2, DateTimePicker4});
  keys_->on(DateTimePicker4, [this] {
    if (header_mode == QLatin1String("add") || header_mode == QLatin1String("edit")) Button88->setFocus();
    else DateTimePicker1->setFocus();
  });
  // The term and the staff cannot be changed while no document is typed: entering them passes on.
  new FocusInFilter(ComboBox1, [this] {
    // The focus is moved on later and not inside the focus-in event, while Qt is still handing it
    // to this box.
    if (header_mode == QLatin1String("normal")) focusLater(DBEdit4);
  });
  new FocusInFilter(ComboBox3, [this] {
    if (header_mode == QLatin1String("normal")) focusLater(DBEdit3);
    else entryHighlight(ComboBox3, true);
  });
  keys_->onExit(ComboBox3, [this] { entryHighlight(ComboBox3, false); });
  // textEdited fires for typing and not for setEditText, so showing a stored document in ShowTimer
  // does not start a staff lookup per change. The text is captured by value because the signal's
  // reference ends with the call.
  connect(ComboBox3->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &t) {
    if (header_mode == QLatin1String("normal")) return;
    record.set("sale_name", t);
    guardEvent([this, t] { record.set("sale_no", work::staffNoByName(Database1, t)); });
  });
  new FocusInFilter(MaskEdit1, [this] { MaskEdit1Enter(); });
  // Entering the name box starts a line without a product: no stock, warranty or price yet.
  new FocusInFilter(Edit8, [this] {
    Edit1->clear();
    DBEdit19->clear();
    Edit10->clear();
  });
  keys_->on(Edit22, [this] { Edit21->setFocus(); });
  keys_->on(Edit21, [this] { guardEvent([this] { Edit21KeyPress(); }); });
  keys_->on(DBGrid4, [this] { Button6->setFocus(); });
  keys_->on(Edit16, [this] { Edit20->setFocus(); });
  keys_->on(Edit20, [this] { Button16->setFocus(); });
  for (int i = 0; i < 5; ++i) {
    // Copied into a variable of its own so that each filter keeps its own box; the filters run
    // long after the loop has ended.
    QLineEdit *box = levels_[i];
    // Edit24Click .. Edit29Click: the level's price into the unit price.
    new ClickFilter(box, [this, box] {
      Edit10->setText(box->text());
      Panel18->hide();
      Edit10->setFocus();
    });
  }
}

// ---------------------------------------------------------------- activation and lists

void Twork::FormActivate() {
  if (activated_) return;
  // Set before the loading starts, so a failure half way is not repeated at the next activation.
  activated_ = true;
  auto &g = globals();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The destructor gives the cursor back on every way out, an exception included.
  struct Restore { ~Restore() { QApplication::restoreOverrideCursor(); } } restore;
  Panel20->hide();
  Panel21->hide();
  Panel8->hide();
  Panel18->hide();
  Panel19->hide();
  LockHeaderBoxes(true);
  // The kind and the work mode are handed over in globals() by whoever opens the window. Mode "1"
  // lists accounts still open and allows new documents; mode "0" is the one in which a closed
  // account can be set back to open.
  kind = g.entry_doc_kind;
  work_mode = g.work_mode;
  SetHeaderMode(QStringLiteral("normal"));
  DBNavigator1->setVisible(work_mode != QLatin1String("1"));
  // Login levels 1 to 3 may edit and delete. For the others the supervisor panel has to grant it
  // first.
  edit_allowed = g.login_level >= 1 && g.login_level <= 3;
  Button13->setEnabled(work_mode == QLatin1String("0") && edit_allowed);
  Label67->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  Edit17->clear();
  Edit18->clear();
  if (!Database1.isOpen()) embedded::open(Database1, QStringLiteral("Twork"));

  // Everything below that depends on cfg, such as the number prefix, the VAT system and the timed
  // use, has to come after this line.
  cfg = work::loadSettings(Database1);
  Label63->setText(QStringLiteral("เลข") + cfg.accessoryName);
  g.print_place_word = cfg.accessoryName;
  SpeedButton1->setVisible(work_mode == QLatin1String("1"));
  // The time page appears for every setting but Off, while SaveHeader stamps the start time just
  // for On.
  if (cfg.timedUse != shop::TimedUse::Off) {
    Button88->setText(QStringLiteral("บัน&ทึก/เริ่มจับเวลา"));
    PageControl2->setCurrentWidget(timePage_);
  } else {
    Button88->setText(QStringLiteral("บัน&ทึก"));
    PageControl2->setCurrentWidget(notimePage_);
  }
  // A missing brand picture leaves the picture empty.
  widgets::loadPicture(Image3, g.app_path + QStringLiteral("brand.jpg"));

  // The VAT system can change the kind that was asked for. The result goes back into globals()
  // because SpeedButton1Click reads entry_doc_kind there to set the tax rate.
  kind = work::finalKind(kind, cfg.vatSystem);
  g.entry_doc_kind = kind;
  g.work_form_open = true;

  const work::KindInfo &k = work::kindInfo(kind);
  setWindowTitle(k.caption);
  Label17->setText(k.partyNoLabel);
  Label2->setText(k.partyNameLabel);
  Label8->setText(kind <= 2 ? QStringLiteral("อ้างถึงใบสั่งซื้อ") : QStringLiteral("อ้างถึง"));
  Label6->setText(kind <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));
  // One row per kind: captions for SpeedButton9, 10 and 7, whether each is visible, then whether
  // the discount box and the discount total are shown. Row 0 is filler so that the kind is the
  // index. Kind 6, for example, hides the discount box but keeps the discount total.
  struct Captions { const char *b9, *b10, *b7; bool s9, s10, s7, disc, discTotal; };
  static const Captions caps[9] = {
      {},
      {"ใบส่งของ", "ใบเสร็จ", "------", true, true, true, true, true},
      {"ใบส่งสินค้า/กำกับ", "ใบเสร็จ/กำกับ", "เอกสารชุด", true, true, true, false, false},
      {"ใบสั่งซื้อ", "------", "------", false, false, false, true, true},
      {"ใบสั่งซื้อ", "------", "------", false, false, false, false, false},
      {"ใบสั่งซื้อ", "------", "------", true, false, false, true, true},
      {"ใบสั่งซื้อ", "------", "------", true, false, false, false, true},
      {"ใบเสนอราคา", "------", "------", true, false, false, true, true},
      {"ใบเสนอราคา", "------", "------", true, false, false, false, true},
  };
  // A kind outside 1 to 8 falls back to row 1, so the table is not read past its end.
  const Captions &c = caps[(kind >= 1 && kind <= 8) ? kind : 1];
  SpeedButton9->setText(QString::fromUtf8(c.b9));
  SpeedButton10->setText(QString::fromUtf8(c.b10));
  SpeedButton7->setText(QString::fromUtf8(c.b7));
  SpeedButton9->setVisible(c.s9);
  SpeedButton10->setVisible(c.s10);
  SpeedButton7->setVisible(c.s7);
  Label24->setVisible(c.disc);
  DBEdit6->setVisible(c.disc);
  for (QLabel *l : {Label50, Label19, Label44}) l->setVisible(c.discTotal);
  // For kind 2 the button is visible in other modes too, but ActivationButtons and SetButtonState
  // enable it in mode "1" alone.
  if (kind == 2) SpeedButton1->setVisible(true);
  if (kind >= 5) for (QLabel *l : {Label16, Label60, Label62}) l->hide();
  Panel2->setStyleSheet(QStringLiteral("QFrame#Panel2 { background: silver; }"));
  Panel3->clear();
  SpeedButton3->hide();

  ActivationButtons();
  Panel8->hide();
  Panel3->show();
  ComboBox1->setEditText(QStringLiteral("    "));

  // A table name cannot be bound as a parameter. It comes from kindInfo's fixed data and not from
  // typed text, which is what allows it to be put into the SQL.
  list_cust->open(Database1, QStringLiteral(" select cust_no, cust_name from %1 order by cust_name ").arg(k.partyTable));
  ComboBox3->clear();
  {
    db::Query q(Database1, " select sale_name from sale ");
    q.open();
    for (; !q.eof(); q.next()) ComboBox3->addItem(q.str("sale_name"));
  }
  if (ComboBox3->count() > 0) ComboBox3->setCurrentIndex(0);

  // The devices come first: filling the box selects the first device, and the document list below
  // is read for the device that the box then shows.
  LoadDeviceList(work_mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" "));
  LoadDocumentList(ComboBox2->currentText().trimmed(), work_mode);
  Label48->setText(work::deviceName(Database1, ComboBox2->currentText()));
  SpeedButton3->setVisible(edit_allowed);
  Panel2->show();
  // These follow the document list because hasCurrent() and the record describe the document it
  // has just loaded.
  SpeedButton4->setEnabled(hasCurrent());
  ComboBox1->setEditText(record.str("cust_cre"));
  PageControl1->show();
  Panel14->hide();
  ComboBox2->setFocus();
}

void Twork::SpeedButton2Click() { settings::closeForm(this); }

// Trimmed because the box is editable; the text is compared with accessory_no in SQL and stored in
// the header.
QString Twork::device() const { return ComboBox2->currentText().trimmed(); }

// Selects the first device when there are any, so the earlier choice is lost. A caller that needs
// its device afterwards keeps it and sets it again, as SaveHeader does.
void Twork::LoadDeviceList(const QString &state) {
  const QStringList devices = work::deviceList(Database1, state);
  ComboBox2->clear();
  if (!devices.isEmpty()) {
    ComboBox2->addItems(devices);
    ComboBox2->setCurrentIndex(0);
  }
}

// Lists one device's documents of the present kind and goes to the highest number. The kind is
// recognised by the first five characters of inv_no, the same prefix that work::head gives. State
// "1" takes just open accounts; other states take every row whose fg_clear is not "2", so closed
// and open ones appear together.
void Twork::LoadDocumentList(const QString &dev, const QString &state) {
  const work::KindInfo &k = work::kindInfo(kind);
  QString sql = QStringLiteral(" select inv_no, inv_date, cust_name from %1 where substr(inv_no, 1, 5) = :mPrefix ").arg(k.header);
  // The device value is listed before its condition is added to the SQL; the binds carry names, so
  // their order does not matter.
  widgets::Binds b{{":mPrefix", work::head(cfg, kind)}, {":qaccessory_no", dev}};
  if (state == QLatin1String("1")) {
    sql += " and fg_clear = :pfg_clear ";
    b.push_back({":pfg_clear", QStringLiteral("1")});
  } else {
    sql += " and fg_clear <> :pfg_clear ";
    b.push_back({":pfg_clear", QStringLiteral("2")});
  }
  sql += " and accessory_no = :qaccessory_no order by inv_no ";
  q_master->open(Database1, sql, b);
  q_master->last();
  // An empty list has no row to move to, so the handler is called directly to empty the form.
  if (q_master->isEmpty()) Data_MasterDataChange();
}

// Like LoadDocumentList but across all devices and with one exact state: "0" selects closed
// accounts and anything else open ones. Used after a deletion, when the device of the deleted
// document may have nothing left to show.
void Twork::LoadDocumentsByState(const QString &state) {
  const work::KindInfo &k = work::kindInfo(kind);
  q_master->open(Database1,
                 QStringLiteral(" select inv_no, inv_date, cust_name from %1 where substr(inv_no, 1, 5) = :mPrefix "
                                " and fg_clear = :pfg_clear order by inv_no ")
                     .arg(k.header),
                 {{":mPrefix", work::head(cfg, kind)},
                  {":pfg_clear", state == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1")}});
  q_master->last();
  if (q_master->isEmpty()) Data_MasterDataChange();
}

void Twork::ComboBox2Click() {
  LoadDocumentList(device(), work_mode);
  Label48->setText(work::deviceName(Database1, ComboBox2->currentText()));
}

// Loads the document of the current list row into the whole window. The header comes first, since
// the lines, party and totals are found through its fields. With an empty list the number is
// empty, and the hasCurrent() branches then clear or disable what belongs to a document.
void Twork::Data_MasterDataChange() {
  // While a header is typed a row change must not replace the record under the user's hands.
  if (header_mode != QLatin1String("normal")) return;
  const QString no = q_master->isEmpty() ? QString() : q_master->str("inv_no");
  record = work::loadHeader(Database1, kind, no);
  DBNavigator1->setVisible(work_mode == QLatin1String("0") && hasCurrent());
  const QString clear = record.str("fg_clear");
  // Green is a closed account, red an open one, white anything else, including no document.
  colour(Shape6, clear == QLatin1String("0") ? QColor(Qt::green) : clear == QLatin1String("1") ? QColor(Qt::red) : QColor(Qt::white));
  reloadLines();
  // Party: the register's row, term and discount from the header.
  clearParty();
  if (hasCurrent()) {
    RowList p;
    p.open(Database1, QStringLiteral(" select * from %1 where cust_no = :m_Cust_No ").arg(work::kindInfo(kind).partyTable),
           {{":m_Cust_No", record.str("cust_no")}});
    // The register's row is taken before the term and discount, so that the values kept in the
    // document replace those the party has today.
    if (!p.isEmpty()) takeParty(p, 0, false);
    party.cre = record.str("cust_cre");
    party.disc = record.money("cust_disc");
  }
  const bool prints = work_mode == QLatin1String("0");
  // In mode "1" the print buttons disappear; closing the account prints through PrintAfterClose
  // instead.
  if (!prints) for (QToolButton *b : {SpeedButton7, SpeedButton9, SpeedButton10}) b->hide();
  // Money received belongs to one document and must not be saved with the next.
  cash_received = 0;
  header_discount = record.money("discount");
  ComputeTotals();
  ShowTimer();
  // The figures on the screen end up being the stored ones. The freshly computed ones stay in
  // totals.
  if (hasCurrent())
    showTotals(record.money("total"), record.money("discount"), record.money("tax"), record.money("sum_total"));
  // The print forms learn from this global which document to print, so it has to follow every
  // change of document.
  globals().print_doc_no = record.str("inv_no");
  Button12->setEnabled(hasCurrent());
  if (!hasCurrent()) Button3->setEnabled(false);
  SpeedButton4->setEnabled(hasCurrent());
}

// The order by auto matters beyond looks: OpenLinePanel and pickProduct match a grid row with the
// result of work::loadLines by position, so both must list the lines in the same order.
void Twork::reloadLines() {
  Table4->open(Database1,
               QStringLiteral(" select * from %1 where inv_no = :m_inv_no order by auto ").arg(work::kindInfo(kind).lines),
               {{":m_inv_no", record.str("inv_no")}});
}

// Works from the lines stored under the record's number, not from the grid or the line panel. A
// line counts from the moment it is saved; header_discount must be set before the call.
void Twork::ComputeTotals() {
  totals = work::computeTotals(work::loadLines(Database1, kind, record.str("inv_no")), kind, cfg.vatStyleCode, header_discount);
  showTotals(totals.total, totals.discount, totals.tax, totals.sum_total);
}

// Writes the record into the header boxes as well as the time boxes. It changes nothing in the
// database, so it can be called again after any change to the record.
void Twork::ShowTimer() {
  auto &g = globals();
  if (hasCurrent()) {
    widgets::setComboText(ComboBox2, record.str("accessory_no"));
    // Written as text too, so that a device missing from the list is still shown.
    ComboBox2->setEditText(record.str("accessory_no"));
    g.place_no_text = record.str("accessory_no");
    Label48->setText(work::deviceName(Database1, record.str("accessory_no")));
    const QDateTime now = QDateTime::currentDateTime();
    // Time used runs from the start to now, time left from now to the end. With a start at 10:00,
    // an end at 11:00 and the clock at 10:45, the spans are 45 and 15 minutes.
    Edit17->setText(work::minutesText(work::parseDateTime(record.str("time_begin")), now));
    Edit18->setText(work::minutesText(now, work::parseDateTime(record.str("time_end"))));
  } else {
    Edit17->clear();
    Edit18->clear();
    g.place_no_text.clear();
  }
  ShowPartyBoxes();
  DBEdit2->setText(record.str("inv_no"));
  DBEdit1->setText(record.str("inv_date"));
  // The box shows the discount column while a document is viewed and cust_disc while one is typed.
  // SpeedButton4Click makes that switch when editing begins.
  DBEdit6->setText(widgets::numberText(header_mode == QLatin1String("normal") ? record.num("discount") : record.num("cust_disc")));
  ComboBox1->setEditText(record.str("cust_cre"));
  ComboBox3->setEditText(record.str("sale_name"));
  DBEdit4->setText(record.str("due_date"));
  DBEdit3->setText(record.str("ref_order"));
}

// ---------------------------------------------------------------- modes and buttons

void Twork::SetHeaderMode(const QString &mode) {
  header_mode = mode;
  if (mode == QLatin1String("add")) {
    colour(Shape2, Qt::blue);
    boxColour(ComboBox2, Qt::white);
  } else if (mode == QLatin1String("edit")) {
    colour(Shape2, Qt::green);
    boxColour(ComboBox2, Qt::yellow);
  } else {
    colour(Shape2, Qt::yellow);
    boxColour(ComboBox2, Qt::yellow);
  }
}

// State 1 means a header is being typed: save and cancel are on, the rest is off. States 4 (after
// cancel, delete or reopen) and 5 (after a save) turn this round. They differ only for kinds
// outside 1 to 5: there state 5 enables the print buttons, and state 4 leaves them as they were.
void Twork::SetButtonState(int state) {
  const bool on = state != 1;
  SpeedButton1->setEnabled(on && work_mode == QLatin1String("1"));
  for (QToolButton *b : {SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5}) b->setEnabled(on);
  SpeedButton6->setEnabled(!on);
  Button88->setEnabled(!on);
  Button12->setEnabled(on);
  // This state only switches the party button on; cancel and save switch it off themselves.
  if (state == 1) Button10->setEnabled(true);
  if (state == 1) {
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton7}) b->setEnabled(false);
    // Lines belong to a stored document, so their buttons vanish while the header is typed. The
    // other states do not show them again: SpeedButton6Click and SaveHeader do that.
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Shape1}) w->hide();
    return;
  }
  if (kind == 1) {
    SpeedButton9->setEnabled(true);
    SpeedButton10->setEnabled(true);
    SpeedButton7->setEnabled(false);
  } else if (kind == 2) {
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton7}) b->setEnabled(true);
  } else if (kind >= 3 && kind <= 5) {
    SpeedButton9->setEnabled(true);
    SpeedButton10->setEnabled(false);
    SpeedButton7->setEnabled(false);
  } else if (state == 5) {
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton7}) b->setEnabled(true);
  }
}

// The starting state, before any document is loaded. Its grouping of kinds for the print buttons
// is its own and not that of SetButtonState: kinds 3 and 4 start with the three print buttons off.
void Twork::ActivationButtons() {
  SpeedButton1->setEnabled(work_mode == QLatin1String("1"));
  SpeedButton2->setEnabled(true);
  SpeedButton5->setEnabled(true);
  Button10->setEnabled(false);
  if (kind == 3 || kind == 4) {
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton7}) b->setEnabled(false);
  } else if (kind == 2) {
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton7}) b->setEnabled(true);
  } else {
    SpeedButton9->setEnabled(true);
    SpeedButton10->setEnabled(true);
    SpeedButton7->setEnabled(false);
  }
  SpeedButton3->setEnabled(true);
  SpeedButton4->setEnabled(true);
  SpeedButton6->setEnabled(false);
  Button88->setEnabled(false);
}

// ---------------------------------------------------------------- header: new, edit, cancel, save

void Twork::SpeedButton1Click() {
  SetHeaderMode(QStringLiteral("add"));
  ComboBox3->setEditText({});
  LockHeaderBoxes(false);
  Label67->setStyleSheet(QStringLiteral("background: white;"));
  SetButtonState(1);
  for (QLineEdit *e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14}) e->clear();
  ComboBox1->setEditText({});
  DBEdit6->setText("0");
  new_time_ = QDateTime::currentDateTime();
  // Begin and end start out equal, a span of zero; a timed document gets a fresh start time when
  // it is saved.
  record.set("time_begin", work::dateTimeText(new_time_));
  record.set("time_end", work::dateTimeText(new_time_));
  record.set("fg_time", QStringLiteral("1"));
  Edit17->clear();
  Edit18->clear();
  temp_no_ = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
  LoadDeviceList(QStringLiteral("0"));
  header_discount = 0;
  record.set("cust_disc", 0.0);
  clearParty();
  // The party, staff and reference of a new document are typed; the kept columns stay.
  cash_received = 0;
  const QString today = DateToBuddhistText(QDate::currentDate());
  DBEdit2->setText(temp_no_);
  DBEdit1->setText(today);
  record.set("inv_date", today);
  ComboBox3->setEditText(globals().duty_staff_name);
  record.set("inv_no", temp_no_);
  // Opened under the temporary number, so the grid lets go of the previous document's lines.
  Table4->open(Database1, QStringLiteral(" select * from %1 where inv_no = :m_inv_no order by auto ").arg(work::kindInfo(kind).lines),
               {{":m_inv_no", temp_no_}});
  // The rate follows the kind: 7 for the kinds that carry VAT, 0 for the rest. SaveHeader sets it
  // again by the same rule.
  record.set("tax_rate", work::isVatKind(globals().entry_doc_kind) ? 7.0 : 0.0);
  for (QLabel *l : {Label19, Label55, Label16, Panel3}) l->clear();
  record.set("inv_type", QString::number(kind));
  record.set("fg_ok", 0);
  record.set("timer", cfg.timedUseStored);
  // Marks the record as not stored; SaveHeader sets the flag once the write has succeeded.
  record.exists = false;
  SpeedButton10->setEnabled(false);
  Edit2->setFocus();
  ComboBox2->setFocus();
}

// A document is required first, permission second. After a supervisor has granted it the user
// clicks again, as the panel does not resume the edit.
void Twork::SpeedButton4Click() {
  if (!hasCurrent()) {
    dlg::ShowMessage(work::msgs::noEdit);
    return;
  }
  if (!edit_allowed) {
    showSupervisor(298, 170, ComboBox2);
    return;
  }
  SetButtonState(1);
  SetHeaderMode(QStringLiteral("edit"));
  LockHeaderBoxes(false);
  // The box showed the discount column while viewing; for typing it has to hold the party
  // discount.
  DBEdit6->setText(widgets::numberText(record.num("cust_disc")));
  ComboBox2->setFocus();
}

// Cancels typing by reading the stored state again. The mode must become "normal" first, because
// Data_MasterDataChange ignores row changes in the other modes and the typed values would stay on
// the screen.
void Twork::SpeedButton6Click() {
  SetHeaderMode(QStringLiteral("normal"));
  LockHeaderBoxes(true);
  if (kind == 2) SpeedButton10->setEnabled(true);
  PageControl1->setCurrentWidget(TabSheet1);
  Button10->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Shape1}) w->show();
  SetButtonState(4);
  SpeedButton4->setEnabled(!q_master->isEmpty());
  LoadDeviceList(work_mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" "));
  // The list moves to its last row, which loads that document again.
  q_master->reopen(Database1);
  q_master->last();
  // Called outright as well, so that the stored document replaces the typed one even if the list
  // already stood on that row or is empty.
  Data_MasterDataChange();
  Edit17->clear();
  Edit18->clear();
  Edit2->setFocus();
}

// Reads the date from the record but the term from the box, so whoever changes the date must store
// it in the record first. Box and record are both updated.
void Twork::RecomputeDueDate() {
  const QString due = DueDateForTerm(record.str("inv_date"), ComboBox1->currentText());
  record.set("due_date", due);
  DBEdit4->setText(due);
}

// A file that another workstation holds (a cut under way) fails the reads before the save too:
// the save's lock message, and the window stays as it was.
static void saveOrLockMessage(Twork *w, int saveKind) {
  // SaveHeader switches the mode to "edit" when it closes an account. If a read then throws, the
  // earlier mode is put back so that row changes are followed again.
  const QString mode = w->header_mode;
  try {
    w->SaveHeader(saveKind);
  } catch (const DbError &) {
    w->header_mode = mode;
    dlg::ShowMessage(msg::lockSave);
  }
}

// Mode "0" saves with kind 2, which leaves the open or closed state of the document as it is;
// other modes use kind 1, which marks it as open.
void Twork::Button88Click() { saveOrLockMessage(this, work_mode == QLatin1String("0") ? 2 : 1); }

void Twork::Button12Click() { saveOrLockMessage(this, 0); }

// Saves the header, with save_kind 0 to close the account, 1 to save it as open, and 2 to keep its
// state. The steps are checks, totals, a filled copy of the record, the write, and last the reload
// of the lists. Until the write succeeds the record itself is untouched, so a refusal or a lock
// leaves the typed document in place.
void Twork::SaveHeader(int save_kind) {
  // Read now because LoadDeviceList further down selects another device.
  const QString dev = device();
  const QString modeBefore = header_mode;
  if (save_kind == 0) {
    // Closing asks first; a refusal returns before anything has been changed.
    if (dlg::MessageDlg(work::msgs::confirmClose, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
    header_mode = QStringLiteral("edit");
  }
  // Shows the reason and, for a close, undoes the switch to "edit" made above. Every refusal must
  // restore the mode, or the window would stop following the list.
  auto refuse = [&](const QString &text) {
    dlg::ShowMessage(text);
    if (save_kind == 0) header_mode = modeBefore;
  };
  if (!IsValidBuddhistDateText(DBEdit1->text())) return refuse(work::msgs::badDate);
  if (ComboBox1->currentText().isEmpty()) return refuse(work::msgs::badTermEmpty);
  if (ComboBox3->currentText().isEmpty()) return refuse(work::msgs::badStaff);
  PageControl1->setCurrentWidget(TabSheet1);
  // These two are checked together so that the user hears about both at once; the checks above
  // stop at the first failure.
  const bool badTerm = !IsCreditTerm(ComboBox1->currentText());
  const bool noParty = Edit2->text().trimmed().isEmpty();
  if (badTerm || noParty) {
    if (badTerm) {
      dlg::ShowMessage(work::msgs::badTerm);
      ComboBox1->setFocus();
    }
    if (noParty) dlg::ShowMessage(work::msgs::noParty);
    if (save_kind == 0) header_mode = modeBefore;
    return;
  }
  // A device that is not in the file's devices cannot carry the document.
  if (!work::deviceExists(Database1, dev)) return refuse(work::msgs::cannotSave);
  // The totals stored below depend on the discount in the box, so it is taken over before they are
  // computed.
  header_discount = num(DBEdit6->text());
  ComputeTotals();

  work::Header rec = record;
  const bool add = header_mode == QLatin1String("add");
  if (add) {
    // The real number is fetched only at this point, after the checks, so a document that is
    // refused or cancelled earlier has not asked for one.
    const work::NumberPlan plan = work::nextDocumentNumber(Database1, cfg, kind);
    if (!plan.ok) return refuse(work::msgs::cannotSave);
    rec.set("inv_no", plan.number);
    rec.set("inv_time", PadTimeText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
  }
  rec.set("accessory_no", dev);
  // The party columns come from the party last looked up or loaded, not from the text in the
  // boxes.
  rec.set("cust_no", party.no);
  rec.set("cust_name", party.name);
  rec.set("cust_card", party.card);
  rec.set("cust_birth", party.birth);
  rec.set("sale_name", ComboBox3->currentText());
  // Looked up again by the name in the box, so that name and number in the stored header belong
  // together.
  rec.set("sale_no", work::staffNoByName(Database1, ComboBox3->currentText()));
  rec.set("ref_order", DBEdit3->text());
  if (add) rec.set("tax_rate", work::isVatKind(kind) ? 7.0 : 0.0);
  rec.set("total", totals.total.value());
  rec.set("discount", totals.discount.value());
  rec.set("tax", totals.tax.value());
  rec.set("sum_total", totals.sum_total.value());
  rec.set("cash", cash_received.value());
  rec.set("fg_bill", 0);
  // The term "สด" (cash) sets the flag to 1; any credit term gives 0.
  rec.set("fg_ok", ComboBox1->currentText() == QStringLiteral("สด") ? 1 : 0);
  rec.set("cust_cre", ComboBox1->currentText());
  rec.set("cust_disc", header_discount.value());
  rec.set("inv_date", DBEdit1->text());
  rec.set("due_date", DueDateForTerm(DBEdit1->text(), ComboBox1->currentText()));
  const QString due = rec.str("due_date");
  // Puts together a 0, the two-digit year and the month of the due date, the fifth character of
  // the document number and the party number. A due date of 15/08/2567, a fifth character 3 and
  // party C001 give 067083C001. The positions rely on the dd/mm/yyyy form; mid returns an empty
  // text where the date is too short.
  rec.set("p_bill", QStringLiteral("0") + due.mid(8, 2) + due.mid(3, 2) + rec.str("inv_no").mid(4, 1) + rec.str("cust_no"));
  // In fg_clear "0" is a closed account and "1" an open one. Save kind 2 has no branch, so both
  // columns keep what the record held.
  if (save_kind == 0) {
    rec.set("fg_clear", QStringLiteral("0"));
    rec.set("fg_time", QStringLiteral("0"));
  } else if (save_kind == 1) {
    rec.set("fg_clear", QStringLiteral("1"));
    rec.set("fg_time", QStringLiteral("1"));
  }
  if (add) rec.set("timer", cfg.timedUseStored);
  // The clock starts with the first save of a timed document. Later saves leave the start alone,
  // or the time used would begin again.
  if (cfg.timedUse == shop::TimedUse::On && add) {
    const QString now = work::dateTimeText(QDateTime::currentDateTime());
    rec.set("time_begin", now);
    rec.set("time_end", now);
  }
  // Save kind 2 may carry a record in which these are blank. They are stored as "0", so the
  // comparisons on fg_clear in the list queries find a value.
  for (const QString &c : {QStringLiteral("fg_clear"), QStringLiteral("fg_time"), QStringLiteral("timer")})
    if (rec.str(c).isEmpty()) rec.set(c, QStringLiteral("0"));

  work::SaveRequest req;
  req.kind = kind;
  req.saveKind = save_kind;
  req.add = add;
  req.device = dev;
  req.record = rec;
  try {
    work::saveHeader(Database1, req);
  } catch (const DbError &) {
    // The record still holds the old values, as just the copy was changed; the user can save again
    // when the lock is gone.
    dlg::ShowMessage(msg::lockSave);
    if (save_kind == 0) header_mode = modeBefore;
    return;
  }
  // Saved: the window shows the stored document.
  SetButtonState(5);
  record = rec;
  record.exists = true;
  globals().print_doc_no = rec.str("inv_no");
  // Printing has to come before the lists are read again: the row change sets print_doc_no to
  // whichever document is shown next. It also comes after the write, so what is printed is what
  // was stored.
  if (work_mode == QLatin1String("1") && save_kind == 0) PrintAfterClose(cfg.defaultDocument);
  if (kind == 2) SpeedButton10->setEnabled(true);
  Button10->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Shape1}) w->show();
  LockHeaderBoxes(true);
  if (save_kind == 0) {
    Edit17->clear();
    Edit18->clear();
  }
  DBEdit2->setFocus();
  LoadDeviceList(work_mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" "));
  // Set before the list is loaded, since Data_MasterDataChange does nothing in another mode.
  header_mode = QStringLiteral("normal");
  if (save_kind == 0) {
    // After a close the window goes on with the first device of the refreshed list. An ordinary
    // save stays with its own device and document.
    LoadDocumentList(device(), work_mode);
  } else {
    widgets::setComboText(ComboBox2, dev);
    ComboBox2->setEditText(dev);
    LoadDocumentList(dev, work_mode);
    // Loading the list stops at the highest number, which need not be the document just saved; it
    // is looked up and made current again.
    const int row = q_master->findExactNoCase("inv_no", rec.str("inv_no"));
    if (row >= 0) q_master->moveTo(row);
  }
  SetHeaderMode(QStringLiteral("normal"));
  ShowTimer();
}

// ---------------------------------------------------------------- delete and reopen

void Twork::SpeedButton3Click() {
  if (!edit_allowed) {
    showSupervisor(298, 170, Edit16);
    return;
  }
  if (dlg::MessageDlg(work::msgs::confirmDelete1, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  if (!hasCurrent()) return;
  // The lines are read from the database and not from the grid, which could be out of date.
  if (!work::loadLines(Database1, kind, record.str("inv_no")).empty()) {
    dlg::ShowMessage(work::msgs::hasLines);
    return;
  }
  if (dlg::MessageDlg(work::msgs::confirmDelete2, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  try {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // It sits inside the try block, so the wait cursor is already gone when the catch shows its
    // message.
    struct Restore { ~Restore() { QApplication::restoreOverrideCursor(); } } restore;
    work::deleteDocument(Database1, cfg, kind, record.str("inv_no"), record.str("accessory_no"));
  } catch (const DbError &) {
    dlg::ShowMessage(work::msgs::lockOther);
    return;
  }
  // Shows documents of all devices in the work mode's state, so the window need not stay on a
  // device whose last document was just deleted.
  LoadDocumentsByState(work_mode);
  SetButtonState(4);
  LoadDeviceList(work_mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" "));
}

// Sets a closed account back to open. The status page is shown before the checks and stays after
// every outcome; the user leaves it with Button18.
void Twork::Button13Click() {
  if (!hasCurrent()) {
    dlg::ShowMessage(work::msgs::noStatus);
    return;
  }
  Panel2->hide();
  PageControl1->setCurrentWidget(status_);
  // Only a closed account, "0", can be reopened; for any other state the user is told and nothing
  // is written.
  if (record.str("fg_clear") != QLatin1String("0")) {
    dlg::ShowMessage(work::msgs::inUse);
    return;
  }
  if (dlg::MessageDlg(work::msgs::confirmReopen, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  try {
    work::reopenDocument(Database1, kind, record.str("inv_no"), record.str("accessory_no"));
  } catch (const DbError &) {
    dlg::ShowMessage(work::msgs::lockOther);
    return;
  }
  SetButtonState(4);
  LoadDeviceList(work_mode == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral(" "));
  // The state changed in the database alone, so the list is read again and its last document
  // loaded.
  q_master->reopen(Database1);
  q_master->last();
  Data_MasterDataChange();
}

void Twork::Button18Click() { backToDocument(); }

// ---------------------------------------------------------------- search page

void Twork::SpeedButton5Click() {
  Panel2->hide();
  PageControl1->setCurrentWidget(Inv_Seek);
  // Signals are held back while the choice is set, so the list is built once by the call below and
  // not also by the changed handler.
  RadioGroup4->blockSignals(true);
  if (work_mode == QLatin1String("1")) {
    RadioGroup4->setItemIndex(1);
    RadioGroup4->setEnabled(false);
  } else {
    RadioGroup4->setItemIndex(work_mode == QLatin1String("0") ? 0 : 2);
  }
  RadioGroup4->blockSignals(false);
  RebuildSearchList();
  Edit15->clear();
  Edit15->setFocus();
}

// Builds the query from two choices: RadioGroup3 gives the order, RadioGroup4 the state. Index 3
// with state 1, for example, lists open accounts by device and then name. The order texts are
// fixed strings picked by index, so no typed text enters the SQL.
void Twork::RebuildSearchList() {
  static const char *order[4] = {" order by inv_no ", " order by inv_date ", " order by cust_name ",
                                 " order by accessory_no, cust_name "};
  static const char *caption[4] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า", "ค้นหาหมายเลข"};
  // Keeps the index inside the arrays; -1, with nothing chosen, becomes 0.
  const int o = qBound(0, RadioGroup3->itemIndex(), 3);
  const int st = RadioGroup4->itemIndex();
  QString sql = QStringLiteral(" select inv_no, inv_date, cust_name, accessory_no from %1 where substr(inv_no, 1, 5) = :mPrefix ")
                    .arg(work::kindInfo(kind).header);
  widgets::Binds b{{":mPrefix", work::head(cfg, kind)}};
  if (st == 0 || st == 1) {
    sql += " and fg_clear = :pfg_clear ";
    b.push_back({":pfg_clear", st == 0 ? QStringLiteral("0") : QStringLiteral("1")});
  } else {
    sql += " and fg_clear <> :pfg_clear ";
    b.push_back({":pfg_clear", QStringLiteral("3")});
  }
  Query_Search->open(Database1, sql + order[o], b);
  Label13->setText(QString::fromUtf8(caption[o]));
  Edit15->clear();
  Edit15->setFocus();
}

// Brings the chosen document into the main window. Its number and device are read first, because
// the search list is closed at the end. The list then holds one row, and its row change loads the
// document.
void Twork::Button6Click() {
  const QString no = Query_Search->str("inv_no");
  const QString dev = Query_Search->str("accessory_no");
  widgets::setComboText(ComboBox2, dev);
  ComboBox2->setEditText(dev);
  backToDocument();
  // ShowOneDocument: the list holds the chosen document alone.
  q_master->open(Database1,
                 QStringLiteral(" select inv_no, inv_date, cust_name from %1 where inv_no = :minv_no ").arg(work::kindInfo(kind).header),
                 {{":minv_no", no}});
  Query_Search->close();
}

// ---------------------------------------------------------------- lines

void Twork::BitBtn1Click() {
  if (!hasCurrent()) return;
  line_mode = QStringLiteral("add");
  PrepareLineAdd();
  OpenLinePanel(2);
}

// The common gate for changing and deleting a line. It tells the user why it refuses, so a caller
// simply returns on false; noLines is the caller's own message for a document without lines.
bool Twork::mayChangeLine(const QString &noLines) {
  if (!edit_allowed) {
    showSupervisor(3, 162, Edit16);
    return false;
  }
  if (Table4->isEmpty()) {
    dlg::ShowMessage(noLines);
    return false;
  }
  return true;
}

void Twork::BitBtn3Click() {
  if (!mayChangeLine(work::msgs::noLineEdit)) return;
  line_mode = QStringLiteral("edit");
  // The toolbar panel is locked while a line is open, so that the document cannot change under it.
  // Button1Click and Button2Click unlock it.
  Panel2->setEnabled(false);
  colour(Shape3, Qt::green);
  OpenLinePanel(1);
}

// Starts an empty line for the current document. The product code stays empty until a pick, so
// nothing remains of the line before; Button2Click calls this again after each added line.
void Twork::PrepareLineAdd() {
  Panel2->setEnabled(false);
  Panel8->show();
  Panel8->raise();
  colour(Shape3, Qt::blue);
  line = front::BillLine{};
  line.inv_no = record.str("inv_no");
  line.pro_qty = 1;
  line.earn = 1;
  line.v_status = QStringLiteral("0");
  line.cut_stock = QStringLiteral("0");
  MaskEdit1->setFocus();
}

// Opens the panel with mode 1 to change the selected line and mode 2 to add one. line_mode must
// already be set by the caller, because picking and saving go by that and not by this parameter.
void Twork::OpenLinePanel(int mode) {
  // Over the document page, as wide as the page.
  Panel8->setGeometry(3, 133, qMax(600, TabSheet1->width() - 6), 290);
  // Remembers which product the stored line has, so that pickProduct can tell the same product
  // from a replacement.
  panel_code_ = mode == 1 ? Table4->str("pro_no") : QString();
  // The product list is kept between openings. The sort choice and the refresh button are what
  // read it again.
  if (!list_part->isOpen())
    list_part->open(Database1, RadioGroup1->itemIndex() == 1 ? " select pro_no, pro_name from product order by pro_name "
                                                             : " select pro_no, pro_name from product order by pro_no ");
  if (mode == 1) {
    // Moves the list to the line's product without picking it; a pick would replace the line's
    // price and discount with the product's.
    const int r = list_part->findExactNoCase("pro_no", panel_code_);
    if (r >= 0) list_part->moveTo(r);
  }
  Panel8->show();
  Panel8->raise();
  Panel18->hide();
  for (QToolButton *b : {SpeedButton5, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2}) b->setEnabled(false);
  Edit1->setText("1");
  // Kinds 1, 2, 7 and 8 are sales and quotations, 3 to 6 purchases. The captions here and the
  // price column in pickProduct follow this split.
  const bool sale = kind <= 2 || kind >= 7;
  Label22->setText(sale ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
  Label27->setText(sale ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
  const bool byName = RadioGroup1->itemIndex() == 1;
  if (mode == 1) {
    const int i = Table4->index();
    // The full line comes from the database, found by its grid position. A selection of -1 is read
    // as the first line, and at() throws if the stored lines have become fewer.
    line = work::loadLines(Database1, kind, record.str("inv_no")).at(size_t(qMax(0, i)));
    qty_before_pick_ = line.pro_qty;
    // On hand as a pick would count it: opening stock and balance, and for a sale line its own
    // stored quantity once (it is already out of the balance).
    available_qty = onHand(line.pro_no, line.cut_stock);
    // With an opening stock of 10 and a balance of -3 that includes this line's 2, onHand gives 7
    // and the line may use up to 9.
    if (kind <= 2) available_qty += line.pro_qty;
    Edit1->setText(widgets::numberText(available_qty.value()));
    Edit8->setText(line.pro_name);
    Edit5->setText(widgets::numberText(line.pro_qty.value()));
    Edit7->setText(line.pro_unit);
    Edit10->setText(widgets::numberText(line.unit_price.value()));
    Edit6->setText(widgets::numberText(line.discount));
    MaskEdit1->setText(byName ? line.pro_name : line.pro_no);
    DBEdit17->setText(line.attrib);
    DBEdit18->setText(line.attrib2);
    DBEdit19->setText(Database1.scalar(" select warn_term from product where pro_no = :p ", {{":p", line.pro_no}}).toString());
    showPicture(line.pro_no);
  } else {
    Button2->setEnabled(true);
    qty_before_pick_ = 1;
    Edit8->clear();
    Edit5->setText("1");
    // Unit, warranty, stock and picture of the list's current row are shown as a preview. The line
    // itself has no product until one is picked.
    Edit7->setText(Database1.scalar(" select pro_unit from product where pro_no = :p ", {{":p", list_part->str("pro_no")}}).toString());
    Edit10->setText("0");
    Edit6->setText("0");
    MaskEdit1->clear();
    DBEdit17->clear();
    DBEdit18->clear();
    DBEdit19->setText(Database1.scalar(" select warn_term from product where pro_no = :p ", {{":p", list_part->str("pro_no")}}).toString());
    available_qty = onHand(list_part->str("pro_no"), QString());
    Edit1->setText(widgets::numberText(available_qty.value()));
    showPicture(list_part->str("pro_no"));
  }
  // Called directly because the box may already have the focus, in which case no focus-in event
  // comes. Button2Click depends on the stock mode it sets.
  MaskEdit1Enter();
  MaskEdit1->setFocus();
}

// Kinds 1 to 4 move stock, kind 5 does not yet; for other kinds the mode stays as it was. The mode
// decides the Enter path after the quantity and the way a line is saved.
void Twork::MaskEdit1Enter() {
  if (kind >= 1 && kind <= 4) {
    line_stock_mode = QStringLiteral("1");
    colour(Shape4, Qt::blue);
    Label25->setText(QStringLiteral(" ปรับ Stock สินค้า"));
  } else if (kind == 5) {
    line_stock_mode = QStringLiteral("0");
    colour(Shape4, Qt::green);
    Label25->setText(QStringLiteral(" ยังไม่ปรับ Stock สินค้า"));
  }
}

void Twork::showPicture(const QString &proNo) {
  const QString app = globals().app_path;
  // A code that is no plain file name never names a file outside the picture folder.
  const bool plain = !proNo.isEmpty() && !proNo.contains('/') && !proNo.contains('\\') && !proNo.contains(':') &&
                     proNo != QLatin1String(".") && proNo != QLatin1String("..");
  // A code that fails the test is replaced by the general picture, and so is a plain code without
  // a picture of its own, but in that case the label says that none was found.
  const QString file = plain ? proNo + QStringLiteral(".jpg") : QStringLiteral("temp.jpg");
  Label20->setText(file);
  if (!widgets::loadPicture(Image2, app + QStringLiteral("picture/") + file)) {
    Label20->setText(QStringLiteral("ไม่พบรูป ..."));
    widgets::loadPicture(Image2, app + QStringLiteral("picture/temp.jpg"));
  }
}

// Adds the product's opening stock and, where stock is cut, its balance: 10 and a balance of -4
// give 6, or 10 if the flag is not "1". The line's own flag wins over the product's when it is
// given, as the product may have been changed since the line was stored.
shop::Money Twork::onHand(const QString &proNo, const QString &cutStock) {
  RowList p;
  p.open(Database1, " select pro_total, cut_stock from product where pro_no = :p ", {{":p", proNo}});
  const QString cut = cutStock.isEmpty() ? p.str("cut_stock") : cutStock;
  const shop::Money balance = cut == QLatin1String("1") ? work::stockBalance(Database1, proNo) : shop::Money();
  return shop::Money(p.num("pro_total")) + balance;
}

// Takes a product into the line and the boxes, replacing unit, price and discount. If the code is
// not found nothing changes. The line is still unsaved afterwards.
void Twork::pickProduct(const QString &proNo) {
  RowList p;
  p.open(Database1, " select * from product where pro_no = :mmpro_no ", {{":mmpro_no", proNo}});
  if (p.isEmpty()) return;
  qty_before_pick_ = widgets::parseNumber(Edit5->text()).value_or(0);
  showPicture(proNo);
  line.pro_no = p.str("pro_no");
  line.pro_name = p.str("pro_name");
  line.cut_stock = p.str("cut_stock");
  if (line.cut_stock == QLatin1String("0")) {
    colour(Shape4, Qt::white);
    Label25->setText(QStringLiteral("  ไม่ปรับ Stock สินค้า"));
  } else {
    colour(Shape4, Qt::blue);
    Label25->setText(QStringLiteral("  ปรับ Stock สินค้า"));
  }
  shop::Money qty = 1;
  if (line_mode == QLatin1String("edit")) {
    const std::vector<front::BillLine> stored = work::loadLines(Database1, kind, record.str("inv_no"));
    const int i = Table4->index();
    // Only the line's own product can give its quantity back to the stock. If a line of 5 A is
    // picked again as A, 5 is kept and counted as available; if it becomes B, the quantity starts
    // at 0, since none of B was taken by this line.
    qty = (p.str("pro_no") == panel_code_ && i >= 0 && size_t(i) < stored.size()) ? stored[size_t(i)].pro_qty : 0;
  }
  line.pro_qty = qty;
  line.pro_unit = p.str("pro_unit");
  const bool sale = kind <= 2 || kind >= 7;
  line.unit_price = p.num(sale ? "pro_sprice" : "pro_bprice");
  line.discount = 0;
  // Stock on hand: opening stock and the balance; an edited sale line's own quantity counts once.
  available_qty = onHand(line.pro_no, line.cut_stock);
  if (kind <= 2 && line_mode == QLatin1String("edit")) available_qty += qty;
  Edit1->setText(widgets::numberText(available_qty.value()));
  Label15->setText(QStringLiteral("คงเหลือ : ") + widgets::numberText(available_qty.value()));
  Edit8->setText(line.pro_name);
  Edit5->setText(widgets::numberText(line.pro_qty.value()));
  Edit7->setText(line.pro_unit);
  Edit10->setText(widgets::numberText(line.unit_price.value()));
  Edit6->setText("0");
  // The box receives the code or the name, whichever the search goes by. Button2Click refuses to
  // save while it is empty.
  MaskEdit1->setText(RadioGroup1->itemIndex() == 1 ? line.pro_name : line.pro_no);
  DBEdit19->setText(p.str("warn_term"));
  // For an edited line this must be the stored quantity, which the purchase check in Button2Click
  // measures the new one against.
  qty_before_pick_ = line_mode == QLatin1String("edit") ? qty : qty_before_pick_;
}

// Searches by the start of the name, or by the whole code without regard to case. No match leaves
// the line and the box untouched so that the user can correct the text.
void Twork::MaskEdit1KeyPress() {
  const QString t = MaskEdit1->text();
  if (t.isEmpty()) return;
  const bool byName = RadioGroup1->itemIndex() == 1;
  const int row = byName ? list_part->findPrefix("pro_name", t) : list_part->findExactNoCase("pro_no", t);
  if (row < 0) return;
  list_part->moveTo(row);
  pickProduct(list_part->str("pro_no"));
  Edit5->setText("1");
  // pickProduct has already worked out the quantity of an edited line; this puts it back over the
  // 1 meant for a new one.
  if (line_mode == QLatin1String("edit")) Edit5->setText(widgets::numberText(line.pro_qty.value()));
  DBEdit17->setFocus();
}

void Twork::DBGrid3CellClick() {
  // No current row, nothing to pick.
  if (list_part->index() < 0) return;
  pickProduct(list_part->str("pro_no"));
}

// Reads the five sale prices of the line's product and lets priceForQuantity choose among them by
// the scale in the settings. Text that is no number counts as a quantity of 0. The result is text
// ready for the price box.
QString Twork::PriceForQuantity(const QString &qtyText) {
  const shop::Money q = widgets::parseNumber(qtyText).value_or(0);
  RowList p;
  p.open(Database1, " select * from product where pro_no = :p ", {{":p", line.pro_no}});
  shop::PriceLevels levels;
  levels.scale = cfg.scale;
  shop::ProductPrices prices;
  prices.price = {p.num("pro_sprice"), p.num("pro_sp2"), p.num("pro_sp3"), p.num("pro_sp4"), p.num("pro_sp5")};
  return shop::priceForQuantity(levels, prices, q);
}

// Sale kinds get the price for the typed quantity. When stock is moved the unit box is skipped and
// the focus goes straight to the price.
void Twork::Edit5KeyPress() {
  if (kind <= 2 && !MaskEdit1->text().isEmpty()) Edit10->setText(PriceForQuantity(Edit5->text()));
  if (line_stock_mode == QLatin1String("1")) Edit10->setFocus();
  else Edit7->setFocus();
}

void Twork::Edit5Exit() {
  // The product check is needed because the box can lose the focus before anything was picked. The
  // price box is rewritten each time the quantity is left, so a price typed by hand lasts only
  // while the quantity is not visited again.
  if (kind <= 2 && !MaskEdit1->text().isEmpty() && !line.pro_no.isEmpty()) Edit10->setText(PriceForQuantity(Edit5->text()));
}

// Makes a line for the device itself: code, unit and price come from the list's current product,
// the name from the device. Stock is switched off for it, so Button2Click makes no stock check.
void Twork::Button21Click() {
  RowList p;
  p.open(Database1, " select * from product where pro_no = :p ", {{":p", list_part->str("pro_no")}});
  line.pro_no = p.str("pro_no");
  line.pro_name = work::deviceName(Database1, ComboBox2->currentText());
  line.cut_stock = QStringLiteral("0");
  colour(Shape4, Qt::white);
  Label25->setText(QStringLiteral("  ไม่ปรับ Stock สินค้า"));
  line.pro_unit = p.str("pro_unit");
  const bool sale = kind <= 2 || kind >= 7;
  line.unit_price = p.num(sale ? "pro_sprice" : "pro_bprice");
  line.discount = 0;
  Edit8->setText(line.pro_name);
  Edit5->setText(widgets::numberText(line_mode == QLatin1String("edit") ? line.pro_qty.value() : 1));
  Edit7->setText(line.pro_unit);
  Edit10->setText(widgets::numberText(line.unit_price.value()));
  Edit6->setText("0");
  Edit10->setFocus();
  showLevels();
}

void Twork::showLevels() {
  // Over the price box, kept inside the line panel so that its way back stays on the screen.
  Panel18->adjustSize();
  // The price box's position has to be translated into the panel's coordinates, because Panel18 is
  // placed relative to that panel.
  const QPoint price = Edit10->mapTo(Panel8, QPoint(0, Edit10->height()));
  // With a line panel of 990 and a level panel of 700 the left edge can be 286 at most, so a price
  // box at 500 gives 286 and not 420. If the level panel is the wider one the limit becomes 0.
  Panel18->move(qBound(0, price.x() - 80, qMax(0, Panel8->width() - Panel18->width() - 4)), price.y() + 2);
  Panel18->show();
  Panel18->raise();
}

// Checks the typed line against the stock, fills in the rest, saves it, and then either starts the
// next line or closes the panel. Every early return leaves the panel open with what was typed.
void Twork::Button2Click() {
  line.per_no = QStringLiteral("00001");
  line.fg_send = QStringLiteral("0");
  colour(Shape3, line_mode == QLatin1String("add") ? QColor(Qt::blue) : line_mode == QLatin1String("edit") ? QColor(Qt::green) : QColor(Qt::yellow));
  const std::optional<double> typed = widgets::parseNumber(Edit5->text());
  const shop::Money b = qty_before_pick_;
  bool pass = true;
  // An unreadable quantity skips the stock check; the number test further down stops the save.
  // Lines with the flag "0" do not touch the stock and need no check.
  if (typed && line.cut_stock != QLatin1String("0")) {
    const shop::Money q = *typed;
    // A sale may not exceed what is available: with 9 on hand, 10 is refused.
    if (kind <= 2) pass = q <= available_qty;
    else if (kind <= 4) pass = line_mode == QLatin1String("add") || !(q < b - available_qty);
  }
  if (MaskEdit1->text().isEmpty() && !Edit8->text().isEmpty()) {
    line.pro_no.clear();
    line.pro_name = Edit8->text();
    pass = true;
  }
  if (!pass) {
    dlg::ShowMessage(work::msgs::notEnough);
    return;
  }
  // Each of these is read as a number or compared as one, so the save stops without a message if
  // one of them holds other text.
  for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
    if (!IsNumberText(e->text())) return;
  if (MaskEdit1->text().isEmpty()) return;
  // SaveLine.
  line.accessory_no = device();
  if (line_stock_mode == QLatin1String("0")) Edit1->setText(Edit5->text());
  line.pro_qty = num(Edit5->text());
  line.pro_unit = Edit7->text();
  // The end of the warranty is counted from today, by the term in the box, and not from the
  // document's date.
  line.warn_date = PeriodEndForTerm(DateToBuddhistText(QDate::currentDate()),
                                    line_stock_mode == QLatin1String("0") ? DBEdit19->text().trimmed() : DBEdit19->text());
  line.unit_price = num(Edit10->text());
  line.discount = num(Edit6->text());
  if (line_stock_mode != QLatin1String("0")) {
    line.tax_rate = Database1.scalar(" select tax_rate from product where pro_no = :p ", {{":p", line.pro_no}}).toDouble();
    // The posting code goes by pairs of kinds: 1 for kinds 1 and 2, 2 for 3 and 4, 3 for 5 and 6,
    // 4 beyond. It is set only in the mode that moves stock.
    line.stk_post = kind <= 2 ? 1 : kind <= 4 ? 2 : kind <= 6 ? 3 : 4;
  } else {
    line.tax_rate = 7;
  }
  if (kind <= 2) line.v_status = cfg.vatStyleCode;
  // Price, tax and total are worked out together from the values just read, after the tax rate has
  // been settled above.
  const shop::LineAmounts a = shop::lineAmounts(kind, cfg.vatStyle, line.pro_qty, line.unit_price, line.discount, line.tax_rate);
  line.price = a.price;
  line.tax = a.tax;
  line.total = a.total;
  line.attrib = DBEdit17->text();
  line.attrib2 = DBEdit18->text();
  line.inv_no = record.str("inv_no");
  // Zero marks a new line. An edited line keeps the key it was loaded with, also through a change
  // of product, and so is stored over its old row.
  if (line_mode == QLatin1String("add")) line.autoKey = 0;
  // An unreadable discount box keeps the discount already in use.
  header_discount = widgets::parseNumber(DBEdit6->text()).value_or(header_discount.value());
  try {
    work::saveLine(Database1, kind, line, cfg.vatStyleCode, header_discount);
  } catch (const DbError &) {
    dlg::ShowMessage(msg::lockSave);
    return;
  }
  Panel19->setText(work::msgs::lineSaved);
  Panel19->show();
  Panel19->raise();
  Timer2->start();
  // Both calls read the stored lines, so they have to follow the save.
  ComputeTotals();
  reloadLines();
  // The grid shows the saved lines with their unit column chosen.
  if (Table4->count() > 0) DBGrid2->setCurrentIndex(DBGrid2->model()->index(qMax(0, Table4->index()), 4));
  if (line_mode == QLatin1String("add")) {
    // Adding goes on: the panel stays open with an empty line until the user cancels.
    PrepareLineAdd();
    OpenLinePanel(2);
  } else {
    line_mode = QStringLiteral("normal");
    Panel8->hide();
    Panel2->setEnabled(true);
    for (QToolButton *b2 : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton9}) b2->setEnabled(true);
    // The loop above switches this button on with the rest; here the rule that new documents need
    // mode "1" is applied again.
    SpeedButton1->setEnabled(work_mode == QLatin1String("1"));
  }
}

// Hides the saved note and empties the search box for the next line. Without the stop the timer
// would clear that box every half second.
void Twork::Timer2Timer() {
  Panel19->hide();
  MaskEdit1->clear();
  Timer2->stop();
}

// Leaves the line panel. A line reaches the database only through Button2Click, so there is
// nothing to undo; the toolbar locked by OpenLinePanel is released.
void Twork::Button1Click() {
  line_mode = QStringLiteral("normal");
  colour(Shape3, Qt::yellow);
  Panel2->setEnabled(true);
  for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}) b->setEnabled(true);
  SpeedButton1->setEnabled(work_mode == QLatin1String("1"));
  Panel8->hide();
  DBGrid2->setFocus();
}

void Twork::BitBtn2Click() {
  if (!mayChangeLine(work::msgs::noLineDelete)) return;
  if (dlg::MessageDlg(work::msgs::confirmLineDelete, dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes) return;
  try {
    // The line is named by its key and not by its grid row, so an outdated grid cannot make
    // another line disappear.
    work::deleteLine(Database1, kind, Table4->value("auto").toLongLong(), record.str("inv_no"), cfg.vatStyleCode, header_discount);
  } catch (const DbError &) {
    // The line stays: the user sees why, and the lines and totals are read again.
    dlg::ShowMessage(msg::lockWork);
  }
  reloadLines();
  ComputeTotals();
}

// ---------------------------------------------------------------- cash page and drawer

void Twork::Button20Click() {
  Panel2->hide();
  PageControl1->setCurrentWidget(cash_);
  Label64->setText(cfg.accessoryName + QStringLiteral("  ") + globals().place_no_text);
  Label59->setText(Panel3->text());
  Edit22->setText("0");
  Edit21->setText("0");
  Label61->setText("0");
  Edit22->setFocus();
}

// Accepts the payment when it covers the amount: 500 for 350 shows 150 as change. The sum is kept
// in cash_received and stored by the next SaveHeader; loading another document sets it back to 0.
// Too little money leaves cash_received as it was.
void Twork::Edit21KeyPress() {
  const shop::Money amount = num(Edit22->text());
  const shop::Money received = num(Edit21->text());
  if (received >= amount) {
    cash_received = received;
    Label61->setText(widgets::numberText((received - amount).value()));
    const int level = globals().login_level;
    // The drawer opens just for these login levels; the payment itself is accepted for the others
    // too.
    if (level == 1 || level == 2 || level == 3 || level == 5) PulseCashDrawer(cfg.comPort);
    Button19->setFocus();
  } else {
    dlg::ShowMessage(work::msgs::badPaid);
    Edit21->setText("0.00");
    Edit21->setFocus();
  }
}

void Twork::Button19Click() { backToDocument(); }

void Twork::PulseCashDrawer(const QString &portText) {
  // "0": no drawer, nothing at all. A text outside "1".."8" keeps the port used last.
  if (portText == QLatin1String("0")) return;
  bool ok = false;
  const int n = portText.toInt(&ok);
  // toInt also accepts forms such as "05" or "+5"; the length test limits the setting to a single
  // digit. After "3" a faulty setting uses port 3 again.
  if (ok && n >= 1 && n <= 8 && portText.size() == 1) com_port_used_ = n;
  front::CashDrawer drawer;
  drawer.kick(QString::number(com_port_used_));
}

// ---------------------------------------------------------------- printing

bool Twork::runForm(const QString &className) {
  // Every form this window starts, the service slips included, reads the embedded file.
  auto &g = globals();
  // Set just for the length of this print. The destructor below clears it on every way out, so
  // that a form started elsewhere does not go on reading the embedded file. It must be set before
  // fromGlobals() collects the request.
  g.print_conn_string = embedded::connString(embedded::filePath());
  struct Reset { ~Reset() { globals().print_conn_string.clear(); } } reset;
  return printing::runPrintForm(className, cfg.printView, printing::PrintRequest::fromGlobals());
}

// Turns the layout in the settings into a form class and prints it. A document set has its own
// table, in which the slip layouts give other forms than for a single document. Returns false
// without a message when the table has no entry for the layout.
bool Twork::printByLayout(bool documentSet) {
  using L = shop::BillLayout;
  const L l = cfg.entryLayout;
  static const QMap<L, QString> delivery = {{L::HalfLetterByCode, "TPrnDO9s"}, {L::LetterByCode, "TPrnDO8"},
                                             {L::HalfLetterByLine, "TPrnDO4s"}, {L::LetterByLine, "TPrnDO9"},
                                             {L::SlipDetail, "TrWork_Detail"}, {L::SlipPage, "TrWork_Page"},
                                             {L::SlipDetailSum, "TrWork_Detail_Sum"}, {L::SlipPageSum, "TrWork_Page_Sum"},
                                             {L::Custom, "TPrnDO8"}};
  static const QMap<L, QString> set = {{L::HalfLetterByCode, "TPrnDO9s"}, {L::LetterByCode, "TPrnDO8"},
                                        {L::HalfLetterByLine, "TPrnDO4s"}, {L::LetterByLine, "TPrnDO9"},
                                        {L::SlipDetail, "TPrnDO2"},        {L::SlipPage, "TPrnDO1"},
                                        {L::Custom, "TPrnDO8"}};
  auto &g = globals();
  if (documentSet) {
    // The two summary slips have no form for a set, so the user is told and nothing is printed.
    if (l == L::SlipDetailSum || l == L::SlipPageSum) {
      dlg::ShowMessage(work::msgs::noSet);
      return false;
    }
    if (!set.contains(l)) return false;
    return runForm(set.value(l));
  }
  if (!delivery.contains(l)) return false;
  const bool service = l == L::SlipDetail || l == L::SlipPage || l == L::SlipDetailSum || l == L::SlipPageSum;
  if (service) {
    // With printing switched off a slip ends here, before the notice about the tax invoice can
    // appear.
    if (cfg.printView == shop::PrintView::None) return false;
    if (cfg.withVat) dlg::ShowMessage(printing::kNotTaxInvoice);
    // The slips print this window's document and device from the embedded file.
    g.print_place_no = g.place_no_text;
  }
  return runForm(delivery.value(l));
}

// Prints the first document of the kind, variant 1: a delivery layout for kinds up to 4, the order
// form for 5 and 6, the quotation form beyond. The latter two open in the preview whatever
// cfg.printView says. The document number is already in globals() from loading or saving.
void Twork::SpeedButton9Click() {
  auto &g = globals();
  g.print_doc_kind = kind;
  g.print_doc_variant = 1;
  if (kind <= 4) printByLayout(false);
  else if (kind <= 6) printing::runPrintForm(QStringLiteral("TPrnORD3"), shop::PrintView::Preview, printing::PrintRequest::fromGlobals());
  else printing::runPrintForm(QStringLiteral("TPrnQUO3"), shop::PrintView::Preview, printing::PrintRequest::fromGlobals());
  // (the purchase-order and quotation members name the embedded file themselves)
}

// Uses the same layout table as SpeedButton9Click; variant 2 is what tells the form to print the
// second document. Kinds above 4 have none.
void Twork::SpeedButton10Click() {
  if (kind > 4) return;
  auto &g = globals();
  g.print_doc_kind = kind;
  g.print_doc_variant = 2;
  printByLayout(false);
}

// Prints the whole set as variant 0. Kinds 5 and 6 have no set, so nothing is printed for them.
void Twork::SpeedButton7Click() {
  auto &g = globals();
  g.print_doc_kind = kind;
  g.print_doc_variant = 0;
  if (kind != 5 && kind != 6) printByLayout(true);
  if (work_mode == QLatin1String("1")) for (QToolButton *b : {SpeedButton7, SpeedButton9, SpeedButton10}) b->hide();
}

// Called by SaveHeader after a close in mode "1". The kind for the form comes from the bill
// settings, while the window's own kind decides whether there is anything to print.
void Twork::PrintAfterClose(shop::DefaultDocument document) {
  auto &g = globals();
  g.print_doc_kind = cfg.billKind();
  switch (document) {
  case shop::DefaultDocument::DeliveryNote: g.print_doc_variant = 1; break;
  case shop::DefaultDocument::Receipt: g.print_doc_variant = 2; break;
  case shop::DefaultDocument::DocumentSet: g.print_doc_variant = 0; break;
  case shop::DefaultDocument::None: break;   // the variant stays as it was
  }
  if (kind <= 4) {
    // The account is closed and committed; a failed print leaves it closed.
    guardEvent([&] { printByLayout(false); });
  }
}

// ---------------------------------------------------------------- parties and the supervisor

void Twork::Edit2KeyPress() {
  if (header_mode != QLatin1String("add") && header_mode != QLatin1String("edit")) return;
  const QString t = Edit2->text();
  const work::KindInfo &k = work::kindInfo(kind);
  if (t.isEmpty()) {
    list_cust->open(Database1, QStringLiteral(" select cust_no, cust_name from %1 order by %2 ")
                                   .arg(k.partyTable, RadioGroup2->itemIndex() == 1 ? "cust_name" : "cust_no"));
    showPartySearch();
    return;
  }
  if (t == QLatin1String("+")) return;
  if (!findParty(k.partyTable, t, false, work::isVatKind(kind))) return;
  ComboBox1->setEditText(party.cre);
  record.set("cust_cre", party.cre);
  record.set("cust_disc", party.disc.value());
  // Must follow the new term in ComboBox1, from which the due date is worked out.
  RecomputeDueDate();
  ShowPartyBoxes();
  Button88->setFocus();
}

// Takes the party from the search page. The document page returns first, so it is also what the
// user sees when no party is found. Unlike Edit2KeyPress this clears the reference, in the record
// and in its box.
void Twork::Button7Click() {
  backToDocument();
  if (!findParty(work::kindInfo(kind).partyTable, Edit26->text(), RadioGroup2->itemIndex() != 0, kind == 2 || kind == 4))
    return;
  ComboBox1->setEditText(party.cre);
  record.set("cust_cre", party.cre);
  record.set("cust_disc", party.disc.value());
  RecomputeDueDate();
  record.set("ref_order", QString());
  DBEdit3->clear();
  ShowPartyBoxes();
  Button88->setFocus();
  if (header_mode == QLatin1String("edit")) RecomputeDueDate();
}

void Twork::Button10Click() {
  ComboBox3->setFocus();
  auto &g = globals();
  // Kinds 3 to 6 are purchases and need a supplier, the others a customer. The picker's mode is
  // set before the window opens so that it is there when the picker starts.
  if (kind >= 3 && kind <= 6) {
    g.supp_picker_mode = QStringLiteral("1");
    windows::open(QStringLiteral("TRef_Supply_Sql"));
  } else {
    g.cust_picker_mode = QStringLiteral("1");
    windows::open(QStringLiteral("TRef_Cust_Sql"));
  }
}

// Note the order of the arguments, top before left, while move() takes x first. Old entries are
// cleared and the button for an unlocked state is hidden. Without a focus widget the user name box
// gets the focus.
void Twork::showSupervisor(int top, int left, QWidget *focus) {
  Panel20->move(left, top);
  Edit16->clear();
  Edit20->clear();
  Edit16->show();
  Edit20->show();
  Button15->hide();
  Panel20->show();
  Panel20->raise();
  (focus ? focus : Edit16)->setFocus();
}

void Twork::Button16Click() {
  const QString name = Edit16->text();
  const QString pw = Edit20->text();
  // Cleared as soon as it is read, so the password does not stay in the box whether the check
  // succeeds or not.
  Edit20->clear();
  const auto user = passwords::checkUser(Database1, name, pw);
  // A known user is not enough: the level must be 1 to 3, the same range that lets a logged-in
  // user edit directly.
  if (user && user->ac1 >= 1 && user->ac1 <= 3) {
    edit_allowed = true;
    Edit16->hide();
    Edit20->hide();
    Button15->show();
    return;
  }
  dlg::ShowMessage(work::msgs::noSupervisor);
  Edit16->setFocus();
}

// Closes the panel and ends the permission it gave; the grant lasts while the panel is up. Users
// allowed by their own login are not affected, because the panel is shown only when edit_allowed
// is false.
void Twork::Button15Click() {
  edit_allowed = false;
  Edit16->clear();
  Edit20->clear();
  Panel20->hide();
}

void Twork::Button17Click() { Button15Click(); }

VELMORA_REGISTER_WINDOW(Twork)
