#pragma once
// The tables register TRef_Accessory_Food (table accessory_food): name, description and the five
// prices of each shipped table. The use flag belongs to the front and is never written here.
#include "registers/group_names_register.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

class TRef_Accessory_Food : public registers::EditOnlyRegister {
  Q_OBJECT
public:
  explicit TRef_Accessory_Food(QWidget *parent = nullptr);

public Q_SLOTS:
  void Button1Click();   // search panel
  void Button2Click();   // back from the search panel

protected:
  void ShowRow() override;
  void LockFields() override;
  void UnlockFields() override;
  bool checkBoxes() override;
  int writeRow() override;
  void afterActivate() override;

private:
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
  QPlainTextEdit *Memo1;
  QPushButton *Button1, *Button2;
  QFrame *Panel2;
  QTableView *DBGrid1;
  bool showing_ = false;
};
