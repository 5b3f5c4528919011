// Closing and paying on the ordering screen: the close refused while food is at the kitchen, the
// payment page with its keypad and banknotes, cash, card and cheque, the change, pay now through
// the header save's closing form, and reopening a closed bill.
#include "food_wide_test_util.h"

#include "front/front_messages.h"

#include <QRadioButton>

using namespace fwtest;

namespace {

// Tfood_wide reaches its hooks through static accessors, so they are shared by all its windows.
// Both lambdas capture this: the object must stay where it was built, and the destructor has to
// empty the hooks before the counters go away.
struct Hooks {
  int drawer = 0;
  // A part of drawer and not an extra: an opening from the keypad raises both counters.
  int drawerFromKeypad = 0;
  // The print variants in the order they came, so one list comparison checks how many prints there
  // were and which.
  QList<int> prints;
  Hooks() {
    Tfood_wide::drawerHook() = [this](Tfood_wide *, bool keypad) {
      ++drawer;
      if (keypad) ++drawerFromKeypad;
    };
    Tfood_wide::printHook() = [this](Tfood_wide *, int variant) { prints << variant; };
  }
  ~Hooks() {
    Tfood_wide::drawerHook() = nullptr;
    Tfood_wide::printHook() = nullptr;
  }
};

// The prices give the sums used below: 60 for A01, 150.25 for A02, 210.25 for both. 150.25 and
// 210.25 are exact in binary, which lets the stored doubles be compared directly.
void fixture(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
  addProduct(s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  addProduct(s, "A02", QStringLiteral("ต้มยำ"), "4", 150.25);
}

// A saved bill on the table with one line per code, each in the kitchen state given.
void billWithLines(Tfood_wide *w, const QString &table, const QList<std::pair<QString, int>> &lines) {
  // Takes the whole route through the controls: new bill, table, customer, header save, then the
  // item panel. The bill is therefore stored with its lines before a test goes on to close it.
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
  click(w, "Button88");
  click(w, "BitBtn1");
  for (const auto &[code, state] : lines) {
    // Set again for each line, before the line is added by Button2. The number is the group's item
    // index; index 1 is stored as fg_send '1', which the close refuses.
    child<widgets::RadioGroup>(w, "RadioGroup6")->setItemIndex(state);
    typeEnter(w, "MaskEdit1", code);
    click(w, "Button2");
  }
  click(w, "Button1");
}

// The selects mostly have no bill number, which works because each test keeps a single bill. NULL
// comes back as an empty text here, so a check for NULL has to use scalar itself.
QString one(TestShop &s, const QString &sql) { return s.scalar(sql).toString(); }

// The screen with stand-ins for the drawer and the print, on the shop's customer, staff and two
// dishes.
template <class Base>
class PayFixture : public ScreenFixture<Base> {
protected:
  // The this-> is required: shop belongs to a base that depends on the template parameter, where a
  // plain name is not looked up.
  void arrange() override { fixture(*this->shop); }
  // GoogleTest builds a new fixture for each test, so the counters start at zero. As a member of
  // the derived class it is destroyed before the base part, so the hooks are emptied first.
  Hooks h;
};
// The same arrangement under two names, because TEST_F and TEST_P cannot share a fixture. Page
// behaviour runs once; the tests on what is stored run for each engine instantiated at the end.
class FoodWidePayPage : public PayFixture<testing::Test> {};
class FoodWidePay : public PayFixture<ShopTest> {};

TEST_F(FoodWidePayPage, TheCloseIsRefusedWhileALineIsAtTheKitchen) {
  ASSERT_TRUE(open());
  billWithLines(w, "3", {{"A01", 1}, {"A02", 2}});
  EXPECT_EQ(one(*shop, "select fg_send from invoice1 where pro_no = 'A01'"), "1");
  click(w, "Button12");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถปิดบัญชีได้ มีอาหารที่ยังไม่ได้ส่ง ...")});
  EXPECT_EQ(page(w), "TabSheet1");
  // Served and ordered lines do not block.
  shop->exec("update invoice1 set fg_send = '0' where pro_no = 'A01'");
  // The update went straight to the database, behind the open screen. Entering the table number
  // again loads the bill before the second try.
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  enter(w, "ComboBox2");
  d.clear();
  click(w, "Button12");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(page(w), "close_bill");
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());   // the toolbar stays on the payment page
  EXPECT_EQ(text(w, "Edit22"), "210.25");
  EXPECT_EQ(text(w, "Edit21"), "0");
  EXPECT_TRUE(child<QRadioButton>(w, "RadioButton1")->isChecked());
  EXPECT_EQ(focusName(), "Edit21");
  // Leaves the payment page without paying, so the bill must still be open, which is fg_clear '1'.
  click(w, "Button40");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "1");
}

