/*
 * Runs the window in which documents of eight kinds are browsed, entered, changed, searched and
 * printed: sales, purchases, purchase orders and quotations, each with flat tax or VAT. doc_kind
 * picks captions, tables and number prefix; mode_ (normal, add, edit) governs the header and
 * line_mode the line panel. Activation reads the settings and shows the last document, and each
 * move reloads header_, party_ and the lines from the database. A header has to be saved before
 * lines can be added to it, and lines are changed only while mode_ is normal. Saves run in a
 * transaction, and the window's state follows once it has succeeded.
 */
#include "trade/instock.h"

#include "core/orvyfunc.h"
#include "core/term_box.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/front_messages.h"
#include "front/header_save.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "printing/print_header.h"
#include "settings/form_util.h"
#include "settings/passwords.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

// Makes the window known to the window registry under its class name, the way this code itself
// opens other windows by name.
VELMORA_REGISTER_WINDOW(Tinstock)

using widgets::RowList;

namespace {

const QString kLock = msg::lockSave;
const QString kNoParty = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
const QString kSavedNotice = QStringLiteral("บันทึกข้อมูลเสร็จแล้ว...");

// The texts and visibility that depend on the document kind. sb10 and sb7 are the captions of
// SpeedButton10 and SpeedButton7, which receiptButtons shows or hides; discountShown does the same
// for the bill discount box and its label.
struct KindText {
  const char *caption, *partyNo, *partyName, *print, *sb10, *sb7, *label8;
  bool receiptButtons, discountShown;
};
// Indexed by doc_kind - 1, so the order of the rows is fixed: kind 1 is the first row, kind 8 the
// last. Odd kinds are the flat-tax ones and show the bill discount, even kinds are the VAT ones
// and hide it.
const KindText kKindText[8] = {
    {" ขายโดยภาษีเหมาจ่าย.. ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบส่งของ", "ใบเสร็จ", "------", "อ้างถึงใบสั่งซื้อ", true, true},
    {" ขายโดยภาษีมูลค่าเพิ่ม.. ", "รหัสลูกค้า", "ชื่อลูกค้า", "ใบส่งสินค้า/กำกับ", "ใบเสร็จ/กำกับ", "เอกสารชุด",
     "อ้างถึงใบสั่งซื้อ", true, false},
    {" ซื้อโดยภาษีเหมาจ่าย..", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบนำเข้า", "------", "------", "อ้างถึง", true, true},
    {" ซื้อโดยภาษีมูลค่าเพิ่ม.. ", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบนำเข้า", "------", "------", "อ้างถึง", true, false},
    {" ใบสั่งซื้อ (ภาษีเหมาจ่าย)..", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "", "", "อ้างถึง", false, true},
    {" ใบสั่งซื้อ (ภาษีมูลค่าเพิ่ม)..", "รหัสผู้ขาย", "ชื่อผู้ขาย", "ใบสั่งซื้อ", "", "", "อ้างถึง", false, false},
    {" ใบเสนอราคา (ภาษีเหมาจ่าย).. ", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "", "", "อ้างถึง", false, true},
    {" ใบเสนอราคา (ภาษีมูลค่าเพิ่ม).. ", "รหัสผู้ซื้อ", "ชื่อผู้ซื้อ", "ใบเสนอราคา", "", "", "อ้างถึง", false, false},
};

QString todayText() { return DateToBuddhistText(QDate::currentDate()); }
QString timeText() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

// A width of 0 leaves the box free to stretch with the layout.
QLineEdit *box(QWidget *parent, const char *name, int width = 0) {
  QLineEdit *e = widgets::lineBox(parent, name);
  if (width > 0) e->setFixedWidth(width);
  return e;
}
// Most of this window's labels are captions without a name: the text comes first, the name only
// where a handler or test looks the label up.
QLabel *label(QWidget *parent, const QString &text, const char *name = nullptr) {
  // Without a name fromLatin1 gets a null pointer and returns a null string, so a plain caption
  // ends up with an empty object name.
  return widgets::label(parent, QString::fromLatin1(name), text);
}

// Turns the text of a box into a number or throws, so that a save stops before anything is
// written. The callers run inside guardEvent, which is where the exception ends up.
double numberIn(const QString &text) {
  const auto v = widgets::parseNumber(text);
  if (!v) throw ConversionError(orvymsg::numberWrong);
  return *v;
}

} // namespace

// Returns a reference to one function object shared by all windows of this class, so a caller can
// set it by assignment. While it is empty, SpeedButton9Click opens the real preview.
std::function<void(const QString &)> &Tinstock::printHook() {
  static std::function<void(const QString &)> h;
  return h;
}

Tinstock::Tinstock(QWidget *parent) : widgets::ActivatingWindow(parent) {
  setObjectName(QStringLiteral("Tinstock"));
  FormCreate();
}

// Only FormActivate sets the flag, so a window that was never activated leaves it alone. Otherwise
// destroying such a window would clear the flag for another one that is open.
Tinstock::~Tinstock() {
  if (!firstActivationPending()) globals().instock_form_open = false;
}

void Tinstock::FormCreate() {
  // The row lists are created before buildUi because the grids are built on them, and the key
  // handler because buildUi registers its Enter chains there.
  keys_ = new widgets::EnterKeys(this);
  q_lines = new RowList(this);
  q_lines->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")},
                       {"pro_name", QStringLiteral("ชื่อสินค้า")},
                       {"attrib", QStringLiteral("รายละเอียด / SN")},
                       {"pro_qty", QStringLiteral("จำนวน")},
                       {"pro_unit", QStringLiteral("หน่วยนับ")},
                       {"unit_price", QStringLiteral("ราคา/หน่วย")},
                       {"discount", QStringLiteral("ลด%")},
                       {"price", QStringLiteral("เป็นเงิน")}});
  q_products = new RowList(this);
  q_products->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")},
                          {"pro_name", QStringLiteral("ชื่อสินค้า")},
                          {"pro_group", QStringLiteral("กลุ่ม")}});
  q_party = new RowList(this);
  q_party->setColumns({{"cust_no", QStringLiteral("รหัส")}, {"cust_name", QStringLiteral("ชื่อ")}});
  q_search = new RowList(this);
  q_search->setColumns({{"inv_no", QStringLiteral("เลขใบสำคัญ")},
                        {"inv_date", QStringLiteral("วันที่")},
                        {"cust_name", QStringLiteral("ชื่อ")}});
  q_batches = new RowList(this);
  q_batches->setColumns({{"attrib", QStringLiteral("Serial Number (S/N)")}});
  q_prices = new RowList(this);
  q_prices->setColumns({{"unit_price", QStringLiteral("ราคาเดิม")}});
  buildUi();
  // Room for the header, the line panel and a few lines on a 1024 x 768 screen.
  setMinimumSize(990, 700);
  setPlacement(Placement::TopLeft, QPoint(2, 1));
  // Toolbar and pages stay hidden until FormActivate has loaded everything, so no half-filled
  // document shows and no button can be pressed before doc_kind is known.
  Panel2->setVisible(false);
  PageControl1->setVisible(false);
  conn_.open(globals().conn_string, QStringLiteral("Tinstock"));
}

