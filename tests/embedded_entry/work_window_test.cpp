// The device document window: a document from its opening to the account close, as the staff work
// it, with the drawer byte on a pseudo-terminal; numbering, delete, reopen, lines and the unlock.
#include "core/orvyfunc.h"
#include "embedded_entry/work_test_util.h"
#include "front/pty_port.h"
#include "settings/passwords.h"
#include "widgets/radio_group.h"

#include <QDateTimeEdit>
#include <QStackedWidget>
#include <QTableView>

namespace {

using namespace worktest;

struct WorkFixture {
  Shop s;
  fwtest::Dialogs d;
  WorkFixture() {
    s.addCustomer("customer", "C001", "คุณสมหญิง ใจดี");
    s.addCustomer("customer", "C002", "บริษัท ทดสอบ จำกัด", QStringLiteral("30 ว."), 5);
    s.addProduct("P001", "น้ำดื่ม", 100, 60, "1", 5);
    s.addProduct("P002", "บริการห้อง", 300, 0, "0", 0);
    s.addStaff("001", "สมชาย");
  }
  // The drawer on the settings' port COMn, mapped to the pseudo-terminal.
  void drawerOn(const fwtest::Pty &pty, int com) {
    fwtest::mapPort(com, pty.path);
    s.set("com_port", QString::number(com));
  }
};

// A new account on device 3 for C001, saved with the first number 000001.
void openAccount(Twork *w, const QString &device = QStringLiteral("3")) {
  click(w, "SpeedButton1");
  auto *box = w->findChild<QComboBox *>("ComboBox2");
  box->setCurrentIndex(box->findText(device));
  typeEnter(w, "Edit2", "C001");
  dlg::Script::queueInput("000001");
  click(w, "Button88");
}

void addLine(Twork *w, const QString &code, const QString &qty) {
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", code);
  type(w, "Edit5", qty);
  click(w, "Button2");
  click(w, "Button1");
}

TEST(Work, ADocumentFromItsOpeningToTheAccountCloseSendsTheDrawerByteAndFreesTheDevice) {
  WorkFixture f;
  fwtest::Pty pty;
  ASSERT_TRUE(pty.ok());
  f.drawerOn(pty, 2);
  fwtest::Main m(2);
  Twork *w = openWork(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->kind, 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER"));
  EXPECT_TRUE(globals().work_form_open);
  // No device is in use yet: the list is empty and there is nothing to close.
  EXPECT_EQ(w->findChild<QComboBox *>("ComboBox2")->count(), 0);
  EXPECT_FALSE(fwtest::enabled(w, "Button12"));

  openAccount(w);
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  const QString no = QStringLiteral("SALE1000001");
  EXPECT_EQ(f.s.scalar("select fg_clear from invoice where inv_no = :n", {{":n", no}}).toString(), "1");
  EXPECT_EQ(f.s.scalar("select cust_name from invoice where inv_no = :n", {{":n", no}}).toString(), QStringLiteral("คุณสมหญิง ใจดี"));
  EXPECT_EQ(f.s.scalar("select accessory_no from invoice where inv_no = :n", {{":n", no}}).toString(), "3");
  EXPECT_EQ(f.s.scalar("select fg_use from accessory where acc_index = 3").toString(), "1");
  EXPECT_EQ(f.s.scalar("select que_inv_n from que").toString(), no);
  EXPECT_EQ(f.s.scalar("select fg_ok from invoice").toInt(), 1);
  EXPECT_EQ(text(w, "DBEdit2"), no);

  addLine(w, "P001", "2");
  EXPECT_EQ(f.s.scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 1);
  EXPECT_EQ(f.s.scalar("select stk_post from invoice1").toDouble(), 1.0);
  EXPECT_EQ(f.s.scalar("select sum_total from invoice where inv_no = :n", {{":n", no}}).toDouble(), 200.0);
  EXPECT_EQ(text(w, "Panel3"), "200.00");

  click(w, "Button20");
  type(w, "Edit22", "200");
  typeEnter(w, "Edit21", "500");
  EXPECT_EQ(text(w, "Label61"), "300");
  EXPECT_EQ(pty.read(), QByteArray("0"));
  click(w, "Button19");

  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button12");
  EXPECT_EQ(f.s.scalar("select fg_clear from invoice where inv_no = :n", {{":n", no}}).toString(), "0");
  EXPECT_EQ(f.s.scalar("select fg_time from invoice where inv_no = :n", {{":n", no}}).toString(), "0");
  EXPECT_EQ(f.s.scalar("select cash from invoice where inv_no = :n", {{":n", no}}).toDouble(), 500.0);
  EXPECT_EQ(f.s.scalar("select fg_use from accessory where acc_index = 3").toString(), "0");
  // The closed account leaves the list of open ones.
  EXPECT_EQ(w->findChild<QComboBox *>("ComboBox2")->count(), 0);
  // The next account starts with no cash received.
  f.d.clear();
  openAccount(w, "5");
  EXPECT_EQ(f.s.scalar("select cash from invoice where inv_no = 'SALE1000002'").toDouble(), 0.0);
}

TEST(Work, TheCashPageRefusesTooLittleAndLevelFourNeverOpensTheDrawer) {
  WorkFixture f;
  fwtest::Pty pty;
  ASSERT_TRUE(pty.ok());
  f.drawerOn(pty, 1);
  fwtest::Main m(4);
  Twork *w = openWork(m);
  click(w, "Button20");
  type(w, "Edit22", "59");
  typeEnter(w, "Edit21", "50");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::badPaid});
  EXPECT_EQ(text(w, "Edit21"), "0.00");
  typeEnter(w, "Edit21", "100");
  EXPECT_EQ(text(w, "Label61"), "41");
  EXPECT_TRUE(pty.read(150).isEmpty());
  EXPECT_EQ(w->cash_received.value(), 100.0);
  // com_port "9" keeps the port used last; "0" opens nothing and says nothing.
  w->PulseCashDrawer("9");
  EXPECT_EQ(w->comPortUsed(), 1);
  EXPECT_EQ(pty.read(), QByteArray("0"));
  f.d.clear();
  w->PulseCashDrawer("0");
  EXPECT_TRUE(pty.read(150).isEmpty());
  EXPECT_TRUE(f.d.texts().isEmpty());
}

