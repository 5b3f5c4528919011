#pragma once
// Twork: the device document window. Sale, purchase, purchase-order and quotation documents kept
// in the embedded document file, each attached to a device (a room, table or piece of equipment
// of the file's own table accessory). A document is opened on a free device (marking it in use),
// gets its lines, takes cash (the drawer opens), and its account is closed, which frees the device
// and prints. One window at most (work_form_open); the data side is work_store.h.
#include "embedded_entry/work_store.h"
#include "platform/db.h"
#include "widgets/kit.h"

#include <QDateTime>
#include <QPointer>

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;
class QToolButton;

class Twork : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Twork(QWidget *parent = nullptr);
  ~Twork() override;

  int kind = 1;
  QString work_mode;
  QString header_mode = QStringLiteral("normal");
  QString line_mode = QStringLiteral("normal");
  QString line_stock_mode;
  bool edit_allowed = false;
  double available_qty = 0;
  double cash_received = 0;
  work::Settings cfg;
  work::Header record;            // the header record
  front::BillLine line;           // the line record
  front::BillTotals totals;
  double header_discount = 0;
  // The party of the document (last looked up or loaded).
  struct Party {
    QString no, name, card, birth, group, cre, add1, add2, add4, zip, tel, fax;
    double disc = 0;
  } party;
  db::Connection &connection() { return Database1; }

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton2Click();
  void SpeedButton1Click();
  void SpeedButton4Click();
  void SpeedButton6Click();
  void SpeedButton3Click();
  void Button88Click();
  void Button12Click();
  void Button13Click();
  void Button18Click();
  void SpeedButton5Click();
  void Button6Click();
  void ComboBox2Click();
  void Data_MasterDataChange();
  // Lines.
  void BitBtn1Click();
  void BitBtn3Click();
  void BitBtn2Click();
  void MaskEdit1Enter();
  void MaskEdit1KeyPress();
  void DBGrid3CellClick();
  void Edit5KeyPress();
  void Edit5Exit();
  void Button21Click();
  void Button2Click();
  void Button1Click();
  void Timer2Timer();
  // Cash.
  void Button20Click();
  void Edit21KeyPress();
  void Button19Click();
  // Printing.
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton7Click();
  // Parties and the supervisor.
  void Edit2KeyPress();
  void Button7Click();
  void Button3Click();
  void Button10Click();
  void Button16Click();
  void Button15Click();
  void Button17Click();

public:
  // Routines of the window (public for the tests).
  void SaveHeader(int save_kind);
  void LoadDeviceList(const QString &state);
  void LoadDocumentList(const QString &device, const QString &state);
  void LoadDocumentsByState(const QString &state);
  void ShowTimer();
  void ComputeTotals();
  void SetButtonState(int state);
  void PrintAfterClose(const QString &variantText);
  QString PriceForQuantity(const QString &qtyText);
  void PulseCashDrawer(const QString &portText);
  int comPortUsed() const { return com_port_used_; }

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void build();
  void SetHeaderMode(const QString &mode);
  void LockHeaderBoxes(bool locked);
  void ActivationButtons();
  void RecomputeDueDate();
  void ShowPartyBoxes();
  void takeParty(const widgets::RowList &rows, int row, bool kindZeroDiscount);
  void clearParty();
  void OpenLinePanel(int mode);
  void PrepareLineAdd();
  void pickProduct(const QString &proNo);
  // Opening stock and, for a product counted in stock, received less sold.
  double onHand(const QString &proNo, const QString &cutStock);
  void showPicture(const QString &proNo);
  void reloadLines();
  void showTotals(double total, double discount, double tax, double sum);
  void showSupervisor(int top, int left, QWidget *focus);
  void RebuildSearchList();
  bool printByLayout(bool documentSet);
  bool runForm(const QString &className);
  void backToDocument();
  QString device() const;
  bool hasCurrent() const { return record.exists; }

  db::Connection Database1;
  bool activated_ = false;
  QString temp_no_;
  QDateTime new_time_;
  double qty_before_pick_ = 0;
  QString panel_code_;
  int com_port_used_ = 1;

  widgets::RowList *q_master = nullptr;
  widgets::RowList *Table4 = nullptr;
  widgets::RowList *list_part = nullptr;
  widgets::RowList *list_cust = nullptr;
  widgets::RowList *Query_Search = nullptr;
  widgets::EnterKeys *keys_ = nullptr;
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup4 = nullptr;
  widgets::DbNavigator *DBNavigator1 = nullptr;

  QFrame *Panel2 = nullptr, *Panel8 = nullptr, *Panel18 = nullptr, *Panel20 = nullptr, *Panel21 = nullptr;
  QLabel *Panel3 = nullptr, *Panel14 = nullptr, *Panel19 = nullptr;
  QStackedWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
  QWidget *TabSheet1 = nullptr, *Inv_Seek = nullptr, *fine_cust_mobile = nullptr, *status_ = nullptr, *cash_ = nullptr;
  QWidget *timePage_ = nullptr, *notimePage_ = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton10 = nullptr, *Button88 = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
              *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
              *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr, *Button19 = nullptr,
              *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr,
              *BitBtn3 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
            *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
            *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr,
            *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit26 = nullptr, *MaskEdit1 = nullptr,
            *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr,
            *DBEdit17 = nullptr, *DBEdit18 = nullptr, *DBEdit19 = nullptr;
  QLineEdit *levels_[5] = {};
  QLabel *Label2 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
         *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
         *Label22 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label27 = nullptr, *Label44 = nullptr,
         *Label48 = nullptr, *Label50 = nullptr, *Label55 = nullptr, *Label59 = nullptr, *Label60 = nullptr,
         *Label61 = nullptr, *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr, *Label67 = nullptr,
         *Image2 = nullptr, *Image3 = nullptr;
  QFrame *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape6 = nullptr;
  QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr;
  QDateTimeEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr, *DateTimePicker3 = nullptr,
                *DateTimePicker4 = nullptr;
  QPlainTextEdit *Memo2 = nullptr;
  QTimer *Timer2 = nullptr;
};
