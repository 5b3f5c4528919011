// The ordering screen's life: creation, first activation, the sale modes and kinds, the button
// states, new bill, cancel, exit, the print buttons and the clock.
#include "front/food_wide_impl.h"
#include "front/item_panel.h"
#include "front/header_panel.h"
#include "front/lines_panel.h"
#include "front/timing_strip.h"
#include "front/payment_page.h"
#include "front/screen_panels.h"
#include "front/screen_toolbar.h"
#include "front/totals_panel.h"
#include "shop/group_names.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "front/bill_lists.h"
#include "front/header_save.h"
#include "front/number_checks.h"
#include "front/numbering.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "printing/print_dispatch.h"
#include "shop/document_heads.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace fw {

QString money(shop::Money v) { return v.text(); }
QString plain(shop::Money v) { return v.plain(); }
// Plain decimal numbers within the amount range only (no exponent forms, no "inf").
std::optional<double> number(const QString &text) { return front::readNumber(text); }
QString timeText(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

} // namespace fw

namespace {
const QString kHelpVideo = QStringLiteral("help_Brenholm\\bh_edit_room_use.mp4");
}

// Empty until someone assigns to the returned reference. The static is one for the whole program,
// so a hook set here serves each Tfood_wide window and outlives them.
std::function<void(Tfood_wide *, bool)> &Tfood_wide::drawerHook() {
  static std::function<void(Tfood_wide *, bool)> h;
  return h;
}

std::function<void(Tfood_wide *, int)> &Tfood_wide::printHook() {
  static std::function<void(Tfood_wide *, int)> h;
  return h;
}

Tfood_wide::Tfood_wide(QWidget *parent) : widgets::ActivatingWindow(parent), d(new Impl) {
  setObjectName(QStringLiteral("Tfood_wide"));
  setWindowTitle(QStringLiteral("ห้องอาหาร"));
  FormCreate();
}

// The flag is cleared only by a screen that has been activated; one that was created and never
// shown must not clear it for another that is open.
Tfood_wide::~Tfood_wide() {
  if (globals().front_form_open && !firstActivationPending()) globals().front_form_open = false;
  delete d;
}

// Builds the controls, wires the signals and opens the connection, but loads no rows;
// FormActivate() opens the lists. The RowLists come first because pages such as BillSearchPage and
// CustomerFindPage take theirs in the constructor.
void Tfood_wide::FormCreate() {
  q_master = new widgets::RowList(this);
  q_master->setColumns({{"inv_no", QStringLiteral("เลขที่")}, {"inv_date", QStringLiteral("วันที่")},
                        {"cust_name", QStringLiteral("ชื่อลูกค้า")}});
  q_detail = new widgets::RowList(this);
  q_detail->setColumns({{"pro_no", QStringLiteral("รหัส")},
                        {"pro_name", QStringLiteral("รายการ")},
                        {"pro_qty", QStringLiteral("จำนวน")},
                        {"pro_unit", QStringLiteral("หน่วย")},
                        {"unit_price", QStringLiteral("ราคา")},
                        {"total", QStringLiteral("จำนวนเงิน")},
                        {"msend", QStringLiteral("สถานะ")},
                        {"attrib", QStringLiteral("ขอเพิ่ม / ไม่เอา")}});
  Query_Search = new widgets::RowList(this);
  Query_Search->setColumns({{"inv_no", QStringLiteral("เลขที่")},
                            {"inv_date", QStringLiteral("วันที่")},
                            {"inv_time", QStringLiteral("เวลา")},
                            {"cust_name", QStringLiteral("ชื่อลูกค้า")},
                            {"accessory_no", QStringLiteral("หมายเลข")}});
  q_cust = new widgets::RowList(this);
  q_cust->setColumns({{"cust_no", QStringLiteral("รหัส")}, {"cust_name", QStringLiteral("ชื่อ")}});
  q_product = new widgets::RowList(this);
  q_product->setColumns({{"pro_no", QStringLiteral("รหัสสินค้า")}, {"pro_name", QStringLiteral("ชื่อสินค้า")}});
  q_staff = new widgets::RowList(this);
  query_expire = new widgets::RowList(this);
  query_expire->setColumns({{"accessory_no", QStringLiteral("เลขที่")}});

  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  buildToolbar();
  v->addWidget(Panel2);
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  v->addWidget(fw::scrolled(PageControl1), 1);
  buildMainPage();
  buildSearchPage();
  buildCustomerPage();
  buildPaymentPage();
  buildOtherPages();
  Panel2->setList(q_master);

  // The header's events (its boxes' Enter chain is its own).
  connectHeader();
  connect(q_master, &widgets::RowList::rowChanged, this, &Tfood_wide::Data_MasterDataChange);
  connect(q_detail, &widgets::RowList::rowChanged, this, &Tfood_wide::DataSource4DataChange);

  // Creation: top left, toolbar, pages and slip panel hidden until the first activation.
  setPlacement(Placement::TopLeft, QPoint(0, 0));
  Panel2->hide();
  PageControl1->hide();
  Panel18->hide();
  conn_.open(globals().conn_string, QStringLiteral("Tfood_wide"));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // One tick a second: Timer1Timer() shows the clock and calls timedTick(). The timer starts
  // before the first activation, so a tick has to work on a screen whose settings and lists are
  // not loaded yet.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &Tfood_wide::Timer1Timer);
  Timer1->start();
  hookFrontTools();
}

