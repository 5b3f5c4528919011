/*
 * Provides the entry window for table supply and, in picker mode "1", hands its current row to
 * another window on closing. The constructor adds the code, term, grade and discount boxes around
 * the address boxes supplied by PartyRegister. A new code is looked up when its box is left, and
 * checkBoxes tests the code and term boxes before a save. FormClose copies the row into a target
 * that accepts it and resets the picker in either mode.
 */
#include "registers/supplier_register.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "registers/picker_targets.h"

#include <QComboBox>
#include <QGridLayout>

using namespace registers;

static RegisterWindow::Config supplierConfig() {
  RegisterWindow::Config c;
  c.className = "TRef_Supply_Sql";
  c.caption = QStringLiteral(" ทะเบียนผู้ขาย");
  c.table = "supply";
  c.keyColumn = "cust_no";
  c.searchReorders = false;
  c.searchEnterCloses = true;
  c.searchOkName = "BitBtn4";
  c.searchOkCaption = QStringLiteral("ตกลง");
  c.searchNameColumn = "cust_name";
  c.gridCodeTitle = QStringLiteral("รหัสผู้ขาย");
  c.gridNameTitle = QStringLiteral("ชื่อผู้ขาย");
  c.envelopeColumnPrefix = "cust";
  c.helpFile = QStringLiteral("help_Brenholm\\bh_ref_supply.mp4");
  return c;
}

// The pointer to member tells the shared base class which global field carries the picker mode of
// this register. The mode must be set before the window is created, because the close button's
// caption is chosen at the end of this constructor.
TRef_Supply_Sql::TRef_Supply_Sql(QWidget *parent)
    : PartyRegister(supplierConfig(), &ProgramGlobals::supp_picker_mode, parent) {
  setPlacement(Placement::Centred);
  DBEdit1 = addBox(0, 0, "DBEdit1", QStringLiteral("รหัสผู้ขาย"), 5, QStringLiteral("( ไม่เกิน 5 หลัก )"));
  addField("cust_no", DBEdit1);
  // The seven address boxes start at row 1 and so take rows 1 to 7, which is why the term box
  // follows at row 8. Their columns still have to be listed in setSaveColumns below.
  const AddressBoxes a = addAddressBoxes(1, QStringLiteral("ชื่อผู้ขาย"));
  DBEdit2 = a.name;
  DBEdit3 = a.add1;
  DBEdit4 = a.add2;
  DBEdit6 = a.province;
  DBEdit11 = a.zip;
  DBEdit9 = a.tel;
  DBEdit5 = a.fax;
  DBComboBox1 = addTermBox(8, 0, "DBComboBox1", QStringLiteral("เครดิต"));
  DBEdit7 = addBox(9, 0, "DBEdit7", QStringLiteral("เกรด"), 1, QStringLiteral("( 1 หลัก )"));
  // The discount percent is kept but not shown: "0" for a new supplier, saved unchanged.
  DBEdit8 = addBox(10, 0, "DBEdit8", QStringLiteral("ส่วนลดรวม %"), 5);
  DBEdit8->setVisible(false);
  // The caption sits in column 0 of the same form row as the box, so the 10 here must follow the
  // row given to addBox. Without this the caption would remain beside an invisible box.
  if (auto *item = form()->itemAtPosition(10, 0); item && item->widget()) {
    Label8 = qobject_cast<QLabel *>(item->widget());
    if (Label8) Label8->setVisible(false);
  }

  addField("cust_cre", DBComboBox1);
  addField("cust_disc", DBEdit8, true);
  addField("cust_group", DBEdit7);
  setKeyBox(DBEdit1);
  setEditable({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit5, DBComboBox1, DBEdit8, DBEdit7});
  setSaveColumns({"cust_no", "cust_name", "cust_add1", "cust_add2", "cust_add4", "cust_zip", "cust_tel", "cust_fax",
                  "cust_cre", "cust_disc", "cust_group"});
  setFirstBox(DBEdit1, nullptr);

  // DBEdit8 is left out because a hidden box cannot take the focus; it stays in the editable and
  // save lists so that its value is written.
  keys()->chain({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit5, DBComboBox1, DBEdit7});
  keys()->on(DBEdit7, [this] {
    if (mode() != "normal") saveButton()->setFocus(Qt::TabFocusReason);
  });
  // activated fires only for a choice made by the user, so filling the combo from code does not
  // move the focus.
  connect(DBComboBox1, &QComboBox::activated, this, [this] { DBEdit7->setFocus(Qt::TabFocusReason); });
  keys()->onExit(DBEdit1, [this] { DBEdit1Exit(); });

  if (pickerMode_ == "1") closeButton()->setText(QStringLiteral("กลับ ใช้ข้อมูลนี้"));
}