TEST_F(FoodWidePayPage, NotesKeypadAndChangeThenPayNowClosesTheBill) {
  shop->exec("update tavinsys set com_port = '1'");
  ASSERT_TRUE(open());
  billWithLines(w, "3", {{"A01", 0}});
  click(w, "Button12");
  ASSERT_EQ(page(w), "close_bill");
  // Notes: 1000 twice and 20.
  for (const char *n : {"pct1000", "pct1000", "pct20"}) QTest::mouseClick(child<QWidget>(w, n), Qt::LeftButton);
  // The notes add up: 1000 + 1000 + 20 = 2020. Enter then accepts the amount, shows the change of
  // 2020 - 60 = 1960, opens the drawer once and moves the focus to pay now.
  EXPECT_EQ(text(w, "Edit21"), "2020");
  enter(w, "Edit21");
  EXPECT_DOUBLE_EQ(w->cashReceived().value(), 2020);
  EXPECT_EQ(text(w, "Label61"), "1960");
  EXPECT_EQ(h.drawer, 1);
  EXPECT_EQ(focusName(), "Button42");
  // Keypad: too little is refused with "0.00", Clear empties, digits make the amount.
  click(w, "btn_num_clear");
  EXPECT_EQ(text(w, "Edit21"), "");
  EXPECT_EQ(text(w, "Label61"), "0");
  click(w, "btn_num5");
  click(w, "btn_num0");
  // 50 is less than the 60 due, so the amount is refused and the drawer count stays at 1.
  click(w, "btn_num_enter");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...")});
  EXPECT_EQ(text(w, "Edit21"), "0.00");
  EXPECT_EQ(h.drawer, 1);
  d.clear();
  // The keypad keeps its own text apart from the box. It still holds "50" although the box shows
  // "0.00", so one more 0 makes 500 and the change is 440.
  click(w, "btn_num0");   // the keypad text goes on: "500"
  EXPECT_EQ(text(w, "Edit21"), "500");
  click(w, "btn_num_enter");
  EXPECT_EQ(h.drawerFromKeypad, 1);
  EXPECT_EQ(text(w, "Label61"), "440");
  // Pay now asks; No keeps everything.
  payNow(w, dlg::No);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_EQ(page(w), "close_bill");
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "1");
  // The close goes through the header save, so answering No must also leave the header out of its
  // editing mode.
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_TRUE(h.prints.isEmpty());
  payNow(w);
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "0");
  EXPECT_EQ(one(*shop, "select fg_time from invoice"), "0");
  // The cash column holds what was handed over, 500, and not the 60 due.
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 500);
  EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), 0);
  // acc_index is the table number given to billWithLines; closing the bill sets the table free.
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "0");
  EXPECT_EQ(h.prints, QList<int>{0});   // printed by pos_print on the new-sales screen
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
}

TEST_F(FoodWidePayPage, TheShownAmountTypedAndPaidAtOnceIsStoredWithNoChange) {
  ASSERT_TRUE(open("mmpos", 4));   // level 4 never opens the drawer
  billWithLines(w, "5", {{"A02", 0}});
  click(w, "Button12");
  // Too little at pay now.
  type(w, "Edit21", "150");
  // The amount is checked before the question is asked, so the shortage message is the one text
  // recorded. This check puts "0" in the box, where the keypad's check leaves "0.00".
  click(w, "Button42");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินไม่พอชำระ...")});
  EXPECT_EQ(text(w, "Edit21"), "0");
  d.clear();
  // No Enter follows, so pay now itself has to take over the typed amount.
  type(w, "Edit21", "150.25");
  payNow(w);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 150.25);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 150.25);
  EXPECT_EQ(text(w, "Label61"), "0");
  EXPECT_EQ(h.drawer, 0);
}

