// The controls of the ordering screen: toolbar, main page with header, lines and item panel, the
// search, customer-find, payment, reopen and lines pages.
#include "front/food_wide_impl.h"
#include "front/bill_search_page.h"
#include "front/customer_find_page.h"
#include "front/item_panel.h"
#include "front/payment_page.h"
#include "front/screen_panels.h"
#include "front/screen_toolbar.h"
#include "front/totals_panel.h"
#include "front/screen_controls.h"

#include "core/orvyfunc.h"
#include "widgets/buddhist_date_edit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::ClickLabel;

using fw::button;
using fw::edit;
using fw::label;
using fw::named;
using fw::tool;

namespace {
class PageScroll : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int f = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
  }
};
} // namespace

QWidget *fw::scrolled(QWidget *pages) {
  auto *area = new PageScroll(pages->parentWidget());
  area->setObjectName(QStringLiteral("ScrollBox1"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(pages);
  // The pages fill their background themselves: the scroll area's viewport behind them is not
  // repainted with them.
  pages->setAutoFillBackground(true);
  return area;
}

void fw::setEntryHighlight(QWidget *box, bool on) {
  if (!box) return;
  QPointer<QWidget> target(box);
  QTimer::singleShot(0, box, [target, on] {
    if (!target) return;
    // An editable combo box is highlighted in its edit field only, so that its list keeps its
    // own colours.
    QWidget *w = target;
    if (auto *combo = qobject_cast<QComboBox *>(target.data()); combo && combo->lineEdit()) w = combo->lineEdit();
    QPalette p = w->palette();
    const QColor base = on ? QColor(Qt::yellow) : target->parentWidget()->palette().color(QPalette::Base);
    if (p.color(QPalette::Base) == base) return;
    p.setColor(QPalette::Base, base);
    w->setPalette(p);
  });
}

void Tfood_wide::buildToolbar() {
  Panel2 = new front::ScreenToolbar(this);
  using front::ScreenToolbar;
  connect(Panel2, &ScreenToolbar::newBillClicked, this, &Tfood_wide::SpeedButton1Click);
  connect(Panel2, &ScreenToolbar::editClicked, this, &Tfood_wide::SpeedButton4Click);
  connect(Panel2, &ScreenToolbar::deleteClicked, this, &Tfood_wide::SpeedButton3Click);
  connect(Panel2, &ScreenToolbar::searchClicked, this, &Tfood_wide::SpeedButton5Click);
  connect(Panel2, &ScreenToolbar::invoiceClicked, this, &Tfood_wide::SpeedButton9Click);
  connect(Panel2, &ScreenToolbar::receiptClicked, this, &Tfood_wide::SpeedButton10Click);
  connect(Panel2, &ScreenToolbar::slipRangeClicked, this, &Tfood_wide::SpeedButton8Click);
  connect(Panel2, &ScreenToolbar::slipAllClicked, this, &Tfood_wide::SpeedButton11Click);
  connect(Panel2, &ScreenToolbar::exitClicked, this, &Tfood_wide::SpeedButton2Click);
}

void Tfood_wide::buildMainPage() {
  TabSheet1 = named(new QWidget(PageControl1), "TabSheet1");
  PageControl1->addWidget(TabSheet1);
  // The page is laid out for a 1024 x 768 screen with the item panel shown: every row keeps the
  // height its Thai text needs, and the lines grid gives up its rows first.
  auto *v = new QVBoxLayout(TabSheet1);
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(4);

  // Header.
  auto *head = new QGridLayout;
  head->setVerticalSpacing(3);
  v->addLayout(head);
  Label17 = label(TabSheet1, "Label17", QStringLiteral("รหัสลูกค้า"));
  Edit2 = edit(TabSheet1, "Edit2");
  Button10 = button(TabSheet1, "Button10", QStringLiteral("เพิ่ม/ค้นหา"));
  Label2 = label(TabSheet1, "Label2", QStringLiteral("ชื่อลูกค้า "));
  Edit3 = edit(TabSheet1, "Edit3");
  Edit4 = edit(TabSheet1, "Edit4");
  auto *lNo = label(TabSheet1, "Label3", QStringLiteral("ใบสำคัญเลขที่"));
  DBEdit2 = edit(TabSheet1, "DBEdit2");
  auto *lDate = label(TabSheet1, "Label4", QStringLiteral("วันที่"));
  DBEdit1 = edit(TabSheet1, "DBEdit1");
  auto *lTerm = label(TabSheet1, "Label5", QStringLiteral("การชำระเงิน"));
  ComboBox1 = named(new QComboBox(TabSheet1), "ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->addItems(CreditTerms());
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  auto *lDue = label(TabSheet1, "Label7", QStringLiteral("วันครบชำระ"));
  DBEdit4 = edit(TabSheet1, "DBEdit4");
  Label6 = label(TabSheet1, "Label6", QStringLiteral("พนักงาน"));
  ComboBox3 = named(new QComboBox(TabSheet1), "ComboBox3");
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  Label8 = label(TabSheet1, "Label8", QStringLiteral("อ้างถึง"));
  DBEdit3 = edit(TabSheet1, "DBEdit3");
  Label24 = label(TabSheet1, "Label24", QStringLiteral("ส่วนลดรวม (บาท)"));
  DBEdit6 = edit(TabSheet1, "DBEdit6");
  auto *lTable = label(TabSheet1, "Label9", QStringLiteral("หมายเลขที่ใช้งาน"));
  ComboBox2 = named(new QComboBox(TabSheet1), "ComboBox2");
  ComboBox2->setEditable(true);
  ComboBox2->setInsertPolicy(QComboBox::NoInsert);
  Shape6 = new ShapeMark(TabSheet1, "Shape6");
  int r = 0;
  head->addWidget(lTable, r, 0);
  head->addWidget(ComboBox2, r, 1);
  head->addWidget(Shape6, r, 2);
  head->addWidget(lNo, r, 3);
  head->addWidget(DBEdit2, r, 4);
  head->addWidget(lDate, r, 5);
  head->addWidget(DBEdit1, r, 6);
  ++r;
  head->addWidget(Label17, r, 0);
  head->addWidget(Edit2, r, 1);
  head->addWidget(Button10, r, 2);
  head->addWidget(lTerm, r, 3);
  head->addWidget(ComboBox1, r, 4);
  head->addWidget(lDue, r, 5);
  head->addWidget(DBEdit4, r, 6);
  ++r;
  head->addWidget(Label2, r, 0);
  head->addWidget(Edit3, r, 1, 1, 2);
  head->addWidget(Label6, r, 3);
  head->addWidget(ComboBox3, r, 4);
  head->addWidget(Label8, r, 5);
  head->addWidget(DBEdit3, r, 6);
  ++r;
  head->addWidget(Edit4, r, 1, 1, 2);
  head->addWidget(Label24, r, 5);
  head->addWidget(DBEdit6, r, 6);

  auto *saveRow = new QHBoxLayout;
  v->addLayout(saveRow);
  SpeedButton6 = tool(TabSheet1, "SpeedButton6", QStringLiteral("ไ&ม่บันทึก"));
  Button88 = button(TabSheet1, "Button88", QStringLiteral("บัน&ทึก"));
  Button12 = button(TabSheet1, "Button12", QStringLiteral("ปิดบัญชี"));
  Button13 = button(TabSheet1, "Button13", QStringLiteral("ปรับสถานะ"));
  Button50 = button(TabSheet1, "Button50", QStringLiteral("พิมพ์คูปอง"));
  Button49 = button(TabSheet1, "Button49", QStringLiteral("เพิ่มการใช้งาน"));
  Image104 = new ClickLabel(TabSheet1, "Image104");
  Image104->setText(QStringLiteral("?"));
  for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, Button88, Button12, Button13, Button50, Button49})
    saveRow->addWidget(w);
  saveRow->addStretch(1);
  saveRow->addWidget(Image104);

  // Timing page or brand picture, the clock, and the expired list: one row.
  auto *mid = new QHBoxLayout;
  v->addLayout(mid);
  PageControl2 = named(new QStackedWidget(TabSheet1), "PageControl2");
  time = named(new QWidget(PageControl2), "time");
  notime = named(new QWidget(PageControl2), "notime");
  PageControl2->addWidget(time);
  PageControl2->addWidget(notime);
  {
    auto *g = new QHBoxLayout(time);
    g->setContentsMargins(0, 0, 0, 0);
    DateTimePicker1 = named(new widgets::BuddhistDateEdit(time), "DateTimePicker1");
    DateTimePicker2 = named(new widgets::BuddhistDateEdit(time), "DateTimePicker2");
    DateTimePicker3 = named(new QTimeEdit(time), "DateTimePicker3");
    DateTimePicker4 = named(new QTimeEdit(time), "DateTimePicker4");
    for (QTimeEdit *t : {DateTimePicker3, DateTimePicker4}) t->setDisplayFormat("HH:mm:ss");
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2}) d->setDisplayFormat("dd/MM/yyyy");
    Gauge1 = named(new QProgressBar(time), "Gauge1");
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Gauge1->setMaximumWidth(120);
    g->addWidget(DateTimePicker1);
    g->addWidget(DateTimePicker3);
    g->addWidget(DateTimePicker2);
    g->addWidget(DateTimePicker4);
    g->addWidget(Gauge1);
  }
  {
    auto *g = new QVBoxLayout(notime);
    g->setContentsMargins(0, 0, 0, 0);
    brandImage = named(new QLabel(notime), "brandImage");
    // The picture is shown within a small frame, scaled, whatever its size.
    brandImage->setFixedSize(160, 48);
    brandImage->setScaledContents(true);
    g->addWidget(brandImage);
  }
  mid->addWidget(PageControl2);
  Label67 = label(TabSheet1, "Label67", QStringLiteral("00:00:00"));
  Label68 = label(TabSheet1, "Label68", QStringLiteral("ระยะเวลา"));
  Edit17 = edit(TabSheet1, "Edit17");
  Edit18 = edit(TabSheet1, "Edit18");
  Edit19 = edit(TabSheet1, "Edit19");
  for (QLineEdit *e : {Edit17, Edit18, Edit19}) {
    e->setReadOnly(true);
    e->setMaximumWidth(110);
  }
  Label63 = label(TabSheet1, "Label63", QString());
  Label29 = label(TabSheet1, "Label29", QString());
  mid->addWidget(Label67);
  mid->addWidget(Edit17);
  mid->addWidget(Edit18);
  mid->addWidget(Label68);
  mid->addWidget(Edit19);
  mid->addStretch(1);
  auto *expired = new QVBoxLayout;
  expired->setSpacing(0);
  expired->addWidget(Label63);
  expired->addWidget(Label29);
  mid->addLayout(expired);
  DBGrid8 = widgets::makeGrid(TabSheet1, "DBGrid8", query_expire);
  DBGrid8->setMaximumHeight(90);
  mid->addWidget(DBGrid8);

  // Lines, line buttons and totals.
  auto *linesRow = new QHBoxLayout;
  v->addLayout(linesRow, 1);
  DBGrid2 = widgets::makeGrid(TabSheet1, "DBGrid2", q_detail);
  linesRow->addWidget(DBGrid2, 1);
  DBGrid2->setMinimumHeight(90);
  totalsPanel_ = new front::TotalsPanel(TabSheet1);
  linesRow->addWidget(totalsPanel_);

  auto *lineButtons = new QHBoxLayout;
  v->addLayout(lineButtons);
  BitBtn1 = button(TabSheet1, "BitBtn1", QStringLiteral("เพิ่&มรายการ"));
  BitBtn2 = button(TabSheet1, "BitBtn2", QStringLiteral("ลบ"));
  BitBtn3 = button(TabSheet1, "BitBtn3", QStringLiteral("แก้ไข"));
  BitBtn4 = button(TabSheet1, "BitBtn4", QStringLiteral("ส่งแล้ว"));
  BitBtn5 = button(TabSheet1, "BitBtn5", QStringLiteral("ยังไม่ส่ง"));
  BitBtn6 = button(TabSheet1, "BitBtn6", QStringLiteral("ลด% ทั้งหมด"));
  BitBtn9 = button(TabSheet1, "BitBtn9", QStringLiteral("รายการ"));
  for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9})
    lineButtons->addWidget(w);
  lineButtons->addStretch(1);

  buildItemPanel();
  v->addWidget(Panel8);

  // Order-slip time range, supervisor login and the spare panel.
  Panel18 = new front::SlipRangePanel(TabSheet1);
  Panel20 = new front::SupervisorPanel(TabSheet1);
  Panel21 = named(new QFrame(TabSheet1), "Panel21");
  v->addWidget(Panel18);
  v->addWidget(Panel20);
  v->addWidget(Panel21);

  connect(Button88, &QPushButton::clicked, this, &Tfood_wide::Button88Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &Tfood_wide::SpeedButton6Click);
  connect(Button10, &QPushButton::clicked, this, &Tfood_wide::Button10Click);
  connect(Button12, &QPushButton::clicked, this, &Tfood_wide::Button12Click);
  connect(Button13, &QPushButton::clicked, this, &Tfood_wide::Button13Click);
  connect(BitBtn1, &QPushButton::clicked, this, &Tfood_wide::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Tfood_wide::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &Tfood_wide::BitBtn3Click);
  connect(BitBtn6, &QPushButton::clicked, this, &Tfood_wide::BitBtn6Click);
  connect(Image104, &ClickLabel::clicked, this, &Tfood_wide::Image104Click);
}

