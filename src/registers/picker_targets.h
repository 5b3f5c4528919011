#pragma once
// What the customer and supplier pickers write into the window that opened them. The ordering
// screen implements CustomerPickTarget and the purchase window SupplierPickTarget; the picker
// finds the open window through the window registry (or is given it), keeps a guarded pointer,
// and on close hands the row it stands on to the window and asks for the due date.
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace registers {

// The row of the customer or supplier register that the picker stands on.
struct PickedParty {
  QString cust_no, cust_name, cust_birth, cust_card;
  double cust_com = 0;                              // the customer's commission (no supplier column)
  QString cust_add1, cust_add2, cust_add4, cust_zip;   // address lines, province, postal code
  QString cust_tel, cust_fax;
  QString cust_cre;                                 // credit term
  double cust_disc = 0;
};

// The ordering screen (Tfood_wide), picker mode "3" of the customer register.
class CustomerPickTarget {
public:
  virtual ~CustomerPickTarget() = default;

  using PickedCustomer = PickedParty;
  // The window takes the customer into its values and its header boxes.
  virtual void takeCustomerPick(const PickedCustomer &c) = 0;
  // The due date from the bill date and the credit term just set.
  virtual void SetDueDate() = 0;
  // False when the window no longer waits for a customer (the pick is then dropped).
  virtual bool acceptsCustomerPick() const { return true; }
};

// The purchase and purchase-order window (Tinstock), picker mode "1" of the supplier register.
class SupplierPickTarget {
public:
  virtual ~SupplierPickTarget() = default;

  struct Fields {
    QString *instock_cust_no = nullptr;
    QString *instock_cust_name = nullptr;
    QString *instock_cust_birth = nullptr;
    QString *instock_cust_card = nullptr;
    QLineEdit *Edit2 = nullptr;      // supplier code
    QLineEdit *Edit3 = nullptr;      // name
    QLineEdit *Edit4 = nullptr;      // address line 1
    QLineEdit *Edit9 = nullptr;      // address line 2
    QLineEdit *Edit11 = nullptr;     // province
    QLineEdit *Edit12 = nullptr;     // postal code
    QLineEdit *Edit13 = nullptr;     // telephone
    QLineEdit *Edit14 = nullptr;     // fax
    QComboBox *ComboBox1 = nullptr;  // credit term
    QLineEdit *DBEdit6 = nullptr;    // discount
  };
  virtual Fields supplierPickFields() = 0;
  // The due date from the document date and the credit term just set.
  virtual void SetDueDate() = 0;
  virtual bool acceptsSupplierPick() const { return true; }
};

} // namespace registers