// Creates the controls with their object names, then the timer, and connects everything at the
// end, when all the controls that the handlers touch exist. Captions that depend on the document
// kind are left empty here and set by applyKindCaptions.
void Tinstock::buildUi() {
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);
  root->setSpacing(3);

  // Toolbar
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  auto *bar = new QHBoxLayout(Panel2);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->setSpacing(2);
  SpeedButton5 = widgets::toolButton(Panel2, "SpeedButton5", QStringLiteral("ค้นหา"), bar);
  SpeedButton1 = widgets::toolButton(Panel2, "SpeedButton1", QStringLiteral("เ&พิ่ม"), bar);
  SpeedButton4 = widgets::toolButton(Panel2, "SpeedButton4", QStringLiteral("แ&ก้ไข"), bar);
  SpeedButton3 = widgets::toolButton(Panel2, "SpeedButton3", QStringLiteral("&ลบ"), bar);
  Button20 = widgets::pushButton(Panel2, "Button20", QStringLiteral("[<"));
  Button18 = widgets::pushButton(Panel2, "Button18", QStringLiteral("<"));
  Button19 = widgets::pushButton(Panel2, "Button19", QStringLiteral(">"));
  Button21 = widgets::pushButton(Panel2, "Button21", QStringLiteral(">]"));
  Button22 = widgets::pushButton(Panel2, "Button22", QStringLiteral("Refresh"));
  for (QPushButton *b : {Button20, Button18, Button19, Button21}) {
    b->setFixedWidth(30);
    bar->addWidget(b);
  }
  bar->addWidget(Button22);
  SpeedButton6 = widgets::toolButton(Panel2, "SpeedButton6", QStringLiteral("ไ&ม่บันทึก"), bar);
  Button88 = widgets::toolButton(Panel2, "Button88", QStringLiteral("บัน&ทึก"), bar,
                                 widgets::ButtonFocus::Tab);   // the header's Enter chain ends here
  // These three buttons get their captions from the table of kinds; for kinds 5 to 8 the last two
  // are hidden.
  SpeedButton9 = widgets::toolButton(Panel2, "SpeedButton9", QString(), bar);
  SpeedButton10 = widgets::toolButton(Panel2, "SpeedButton10", QString(), bar);
  SpeedButton7 = widgets::toolButton(Panel2, "SpeedButton7", QString(), bar);
  SpeedButton2 = widgets::toolButton(Panel2, "SpeedButton2", QStringLiteral("เ&ลิก"), bar);
  bar->addStretch(1);
  Image2 = widgets::helpPicture(Panel2, "Image2", bar);
  root->addWidget(Panel2);

  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName("PageControl1");
  root->addWidget(PageControl1, 1);

  // ---- the document page
  TabSheet1 = new QWidget(PageControl1);
  TabSheet1->setObjectName("TabSheet1");
  auto *page = new QVBoxLayout(TabSheet1);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(3);
  auto *head = new QGridLayout;
  head->setHorizontalSpacing(6);
  head->setVerticalSpacing(2);
  Label17 = label(TabSheet1, QString(), "Label17");
  Edit2 = box(TabSheet1, "Edit2", 90);
  Edit2->setToolTip(QStringLiteral(
      "ใส่รหัสลูกค้าที่ทราบ หรือ Enter (ว่าง)  สำหรับค้นหา   หรือ กด + แล้วตามด้วย Enter เพิ่มข้อมูลลูกค้าใหม่"));
  Button10 = widgets::pushButton(TabSheet1, "Button10", QStringLiteral("ค้น/เพิ่ม"));
  Label2 = label(TabSheet1, QString(), "Label2");
  Edit3 = box(TabSheet1, "Edit3");
  Edit4 = box(TabSheet1, "Edit4");
  Edit9 = box(TabSheet1, "Edit9");
  Edit11 = box(TabSheet1, "Edit11");
  Edit12 = box(TabSheet1, "Edit12", 70);
  Edit13 = box(TabSheet1, "Edit13");
  Edit14 = box(TabSheet1, "Edit14");
  DBEdit2 = box(TabSheet1, "DBEdit2", 120);
  DBEdit1 = box(TabSheet1, "DBEdit1", 120);
  ComboBox1 = creditTermBox(TabSheet1, "ComboBox1", QComboBox::InsertAtBottom);
  DBEdit4 = box(TabSheet1, "DBEdit4", 120);
  ComboBox3 = new QComboBox(TabSheet1);
  ComboBox3->setObjectName("ComboBox3");
  ComboBox3->setEditable(true);
  ComboBox3->setMinimumWidth(160);
  Label6 = label(TabSheet1, QString(), "Label6");
  Label8 = label(TabSheet1, QString(), "Label8");
  DBEdit3 = box(TabSheet1, "DBEdit3", 160);
  Label24 = label(TabSheet1, QStringLiteral("ส่วนลด"), "Label24");
  DBEdit6 = box(TabSheet1, "DBEdit6", 90);
  Image1 = label(TabSheet1, QString(), "Image1");
  Image1->setFixedSize(80, 60);
  Image1->setScaledContents(true);

  auto *party = new QHBoxLayout;
  party->addWidget(Edit2);
  party->addWidget(Button10);
  party->addStretch(1);
  head->addWidget(Label17, 0, 0);
  head->addLayout(party, 0, 1);
  head->addWidget(Label2, 1, 0);
  head->addWidget(Edit3, 1, 1);
  head->addWidget(label(TabSheet1, QStringLiteral("ที่อยู่")), 2, 0);
  head->addWidget(Edit4, 2, 1);
  head->addWidget(Edit9, 3, 1);
  auto *place = new QHBoxLayout;
  place->addWidget(Edit11);
  place->addWidget(Edit12);
  head->addWidget(label(TabSheet1, QStringLiteral("จังหวัด")), 4, 0);
  head->addLayout(place, 4, 1);
  auto *phone = new QHBoxLayout;
  phone->addWidget(Edit13);
  phone->addWidget(label(TabSheet1, QStringLiteral("แฟกซ์")));
  phone->addWidget(Edit14);
  head->addWidget(label(TabSheet1, QStringLiteral("โทร.")), 5, 0);
  head->addLayout(phone, 5, 1);
  head->addWidget(label(TabSheet1, QStringLiteral("ใบสำคัญเลขที่")), 0, 2);
  head->addWidget(DBEdit2, 0, 3);
  head->addWidget(label(TabSheet1, QStringLiteral("วันที่")), 1, 2);
  head->addWidget(DBEdit1, 1, 3);
  head->addWidget(label(TabSheet1, QStringLiteral("การชำระเงิน")), 2, 2);
  head->addWidget(ComboBox1, 2, 3);
  head->addWidget(label(TabSheet1, QStringLiteral("วันครบชำระ")), 3, 2);
  head->addWidget(DBEdit4, 3, 3);
  head->addWidget(Label6, 4, 2);
  head->addWidget(ComboBox3, 4, 3);
  head->addWidget(Label8, 5, 2);
  head->addWidget(DBEdit3, 5, 3);
  head->addWidget(Label24, 6, 2);
  head->addWidget(DBEdit6, 6, 3);
  head->addWidget(Image1, 0, 4, 3, 1, Qt::AlignTop);
  head->setColumnStretch(1, 1);
  page->addLayout(head);

  // Line panel
  Panel8 = new QFrame(TabSheet1);
  Panel8->setObjectName("Panel8");
  Panel8->setFrameShape(QFrame::StyledPanel);
  auto *lp = new QGridLayout(Panel8);
  lp->setContentsMargins(4, 4, 4, 4);
  lp->setVerticalSpacing(2);
  RadioGroup1 = new widgets::RadioGroup(Panel8, "RadioGroup1", QStringLiteral("ค้นหาโดย"),
                                          {QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                           QStringLiteral("กลุ่มสินค้า")});
  RadioGroup1->setItemIndex(0);
  Label14 = label(Panel8, QStringLiteral("รหัสสินค้า "), "Label14");
  MaskEdit1 = box(Panel8, "MaskEdit1");
  DBGrid3 = widgets::makeGrid(Panel8, "DBGrid3", q_products);
  DBGrid3->setMinimumHeight(90);
  Button11 = widgets::pushButton(Panel8, "Button11", QStringLiteral("Refresh"));
  auto *left = new QVBoxLayout;
  left->addWidget(RadioGroup1);
  auto *pb = new QHBoxLayout;
  pb->addWidget(Label14);
  pb->addWidget(MaskEdit1, 1);
  pb->addWidget(Button11);
  left->addLayout(pb);
  left->addWidget(DBGrid3, 1);
  lp->addLayout(left, 0, 0, 2, 1);

  Panel9 = new QWidget(Panel8);
  Panel9->setObjectName("Panel9");
  auto *p9 = new QGridLayout(Panel9);
  p9->setContentsMargins(0, 0, 0, 0);
  p9->setVerticalSpacing(2);
  LabelBatch = label(Panel9, QStringLiteral("Lot No. / SN : "), "LabelBatch");
  DBEdit17 = box(Panel9, "DBEdit17");
  Button23 = widgets::pushButton(Panel9, "Button23", QStringLiteral("เปิด Lot-S/N"));
  LabelDetail2 = label(Panel9, QStringLiteral("รายละเอียด 2"), "LabelDetail2");
  DBEdit18 = box(Panel9, "DBEdit18");
  DBEdit19 = box(Panel9, "DBEdit19", 80);
  Edit1 = box(Panel9, "Edit1", 80);
  // The stock box only shows a figure. Button2Click compares with stock_, not with this text.
  Edit1->setReadOnly(true);
  Label22 = label(Panel9, QString(), "Label22");
  Edit5 = box(Panel9, "Edit5", 80);
  Edit7 = box(Panel9, "Edit7", 80);
  Label27 = label(Panel9, QString(), "Label27");
  Edit10 = box(Panel9, "Edit10", 90);
  Edit6 = box(Panel9, "Edit6", 60);
  Shape4 = new QFrame(Panel9);
  Shape4->setObjectName("Shape4");
  Shape4->setFixedSize(16, 16);
  Shape4->setAutoFillBackground(true);
  Label25 = label(Panel9, QString(), "Label25");
  p9->addWidget(LabelBatch, 0, 0);
  p9->addWidget(DBEdit17, 0, 1, 1, 3);
  p9->addWidget(Button23, 0, 4);
  p9->addWidget(LabelDetail2, 1, 0);
  p9->addWidget(DBEdit18, 1, 1, 1, 4);
  p9->addWidget(label(Panel9, QStringLiteral("รับประกัน")), 2, 0);
  p9->addWidget(DBEdit19, 2, 1);
  p9->addWidget(label(Panel9, QStringLiteral("คงเหลือ")), 2, 2);
  p9->addWidget(Edit1, 2, 3);
  p9->addWidget(Label22, 3, 0);
  p9->addWidget(Edit5, 3, 1);
  p9->addWidget(label(Panel9, QStringLiteral("หน่วย")), 3, 2);
  p9->addWidget(Edit7, 3, 3);
  p9->addWidget(Label27, 4, 0);
  p9->addWidget(Edit10, 4, 1);
  p9->addWidget(label(Panel9, QStringLiteral("ลด %")), 4, 2);
  p9->addWidget(Edit6, 4, 3);
  auto *flag = new QHBoxLayout;
  flag->addWidget(Shape4);
  flag->addWidget(Label25);
  flag->addStretch(1);
  p9->addLayout(flag, 5, 0, 1, 2);
  lp->addWidget(Panel9, 0, 1);
  DBGrid6 = widgets::makeGrid(Panel8, "DBGrid6", q_batches);
  DBGrid6->setVisible(false);
  lp->addWidget(DBGrid6, 0, 2);
  Panel18 = new QFrame(Panel8);
  Panel18->setObjectName("Panel18");
  Panel18->setFrameShape(QFrame::StyledPanel);
  auto *p18 = new QVBoxLayout(Panel18);
  DBGrid5 = widgets::makeGrid(Panel18, "DBGrid5", q_prices);
  Button14 = widgets::pushButton(Panel18, "Button14", QStringLiteral("ใช้ราคานี้"));
  Button13 = widgets::pushButton(Panel18, "Button13", QStringLiteral("ยกเลิก"));
  p18->addWidget(DBGrid5);
  auto *p18b = new QHBoxLayout;
  p18b->addWidget(Button14);
  p18b->addWidget(Button13);
  p18->addLayout(p18b);
  Panel18->setVisible(false);
  lp->addWidget(Panel18, 0, 3);
  auto *lb = new QHBoxLayout;
  Button2 = widgets::pushButton(Panel8, "Button2", QStringLiteral("ตกลง"));
  Button1 = widgets::pushButton(Panel8, "Button1", QStringLiteral("จบ/ยกเลิก"));
  Button12 = widgets::pushButton(Panel8, "Button12", QStringLiteral("ราคาเดิม"));
  lb->addWidget(Button2);
  lb->addWidget(Button1);
  lb->addWidget(Button12);
  Panel19 = label(Panel8, kSavedNotice, "Panel19");
  Panel19->setStyleSheet("color: #006400; font-weight: bold");
  Panel19->setVisible(false);
  lb->addWidget(Panel19);
  lb->addStretch(1);
  lp->addLayout(lb, 1, 1, 1, 3);
  lp->setColumnStretch(0, 1);
  page->addWidget(Panel8);

  // Unlock panel
  Panel17 = new QFrame(TabSheet1);
  Panel17->setObjectName("Panel17");
  Panel17->setFrameShape(QFrame::StyledPanel);
  auto *up = new QHBoxLayout(Panel17);
  Edit18 = box(Panel17, "Edit18", 120);
  Edit19 = box(Panel17, "Edit19", 120);
  Edit19->setEchoMode(QLineEdit::Password);
  Button16 = widgets::pushButton(Panel17, "Button16", QStringLiteral("เข้าใช้งาน"));
  Button17 = widgets::pushButton(Panel17, "Button17", QStringLiteral("เลิก"));
  Button15 = widgets::pushButton(Panel17, "Button15",
                    QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
  up->addWidget(label(Panel17, QStringLiteral("ชื่อผู้ใช้งาน")));
  up->addWidget(Edit18);
  up->addWidget(label(Panel17, QStringLiteral("รหัสผ่าน")));
  up->addWidget(Edit19);
  up->addWidget(Button16);
  up->addWidget(Button15);
  up->addWidget(Button17);
  up->addStretch(1);
  page->addWidget(Panel17);

  // Line buttons and grid
  auto *lineBar = new QHBoxLayout;
  Shape1 = new QFrame(TabSheet1);
  Shape1->setObjectName("Shape1");
  Shape1->setFrameShape(QFrame::VLine);
  BitBtn1 = widgets::pushButton(TabSheet1, "BitBtn1", QStringLiteral("เพิ่ม"));
  BitBtn2 = widgets::pushButton(TabSheet1, "BitBtn2", QStringLiteral("ลบ"));
  BitBtn3 = widgets::pushButton(TabSheet1, "BitBtn3", QStringLiteral("แก้ไข"));
  lineBar->addWidget(Shape1);
  lineBar->addWidget(BitBtn1);
  lineBar->addWidget(BitBtn2);
  lineBar->addWidget(BitBtn3);
  lineBar->addStretch(1);
  page->addLayout(lineBar);
  DBGrid2 = widgets::makeGrid(TabSheet1, "DBGrid2", q_lines);
  // Single cells are selected instead of rows, because Enter walks through the columns of this
  // grid.
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectItems);
  DBGrid2->setMinimumHeight(120);
  page->addWidget(DBGrid2, 1);

  auto *tot = new QHBoxLayout;
  Label55 = label(TabSheet1, QStringLiteral("0.00"), "Label55");
  Label19 = label(TabSheet1, QStringLiteral("0.00"), "Label19");
  Label16 = label(TabSheet1, QStringLiteral("0.00"), "Label16");
  Label60 = label(TabSheet1, QStringLiteral("ภาษี"), "Label60");
  Label62 = label(TabSheet1, QStringLiteral("บาท"), "Label62");
  Panel3 = label(TabSheet1, QStringLiteral("0.00"), "Panel3");
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setMinimumWidth(130);
  Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Panel3->setStyleSheet("font-weight: bold");
  tot->addStretch(1);
  tot->addWidget(label(TabSheet1, QStringLiteral("รวม")));
  tot->addWidget(Label55);
  tot->addWidget(label(TabSheet1, QStringLiteral("ส่วนลดรวม")));
  tot->addWidget(Label19);
  tot->addWidget(Label60);
  tot->addWidget(Label16);
  tot->addWidget(Label62);
  tot->addWidget(label(TabSheet1, QStringLiteral("รวมสุทธิ")));
  tot->addWidget(Panel3);
  page->addLayout(tot);
  PageControl1->addWidget(TabSheet1);

  // ---- the search page
  Inv_Seek = new QWidget(PageControl1);
  Inv_Seek->setObjectName("Inv_Seek");
  auto *sp = new QVBoxLayout(Inv_Seek);
  RadioGroup3 = new widgets::RadioGroup(Inv_Seek, "RadioGroup3", QStringLiteral("  ค้นหาโดย  "),
                                          {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")});
  RadioGroup3->setItemIndex(0);
  Label13 = label(Inv_Seek, QStringLiteral("ค้นหาเลขใบสำคัญ"), "Label13");
  Edit15 = box(Inv_Seek, "Edit15", 200);
  Button25 = widgets::pushButton(Inv_Seek, "Button25", QStringLiteral("ดูรายการ"));
  Button24 = widgets::pushButton(Inv_Seek, "Button24", QStringLiteral("ดูทั้งหมด"));
  Button6 = widgets::pushButton(Inv_Seek, "Button6", QStringLiteral("กลับ"));
  auto *sl = new QHBoxLayout;
  sl->addWidget(RadioGroup3);
  sl->addWidget(Label13);
  sl->addWidget(Edit15);
  sl->addWidget(Button25);
  sl->addWidget(Button24);
  sl->addWidget(Button6);
  sl->addStretch(1);
  sp->addLayout(sl);
  DBGrid4 = widgets::makeGrid(Inv_Seek, "DBGrid4", q_search);
  sp->addWidget(DBGrid4, 1);
  PageControl1->addWidget(Inv_Seek);

  // ---- the party search page
  fine_cust_mobile = new QWidget(PageControl1);
  fine_cust_mobile->setObjectName("fine_cust_mobile");
  auto *fp = new QVBoxLayout(fine_cust_mobile);
  RadioGroup2 = new widgets::RadioGroup(fine_cust_mobile, "RadioGroup2", QStringLiteral("ค้นหาโดย"),
                                          {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
  Edit26 = box(fine_cust_mobile, "Edit26", 200);
  Button7 = widgets::pushButton(fine_cust_mobile, "Button7", QStringLiteral("ใช้ข้อมูลนี้"));
  Button3 = widgets::pushButton(fine_cust_mobile, "Button3", QStringLiteral("ยกเลิก"));
  auto *fl = new QHBoxLayout;
  fl->addWidget(RadioGroup2);
  fl->addWidget(Edit26);
  fl->addWidget(Button7);
  fl->addWidget(Button3);
  fl->addStretch(1);
  fp->addLayout(fl);
  DBGrid1 = widgets::makeGrid(fine_cust_mobile, "DBGrid1", q_party);
  fp->addWidget(DBGrid1, 1);
  PageControl1->addWidget(fine_cust_mobile);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Half a second: the time the "saved" notice of SaveLine stays visible.
  Timer1->setInterval(500);

  // ---- wiring
  connect(SpeedButton1, &QToolButton::clicked, this, &Tinstock::SpeedButton1Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &Tinstock::SpeedButton4Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &Tinstock::SpeedButton3Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &Tinstock::SpeedButton6Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &Tinstock::SpeedButton2Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &Tinstock::SpeedButton5Click);
  connect(SpeedButton9, &QToolButton::clicked, this, &Tinstock::SpeedButton9Click);
  connect(Button88, &QToolButton::clicked, this, &Tinstock::Button88Click);
  connect(Button20, &QPushButton::clicked, this, &Tinstock::Button20Click);
  connect(Button18, &QPushButton::clicked, this, &Tinstock::Button18Click);
  connect(Button19, &QPushButton::clicked, this, &Tinstock::Button19Click);
  connect(Button21, &QPushButton::clicked, this, &Tinstock::Button21Click);
  connect(Button22, &QPushButton::clicked, this, &Tinstock::Button22Click);
  connect(Image2, &widgets::ClickLabel::clicked, this, &Tinstock::Image2Click);
  connect(Button10, &QPushButton::clicked, this, &Tinstock::Button10Click);
  connect(Button7, &QPushButton::clicked, this, &Tinstock::Button7Click);
  connect(Button3, &QPushButton::clicked, this, &Tinstock::Button3Click);
  connect(RadioGroup3, &widgets::RadioGroup::changed, this, &Tinstock::RadioGroup3Click);
  connect(Button24, &QPushButton::clicked, this, &Tinstock::Button24Click);
  connect(Button25, &QPushButton::clicked, this, &Tinstock::Button25Click);
  connect(Button6, &QPushButton::clicked, this, &Tinstock::Button6Click);
  connect(BitBtn1, &QPushButton::clicked, this, &Tinstock::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Tinstock::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &Tinstock::BitBtn3Click);
  connect(Button2, &QPushButton::clicked, this, &Tinstock::Button2Click);
  connect(Button1, &QPushButton::clicked, this, &Tinstock::Button1Click);
  connect(Button11, &QPushButton::clicked, this, &Tinstock::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &Tinstock::Button12Click);
  connect(Button23, &QPushButton::clicked, this, &Tinstock::Button23Click);
  connect(Button14, &QPushButton::clicked, this, &Tinstock::Button14Click);
  connect(Button13, &QPushButton::clicked, this, &Tinstock::Button13Click);
  connect(Button16, &QPushButton::clicked, this, &Tinstock::Button16Click);
  connect(Button15, &QPushButton::clicked, this, &Tinstock::Button15Click);
  connect(Button17, &QPushButton::clicked, this, &Tinstock::Button17Click);
  connect(Timer1, &QTimer::timeout, this, &Tinstock::Timer1Timer);
  // Each move to another line copies that line into line_, which the edit and delete buttons work
  // on.
  connect(q_lines, &RowList::rowChanged, this, &Tinstock::DataSource4DataChange);

  // Enter keys of the header
  keys_->chain({DBEdit2, DBEdit1, ComboBox1});
  keys_->on(Edit2, [this] { Edit2KeyPress(); });
  keys_->chain({Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14});
  keys_->on(ComboBox1, [this] { termChosen(); });
  // activated is emitted for a choice by the user and not for setEditText, so filling the box from
  // a loaded document does not start a new due date.
  connect(ComboBox1, &QComboBox::activated, this, [this] { termChosen(); });
  keys_->chain({DBEdit4, ComboBox3, DBEdit3});
  connect(ComboBox3, &QComboBox::activated, this, [this] { DBEdit3->setFocus(); });
  // Only without VAT does the chain go on to the bill discount; in a VAT system Enter stays in the
  // reference box.
  keys_->on(DBEdit3, [this] {
    if (have_vat == "0") DBEdit6->setFocus();
  });
  // Outside add and edit the save button is disabled, so there is nothing to move the focus to.
  keys_->on(DBEdit6, [this] {
    if (mode_ == "add" || mode_ == "edit") Button88->setFocus();
  });
  // SetDueDate works from header_.inv_date and not from the box, so the typed date has to be
  // copied first. While browsing, the box belongs to the loaded document and leaving it changes
  // nothing.
  keys_->onExit(DBEdit1, [this] {
    if (mode_ != "add" && mode_ != "edit") return;
    header_.inv_date = DBEdit1->text();
    guardEvent([this] { SetDueDate(); });
  });
  // Line panel keys
  keys_->on(MaskEdit1, [this] { productBoxEnter(); });
  keys_->chain({DBEdit17, DBEdit18, Edit5});
  // On sales the price follows the quantity before the focus moves on. With stock_flag "1" Enter
  // skips the unit box and goes straight to the price.
  keys_->on(Edit5, [this] {
    if (doc_kind <= 2 && product_) PriceForQuantity(Edit5->text());
    if (stock_flag == "1") Edit10->setFocus();
    else Edit7->setFocus();
  });
  // Covers leaving the box with the mouse or Tab, which the Enter handler does not see. After
  // Enter the same price is simply worked out again.
  keys_->onExit(Edit5, [this] {
    if (doc_kind <= 2 && product_) PriceForQuantity(Edit5->text());
  });
  keys_->chain({Edit7, Edit10, Edit6, Button2});
  // Enter on a product loads it and goes on to the quantity; a click only loads it and leaves the
  // focus in the list.
  keys_->on(DBGrid3, [this] {
    guardEvent([this] { LoadProductForLine(); });
    Edit5->setFocus();
  });
  connect(DBGrid3, &QTableView::clicked, this, [this] { guardEvent([this] { LoadProductForLine(); }); });
  // The chosen search column also decides the order of the list, so the list is opened again.
  connect(RadioGroup1, &widgets::RadioGroup::changed, this, [this](int i) {
    Label14->setText(i == 1 ? QStringLiteral("ชื่อสินค้า ") : i == 2 ? QStringLiteral("กลุ่ม ") : QStringLiteral("รหัสสินค้า "));
    guardEvent([this] { openProductList(); });
  });
  // LoadProductAndBatch sets the focus itself, depending on the search column, so the focus wanted
  // here has to be set after it. A click goes on to the quantity, Enter returns to the batch box.
  connect(DBGrid6, &QTableView::clicked, this, [this] {
    DBEdit17->setText(q_batches->str("attrib"));
    DBGrid6->setVisible(false);
    Button23->setText(QStringLiteral("เปิด Lot-S/N"));
    guardEvent([this] { LoadProductAndBatch(); });
    Edit5->setFocus();
  });
  keys_->on(DBGrid6, [this] {
    DBEdit17->setText(q_batches->str("attrib"));
    DBGrid6->setVisible(false);
    Button23->setText(QStringLiteral("เปิด Lot-S/N"));
    guardEvent([this] { LoadProductAndBatch(); });
    DBEdit17->setFocus();
  });
  // Enter in the line grid moves to the next column, from the sixth back to the first.
  keys_->on(DBGrid2, [this] {
    const QModelIndex i = DBGrid2->currentIndex();
    if (!i.isValid()) return;
    // Columns count from 0, so 5 is unit_price. From there, and from the discount and amount
    // columns behind it, Enter returns to pro_no in the same row.
    DBGrid2->setCurrentIndex(i.sibling(i.row(), i.column() >= 5 ? 0 : i.column() + 1));
  });
  // Unlock keys
  keys_->chain({Edit18, Edit19, Button16});
  // Search keys
  keys_->on(Edit15, [this] {
    guardEvent([this] { searchList(!Edit15->text().isEmpty()); });
    Button25->setFocus();
  });
  // Shows the chosen row's value of the column being searched by. Button6Click does not read this
  // text; it takes the number from the list's current row.
  connect(DBGrid4, &QTableView::clicked, this, [this] {
    static const char *cols[] = {"inv_no", "inv_date", "cust_name"};
    Edit15->setText(q_search->str(cols[qBound(0, RadioGroup3->itemIndex(), 2)]));
  });
  keys_->on(DBGrid4, [this] {
    static const char *cols[] = {"inv_no", "inv_date", "cust_name"};
    Edit15->setText(q_search->str(cols[qBound(0, RadioGroup3->itemIndex(), 2)]));
    Button6->setFocus();
  });
  // Party search keys
  connect(Edit26, &QLineEdit::textEdited, this, [this](const QString &t) {
    const int row = q_party->findPrefix(RadioGroup2->itemIndex() == 0 ? "cust_no" : "cust_name", t);
    if (row >= 0) q_party->moveTo(row);
  });
  keys_->on(Edit26, [this] {
    Edit26->setText(q_party->str(RadioGroup2->itemIndex() == 0 ? "cust_no" : "cust_name"));
    Button7->setFocus();
  });
  connect(RadioGroup2, &widgets::RadioGroup::changed, this, [this] {
    Edit26->clear();
    Edit26->setFocus();
  });
  connect(DBGrid1, &QTableView::clicked, this, [this] {
    Edit26->setText(q_party->str(RadioGroup2->itemIndex() == 0 ? "cust_no" : "cust_name"));
  });
  keys_->on(DBGrid1, [this] { Button7->setFocus(); });
  // Entering the product box while the line panel is open sets the stock mark for the kind again,
  // because loading a product may have changed the colour and text to that product's own. Naming
  // this as context ends the connection together with the window.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    if (now == MaskEdit1 && Panel8->isVisible()) setStockFlag();
  });
}

void Tinstock::closeEvent(QCloseEvent *e) {
  FormClose();
  widgets::ActivatingWindow::closeEvent(e);
}

// The exit handlers are stopped first, so that losing the focus while closing does not start
// queries or write to header_. The lists are closed before the connection they read from.
void Tinstock::FormClose() {
  if (!firstActivationPending()) globals().instock_form_open = false;
  keys_->stopExits();
  Timer1->stop();
  for (RowList *l : {q_lines, q_products, q_party, q_search, q_batches, q_prices}) l->close();
  conn_.close();
}

// ------------------------------------------------------------------ activation and browsing

void Tinstock::FormActivate() {
  if (!firstActivationPending()) return;
  guardEvent([this] {
    widgets::WaitCursor wait;
    Panel17->setVisible(false);
    Panel8->setVisible(false);
    unlockHeader(false);
    const shop::Settings cfg = shop::Settings::read(conn_);
    have_vat = cfg.vatSystemCode();
    type_vat = cfg.vatStyleCode;
    of_no = cfg.of_no;
    prefixes_ = cfg.prefixes;
    auto &g = globals();
    // The kind asked for is matched with the VAT setting and must end up within 1 to 8, because it
    // indexes the table of captions; any other value becomes 3. The result is written back so that
    // the global agrees with the window.
    doc_kind = trade::finalKind(g.entry_doc_kind, have_vat);
    if (doc_kind < 1 || doc_kind > 8) doc_kind = 3;
    g.entry_doc_kind = doc_kind;
    mode_ = QStringLiteral("normal");
    // Login levels 1 to 3 may change lines at once. Others have to unlock this through Panel17,
    // see BitBtn3Click.
    edit_permission = g.login_level >= 1 && g.login_level <= 3;
    const QString branch = of_no.trimmed();
    // Just one character from "1" to "5" counts as a branch with a picture of its own: "3" loads
    // pict_branch3.jpg. The size is checked first because the comparison is one of texts, in which
    // "12" would also lie between "1" and "5".
    if (branch.size() == 1 && branch >= "1" && branch <= "5")
      widgets::loadPicture(Image1, g.app_path + QStringLiteral("pict_branch") + branch + QStringLiteral(".jpg"));
    CountDocuments();
    levels_ = shop::loadPriceLevels(conn_);
    // Set together with endFirstActivation, since FormClose and the destructor clear the flag only
    // after the first activation has ended.
    g.instock_form_open = true;
    endFirstActivation();
    applyKindCaptions();
    ComboBox1->setEditText(QStringLiteral("    "));
    fillPartyList();
    ComboBox3->clear();
    db::Query st(conn_, "select sale_name from sale");
    st.open();
    while (!st.eof()) {
      ComboBox3->addItem(st.str("sale_name"));
      st.next();
    }
    if (ComboBox3->count() > 0) ComboBox3->setCurrentIndex(0);
    // Positions count from 0, so with 12 documents the window opens at 11, the last one. With none
    // it stays at 0 and ShowDocumentAt empties the boxes.
    position_ = qMax(0, count_ - 1);
    ShowDocumentAt(position_);
    // The delete and edit buttons of the header are hidden by login level. This is separate from
    // edit_permission, which unlocking can change later and which governs editing lines.
    SpeedButton3->setVisible(g.login_level >= 1 && g.login_level <= 3);
    SpeedButton4->setVisible(g.login_level >= 1 && g.login_level <= 3);
    browseState();
    // Reached only when all the loading above has succeeded; after an exception the window stays
    // blank.
    Panel2->setVisible(true);
    PageControl1->setVisible(true);
    PageControl1->setCurrentWidget(TabSheet1);
  });
}

// Sets everything that depends on the kind in one place. doc_kind has to be within 1 to 8 here.
void Tinstock::applyKindCaptions() {
  const KindText &k = kKindText[doc_kind - 1];
  setWindowTitle(QString::fromUtf8(k.caption));
  // The window may sit inside a frame of its own, whose title is set along with it.
  if (auto *sub = parentWidget()) sub->setWindowTitle(windowTitle());
  Label17->setText(QString::fromUtf8(k.partyNo));
  Label2->setText(QString::fromUtf8(k.partyName));
  SpeedButton9->setText(QString::fromUtf8(k.print));
  SpeedButton10->setText(QString::fromUtf8(k.sb10));
  SpeedButton7->setText(QString::fromUtf8(k.sb7));
  SpeedButton10->setVisible(k.receiptButtons);
  SpeedButton7->setVisible(k.receiptButtons);
  Label8->setText(QString::fromUtf8(k.label8));
  Label24->setVisible(k.discountShown);
  DBEdit6->setVisible(k.discountShown);
  Label6->setText(doc_kind <= 2 ? QStringLiteral("พนักงานขาย") : QStringLiteral("พนักงาน"));
  // Kinds 1, 2, 7 and 8 deal with customers and speak of selling, 3 to 6 of buying.
  // LoadProductAndBatch uses the same rule to choose between sales and purchase price.
  const bool sale = doc_kind <= 2 || doc_kind >= 7;
  Label22->setText(sale ? QStringLiteral("จำนวนขาย") : QStringLiteral("จำนวนซื้อ"));
  Label27->setText(sale ? QStringLiteral("ราคาขาย") : QStringLiteral("ราคาซื้อ"));
}

QString Tinstock::partyWord() const { return trade::kindInfo(doc_kind).party; }

// Counts only the numbers that begin with the current prefix of this kind, the same set that
// ShowDocumentAt and positionOf work on. All three have to use the same prefix, or positions and
// count would not fit together.
void Tinstock::CountDocuments() { count_ = trade::countDocuments(conn_, doc_kind, trade::kindHead(prefixes_, doc_kind)); }

// Goes to a position counted from 0 in number order; a negative one becomes 0. The document is
// loaded only in normal mode, so callers that leave add or edit must reset mode_ first. In add
// mode the temporary number is put back, and in edit mode the header being changed is left alone.
void Tinstock::ShowDocumentAt(int position) {
  position_ = qMax(0, position);
  const auto no = trade::documentAt(conn_, doc_kind, trade::kindHead(prefixes_, doc_kind), position_);
  if (mode_ == "add") {
    header_.inv_no = temp_no_;
    return;
  }
  if (mode_ == "edit") return;
  if (!no) {
    // Nothing to show: empty boxes, no lines.
    clearHeaderBoxes();
    header_.inv_no = QString();
    // An empty number opens the list without the lines of the document shown before, so the totals
    // computed next do not contain them.
    reopenLines(QString());
    ComputeTotals();
    updateBrowseButtons();
    return;
  }
  header_.inv_no = *no;
  Data_MasterDataChange();
  updateBrowseButtons();
}

// Loads header, lines and party of the number in header_. It does nothing in add or edit mode,
// where a reload would overwrite what is being typed.
void Tinstock::Data_MasterDataChange() {
  if (mode_ != "normal") return;
  const QString no = header_.inv_no;
  const auto h = trade::loadHeader(conn_, doc_kind, no);
  if (!h) {
    clearHeaderBoxes();
    reopenLines(QString());
    return;
  }
  // Every value but of_no comes from the row; of_no stays what the window holds.
  const QString keepOfNo = header_.of_no;
  header_ = *h;
  header_.of_no = keepOfNo;
  reopenLines(no);
  const auto p = trade::loadParty(conn_, doc_kind, h->cust_no);
  party_ = p ? *p : trade::Party{};
  // The address comes from the party's record, but name, credit term and discount come from the
  // document, so an old document shows what was agreed then even if the record has changed. If the
  // record is gone, these values are still shown.
  party_.cust_no = h->cust_no;
  party_.cust_name = h->cust_name;
  party_.cust_cre = h->cust_cre;
  party_.cust_disc = h->cust_disc;
  instock_cust_no = party_.cust_no;
  instock_cust_name = party_.cust_name;
  instock_cust_card = party_.cust_card;
  instock_cust_birth = party_.cust_birth;
  // ShowParty has to come before ComputeTotals, which reads the bill discount from the box that
  // ShowParty fills.
  ShowParty();
  ComputeTotals();
  // The labels end up with the totals stored in the header, while totals_ keeps those just
  // computed from the lines. While browsing, the user sees the saved figures.
  showStoredTotals();
  globals().print_doc_no = no;
}

void Tinstock::showStoredTotals() {
  Label55->setText(header_.total.text());
  Label19->setText(header_.discount.text());
  Label16->setText(header_.tax.text());
  Panel3->setText(header_.sum_total.text());
  const bool vat = trade::isVatKind(doc_kind);
  // The three tax labels belong together and are shown for the VAT kinds only.
  for (QLabel *l : {Label60, Label16, Label62}) l->setVisible(vat);
}

void Tinstock::ShowParty() {
  Edit2->setText(party_.cust_no);
  Edit3->setText(party_.cust_name);
  Edit4->setText(party_.cust_add1);
  Edit9->setText(party_.cust_add2);
  Edit11->setText(party_.cust_add4);
  Edit12->setText(party_.cust_zip);
  Edit13->setText(party_.cust_tel);
  Edit14->setText(party_.cust_fax);
  DBEdit2->setText(header_.inv_no);
  DBEdit1->setText(header_.inv_date);
  // The discount is written without thousands separators or other format, since the same box is
  // read back as a number by ComputeTotals and on saving.
  DBEdit6->setText(header_.discount.plain());
  ComboBox1->setEditText(header_.cust_cre);
  ComboBox3->setEditText(header_.sale_name);
  DBEdit4->setText(header_.due_date);
  DBEdit3->setText(header_.ref_order);
}

// Empties the boxes and party_ together, so that no code of the former party remains for a save to
// use. header_ is left to the caller.
void Tinstock::clearHeaderBoxes() {
  for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2, DBEdit1, DBEdit4, DBEdit3, DBEdit6})
    e->clear();
  ComboBox1->setEditText(QString());
  party_ = trade::Party{};
}

