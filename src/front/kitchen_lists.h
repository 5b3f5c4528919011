#pragma once
// The kitchen lists: the order lines waiting on open bills of the ordering screen, refreshed every
// five seconds while "ปรับรายการอัตโนมัติ" is chosen, with the list report and the kitchen sheet.
//   Trep_order_food      the lines of one kitchen group; prints the kitchen sheet and marks the
//                        printed lines sent ("พิมพ์ / ส่งเข้าครัว") without a question
//   Trep_order_food_all  the lines of every group, with the kitchen; marks after the staff confirm
//   Trep_order_food2     the lines of every group for a range of bill dates, in a chosen state;
//                        writes nothing
// The opener sets kitchen_list_mode and kitchen_group just before it creates the window; the
// window takes the group and its caption's mode at its first activation, while every refresh that
// follows the mode reads kitchen_list_mode again.
//
// Marking: the timer stops while the sheet is previewed and marked; exactly the printed lines are
// marked, each only while it is still "0", in one transaction.
//
// Controls: ComboBox1 (table filter), RadioGroup1 (sort), Button1 "ประมวลผล", RadioButton1 /
// RadioButton2 (manual / automatic), SpeedButton8 (list report), SpeedButton1 "พิมพ์" and
// SpeedButton3 "พิมพ์ / ส่งเข้าครัว" (not on the dated list), SpeedButton2 "เลิก", DBGrid3,
// Label3 (total quantity), Label6 (title), DateTimePicker1 / DateTimePicker2, Timer1; the dated
// list adds RadioGroup2 (state).
//
// Report element names: kitchen sheet "KitchenSheet": Title, ModeText, HeadTable, HeadName,
// HeadQty, Table, ProName, Qty, Attrib, EndRule; list report "KitchenList" / "OrderedList":
// Title and the columns ProNo, Table, ProName, Qty, FgSend, Attrib (or Total), InvTime, InvNo.
#include "front/kitchen_store.h"
#include "platform/db.h"
#include "platform/report/report.h"
#include "widgets/kit.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;
class QToolButton;

namespace front::kitchen {

// The kitchen sheet of listed rows (fields accessory_no, pro_name, pro_qty, attrib): a page
// 76.2 mm wide, its heading "รายการ " + the group name and the mode text.
void buildKitchenSheet(report::Report &rep);
void fillKitchenSheet(report::Report &rep, const QString &groupName, int mode, const report::RowSet &rows);

class KitchenList : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  ~KitchenList() override;
  ListKind kind() const { return kind_; }
  int group() const { return group_; }
  widgets::RowList *list() const { return Query1; }
  db::Connection &connection() { return conn_; }
  QTimer *timer() const { return Timer1; }
  // The rows the last kitchen sheet or list report printed.
  const report::RowSet &printedRows() const { return printed_; }
  // Every column in view on a 1024 x 768 screen.
  QSize sizeHint() const override { return {990, 600}; }

public Q_SLOTS:
  void FormActivate() override;
  void Timer1Timer();
  void Button1Click();             // ประมวลผล
  void ComboBox1Change();
  void RadioGroup1Click();
  void RadioButton1Click();        // manual
  void RadioButton2Click();        // automatic
  void SpeedButton8Click();        // list report
  void SpeedButton1Click();        // kitchen sheet
  void SpeedButton3Click();        // kitchen sheet, then mark sent
  void SpeedButton2Click();        // close
  // Refreshes with a list state (0, 1, 2; any other: every state). False when it failed.
  bool Refresh(int state);

protected:
  KitchenList(ListKind kind, const QString &className, QWidget *parent);
  void closeEvent(QCloseEvent *e) override;

private:
  void build();
  int modeState() const;           // kitchen_list_mode as it stands
  int chosenState() const;         // the dated list's RadioGroup2 (3 or none: every state)
  report::RowSet listedRows() const;
  bool previewSheet();             // false when there was nothing to show
  void enablePrints();

  ListKind kind_;
  db::Connection conn_;
  bool busy_ = false;              // a refresh, print or mark (and its message box) is running
  int mode_ = 0;                   // kitchen_list_mode at the first activation
  int group_ = 0;
  QStringList groupNames_;
  report::RowSet printed_;
  report::Report sheet_{QStringLiteral("KitchenSheet")};
  report::Report listReport_;

  widgets::RowList *Query1;
  QTimer *Timer1;
  QComboBox *ComboBox1;
  widgets::RadioGroup *RadioGroup1, *RadioGroup2 = nullptr;
  QPushButton *Button1;
  QRadioButton *RadioButton1, *RadioButton2;
  QToolButton *SpeedButton8, *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton2;
  QTableView *DBGrid3;
  QLabel *Label3, *Label6;
  QDateEdit *DateTimePicker1, *DateTimePicker2;
};

} // namespace front::kitchen

class Trep_order_food : public front::kitchen::KitchenList {
  Q_OBJECT
public:
  explicit Trep_order_food(QWidget *parent = nullptr);
};

class Trep_order_food_all : public front::kitchen::KitchenList {
  Q_OBJECT
public:
  explicit Trep_order_food_all(QWidget *parent = nullptr);
};

class Trep_order_food2 : public front::kitchen::KitchenList {
  Q_OBJECT
public:
  explicit Trep_order_food2(QWidget *parent = nullptr);
};
