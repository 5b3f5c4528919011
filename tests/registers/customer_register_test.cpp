// The customer register, its picker hand-off into the ordering screen, and the coupon register.
#include "registers/customer_register.h"
#include "registers/picker_targets.h"
#include "register_test_util.h"

#include "core/program_globals.h"
#include "platform/shell.h"
#include "support/opened_files.h"

#include <QDir>
#include <QFile>

#include <QComboBox>

using namespace regtest;

namespace {

// The fixed address, card and birth texts are what the envelope and picker tests look for, and the
// first address line is built from the code, so customer 0000007 lives at "บ้านเลขที่ 0000007".
// Rows go straight into the table, past the register's own checks, which lets a test store a
// discount or a code that the window would not save.
void addCustomer(TestShop &shop, const QString &no, const QString &name, double disc = 0, double com = 0,
                 const QString &cre = QStringLiteral("สด")) {
  shop.exec("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_cre, "
            "cust_disc, cust_com, cust_card, cust_birth) values (:a, :b, :c, 'ซอย 2', 'เชียงใหม่', '50000', :e, :f, :g, "
            "'3100500123456', '01/02/2530')",
            {{":a", no}, {":b", name}, {":c", "บ้านเลขที่ " + no}, {":e", cre}, {":f", disc}, {":g", com}});
}

int customers(TestShop &shop) { return shop.scalar("select count(*) from customer").toInt(); }

// The ordering screen as the customer picker sees it.
class FoodWideStandIn : public QWidget, public registers::CustomerPickTarget {
public:
  // The boxes get this widget as parent, so Qt deletes them with the screen.
  FoodWideStandIn() {
    for (auto **e : {&Edit2, &Edit3, &Edit4, &DBEdit6}) *e = new QLineEdit(this);
    ComboBox1 = new QComboBox(this);
    // Has to be editable: the box has no items, and setEditText does nothing on a combo box that
    // can't be edited.
    ComboBox1->setEditable(true);
  }
  // Fills both the plain fields and the boxes, so a test can check either. The term goes into
  // ComboBox1 here because SetDueDate reads it from there.
  void takeCustomerPick(const PickedCustomer &c) override {
    front_cust_no = c.cust_no;
    front_cust_name = c.cust_name;
    front_cust_birth = c.cust_birth;
    front_cust_card = c.cust_card;
    front_cust_com = c.cust_com;
    Edit2->setText(c.cust_no);
    Edit3->setText(c.cust_name);
    Edit4->setText(c.cust_add1);
    ComboBox1->setEditText(c.cust_cre);
    DBEdit6->setText(widgets::numberText(c.cust_disc));
  }
  // Keeps the term as it stood at the moment of the call. If the register asked for the due date
  // before handing over the customer, dueTermSeen would hold the old text and show the wrong
  // order.
  void SetDueDate() override { dueDateCalls++; dueTermSeen = ComboBox1->currentText(); }
  QString front_cust_no, front_cust_name, front_cust_birth, front_cust_card;
  // Starts at -1 so that a commission of 0 handed over from an empty list can be told from a pick
  // that never came.
  double front_cust_com = -1;
  QLineEdit *Edit2, *Edit3, *Edit4, *DBEdit6;
  QComboBox *ComboBox1;
  int dueDateCalls = 0;
  QString dueTermSeen;
};

// The dialog script is a member, so it is in place before the test body opens a window and lasts
// until the test ends.
class CustomerRegisterTest : public ShopFixture {
protected:
  ScriptedDialogs d;
};

// "AUTO" is only shown while adding; the real code is worked out at save. With no rows that gives
// 0000001, which the box shows once the register is back in normal mode.
TEST_P(CustomerRegisterTest, AddToEmptyTableGivesFirstCodeAndBecomesCurrent) {
  globals().cust_picker_mode = "0";
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "DBEdit1"), "");
  EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("เลิก"));

  click(w, "SpeedButton1");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(text(w, "DBEdit1"), "AUTO");
  EXPECT_TRUE(box(w, "DBEdit1")->isReadOnly());
  EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("สด"));
  EXPECT_EQ(text(w, "DBEdit8"), "0");
  EXPECT_EQ(focusName(), "DBEdit2");
  EXPECT_FALSE(enabled(w, "SpeedButton1"));
  EXPECT_FALSE(enabled(w, "DBNavigator1"));
  EXPECT_TRUE(enabled(w, "Button8"));

  type(w, "DBEdit2", QStringLiteral("ร้านสมใจ"));
  enter(w, "DBEdit2");
  EXPECT_EQ(focusName(), "DBEdit3");
  type(w, "DBEdit3", QStringLiteral("12 ถนนนิมมาน"));
  type(w, "DBEdit8", "12.5");
  click(w, "Button8");
  EXPECT_EQ(w->mode(), "normal");
  // A successful save is silent, so any recorded text means a check or the database refused; the
  // texts are printed to show which.
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000001'").toString(), QStringLiteral("ร้านสมใจ"));
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_com from customer where cust_no = '0000001'").toDouble(), 12.5);
  EXPECT_EQ(text(w, "DBEdit1"), "0000001");
  EXPECT_TRUE(box(w, "DBEdit2")->isReadOnly());
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  closeWindow(w);
}