TEST(Work, NumberingAsksTheFirstNumberRefusesABadOneAndFollowsTheCounter) {
  WorkFixture f;
  fwtest::Main m(1);
  Twork *w = openWork(m);
  // "12a": both number messages, then the save ends without writing.
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "C001");
  dlg::Script::queueInput("12a");
  click(w, "Button88");
  EXPECT_EQ(messages(), (QStringList{work::msgs::firstNotNumber, work::msgs::firstNotSix, work::msgs::cannotSave}));
  EXPECT_EQ(f.s.scalar("select count(*) from invoice").toInt(), 0);
  EXPECT_EQ(w->header_mode, "add");
  click(w, "SpeedButton6");
  // A counter at 000041 gives 000042.
  f.s.exec("update que set que_inv_n = 'SALE1000041'");
  f.d.clear();
  openAccount(w, "5");
  EXPECT_EQ(f.s.scalar("select count(*) from invoice where inv_no = 'SALE1000042'").toInt(), 1);
  // A counter at 999999 gives no number.
  f.s.exec("update que set que_inv_n = 'SALE1999999'");
  f.d.clear();
  openAccount(w, "6");
  EXPECT_TRUE(messages().contains(work::msgs::numberUnusable));
  EXPECT_EQ(f.s.scalar("select count(*) from invoice").toInt(), 1);
}

TEST(Work, HeaderChecksRefuseBeforeAnythingIsWritten) {
  WorkFixture f;
  fwtest::Main m(1);
  Twork *w = openWork(m);
  click(w, "SpeedButton1");
  // No party and a term outside the list: both messages.
  type(w, "ComboBox1", "8 ว.");
  click(w, "Button88");
  EXPECT_EQ(f.d.texts(), (QStringList{work::msgs::badTerm, work::msgs::noParty}));
  // An unknown party code.
  f.d.clear();
  typeEnter(w, "Edit2", "NOPE");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::partyNotFound});
  // A device box that names no device.
  typeEnter(w, "Edit2", "C002");
  EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
  w->findChild<QComboBox *>("ComboBox2")->setEditText("");
  f.d.clear();
  click(w, "Button88");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::cannotSave});
  EXPECT_EQ(f.s.scalar("select count(*) from invoice").toInt(), 0);
  EXPECT_EQ(f.s.scalar("select que_inv_n from que").toString(), "");
}

