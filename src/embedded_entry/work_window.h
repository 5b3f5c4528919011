#pragma once
// Twork: the device document window. Sale, purchase, purchase-order and quotation documents kept
// in the embedded document file, each attached to a device (a room, table or piece of equipment
// of the file's own table accessory). A document is opened on a free device (marking it in use),
// gets its lines, takes cash (the drawer opens), and its account is closed, which frees the device
// and prints. One window at most (work_form_open); the data side is work_store.h.
#include "embedded_entry/document_window.h"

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

class Twork : public work::DocumentWindow {
  Q_OBJECT
public:
  explicit Twork(QWidget *parent = nullptr);

  QString work_mode;
  QString header_mode = QStringLiteral("normal");
  QString line_mode = QStringLiteral("normal");
  QString line_stock_mode;
  bool edit_allowed = false;
  shop::Money available_qty;
  shop::Money cash_received;
  work::Settings cfg;
  front::BillLine line;           // the line record
  shop::Money header_discount;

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
  void PrintAfterClose(shop::DefaultDocument document);
  QString PriceForQuantity(const QString &qtyText);
  void PulseCashDrawer(const QString &portText);
  int comPortUsed() const { return com_port_used_; }

protected:
  bool typing() const override { return header_mode == QLatin1String("add") || header_mode == QLatin1String("edit"); }

private:
  void build();
  void SetHeaderMode(const QString &mode);
  void ActivationButtons();
  void RecomputeDueDate();
  void OpenLinePanel(int mode);
  void PrepareLineAdd();
  void pickProduct(const QString &proNo);
  // Opening stock and, for a product counted in stock, received less sold.
  shop::Money onHand(const QString &proNo, const QString &cutStock);
  void showPicture(const QString &proNo);
  void reloadLines();
  void showSupervisor(int top, int left, QWidget *focus);
  // A line may be edited or deleted: the supervisor box without the right, noLines without lines.
  bool mayChangeLine(const QString &noLines);
  void showLevels();
  void RebuildSearchList();
  bool printByLayout(bool documentSet);
  bool runForm(const QString &className);
  QString device() const;
  bool hasCurrent() const { return record.exists; }

  QString temp_no_;
  QDateTime new_time_;
  shop::Money qty_before_pick_;
  QString panel_code_;
  int com_port_used_ = 1;

  widgets::RowList *list_part = nullptr;
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup4 = nullptr;

  QFrame *Panel8 = nullptr, *Panel18 = nullptr, *Panel20 = nullptr, *Panel21 = nullptr;
  QLabel *Panel14 = nullptr, *Panel19 = nullptr;
  QStackedWidget *PageControl2 = nullptr;
  QWidget *status_ = nullptr, *cash_ = nullptr;
  QWidget *timePage_ = nullptr, *notimePage_ = nullptr;
  QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button12 = nullptr,
              *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr,
              *Button18 = nullptr, *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr,
              *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  QComboBox *ComboBox2 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit10 = nullptr,
            *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr,
            *Edit22 = nullptr, *MaskEdit1 = nullptr, *DBEdit17 = nullptr, *DBEdit18 = nullptr, *DBEdit19 = nullptr;
  QLineEdit *levels_[5] = {};
  QLabel *Label14 = nullptr, *Label15 = nullptr, *Label20 = nullptr, *Label22 = nullptr, *Label25 = nullptr,
         *Label27 = nullptr, *Label48 = nullptr, *Label59 = nullptr, *Label61 = nullptr, *Label63 = nullptr,
         *Label64 = nullptr, *Label67 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
  QFrame *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape6 = nullptr;
  QTableView *DBGrid3 = nullptr;
  QDateTimeEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr, *DateTimePicker3 = nullptr,
                *DateTimePicker4 = nullptr;
  QPlainTextEdit *Memo2 = nullptr;
  QTimer *Timer2 = nullptr;
};