// The first row starts with discount 5 and commission 3. Only the name and commission are typed,
// yet after the save the discount is 0 and the commission 7. The second row shows that the update
// touches just the row being edited.
TEST_P(CustomerRegisterTest, EditWritesRememberedRowAndAlwaysZeroDiscount) {
  addCustomer(*shop, "0000001", "A", 5, 3);
  addCustomer(*shop, "0000002", "B", 5, 0);
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit1"), "0000002");   // positioned on the last row
  // The window opens on 0000002, so without this step the edit would hit the wrong customer.
  click(w, "nbFirst");
  EXPECT_EQ(text(w, "DBEdit2"), "A");
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_TRUE(box(w, "DBEdit1")->isReadOnly());
  type(w, "DBEdit2", QStringLiteral("A ใหม่"));
  type(w, "DBEdit8", "7");
  click(w, "Button8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000001'").toString(), QStringLiteral("A ใหม่"));
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_disc from customer where cust_no = '0000001'").toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_com from customer where cust_no = '0000001'").toDouble(), 7.0);
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000002'").toString(), "B");
  EXPECT_EQ(text(w, "DBEdit1"), "0000001");   // back at the remembered row
  closeWindow(w);
}

TEST_P(CustomerRegisterTest, DeleteOnlyAfterYes) {
  addCustomer(*shop, "0000001", "A");
  addCustomer(*shop, "0000002", "B");
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  ASSERT_NE(w, nullptr);
  click(w, "nbFirst");
  // The helper is given a way to count rows, so it can compare the table before and after each
  // answer without knowing which table the register uses.
  expectDeleteOnlyAfterYes(w, [&] { return customers(*shop); });
  EXPECT_EQ(shop->scalar("select cust_no from customer").toString(), "0000002");
  EXPECT_EQ(text(w, "DBEdit1"), "0000002");
  closeWindow(w);
}

// The row vanishes between the start of the edit and the save, so the update finds nothing to
// change. The register must report this and keep the typed text, and must not put the row back,
// hence the count of 0.
TEST_P(CustomerRegisterTest, EditOfRowDeletedElsewhereFailsAndStaysInEdit) {
  addCustomer(*shop, "0000001", "A");
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  ASSERT_NE(w, nullptr);
  expectEditOfDeletedRowRefused(*shop, w, "DBEdit2", "A2", "delete from customer");
  EXPECT_EQ(customers(*shop), 0);
  closeWindow(w);
}

// Supplies the engine parameter for the tests above; value-parameterized tests run only when their
// suite is instantiated.
VELMORA_BOTH_ENGINES(CustomerRegisterTest);

// ------------------------------------------------------------------ next code

struct NextCodeCase {
  // Codes already in the table before the add, entered directly so that even ones that are not
  // whole numbers can be there.
  std::vector<const char *> codes;
  const char *next;   // nullptr: the save fails
};

class CustomerNextCodeTest : public ::testing::TestWithParam<NextCodeCase> {};

