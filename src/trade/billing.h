#pragma once
// Billing notes: TP_Bill2 follows what customers on credit owe (sale headers in invoice sharing
// one p_bill) and TR_Bill what is owed to suppliers (purchase headers in order0). Each lists the
// notes of a period and a payment status, shows the documents of the current note, sets the
// payment status fg_ok of all of them in one transaction, and prints: TP_Bill2 the billing note
// TprnBill1, the receipt TReceipt and the list of notes TrBillRE; TR_Bill the list TrPbill1.
// The prints take what the window shows when their button is pressed (billing_prints.h).
#include "platform/db.h"
#include "widgets/kit.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace trade {

struct BillingPrintData;

// The payment-status panel and the two grids both windows share: the note list (DBGrid2), the
// documents of the current note (DBGrid1), the six payment boxes that keep nothing, "แก้ไข",
// "บันทึก", "ยกเลิก" and the status to save (RadioGroup3).
class BillingWindow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  // The status texts of the filter and the status to save.
  static QStringList statusTexts();

  widgets::RowList *notes() const { return notes_; }
  widgets::RowList *documents() const { return documents_; }
  qint64 notesTotal() const { return notesTotal_; }

  QTableView *DBGrid2, *DBGrid1;
  widgets::RadioGroup *RadioGroup2, *RadioGroup3;
  QLabel *Label6;
  QFrame *Panel4;
  QLineEdit *DBEdit4, *DBEdit6, *DBEdit5, *DBEdit1, *DBEdit2, *DBEdit3;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
  QToolButton *SpeedButton2, *SpeedButton1;

public Q_SLOTS:
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void SpeedButton1Click();
  void FormClose();

protected:
  BillingWindow(const QString &className, const QString &headerTable, QWidget *parent);
  void closeEvent(QCloseEvent *e) override;
  // Builds the shared controls into layout places the subclass gives.
  QWidget *buildShared(const QString &noteTitle, const QString &partyTitle, const QString &noteSumField,
                       const QString &noteSumMask, const QStringList &docTitles, const QString &docSumMask);
  void DataSource2DataChange();
  // The documents of the current note once a status was saved.
  virtual void reopenAfterSave() = 0;
  // Adds each note's total, rounded to two decimals, to the grand total (1/10000 baht).
  void sumNotes(const QString &field);

  db::Connection conn_;
  QString headerTable_;
  widgets::RowList *notes_, *documents_;
  qint64 notesTotal_ = 0;
  bool building_ = false;
  widgets::EnterKeys *keys_;
};

} // namespace trade

class TP_Bill2 : public trade::BillingWindow {
  Q_OBJECT
public:
  explicit TP_Bill2(QWidget *parent = nullptr);

  QDateEdit *Picker1, *Picker2;
  QToolButton *SpeedButton6, *SpeedButton5;

  QString bill_period_start, bill_period_end;
  QString bill_cust_name, bill_cust_address;
  // What the three prints take (tests read it too).
  trade::BillingPrintData printData();

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton2Click();
  void SpeedButton6Click();
  void SpeedButton5Click();
  void BitBtn4Click();
  void Picker1CloseUp();
  void LoadBillingNotes();

protected:
  void reopenAfterSave() override;

private:
  void DataSource4DataChange();
  void loadCustomer();
  void reopenAllOfNote();
};

class TR_Bill : public trade::BillingWindow {
  Q_OBJECT
public:
  explicit TR_Bill(QWidget *parent = nullptr);

  QComboBox *ComboBox1, *ComboBox2;
  trade::BillingPrintData printData();

public Q_SLOTS:
  void SpeedButton2Click();
  void ComboBox1Click();
  void BitBtn4Click();
  void LoadBillingNotes();

protected:
  void reopenAfterSave() override;

private:
  void DataSource1DataChange();
  QString caption() const;
  bool builtOnce_ = false;
};