TEST(Work, DeletingRefusesADocumentWithLinesAndRebuildsEveryCounter) {
  WorkFixture f;
  fwtest::Main m(1);
  Twork *w = openWork(m);
  openAccount(w, "3");
  f.d.clear();
  openAccount(w, "4");   // SALE1000002
  addLine(w, "P002", "1");
  f.d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(f.d.texts().last(), work::msgs::hasLines);
  // The line goes, then the document; the counter falls back to the greatest remaining number.
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn2");
  EXPECT_EQ(f.s.scalar("select count(*) from invoice1").toInt(), 0);
  dlg::Script::queueButton(dlg::Yes);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(f.s.scalar("select count(*) from invoice").toInt(), 1);
  EXPECT_EQ(f.s.scalar("select que_inv_n from que").toString(), "SALE1000001");
  EXPECT_EQ(f.s.scalar("select que_srv_v from que").toString(), "0");
  EXPECT_EQ(f.s.scalar("select fg_use from accessory where acc_index = 4").toString(), "0");
}

TEST(Work, TheStockCheckAndThePriceLevelsOfASaleLine) {
  WorkFixture f;
  // pro_total 5, received 10, sold 12: 3 on hand.
  f.s.exec("insert into order1 (inv_no, pro_no, pro_qty, stk_post) values ('X', 'P001', 10, 2)");
  f.s.exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('Y', 'P001', 12, 1)");
  f.s.exec("update scale set scale1 = 1, scale2 = 3");
  f.s.exec("update product set pro_sp2 = 90 where pro_no = 'P001'");
  fwtest::Main m(1);
  Twork *w = openWork(m);
  openAccount(w);
  f.d.clear();
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "P001");
  EXPECT_EQ(w->available_qty.value(), 3.0);
  typeEnter(w, "Edit5", "4");
  EXPECT_EQ(text(w, "Edit10"), "90");
  click(w, "Button2");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::notEnough});
  typeEnter(w, "Edit5", "3");
  EXPECT_EQ(text(w, "Edit10"), "90");
  click(w, "Button2");
  EXPECT_EQ(f.s.scalar("select price from invoice1 where inv_no = 'SALE1000001'").toDouble(), 270.0);
  // Below scale1 the price box empties, and the OK stops at the number check.
  typeEnter(w, "MaskEdit1", "P001");
  typeEnter(w, "Edit5", "0.5");
  EXPECT_EQ(text(w, "Edit10"), "");
}

TEST(Work, ASupervisorUnlocksTheGuardedActionsForALevelFourUser) {
  WorkFixture f;
  f.s.exec("insert into market (usrname, passwd, ac1) values ('boss', :p, 2)", {{":p", passwords::hash("pw-2")}});
  f.s.exec("insert into market (usrname, passwd, ac1) values ('clerk', :p, 4)", {{":p", passwords::hash("pw-4")}});
  f.s.exec("update accessory set fg_use = '1' where acc_index = 7");
  f.s.exec("insert into invoice (inv_no, accessory_no, fg_clear, cust_no, cust_name) values ('SALE1000001', '7', '1', 'C001', 'x')");
  fwtest::Main m(4);
  Twork *w = openWork(m);
  EXPECT_FALSE(w->edit_allowed);
  click(w, "SpeedButton4");
  EXPECT_TRUE(fwtest::shown(w, "Panel20"));
  type(w, "Edit16", "clerk");
  type(w, "Edit20", "pw-4");
  click(w, "Button16");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::noSupervisor});
  EXPECT_FALSE(w->edit_allowed);
  type(w, "Edit16", "boss");
  type(w, "Edit20", "pw-2");
  click(w, "Button16");
  EXPECT_TRUE(w->edit_allowed);
  click(w, "SpeedButton4");
  EXPECT_EQ(w->header_mode, "edit");
  click(w, "SpeedButton6");
  click(w, "Button17");
  EXPECT_FALSE(w->edit_allowed);
}

TEST(Work, WithVatTheMenuKindBecomesTwoAndVatIsWorkedOutOnTheLines) {
  WorkFixture f;
  f.s.set("have_vat", "1");
  f.s.set("type_vat", "1");
  f.s.exec("update product set pro_sprice = 107, cut_stock = '0' where pro_no = 'P001'");
  fwtest::Main m(1);
  Twork *w = openWork(m);
  EXPECT_EQ(w->kind, 2);
  EXPECT_EQ(globals().entry_doc_kind, 2);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE "));
  EXPECT_FALSE(fwtest::shown(w, "DBEdit6"));
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "C002");
  dlg::Script::queueInput("000001");
  click(w, "Button88");
  addLine(w, "P001", "1");
  EXPECT_NEAR(f.s.scalar("select tax from invoice1").toDouble(), 7.0, 1e-9);
  EXPECT_NEAR(f.s.scalar("select total from invoice1").toDouble(), 107.0, 1e-9);
  EXPECT_NEAR(f.s.scalar("select total from invoice").toDouble(), 100.0, 1e-9);
  EXPECT_NEAR(f.s.scalar("select sum_total from invoice").toDouble(), 107.0, 1e-9);
  // A party found by code enters kind 2 with no discount.
  EXPECT_EQ(f.s.scalar("select cust_disc from invoice").toDouble(), 0.0);
}