// Needs bill_kind and cfg.prefixes, so it is of use after FormActivate() has read the settings and
// set the kind, not before.
QString Tfood_wide::billHead() const { return shop::head(cfg.prefixes, shop::billFamily(bill_kind)); }

void Tfood_wide::readSettings() { cfg = shop::Settings::read(conn_); }

front::ScreenSettings Tfood_wide::screenSettings() const {
  front::ScreenSettings s;
  s.billKind = bill_kind;
  s.vat = cfg.vatStyle;
  s.vatCode = cfg.vatStyleCode;
  // Only On counts as timed here, while FormActivate() shows the timed controls for each value but
  // Off.
  s.timed = cfg.timedUse == shop::TimedUse::On;
  s.prefixes = cfg.prefixes;
  s.ofNo = globals().cfg_of_no;
  s.saleMode = model_.saleMode;
  return s;
}

// loginLevel goes into the model first, because supervisorLevel() is asked on that model;
// applyStates() then carries the new right to the buttons.
void Tfood_wide::userChanged() {
  model_.loginLevel = globals().login_level;
  edit_allowed = model_.supervisorLevel();
  Panel20->hide();
  applyStates();
}

// The body runs once, on the first activation; later ones return at the first line. It goes from
// hiding the panels through the settings and the bill kind to the lists and captions, and shows
// the pages at the end.
void Tfood_wide::FormActivate() {
  if (!firstActivationPending()) return;
  guardEvent([this] {
    auto &g = globals();
    setCursor(Qt::WaitCursor);
    // Called before the work starts, so an activation raised while the lists load returns at once,
    // and FormClose() and the destructor can tell that the screen has been up.
    endFirstActivation();
    int tag = 1;
    // The screen keeps the sale mode of its first activation.
    model_.saleMode = g.front_sale_mode == "0" ? QStringLiteral("0") : QStringLiteral("1");
    model_.loginLevel = g.login_level;

    Panel20->hide();
    Panel21->hide();
    Panel8->hide();
    linesPanel_->setShowPanelButtonVisible(false);
    headerPanel_->setTicketEnabled(false);

    timingStrip_->setBeginDate(QDate::currentDate());
    timingStrip_->setEndDate(QDate::currentDate());
    timingStrip_->setBeginTime(QTime::currentTime());
    timingStrip_->setEndTime(QTime::currentTime());

    const QString w = g.cfg_accessory_name;
    timingStrip_->setPlaceWord(w);
    headerPanel_->setPlaceWord(w);
    Panel8->setUnit(w);
    query_expire->setColumns({{"accessory_no", QStringLiteral("เลขที่") + w}});

    setHeaderWritable(false);
    tag = g.front_doc_kind;
    header_mode = line_mode = QStringLiteral("normal");
    edit_allowed = model_.supervisorLevel();

    timingStrip_->setRemaining(fw::timeText(QTime::currentTime()));
    timingStrip_->clearUseBoxes();
    timingStrip_->clearLength();

    readSettings();
    tag = cfg.billKind();
    g.print_place_word = cfg.accessoryName;

    const bool newSales = model_.saleMode == "1";
    const bool timed = cfg.timedUse != shop::TimedUse::Off;
    timingStrip_->showTimed(timed);
    headerPanel_->setTimedSave(timed);

    // The kind goes to the model and the globals as well. It has to be set before the captions and
    // before loadDocumentList(), whose billHead() is derived from it.
    bill_kind = tag;
    model_.billKind = bill_kind;
    g.entry_doc_kind = bill_kind;
    d->levels = shop::loadPriceLevels(conn_);
    for (int i = 0; i < 5; ++i) scale[i] = d->levels.scale[i];

    g.front_form_open = true;
    // app_path is joined without a separator, so it has to end with one.
    timingStrip_->showBrand(g.app_path + QStringLiteral("brand.jpg"));
    showPage(TabSheet1);

    headerPanel_->startScreen(bill_kind);
    Panel2->setPrintCaptions(bill_kind);
    totalsPanel_->startScreen(bill_kind);
    Panel8->hide();
    headerPanel_->setTermText(QStringLiteral("    "));
    linesPanel_->lockEditing();

    // Lists.
    q_cust->open(conn_, QStringLiteral("select cust_no, cust_name from customer order by cust_name"));
    q_staff->open(conn_, QStringLiteral("select sale_no, sale_name from sale"));
    QStringList staffNames;
    for (int i = 0; i < q_staff->count(); ++i) staffNames << q_staff->valueAt(i, "sale_name").toString();
    headerPanel_->setStaffNames(staffNames);
    // The ten group names for the item panel's group choice.
    Panel8->setGroupNames(shop::loadTenGroupNames(conn_));
    Panel8->setGroup(0);
    applyStates();
    loadDeviceList(newSales ? QStringLiteral("1") : QStringLiteral("0"));
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);

    const QString kindName = bill_kind == 1 ? QStringLiteral("ห้องอาหาร โดยภาษีเหมาจ่าย..")
                                            : QStringLiteral("ห้องอาหาร โดยภาษีมูลค่าเพิ่ม..");
    setWindowTitle(kindName + cfg.of_name + QStringLiteral(" ") + cfg.of_add1.trimmed() + QStringLiteral(" ") +
                   cfg.of_add2.trimmed());
    if (parentWidget()) parentWidget()->setWindowTitle(windowTitle());

    Panel2->show();
    PageControl1->show();
    unsetCursor();
    headerPanel_->focusCustomerCode();
  });
  // Repeated outside the guard, so the wait cursor and the button states are put right even when
  // the body stopped before its own unsetCursor().
  unsetCursor();
  applyStates();
}

