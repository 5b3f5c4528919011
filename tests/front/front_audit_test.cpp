// The ordering screen under the cases a second reading found: a bill saved or closed while the
// table box shows another table than the bill's own.
#include "food_wide_test_util.h"

#include <QRadioButton>

using namespace fwtest;

namespace {

void fixture(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
  addProduct(s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
}

QString one(TestShop &s, const QString &sql) { return s.scalar(sql).toString(); }
// One column of the bill with the given number, the number bound.
QString ofBill(TestShop &s, const char *column, const QString &no) {
  return s.scalar(QStringLiteral("select %1 from invoice where inv_no = :n").arg(QLatin1String(column)), {{":n", no}})
      .toString();
}

// A saved bill on the table with one line of A01.
void billOn(Tfood_wide *w, const QString &table) {
  click(w, "SpeedButton1");
  child<QComboBox>(w, "ComboBox2")->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
  click(w, "Button88");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  click(w, "Button2");
  click(w, "Button1");
}

// Picks a table in the box from its list, without Enter: the bill shown stays the same.
void pickTable(Tfood_wide *w, const QString &table) {
  const int i = child<QComboBox>(w, "ComboBox2")->findText(table);
  ASSERT_GE(i, 0) << table.toStdString();
  child<QComboBox>(w, "ComboBox2")->setCurrentIndex(i);
  settle();
}

class FrontAudit : public ScreenEngineTest {
protected:
  void arrange() override { fixture(*shop); }
};

} // namespace

TEST_P(FrontAudit, AClosedBillFreesItsOwnTableWhateverTheTableBoxShows) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  {
    ASSERT_TRUE(open());
    billOn(w, "3");
    billOn(w, "5");
    const QString shown = child<QLineEdit>(w, "DBEdit2")->text();
    ASSERT_EQ(ofBill(*shop, "accessory_no", shown), "5");
    pickTable(w, "3");
    ASSERT_EQ(child<QLineEdit>(w, "DBEdit2")->text(), shown);   // still the bill of table 5
    click(w, "Button12");
    ASSERT_EQ(page(w), "close_bill");
    type(w, "Edit21", "60");
    payNow(w);
    EXPECT_EQ(ofBill(*shop, "fg_clear", shown), "0");
    EXPECT_EQ(ofBill(*shop, "accessory_no", shown), "5");
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 5"), "0");
    // Table 3 keeps its open bill and stays in use.
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
    EXPECT_EQ(one(*shop, "select fg_clear from invoice where accessory_no = '3'"), "1");
    close();
  }
  Tfood_wide::printHook() = nullptr;
}

TEST_P(FrontAudit, AnEditedHeaderKeepsItsBillOnItsOwnTable) {
  ASSERT_TRUE(open());
  billOn(w, "3");
  billOn(w, "5");
  const QString shown = child<QLineEdit>(w, "DBEdit2")->text();
  pickTable(w, "3");
  click(w, "SpeedButton4");
  ASSERT_EQ(w->header_mode, "edit");
  type(w, "DBEdit3", QStringLiteral("แก้แล้ว"));
  click(w, "Button88");
  EXPECT_EQ(w->header_mode, "normal");
  EXPECT_EQ(ofBill(*shop, "ref_order", shown), QStringLiteral("แก้แล้ว"));
  EXPECT_EQ(ofBill(*shop, "accessory_no", shown), "5");
  EXPECT_EQ(text(w, "ComboBox2"), "5");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 5"), "1");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
}