void Tfood_wide::buildItemPanel() {
  Panel8 = new front::ItemPanel(TabSheet1, q_product);
  // The button that shows a hidden panel: the panel's tools place it with the line buttons.
  BitBtn7 = button(Panel8, "BitBtn7", QStringLiteral("ยกเลิกรายการ"));
  using front::ItemPanel;
  connect(Panel8, &ItemPanel::codeEntered, this, &Tfood_wide::MaskEdit1KeyPress);
  connect(Panel8, &ItemPanel::codeEdited, this, &Tfood_wide::MaskEdit1Change);
  connect(Panel8, &ItemPanel::boxEntered, this, [this](ItemPanel::Box box) {
    if (box == ItemPanel::CodeBox) MaskEdit1Enter();
  });
  connect(Panel8, &ItemPanel::freeNameEntered, this, &Tfood_wide::Edit8KeyPress);
  connect(Panel8, &ItemPanel::quantityEntered, this, &Tfood_wide::Edit5KeyPress);
  connect(Panel8, &ItemPanel::quantityChanged, this, &Tfood_wide::lineQuantityChanged);
  connect(Panel8, &ItemPanel::quantityLeft, this, &Tfood_wide::Edit5Exit);
  connect(Panel8, &ItemPanel::priceEdited, this, &Tfood_wide::Edit10Change);
  connect(Panel8, &ItemPanel::priceLeft, this, &Tfood_wide::Edit10Exit);
  connect(Panel8, &ItemPanel::discountLeft, this, &Tfood_wide::Edit6Exit);
  connect(Panel8, &ItemPanel::searchByChanged, this, &Tfood_wide::RadioGroup1Click);
  connect(Panel8, &ItemPanel::productClicked, this, &Tfood_wide::DBGrid3CellClick);
  connect(Panel8, &ItemPanel::productEntered, this, &Tfood_wide::DBGrid3KeyPress);
  connect(Panel8, &ItemPanel::okClicked, this, &Tfood_wide::Button2Click);
  connect(Panel8, &ItemPanel::finishClicked, this, &Tfood_wide::Button1Click);
  connect(Panel8, &ItemPanel::refreshClicked, this, &Tfood_wide::Button11Click);
}