bool TRef_Supply_Sql::IsDuplicateCode(const QString &code) {
  // The lookup has no guard of its own; DBEdit1Exit calls this inside guardEvent.
  const bool found = keyExists(code);
  if (found) dlg::ShowMessage(kDuplicate);
  return found;
}

void TRef_Supply_Sql::DBEdit1Exit() {
  // The message box takes the focus and can set off another exit while the first check is still
  // running. The flag turns that second call away, which would otherwise show the message again.
  if (mode() != "add" || checkingCode_) return;
  checkingCode_ = true;
  guardEvent([this] {
    if (IsDuplicateCode(DBEdit1->text())) {
      DBEdit1->setFocus(Qt::OtherFocusReason);
      saveButton()->setEnabled(false);
    } else {
      saveButton()->setEnabled(true);
    }
  });
  // Stands outside the guarded block so the flag is also cleared after a failed lookup; otherwise
  // later exits would skip the check.
  checkingCode_ = false;
}

void TRef_Supply_Sql::prepareFirstActivation() { setCloseCaption(QStringLiteral("1")); }

void TRef_Supply_Sql::fillAddDefaults() {
  widgets::setComboText(DBComboBox1, QStringLiteral("สด"));
  DBEdit8->setText(QStringLiteral("0"));
}

bool TRef_Supply_Sql::checkBoxes() {
  if (DBEdit1->text().isEmpty()) return refuse(DBEdit1, QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... "));
  if (!checkTermBox(DBComboBox1)) return false;
  // The user cannot reach the hidden box, so an empty discount is filled with "0" here instead of
  // being refused.
  if (DBEdit8->text().isEmpty()) DBEdit8->setText(QStringLiteral("0"));
  return true;
}

void TRef_Supply_Sql::FormClose() {
  if (pickerMode_ == "1") {
    // A target set explicitly wins over the open Tinstock window. If neither exists, w is null,
    // the cast gives null as well, and nothing is copied.
    QWidget *w = target_ ? target_.data() : windows::instance("Tinstock");
    auto *t = dynamic_cast<SupplierPickTarget *>(w);
    if (t && t->acceptsSupplierPick()) {
      const PickedParty p = pickedRow();
      SupplierPickTarget::Fields f = t->supplierPickFields();
      // The target may leave pointers null for fields it does not offer, so they are tested one by
      // one.
      if (f.instock_cust_no) *f.instock_cust_no = p.cust_no;
      if (f.instock_cust_name) *f.instock_cust_name = p.cust_name;
      if (f.instock_cust_birth) *f.instock_cust_birth = p.cust_birth;
      if (f.instock_cust_card) *f.instock_cust_card = p.cust_card;
      if (f.Edit2) f.Edit2->setText(p.cust_no);
      if (f.Edit3) f.Edit3->setText(p.cust_name);
      if (f.Edit4) f.Edit4->setText(p.cust_add1);
      if (f.Edit9) f.Edit9->setText(p.cust_add2);
      if (f.Edit11) f.Edit11->setText(p.cust_add4);
      if (f.Edit12) f.Edit12->setText(p.cust_zip);
      if (f.Edit13) f.Edit13->setText(p.cust_tel);
      if (f.Edit14) f.Edit14->setText(p.cust_fax);
      if (f.ComboBox1) widgets::setComboText(f.ComboBox1, p.cust_cre);
      // DBEdit6 is the target's box and takes the discount; the box of that name in this register
      // holds the province.
      if (f.DBEdit6) f.DBEdit6->setText(widgets::numberText(p.cust_disc));
      // Called last, when the credit term and the other fields already hold the new supplier's
      // values.
      t->SetDueDate();
    }
  }
  resetPicker();
}

VELMORA_REGISTER_WINDOW(TRef_Supply_Sql)
