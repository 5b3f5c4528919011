#pragma once
// What the customer and supplier registers share: the party's name and address boxes, bound to
// the same columns of both tables; the picker mode taken when the window is created (with the
// program-wide value it comes from), reset when adding is cancelled and when the window closes;
// the close button's caption; and the row picked for the window that waits for it.
#include "registers/register_window.h"

#include <QPointer>

struct ProgramGlobals;

namespace registers {

struct PickedParty;

class PartyRegister : public RegisterWindow {
  Q_OBJECT
public:
  // The picker mode this window took when it was created.
  QString pickerMode() const { return pickerMode_; }
  // The window the picker writes into.
  void setPickTarget(QWidget *target) { target_ = target; }
  QWidget *pickTarget() const { return target_; }

protected:
  // pickerValue: the program-wide picker mode of this register (read now, reset with the window's).
  PartyRegister(const Config &cfg, QString ProgramGlobals::*pickerValue, QWidget *parent);

  // The boxes of the name (nameCaption), the two address lines, the province, the postal code,
  // the telephone and the fax, in the rows from firstRow on, bound to cust_name .. cust_fax.
  struct AddressBoxes {
    QLineEdit *name, *add1, *add2, *province, *zip, *tel, *fax;
  };
  AddressBoxes addAddressBoxes(int firstRow, const QString &nameCaption);

  // The close button's caption at the first activation: "เลิก" in mode "0", "กลับใช้ข้อมูลนี้" in
  // the mode that returns a row (returnMode).
  void setCloseCaption(const QString &returnMode);
  // Back to mode "0", here and program-wide.
  void resetPicker();
  // The row the list stands on.
  PickedParty pickedRow() const;

  void afterCancel() override;   // message, picker reset, position

  QString pickerMode_;
  QPointer<QWidget> target_;

private:
  QString ProgramGlobals::*pickerValue_;
};

} // namespace registers