// The customer and coupon registers both add into the customer table, so both have to number
// alike. Each case runs through the two windows in turn on the same shop.
TEST_P(CustomerNextCodeTest, AddSavesNextCodeOrRefuses) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  for (const char *c : GetParam().codes) addCustomer(*shop, c, QString("n") + c);
  const int before = customers(*shop);
  for (const QString cls : {"TRef_Cust_Sql", "TRef_Coupon"}) {
    ScriptedDialogs d;
    auto *w = open<registers::RegisterWindow>(cls);
    ASSERT_NE(w, nullptr);
    click(w, "SpeedButton1");
    type(w, "DBEdit2", QStringLiteral("ลูกค้าใหม่"));
    click(w, "Button8");
    if (GetParam().next) {
      EXPECT_EQ(w->mode(), "normal") << cls.toStdString();
      EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = :c", {{":c", GetParam().next}}).toString(),
                QStringLiteral("ลูกค้าใหม่"));
      // Takes the new row out again so the second register starts from the same codes. With
      // 0000041 stored, leaving 0000042 behind would make the coupon register save 0000043 and
      // fail the case.
      shop->exec("delete from customer where cust_no = :c", {{":c", GetParam().next}});
    } else {
      // A refused save leaves the window in add mode with the row count unchanged. The last check
      // makes sure that a failed numbering did not store a customer with an empty code.
      EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
      EXPECT_EQ(w->mode(), "add");
      EXPECT_EQ(customers(*shop), before);
      EXPECT_EQ(shop->scalar("select count(*) from customer where cust_no = ''").toInt(), 0);
    }
    closeWindow(w);
  }
}

// The next code is the highest by number plus one, padded to seven digits. By text "999" sorts
// after "0001000", which would give 0001000 again; by number 1000 is highest, so 0001001 follows.
// Longer codes are not cut: 12345678 gives 12345679. One code that isn't a whole number, such as
// "ABC" or "9.5", stops the save even beside a good one.
INSTANTIATE_TEST_SUITE_P(Cases, CustomerNextCodeTest,
                         ::testing::Values(NextCodeCase{{}, "0000001"}, NextCodeCase{{"0000041"}, "0000042"},
                                           NextCodeCase{{"0000042", "999"}, "0001000"},
                                           NextCodeCase{{"0000042", "999", "0001000"}, "0001001"},
                                           NextCodeCase{{"12345678"}, "12345679"},
                                           NextCodeCase{{"0000041", "ABC"}, nullptr},
                                           NextCodeCase{{"0000041", "9.5"}, nullptr}));

// ------------------------------------------------------------------ checks, search, cancel

class CustomerRegisterUi : public SQLiteShopFixture {
protected:
  // The names differ in case and share prefixes for the search test. Code a0004 sorts after the
  // digits, so it is the row the window opens on, and the cancel and picker tests count on that.
  void arrange() override {
    addCustomer(*shop, "0000001", "Somchai");
    addCustomer(*shop, "0000002", "somsak");
    addCustomer(*shop, "0000003", "Anan");
    addCustomer(*shop, "a0004", "Somchai Two");
  }
};

