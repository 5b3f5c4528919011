#pragma once
// The supplier register TRef_Supply_Sql (table supply), also the supplier picker of the purchase
// and purchase-order window: opened there in picker mode "1", it writes the supplier it stands on
// into that window when it closes.
#include "registers/party_register.h"

class QComboBox;

// Without a pick target, the open purchase window is taken when the register closes.
class TRef_Supply_Sql : public registers::PartyRegister {
  Q_OBJECT
public:
  explicit TRef_Supply_Sql(QWidget *parent = nullptr);

  // True when a supplier with that code exists (after showing "รหัสข้อมูลซ้ำ ...").
  bool IsDuplicateCode(const QString &code);

public Q_SLOTS:
  void Button8Click() { SaveClick(); }
  // Leaving the code box while adding: a code already in the table disables the save.
  void DBEdit1Exit();

protected:
  void prepareFirstActivation() override;
  void fillAddDefaults() override;
  bool checkBoxes() override;
  void FormClose() override;

private:
  QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6, *DBEdit11, *DBEdit9, *DBEdit5, *DBEdit8, *DBEdit7;
  QLabel *Label8 = nullptr;
  QComboBox *DBComboBox1;
  bool checkingCode_ = false;
};
