#include "registers/customer_register.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "registers/picker_targets.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>

namespace registers {

static RegisterWindow::Config customerConfig(const QString &className, const QString &caption) {
  RegisterWindow::Config c;
  c.className = className;
  c.caption = caption;
  c.table = "customer";
  c.keyColumn = "cust_no";
  c.searchReorders = true;
  c.searchEnterCloses = false;
  c.searchOkName = "Button4";
  c.searchOkCaption = QStringLiteral("กลับ");
  c.searchNameColumn = "cust_name";
  c.gridCodeTitle = QStringLiteral("รหัสลูกค้า");
  c.gridNameTitle = QStringLiteral("ชื่อลูกค้า");
  c.envelopeColumnPrefix = "cust";
  c.helpFile = QStringLiteral("help_Brenholm\\bh_ref_cust.mp4");
  return c;
}

CustomerRegisterBase::CustomerRegisterBase(const Config &cfg, QWidget *parent)
    : PartyRegister(cfg, &ProgramGlobals::cust_picker_mode, parent) {
  DBEdit1 = addBox(0, 0, "DBEdit1", QStringLiteral("รหัสลูกค้า"), 10, QStringLiteral("( Auto 7 Digit)"));
  addField("cust_no", DBEdit1);
  const AddressBoxes a = addAddressBoxes(1, QStringLiteral("ชื่อลูกค้า"));
  DBEdit2 = a.name;
  DBEdit3 = a.add1;
  DBEdit4 = a.add2;
  DBEdit6 = a.province;
  DBEdit11 = a.zip;
  DBEdit9 = a.tel;
  DBEdit5 = a.fax;
  DBEdit19 = addBox(8, 0, "DBEdit19", QStringLiteral("Email"), 25);
  DBComboBox1 = addTermBox(9, 0, "DBComboBox1", QStringLiteral("เครดิต"));
  DBEdit8 = addBox(10, 0, "DBEdit8", QStringLiteral("คอมมิสชั่น %"), 5);
  DBEdit7 = addBox(11, 0, "DBEdit7", QStringLiteral("เกรด"), 1, QStringLiteral("( 1 หลัก )"));

  addField("cust_email", DBEdit19);
  addField("cust_cre", DBComboBox1);
  addField("cust_com", DBEdit8, true);
  addField("cust_group", DBEdit7);
  setKeyBox(DBEdit1);
  setEditable({DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit5, DBEdit19, DBComboBox1, DBEdit8, DBEdit7});
  setSaveColumns({"cust_no", "cust_name", "cust_add1", "cust_add2", "cust_add4", "cust_zip", "cust_tel", "cust_fax",
                  "cust_email", "cust_cre", "cust_disc", "cust_group", "cust_com"});
  setFirstBox(DBEdit2, DBEdit2);

  keys()->chain({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6, DBEdit11, DBEdit9, DBEdit5, DBEdit19, DBComboBox1,
                 DBEdit8, DBEdit7});
  keys()->on(DBEdit7, [this] {
    if (mode() != "normal") saveButton()->setFocus(Qt::TabFocusReason);
  });
  connect(DBComboBox1, &QComboBox::activated, this, [this] { DBEdit8->setFocus(Qt::TabFocusReason); });

  if (pickerMode_ == "1" || pickerMode_ == "2") closeButton()->setText(QStringLiteral("กลับ ใช้ข้อมูลนี้"));
}

void CustomerRegisterBase::afterFirstOpen() { list()->last(); }

void CustomerRegisterBase::fillAddDefaults() {
  widgets::setComboText(DBComboBox1, QStringLiteral("สด"));
  DBEdit1->setText(QStringLiteral("AUTO"));
  DBEdit8->setText(QStringLiteral("0"));
}

bool CustomerRegisterBase::checkBoxes() {
  if (DBEdit2->text().isEmpty()) return refuse(DBEdit2, QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... "));
  if (!checkTermBox(DBComboBox1)) return false;
  if (DBEdit8->text().isEmpty()) DBEdit8->setText(QStringLiteral("0"));
  return true;
}

static std::optional<qint64> wholeNumber(const QString &code) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  const QString t = code.trimmed();
  if (!digits.match(t).hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (!ok || v >= std::numeric_limits<qint64>::max()) return std::nullopt;
  return v;
}

QString CustomerRegisterBase::nextCode(db::Connection &conn) {
  db::Query q(conn, QStringLiteral("select cust_no from customer order by cust_no"));
  q.open();
  QString lastCode;
  bool any = false;
  qint64 greatest = -1;
  while (!q.eof()) {
    any = true;
    lastCode = q.str("cust_no");
    if (auto v = wholeNumber(lastCode); v && *v > greatest) greatest = *v;
    q.next();
  }
  q.close();
  if (!any) return QStringLiteral("0000001");
  // The last code in text order decides whether codes are numbered here at all; the next one
  // then follows the greatest number, so that a shorter code sorted last is never reissued.
  if (!wholeNumber(lastCode)) throw AppError(kSaveFailed);
  return ZeroPadLeft(QString::number(greatest + 1), 7);
}

bool CustomerRegisterBase::beforeInsert() {
  const QString code = nextCode(connection());
  DBEdit1->setText(code);
  return true;
}

QVariant CustomerRegisterBase::columnValue(const QString &column) const {
  if (column == "cust_disc") return 0.0;
  return RegisterWindow::columnValue(column);
}

} // namespace registers

using namespace registers;

// ------------------------------------------------------------------ TRef_Cust_Sql

TRef_Cust_Sql::TRef_Cust_Sql(QWidget *parent)
    : CustomerRegisterBase(customerConfig("TRef_Cust_Sql", QStringLiteral(" ทะเบียนลูกค้า")), parent) {
  // A window of its own, centred on the desktop.
  setProperty("standalone", true);
  setPlacement(Placement::Centred);
  if (pickerMode_ == "3") target_ = windows::instance("Tfood_wide");
}

void TRef_Cust_Sql::prepareFirstActivation() { setCloseCaption(QStringLiteral("3")); }

void TRef_Cust_Sql::FormClose() {
  if (pickerMode_ == "3" && target_) {
    auto *t = dynamic_cast<CustomerPickTarget *>(target_.data());
    if (t && t->acceptsCustomerPick()) {
      t->takeCustomerPick(pickedRow());
      t->SetDueDate();
    }
  }
  // Modes "1" and "2" would return into document windows that this system does not have.
  resetPicker();
}

VELMORA_REGISTER_WINDOW(TRef_Cust_Sql)

// ------------------------------------------------------------------ TRef_Coupon

TRef_Coupon::TRef_Coupon(QWidget *parent)
    : CustomerRegisterBase(customerConfig("TRef_Coupon", QStringLiteral(" ทะเบียนคูปอง")), parent) {
  setPlacement(Placement::Centred);
}

void TRef_Coupon::prepareFirstActivation() { setCloseCaption(QStringLiteral("1")); }

// No mode of this window returns a customer anywhere.
void TRef_Coupon::FormClose() { resetPicker(); }

VELMORA_REGISTER_WINDOW(TRef_Coupon)
