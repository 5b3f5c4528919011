#pragma once
// The sticker window Tprint_barcode: pick one product, tick the positions of a sticker sheet to
// fill, set the print options and print the product's code on one of the six sticker sheets
// (sticker_sheets.h): A4, A9 or A10, each in EAN-13 or Code 128. A print button checks the code
// for its symbology, copies everything the sheet needs into the sticker values of the program-wide
// state, creates the sheet and previews it. The window writes nothing to the database.
//
// Controls: PageControl1 with the pages TabSheet1 (product search: RadioGroup6, Edit5, DBGrid1),
// TabSheet2 (A4: CheckBox55..84, Button1, Button6), TabSheet3 (A9: CheckBox1..30, Button2,
// Button7), TabSheet4 (A10: CheckBox31..54, Button3, Button4); beside them the product and the
// options: Edit1 (code), Edit4 (name), Ean1, Ean2, RadioGroup2 (check digit), Edit2 (top margin),
// Edit3 (left margin), RadioGroup1 (lines), RadioGroup3 (name), RadioGroup4 (name alignment).
#include "platform/db.h"
#include "widgets/kit.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
namespace barcode { class BarcodeWidget; }

class Tprint_barcode : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tprint_barcode(QWidget *parent = nullptr);
  ~Tprint_barcode() override;

  widgets::RowList *list() const { return Query1; }
  // Room for the position grids and the options side by side on a 1024 x 768 screen.
  QSize sizeHint() const override { return {940, 620}; }
  // The position boxes of a size page (0 A4, 1 A9, 2 A10), position 1 first.
  const QList<QCheckBox *> &positions(int page) const { return pages_[page]; }

public Q_SLOTS:
  void FormActivate() override;
  void RadioGroup6Click();          // search choice
  void Edit5KeyPress();             // Enter in the search box
  void DBGrid1CellClick(int row);   // a click on a product
  void Edit1Exit();                 // leaving the code box
  void Button1Click();              // A4 EAN-13
  void Button6Click();              // A4 Code 128
  void Button2Click();              // A9 EAN-13
  void Button7Click();              // A9 Code 128
  void Button3Click();              // A10 EAN-13
  void Button4Click();              // A10 Code 128

private:
  void openList();
  void takeFirstProduct();
  void chooseCurrentRow();
  // Checks, stores the sticker values and previews the sheet; false when refused.
  bool printSheet(int page, bool ean13, const QString &sheetClass);
  QWidget *buildPositions(int page, const QString &title, int rows, int firstBox);

  db::Connection conn_;
  widgets::RowList *Query1;
  widgets::EnterKeys *keys_;
  QTabWidget *PageControl1;
  widgets::RadioGroup *RadioGroup6, *RadioGroup2, *RadioGroup1, *RadioGroup3, *RadioGroup4;
  QLineEdit *Edit5, *Edit1, *Edit4, *Edit2, *Edit3;
  QTableView *DBGrid1;
  barcode::BarcodeWidget *Ean1, *Ean2;
  QPushButton *Button1, *Button6, *Button2, *Button7, *Button3, *Button4;
  QList<QCheckBox *> pages_[3];
};