// Copies the modes, the edit right and whether a bill is loaded into the model, then applies what
// buttonStates() derives from it by control name. A change to header_mode, line_mode, edit_allowed
// or d->billRow reaches these controls through this call, so it has to follow such a change.
void Tfood_wide::applyStates() {
  model_.headerMode = header_mode;
  model_.lineMode = line_mode;
  model_.editAllowed = edit_allowed;
  model_.billLoaded = d->billRow;
  const auto states = front::buttonStates(model_);
  for (auto it = states.begin(); it != states.end(); ++it) {
    QWidget *w = Panel2;
    if (it.key() != "Panel2") {
      // Every event ends here: a search of the whole widget tree per control would cost more
      // than the event's own work.
      auto c = d->stateControls.find(it.key());
      // insert() also replaces an entry that is null, so a name whose control was not found is
      // searched for again on the next call instead of staying unknown.
      if (c == d->stateControls.end() || !*c) c = d->stateControls.insert(it.key(), findChild<QWidget *>(it.key()));
      w = *c;
    }
    if (!w) continue;
    w->setEnabled(it.value().enabled);
    // showPage() decides whether Panel2 is seen, so the state only enables or disables it.
    if (it.key() != "Panel2") w->setVisible(it.value().visible);
  }
}

void Tfood_wide::SetScreenState(int state) {
  model_.lastState = state;
  model_.newBillReleased = false;
  applyStates();
}