TEST(Work, ReopeningAClosedAccountPutsTheDeviceBackInUse) {
  WorkFixture f;
  f.s.exec("insert into invoice (inv_no, accessory_no, fg_clear, cust_no, cust_name) values ('SALE1000001', '9', '0', 'C001', 'x')");
  globals().work_mode = "0";
  fwtest::Main m(1);
  // The reopen button lives with the closed documents (work_mode "0").
  QAction *a = m.main->item("mm");
  ASSERT_NE(a, nullptr);
  auto *w = qobject_cast<Twork *>(windows::create("Twork"));
  ASSERT_NE(w, nullptr);
  globals().work_mode = "0";
  globals().entry_doc_kind = 1;
  w->show();
  w->FormActivate();
  settle();
  auto *box = w->findChild<QComboBox *>("ComboBox2");
  box->setCurrentIndex(box->findText("9"));
  w->ComboBox2Click();
  ASSERT_EQ(w->record.str("inv_no"), "SALE1000001");
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button13");
  EXPECT_EQ(f.s.scalar("select fg_clear from invoice").toString(), "1");
  EXPECT_EQ(f.s.scalar("select fg_use from accessory where acc_index = 9").toString(), "1");
  f.d.clear();
  click(w, "Button18");
  click(w, "Button13");
  EXPECT_EQ(f.d.texts(), QStringList{work::msgs::inUse});
  w->close();
  settle();
}

} // namespace

namespace {

using namespace worktest;

// Another workstation is writing to the file: the save and the line delete say so and nothing changes.
TEST(WorkLocked, ALockedFileGivesTheLockMessageAndKeepsEverything) {
  WorkFixture f;
  fwtest::Main m(1);
  Twork *w = openWork(m);
  openAccount(w);
  addLine(w, "P002", "1");
  db::Connection other(embedded::connString(embedded::filePath()), "other");
  other.execDirect("BEGIN IMMEDIATE");
  f.d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn2");
  EXPECT_EQ(messages(), (QStringList{work::msgs::confirmLineDelete, msg::lockWork}));
  other.execDirect("ROLLBACK");
  EXPECT_EQ(f.s.scalar("select count(*) from invoice1").toInt(), 1);
  EXPECT_EQ(w->findChild<QTableView *>("DBGrid2")->model()->rowCount(), 1);
  // A new account while the file is held: the lock message, no number taken, the form kept.
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "C001");
  other.execDirect("BEGIN IMMEDIATE");
  f.d.clear();
  click(w, "Button88");
  other.execDirect("ROLLBACK");
  EXPECT_EQ(messages(), QStringList{msg::lockSave});
  EXPECT_EQ(f.s.scalar("select count(*) from invoice").toInt(), 1);
  EXPECT_EQ(f.s.scalar("select que_inv_n from que").toString(), "SALE1000001");
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_EQ(w->cash_received.value(), 0.0);
}

} // namespace

namespace {

using namespace worktest;

// An edited sale line counts its own quantity once, with or without a new pick.
TEST(WorkStock, AnEditedLineOfThreeWithNoOtherStockGoesUpToThreeNotSix) {
  WorkFixture f;
  f.s.addProduct("P003", "ไวน์", 500, 300, "1", 3);
  fwtest::Main m(1);
  Twork *w = openWork(m);
  openAccount(w);
  addLine(w, "P003", "3");
  ASSERT_EQ(f.s.scalar("select pro_qty from invoice1 where pro_no = 'P003'").toDouble(), 3.0);
  f.d.clear();
  click(w, "BitBtn3");
  EXPECT_EQ(w->available_qty.value(), 3.0);
  type(w, "Edit5", "4");
  click(w, "Button2");
  EXPECT_EQ(messages(), QStringList{work::msgs::notEnough});
  typeEnter(w, "MaskEdit1", "P003");
  EXPECT_EQ(w->available_qty.value(), 3.0);
  type(w, "Edit5", "6");
  f.d.clear();
  click(w, "Button2");
  EXPECT_EQ(messages(), QStringList{work::msgs::notEnough});
  type(w, "Edit5", "2");
  click(w, "Button2");
  EXPECT_EQ(f.s.scalar("select pro_qty from invoice1 where pro_no = 'P003'").toDouble(), 2.0);
}

} // namespace