void Tinstock::reopenLines(const QString &invNo) {
  QStringList cols = trade::lineColumns();
  // The key column is added in front because SaveLine finds the edited row by it after the list
  // has been opened again. Ordering by it keeps the lines in the order they were entered, with the
  // newest last.
  cols.prepend("auto");
  q_lines->open(conn_,
                QStringLiteral("select ") + cols.join(", ") + QStringLiteral(" from ") + trade::kindInfo(doc_kind).lines +
                    QStringLiteral(" where inv_no = :pinv_no order by auto"),
                {{":pinv_no", invNo}});
}

void Tinstock::DataSource4DataChange() {
  if (q_lines->isEmpty()) return;
  trade::Line l = trade::lineFrom([this](const QString &c) { return q_lines->value(c); });
  l.autoKey = q_lines->value("auto").toLongLong();
  // While a line is being added, line_ holds the unsaved new line, and a move in the grid must not
  // replace it with a stored one. An empty list leaves line_ as it was.
  if (line_mode == "add") return;
  line_ = l;
}

// With 5 documents and position 4, first and previous are enabled, next and last are not. Refresh
// stays enabled without any document, since others may have been added meanwhile.
void Tinstock::updateBrowseButtons() {
  const bool any = count_ > 0;
  for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22}) b->setEnabled(any || b == Button22);
  if (any) {
    Button18->setEnabled(position_ > 0);
    Button20->setEnabled(position_ > 0);
    Button19->setEnabled(position_ < count_ - 1);
    Button21->setEnabled(position_ < count_ - 1);
  }
  // Edit and delete only while a document is shown.
  const bool shown = mode_ == "normal" && !header_.inv_no.isEmpty();
  SpeedButton4->setEnabled(shown);
  SpeedButton3->setEnabled(shown);
}