TEST_F(CustomerRegisterUi, BadInputIsRefusedWithItsMessageAndNothingSaved) {
  struct Case {
    const char *box;
    QString value;
    QString message;
    const char *focus;
  };
  // A term must match a listed one exactly: "30ว." lacks the space of "30 ว.", and "180 ว." is
  // well formed but not accepted. "5%" is not a number and gets only the general save message, so
  // no focus is checked for it.
  const Case cases[] = {
      {"DBEdit2", "", QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... "), "DBEdit2"},
      {"DBComboBox1", QStringLiteral("30ว."), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"), "DBComboBox1"},
      {"DBComboBox1", QStringLiteral("180 ว."), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"), "DBComboBox1"},
      {"DBEdit8", "5%", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "), nullptr},
  };
  for (const Case &c : cases) {
    for (const char *startButton : {"SpeedButton1", "SpeedButton3"}) {
      // A fresh script for each round, so the last message can't be one left from the round
      // before.
      ScriptedDialogs d;
      auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
      ASSERT_NE(w, nullptr);
      const QString mode = w->mode();
      click(w, startButton);
      const QString editing = w->mode();
      // A valid name goes in first so that the name check passes and the box under test is the one
      // refused. When that box is the name itself, the next line empties it again.
      type(w, "DBEdit2", QStringLiteral("ชื่อ"));
      type(w, c.box, c.value);
      click(w, "Button8");
      EXPECT_EQ(d.last(), c.message) << c.box;
      EXPECT_EQ(w->mode(), editing);
      if (c.focus) EXPECT_EQ(focusName(), c.focus);
      EXPECT_EQ(shop->scalar("select count(*) from customer").toInt(), 4);
      EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = 'a0004'").toString(), "Somchai Two");
      // The refused text stays in the box for the user to correct.
      EXPECT_EQ(text(w, c.box), c.value);
      Q_UNUSED(mode);
      closeWindow(w);
    }
  }
}

// Nothing is saved here; the limits work while typing. Of 90 letters 80 stay, "1234567" becomes
// "12345" and "AB" becomes "A".
TEST_F(CustomerRegisterUi, OverlongTextIsCutAtTheBoxLimit) {
  ScriptedDialogs d;
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  click(w, "SpeedButton1");
  type(w, "DBEdit2", QString(90, QChar('x')));
  type(w, "DBEdit11", "1234567");
  type(w, "DBEdit7", "AB");
  EXPECT_EQ(text(w, "DBEdit2").size(), 80);
  EXPECT_EQ(text(w, "DBEdit11"), "12345");
  EXPECT_EQ(text(w, "DBEdit7"), "A");
  closeWindow(w);
}

TEST_F(CustomerRegisterUi, SearchByCodeIgnoresCaseAndByNamePrefixCountsCase) {
  ScriptedDialogs d;
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  click(w, "BitBtn1");
  auto *panel = child<QWidget>(w, "Panel3");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("ชื่อที่ต้องการค้นหา"));
  // By name: a prefix, letter case counting; the list is ordered by name meanwhile.
  type(w, "Edit101", "som");
  // Matches only "somsak": if case were ignored, "Somchai" on 0000001 would also fit the prefix.
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit1"), "0000002");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(focusName(), "DBGrid1");
  type(w, "Edit101", "Som");
  // "Som" fits both "Somchai" and "Somchai Two"; the search stops at the first in name order.
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai");
  // Nothing found: the row stays.
  type(w, "Edit101", "Zed");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai");
  // By code: exact, case ignored.
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("รหัสที่ต้องการค้นหา"));
  type(w, "Edit101", "A0004");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai Two");
  EXPECT_EQ(focusName(), "Button4");
  // Three stored codes begin with these six zeros, so a prefix search would move the row. The code
  // search needs the whole code, finds none and stays on a0004, while Button4 still closes the
  // panel.
  type(w, "Edit101", "000000");
  click(w, "Button4");
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai Two");
  EXPECT_FALSE(panel->isVisible());
  closeWindow(w);
}

TEST_F(CustomerRegisterUi, EnterWalksTheBoxesAndEndsOnSaveWhileEditing) {
  ScriptedDialogs d;
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  click(w, "SpeedButton3");
  const QStringList order = {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11", "DBEdit9", "DBEdit5",
                             "DBEdit19", "DBComboBox1", "DBEdit8", "DBEdit7", "Button8"};
  // Stops one short of the end because each step checks the entry after it; the last one checked
  // is DBEdit7 leading to Button8.
  for (int i = 0; i + 1 < order.size(); ++i) {
    enter(w, order[i]);
    EXPECT_EQ(focusName(), order[i + 1]);
  }
  // Outside editing the save button is disabled, so Enter in the last box must leave the focus
  // where it is.
  click(w, "SpeedButton6");
  box(w, "DBEdit7")->setFocus();
  enter(w, "DBEdit7");
  EXPECT_EQ(focusName(), "DBEdit7");
  closeWindow(w);
}

// Cancel does not go back to the row being edited, as a save does: the edit starts on 0000001 and
// the window ends on a0004, the last row.
TEST_F(CustomerRegisterUi, CancelShowsMessageAndReturnsToLastRow) {
  ScriptedDialogs d;
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  click(w, "nbFirst");
  click(w, "SpeedButton3");
  type(w, "DBEdit2", "typed");
  click(w, "SpeedButton6");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูล ถูกยกเลิก... "));
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "DBEdit1"), "a0004");
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000001'").toString(), "Somchai");
  closeWindow(w);
}