namespace {

using namespace worktest;

TEST(WorkSearch, AllStatesListEveryDocumentOfTheHeadAndBackShowsTheChosenOne) {
  WorkFixture f;
  for (const char *row : {"('SALE1000001', '3', '0', 'ก')", "('SALE1000002', '4', '1', 'ข')", "('SALE1000003', '5', '2', 'ค')",
                          "('PURC3000001', '6', '1', 'ง')"})
    f.s.exec(QStringLiteral("insert into invoice (inv_no, accessory_no, fg_clear, cust_name) values %1").arg(row));
  f.s.exec("update accessory set fg_use = '1' where acc_index = 4");
  globals().work_mode = "2";
  fwtest::Main m(1);
  auto *w = qobject_cast<Twork *>(windows::create("Twork"));
  ASSERT_NE(w, nullptr);
  globals().work_mode = "2";
  globals().entry_doc_kind = 1;
  w->show();
  settle();
  click(w, "SpeedButton5");
  auto *grid = w->findChild<QTableView *>("DBGrid4");
  EXPECT_EQ(grid->model()->rowCount(), 3);   // "ทั้งหมด": every state of the head, "2" included
  typeEnter(w, "Edit15", "SALE1000002");
  EXPECT_EQ(text(w, "Edit15"), "SALE1000002");
  click(w, "Button6");
  EXPECT_EQ(w->record.str("inv_no"), "SALE1000002");
  EXPECT_EQ(text(w, "ComboBox2"), "4");
  // While a new document is typed the list does not load another one.
  w->SpeedButton1Click();
  w->Data_MasterDataChange();
  EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
  w->close();
  settle();
}

} // namespace

namespace {

// Enter in the focused box, as the user presses it, and the box that has the focus then.
std::string enterIn(QWidget *box) {
  QTest::keyClick(box, Qt::Key_Return);
  settle();
  return fwtest::focusName().toStdString();
}

// Gives a box the focus as a click does and lets the focus moves it starts run.
std::string entering(QWidget *box) {
  box->setFocus(Qt::MouseFocusReason);
  settle();
  QTest::qWait(1);
  settle();
  return fwtest::focusName().toStdString();
}

QColor editBase(QComboBox *box) { return box->lineEdit()->palette().color(QPalette::Base); }

} // namespace