void Tfood_wide::buildSearchPage() {
  searchPage_ = new front::BillSearchPage(PageControl1, Query_Search);
  PageControl1->addWidget(searchPage_);
  connect(searchPage_, &front::BillSearchPage::columnClicked, this, &Tfood_wide::RadioGroup3Click);
  connect(searchPage_, &front::BillSearchPage::stateClicked, this, &Tfood_wide::RadioGroup4Click);
  connect(searchPage_, &front::BillSearchPage::searchEntered, this, &Tfood_wide::Edit15KeyPress);
  connect(searchPage_, &front::BillSearchPage::rowClicked, this, &Tfood_wide::DBGrid4CellClick);
  connect(searchPage_, &front::BillSearchPage::backClicked, this, &Tfood_wide::Button6Click);
}

void Tfood_wide::buildCustomerPage() {
  customerPage_ = new front::CustomerFindPage(PageControl1, q_cust);
  PageControl1->addWidget(customerPage_);
  connect(customerPage_, &front::CustomerFindPage::searchByClicked, this, &Tfood_wide::RadioGroup2Click);
  connect(customerPage_, &front::CustomerFindPage::searchEntered, this, &Tfood_wide::Edit26KeyPress);
  connect(customerPage_, &front::CustomerFindPage::rowClicked, this, &Tfood_wide::DBGrid1CellClick);
  connect(customerPage_, &front::CustomerFindPage::rowEntered, this, &Tfood_wide::DBGrid1KeyPress);
  connect(customerPage_, &front::CustomerFindPage::useClicked, this, &Tfood_wide::Button7Click);
  connect(customerPage_, &front::CustomerFindPage::cancelClicked, this, &Tfood_wide::Button3Click);
}

