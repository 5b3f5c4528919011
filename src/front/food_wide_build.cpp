// The controls of the ordering screen: toolbar, main page with header, lines and item panel, the
// search, customer-find, payment, reopen and lines pages.
#include "front/food_wide_impl.h"
#include "front/bill_search_page.h"
#include "front/customer_find_page.h"
#include "front/item_panel.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"
#include "front/timing_strip.h"
#include "front/payment_page.h"
#include "front/screen_panels.h"
#include "front/screen_toolbar.h"
#include "front/totals_panel.h"
#include "front/screen_controls.h"

#include "core/orvyfunc.h"
#include "widgets/buddhist_date_edit.h"
#include "widgets/fit_scroll_area.h"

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

// Builds the controls of the ordering window and wires their signals to its slots. Each builder
// creates a part that owns its own controls, stores it in a member and connects it, so user events
// travel from part to window and the parts stay unaware of one another. The full pages go into the
// stack PageControl1, which must exist before any page builder runs. The row lists are handed to
// the parts' constructors, so they must be set by then too. buildMainPage has to come before
// connectHeader and buildOtherPages, which use the header and lines panels it creates. Each
// builder is meant to run once: a second run would add a second set of controls.
QWidget *fw::scrolled(QWidget *pages) {
  // The parent is read before setWidget below, which moves the pages under the scroll area; the
  // area thus takes the place the pages had in the widget tree.
  auto *area = new widgets::FitScrollArea(pages->parentWidget());
  area->setObjectName(QStringLiteral("ScrollBox1"));
  area->setFrameShape(QFrame::NoFrame);
  // Lets the area stretch the pages to fill a larger window; without it they would keep their own
  // size and leave bare space around them.
  area->setWidgetResizable(true);
  // From here the scroll area owns the pages and deletes them with itself.
  area->setWidget(pages);
  // The pages fill their background themselves: the scroll area's viewport behind them is not
  // repainted with them.
  pages->setAutoFillBackground(true);
  return area;
}

void Tfood_wide::buildToolbar() {
  // The toolbar is a child of the window, not of a page, so it stays visible whichever page the
  // stack shows, unless it is hidden explicitly as the lines page does.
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
  // A stacked widget makes the first page added to it the current one; later pages stay hidden
  // until chosen. Pages are chosen by pointer through showPage, not by index.
  PageControl1->addWidget(TabSheet1);
  // The page is laid out for a 1024 x 768 screen with the item panel shown: every row keeps the
  // height its Thai text needs, and the lines grid gives up its rows first.
  auto *v = new QVBoxLayout(TabSheet1);
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(4);

  // Header: the bill's boxes and the header's buttons.
  headerPanel_ = new front::HeaderPanel(TabSheet1);
  v->addWidget(headerPanel_);

  // Timing page or brand picture, the period's boxes, and the expired list: one row.
  timingStrip_ = new front::TimingStrip(TabSheet1, query_expire);
  v->addWidget(timingStrip_);

  // Lines with the totals beside them, and the line buttons.
  linesPanel_ = new front::LinesPanel(TabSheet1, q_detail);
  // The only row with a stretch factor: spare height goes to the lines, while the other rows, at
  // stretch 0, keep to the height they ask for.
  v->addWidget(linesPanel_, 1);
  // The totals are a child of the lines panel and are placed by it, so they move and hide together
  // with the lines rather than forming a row of the page.
  totalsPanel_ = new front::TotalsPanel(linesPanel_);
  linesPanel_->addBesideLines(totalsPanel_);

  // Sets Panel8, so it must run before the panel is added below; the place of that addWidget call
  // puts the item panel directly under the lines.
  buildItemPanel();
  v->addWidget(Panel8);

  // Order-slip time range, supervisor login and the spare panel.
  Panel18 = new front::SlipRangePanel(TabSheet1);
  Panel20 = new front::SupervisorPanel(TabSheet1);
  Panel21 = named(new QFrame(TabSheet1), "Panel21");
  // A layout gives a hidden widget no room, so these three take height from the lines grid only
  // while they are shown.
  v->addWidget(Panel18);
  v->addWidget(Panel20);
  v->addWidget(Panel21);
  // Needs linesPanel_, set above. The header is not connected here: connectHeader is a separate
  // step that must follow this method.
  connectLines();
}

void Tfood_wide::connectLines() {
  using front::LinesPanel;
  connect(linesPanel_, &LinesPanel::addClicked, this, &Tfood_wide::BitBtn1Click);
  connect(linesPanel_, &LinesPanel::deleteClicked, this, &Tfood_wide::BitBtn2Click);
  connect(linesPanel_, &LinesPanel::editClicked, this, &Tfood_wide::BitBtn3Click);
  connect(linesPanel_, &LinesPanel::discountAllClicked, this, &Tfood_wide::BitBtn6Click);
  // Comes from the grid itself, unlike the four button signals above. The signal that opens the
  // lines page is connected in buildOtherPages, once that page exists.
  connect(linesPanel_, &LinesPanel::lineEntered, this, &Tfood_wide::DBGrid2KeyPress);
}