TEST_F(CustomerRegisterUi, EnvelopeAddressesCurrentRowFromEstablishment) {
  ScriptedDialogs d;
  ReportCapture cap;
  // Mixes padded, empty and blank parts. The name is trimmed, the empty first address part still
  // leaves its separating space at the front, and the blank of_add4 adds no gap before the zip.
  shop->exec("update tavinsys set of_name = '  ร้านเวลโมรา  ', of_add1 = '', of_add2 = 'ถนนหนึ่ง', of_add4 = '  ', "
             "of_zip = '10110'");
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  click(w, "nbFirst");
  report::Document doc;
  // A fatal failure inside the helper would only leave the helper, and the checks below would then
  // run on an unfilled document.
  ASSERT_NO_FATAL_FAILURE(previewEnvelope(w, doc));
  EXPECT_EQ(doc.text("sender_name"), QStringLiteral("ร้านเวลโมรา"));
  EXPECT_EQ(doc.text("sender_address"), QStringLiteral(" ถนนหนึ่ง 10110"));
  EXPECT_EQ(doc.text("title"), QStringLiteral("กรุณาส่ง"));
  EXPECT_EQ(doc.text("recipient_name"), "Somchai");
  EXPECT_EQ(doc.text("recipient_line1"), QStringLiteral("บ้านเลขที่ 0000001"));
  EXPECT_EQ(doc.text("recipient_line2"), QStringLiteral("ซอย 2"));
  EXPECT_EQ(doc.text("recipient_line3"), QStringLiteral("เชียงใหม่ 50000"));
  // Places are from the band's corner, inside the 10 mm margins.
  EXPECT_NEAR(doc.find("recipient_line3")->rect.left(), 10 + 48.4, 0.01);
  EXPECT_NEAR(doc.find("recipient_line3")->rect.top(), 10 + 62.2, 0.01);
  EXPECT_NEAR(doc.find("sender_name")->rect.left(), 10 + 6.9, 0.01);
  EXPECT_DOUBLE_EQ(doc.find("sender_address")->font.size, 8);
  EXPECT_DOUBLE_EQ(doc.find("title")->font.size, 14);
  EXPECT_DOUBLE_EQ(doc.find("recipient_name")->font.size, 12);
  // Blank establishment address: an empty sender line; the sender is read at every print.
  shop->exec("update tavinsys set of_add2 = '', of_zip = ''");
  // Prints again from the same open window, so the changed sender can only come from a new read of
  // the table. With every address part blank the line is fully empty, without the leading space
  // seen above.
  click(w, "SpeedButton9");
  EXPECT_EQ(report::Capture::last().document.text("sender_address"), "");
  EXPECT_TRUE(d.texts().isEmpty());
  closeWindow(w);
}

// ------------------------------------------------------------------ picker

TEST_F(CustomerRegisterUi, PickerReturnsCurrentCustomerIntoOrderingScreen) {
  ScriptedDialogs d;
  addCustomer(*shop, "0000007", QStringLiteral("ทัวร์เจ็ด"), 4.5, 10, QStringLiteral("30 ว."));
  FoodWideStandIn screen;
  // Has to be set before the window opens, because the register takes its picker mode at that time
  // and keeps it.
  globals().cust_picker_mode = "3";
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  w->setPickTarget(&screen);
  EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"));
  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  type(w, "Edit101", "0000007");
  click(w, "Button4");
  // Hands over the current row and closes the picking: the target is filled, the due date is set
  // once and the global mode falls back to "0". The search before it matters, since the window
  // opened on a0004.
  click(w, "SpeedButton2");
  EXPECT_EQ(screen.front_cust_no, "0000007");
  EXPECT_EQ(screen.front_cust_name, QStringLiteral("ทัวร์เจ็ด"));
  EXPECT_EQ(screen.front_cust_card, "3100500123456");
  EXPECT_EQ(screen.front_cust_birth, "01/02/2530");
  EXPECT_DOUBLE_EQ(screen.front_cust_com, 10);
  EXPECT_EQ(screen.Edit2->text(), "0000007");
  EXPECT_EQ(screen.Edit3->text(), QStringLiteral("ทัวร์เจ็ด"));
  EXPECT_EQ(screen.Edit4->text(), QStringLiteral("บ้านเลขที่ 0000007"));
  EXPECT_EQ(screen.DBEdit6->text(), "4.5");
  EXPECT_EQ(screen.dueDateCalls, 1);
  EXPECT_EQ(screen.dueTermSeen, QStringLiteral("30 ว."));   // the term is set before the due date
  EXPECT_EQ(globals().cust_picker_mode, "0");
}

TEST(CustomerPickerEmpty, PickerOnAnEmptyListReturnsEmptyTextsAndNoCommission) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  ScriptedDialogs d;
  FoodWideStandIn screen;
  // Old text shows that an empty list overwrites the box with nothing and does not skip the
  // hand-over.
  screen.Edit2->setText("old");
  globals().cust_picker_mode = "3";
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  w->setPickTarget(&screen);
  // A plain close hands over as well, not just SpeedButton2. With no row the texts are empty, the
  // numbers 0, and SetDueDate still runs once.
  w->close();
  EXPECT_EQ(screen.Edit2->text(), "");
  EXPECT_EQ(screen.front_cust_no, "");
  EXPECT_DOUBLE_EQ(screen.front_cust_com, 0);
  EXPECT_EQ(screen.DBEdit6->text(), "0");
  EXPECT_EQ(screen.dueDateCalls, 1);
  EXPECT_TRUE(d.texts().isEmpty());
}

