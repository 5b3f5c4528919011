#pragma once
// Tfood_wide: the ordering and billing screen. One window inside the main window, at most one
// at a time, opened by the front-shop and back-shop menu items in their sale mode. The staff pick
// a table, open a bill on it, add order lines through the item panel, and close the bill with
// payment. The bill records, numbering, totals, header and line saves, lists and product lookups
// live in the front:: routines; this class is the window: its controls, their states and the
// handlers of its user events.
#include "front/food_wide_state.h"
#include "front/input_time.h"
#include "front/shape_mark.h"
#include "platform/db.h"
#include "registers/picker_targets.h"
#include "shop/money.h"
#include "shop/settings.h"
#include "widgets/kit.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTimeEdit;
class QTimer;
class QToolButton;
namespace front {
class BillSearchPage;
class CustomerFindPage;
class ItemPanel;
class HeaderPanel;
class LinesPage;
class LinesPanel;
class TimingStrip;
class PaymentPage;
class ReopenPage;
class ScreenToolbar;
class SlipRangePanel;
class SupervisorPanel;
class TotalsPanel;
struct ScreenSettings;
struct HeaderInput;
struct HeaderSaveResult;
struct CustomerInfo;
struct LineBill;
struct BillLine;
struct ProductRow;
// A card detail as stored and shown: every run of 13 to 19 digits keeps its last four digits.
QString maskCardDetail(const QString &text);
} // namespace front

