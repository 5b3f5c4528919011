// The supplier register and its picker hand-off into the purchase window.
#include "registers/supplier_register.h"
#include "registers/picker_targets.h"
#include "register_test_util.h"

#include "core/main_window.h"
#include "core/program_globals.h"

#include <QComboBox>

using namespace regtest;

namespace {

void addSupplier(TestShop &shop, const QString &no, const QString &name, double disc = 0,
                 const QString &cre = QStringLiteral("สด")) {
  // The first address line is built from the code, so "ที่ตั้ง S02" shows which row a value came
  // from. The fixed literals are repeated as expected values in the picker and envelope tests;
  // change them together.
  shop.exec("insert into supply (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, "
            "cust_cre, cust_disc, cust_group, cust_card, cust_birth) values (:a, :b, :c, 'ซอย 9', 'ลำปาง', '52000', "
            "'054-111', '054-222', :e, :f, 'B', '1234567890123', '05/06/2520')",
            {{":a", no}, {":b", name}, {":c", "ที่ตั้ง " + no}, {":e", cre}, {":f", disc}});
}

int suppliers(TestShop &shop) { return shop.scalar("select count(*) from supply").toInt(); }

// The purchase window as the supplier picker sees it.
class InstockStandIn : public QWidget, public registers::SupplierPickTarget {
public:
  InstockStandIn() {
    setObjectName("Tinstock");
    // The boxes are declared as bare pointers and get their value here. A box added to the
    // declaration but not to this list would be handed to the picker uninitialised. The window is
    // their parent and deletes them.
    for (auto **e : {&Edit2, &Edit3, &Edit4, &Edit9, &Edit11, &Edit12, &Edit13, &Edit14, &DBEdit6}) *e = new QLineEdit(this);
    ComboBox1 = new QComboBox(this);
    // The box has no items, and a combo box that is not editable ignores setCurrentText for a text
    // it does not list. Editable, it can take a term such as "30 ว.".
    ComboBox1->setEditable(true);
  }
  // The values are matched by position, so their order must follow the members of Fields. They
  // point into this object and are valid only while it lives.
  Fields supplierPickFields() override {
    return {&instock_cust_no, &instock_cust_name, &instock_cust_birth, &instock_cust_card, Edit2, Edit3, Edit4,
            Edit9, Edit11, Edit12, Edit13, Edit14, ComboBox1, DBEdit6};
  }
  // Keeps the credit term as it stands at the moment of the call. If the due date were asked for
  // before the term was filled in, dueTermSeen would be empty.
  void SetDueDate() override {
    dueDateCalls++;
    dueTermSeen = ComboBox1->currentText();
  }
  QString instock_cust_no, instock_cust_name, instock_cust_birth, instock_cust_card;
  QLineEdit *Edit2, *Edit3, *Edit4, *Edit9, *Edit11, *Edit12, *Edit13, *Edit14, *DBEdit6;
  QComboBox *ComboBox1;
  int dueDateCalls = 0;
  QString dueTermSeen;
};

// Stands in for the purchase window in the window registry, so that the picker finds it as the
// open Tinstock; the real factory (if any) is put back afterwards.
struct InstockRegistered {
  // Read by the member initialiser, which runs before the constructor body unregisters the name;
  // otherwise the previous factory would be lost.
  windows::Factory old = windows::factoryOf("Tinstock");
  // Becomes null if the window is deleted elsewhere, so the delete in the destructor cannot hit it
  // twice.
  QPointer<InstockStandIn> window;
  InstockRegistered() {
    windows::unregisterWindow("Tinstock");
    windows::registerWindow("Tinstock", [] { return new InstockStandIn; });
    // InstockStandIn has no Q_OBJECT macro, so qobject_cast cannot be used for it; dynamic_cast
    // gives null if another kind of window comes back.
    window = dynamic_cast<InstockStandIn *>(windows::create("Tinstock"));
  }
  ~InstockRegistered() {
    delete window.data();
    windows::unregisterWindow("Tinstock");
    if (old) windows::registerWindow("Tinstock", old);
  }
};

// The mode has to be set before the window is opened. In these tests "1" is the picker, while "0"
// and "2" hand nothing back. A window keeps the mode it was opened with, even when a second one is
// opened in another mode.
TRef_Supply_Sql *openSuppliers(const QString &mode = "0") {
  globals().supp_picker_mode = mode;
  return open<TRef_Supply_Sql>("TRef_Supply_Sql");
}

// ------------------------------------------------------------------ saves and deletes, both engines

class SupplierRegisterTest : public ShopFixture {
protected:
  // Collects the messages shown. Calling clear() before a step makes an empty texts() mean that
  // this step showed none.
  ScriptedDialogs d;
};

TEST_P(SupplierRegisterTest, AddRefusesExistingCodeUntilAnotherIsTypedAndKeepsEmptyName) {
  addSupplier(*shop, "S01", "Alpha");
  auto *w = openSuppliers();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit1"), "S01");   // the first row
  click(w, "SpeedButton1");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(focusName(), "DBEdit1");
  EXPECT_FALSE(box(w, "DBEdit1")->isReadOnly());
  EXPECT_EQ(text(w, "DBComboBox1"), QStringLiteral("สด"));
  EXPECT_EQ(text(w, "DBEdit8"), "0");
  type(w, "DBEdit1", "S01");
  enter(w, "DBEdit1");   // leaves the code box
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  EXPECT_EQ(focusName(), "DBEdit1");
  // The save button stays off while the code is a duplicate. The click below must therefore change
  // nothing: still one row, still in add mode.
  EXPECT_FALSE(enabled(w, "Button8"));
  click(w, "Button8");
  EXPECT_EQ(suppliers(*shop), 1);
  EXPECT_EQ(w->mode(), "add");

  d.clear();
  type(w, "DBEdit1", "S02");
  EXPECT_FALSE(enabled(w, "Button8"));   // until the box is left again
  enter(w, "DBEdit1");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_TRUE(enabled(w, "Button8"));
  EXPECT_EQ(focusName(), "DBEdit2");
  type(w, "DBEdit3", QStringLiteral("99 ถนนสาย"));
  type(w, "DBComboBox1", QStringLiteral("30 ว."));
  click(w, "Button8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(suppliers(*shop), 2);
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S02'").toString(), "");
  EXPECT_EQ(shop->scalar("select cust_add1 from supply where cust_no = 'S02'").toString(), QStringLiteral("99 ถนนสาย"));
  EXPECT_EQ(shop->scalar("select cust_cre from supply where cust_no = 'S02'").toString(), QStringLiteral("30 ว."));
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_disc from supply where cust_no = 'S02'").toDouble(), 0);
  EXPECT_EQ(text(w, "DBEdit1"), "S02");
  EXPECT_TRUE(box(w, "DBEdit1")->isReadOnly());
  closeWindow(w);
}

// The code itself is edited, from S01 to S09, so the update has to find its row by the code it had
// when editing began. Looking for S09 would match nothing.
TEST_P(SupplierRegisterTest, EditWritesTheRememberedRowKeyIncludedAndKeepsTheDiscount) {
  addSupplier(*shop, "S01", "Alpha", 3.5);
  addSupplier(*shop, "S02", "Beta");
  auto *w = openSuppliers();
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_FALSE(box(w, "DBEdit1")->isReadOnly());
  click(w, "nbLast");   // the navigator is off while editing
  EXPECT_EQ(text(w, "DBEdit1"), "S01");
  type(w, "DBEdit1", "S09");
  type(w, "DBEdit2", "Alpha 2");
  click(w, "Button8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(shop->scalar("select count(*) from supply where cust_no = 'S01'").toInt(), 0);
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S09'").toString(), "Alpha 2");
  // The discount is not typed in this edit, so 3.5 must survive the save.
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_disc from supply where cust_no = 'S09'").toDouble(), 3.5);
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S02'").toString(), "Beta");
  closeWindow(w);
}

TEST_P(SupplierRegisterTest, EditToAnExistingCodeOrOfADeletedRowFailsAndStaysInEdit) {
  addSupplier(*shop, "S01", "Alpha");
  addSupplier(*shop, "S02", "Beta");
  auto *w = openSuppliers();
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  type(w, "DBEdit1", "S02");
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S01'").toString(), "Alpha");
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S02'").toString(), "Beta");

  d.clear();
  type(w, "DBEdit1", "S01");
  type(w, "DBEdit2", "Alpha 2");
  // The row disappears behind the window's back while its old code is in the box again. The save
  // now has no row to update and must report that, not end as a success or insert the row anew;
  // the count of 1 below is S02 alone.
  shop->exec("delete from supply where cust_no = 'S01'");
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, "DBEdit2"), "Alpha 2");
  EXPECT_EQ(suppliers(*shop), 1);
  closeWindow(w);
}

TEST_P(SupplierRegisterTest, DeleteOnlyAfterYesThenStandsOnTheLastRow) {
  for (const char *c : {"S01", "S02", "S03"}) addSupplier(*shop, c, c);
  auto *w = openSuppliers();
  ASSERT_NE(w, nullptr);
  expectDeleteOnlyAfterYes(w, [&] { return suppliers(*shop); }, [&] { EXPECT_EQ(text(w, "DBEdit1"), "S01"); });
  EXPECT_EQ(shop->scalar("select count(*) from supply where cust_no = 'S01'").toInt(), 0);
  // After S01 is deleted the next row would be S02; S03 shows that the window goes to the last
  // one.
  EXPECT_EQ(text(w, "DBEdit1"), "S03");
  closeWindow(w);
}

// The TEST_P cases above run only through this instantiation.
VELMORA_BOTH_ENGINES(SupplierRegisterTest);

// ------------------------------------------------------------------ checks, search, keys

class SupplierRegisterUi : public SQLiteShopFixture {
protected:
  // The rows are picked for the search tests: two names that differ in the case of "siam", and a
  // code in small letters. The list shows S01 first and ab03 last. The discount and credit term of
  // S01 are what the picker test expects to receive.
  void arrange() override {
    addSupplier(*shop, "S01", "Siam Trading", 2, QStringLiteral("30 ว."));
    addSupplier(*shop, "S02", "siam foods");
    addSupplier(*shop, "ab03", QStringLiteral("ขอนแก่นค้าส่ง"));
  }
};

TEST_F(SupplierRegisterUi, BadInputShowsItsMessageSavesNothingAndKeepsTheMode) {
  struct Case {
    const char *button;
    const char *box;
    QString value;
    QString message;
  };
  // The credit cases are near misses of the accepted "30 ว.": "30ว." lacks the space, and "1 ป."
  // has the form but another unit.
  const Case cases[] = {
      {"SpeedButton1", "DBEdit1", "", QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ")},
      {"SpeedButton3", "DBEdit1", "", QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ")},
      {"SpeedButton1", "DBComboBox1", QStringLiteral("30ว."), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")},
      {"SpeedButton3", "DBComboBox1", QStringLiteral("1 ป."), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง")},
  };
  for (const Case &c : cases) {
    // A new one for each case, so last() cannot return the message of the case before.
    ScriptedDialogs d;
    auto *w = openSuppliers();
    click(w, c.button);
    const QString editing = w->mode();
    // Adding starts without a usable code, so a free one is typed first and the box under test is
    // the only wrong one. In the empty code case the later type() overwrites it again.
    if (editing == "add") type(w, "DBEdit1", "N01");
    type(w, "DBEdit2", QStringLiteral("ใหม่"));
    type(w, c.box, c.value);
    click(w, "Button8");
    EXPECT_EQ(d.last(), c.message) << c.box;
    EXPECT_EQ(w->mode(), editing);
    EXPECT_EQ(focusName(), c.box);
    EXPECT_EQ(suppliers(*shop), 3);
    EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S01'").toString(), "Siam Trading");
    closeWindow(w);
  }
}

TEST_F(SupplierRegisterUi, OverlongCodeIsCutAtFiveCharacters) {
  ScriptedDialogs d;
  auto *w = openSuppliers();
  click(w, "SpeedButton1");
  type(w, "DBEdit1", "ABCDEFGH");
  EXPECT_EQ(text(w, "DBEdit1"), "ABCDE");
  // Leaving the box runs the duplicate check, which has to pass before Button8 can save.
  enter(w, "DBEdit1");
  click(w, "Button8");
  EXPECT_EQ(shop->scalar("select count(*) from supply where cust_no = 'ABCDE'").toInt(), 1);
  closeWindow(w);
}

TEST_F(SupplierRegisterUi, SearchByCodeIgnoresCaseByNameCountsCaseAndClosesThePanel) {
  ScriptedDialogs d;
  auto *w = openSuppliers();
  auto *panel = child<QWidget>(w, "Panel3");
  click(w, "BitBtn1");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("ชื่อที่ต้องการค้นหา"));
  // Two names start with this word, but S01 is "Siam Trading". A search that ignored case would
  // stop there, so landing on S02 proves that case counts.
  type(w, "Edit101", "siam");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit1"), "S02");
  EXPECT_FALSE(panel->isVisible());
  // The choice does not re-order the list: the first row is still S01.
  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("รหัสที่ต้องการค้นหา"));
  EXPECT_EQ(w->list()->valueAt(0, "cust_no").toString(), "S01");
  type(w, "Edit101", "AB03");
  click(w, "BitBtn4");
  EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("ขอนแก่นค้าส่ง"));
  EXPECT_FALSE(panel->isVisible());
  // Not found: the row stays.
  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  // "S0" begins both S01 and S02 and still finds nothing: a code must be given whole, while for a
  // name the beginning "siam" was enough.
  type(w, "Edit101", "S0");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit1"), "ab03");
  closeWindow(w);
}

TEST_F(SupplierRegisterUi, EnterWalksTheBoxesAndTheCancelReturnsToTheLastRow) {
  ScriptedDialogs d;
  auto *w = openSuppliers();
  click(w, "SpeedButton3");
  // The order Enter follows, which is not that of the box numbers: DBEdit5 comes after DBEdit9.
  const QStringList order = {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11",
                             "DBEdit9", "DBEdit5", "DBComboBox1", "DBEdit7", "Button8"};
  box(w, "DBEdit1")->setFocus();
  // Stops one short of the end, so Button8 is checked as the place the focus arrives at but Enter
  // is not pressed on it.
  for (int i = 0; i + 1 < order.size(); ++i) {
    enter(w, order[i]);
    EXPECT_EQ(focusName(), order[i + 1]);
  }
  type(w, "DBEdit2", "typed");
  click(w, "SpeedButton6");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูล ถูกยกเลิก... "));
  EXPECT_EQ(w->mode(), "normal");
  // Editing began on S01, yet cancelling leaves the window on the last row.
  EXPECT_EQ(text(w, "DBEdit1"), "ab03");
  EXPECT_EQ(shop->scalar("select cust_name from supply where cust_no = 'S01'").toString(), "Siam Trading");
  for (const char *b : {"SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton11", "BitBtn1", "SpeedButton9",
                        "SpeedButton2", "DBNavigator1"})
    EXPECT_TRUE(enabled(w, b)) << b;
  EXPECT_FALSE(enabled(w, "Button8"));
  EXPECT_FALSE(enabled(w, "SpeedButton6"));
  closeWindow(w);
}

TEST_F(SupplierRegisterUi, EnvelopeIsAddressedToTheSupplierRow) {
  ScriptedDialogs d;
  ReportCapture cap;
  shop->exec("update tavinsys set of_name = 'Shop', of_add1 = 'A1', of_add2 = 'A2', of_add4 = 'A4', of_zip = '10000'");
  auto *w = openSuppliers();
  // Moves off the first row, so the recipient shows that the envelope follows the current row.
  click(w, "nbNext");
  click(w, "SpeedButton9");
  const report::Document &doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("sender_name"), "Shop");
  EXPECT_EQ(doc.text("sender_address"), "A1 A2 A4 10000");
  EXPECT_EQ(doc.text("recipient_name"), "siam foods");
  EXPECT_EQ(doc.text("recipient_line1"), QStringLiteral("ที่ตั้ง S02"));
  EXPECT_EQ(doc.text("recipient_line3"), QStringLiteral("ลำปาง 52000"));
  closeWindow(w);
}

// ------------------------------------------------------------------ picker

TEST_F(SupplierRegisterUi, PickerWritesTheSupplierIntoThePurchaseWindow) {
  ScriptedDialogs d;
  // Must exist before the register hands its row back, as the picker looks for an open Tinstock.
  InstockRegistered instock;
  auto *w = openSuppliers("1");
  EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("กลับใช้ข้อมูลนี้"));
  EXPECT_EQ(text(w, "DBEdit1"), "S01");
  click(w, "SpeedButton2");
  InstockStandIn &t = *instock.window;
  EXPECT_EQ(t.instock_cust_no, "S01");
  EXPECT_EQ(t.instock_cust_name, "Siam Trading");
  EXPECT_EQ(t.instock_cust_card, "1234567890123");
  EXPECT_EQ(t.instock_cust_birth, "05/06/2520");
  EXPECT_EQ(t.Edit2->text(), "S01");
  EXPECT_EQ(t.Edit3->text(), "Siam Trading");
  EXPECT_EQ(t.Edit4->text(), QStringLiteral("ที่ตั้ง S01"));
  EXPECT_EQ(t.Edit9->text(), QStringLiteral("ซอย 9"));
  EXPECT_EQ(t.Edit11->text(), QStringLiteral("ลำปาง"));
  EXPECT_EQ(t.Edit12->text(), "52000");
  EXPECT_EQ(t.Edit13->text(), "054-111");
  EXPECT_EQ(t.Edit14->text(), "054-222");
  EXPECT_EQ(t.DBEdit6->text(), "2");
  EXPECT_EQ(t.dueDateCalls, 1);
  // Proves the order of the hand-off: the term was already in the box when SetDueDate ran.
  EXPECT_EQ(t.dueTermSeen, QStringLiteral("30 ว."));
  // The global is put back after the hand-off, so a register opened next does not act as a picker
  // by accident.
  EXPECT_EQ(globals().supp_picker_mode, "0");
}

