#pragma once
// Tmove_order: goods received from a purchase order. The purchase orders of the embedded file
// (tmpord/tmpord1, numbered "TORD5"/"TORD6" by Twork) are browsed one at a time; the import turns
// the shown one into a new purchase into stock, and the save numbers it and writes it with all its
// lines to order0/order1 (stock received) in one transaction. The purchase order stays as it was.
#include "embedded_entry/work_store.h"
#include "platform/db.h"
#include "widgets/kit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QFrame;

namespace work {

// The goods receipt of one purchase order, as saved.
struct Receipt {
  int kind = 3;                 // 3 or 4
  Header header;                // the purchase order's header, overwritten by the window
  std::vector<front::BillLine> lines;
};

// The next purchase number of the kind: the last order0 number of the head + 1, or, for the first
// of the family, head + the first running number asked in the input box. ok false (after its
// messages) when no number can be given.
NumberPlan nextReceiptNumber(db::Connection &conn, const QString &head);

// Writes the receipt numbered number: the counter, the order0 header and one order1 line per
// purchase-order line (stk_post 2), in one transaction. Raises DbError (rolled back).
void saveReceipt(db::Connection &conn, const Receipt &r, const QString &number);

// The receipt's totals from its lines (the purchase order's stored totals are not reused).
front::BillTotals receiptTotals(const std::vector<front::BillLine> &lines, int kind, const QString &typeVat,
                                double headerDiscount);

} // namespace work

class Tmove_order : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tmove_order(QWidget *parent = nullptr);
  ~Tmove_order() override;

  int kind = 3;
  QString mode = QStringLiteral("normal");
  work::Header record;
  std::vector<front::BillLine> lines;
  QString prefix3, prefix4, line5, view1, have_vat, type_vat;
  QString temp_no;
  QString held_date;    // the document date an import starts with
  struct Party {
    QString no, name, card, birth, group, cre, add1, add2, add4, zip, tel, fax;
    double disc = 0;
  } party;
  QString staff_no, staff_name;
  front::BillTotals totals;

public Q_SLOTS:
  void FormActivate() override;
  void Data_MasterDataChange();
  void Button11Click();
  void Button88Click();
  void SpeedButton6Click();
  void SpeedButton2Click();
  void SpeedButton5Click();
  void SpeedButton9Click();
  void Button6Click();
  void Edit2KeyPress();
  void Button7Click();
  void Button3Click();

protected:
  void closeEvent(QCloseEvent *e) override;

private:
  void build();
  void browsingButtons(bool afterActivation);
  void importButtons();
  void lockHeader(bool locked);
  void showBoxes();
  void showTotals();
  void recomputeDueDate();
  void takeSupplier(const widgets::RowList &rows);
  void rebuildSearch();
  QString head() const;

  db::Connection Database1;
  bool activated_ = false;
  bool import_started_ = false;
  widgets::RowList *q_master = nullptr, *Table4 = nullptr, *Query_Search = nullptr, *list_cust = nullptr,
                     *list_sale = nullptr;
  widgets::EnterKeys *keys_ = nullptr;
  widgets::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
  widgets::DbNavigator *DBNavigator1 = nullptr;
  QFrame *Panel2 = nullptr;
  QStackedWidget *PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *Inv_Seek = nullptr, *fine_cust_mobile = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
              *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton9 = nullptr,
              *SpeedButton10 = nullptr, *Button88 = nullptr;
  QPushButton *Button3 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button11 = nullptr, *BitBtn1 = nullptr,
              *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
  QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr,
            *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit26 = nullptr, *DBEdit1 = nullptr,
            *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
  QLabel *Label13 = nullptr, *Label16 = nullptr, *Label19 = nullptr, *Label24 = nullptr, *Label44 = nullptr,
         *Label50 = nullptr, *Label55 = nullptr, *Label60 = nullptr, *Label62 = nullptr, *Panel3 = nullptr,
         *Image1 = nullptr;
  QFrame *Shape1 = nullptr;
  QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid4 = nullptr;
};
