#pragma once
// The customer register TRef_Cust_Sql (also the customer picker of the ordering screen) and the
// coupon register TRef_Coupon, a second window on the same table.
#include "registers/party_register.h"

class QComboBox;

namespace registers {

// What the two windows on table customer share.
class CustomerRegisterBase : public PartyRegister {
  Q_OBJECT
public:
  // The next free seven-digit code; raises AppError when the last code in text order is no whole
  // number (nothing may then be inserted).
  static QString nextCode(db::Connection &conn);

public Q_SLOTS:
  void Button8Click() { SaveClick(); }

protected:
  CustomerRegisterBase(const Config &cfg, QWidget *parent);
  void afterFirstOpen() override;   // both open standing on the last row
  void fillAddDefaults() override;
  bool checkBoxes() override;
  bool beforeInsert() override;
  QVariant columnValue(const QString &column) const override;

  QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6, *DBEdit11, *DBEdit9, *DBEdit5, *DBEdit19,
      *DBEdit8, *DBEdit7;
  QComboBox *DBComboBox1;
};

} // namespace registers

class TRef_Cust_Sql : public registers::CustomerRegisterBase {
  Q_OBJECT
public:
  explicit TRef_Cust_Sql(QWidget *parent = nullptr);
  QString NextCustomerNumber() { return nextCode(connection()); }

protected:
  void prepareFirstActivation() override;
  void FormClose() override;
};

class TRef_Coupon : public registers::CustomerRegisterBase {
  Q_OBJECT
public:
  explicit TRef_Coupon(QWidget *parent = nullptr);
  QString NextCustomerCode() { return nextCode(connection()); }

protected:
  void prepareFirstActivation() override;
  void FormClose() override;
};