// The counterpart of editingState: saving and cancelling are off, the line buttons are back.
// updateBrowseButtons comes last because it turns edit and delete off again when no document is
// shown.
void Tinstock::browseState() {
  for (QToolButton *b : {SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2, SpeedButton5}) b->setEnabled(true);
  SpeedButton6->setEnabled(false);
  Button88->setEnabled(false);
  SpeedButton9->setEnabled(true);
  SpeedButton10->setEnabled(doc_kind == 1 || doc_kind == 2 || doc_kind == 7 || doc_kind == 8);
  SpeedButton7->setEnabled(doc_kind == 2);
  Button10->setEnabled(false);
  for (QWidget *w : {static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(BitBtn2), static_cast<QWidget *>(BitBtn3),
                     static_cast<QWidget *>(Shape1)})
    w->setVisible(true);
  updateBrowseButtons();
}

// While a header is being entered or changed, only saving, cancelling and the party search remain.
// The line buttons are hidden because lines belong to a saved header.
void Tinstock::editingState() {
  Button88->setEnabled(true);
  SpeedButton6->setEnabled(true);
  Button10->setEnabled(true);
  for (QToolButton *b : {SpeedButton1, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5, SpeedButton9, SpeedButton10,
                         SpeedButton7})
    b->setEnabled(false);
  for (QPushButton *b : {Button20, Button18, Button19, Button21, Button22}) b->setEnabled(false);
  for (QWidget *w : {static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(BitBtn2), static_cast<QWidget *>(BitBtn3),
                     static_cast<QWidget *>(Shape1)})
    w->setVisible(false);
}