TEST_P(FrontAudit, ACodeThatMatchesNothingAfterAFreeKeyedLineStoresNoBlankLine) {
  ASSERT_TRUE(open());
  billOn(w, "3");
  const QString no = child<QLineEdit>(w, "DBEdit2")->text();
  click(w, "BitBtn1");
  // A free-keyed line.
  typeEnter(w, "MaskEdit1", "");
  typeEnter(w, "Edit8", QStringLiteral("น้ำแข็ง"));
  type(w, "Edit10", "10");
  click(w, "Button2");
  ASSERT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 2);
  // Next line: a code that matches nothing leaves a blank panel; OK stores nothing.
  d.clear();
  typeEnter(w, "MaskEdit1", "ZZZ");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่พบรายการสินค้านี้...")});
  d.clear();
  click(w, "Button2");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนไม่พอ...")});
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 2);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where pro_name = ''").toInt(), 0);
  EXPECT_EQ(w->line_mode, "add");
  // A free-keyed line is still taken for any quantity.
  typeEnter(w, "MaskEdit1", "");
  type(w, "Edit8", QStringLiteral("ค่าเปิดขวด"));
  type(w, "Edit5", "50");
  type(w, "Edit10", "5");
  d.clear();
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 3);
  EXPECT_EQ(one(*shop, "select cut_stock from invoice1 where pro_name = 'ค่าเปิดขวด'"), "");
  // An edited free-keyed line takes a larger quantity too.
  click(w, "Button1");
  w->q_detail->last();
  settle();
  click(w, "BitBtn3");
  ASSERT_EQ(w->line_mode, "edit");
  EXPECT_EQ(text(w, "Edit8"), QStringLiteral("ค่าเปิดขวด"));
  type(w, "Edit5", "80");
  d.clear();
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->line_mode, "normal");
  EXPECT_EQ(shop->scalar("select pro_qty from invoice1 where pro_name = 'ค่าเปิดขวด'").toDouble(), 80);
}

TEST_P(FrontAudit, FoodSentToTheKitchenFromAnotherWindowHoldsTheClose) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  {
    ASSERT_TRUE(open());
    billOn(w, "3");
    const QString no = child<QLineEdit>(w, "DBEdit2")->text();
    // The kitchen list marks the ordered line as sent while the bill is shown here.
    shop->exec("update invoice1 set fg_send = '1' where inv_no = :n", {{":n", no}});
    d.clear();
    click(w, "Button12");
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถปิดบัญชีได้ มีอาหารที่ยังไม่ได้ส่ง ...")});
    EXPECT_EQ(page(w), "TabSheet1");
    // Served: the payment page opens; sent again meanwhile: pay now refuses.
    shop->exec("update invoice1 set fg_send = '2' where inv_no = :n", {{":n", no}});
    click(w, "Button12");
    ASSERT_EQ(page(w), "close_bill");
    shop->exec("update invoice1 set fg_send = '1' where inv_no = :n", {{":n", no}});
    type(w, "Edit21", "60");
    d.clear();
    click(w, "Button42");
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("มีรายการอาหารที่ยังไม่ได้ส่ง  ปิดบัญชีไม่ได้...")});
    EXPECT_EQ(ofBill(*shop, "fg_clear", no), "1");
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
    close();
  }
  Tfood_wide::printHook() = nullptr;
}

TEST_P(FrontAudit, APaidBillEditedOnTheClosedBillsScreenKeepsItsPayment) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  {
    ASSERT_TRUE(open());
    billOn(w, "3");
    click(w, "Button12");
    dlg::Script::queueInput(QStringLiteral("เช็คธนาคาร 0012345"));
    child<QRadioButton>(w, "RadioButton3")->click();
    settle();
    payNow(w);
    ASSERT_EQ(one(*shop, "select fg_clear from invoice"), "0");
    close();
  }
  shop->exec("update invoice set cash = 100");   // a cash amount recorded with the close
  d.clear();
  {
    ASSERT_TRUE(open("N83"));
    click(w, "SpeedButton5");
    click(w, "Button6");
    ASSERT_FALSE(text(w, "DBEdit2").isEmpty());
    click(w, "SpeedButton4");
    ASSERT_EQ(w->header_mode, "edit");
    type(w, "DBEdit3", QStringLiteral("แก้หลังชำระ"));
    click(w, "Button88");
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
    close();
  }
  EXPECT_EQ(one(*shop, "select ref_order from invoice"), QStringLiteral("แก้หลังชำระ"));
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "0");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 100);
  EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), 2);
  EXPECT_EQ(one(*shop, "select pay_detail from invoice"), QStringLiteral("เช็คธนาคาร 0012345"));
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "0");
  Tfood_wide::printHook() = nullptr;
}