void Tfood_wide::setHeaderWritable(bool writable) { headerPanel_->setWritable(writable); }

void Tfood_wide::showPage(QWidget *page) {
  PageControl1->setCurrentWidget(page);
  // The toolbar stays on the main and payment pages only.
  Panel2->setVisible(page == TabSheet1 || page == paymentPage_);
}

void Tfood_wide::loadDeviceList(const QString &state) {
  headerPanel_->setTables(front::loadDeviceList(conn_, state));
}

// q_master also feeds Panel2, and its rowChanged signal is wired to Data_MasterDataChange(), so
// code that reopens the list must expect that handler to run.
void Tfood_wide::loadDocumentList(const QString &table, const QString &state) {
  const front::ListSql l = front::documentListSql(db::Dialect(globals().install_id), billHead(), table, state);
  q_master->open(conn_, l.sql, l.params);
}

void Tfood_wide::openDocument(const QString &invNo) {
  const front::ListSql l = front::openDocumentSql(invNo);
  q_master->open(conn_, l.sql, l.params);
}

// Begins a new bill. d->bill is replaced by a fresh record and billRow dropped first, so that no
// value of the bill shown before stays; then the boxes, lines, customer and totals are reset to
// match, and the buttons and focus come last.
void Tfood_wide::SpeedButton1Click() {
  guardEvent([this] {
    header_mode = QStringLiteral("add");
    d->bill = front::BillHeader::newBill();
    d->billRow = false;
    d->bill.fg_expire = QStringLiteral("0");
    timingStrip_->setBeginDate(QDate::currentDate());
    timingStrip_->setEndDate(QDate::currentDate());
    timingStrip_->setBeginTime(QTime::currentTime());
    // Taken from the begin time, not from the clock again, so begin and end are equal and the use
    // starts at zero length.
    timingStrip_->setEndTime(timingStrip_->beginTime());
    headerPanel_->setTicketEnabled(false);
    timingStrip_->setRemaining(QStringLiteral("00:00:00"));
    timingStrip_->setLength(QStringLiteral("00:00:00"));
    headerPanel_->setStaffText(QString());
    d->bill.sale_name.clear();
    headerPanel_->chooseFirstTable();
    setHeaderWritable(true);
    SetScreenState(1);
    headerPanel_->clearBoxes();
    headerPanel_->setDiscountText(QStringLiteral("0"));
    totalsPanel_->startNewBill();
    headerPanel_->setTermText(QString());
    d->bill.fg_time = QStringLiteral("1");
    timingStrip_->clearUseBoxes();
    timingStrip_->setGaugeValue(0);
    // The same temporary number goes to the bill number box, to reopenLines() and to the bill's
    // inv_no. The three must agree, since lines are tied to their bill by this number.
    temp_bill_no = front::newTempBillNo();
    loadDeviceList(QStringLiteral("0"));
    d->totals = {};
    d->bill.inv_date = DateToBuddhistText(QDate::currentDate());
    headerPanel_->setBillNo(temp_bill_no);
    headerPanel_->setDateText(d->bill.inv_date);
    headerPanel_->setStaffText(globals().duty_staff_name);
    d->bill.sale_name = globals().duty_staff_name;
    // The lines of the temporary number: none.
    d->lines.clear();
    reopenLines(temp_bill_no);
    // A new bill takes no customer of the bill shown before.
    forgetCustomer();
    d->customerDiscount = 0;
    // An even bill kind carries 7 percent and an odd one 0: kind 2 gives 7, kind 1 gives 0.
    d->bill.tax_rate = bill_kind % 2 == 0 ? 7 : 0;
    totalsPanel_->clearAmounts();
    d->bill.inv_no = temp_bill_no;
    d->bill.inv_type = QStringLiteral("2");
    d->bill.fg_ok = 0;
    d->bill.timer = cfg.timedUseCode();
    timingStrip_->setLength(QStringLiteral("0"));
    applyStates();
    // Focus goes last, after applyStates(), because Qt gives no focus to a disabled control.
    headerPanel_->focusTable();
  });
}