class Tfood_wide : public widgets::ActivatingWindow,
                   public registers::CustomerPickTarget,
                   public front::timed::TimingTarget {
  Q_OBJECT
public:
  explicit Tfood_wide(QWidget *parent = nullptr);
  ~Tfood_wide() override;

  // ---- state read by the other parts of the screen
  QString saleMode() const { return model_.saleMode; }
  int bill_kind = 1;
  QString header_mode = QStringLiteral("normal");
  QString line_mode = QStringLiteral("normal");
  bool edit_allowed = false;
  QString temp_bill_no;
  const front::ScreenModel &model() const { return model_; }

  // The settings, read once at first activation.
  shop::Settings cfg;
  shop::Money scale[5];   // the price levels' quantity thresholds

  // The bill's customer (picker, customer page).
  QString front_cust_no, front_cust_name, front_cust_card, front_cust_birth;
  double front_cust_com = 0;

  db::Connection &connection() { return conn_; }
  // The head of the screen's numbers: prefix11 + "1" or prefix12 + "2".
  QString billHead() const;

  // The lists of the screen.
  widgets::RowList *q_master = nullptr;      // bills of the chosen table
  widgets::RowList *q_detail = nullptr;      // lines of the loaded bill
  widgets::RowList *Query_Search = nullptr;  // search result
  widgets::RowList *q_cust = nullptr;        // customer find page
  widgets::RowList *q_product = nullptr;     // product list of the item panel
  widgets::RowList *q_staff = nullptr;       // staff list
  widgets::RowList *query_expire = nullptr;  // places whose timed bill is over

  // ---- the line being entered, for the item panel's tools
  // The item panel's product list, read again for its group and search kind.
  void loadProductList();
  // A product taken into the line (a picture button, the keypad's ENTER): the line found, its
  // boxes filled.
  void takeProduct(const front::ProductRow &p);
  // The place's own charge as the line: the place's number as its code, name, group "99", out of
  // stock, the default rate; no product of the catalogue, one period available.
  void takeDeviceLine(const QString &place, const QString &name);
  // The product code of the line as it stands.
  QString lineProductCode() const;
  // The place of the bill shown: its own table, else the table box's.
  QString billPlace() const;
  // The bill last loaded (the one the print buttons print).
  QString loadedBillNo() const;
  // The bills of a table in the state of the screen's sale mode, into the bill list.
  void loadDocumentList(const QString &table, const QString &state);

  // The main page's parts, each owning its controls.
  front::HeaderPanel *headerPanel() const { return headerPanel_; }
  front::LinesPanel *linesPanel() const { return linesPanel_; }
  front::TimingStrip *timingStrip() const { return timingStrip_; }
  front::LinesPage *linesPage() const { return linesPage_; }

  // CustomerPickTarget
  void takeCustomerPick(const PickedCustomer &c) override;
  bool acceptsCustomerPick() const override;

  // ---- controls, by their names
  QStackedWidget *PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr;

  QTimer *Timer1 = nullptr;
  // Timed use and the supervisor panel (food_wide_tools.cpp).
  QTimer *Timer2 = nullptr;

  // TimingTarget (the timing dialog)
  QDateTime timingStart() const override;
  void setTimingPeriod(const QDateTime &start, qint64 seconds, bool writeStart) override;
  void setTimingGauge(qint64 maximum) override;
  QString timingBill() const override;
  db::Connection &timingConnection() override;
  void startTimedUse() override;

public Q_SLOTS:
  // Another user logged in or out (the main window tells its windows): the supervisor rights and
  // any unlock belong to the user logged in now.
  void userChanged();
  void FormCreate();
  void FormActivate() override;
  void FormClose();

  // toolbar and main page
  void SpeedButton1Click();   // new bill
  void SpeedButton6Click();   // cancel
  void SpeedButton2Click();   // exit
  void SpeedButton4Click();   // edit header
  void SpeedButton5Click();   // search page
  void SpeedButton9Click();   // print: delivery note / invoice
  void SpeedButton10Click();  // print: receipt
  void Button88Click();       // save header
  void Button10Click();       // customer picker
  void Image104Click();
  void SetScreenState(int state);
  void Timer1Timer();

  // line buttons and item panel
  void BitBtn1Click();        // add line
  void BitBtn2Click();        // delete line
  void BitBtn3Click();        // edit line
  void OpenItemPanel(int mode);
  void PrepareNewLine();
  void MaskEdit1Enter();
  void MaskEdit1Change();
  void MaskEdit1KeyPress();   // Enter
  void DBGrid3CellClick();
  void DBGrid3KeyPress();     // Enter
  void Edit8KeyPress();       // Enter
  void Edit5KeyPress();       // Enter
  void Edit5Exit();
  void Edit10Exit();
  void Edit6Exit();
  void Edit10Change();
  void RadioGroup1Click();
  void Button11Click();
  void Button2Click();        // OK
  void Button1Click();        // finish / cancel
  void DBGrid2KeyPress();
  void DataSource4DataChange();
  void SetDueDate() override;

  // customer page and header boxes
  void Edit2KeyPress();       // Enter
  void RadioGroup2Click();
  void Edit26KeyPress();      // Enter
  void DBGrid1CellClick();
  void DBGrid1KeyPress();
  void Button7Click();
  void Button3Click();
  void DBEdit1Exit();
  void ComboBox1Click();
  void ComboBox1Enter();
  void ComboBox1KeyPress();   // Enter
  void ComboBox3Enter();
  void ComboBox3Exit();
  void ComboBox3Click();
  void ComboBox3KeyPress();   // Enter
  void ComboBox2KeyPress();   // Enter in the table box

  // loading and search
  void Data_MasterDataChange();
  void RadioGroup3Click();
  void RadioGroup4Click();
  void Edit15KeyPress();      // Enter
  void DBGrid4CellClick();
  void Button6Click();        // back with the chosen bill

  // closing and paying
  void Button12Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void Edit21KeyPress();      // Enter
  void btn_num_enterClick();
  void btn_numClick(const QString &digit);
  void btn_num_clearClick();
  void pctClick(double value);
  void Button42Click();       // pay now
  void Button40Click();       // back
  void Button13Click();       // reopen
  void Button18Click();       // back from the reopen page
  void BitBtn6Click();        // discount percentage on all lines

  // deleting a bill, kitchen marks, supervisor unlock, timed use (food_wide_tools.cpp)
  void SpeedButton3Click();   // delete the bill
  void DeleteDocument();
  void BitBtn4Click();        // served
  void BitBtn5Click();        // back to the kitchen
  void Button16Click();       // supervisor unlock
  void Button15Click();       // end of the unlock
  void Button43Click();       // timing dialog
  void Button14Click();       // START
  void Timer2Timer();         // expiry scan
  void SpeedButton8Click();   // order-slip panel
  void SpeedButton11Click();  // order slip of every line
  void Button51Click();       // order slip of the time range
  void Button52Click();       // close the panel
  void Button53Click();       // clear the times
  void DBGrid2CellClick();

public:
  // Applies the button states of the model to the controls.
  void applyStates();
  // The payment page's working values.
  int payMethod() const { return payMethod_; }
  QString payDetail() const { return payDetail_; }
  shop::Money cashReceived() const { return cashReceived_; }
  // The last time the clock label showed (tests).
  QString clockText() const;
  // Tests: stand-ins for the cash drawer and the print dispatch.
  static std::function<void(Tfood_wide *, bool fromKeypad)> &drawerHook();
  // variant 1 or 2: the toolbar print buttons; 0: the print of a bill just closed.
  static std::function<void(Tfood_wide *, int variant)> &printHook();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void buildToolbar();
  // The toolbar print buttons: the last loaded bill in the variant.
  void printLoadedBill(int variant);
  void hookFrontTools();
  void keepTabOrder();
  void markSelectedLine(const QString &state);
  void timedTick();
  void printOrderSlip(bool allLines);
  void buildMainPage();
  void buildItemPanel();
  void buildSearchPage();
  void buildCustomerPage();
  void buildPaymentPage();
  void buildOtherPages();
  void showPage(QWidget *page);
  void setHeaderWritable(bool writable);
  void connectHeader();
  void connectLines();

  // data steps
  void readSettings();
  void loadDeviceList(const QString &state);
  void openDocument(const QString &invNo);
  void searchDocuments();
  void reopenLines(const QString &invNo);
  // After a line save or delete: the grid and the screen's lines change by that one line (the
  // whole bill is read again only when another workstation changed its count meanwhile).
  void showSavedLine(const front::BillLine &saved, int lineCount);
  void removeShownLine(qint64 autoKey, int lineCount);
  front::ScreenSettings screenSettings() const;
  front::LineBill lineBill() const;
  void showSupervisorPanel(bool focusName);
  // A line of the bill may be deleted or edited: the edit permission (else the supervisor login)
  // and a line in the grid (else the message).
  bool lineChangeAllowed(const QString &noLineMessage);
  void fillPanelFromProduct(bool found, bool clickTexts);
  void applyCustomer(const front::CustomerInfo &c);
  // No customer picked: the customer's values for the save and its register row emptied.
  void forgetCustomer();
  void showHeader();
  void showTotals();
  bool lookupCustomerCode(const QString &code);
  // After a save refused because another workstation changed the bill: the table's bill list
  // reloaded and the bill shown as it is stored now.
  void showBillAsItStands(const QString &place, const QString &invNo);
  void setStockMark(const QString &cutStock, bool doubleBlank);
  // A quantity typed into the item panel (by the staff or the program).
  void lineQuantityChanged(const QString &text);
  // The price of the quantity typed, for a product taken into the item panel.
  void priceForQuantityTyped();
  void AcceptItem();
  // The header save of call type t (0 close, 1 new-sales save, 2 closed-bills save): the boxes
  // read into the save's input, the save, and after a commit the bill shown as saved.
  bool SaveHeader(int t);
  front::HeaderInput headerInput(int t) const;
  void showSavedHeader(const front::HeaderSaveResult &r, int t);
  void startPaymentPage();
  bool confirmReceived(bool fromKeypad);
  bool anyLineAtKitchen();
  shop::Money amountToPay() const;

  // The toolbar, the header and the pages, each owning its controls.
  front::ScreenToolbar *Panel2 = nullptr;
  front::ItemPanel *Panel8 = nullptr;          // the item panel
  front::HeaderPanel *headerPanel_ = nullptr;
  front::LinesPanel *linesPanel_ = nullptr;
  front::TimingStrip *timingStrip_ = nullptr;
  front::CustomerFindPage *customerPage_ = nullptr;
  front::BillSearchPage *searchPage_ = nullptr;
  front::PaymentPage *paymentPage_ = nullptr;
  front::ReopenPage *reopenPage_ = nullptr;
  front::LinesPage *linesPage_ = nullptr;      // the bill's lines on a page of their own
  front::TotalsPanel *totalsPanel_ = nullptr;
  front::SupervisorPanel *Panel20 = nullptr;   // supervisor login
  front::SlipRangePanel *Panel18 = nullptr;    // order-slip time range
  QWidget *Panel21 = nullptr;                  // spare, hidden

  db::Connection conn_;
  front::ScreenModel model_;
  QString firstProductCode_;
  shop::Money qty_before_edit;
  shop::Money available_qty;
  QString product_found = QStringLiteral("0");
  // payment
  int payMethod_ = 0;
  QString payDetail_;
  shop::Money cashReceived_;
  shop::Money notesTotal_;
  QString payKeypad_;
  QPointer<QWidget> picker_;
  QPointer<QWidget> timing_;
  bool timerBusy_ = false;

  struct Impl;
  Impl *d = nullptr;
};
