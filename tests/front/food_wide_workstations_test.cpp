// The ordering screen beside another workstation on the same database: a table taken meanwhile,
// a bill closed meanwhile, a write lock held too long; and the header mode after a refused close.
#include "food_wide_test_util.h"

#include "front/front_messages.h"
#include "platform/shell.h"

#include <QFile>
#include <QDir>
#include <QTimer>

using namespace fwtest;

namespace {

void fixture(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
  addProduct(s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
}

// Leaves the bill unsaved, with the header still in "add" mode: a test stores it by clicking
// Button88, and can change the database before that. The table is only typed into the box, while
// the customer code is followed by Enter.
void startBill(Tfood_wide *w, const QString &table) {
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
}

// Every test starts on the shop's customer, staff and one dish, its boxes scripted.
template <class Base>
class WorkstationsFixture : public ScreenFixture<Base> {
protected:
  // The base depends on the template parameter, so shop is found only through this->.
  void arrange() override { fixture(*this->shop); }
};
// The cases on this fixture are TEST_P and are run through VELMORA_BOTH_ENGINES below; those on
// the lock fixture are plain TEST_F and run once.
class FoodWideWorkstations : public WorkstationsFixture<ShopTest> {};
class FoodWideWorkstationsLock : public WorkstationsFixture<testing::Test> {};

TEST_P(FoodWideWorkstations, ATableTakenMeanwhileRefusesTheNewBillAndAnotherTableSaves) {
  ASSERT_TRUE(open());
  startBill(w, "3");
  // The other workstation opens a bill on table 3 first.
  shop->exec("update accessory_food set fg_use = '1' where acc_index = 3");
  click(w, "Button88");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")});
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_TRUE(enabled(w, "Button88"));
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 0);
  // The refused save used up no bill number: the counter still stands at BILL1000000, so the first
  // bill stored will be BILL1000001.
  EXPECT_EQ(shop->scalar("select que_res_n from que").toString(), "BILL1000000");
  // The user picks another table and saves again.
  d.clear();
  child<QComboBox>(w, "ComboBox2")->setEditText("4");
  // The header stayed in "add" with its customer filled in, so changing the table is enough for
  // the second save.
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select accessory_no from invoice").toString(), "4");
  EXPECT_EQ(w->header_mode, "normal");
}

TEST_P(FoodWideWorkstations, ABillClosedMeanwhileTakesNoLineAndShowsAsItNowStands) {
  ASSERT_TRUE(open());
  startBill(w, "3");
  click(w, "Button88");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  type(w, "Edit5", "2");
  // fg_clear is '1' on an open bill and '0' on a closed one. No where clause is needed, as the
  // shop has just this one bill.
  shop->exec("update invoice set fg_clear = '0'");
  click(w, "Button2");
  // No retry could store the line: the message says why, and the screen shows the closed bill.
  EXPECT_EQ(d.texts(), QStringList{front::msgs::billClosedElsewhere});
  EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 0);
  EXPECT_FALSE(shown(w, "Panel8"));
  EXPECT_EQ(w->line_mode, "normal");
  EXPECT_EQ(text(w, "DBEdit2"), shop->scalar("select inv_no from invoice").toString());
  EXPECT_EQ(child<ShapeMark>(w, "Shape6")->brushColor(), QColor(Qt::white));   // shown closed
}

TEST_P(FoodWideWorkstations, AHeaderEditOfABillClosedMeanwhileEndsTheEditAndShowsIt) {
  ASSERT_TRUE(open());
  startBill(w, "3");
  click(w, "Button88");
  shop->exec("update invoice set fg_clear = '0'");   // closed elsewhere before this one edits
  d.clear();
  // The screen still enters edit mode although the bill is already closed in the database; the
  // refusal comes at the save.
  click(w, "SpeedButton4");
  ASSERT_EQ(w->header_mode, "edit");
  type(w, "DBEdit3", "โต๊ะริมหน้าต่าง");
  click(w, "Button88");
  EXPECT_EQ(d.texts(), QStringList{front::msgs::billClosedElsewhere});
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_EQ(shop->scalar("select ref_order from invoice").toString(), "");
}