void Tfood_wide::connectHeader() {
  using front::HeaderPanel;
  HeaderPanel *h = headerPanel_;
  connect(h, &HeaderPanel::customerCodeEntered, this, &Tfood_wide::Edit2KeyPress);
  connect(h, &HeaderPanel::dateLeft, this, &Tfood_wide::DBEdit1Exit);
  // "Entered" has two senses among these signals. For the term and staff boxes it leads to the
  // Enter slots, and the Enter key arrives as termConfirmed or staffConfirmed; for the customer
  // code and table boxes it is the Enter key itself and leads to a KeyPress slot. Swapping them
  // would run the wrong handler without a compile error.
  connect(h, &HeaderPanel::termEntered, this, &Tfood_wide::ComboBox1Enter);
  connect(h, &HeaderPanel::termChosen, this, &Tfood_wide::ComboBox1Click);
  connect(h, &HeaderPanel::termConfirmed, this, &Tfood_wide::ComboBox1KeyPress);
  connect(h, &HeaderPanel::staffEntered, this, &Tfood_wide::ComboBox3Enter);
  connect(h, &HeaderPanel::staffLeft, this, &Tfood_wide::ComboBox3Exit);
  connect(h, &HeaderPanel::staffChosen, this, &Tfood_wide::ComboBox3Click);
  connect(h, &HeaderPanel::staffConfirmed, this, &Tfood_wide::ComboBox3KeyPress);
  connect(h, &HeaderPanel::tableEntered, this, &Tfood_wide::ComboBox2KeyPress);
  // The mode is read when the signal arrives, not when it is connected. With header_mode "add" or
  // "edit" the focus moves on to the save button; in any other mode, such as the initial "normal",
  // nothing happens.
  connect(h, &HeaderPanel::discountEntered, this, [this] {
    if (header_mode == "add" || header_mode == "edit") headerPanel_->focusSave();
  });
  connect(h, &HeaderPanel::saveClicked, this, &Tfood_wide::Button88Click);
  // The header's cancel button runs a slot declared among the toolbar's; the toolbar built above
  // has no cancel signal of its own connected.
  connect(h, &HeaderPanel::cancelClicked, this, &Tfood_wide::SpeedButton6Click);
  connect(h, &HeaderPanel::pickCustomerClicked, this, &Tfood_wide::Button10Click);
  connect(h, &HeaderPanel::closeBillClicked, this, &Tfood_wide::Button12Click);
  connect(h, &HeaderPanel::reopenClicked, this, &Tfood_wide::Button13Click);
  connect(h, &HeaderPanel::helpClicked, this, &Tfood_wide::Image104Click);
}

void Tfood_wide::buildItemPanel() {
  Panel8 = new front::ItemPanel(TabSheet1, q_product);
  using front::ItemPanel;
  connect(Panel8, &ItemPanel::codeEntered, this, &Tfood_wide::MaskEdit1KeyPress);
  connect(Panel8, &ItemPanel::codeEdited, this, &Tfood_wide::MaskEdit1Change);
  // One signal serves all the boxes of the panel and carries which one was entered. Only the code
  // box has a handler; entering another box does nothing here.
  connect(Panel8, &ItemPanel::boxEntered, this, [this](ItemPanel::Box box) {
    if (box == ItemPanel::CodeBox) MaskEdit1Enter();
  });
  connect(Panel8, &ItemPanel::freeNameEntered, this, &Tfood_wide::Edit8KeyPress);
  connect(Panel8, &ItemPanel::quantityEntered, this, &Tfood_wide::Edit5KeyPress);
  // Quantity has three separate signals: changed on each new text, including text the program
  // sets, entered for the Enter key, and left when the box is left. Code that fills the box
  // therefore also reaches lineQuantityChanged, which receives the new text as its argument.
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
  // The page works on the Query_Search list it is given here; the slots below belong to the
  // window, so the search itself is run by the window and not by the page.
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
  // Enter in the received box and the keypad's ENTER, connected below, go to different slots,
  // which keeps the two apart for confirmReceived and its fromKeypad flag.
  connect(paymentPage_, &PaymentPage::receivedEntered, this, &Tfood_wide::Edit21KeyPress);
  // The digit travels as text, so a key "7" reaches btn_numClick as the string "7", while
  // noteClicked below passes its value as a number.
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
  // Given the same q_detail list as the lines panel on the main page, so both show the lines of
  // the one loaded bill and no copying between them is needed.
  linesPage_ = new front::LinesPage(PageControl1, q_detail);
  PageControl1->addWidget(linesPage_);
  connect(linesPage_, &front::LinesPage::backClicked, this, [this] {
    // Undoes the hide done on opening the lines page; without it the main page would come back
    // with no toolbar. Any other way out of the lines page has to show the toolbar as well.
    Panel2->show();
    showPage(TabSheet1);
  });
  // The sender belongs to the main page, so linesPanel_ must already be set when this runs. Panel2
  // is looked up only at the click, so it merely has to exist by then.
  connect(linesPanel_, &front::LinesPanel::linesPageClicked, this, [this] {
    Panel2->hide();
    showPage(linesPage_);
  });
}