TEST_F(SupplierRegisterUi, PickerAfterACancelledEditReturnsNothing) {
  ScriptedDialogs d;
  InstockRegistered instock;
  auto *w = openSuppliers("1");
  click(w, "SpeedButton3");
  click(w, "SpeedButton6");
  // Cancelling already ends the picker mode while the window is still open, which is why the close
  // below writes nothing.
  EXPECT_EQ(globals().supp_picker_mode, "0");
  w->close();
  EXPECT_EQ(instock.window->dueDateCalls, 0);
  EXPECT_EQ(instock.window->Edit2->text(), "");
}

// Two registers are open at once with different modes. Closing the one from the menu must neither
// write to the purchase window nor use up the hand-off of the other.
TEST_F(SupplierRegisterUi, RegisterOpenedFromTheMenuMeanwhileWritesNothingAndThePickerStillReturns) {
  ScriptedDialogs d;
  InstockRegistered instock;
  auto *picker = openSuppliers("1");
  auto *menuOpened = openSuppliers("0");
  EXPECT_EQ(text(menuOpened, "SpeedButton2"), QStringLiteral("เลิก"));
  menuOpened->close();
  EXPECT_EQ(instock.window->dueDateCalls, 0);
  click(picker, "nbLast");
  // Closing is enough to hand over the row; no button is needed. After nbLast that row is ab03,
  // not the one the picker opened on.
  picker->close();
  EXPECT_EQ(instock.window->dueDateCalls, 1);
  EXPECT_EQ(instock.window->Edit2->text(), "ab03");
}