// Cancelling an add ends the picking at once: the global mode is already "0" before the window
// closes, and the close then leaves the screen untouched.
TEST_F(CustomerRegisterUi, PickerAfterCancelReturnsNothing) {
  ScriptedDialogs d;
  FoodWideStandIn screen;
  globals().cust_picker_mode = "3";
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  w->setPickTarget(&screen);
  click(w, "SpeedButton1");
  click(w, "SpeedButton6");
  EXPECT_EQ(globals().cust_picker_mode, "0");
  w->close();
  EXPECT_EQ(screen.dueDateCalls, 0);
  EXPECT_EQ(screen.Edit2->text(), "");
}

TEST_F(CustomerRegisterUi, RegisterOpenedMeanwhileFromMenuDoesNotWriteIntoScreen) {
  ScriptedDialogs d;
  FoodWideStandIn screen;
  globals().cust_picker_mode = "3";
  auto *picker = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  picker->setPickTarget(&screen);
  // Each window goes by the mode it was opened with. The first keeps "3" after this change, while
  // the second opens with "0" and returns nothing even though it has the same target.
  globals().cust_picker_mode = "0";
  auto *menuOpened = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  menuOpened->setPickTarget(&screen);
  EXPECT_EQ(menuOpened->pickerMode(), "0");
  menuOpened->close();
  EXPECT_EQ(screen.dueDateCalls, 0);
  picker->close();
  EXPECT_EQ(screen.dueDateCalls, 1);
  EXPECT_EQ(screen.Edit2->text(), "a0004");
}

TEST_F(CustomerRegisterUi, PickerWhoseScreenIsGoneReturnsNothing) {
  ScriptedDialogs d;
  auto *screen = new FoodWideStandIn;
  globals().cust_picker_mode = "3";
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  w->setPickTarget(screen);
  // The screen goes away while the picker is still open. Closing must notice this and not call
  // into the deleted object, but still has to reset the mode.
  delete screen;
  w->close();
  EXPECT_EQ(globals().cust_picker_mode, "0");
}

// In modes "1" and "2" the button offers to return the customer, with a space in the caption that
// mode "3" does not have, yet closing hands nothing to the target and resets the mode.
TEST_F(CustomerRegisterUi, ModesForMissingDocumentWindowsReturnNothing) {
  ScriptedDialogs d;
  FoodWideStandIn screen;
  for (const char *mode : {"1", "2"}) {
    globals().cust_picker_mode = mode;
    auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
    w->setPickTarget(&screen);
    EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับ ใช้ข้อมูลนี้"));
    w->close();
    EXPECT_EQ(screen.dueDateCalls, 0);
    EXPECT_EQ(globals().cust_picker_mode, "0");
  }
}

TEST_F(CustomerRegisterUi, CouponRegisterCaptionsAndNeverReturns) {
  ScriptedDialogs d;
  struct Case {
    QString mode;
    QString caption;
  };
  // Here "3" counts as an unlisted mode and gets the same caption as an empty one; the & marks the
  // shortcut letter. Whatever the mode was, closing sets it to "0".
  for (const Case &c : {Case{"", QStringLiteral("เ&ลิก")}, Case{"0", QStringLiteral("เลิก")},
                        Case{"1", QStringLiteral("กลับใช้ข้อมูลนี้")}, Case{"3", QStringLiteral("เ&ลิก")}}) {
    globals().cust_picker_mode = c.mode;
    auto *w = open<TRef_Coupon>("TRef_Coupon");
    EXPECT_EQ(text(w, "SpeedButton2"), c.caption) << c.mode.toStdString();
    EXPECT_EQ(text(w, "DBEdit1"), "a0004");
    w->close();
    EXPECT_EQ(globals().cust_picker_mode, "0");
  }
}

TEST_F(CustomerRegisterUi, HelpPictureOpensOnlyAnExistingVideo) {
  ScriptedDialogs d;
  opened::Files opened(*shop);
  auto *w = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  auto *img = child<widgets::ClickLabel>(w, "Image1");
  // The first click finds no video and opens nothing. The file is added while the window stays
  // open, so the second click proves that the check is made at each click.
  Q_EMIT img->clicked();
  EXPECT_TRUE(opened.list.isEmpty());
  ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_ref_cust.mp4"));
  Q_EMIT img->clicked();
  ASSERT_EQ(opened.list.size(), 1);
  EXPECT_TRUE(opened.list[0].endsWith("help_Brenholm/bh_ref_cust.mp4"));
  closeWindow(w);
}

} // namespace