TEST_F(FoodWidePayPage, AHalfSatangTypedRoundsUpToTheAmountToPay) {
  addProduct(*shop, "B01", QStringLiteral("น้ำแข็ง"), "1", 1.01);
  ASSERT_TRUE(open("mmpos", 4));
  billWithLines(w, "5", {{"B01", 0}});
  // As a double 1.005 lies slightly below the half, so plain binary rounding would give 1.00 and
  // fall short of the 1.01 due. The single question among the texts shows that the amount was
  // accepted as 1.01.
  payCash(w, "1.005");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  // A NULL would also read as 0 through toInt, the number for cash, so the check is for NULL
  // itself.
  EXPECT_EQ(shop->scalar("select pay_method from invoice").isNull(), false);
  EXPECT_EQ(text(w, "Label61"), "0");
}

TEST_F(FoodWidePayPage, ACardDetailIsMaskedAndTheCashIsZero) {
  ASSERT_TRUE(open());
  billWithLines(w, "3", {{"A01", 2}});
  click(w, "Button12");
  // Queued before the click because choosing the card button asks for the detail at once. Sixteen
  // digits keep their last four and their separators, while the short groups of 12/29 stay
  // readable.
  dlg::Script::queueInput("VISA 4111-1111 1111 1111 exp 12/29");
  child<QRadioButton>(w, "RadioButton2")->click();
  settle();
  EXPECT_EQ(text(w, "Label49"), QStringLiteral("รายละเอียด  VISA xxxx-xxxx xxxx 1111 exp 12/29"));
  EXPECT_FALSE(shown(w, "Edit21"));
  EXPECT_EQ(focusName(), "Button42");
  // The keypad still works on the hidden box: too little gives its message, the focus stays.
  click(w, "btn_num_enter");
  EXPECT_EQ(d.texts().last(), QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง..."));
  EXPECT_EQ(text(w, "Edit21"), "0.00");
  payNow(w);
  EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), 1);
  EXPECT_EQ(one(*shop, "select pay_detail from invoice"), "VISA xxxx-xxxx xxxx 1111 exp 12/29");
  // A card payment stores no cash although the bill is for 60; pay_method 1 and the masked detail
  // record it instead.
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "0");
  // A cheque keeps its text as typed.
  EXPECT_EQ(front::maskCardDetail("1234567890123"), "xxxxxxxxx0123");
  // The length of the digit run decides: 13 digits are masked down to the last four, while runs of
  // 12 and of 20 stay as they are.
  EXPECT_EQ(front::maskCardDetail("cheque 123456789012"), "cheque 123456789012");
  EXPECT_EQ(front::maskCardDetail("12345678901234567890"), "12345678901234567890");
}

TEST_F(FoodWidePayPage, AClosedBillIsReopenedOnTheClosedBillsScreen) {
  {
    // The screen is closed at the end of each block, so the next open starts a new window with its
    // own screen code and user level.
    ASSERT_TRUE(open());
    billWithLines(w, "8", {{"A01", 0}});
    payCash(w, "60");
    ASSERT_EQ(one(*shop, "select fg_clear from invoice"), "0");
    close();
  }
  {
    ASSERT_TRUE(open("N83", 4));
    EXPECT_FALSE(enabled(w, "Button13"));
    close();
  }
  ASSERT_TRUE(open("N83", 2));
  EXPECT_TRUE(enabled(w, "Button13"));
  EXPECT_FALSE(shown(w, "Button12"));
  d.clear();
  // Nothing has been loaded on this screen yet, so there is no bill to reopen and no question is
  // asked.
  click(w, "Button13");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่มีรายการให้ปรับสถานะ...")});
  click(w, "SpeedButton5");
  click(w, "Button6");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000001");
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button13");
  EXPECT_EQ(page(w), "status");
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ")});
  // Reopening undoes the three marks of the close: fg_clear and fg_time of the bill and fg_use of
  // its table all go back to '1'.
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "1");
  EXPECT_EQ(one(*shop, "select fg_time from invoice"), "1");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 8"), "1");
  click(w, "Button18");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
  // An open bill is not reopened.
  click(w, "SpeedButton5");
  click(w, "Button6");
  d.clear();
  click(w, "Button13");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...")});
}