// Leaves the entry without saving: the header is locked, the main page shown, both lists read
// again and the header shown afresh.
void Tfood_wide::SpeedButton6Click() {
  guardEvent([this] {
    header_mode = QStringLiteral("normal");
    setHeaderWritable(false);
    showPage(TabSheet1);
    // setHeaderWritable(false) has just locked the header, yet the table choice must stay usable,
    // since its text goes into the document list read below.
    headerPanel_->enableTable();
    SetScreenState(4);
    loadDeviceList(model_.saleMode == "1" ? QStringLiteral("1") : QStringLiteral("2"));
    loadDocumentList(headerPanel_->tableText().trimmed(), model_.saleMode);
    showHeader();
    applyStates();
  });
}

void Tfood_wide::SpeedButton2Click() { close(); }

void Tfood_wide::closeEvent(QCloseEvent *e) {
  FormClose();
  widgets::ActivatingWindow::closeEvent(e);
}

void Tfood_wide::FormClose() {
  if (!firstActivationPending()) globals().front_form_open = false;
  if (picker_) picker_->close();
  if (timing_) timing_->close();
  Timer2->stop();
  // Lists opened on conn_ have to let go of it before conn_.close().
  for (widgets::RowList *l : {q_cust, q_staff, q_product, q_master, q_detail, Query_Search, query_expire})
    l->close();
  Timer1->stop();
  conn_.close();
}

void Tfood_wide::SpeedButton9Click() { printLoadedBill(1); }

void Tfood_wide::SpeedButton10Click() { printLoadedBill(2); }

// Variants 1 and 2 come from the two print buttons. The program-wide values are set before the
// hook is looked at, so they hold whether the hook or printByLayout() does the work.
void Tfood_wide::printLoadedBill(int variant) {
  // The request of the bill last loaded, in the screen's own kind; the program-wide print values
  // record it too.
  const printing::PrintRequest r{d->lastLoadedNo, bill_kind, variant, headerPanel_->tableText()};
  auto &g = globals();
  g.print_place_no = r.placeNo;
  g.print_doc_kind = r.kind;
  g.print_doc_variant = r.variant;
  if (printHook()) printHook()(this, variant);
  else guardEvent([&] { printing::printByLayout(cfg, r); });
}

void Tfood_wide::Image104Click() { shell::openHelpFile(kHelpVideo); }

void Tfood_wide::Timer1Timer() {
  Panel2->showClock(fw::timeText(QTime::currentTime()));
  timingStrip_->setGaugeMinimumZero();
  timedTick();
}

QString Tfood_wide::clockText() const { return Panel2->clockText(); }

// Fills the front_cust_ members and the header boxes, and does not write d->bill itself. Nor does
// it check the mode; acceptsCustomerPick() answers that, so a caller has to ask it first.
void Tfood_wide::takeCustomerPick(const PickedCustomer &c) {
  front_cust_no = c.cust_no;
  front_cust_name = c.cust_name;
  front_cust_birth = c.cust_birth;
  front_cust_card = c.cust_card;
  front_cust_com = c.cust_com;
  headerPanel_->setCustomerCode(c.cust_no);
  headerPanel_->setCustomerName(c.cust_name);
  headerPanel_->setCustomerAddress(c.cust_add1);
  headerPanel_->setTermText(c.cust_cre);
  headerPanel_->setDiscountText(widgets::numberText(c.cust_disc));
}

bool Tfood_wide::acceptsCustomerPick() const { return header_mode == "add" || header_mode == "edit"; }

VELMORA_REGISTER_WINDOW(Tfood_wide)