void Tfood_wide::buildPaymentPage() {
  paymentPage_ = new front::PaymentPage(PageControl1);
  PageControl1->addWidget(paymentPage_);
  using front::PaymentPage;
  connect(paymentPage_, &PaymentPage::cashClicked, this, &Tfood_wide::RadioButton1Click);
  connect(paymentPage_, &PaymentPage::cardClicked, this, &Tfood_wide::RadioButton2Click);
  connect(paymentPage_, &PaymentPage::chequeClicked, this, &Tfood_wide::RadioButton3Click);
  connect(paymentPage_, &PaymentPage::receivedEntered, this, &Tfood_wide::Edit21KeyPress);
  connect(paymentPage_, &PaymentPage::digitClicked, this, &Tfood_wide::btn_numClick);
  connect(paymentPage_, &PaymentPage::clearClicked, this, &Tfood_wide::btn_num_clearClick);
  connect(paymentPage_, &PaymentPage::keypadEnterClicked, this, &Tfood_wide::btn_num_enterClick);
  connect(paymentPage_, &PaymentPage::noteClicked, this, &Tfood_wide::pctClick);
  connect(paymentPage_, &PaymentPage::payClicked, this, &Tfood_wide::Button42Click);
  connect(paymentPage_, &PaymentPage::backClicked, this, &Tfood_wide::Button40Click);
}

void Tfood_wide::buildOtherPages() {
  reopenPage_ = new front::ReopenPage(PageControl1);
  PageControl1->addWidget(reopenPage_);
  connect(reopenPage_, &front::ReopenPage::backClicked, this, &Tfood_wide::Button18Click);
  product_seek = named(new QWidget(PageControl1), "product_seek");
  PageControl1->addWidget(product_seek);
  {
    auto *v = new QVBoxLayout(product_seek);
    DBGrid6 = widgets::makeGrid(product_seek, "DBGrid6", q_detail);
    v->addWidget(DBGrid6, 1);
    Button30 = button(product_seek, "Button30", QStringLiteral("กลับ"));
    v->addWidget(Button30);
    connect(Button30, &QPushButton::clicked, this, [this] {
      Panel2->show();
      showPage(TabSheet1);
    });
    connect(BitBtn9, &QPushButton::clicked, this, [this] {
      Panel2->hide();
      showPage(product_seek);
    });
  }
}