void Tinstock::unlockHeader(bool on) {
  for (QLineEdit *e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit3, DBEdit6})
    e->setReadOnly(!on);
  // Number and due date stay read-only in any mode: the number comes from the numbering, the due
  // date from date and credit term.
  DBEdit2->setReadOnly(true);
  DBEdit4->setReadOnly(true);
  ComboBox1->setEnabled(on);
  ComboBox3->setEnabled(on);
}

void Tinstock::Button20Click() {
  guardEvent([this] { ShowDocumentAt(0); });
}
void Tinstock::Button18Click() {
  guardEvent([this] { ShowDocumentAt(qMax(0, position_ - 1)); });
}
void Tinstock::Button19Click() {
  // Without documents count_ - 1 is -1, which ShowDocumentAt turns into 0.
  guardEvent([this] { ShowDocumentAt(qMin(count_ - 1, position_ + 1)); });
}
void Tinstock::Button21Click() {
  guardEvent([this] { ShowDocumentAt(count_ - 1); });
}
void Tinstock::Button22Click() {
  guardEvent([this] {
    // Counts again to take in documents saved or deleted elsewhere, then goes to the last one and
    // not back to the one shown before.
    CountDocuments();
    ShowDocumentAt(count_ - 1);
  });
}

// ------------------------------------------------------------------ new, edit, cancel, close

void Tinstock::SpeedButton1Click() {
  guardEvent([this] {
    mode_ = QStringLiteral("add");
    ComboBox3->setEditText(QString());
    ComboBox3->setEditText(globals().duty_staff_name);
    unlockHeader(true);
    // Kept for cancelling. With 12 documents and position 3 the new one gets position 12 and count
    // 13, and SpeedButton6Click goes back to 3 and 12.
    savedPosition_ = position_;
    savedCount_ = count_;
    position_ = count_;
    count_ = count_ + 1;
    editingState();
    clearHeaderBoxes();
    instock_cust_no.clear();
    instock_cust_name.clear();
    instock_cust_card.clear();
    instock_cust_birth.clear();
    DBEdit6->setText(QStringLiteral("0"));
    temp_no_ = front::newTempBillNo();
    // The kept columns stay what the last loaded document held.
    header_.inv_date = todayText();
    header_.inv_no = temp_no_;
    header_.of_no = globals().cfg_of_no;
    header_.inv_type = QString::number(doc_kind);
    header_.fg_ok = 0;
    header_.discount = 0.0;
    // The VAT kinds start with a rate of 7 percent, the flat-tax kinds with 0.
    header_.tax_rate = trade::isVatKind(doc_kind) ? 7.0 : 0.0;
    for (QString *c : {&header_.cust_no, &header_.cust_name, &header_.sale_no, &header_.sale_name, &header_.cust_cre,
                       &header_.ref_order, &header_.due_date})
      *c = QString();
    header_.cust_disc = 0.0;
    DBEdit2->setText(temp_no_);
    DBEdit1->setText(header_.inv_date);
    // Opening the list on the temporary number takes the lines of the former document off the
    // screen, so that the totals start from this document.
    reopenLines(temp_no_);
    totals_ = {};
    ComputeTotals();
    Edit2->setFocus();
  });
}

void Tinstock::SpeedButton4Click() {
  // Without a document there is nothing to edit.
  if (header_.inv_no.isEmpty()) return;
  editingState();
  // From here on, reloads are held back by mode_, and only the header can be changed until it is
  // saved or cancelled.
  mode_ = QStringLiteral("edit");
  unlockHeader(true);
  ComboBox3->setFocus();
}

// Throws away what was typed by loading the stored document again. mode_ has to be normal before
// ShowDocumentAt is called, which would otherwise return without loading anything.
void Tinstock::SpeedButton6Click() {
  guardEvent([this] {
    if (mode_ == "add") {
      position_ = savedPosition_;
      count_ = savedCount_;
    }
    mode_ = QStringLiteral("normal");
    ShowDocumentAt(position_);
    unlockHeader(false);
    PageControl1->setCurrentWidget(TabSheet1);
    browseState();
    ShowParty();
    Edit2->setFocus();
  });
}

void Tinstock::SpeedButton2Click() { settings::closeForm(this); }

// ------------------------------------------------------------------ party and due date

registers::SupplierPickTarget::Fields Tinstock::supplierPickFields() {
  Fields f;
  f.instock_cust_no = &instock_cust_no;
  f.instock_cust_name = &instock_cust_name;
  f.instock_cust_birth = &instock_cust_birth;
  f.instock_cust_card = &instock_cust_card;
  f.Edit2 = Edit2;
  f.Edit3 = Edit3;
  f.Edit4 = Edit4;
  f.Edit9 = Edit9;
  f.Edit11 = Edit11;
  f.Edit12 = Edit12;
  f.Edit13 = Edit13;
  f.Edit14 = Edit14;
  f.ComboBox1 = ComboBox1;
  f.DBEdit6 = DBEdit6;
  return f;
}

// Works out the due date from the date in header_ and the term in the box, and keeps header and
// box in step. Both inputs have to be up to date before the call.
void Tinstock::SetDueDate() {
  const QString due = DueDateForTerm(header_.inv_date, ComboBox1->currentText());
  header_.due_date = due;
  DBEdit4->setText(due);
}

// Runs when a credit term is picked or confirmed with Enter. Besides the due date it stores the
// staff member's name and looks up the number that goes with it; outside add and edit it only
// moves the focus.
void Tinstock::termChosen() {
  if (mode_ != "add" && mode_ != "edit") {
    DBEdit4->setFocus();
    return;
  }
  guardEvent([this] {
    header_.sale_name = ComboBox3->currentText();
    header_.sale_no = trade::staffNoOf(conn_, ComboBox3->currentText());
    SetDueDate();
  });
  DBEdit4->setFocus();
}

void Tinstock::fillPartyList() {
  // The table name comes from the kind, suppliers or customers, and not from user input, which is
  // why it can be put into the statement directly.
  q_party->open(conn_, QStringLiteral("select cust_no, cust_name from ") + partyWord() +
                           QStringLiteral(" order by cust_name"));
}

void Tinstock::choosePartyFrom(const trade::Party &p, bool byCode) {
  party_ = p;
  // By code the discount is 0 for even kinds; from the search page only for kinds 2 and 4.
  const bool zero = byCode ? trade::isVatKind(doc_kind) : (doc_kind == 2 || doc_kind == 4);
  party_.cust_disc = zero ? shop::Money() : p.cust_disc;
  instock_cust_no = p.cust_no;
  instock_cust_name = p.cust_name;
  instock_cust_card = p.cust_card;
  instock_cust_birth = p.cust_birth;
  // The term has to be in the box before SetDueDate runs, since that reads the box and not
  // header_.cust_cre.
  ComboBox1->setEditText(p.cust_cre);
  header_.cust_cre = p.cust_cre;
  header_.discount = party_.cust_disc;
  SetDueDate();
  // Changing the party of an existing document keeps its reference; a new document starts without
  // one.
  header_.ref_order = mode_ == "edit" ? header_.ref_order : QString();
  // ShowParty puts the header's staff back: keep what is in the box now.
  const QString staff = ComboBox3->currentText();
  ShowParty();
  ComboBox3->setEditText(staff);
  DBEdit4->setText(header_.due_date);
}

void Tinstock::Edit2KeyPress() {
  if (mode_ != "add" && mode_ != "edit") return;
  const QString code = Edit2->text();
  // Enter in an empty box opens the search page and hides the toolbar. Button7Click and
  // Button3Click show it again on the way back.
  if (code.isEmpty()) {
    Panel2->setVisible(false);
    PageControl1->setCurrentWidget(fine_cust_mobile);
    RadioGroup2->setItemIndex(1);
    Edit26->setFocus();
    return;
  }
  if (code == "+") return;
  guardEvent([&] {
    const auto p = trade::loadParty(conn_, doc_kind, code);
    // An unknown code leaves party_ as it was; only the box is emptied for another try.
    if (!p) {
      dlg::ShowMessage(kNoParty);
      Edit2->clear();
      Edit2->setFocus();
      return;
    }
    choosePartyFrom(*p, true);
    ComboBox3->setFocus();
  });
}

// Takes the current row of the search list. Its two columns are not enough, so the full record is
// loaded by code; it may have been deleted since the list was opened, hence the check.
void Tinstock::Button7Click() {
  Panel2->setVisible(true);
  PageControl1->setCurrentWidget(TabSheet1);
  guardEvent([this] {
    const auto p = trade::loadParty(conn_, doc_kind, q_party->str("cust_no"));
    if (!p) {
      dlg::ShowMessage(kNoParty);
      Edit2->clear();
    } else {
      choosePartyFrom(*p, false);
      if (mode_ == "edit") SetDueDate();
    }
    ComboBox3->setFocus();
  });
}

void Tinstock::Button3Click() {
  Panel2->setVisible(true);
  PageControl1->setCurrentWidget(TabSheet1);
  Edit2->setFocus();
}

void Tinstock::Button10Click() {
  ComboBox3->setFocus();
  auto &g = globals();
  // Opens the supplier or the customer register, depending on the kind. The mode set before
  // opening tells that window how it was called, so it has to be set first.
  if (trade::isSupplierKind(doc_kind)) {
    g.supp_picker_mode = QStringLiteral("1");
    windows::open(QStringLiteral("TRef_Supply_Sql"));
  } else {
    g.cust_picker_mode = QStringLiteral("1");
    windows::open(QStringLiteral("TRef_Cust_Sql"));
  }
}

// ------------------------------------------------------------------ numbering, save, delete

bool Tinstock::NextDocumentNumber(front::NumberPlan &plan) {
  plan = front::prepareNumber(conn_, trade::kindHead(prefixes_, doc_kind), trade::kindInfo(doc_kind).counter);
  for (const QString &m : plan.messages) dlg::ShowMessage(m);
  return plan.number_ok;
}