TEST_F(SupplierRegisterUi, PickerWithoutAnOpenPurchaseWindowAndModeTwoReturnNothing) {
  ScriptedDialogs d;
  auto *w = openSuppliers("1");
  w->close();
  EXPECT_EQ(globals().supp_picker_mode, "0");
  // Registered only now: the first close had no purchase window to write to, while in mode "2" one
  // is open, so the zero calls below are due to the mode.
  InstockRegistered instock;
  auto *w2 = openSuppliers("2");
  EXPECT_EQ(text(w2, "SpeedButton2"), QStringLiteral("เ&ลิก"));
  w2->close();
  EXPECT_EQ(instock.window->dueDateCalls, 0);
  EXPECT_EQ(globals().supp_picker_mode, "0");
}

TEST_F(SupplierRegisterUi, MenuItemOpensTheRegisterInModeZero) {
  ScriptedDialogs d;
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  // A leftover picker mode, which the menu item has to overwrite with "0".
  globals().supp_picker_mode = "1";
  main.N27Click();
  // N27Click is called without using a result, so the window is fetched from the registry by name;
  // the cast gives null if it is not there.
  auto *w = qobject_cast<TRef_Supply_Sql *>(windows::instance("TRef_Supply_Sql"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pickerMode(), "0");
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนผู้ขาย"));
  closeWindow(w);
}

} // namespace
