#pragma once
// Tmove_order: goods received from a purchase order. The purchase orders of the embedded file
// (tmpord/tmpord1, numbered "TORD5"/"TORD6" by Twork) are browsed one at a time; the import turns
// the shown one into a new purchase into stock, and the save numbers it and writes it with all its
// lines to order0/order1 (stock received) in one transaction. The purchase order stays as it was.
#include "embedded_entry/document_window.h"
#include "shop/settings.h"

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
                                shop::Money headerDiscount);

} // namespace work

class Tmove_order : public work::DocumentWindow {
  Q_OBJECT
public:
  explicit Tmove_order(QWidget *parent = nullptr);

  QString mode = QStringLiteral("normal");
  std::vector<front::BillLine> lines;
  shop::Settings settings;   // the embedded file's settings row, read at the first activation
  QString temp_no;
  QString held_date;    // the document date an import starts with
  QString staff_no, staff_name;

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

protected:
  bool typing() const override { return mode == QLatin1String("add"); }

private:
  void build();
  void browsingButtons(bool afterActivation);
  void importButtons();
  void showBoxes();
  void recomputeDueDate();
  void rebuildSearch();
  QString head() const;

  bool import_started_ = false;
  widgets::RowList *list_sale = nullptr;
  QPushButton *Button11 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
  QLabel *Image1 = nullptr;
  QFrame *Shape1 = nullptr;
};
