#include "registers/party_register.h"

#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "registers/picker_targets.h"


namespace registers {

PartyRegister::PartyRegister(const Config &cfg, QString ProgramGlobals::*pickerValue, QWidget *parent)
    : RegisterWindow(cfg, parent), pickerMode_(globals().*pickerValue), pickerValue_(pickerValue) {}

PartyRegister::AddressBoxes PartyRegister::addAddressBoxes(int firstRow, const QString &nameCaption) {
  AddressBoxes b;
  b.name = addBox(firstRow, 0, "DBEdit2", nameCaption, 80);
  b.add1 = addBox(firstRow + 1, 0, "DBEdit3", QStringLiteral("ที่อยู่"), 80);
  b.add2 = addBox(firstRow + 2, 0, "DBEdit4", QString(), 80);
  b.province = addBox(firstRow + 3, 0, "DBEdit6", QStringLiteral("จังหวัด"), 80);
  b.zip = addBox(firstRow + 4, 0, "DBEdit11", QStringLiteral("รหัสไปรษณีย์"), 5);
  b.tel = addBox(firstRow + 5, 0, "DBEdit9", QStringLiteral("โทร."), 25);
  b.fax = addBox(firstRow + 6, 0, "DBEdit5", QStringLiteral("FAX"), 25);
  addField("cust_name", b.name);
  addField("cust_add1", b.add1);
  addField("cust_add2", b.add2);
  addField("cust_add4", b.province);
  addField("cust_zip", b.zip);
  addField("cust_tel", b.tel);
  addField("cust_fax", b.fax);
  return b;
}

void PartyRegister::setCloseCaption(const QString &returnMode) {
  if (pickerMode_ == "0") closeButton()->setText(QStringLiteral("เลิก"));
  else if (pickerMode_ == returnMode) closeButton()->setText(QStringLiteral("กลับใช้ข้อมูลนี้"));
}

void PartyRegister::resetPicker() {
  pickerMode_ = QStringLiteral("0");
  globals().*pickerValue_ = QStringLiteral("0");
}

PickedParty PartyRegister::pickedRow() const {
  const widgets::RowList *l = list();
  PickedParty p;
  p.cust_no = l->str("cust_no");
  p.cust_name = l->str("cust_name");
  p.cust_birth = l->str("cust_birth");
  p.cust_card = l->str("cust_card");
  p.cust_com = l->num("cust_com");
  p.cust_add1 = l->str("cust_add1");
  p.cust_add2 = l->str("cust_add2");
  p.cust_add4 = l->str("cust_add4");
  p.cust_zip = l->str("cust_zip");
  p.cust_tel = l->str("cust_tel");
  p.cust_fax = l->str("cust_fax");
  p.cust_cre = l->str("cust_cre");
  p.cust_disc = l->num("cust_disc");
  return p;
}

void PartyRegister::afterCancel() {
  dlg::ShowMessage(kCancelled);
  resetPicker();
  if (list()->isEmpty()) ShowRow();
  else list()->last();
}

} // namespace registers
