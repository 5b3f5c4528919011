#pragma once
// The three table windows of the main menu, each changing the open bill of a table outside the
// ordering screen (front/table_moves.h does the work in one transaction):
//   TTran_Table  " การย้ายโต๊ะ"                  moves the bill of a table in use to a free table
//   TMix_Table   " การรวม"                       merges the bill of one table into another's
//   TFree_Table  " การใช้งานแบบไม่คิดมูลค่า"     makes the bill free of charge and closes it
// Each opens its own connection when it is created; at its first activation it reads the settings
// row, takes the bill kind (2 with VAT, 1 otherwise), writes it into print_doc_kind and fills its
// table boxes. After an operation, and after one refused because the tables changed elsewhere,
// the boxes are filled again.
//
// Controls: Label1 and ComboBox1 (first table), Label2 and ComboBox2 (second table; not on
// TFree_Table, which shows the note Label3), Button2 "เริ่มดำเนินการ", Button1 "เลิก".
#include "platform/db.h"
#include "widgets/kit.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace front::tables {

class TableWindow : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  enum class Kind { Move, Merge, Free };
  ~TableWindow() override;
  db::Connection &connection() { return conn_; }
  QString head() const { return head_; }
  int billKind() const { return billKind_; }

public Q_SLOTS:
  void FormActivate() override;
  void Button2Click();   // เริ่มดำเนินการ
  void Button1Click();   // เลิก
  // FillTableCombo / FillTableCombos.
  void FillTableCombos();

protected:
  TableWindow(Kind kind, const QString &className, QWidget *parent);

private:
  Kind kind_;
  db::Connection conn_;
  bool busy_ = false;
  QString head_;
  int billKind_ = 1;
  QLabel *Label1, *Label2 = nullptr, *Label3 = nullptr;
  QComboBox *ComboBox1, *ComboBox2 = nullptr;
  QPushButton *Button2, *Button1;
};

} // namespace front::tables

class TTran_Table : public front::tables::TableWindow {
  Q_OBJECT
public:
  explicit TTran_Table(QWidget *parent = nullptr);
};

class TMix_Table : public front::tables::TableWindow {
  Q_OBJECT
public:
  explicit TMix_Table(QWidget *parent = nullptr);
};

class TFree_Table : public front::tables::TableWindow {
  Q_OBJECT
public:
  explicit TFree_Table(QWidget *parent = nullptr);
};
