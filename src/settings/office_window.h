#pragma once
// TRef_Office_Sql: the establishment columns of the settings row (name, tax number, branch code,
// address, telephone, fax, e-mail) and the logo that the documents print.
#include "platform/db.h"

#include "widgets/activating_window.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class TRef_Office_Sql : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  TRef_Office_Sql();
  ~TRef_Office_Sql() override;

  QString office_mode = QStringLiteral("normal");
  QString office_old_no;

  QLineEdit *Edit1, *Edit2, *Edit11, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  QToolButton *SpeedButton3, *SpeedButton11, *SpeedButton6, *SpeedButton8, *SpeedButton2;
  QToolButton *Image1, *Image2;

public Q_SLOTS:
  void FormActivate() override;
  void ShowOfficeRow();
  void SpeedButton3Click();   // edit
  void SpeedButton11Click();  // refresh
  void SpeedButton6Click();   // cancel
  void SpeedButton8Click();   // save
  void SpeedButton2Click();   // close
  void Image1Click();

protected:

private:
  void openQuery();
  void toolbarNormal();
  void setBoxesReadOnly(bool ro);

  db::Connection conn_;
  struct Row {
    bool valid = false;
    QString of_name, of_taxid, of_no, of_add1, of_add2, of_add4, of_zip, of_tel, of_fax, of_email;
  } row_;
};