// Saves the header in three stages: check the boxes, build a complete copy, write it in one
// transaction. header_ and mode_ change only after the write has succeeded, so a refused save
// leaves the window in add or edit mode with the input in place.
void Tinstock::Button88Click() {
  guardEvent([this] {
    // The party boxes may have been filled by the supplier register.
    if (instock_cust_no != party_.cust_no && !instock_cust_no.isEmpty()) {
      // Only code, name, card and birth are carried over. Address and contact data are in the
      // boxes already and are not part of the header.
      party_.cust_no = instock_cust_no;
      party_.cust_name = instock_cust_name;
      party_.cust_card = instock_cust_card;
      party_.cust_birth = instock_cust_birth;
    }
    if (!IsValidBuddhistDateText(DBEdit1->text())) {
      dlg::ShowMessage(QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
      return;
    }
    if (ComboBox1->currentText().isEmpty()) {
      dlg::ShowMessage(QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."));
      return;
    }
    if (ComboBox3->currentText().isEmpty()) {
      dlg::ShowMessage(QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
      return;
    }
    PageControl1->setCurrentWidget(TabSheet1);
    // The first three checks return at once. The next two are both made before stopping, so a
    // wrong term and a missing party are reported in the same attempt.
    bool stop = false;
    if (!IsCreditTerm(ComboBox1->currentText())) {
      dlg::ShowMessage(QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
      ComboBox1->setFocus();
      stop = true;
    }
    if (party_.cust_no.trimmed().isEmpty()) {
      dlg::ShowMessage(QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
      stop = true;
    }
    if (stop) return;
    // The discount must be a number before anything is written.
    const shop::Money discount = numberIn(DBEdit6->text());
    const bool add = mode_ == "add";
    front::NumberPlan plan;
    bool ok = true;
    if (add) {
      ok = NextDocumentNumber(plan);
      DBEdit2->setText(plan.next_number);
    } else {
      // The discount box may have changed since the lines were loaded. A new document has no lines
      // yet, so the totals worked out when it was started still hold.
      ComputeTotals();
    }
    if (!ok) {
      dlg::ShowMessage(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."));
      return;
    }
    trade::Header h = header_;
    // The time is taken when the document is first saved; later edits keep it.
    if (add) h.inv_time = PadTimeText(timeText());
    h.cust_no = party_.cust_no;
    h.cust_name = party_.cust_name;
    h.sale_name = ComboBox3->currentText();
    h.sale_no = trade::staffNoOf(conn_, ComboBox3->currentText());
    h.ref_order = DBEdit3->text();
    // "สด" is cash: such a document counts as paid at once with 1, any credit term starts as open
    // with 0.
    h.fg_ok = ComboBox1->currentText() == QStringLiteral("สด") ? 1 : 0;
    h.cust_cre = ComboBox1->currentText();
    h.cust_disc = discount;
    h.discount = discount;
    h.total = totals_.total;
    h.tax = totals_.tax;
    h.sum_total = totals_.sum_total;
    h.fg_bill = 0;
    h.inv_date = DBEdit1->text();
    // Computed again from the two boxes, so the stored due date fits the stored date and term even
    // if no exit handler ran.
    const QString due = DueDateForTerm(DBEdit1->text(), ComboBox1->currentText());
    h.due_date = due;
    // The box is updated before billingKey reads it in the next statement, so both date arguments
    // are the same.
    DBEdit4->setText(due);
    h.p_bill = front::billingKey(due, DBEdit4->text(), h.inv_no, h.cust_no);
    h.of_no = globals().cfg_of_no;
    const bool saved = front::runSaveTransaction(conn_, [&] { trade::saveHeader(conn_, doc_kind, h, add, plan); });
    if (!saved) {
      dlg::ShowMessage(kLock);
      // The prepared number was already shown; after a failed save the box returns to the
      // temporary one, and a new attempt prepares a number afresh.
      if (add) DBEdit2->setText(temp_no_);
      return;
    }
    header_ = h;
    mode_ = QStringLiteral("normal");
    unlockHeader(false);
    CountDocuments();
    // The new document need not be the last in number order, so its position is looked up after
    // counting again.
    position_ = trade::positionOf(conn_, doc_kind, trade::kindHead(prefixes_, doc_kind), h.inv_no);
    browseState();
    DBEdit2->setFocus();
    ShowDocumentAt(position_);
  });
}

// Deletes a header only when it has no lines left, so that no line remains without its header. The
// user is asked twice, the second time after the check for lines.
void Tinstock::SpeedButton3Click() {
  guardEvent([this] {
    if (dlg::MessageDlg(QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... "
                                       "ยืนยันการลบหรือไม่ ? "),
                        dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes)
      return;
    const QString no = header_.inv_no;
    const int lines = conn_.scalar(QStringLiteral("select count(*) from ") + trade::kindInfo(doc_kind).lines +
                                       QStringLiteral(" where inv_no = :pinv_no"),
                                   {{":pinv_no", no}})
                          .toInt();
    if (lines > 0) {
      dlg::ShowMessage(QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
      return;
    }
    const bool yes = dlg::MessageDlg(QStringLiteral("ยืนยันการลบใบสำคัญ .. "), dlg::MsgType::Confirmation,
                                     dlg::Yes | dlg::No) == dlg::Yes;
    // The second answer decides only about the header. The counters are rebuilt with either
    // answer.
    DeleteDocumentAndRebuildCounters(yes);
    browseState();
  });
}

void Tinstock::DeleteDocumentAndRebuildCounters(bool deleteIt) {
  if (deleteIt) {
    trade::deleteHeader(conn_, doc_kind, header_.inv_no);
    CountDocuments();
    // The number is cleared first, so that the deleted document does not stay current if none is
    // left to show.
    header_.inv_no = QString();
    ShowDocumentAt(qMax(0, count_ - 1));
  }
  // Rebuilding the counters is a transaction of its own. If it fails, the deletion stands and the
  // user is told to set the numbers by hand.
  const bool ok = front::runSaveTransaction(conn_, [this] { trade::rebuildCounters(conn_, prefixes_, globals().install_id); });
  if (!ok) dlg::ShowMessage(QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ..."));
}

// ------------------------------------------------------------------ search page

void Tinstock::SpeedButton5Click() {
  Panel2->setVisible(false);
  PageControl1->setCurrentWidget(Inv_Seek);
  static const char *captions[] = {"ค้นหาเลขใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า"};
  Label13->setText(QString::fromUtf8(captions[qBound(0, RadioGroup3->itemIndex(), 2)]));
  Edit15->clear();
  Edit15->setFocus();
}

void Tinstock::searchList(bool filtered) {
  static const char *cols[] = {"inv_no", "inv_date", "cust_name"};
  const QString col = QString::fromLatin1(cols[qBound(0, RadioGroup3->itemIndex(), 2)]);
  // The list is limited to numbers whose first five characters equal the prefix of the kind, so a
  // prefix must be five characters long to match. Dialect writes the substring function in the
  // form the database in use understands.
  QString sql = QStringLiteral("select inv_no, inv_date, cust_name from ") + trade::kindInfo(doc_kind).header +
                QStringLiteral(" where ") + db::Dialect(globals().install_id).substr("inv_no", 1, 5) +
                QStringLiteral(" = :phead");
  widgets::Binds b = {{":phead", trade::kindHead(prefixes_, doc_kind)}};
  // The column name comes from the fixed table above, while the typed text is bound as a value.
  // "67" is searched as "67%", so it matches from the beginning of the column.
  if (filtered) {
    sql += QStringLiteral(" and ") + col + QStringLiteral(" like :ptext");
    b.push_back({":ptext", Edit15->text() + "%"});
  }
  sql += QStringLiteral(" order by ") + col;
  q_search->open(conn_, sql, b);
}

void Tinstock::RadioGroup3Click() {
  static const char *captions[] = {"ค้นหาเลขที่ใบสำคัญ", "ค้นหาวันที่ใบสำคัญ", "ค้นหาชื่อลูกค้า"};
  Label13->setText(QString::fromUtf8(captions[qBound(0, RadioGroup3->itemIndex(), 2)]));
  // A new search column lists all documents again in the order of that column; the typed text is
  // used only with Enter or Button25.
  guardEvent([this] { searchList(false); });
}

void Tinstock::Button24Click() {
  guardEvent([this] { searchList(false); });
}

void Tinstock::Button25Click() {
  if (Edit15->text().isEmpty()) {
    dlg::ShowMessage(QStringLiteral("ไม่มีรายการค้นหา..."));
    return;
  }
  guardEvent([this] { searchList(true); });
  DBGrid4->setFocus();
}

// Returns to the document page with the chosen document. With no result there is just a message,
// and the window goes back to the document it showed before.
void Tinstock::Button6Click() {
  guardEvent([this] {
    if (q_search->isOpen() && !q_search->isEmpty()) {
      // The position of the chosen document in number order, whatever the result's order.
      const QString no = q_search->str("inv_no");
      position_ = trade::positionOf(conn_, doc_kind, trade::kindHead(prefixes_, doc_kind), no);
      ShowDocumentAt(position_);
    } else {
      dlg::ShowMessage(QStringLiteral("ไม่พบรายการที่ค้นหา...."));
    }
  });
  Panel2->setVisible(true);
  PageControl1->setCurrentWidget(TabSheet1);
}

// ------------------------------------------------------------------ print, help, unlock

void Tinstock::SpeedButton9Click() {
  auto &g = globals();
  // Print windows read the number from the global, so it is set from the box for every kind,
  // before any return.
  g.print_doc_no = DBEdit2->text();
  if (doc_kind >= 7) return;
  g.print_doc_kind = doc_kind;
  g.print_doc_variant = 1;
  if (doc_kind <= 2) return;
  // Purchases, kinds 3 and 4, print with TfPrnORD8, purchase orders, kinds 5 and 6, with
  // TfPrnORD3. A hook that is set gets this class name in place of a preview.
  const QString cls = doc_kind <= 4 ? QStringLiteral("TfPrnORD8") : QStringLiteral("TfPrnORD3");
  if (printHook()) {
    printHook()(cls);
    return;
  }
  guardEvent([&] {
    QWidget *w = windows::create(cls);
    // A window that cannot print is deleted here, because nobody else knows of it yet. The cast
    // also gives null when nothing was created, and deleting null does nothing.
    auto *host = dynamic_cast<printing::PrintHost *>(w);
    if (!host) {
      delete w;
      return;
    }
    host->setRequest({DBEdit2->text(), doc_kind, 1, QString()});
    host->mainReport().preview();
  });
}

void Tinstock::Image2Click() {
  if (doc_kind == 3 || doc_kind == 4) shell::openHelpFile(QStringLiteral("help_Brenholm\\bh_in_stock.mp4"));
}

// Lets a second user with level 1 to 3 release line editing without a new login. The login itself
// does not change, only edit_permission of this window, until Button15 or Button17 takes it back.
void Tinstock::Button16Click() {
  guardEvent([this] {
    const auto u = passwords::checkUser(conn_, Edit18->text(), Edit19->text());
    if (u && u->ac1 >= 1 && u->ac1 <= 3) {
      edit_permission = true;
      Edit18->setVisible(false);
      Edit19->setVisible(false);
      Button15->setVisible(true);
    } else {
      dlg::ShowMessage(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
      Edit18->setFocus();
    }
  });
}

void Tinstock::Button15Click() {
  edit_permission = false;
  Panel17->setVisible(false);
}

void Tinstock::Button17Click() {
  edit_permission = false;
  Panel17->setVisible(false);
}

// ------------------------------------------------------------------ totals

void Tinstock::ComputeTotals() {
  const shop::Money b = widgets::parseNumber(DBEdit6->text()).value_or(0.0);
  std::vector<trade::Line> lines;
  for (int i = 0; i < q_lines->count(); ++i) {
    trade::Line l;
    l.pro_qty = widgets::variantNumber(q_lines->valueAt(i, "pro_qty"));
    // Only the four columns the calculation needs are copied; the other fields of the line stay at
    // their defaults.
    l.unit_price = widgets::variantNumber(q_lines->valueAt(i, "unit_price"));
    l.discount = widgets::variantNumber(q_lines->valueAt(i, "discount"));
    l.tax_rate = widgets::variantNumber(q_lines->valueAt(i, "tax_rate"));
    lines.push_back(l);
  }
  totals_ = trade::totalsOf(lines, doc_kind, type_vat, b);
  Label55->setText(totals_.total.text());
  Label19->setText(totals_.discount.text());
  Label16->setText(totals_.tax.text());
  Panel3->setText(totals_.sum_total.text());
  const bool vat = trade::isVatKind(doc_kind);
  for (QLabel *l : {Label60, Label16, Label62}) l->setVisible(vat);
}

// ------------------------------------------------------------------ lines

void Tinstock::BitBtn1Click() {
  // A line needs a stored header, so nothing happens while a header is being entered or when no
  // document is shown.
  if (header_.inv_no.isEmpty() || mode_ != "normal") return;
  guardEvent([this] {
    // Set before the panel is opened, so that a row change in the grid no longer overwrites line_.
    line_mode = QStringLiteral("add");
    BeginLineAdd();
    OpenLinePanel(false);
  });
}

// Prepares an empty line in line_ for the current document. Button2Click calls it again after each
// saved line, so that the next one does not inherit product, batch or marks.
void Tinstock::BeginLineAdd() {
  trade::Line l;   // texts empty, amounts, rates and marks 0
  l.inv_no = header_.inv_no;
  l.pro_qty = 1.0;
  l.earn = 1.0;
  l.v_status = QStringLiteral("0");
  l.cut_stock = QStringLiteral("0");
  line_ = l;
  Panel2->setEnabled(false);
  Panel8->setVisible(true);
}

// Sorted by the column that is searched, so that products with the same beginning stand together.
// The column name is one of three fixed ones.
void Tinstock::openProductList() {
  static const char *cols[] = {"pro_no", "pro_name", "pro_group"};
  q_products->open(conn_, QStringLiteral("select pro_no, pro_name, pro_group from product order by ") +
                              QString::fromLatin1(cols[qBound(0, RadioGroup1->itemIndex(), 2)]));
}

void Tinstock::OpenLinePanel(bool forEdit) {
  DBGrid6->setVisible(false);
  // Purchase orders, kinds 5 and 6, have no batch yet: the boxes are hidden, and SaveLine stores
  // no batch for them.
  const bool batches = !(doc_kind == 5 || doc_kind == 6);
  for (QWidget *w : {static_cast<QWidget *>(LabelBatch), static_cast<QWidget *>(DBEdit17), static_cast<QWidget *>(Button23),
                     static_cast<QWidget *>(LabelDetail2), static_cast<QWidget *>(DBEdit18)})
    w->setVisible(batches);
  if (!q_products->isOpen()) openProductList();
  // Editing puts the product list on the line's own product. If it is not found, the list keeps
  // its row.
  const int row = q_products->findExactNoCase("pro_no", line_.pro_no);
  if (row >= 0) q_products->moveTo(row);
  for (QToolButton *b : {SpeedButton5, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2}) b->setEnabled(false);
  Edit1->setText(QStringLiteral("1"));
  Panel8->setVisible(true);
  Panel2->setEnabled(false);
  if (forEdit) {
    LoadProductForLine();
    MaskEdit1->setFocus();
    return;
  }
  Button2->setEnabled(true);
  // The product on the current row is read only to fill unit, warranty and stock as a first
  // display.
  product_ = readProduct("pro_no", q_products->str("pro_no"));
  Edit5->setText(QStringLiteral("1"));
  Edit7->setText(product_ ? product_->pro_unit : QString());
  Edit10->setText(QStringLiteral("0"));
  Edit6->setText(QStringLiteral("0"));
  MaskEdit1->clear();
  DBEdit17->clear();
  DBEdit18->clear();
  DBEdit19->setText(product_ ? product_->warn_term : QString());
  stock_ = product_ ? BatchStock(product_->pro_no, QString()) : shop::Money();
  Edit1->setText(stock_.plain());
  // Forgotten again on purpose: Button2Click refuses a line without product_, so the user has to
  // pick a product before a new line can be saved.
  product_.reset();
  MaskEdit1->setFocus();
}

// Reads the first product whose column equals the value, or nothing. The column name is put into
// the statement directly and must come from a fixed list; the value is bound.
std::optional<Tinstock::ProductRow> Tinstock::readProduct(const QString &column, const QString &value) {
  db::Query q(conn_);
  q.add(QStringLiteral("select * from product where ") + column + QStringLiteral(" = :pvalue"));
  q.bind(":pvalue", value);
  q.open();
  if (q.eof()) return std::nullopt;
  ProductRow p;
  p.pro_no = q.str("pro_no");
  p.pro_name = q.str("pro_name");
  p.pro_group = q.str("pro_group");
  p.pro_unit = q.str("pro_unit");
  p.warn_term = q.str("warn_term");
  p.cut_stock = q.str("cut_stock");
  p.lot_default = q.str("lot_default");
  p.pro_bprice = widgets::variantNumber(q.value("pro_bprice"));
  p.pro_sprice = widgets::variantNumber(q.value("pro_sprice"));
  // The five price levels lie at 0 to 4: pro_sprice is the first, and pro_sp2 to pro_sp5 go to 1
  // to 4, hence i - 1.
  p.pro_sp[0] = p.pro_sprice;
  for (int i = 2; i <= 5; ++i) p.pro_sp[i - 1] = widgets::variantNumber(q.value(QStringLiteral("pro_sp%1").arg(i)));
  p.pro_total = widgets::variantNumber(q.value("pro_total"));
  p.tax_rate = widgets::variantNumber(q.value("tax_rate"));
  return p;
}

// stock_flag steers two later steps: where Enter goes from the quantity box, and whether SaveLine
// takes the product's own tax rate and sets the stock posting mark ("1") or uses a rate of 7
// ("0").
void Tinstock::setStockFlag() {
  Edit1->setVisible(true);
  DBEdit19->setVisible(true);
  QPalette pal = Shape4->palette();
  if (doc_kind <= 4) {
    stock_flag = QStringLiteral("1");
    pal.setColor(QPalette::Window, Qt::blue);
    Label25->setText(QStringLiteral("ปรับ Stock"));
  } else if (doc_kind == 5) {
    stock_flag = QStringLiteral("0");
    pal.setColor(QPalette::Window, Qt::green);
    Label25->setText(QStringLiteral("ไม่ปรับ Stock"));
  }
  Shape4->setPalette(pal);
}

void Tinstock::productBoxEnter() {
  const QString t = MaskEdit1->text();
  if (t.isEmpty()) return;
  setStockFlag();
  guardEvent([&] {
    static const char *cols[] = {"pro_no", "pro_name", "pro_group"};
    const QString col = QString::fromLatin1(cols[qBound(0, RadioGroup1->itemIndex(), 2)]);
    if (!q_products->isOpen()) openProductList();
    const int row = q_products->findPrefix(col, t);
    if (row >= 0) {
      q_products->moveTo(row);
      // The typed beginning is replaced by the full value of the product found, so the user sees
      // which one was taken.
      MaskEdit1->setText(q_products->str(col));
    }
    qty_before_ = widgets::parseNumber(Edit5->text()).value_or(0.0);
    LoadProductForLine();
  });
  DBGrid3->setFocus();
}

// Fills the line panel from the chosen product. A new line starts with quantity 1, no discount and
// today's date as batch; an edited line keeps its own batch, unit, quantity, price and discount
// from line_.
void Tinstock::LoadProductForLine() {
  static const char *cols[] = {"pro_no", "pro_name", "pro_group"};
  const QString col = QString::fromLatin1(cols[qBound(0, RadioGroup1->itemIndex(), 2)]);
  const auto p = readProduct(col, q_products->str(col));
  if (!p) return;
  product_ = p;
  QString batch, unit = p->pro_unit;
  // The purchase price is only the starting value. On sales PriceForQuantity replaces it, when a
  // price level applies, as soon as the quantity box is left.
  shop::Money qty = 1.0, price = p->pro_bprice;
  double disc = 0;
  if (line_mode != "edit") {
    // Remembered for the message that names the default batch if the user does not make the new
    // batch the default.
    lot_default_ = p->lot_default;
    batch = todayText();
    line_.of_no = globals().cfg_of_no;
  } else {
    batch = line_.attrib;
    unit = line_.pro_unit;
    qty = line_.pro_qty;
    price = line_.unit_price;
    disc = line_.discount;
    line_.of_no = header_.of_no;
  }
  line_.cut_stock = p->cut_stock;
  line_.s_price = 0.0;
  QPalette pal = Shape4->palette();
  // The mark shows whether this product is kept in stock: blue when saving adjusts the stock,
  // white when it does not.
  pal.setColor(QPalette::Window, p->cut_stock != "0" ? Qt::blue : Qt::white);
  Shape4->setPalette(pal);
  Label25->setText(p->cut_stock != "0" ? QStringLiteral("ปรับ Stock") : QStringLiteral("ไม่ปรับ Stock"));
  // The quantity before the change. Button2Click needs it to judge how much an edited line may
  // grow or shrink.
  qty_before_ = qty;
  stock_ = p->pro_total + BatchStock(p->pro_no, batch);
  Edit1->setText(stock_.plain());
  Edit5->setText(qty.plain());
  Edit7->setText(unit);
  Edit10->setText(price.plain());
  Edit6->setText(shop::Money(disc).plain());
  MaskEdit1->setText(RadioGroup1->itemIndex() == 1 ? p->pro_name : p->pro_no);
  DBEdit17->setText(batch);
  if (line_mode == "edit") DBEdit18->setText(line_.attrib2);
  // The warranty box keeps the product's term (warn_date is computed from it).
  DBEdit19->setText(p->warn_term);
}

// Runs after a batch was picked. It finds the product again from the text in the box, first as a
// full code, then as the beginning of a name, because the box shows one or the other depending on
// the search column.
void Tinstock::LoadProductAndBatch() {
  if (MaskEdit1->text().isEmpty()) return;
  int row = q_products->findExactNoCase("pro_no", MaskEdit1->text());
  if (row < 0) row = q_products->findPrefix("pro_name", MaskEdit1->text());
  if (row >= 0) q_products->moveTo(row);
  const auto p = readProduct("pro_no", q_products->str("pro_no"));
  if (!p) return;
  product_ = p;
  MaskEdit1->setText(RadioGroup1->itemIndex() == 1 ? p->pro_name : p->pro_no);
  const QString batch = DBEdit17->text();
  shop::Money qty = 1.0;
  // An edited line keeps its quantity only while the product stays the same. With another product
  // the old quantity means nothing and starts at 0.
  if (line_mode == "edit") qty = p->pro_no == line_.pro_no ? line_.pro_qty : shop::Money(0.0);
  const bool sale = doc_kind <= 2 || doc_kind >= 7;
  // What this batch cost when it was bought is kept with the line as s_price.
  line_.s_price = BatchPurchasePrice(p->pro_no, batch);
  line_.cut_stock = p->cut_stock;
  stock_ = BatchStock(p->pro_no, batch);
  Edit1->setText(stock_.plain());
  Edit5->setText(qty.plain());
  Edit7->setText(p->pro_unit);
  Edit10->setText((sale ? p->pro_sprice : p->pro_bprice).plain());
  Edit6->setText(QStringLiteral("0"));
  DBEdit19->setText(p->warn_term);
  if (RadioGroup1->itemIndex() == 0) Edit5->setFocus();
  else DBGrid3->setFocus();
}

shop::Money Tinstock::BatchStock(const QString &proNo, const QString &batch) {
  return trade::batchStock(conn_, proNo, batch);
}

shop::Money Tinstock::BatchPurchasePrice(const QString &proNo, const QString &batch) {
  return trade::batchPurchasePrice(conn_, proNo, batch);
}

// Sets the price that fits the quantity from the price levels loaded at activation and the five
// prices of the product. An unreadable quantity or an empty result leaves the price box untouched,
// so a price typed by hand can remain.
void Tinstock::PriceForQuantity(const QString &quantityText) {
  if (!product_) return;
  const auto q = widgets::parseNumber(quantityText);
  if (!q) return;
  shop::ProductPrices prices;
  for (int i = 0; i < 5; ++i) prices.price[i] = product_->pro_sp[i];
  const QString p = shop::priceForQuantity(levels_, prices, *q);
  if (!p.isEmpty()) Edit10->setText(p);
}

void Tinstock::BitBtn3Click() {
  // Without permission the first press only opens the unlock panel. After unlocking, the button
  // has to be pressed again.
  if (!edit_permission) {
    Panel17->setVisible(true);
    Edit18->clear();
    Edit19->clear();
    Edit18->setVisible(true);
    Edit19->setVisible(true);
    Button15->setVisible(false);
    Edit18->setFocus();
    return;
  }
  if (q_lines->isEmpty()) {
    dlg::ShowMessage(QStringLiteral("ไม่มีรายการแก้ไข..."));
    return;
  }
  guardEvent([this] {
    // Copies the current row into line_ once more, because after adding lines it may still hold
    // the empty new line. This has to happen before line_mode changes.
    DataSource4DataChange();
    line_mode = QStringLiteral("edit");
    Panel2->setEnabled(false);
    OpenLinePanel(true);
  });
}

// Leaves the line panel without saving. line_mode goes back first so that line_ follows the grid
// again. All header buttons are enabled in one go, and updateBrowseButtons then turns off those
// that do not fit the document shown.
void Tinstock::Button1Click() {
  line_mode = QStringLiteral("normal");
  Panel2->setEnabled(true);
  Panel8->setVisible(false);
  for (QToolButton *b : {SpeedButton5, SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton2}) b->setEnabled(true);
  updateBrowseButtons();
  DBGrid2->setFocus();
}

void Tinstock::Button2Click() {
  guardEvent([this] {
    if (MaskEdit1->text().isEmpty() || !product_) {
      dlg::ShowMessage(QStringLiteral("ยังไม่ได้ใส่รายการสิยค้า...."));
      return;
    }
    const QString batch = DBEdit17->text();
    // The same product and batch may not be bought in twice, since stock and purchase price are
    // looked up by that pair. Editing is exempt, as the line would find itself.
    if (trade::isPurchaseKind(doc_kind) && line_mode == "add" && trade::batchExists(conn_, product_->pro_no, batch)) {
      dlg::ShowMessage(QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + product_->pro_no + QStringLiteral("  ") + batch +
                       QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "));
      return;
    }
    // The boxes must hold numbers before they are compared or stored.
    for (QLineEdit *e : {Edit5, Edit1, Edit6, Edit10})
      if (!IsNumberText(e->text())) return;
    const shop::Money q = numberIn(Edit5->text());
    const shop::Money s = stock_;
    const shop::Money q0 = qty_before_;
    bool enough = true;
    // A stored sale has already been taken from the stock, so editing may use it again: with 3
    // left and 5 on the line, up to 8 can be sold. A purchase cannot fall below what has left the
    // stock: of 10 bought with 4 left, at least 6 must remain. Other kinds are not checked.
    if (doc_kind <= 2) enough = line_mode == "add" ? q <= s : q <= s + q0;
    else if (trade::isPurchaseKind(doc_kind)) enough = line_mode == "add" || q >= q0 - s;
    if (!enough) {
      dlg::ShowMessage(QStringLiteral("จำนวนไม่พอ..."));
      return;
    }
    QString lot;   // null: the product's default batch stays
    if (trade::isPurchaseKind(doc_kind) && line_mode == "add") {
      if (dlg::MessageDlg(QStringLiteral("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... "),
                          dlg::MsgType::Confirmation, dlg::Yes | dlg::No) == dlg::Yes) {
        // A null text would mean "leave the default alone", so an empty batch that the user did
        // choose is turned into an empty but non-null text.
        lot = batch.isNull() ? QStringLiteral("") : batch;
      } else {
        dlg::ShowMessage(QStringLiteral("ใช้  ") + lot_default_ + QStringLiteral("  เป็น Lot Default..."));
      }
    }
    lot_chosen_ = lot;
    // If saving fails, the panel stays open with its input, and the mode does not change.
    if (!SaveLine()) return;
    if (line_mode == "add") {
      // After adding, the panel stays open for the next line. After an edit, the branch below
      // closes it.
      BeginLineAdd();
      // The next line's code is typed over the last one.
      MaskEdit1->setFocus();
      MaskEdit1->selectAll();
    } else {
      line_mode = QStringLiteral("normal");
      Panel8->setVisible(false);
      Panel2->setEnabled(true);
      for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton9})
        b->setEnabled(true);
      updateBrowseButtons();
      // Out of the hidden panel onto the lines, as at the panel's end: left to itself the focus
      // would land on a toolbar button that the next Enter presses.
      DBGrid2->setFocus();
    }
    DBEdit17->clear();
  });
}

// Builds the line from a copy of line_, so that the values without a box, such as the key, the
// purchase price and the office, are carried along. The boxes, the product and the header then
// overwrite the rest. It returns false when the transaction failed, with the list unchanged.
bool Tinstock::SaveLine() {
  trade::Line l = line_;
  const shop::Money q = numberIn(Edit5->text());
  const shop::Money p = numberIn(Edit10->text());
  const double d = numberIn(Edit6->text());   // percent
  l.inv_no = header_.inv_no;
  l.pro_no = product_->pro_no;
  l.pro_name = product_->pro_name;
  l.pro_qty = q;
  l.pro_unit = Edit7->text();
  l.unit_price = p;
  l.discount = d;
  // Kinds 5 and 6 hide the batch box, and what may still be in it must not be stored.
  l.attrib = (doc_kind == 5 || doc_kind == 6) ? QString() : DBEdit17->text();
  l.attrib2 = DBEdit18->text();
  l.cut_stock = product_->cut_stock;
  // The warranty runs from the day of saving, not from the date of the document.
  l.warn_date = PeriodEndForTerm(todayText(), DBEdit19->text());
  if (doc_kind <= 2) l.v_status = type_vat;
  // Date, time and party are repeated on each line. The earlier prices in Button12Click are found
  // by this party code.
  l.inv_date = header_.inv_date;
  l.inv_time = header_.inv_time;
  l.cust_no = header_.cust_no;
  if (l.of_no.isEmpty()) l.of_no = globals().cfg_of_no;
  double rate;
  // With "0" the stock is not touched, so no posting mark is set and the rate is a fixed 7
  // percent. Otherwise the product's own rate applies.
  if (stock_flag == "0") {
    rate = 7;
  } else {
    rate = product_->tax_rate;
    l.stk_post = trade::kindInfo(doc_kind).stkPost;
  }
  l.tax_rate = rate;
  // The first argument is the tax system, 2 for VAT kinds and 1 for flat tax; type_vat decides how
  // VAT is worked out. Price, tax and total come from one calculation, so they fit together.
  const shop::LineAmounts a = shop::lineAmounts(trade::isVatKind(doc_kind) ? 2 : 1, shop::vatStyleOf(type_vat), q, p, d, rate);
  l.price = a.price;
  l.tax = a.tax;
  l.total = a.total;
  trade::LineSave how;
  how.add = line_mode == "add";
  how.lotDefault = lot_chosen_;
  // VAT kinds hide the bill discount, so it counts as 0 whatever the box contains.
  how.billDiscount = trade::isVatKind(doc_kind) ? 0.0 : widgets::parseNumber(DBEdit6->text()).value_or(0.0);
  how.typeVat = type_vat;
  front::BillTotals t;
  // saveLine writes the line and returns the bill's new totals from within the same transaction,
  // so line and header totals are stored together or not at all.
  const bool ok = front::runSaveTransaction(conn_, [&] { t = trade::saveLine(conn_, doc_kind, l, how); });
  if (!ok) {
    dlg::ShowMessage(kLock);
    return false;
  }
  const qint64 editedKey = l.autoKey;
  reopenLines(header_.inv_no);
  ComputeTotals();
  // header_ takes over the stored totals. It is not read again from the database here, and a later
  // header save starts from it.
  header_.total = t.total;
  header_.discount = t.discount;
  header_.tax = t.tax;
  header_.sum_total = t.sum_total;
  if (how.add) {
    // The list is ordered by key, so the line just added is the last one. An edited line is found
    // again by its key, which stays the same when its product or batch changes.
    q_lines->last();
  } else {
    for (int i = 0; i < q_lines->count(); ++i)
      if (q_lines->valueAt(i, "auto").toLongLong() == editedKey) q_lines->moveTo(i);
  }
  Panel19->setVisible(true);
  Timer1->start();
  return true;
}

void Tinstock::Timer1Timer() {
  Panel19->setVisible(false);
  MaskEdit1->clear();
  // QTimer repeats by default, so it is stopped after the first tick.
  Timer1->stop();
}

void Tinstock::BitBtn2Click() {
  if (q_lines->isEmpty()) {
    dlg::ShowMessage(QStringLiteral("ไม่มีรายการลบ..."));
    return;
  }
  guardEvent([this] {
    // Brings line_ in step with the grid, so that the line deleted is the one the user sees
    // selected.
    DataSource4DataChange();
    // Deleting a purchase takes its whole quantity out of the stock again. If 10 were bought and
    // only 4 of the batch are left, 6 have already gone out and the line has to stay.
    if (trade::isPurchaseKind(doc_kind) && line_.pro_qty > BatchStock(line_.pro_no, line_.attrib)) {
      dlg::ShowMessage(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
      return;
    }
    if (dlg::MessageDlg(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), dlg::MsgType::Confirmation, dlg::Yes | dlg::No) != dlg::Yes)
      return;
    const shop::Money b = trade::isVatKind(doc_kind) ? 0.0 : widgets::parseNumber(DBEdit6->text()).value_or(0.0);
    front::BillTotals t;
    // Removes the line and returns the totals of the remaining ones from the same transaction. The
    // header's figures are then taken over as in SaveLine.
    const bool ok = front::runSaveTransaction(conn_, [&] { t = trade::deleteLine(conn_, doc_kind, line_, b, type_vat); });
    if (!ok) {
      dlg::ShowMessage(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."));
      return;
    }
    reopenLines(header_.inv_no);
    ComputeTotals();
    header_.total = t.total;
    header_.discount = t.discount;
    header_.tax = t.tax;
    header_.sum_total = t.sum_total;
  });
}

void Tinstock::Button11Click() {
  guardEvent([this] { openProductList(); });
}

// Opens and closes the batch list with one button, whose caption tells what the next press does.
// The list of earlier prices is closed in any case.
void Tinstock::Button23Click() {
  Panel18->setVisible(false);
  if (DBGrid6->isVisible()) {
    DBGrid6->setVisible(false);
    Button23->setText(QStringLiteral("เปิด Lot-S/N"));
    return;
  }
  guardEvent([this] {
    // The batches are read from order1 for every document kind, and each is listed once.
    q_batches->open(conn_, "select distinct attrib from order1 where pro_no = :ppro_no order by attrib",
                    {{":ppro_no", q_products->str("pro_no")}});
    if (line_mode == "edit") {
      const int row = q_batches->findExactNoCase("attrib", line_.attrib);
      if (row >= 0) q_batches->moveTo(row);
    }
    DBGrid6->setVisible(true);
    Button23->setText(QStringLiteral("ปิด Lot-S/N"));
  });
}

// Shows the different prices this party has had for the product in documents of the same kind. The
// panel with the price box is hidden meanwhile, and Button14Click or Button13Click brings it back.
void Tinstock::Button12Click() {
  guardEvent([this] {
    Panel9->setVisible(false);
    DBGrid6->setVisible(false);
    q_prices->open(conn_,
                   QStringLiteral("select distinct unit_price from ") + trade::kindInfo(doc_kind).lines +
                       QStringLiteral(" where pro_no = :ppro_no and cust_no = :pcust_no order by unit_price"),
                   {{":ppro_no", q_products->str("pro_no")}, {":pcust_no", header_.cust_no}});
    // Without an earlier price there is nothing to take over, and only cancelling remains.
    Button14->setEnabled(!q_prices->isEmpty());
    Panel18->setVisible(true);
  });
}

void Tinstock::Button14Click() {
  // The price is written in the plain form that SaveLine can read back as a number.
  Edit10->setText(shop::Money(q_prices->num("unit_price")).plain());
  Panel18->setVisible(false);
  Panel9->setVisible(true);
}

void Tinstock::Button13Click() {
  Panel18->setVisible(false);
  Panel9->setVisible(true);
}