TEST_P(FoodWideWorkstations, CashInExponentFormIsRefusedAndTheBillStaysOpen) {
  // The empty hook stands in for printing. It is static and outlives the window, so the test sets
  // it back to null at its end.
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  ASSERT_TRUE(open());
  startBill(w, "3");
  click(w, "Button88");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  click(w, "Button2");
  click(w, "Button1");
  click(w, "Button12");
  d.clear();
  // 1e308 is below the largest double, about 1.8e308, so a plain number conversion would accept it
  // as a finite amount.
  type(w, "Edit21", "1e308");
  payNow(w);
  ASSERT_FALSE(d.texts().isEmpty());
  EXPECT_TRUE(d.texts().first().startsWith(front::msgs::numberWrong)) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select fg_clear from invoice").toString(), "1");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
  Tfood_wide::printHook() = nullptr;
}

VELMORA_BOTH_ENGINES(FoodWideWorkstations);

TEST_F(FoodWideWorkstationsLock, AWriteLockHeldTooLongGivesTheLockMessageAndTheSaveCanBeRepeated) {
  ASSERT_TRUE(open());
  startBill(w, "3");
  shop->conn().begin();   // another workstation holds the write lock
  // The update makes the open transaction hold a write lock, which begin alone need not do on
  // every engine.
  shop->exec("update tavinsys set line9 = 'x'");
  // The click runs on the same thread as the rollback below, so the save has to give up by itself;
  // waiting for the lock without limit would hang the test.
  click(w, "Button88");
  EXPECT_EQ(d.texts(), QStringList{msg::lockSave});
  EXPECT_EQ(w->header_mode, "add");
  shop->conn().rollback();
  d.clear();
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  // Exactly one row shows that the failed attempt left nothing behind.
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 1);
}

TEST_F(FoodWideWorkstationsLock, NoToTheCloseLeavesTheModeSoAnotherTablesBillLoadsAndCloses) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  ASSERT_TRUE(open());
  // Table 3 gets BILL1000001 and table 4 gets BILL1000002, which stays on the screen after the
  // loop.
  for (const char *t : {"3", "4"}) {
    startBill(w, t);
    click(w, "Button88");
    click(w, "BitBtn1");
    typeEnter(w, "MaskEdit1", "A01");
    click(w, "Button2");
    click(w, "Button1");
  }
  ASSERT_EQ(text(w, "DBEdit2"), "BILL1000002");
  click(w, "Button12");
  type(w, "Edit21", "60");
  // Answering No must leave the bill open and the header mode "normal"; the steps after this
  // depend on that mode to load the other table's bill.
  payNow(w, dlg::No);
  EXPECT_EQ(w->header_mode, "normal");
  click(w, "Button40");
  child<QComboBox>(w, "ComboBox2")->setEditText("3");
  // Enter is what loads the table's bill; changing the text alone leaves the shown bill as it is.
  enter(w, "ComboBox2");
  EXPECT_EQ(text(w, "DBEdit2"), "BILL1000001");
  payCash(w, "100");
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = 'BILL1000001'").toString(), "0");
  EXPECT_EQ(shop->scalar("select fg_clear from invoice where inv_no = 'BILL1000002'").toString(), "1");
  // The cash column keeps the amount handed over: the bill is one dish at 60, and 100 is stored.
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice where inv_no = 'BILL1000001'").toDouble(), 100);
  Tfood_wide::printHook() = nullptr;
}

TEST_F(FoodWideWorkstationsLock, TheClockAndTheHelpPicture) {
  ASSERT_TRUE(open());
  EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
  EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 1000);
  // Calling the handler directly fills the clock without waiting a second for the timer.
  w->Timer1Timer();
  EXPECT_EQ(w->clockText().size(), 8);
  EXPECT_TRUE(QTime::fromString(w->clockText(), "HH:mm:ss").isValid());
  QStringList opened;
  shell::setOpenerForTests([&](const QString &p) {
    opened << p;
    return true;
  });
  QTest::mouseClick(child<widgets::ClickLabel>(w, "Image104"), Qt::LeftButton);
  EXPECT_TRUE(opened.isEmpty());   // no help folder: nothing opens
  // The opener holds a reference to the local list, so it is removed before the list goes out of
  // scope.
  shell::setOpenerForTests({});
}

} // namespace