TEST_F(FoodWidePayPage, TheDiscountOnAllLinesAsksAndCancelOrTooMuchChangesNothing) {
  ASSERT_TRUE(open());
  billWithLines(w, "3", {{"A01", 0}, {"A01", 0}});
  const double before = shop->scalar("select sum_total from invoice").toDouble();
  ASSERT_DOUBLE_EQ(before, 120);
  dlg::Script::queueInputCancel();
  click(w, "BitBtn6");
  // The entry is a percentage, so 120 is too much although it equals the bill's sum. It is turned
  // down without a message: the recorded texts are just the two input prompts.
  dlg::Script::queueInput("120");
  click(w, "BitBtn6");
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 120);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where discount <> 0").toInt(), 0);
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ส่วนลดเปอร์เซ็นต์|ระบุเฉพาะตัวเลขเปอร์เซ็นต์ที่ต้องการ"),
                                    QStringLiteral("ส่วนลดเปอร์เซ็นต์|ระบุเฉพาะตัวเลขเปอร์เซ็นต์ที่ต้องการ")}));
  // OK on the preset 10 % (no answer queued: the box is left with its preset).
  click(w, "BitBtn6");
  // Each line of 60 loses 10 percent and becomes 54, and two of them make 108. The rate is stored
  // on each line.
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 108);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where discount = 10").toInt(), 2);
  EXPECT_EQ(text(w, "Panel3"), "108.00");
  // Not a number: the number message, nothing changed.
  d.clear();
  dlg::Script::queueInput("ten");
  click(w, "BitBtn6");
  EXPECT_EQ(d.texts().last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 108);
}

TEST_P(FoodWidePay, TheCloseWritesPaymentStateAndTableInOneGo) {
  ASSERT_TRUE(open());
  billWithLines(w, "9", {{"A01", 0}, {"A02", 2}});
  click(w, "Button12");
  dlg::Script::queueInput(QStringLiteral("เช็คธนาคาร 0012345"));
  child<QRadioButton>(w, "RadioButton3")->click();
  settle();
  payNow(w);
  EXPECT_EQ(shop->scalar("select fg_clear from invoice").toString(), "0");
  // The payment buttons are stored as 0 for cash, 1 for card and 2 for cheque. The cheque's seven
  // digits are too few to be masked.
  EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), 2);
  EXPECT_EQ(shop->scalar("select pay_detail from invoice").toString(), QStringLiteral("เช็คธนาคาร 0012345"));
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 9").toString(), "0");
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 210.25);
  // The table is free again: a new bill can open on it.
  click(w, "SpeedButton1");
  // findText gives -1 for a missing entry, so this says that table 9 is offered again for a new
  // bill.
  EXPECT_NE(child<QComboBox>(w, "ComboBox2")->findText("9"), -1);
  click(w, "SpeedButton6");
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ข้อมูล เช็ค...|ใส่ข้อมูล เช็ค..."), QStringLiteral("ยืนยันการปิดบัญชี ?...")}));
}

TEST_P(FoodWidePay, AReopenedBillIsOpenAndTimedAndItsTableInUse) {
  {
    ASSERT_TRUE(open());
    billWithLines(w, "12", {{"A01", 0}});
    payCash(w, "60");
    close();
  }
  ASSERT_EQ(shop->scalar("select fg_clear from invoice").toString(), "0");
  ASSERT_TRUE(open("N83"));
  // Entering the table number on this screen finds the closed bill, although its table is already
  // marked free.
  child<QComboBox>(w, "ComboBox2")->setEditText("12");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000001");
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button13");
  EXPECT_EQ(shop->scalar("select fg_clear from invoice").toString(), "1");
  EXPECT_EQ(shop->scalar("select fg_time from invoice").toString(), "1");
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 12").toString(), "1");
}

// The table's use is written in the reopen's transaction: a bill deleted on another workstation
// after it was loaded refuses the reopen and leaves the table free.
TEST_P(FoodWidePay, AReopenOfABillDeletedElsewhereLeavesItsTableFree) {
  {
    ASSERT_TRUE(open());
    billWithLines(w, "12", {{"A01", 0}});
    payCash(w, "60");
    close();
  }
  ASSERT_TRUE(open("N83"));
  child<QComboBox>(w, "ComboBox2")->setEditText("12");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000001");
  // The rows are removed directly while the screen still holds the loaded bill, as another
  // workstation would do it.
  shop->exec("delete from invoice1");
  shop->exec("delete from invoice");
  // The table has to be free before the reopen, or the same check afterwards would not show that
  // its mark was left alone.
  ASSERT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 12").toString(), "0");
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button13");
  // The confirmation comes first and the refusal after it, hence the last text. The count of zero
  // below shows that the reopen did not bring the header back.
  EXPECT_EQ(d.texts().last(), front::msgs::billDeletedElsewhere);
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 12").toString(), "0");
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 0);
}

VELMORA_BOTH_ENGINES(FoodWidePay);

} // namespace
