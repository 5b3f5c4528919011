#pragma once
// The product register TRef_Part_Sql (table product): one window per product group (or all
// products) as the menu opens it; prices, tax rate, the stock flag and the stock on hand, the
// product's picture from the picture folder, the EAN-13 check digit, the copy-add and the two
// label-sheet buttons.
#include "registers/register_window.h"
#include "shop/money.h"

class QComboBox;
class QPushButton;
class QTableView;
namespace barcode { class BarcodeWidget; }

namespace registers {
// The picture file of a product code inside folder ("" when the name, or the link it names,
// would reach outside it).
QString pictureFile(const QString &folder, const QString &proNo);
// True when a product code can name a picture file of the picture folder.
bool isSafePictureName(const QString &proNo);
} // namespace registers

class TRef_Part_Sql : public registers::RegisterWindow {
  Q_OBJECT
public:
  explicit TRef_Part_Sql(QWidget *parent = nullptr);

  // The group of this window: 0 to 9, or 15 for all products.
  int partGroup() const { return partGroup_; }
  QStringList groupNames() const { return groupNames_; }
  // The purchased minus the sold quantities of the current row (0 when the list is empty).
  shop::Money StockMovement();

  void LoadGroupNames();
  void FillGroupCombo();
  void ShowScaleLabels();
  void SetBrowseButtons() override;
  void SetEditButtons() override;
  void LockFields() override;
  void UnlockFields() override;

public Q_SLOTS:
  void SpeedButton8Click() { SaveClick(); }
  void SpeedButton7Click();   // add a copy of the current row
  void SpeedButton5Click();   // search panel
  void SearchClick() override { SpeedButton5Click(); }
  void DBEdit6Exit();         // duplicate code while adding
  void DBEdit6KeyPress();     // Enter in the code box: the EAN-13 check digit
  void DBEdit4KeyPress();     // Enter in the sale price box
  void Edit2Exit();           // commission check
  void Button1Click();        // EAN-13 label sheet
  void Button2Click();        // other barcodes label sheet
  void Button12Click();       // search panel OK

protected:
  QString listSql() const override;
  widgets::Binds listBinds() const override;
  void prepareFirstActivation() override;
  void ShowRow() override;
  void fillAddDefaults() override;
  bool checkBoxes() override;
  void afterCancel() override;

private:
  void showPicture();
  void comboChanged(QComboBox *combo, QLineEdit *box, int rowIndex);
  void openListPart();
  void openLabelSheet(const QString &className);

  int partGroup_ = 0;
  QStringList groupNames_;
  int rowGroupIndex_ = -1;
  int rowStockIndex_ = -1;
  bool showing_ = false;
  bool checkingCode_ = false;
  int searchPos_ = -1;

  QLineEdit *DBEdit6, *DBEdit7, *DBEdit2, *DBEdit14, *DBEdit1, *Edit1, *DBEdit4, *Edit2, *DBEdit3, *DBEdit11,
      *DBEdit9, *DBEdit10, *DBEdit12, *DBEdit13, *DBEdit21;
  QComboBox *ComboBox1, *ComboBox2, *DBComboBox3;
  QLabel *Label5, *Label7, *Label21, *Label24, *Label29, *Image1;
  QList<QLabel *> scaleLabels_;
  widgets::RadioGroup *RadioGroup2;
  QPushButton *Button1, *Button2;
  QAbstractButton *SpeedButton7;
  barcode::BarcodeWidget *Ean1;
  widgets::RowList *attribs_;
  QTableView *DBGrid1;
  // Search panel
  QFrame *Panel7;
  widgets::RadioGroup *RadioGroup1;
  widgets::RowList *List_Part;
  QLineEdit *Edit5;
  QTableView *DBGrid2;
  QPushButton *Button12;
};