// The pickers of a timed document, the term and staff boxes and the line grid move the focus as
// the staff expect: the pickers lead to the save only while a document is typed, and the term and
// staff of a shown document cannot be entered.
TEST(WorkKeys, ThePickersTheTermAndStaffBoxesAndTheLineGridFollowTheDocumentsMode) {
  WorkFixture f;
  f.s.set("timmer", "1");
  fwtest::Main m(1);
  Twork *w = openWork(m);
  ASSERT_NE(w, nullptr);
  auto *p1 = w->findChild<QWidget *>("DateTimePicker1");
  auto *p4 = w->findChild<QWidget *>("DateTimePicker4");
  auto *staff = w->findChild<QComboBox *>("ComboBox3");
  ASSERT_TRUE(p1 && p4 && staff);

  // The check-in date reads in the Buddhist era, as the document's own date.
  EXPECT_EQ(qobject_cast<QDateTimeEdit *>(p1)->text(), DateToBuddhistText(QDate::currentDate()));

  // No document typed: the pickers go round, the term and staff boxes pass the focus on.
  EXPECT_EQ(entering(p1), "DateTimePicker1");
  for (const char *next : {"DateTimePicker3", "DateTimePicker2", "DateTimePicker4", "DateTimePicker1"})
    EXPECT_EQ(enterIn(QApplication::focusWidget()), next);
  EXPECT_EQ(entering(w->findChild<QWidget *>("ComboBox1")), "DBEdit4");
  EXPECT_EQ(entering(staff), "DBEdit3");

  // A new document: the last picker leads to the save, and the staff box is yellow while entered.
  click(w, "SpeedButton1");
  ASSERT_EQ(w->header_mode, "add");
  EXPECT_EQ(entering(p4), "DateTimePicker4");
  EXPECT_EQ(enterIn(p4), "Button88");
  EXPECT_EQ(entering(staff), "ComboBox3");
  EXPECT_EQ(editBase(staff), QColor(Qt::yellow));
  EXPECT_EQ(entering(w->findChild<QWidget *>("DBEdit3")), "DBEdit3");
  EXPECT_EQ(editBase(staff), QColor(Qt::white));

  // The party's code and Enter lead to the save, and Enter there saves.
  auto *box = w->findChild<QComboBox *>("ComboBox2");
  box->setCurrentIndex(box->findText("3"));
  typeEnter(w, "Edit2", "C001");
  EXPECT_EQ(fwtest::focusName(), "Button88");
  dlg::Script::queueInput("000001");
  enterIn(QApplication::focusWidget());
  ASSERT_EQ(w->record.str("inv_no"), "SALE1000001");

  // With a line: Enter in the line grid steps its column over the first six and back.
  addLine(w, "P002", "1");
  auto *grid = w->findChild<QTableView *>("DBGrid2");
  ASSERT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(grid->currentIndex().column(), 4);   // the saved line's unit column
  entering(grid);
  QList<int> steps;
  for (int i = 0; i < 7; ++i) {
    enterIn(grid);
    steps << grid->currentIndex().column();
  }
  EXPECT_EQ(steps, (QList<int>{5, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid->currentIndex().row(), 0);

  // The cash page from the keyboard: amount, received, and Enter on "จบการรับเงิน " goes back.
  click(w, "Button20");
  typeEnter(w, "Edit22", "300");
  typeEnter(w, "Edit21", "500");
  EXPECT_EQ(fwtest::focusName(), "Button19");
  enterIn(QApplication::focusWidget());
  EXPECT_EQ(w->findChild<QStackedWidget *>("PageControl1")->currentWidget()->objectName(), "TabSheet1");
  EXPECT_EQ(w->cash_received.value(), 500.0);
}

// The party search page of a new document: a name is found by its beginning in the list, but "ใช้
// ข้อมูลนี้" takes a name typed as a pattern, whole or with the user's own wildcard.
TEST(WorkParty, TheSearchPageFindsByCodeOrNameAndTakesThePartyBackToTheDocument) {
  WorkFixture f;
  fwtest::Main m(1);
  Twork *w = openWork(m);
  auto *pages = w->findChild<QStackedWidget *>("PageControl1");
  auto page = [&] { return pages->currentWidget()->objectName().toStdString(); };
  click(w, "SpeedButton1");
  struct Case {
    const char *by;      // "รหัส" or "ชื่อ"
    const char *typed;
    bool locate;         // Enter in the search box before "ใช้ข้อมูลนี้"
    const char *found;   // the party taken, or "" for the not-found message
  };
  const Case cases[] = {
      {"ชื่อ", "บริษัท", true, "C002"},     // the list's first name starting so
      {"ชื่อ", "บริษัท", false, ""},        // no wildcard: no whole name
      {"ชื่อ", "บริษัท%", false, "C002"},   // the user's own wildcard
      {"รหัส", "c001", true, "C001"},       // a code found ignoring case
      {"รหัส", "C009", false, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.by) + " " + c.typed);
    f.d.clear();
    typeEnter(w, "Edit2", "");
    ASSERT_EQ(page(), "fine_cust_mobile");
    auto *by = w->findChild<widgets::RadioGroup *>("RadioGroup2");
    by->setItemIndex(QString::fromUtf8(c.by) == QStringLiteral("รหัส") ? 0 : 1);
    settle();
    if (c.locate) {
      typeEnter(w, "Edit26", QString::fromUtf8(c.typed));
      EXPECT_EQ(fwtest::focusName(), "Button7");
      enterIn(QApplication::focusWidget());
    } else {
      type(w, "Edit26", QString::fromUtf8(c.typed));
      click(w, "Button7");
    }
    EXPECT_EQ(page(), "TabSheet1");
    EXPECT_EQ(w->party.no.toStdString(), c.found);
    EXPECT_EQ(text(w, "Edit2").toStdString(), c.found);
    if (*c.found) {
      EXPECT_TRUE(f.d.texts().isEmpty());
      EXPECT_EQ(fwtest::focusName(), "Button88");
    } else {
      EXPECT_EQ(f.d.texts(), QStringList{work::msgs::partyNotFound});
    }
  }
}
