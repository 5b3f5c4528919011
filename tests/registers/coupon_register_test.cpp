// The coupon register: a second window on the customers.
#include "registers/customer_register.h"
#include "register_test_util.h"

#include "core/program_globals.h"
#include "platform/report/report.h"

using namespace regtest;

namespace {

// Exercises the TRef_Coupon window, which reads and writes the same customer table as
// TRef_Cust_Sql. The tests seed customers, open the window, work its buttons and fields, and then
// compare the shown row with the table. A save goes through Button8, which either returns the
// window to normal mode or leaves it in add mode with a message. The window opens on the last
// code, and a new code is counted up from there, so the seeded codes decide what an add can do.
void addCustomer(TestShop &shop, const QString &no, const QString &name) {
  // The discount of 3 is there so that a later write of 0 can be seen, and cust_add4 with cust_zip
  // supplies the envelope's third line.
  shop.exec("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_cre, cust_disc, "
            "cust_com) values (:a, :b, 'ถนนหนึ่ง', 'ซอยสอง', 'ตาก', '63000', 'สด', 3, 0)",
            {{":a", no}, {":b", name}});
}

int customers(TestShop &shop) { return shop.scalar("select count(*) from customer").toInt(); }

class CouponRegisterTest : public ShopFixture {
protected:
  ScriptedDialogs d;
};

TEST_P(CouponRegisterTest, AddGivesTheNextCodeAndTheCustomerRegisterListsIt) {
  addCustomer(*shop, "0000041", "A");
  globals().cust_picker_mode = "0";
  auto *w = open<TRef_Coupon>("TRef_Coupon");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนคูปอง"));
  EXPECT_FALSE(w->property("standalone").toBool());   // a child of the main window
  click(w, "SpeedButton1");
  // The code field shows AUTO until the save; the real number is worked out then, 0000041 giving
  // 0000042 with its leading zeros kept.
  EXPECT_EQ(text(w, "DBEdit1"), "AUTO");
  type(w, "DBEdit2", QStringLiteral("คูปองลูกค้า"));
  type(w, "DBComboBox1", QStringLiteral("30 ว."));
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "DBEdit1"), "0000042");
  EXPECT_EQ(shop->scalar("select cust_cre from customer where cust_no = '0000042'").toString(), QStringLiteral("30 ว."));
  closeWindow(w);

  // Opened after the coupon window has closed, to show that the saved coupon is an ordinary
  // customer row.
  auto *cust = open<TRef_Cust_Sql>("TRef_Cust_Sql");
  ASSERT_NE(cust, nullptr);
  EXPECT_EQ(text(cust, "DBEdit1"), "0000042");   // the newest code, last in the list
  EXPECT_EQ(text(cust, "DBEdit2"), QStringLiteral("คูปองลูกค้า"));
  closeWindow(cust);
}

TEST_P(CouponRegisterTest, EditWritesZeroDiscountAndDeleteNeedsYes) {
  addCustomer(*shop, "0000001", "A");
  addCustomer(*shop, "0000002", "B");
  auto *w = open<TRef_Coupon>("TRef_Coupon");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit1"), "0000002");   // the last row
  click(w, "SpeedButton3");
  type(w, "DBEdit2", QStringLiteral("บี ใหม่"));
  click(w, "Button8");
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000002'").toString(), QStringLiteral("บี ใหม่"));
  // The row was seeded with a discount of 3, and the edit touched only the name, yet saving writes
  // 0.
  EXPECT_DOUBLE_EQ(shop->scalar("select cust_disc from customer where cust_no = '0000002'").toDouble(), 0.0);
  EXPECT_EQ(shop->scalar("select cust_name from customer where cust_no = '0000001'").toString(), "A");

  click(w, "nbFirst");
  // The answer must be queued before the click, because the delete asks its question during it.
  dlg::Script::queueButton(dlg::No);
  click(w, "SpeedButton4");
  EXPECT_EQ(customers(*shop), 2);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton4");
  EXPECT_EQ(customers(*shop), 1);
  // nbFirst made 0000001 current, so that is the row deleted and 0000002 remains.
  EXPECT_EQ(shop->scalar("select cust_no from customer").toString(), "0000002");
  closeWindow(w);
}

TEST_P(CouponRegisterTest, NonNumericLastCodeRefusesTheAddAndInsertsNothing) {
  addCustomer(*shop, "0000041", "A");
  // Sorts after 0000041 and so becomes the last code, from which no next number can be counted.
  addCustomer(*shop, "TOUR-A", "Tour");
  auto *w = open<TRef_Coupon>("TRef_Coupon");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  type(w, "DBEdit2", QStringLiteral("ใหม่"));
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "add");
  // The refused save keeps what was typed, so the user does not have to enter it again.
  EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("ใหม่"));
  EXPECT_EQ(customers(*shop), 2);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(CouponRegisterTest);

// Uses no fixture, so it makes its own shop and must apply it to the globals before the window
// opens.
TEST(CouponRegisterUi, ChecksSearchCancelAndEnvelope) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  addCustomer(*shop, "0000001", "Malee");
  addCustomer(*shop, "0000002", "Manop");
  globals().cust_picker_mode = "0";
  ScriptedDialogs d;
  auto *w = open<TRef_Coupon>("TRef_Coupon");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "SpeedButton2"), QStringLiteral("เลิก"));
  // Checks in their order, each keeping the mode and saving nothing.
  click(w, "SpeedButton1");
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่มีข้อมูลชื่อลูกค้า ... "));
  type(w, "DBEdit2", "New");
  // The name is now filled in, so the credit check is reached; "2 ส." is refused, while "30 ว." is
  // saved in the test above.
  type(w, "DBComboBox1", QStringLiteral("2 ส."));
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง"));
  type(w, "DBComboBox1", QStringLiteral("สด"));
  // Name and credit are valid by now, so it is the text in DBEdit8 that stops this save.
  type(w, "DBEdit8", "x1");
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(customers(*shop), 2);
  click(w, "SpeedButton6");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูล ถูกยกเลิก... "));
  // Cancelling leaves the unsaved row and shows the last customer again.
  EXPECT_EQ(text(w, "DBEdit1"), "0000002");
  // Search by name prefix.
  click(w, "BitBtn1");
  // Three letters are needed to tell the seeds apart, since Malee and Manop both start with "Ma".
  type(w, "Edit101", "Mal");
  click(w, "Button4");
  EXPECT_EQ(text(w, "DBEdit1"), "0000001");
  // Envelope of the current row.
  report::Capture::begin();
  click(w, "SpeedButton9");
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  // Copied by value, so the checks after end() do not depend on the capture's own records.
  const report::Document doc = report::Capture::last().document;
  report::Capture::end();
  EXPECT_EQ(doc.text("recipient_name"), "Malee");
  // Province and zip code are joined by a space: cust_add4 "ตาก" and cust_zip "63000".
  EXPECT_EQ(doc.text("recipient_line3"), QStringLiteral("ตาก 63000"));
  w->close();
  // Opening, using and closing the window must leave the picker mode as it was set before.
  EXPECT_EQ(globals().cust_picker_mode, "0");
}

} // namespace