TEST_P(FrontAudit, AClosedBillEditedLaterLeavesTheNextBillOfItsTableInUse) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) {};
  QString first, second;
  {
    ASSERT_TRUE(open());
    billOn(w, "3");
    first = child<QLineEdit>(w, "DBEdit2")->text();
    payCash(w, "60");
    ASSERT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "0");
    // The table takes its next guests.
    billOn(w, "3");
    second = child<QLineEdit>(w, "DBEdit2")->text();
    ASSERT_NE(first, second);
    ASSERT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
    close();
  }
  d.clear();
  {
    // The first bill, closed, is corrected on the closed-bills screen.
    ASSERT_TRUE(open("N83"));
    click(w, "SpeedButton5");
    radio(w, "RadioGroup4")->setItemIndex(0);   // closed bills
    settle();
    ASSERT_EQ(w->Query_Search->count(), 1);
    click(w, "Button6");
    ASSERT_EQ(text(w, "DBEdit2"), first);
    click(w, "SpeedButton4");
    type(w, "DBEdit3", QStringLiteral("แก้ภายหลัง"));
    click(w, "Button88");
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
    close();
  }
  EXPECT_EQ(ofBill(*shop, "ref_order", first), QStringLiteral("แก้ภายหลัง"));
  EXPECT_EQ(ofBill(*shop, "fg_clear", first), "0");
  // The open bill of the table keeps it in use, so it is still listed on the new-sales screen.
  EXPECT_EQ(ofBill(*shop, "fg_clear", second), "1");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
  Tfood_wide::printHook() = nullptr;
}

TEST_P(FrontAudit, AFailedPrintAfterTheCloseStillShowsTheScreenAsClosed) {
  Tfood_wide::printHook() = [](Tfood_wide *, int) { throw AppError(QStringLiteral("เครื่องพิมพ์ไม่พร้อม")); };
  {
    ASSERT_TRUE(open());
    billOn(w, "3");
    const QString no = child<QLineEdit>(w, "DBEdit2")->text();
    click(w, "Button12");
    type(w, "Edit21", "60");
    d.clear();
    payNow(w);
    ASSERT_EQ(d.texts().size(), 2) << d.texts().join("|").toStdString();
    EXPECT_EQ(d.texts().back(), QStringLiteral("เครื่องพิมพ์ไม่พร้อม"));
    EXPECT_EQ(ofBill(*shop, "fg_clear", no), "0");
    // The rest of the after-save work is done: the freed table left the list of tables in use,
    // the closed bill is no longer shown for another close.
    EXPECT_EQ(w->header_mode, "normal");
    EXPECT_EQ(child<QComboBox>(w, "ComboBox2")->findText("3"), -1);
    EXPECT_NE(text(w, "DBEdit2"), no);
    EXPECT_FALSE(enabled(w, "Button12"));
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit3")->isReadOnly());
    close();
  }
  Tfood_wide::printHook() = nullptr;
}

TEST_P(FrontAudit, AnEditedLineKeepsTheKitchenStateMarkedMeanwhile) {
  ASSERT_TRUE(open());
  billOn(w, "3");
  ASSERT_EQ(one(*shop, "select fg_send from invoice1"), "0");
  // The kitchen list serves the dish while the bill is shown here.
  shop->exec("update invoice1 set fg_send = '2'");
  click(w, "BitBtn3");
  ASSERT_EQ(w->line_mode, "edit");
  EXPECT_EQ(child<widgets::RadioGroup>(w, "RadioGroup6")->itemIndex(), 2);
  type(w, "Edit5", "2");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select pro_qty from invoice1").toDouble(), 2);
  EXPECT_EQ(one(*shop, "select fg_send from invoice1"), "2");   // not sent to the kitchen again
}

TEST_P(FrontAudit, ATableNumberTypedInAnotherFormIsNoTable) {
  ASSERT_TRUE(open());
  for (const char *typed : {"03", "+3", "3.0"}) {
    SCOPED_TRACE(typed);
    click(w, "SpeedButton1");
    child<QComboBox>(w, "ComboBox2")->setEditText(QString::fromLatin1(typed));
    typeEnter(w, "Edit2", "0000001");
    d.clear();
    click(w, "Button88");
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")});
    EXPECT_EQ(w->header_mode, "add");
    EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 0);
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "0");
    click(w, "SpeedButton6");
  }
}

VELMORA_BOTH_ENGINES(FrontAudit);
