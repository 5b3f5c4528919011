// The purchase window as the menu opens it: kinds, numbering per family, header save, lines with
// the stock check, totals, delete and counter rebuild, the party, the unlock and the print, and
// bad input that writes nothing.
#include "shop/stock.h"
#include "trade_test_util.h"

#include "front/product_lookup.h"
#include "registers/product_register.h"

#include "platform/shell.h"
#include "support/opened_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTest>

using namespace tradetest;

namespace {

class InstockTest : public TradeWindowTest {
protected:
  QString que(TestShop &shop, const char *col) {
    return shop.scalar(QStringLiteral("select %1 from que where que_id = 1").arg(col)).toString();
  }
  int rows(TestShop &shop, const QString &sql) { return shop.scalar(sql).toInt(); }
};

TEST_P(InstockTest, PurchaseRaisesStockAndASaleLowersItEverywhere) {
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->kind(), 3);
  EXPECT_EQ(globals().entry_doc_kind, 3);
  EXPECT_TRUE(globals().instock_form_open);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ซื้อโดยภาษีเหมาจ่าย.."));
  EXPECT_FALSE(enabled(w, "Button19"));   // no document yet

  newDocument(w, "S0001");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->currentNumber(), "PURC3000001");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(que(*shop, "que_ord_n"), "PURC3000001");
  EXPECT_EQ(shop->scalar("select fg_ok from order0 where inv_no = 'PURC3000001'").toInt(), 1);

  addLine(w, "P1", "10", "50");
  click(w, "Button1");
  EXPECT_EQ(w->lines()->count(), 1);
  EXPECT_EQ(shop->scalar("select stk_post from order1").toDouble(), 2);
  EXPECT_EQ(shop->scalar("select attrib from order1").toString(), DateToBuddhistText(QDate::currentDate()));
  EXPECT_EQ(shop->scalar("select lot_default from product where pro_no = 'P1'").toString(),
            DateToBuddhistText(QDate::currentDate()));
  EXPECT_EQ(shop->scalar("select sum_total from order0 where inv_no = 'PURC3000001'").toDouble(), 500);
  EXPECT_EQ(w->Panel3->text(), "500.00");

  // A sale of 4 on the ordering screen's lines.
  shop->exec("insert into invoice (inv_no, inv_date, inv_time, cust_name) values ('BILL1000001', :d, '10:00:00', 'ลูกค้า')",
             {{":d", DateToBuddhistText(QDate::currentDate())}});
  shop->exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post, attrib) values ('BILL1000001', 'P1', 4, 1, '')");
  // The product register, the ordering screen's available quantity and the batch rule agree.
  EXPECT_EQ(shop::stockMovement(shop->conn(), "P1").value(), 6);
  const auto p = front::loadProduct(shop->conn(), "P1");
  ASSERT_TRUE(p);
  EXPECT_EQ(front::availableQty(shop->conn(), *p, "add", 0), 6);
}

TEST_P(InstockTest, NumberingPerFamilyDeleteAndRebuild) {
  shop->exec("update que set que_ord_n = '', que_quo2_v = 'TORD6000004'");
  Main &m = loggedIn();
  Tinstock *w = openInstock(m);
  ASSERT_NE(w, nullptr);
  // An empty counter asks for the first number.
  dlg::Script::queueInput("001007");
  newDocument(w, "S0001", QStringLiteral("30 ว."));
  EXPECT_EQ(w->currentNumber(), "PURC3001007");
  EXPECT_EQ(d.texts().value(0), QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก|เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"));
  EXPECT_EQ(shop->scalar("select fg_ok from order0").toInt(), 0);
  newDocument(w, "S0001");
  EXPECT_EQ(w->currentNumber(), "PURC3001008");
  EXPECT_EQ(w->count(), 2);
  EXPECT_EQ(w->position(), 1);
  click(w, "Button18");
  EXPECT_EQ(w->DBEdit2->text(), "PURC3001007");
  click(w, "Button21");
  // Deleting the newest document and saving again reuses its number; the rebuild empties the
  // counter of a family without documents.
  dlg::Script::queueButton(dlg::Yes);
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->count(), 1);
  EXPECT_EQ(w->DBEdit2->text(), "PURC3001007");
  EXPECT_EQ(que(*shop, "que_ord_n"), "PURC3001007");
  EXPECT_EQ(que(*shop, "que_quo2_v"), "");
  EXPECT_EQ(que(*shop, "que_srv_n"), "0");
  newDocument(w, "S0001");
  EXPECT_EQ(w->currentNumber(), "PURC3001008");
  // A document with lines is not deleted.
  addLine(w, "P1", "1", "10");
  click(w, "Button1");
  d.clear();
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.texts().value(1), QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."));
  EXPECT_EQ(rows(*shop, "select count(*) from order0"), 2);

  // Purchase orders number in their own family; the menu refuses a second window.
  settle();
  m.choose("mmorder");
  EXPECT_EQ(d.last(), QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น"));
  click(w, "SpeedButton2");
  settle();
  EXPECT_FALSE(globals().instock_form_open);
  Tinstock *po = openInstock(m, "mmorder");
  ASSERT_NE(po, nullptr);
  EXPECT_EQ(po->kind(), 5);
  newDocument(po, "S0001");
  EXPECT_EQ(po->currentNumber(), "TORD5000001");
  EXPECT_EQ(que(*shop, "que_quo2_n"), "TORD5000001");
}

TEST_P(InstockTest, FirstNumberThatIsNoNumberSavesNothing) {
  shop->exec("update tavinsys set prefix3 = 'NEWP'");
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  dlg::Script::queueInput("12a");
  newDocument(w, "S0001");
  EXPECT_EQ(d.texts().mid(1), (QStringList{QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."),
                                           QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."),
                                           QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง"),
                                           QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")}));
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(rows(*shop, "select count(*) from order0"), 0);
  EXPECT_EQ(que(*shop, "que_ord_n"), "PURC3000000");
  // The save can be tried again.
  d.clear();
  dlg::Script::queueInput("000005");
  click(w, "Button88");
  EXPECT_EQ(w->currentNumber(), "NEWP3000005");
}

TEST_P(InstockTest, BadHeaderInputIsRefusedWithTheMessages) {
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  // A supplier that does not exist.
  type(w, "Edit2", "NOPE");
  enter(w, "Edit2");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
  EXPECT_EQ(text(w, "Edit2"), "");
  setTerm(w, QStringLiteral("สด"));
  click(w, "Button88");
  EXPECT_EQ(d.last(), QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
  // A wrong date, a wrong term.
  type(w, "Edit2", "S0001");
  enter(w, "Edit2");
  type(w, "DBEdit1", "31/02/2569");
  click(w, "Button88");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."));
  type(w, "DBEdit1", DateToBuddhistText(QDate::currentDate()));
  setTerm(w, QStringLiteral("8 ว."));
  click(w, "Button88");
  EXPECT_EQ(d.last(), QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"));
  // A discount that is not a number.
  setTerm(w, QStringLiteral("สด"));
  type(w, "DBEdit6", "5x");
  click(w, "Button88");
  EXPECT_EQ(d.kinds().last(), "error");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(rows(*shop, "select count(*) from order0"), 0);
  EXPECT_EQ(que(*shop, "que_ord_n"), "PURC3000000");
  // Cancel returns to where the window was.
  click(w, "SpeedButton6");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(w->count(), 0);
}

TEST_P(InstockTest, LinesStockChecksAndTotals) {
  shop->exec("update tavinsys set have_vat = '1', type_vat = '1'");
  addCustomer(*shop, "C0001", QStringLiteral("ลูกค้าประจำ"));
  Main &m = loggedIn();
  Tinstock *w = openInstock(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->kind(), 4);
  newDocument(w, "S0001");
  EXPECT_EQ(w->currentNumber(), "PURC4000001");
  // Kind 4, VAT inside: 2 x 107 at 7 % gives tax 14, total 200, sum 214.
  addLine(w, "P1", "2", "107", true, "LOT-A");
  click(w, "Button1");
  EXPECT_EQ(shop->scalar("select tax from order0").toDouble(), 14);
  EXPECT_EQ(shop->scalar("select total from order0").toDouble(), 200);
  EXPECT_EQ(shop->scalar("select sum_total from order0").toDouble(), 214);
  // The same batch again is refused; non-numeric quantity writes nothing.
  d.clear();
  addLine(w, "P1", "1", "107", true, "LOT-A");
  EXPECT_EQ(d.texts().value(0), QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ P1  LOT-A ไม่สามารถบันทึกได้ ตรวจสอบด้วย... "));
  d.clear();
  dlg::Script::clearRecords();
  type(w, "MaskEdit1", "P1");
  enter(w, "MaskEdit1");
  w->DBEdit17->setText("LOT-B");
  type(w, "Edit5", "abc");
  click(w, "Button2");
  EXPECT_EQ(d.last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
  EXPECT_EQ(rows(*shop, "select count(*) from order1"), 1);
  click(w, "Button1");
  click(w, "SpeedButton2");
  settle();

  // A sale of kind 2 through the same window: beyond the stock is refused.
  Tinstock *s = openInstockKind(1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->kind(), 2);
  newDocument(s, "C0001");
  EXPECT_EQ(s->currentNumber(), "SALE2000001");
  d.clear();
  addLine(s, "P1", "3", "20", true, "LOT-A");
  EXPECT_EQ(d.last(), QStringLiteral("จำนวนไม่พอ..."));
  EXPECT_EQ(rows(*shop, "select count(*) from invoice1"), 0);
  d.clear();
  type(s, "Edit5", "2");
  click(s, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select stk_post from invoice1").toDouble(), 1);
  EXPECT_EQ(shop->scalar("select v_status from invoice1").toString(), "1");
  click(s, "Button1");
  // The purchase line can no longer be deleted: its batch has given out all.
  click(s, "SpeedButton2");
  settle();
  Tinstock *back = openInstock(m);
  ASSERT_NE(back, nullptr);
  d.clear();
  click(back, "BitBtn2");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
  EXPECT_EQ(rows(*shop, "select count(*) from order1"), 1);
}

TEST_P(InstockTest, PurchaseOrderThenStockIn) {
  Main &m = loggedIn();
  Tinstock *po = openInstock(m, "mmorder");
  ASSERT_NE(po, nullptr);
  newDocument(po, "S0001", QStringLiteral("30 ว."));
  addLine(po, "P1", "12", "9", true, "typed batch");
  click(po, "Button1");
  EXPECT_EQ(shop->scalar("select attrib from tmpord1").toString(), "");
  EXPECT_EQ(shop->scalar("select stk_post from tmpord1").toDouble(), 0);
  EXPECT_EQ(shop::stockMovement(shop->conn(), "P1").value(), 0);
  // Printing the order previews the purchase-order form with kind 5, variant 1.
  QString printed;
  Tinstock::printHook() = [&](const QString &cls) { printed = cls; };
  click(po, "SpeedButton9");
  Tinstock::printHook() = nullptr;
  EXPECT_EQ(printed, "TfPrnORD3");
  EXPECT_EQ(globals().print_doc_kind, 5);
  EXPECT_EQ(globals().print_doc_variant, 1);
  EXPECT_EQ(globals().print_doc_no, "TORD5000001");
  click(po, "SpeedButton2");
  settle();

  // The goods arrive: a stock-in referring to the order.
  Tinstock *in = openInstock(m);
  click(in, "SpeedButton1");
  type(in, "Edit2", "S0001");
  enter(in, "Edit2");
  setTerm(in, QStringLiteral("30 ว."));
  type(in, "DBEdit3", "TORD5000001");
  click(in, "Button88");
  addLine(in, "P1", "12", "9");
  click(in, "Button1");
  EXPECT_EQ(shop->scalar("select ref_order from order0").toString(), "TORD5000001");
  EXPECT_EQ(shop::stockMovement(shop->conn(), "P1").value(), 12);
  const QString due = DueDateForTerm(DateToBuddhistText(QDate::currentDate()), QStringLiteral("30 ว."));
  EXPECT_EQ(shop->scalar("select p_bill from order0").toString(), "0" + due.mid(8, 2) + due.mid(3, 2) + "3S0001");
}

TEST_P(InstockTest, DeletedElsewhereGivesTheLockMessageAndWritesNothing) {
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  newDocument(w, "S0001");
  ASSERT_EQ(w->currentNumber(), "PURC3000001");
  // Another workstation deletes the document: a line on the vanished header is not stored
  // (line and totals are one transaction), and an edit of the header is no success.
  shop->exec("delete from order0");
  addLine(w, "P1", "1", "10");
  EXPECT_EQ(d.last(), msg::lockSave);
  EXPECT_EQ(rows(*shop, "select count(*) from order1"), 0);
  click(w, "Button1");
  click(w, "SpeedButton4");
  click(w, "Button88");
  EXPECT_EQ(d.last(), msg::lockSave);
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(rows(*shop, "select count(*) from order0"), 0);
}

TEST_P(InstockTest, SupervisorUnlockForLineEdit) {
  Main &m = loggedIn();
  Tinstock *w = openInstock(m);
  newDocument(w, "S0001");
  addLine(w, "P1", "5", "10");
  click(w, "Button1");
  click(w, "SpeedButton2");
  settle();
  login(m, "clerk", "clerk-pw");   // level 4
  w = openInstock(m);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->SpeedButton3->isVisibleTo(w));
  EXPECT_FALSE(w->SpeedButton4->isVisibleTo(w));
  click(w, "BitBtn3");
  EXPECT_TRUE(w->Panel17->isVisibleTo(w));
  type(w, "Edit18", "clerk");
  type(w, "Edit19", "clerk-pw");
  click(w, "Button16");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
  EXPECT_FALSE(w->editPermission());
  type(w, "Edit18", "boss");
  type(w, "Edit19", "boss-pw");
  click(w, "Button16");
  EXPECT_TRUE(w->editPermission());
  EXPECT_TRUE(w->Button15->isVisibleTo(w));
  // Editing the line to 7.
  click(w, "BitBtn3");
  EXPECT_EQ(w->lineMode(), "edit");
  type(w, "Edit5", "7");
  click(w, "Button2");
  EXPECT_EQ(shop->scalar("select pro_qty from order1").toDouble(), 7);
  EXPECT_EQ(shop->scalar("select count(*) from order1").toInt(), 1);
  EXPECT_EQ(shop->scalar("select sum_total from order0").toDouble(), 70);
  click(w, "Button15");
  EXPECT_FALSE(w->editPermission());
}

VELMORA_BOTH_ENGINES(InstockTest);

} // namespace

namespace {

class InstockSearchTest : public TradeWindowTest {};

TEST_P(InstockSearchTest, SearchByNameThenBrowseOnInNumberOrder) {
  addSupplier(*shop, "S0002", QStringLiteral("กาญจนาพาณิชย์"));
  addSupplier(*shop, "S0003", QStringLiteral("กานดาค้าส่ง"));
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  for (const char *s : {"S0003", "S0001", "S0002"}) newDocument(w, s);
  EXPECT_EQ(w->count(), 3);
  click(w, "SpeedButton5");
  EXPECT_FALSE(w->Panel2->isVisibleTo(w));
  w->RadioGroup3->setItemIndex(2);
  EXPECT_EQ(w->Label13->text(), QStringLiteral("ค้นหาชื่อลูกค้า"));
  type(w, "Edit15", QStringLiteral("กา"));
  click(w, "Button25");
  auto *grid = w->findChild<QTableView *>("DBGrid4");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->model()->rowCount(), 2);
  // Sorted by name: กาญจนา (PURC3000003) before กานดา (PURC3000001).
  EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "PURC3000003");
  EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "PURC3000001");
  click(w, "Button6");
  EXPECT_TRUE(w->Panel2->isVisibleTo(w));
  EXPECT_EQ(w->DBEdit2->text(), "PURC3000003");
  EXPECT_EQ(w->position(), 2);
  click(w, "Button18");
  EXPECT_EQ(w->DBEdit2->text(), "PURC3000002");
  // An empty search box lists nothing.
  click(w, "SpeedButton5");
  click(w, "Button25");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่มีรายการค้นหา..."));
  click(w, "Button6");
}

// The keys alone: Enter in the search box lists the documents and moves to "ดูรายการ", whose
// Enter moves to the list; Enter in the bill discount ends on the save, which the next Enter
// presses; the line panel's Enter chain ends on "ตกลง", which the next Enter presses.
TEST_P(InstockSearchTest, EnterChainsEndOnButtonsThatTheNextEnterPresses) {
  addSupplier(*shop, "S0002", QStringLiteral("กาญจนาพาณิชย์"));
  addSupplier(*shop, "S0003", QStringLiteral("กานดาค้าส่ง"));
  Tinstock *w = openAsBoss();
  ASSERT_NE(w, nullptr);
  for (const char *s : {"S0003", "S0001"}) newDocument(w, s);
  const auto pressEnter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
  };
  click(w, "SpeedButton5");
  w->RadioGroup3->setItemIndex(2);
  type(w, "Edit15", QStringLiteral("กา"));
  enter(w, "Edit15");
  auto *grid = w->findChild<QTableView *>("DBGrid4");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(focusName(), "Button25");
  pressEnter();
  EXPECT_EQ(focusName(), "DBGrid4");
  click(w, "Button6");

  // A new document saved from the keyboard.
  click(w, "SpeedButton1");
  type(w, "Edit2", "S0002");
  enter(w, "Edit2");
  setTerm(w, QStringLiteral("สด"));
  type(w, "DBEdit6", "0");
  enter(w, "DBEdit6");
  ASSERT_EQ(focusName(), "Button88");
  pressEnter();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(w->count(), 3);

  // A line taken from the keyboard.
  click(w, "BitBtn1");
  type(w, "MaskEdit1", "P1");
  enter(w, "MaskEdit1");
  type(w, "Edit5", "2");
  enter(w, "Edit5");
  type(w, "Edit10", "45");
  enter(w, "Edit10");
  enter(w, "Edit6");
  ASSERT_EQ(focusName(), "Button2");
  dlg::Script::queueButton(dlg::Yes);
  pressEnter();
  EXPECT_EQ(w->lines()->count(), 1);
  // The panel stays for the next line, whose code is typed at once.
  EXPECT_EQ(focusName(), "MaskEdit1");
  click(w, "Button1");

  // An edited line ends on the lines, so the next Enter presses no toolbar button.
  click(w, "BitBtn3");
  type(w, "Edit5", "3");
  enter(w, "Edit5");
  enter(w, "Edit10");
  enter(w, "Edit6");
  ASSERT_EQ(focusName(), "Button2");
  pressEnter();
  EXPECT_EQ(w->lines()->count(), 1);
  EXPECT_EQ(focusName(), "DBGrid2");
}

TEST_P(InstockSearchTest, SaleLinesTakeTheQuantityPriceLevelAndHelpOpensForPurchases) {
  addCustomer(*shop, "C0001", QStringLiteral("ลูกค้าประจำ"));
  shop->exec("update product set pro_total = 100");
  Main &m = loggedIn();
  Tinstock *w = openInstockKind(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->kind(), 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ขายโดยภาษีเหมาจ่าย.. "));
  newDocument(w, "C0001");
  click(w, "BitBtn1");
  type(w, "MaskEdit1", "P1");
  enter(w, "MaskEdit1");
  // Scale levels of the shipped row: 0, 10, 50, 100, 500; 12 reaches the second level.
  type(w, "Edit5", "12");
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit10"), "19");
  click(w, "Button2");
  EXPECT_EQ(shop->scalar("select unit_price from invoice1").toDouble(), 19);
  click(w, "Button1");
  // Help opens nothing for sales, the stock-in video for purchases.
  ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_in_stock.mp4"));
  opened::Files opened(*shop);
  w->Image2Click();
  EXPECT_TRUE(opened.list.isEmpty());
  click(w, "SpeedButton2");
  settle();
  Tinstock *p = openInstock(m);
  p->Image2Click();
  ASSERT_EQ(opened.list.size(), 1);
  EXPECT_TRUE(opened.list[0].endsWith("bh_in_stock.mp4"));
  // "เลิก" on the unlock panel withdraws the permission of a supervisor too.
  EXPECT_TRUE(p->editPermission());
  p->Button17Click();
  EXPECT_FALSE(p->editPermission());
}

VELMORA_BOTH_ENGINES(InstockSearchTest);

} // namespace

namespace {

class InstockHeaderTest : public TradeWindowTest {};

TEST_P(InstockHeaderTest, SupplierDiscountByKindAndKeptColumnsCarryOver) {
  addSupplier(*shop, "S0005", QStringLiteral("ผู้ขายส่วนลด"), QStringLiteral("สด"), 5);
  Main &m = loggedIn();
  Tinstock *w = openInstock(m);
  ASSERT_NE(w, nullptr);
  newDocument(w, "S0005");
  EXPECT_EQ(shop->scalar("select discount from order0").toDouble(), 5);   // kind 3: the supplier's 5
  // A document viewed with a money_ok carries it into the next new one.
  shop->exec("update order0 set money_ok = '01/01/2569'");
  click(w, "Button22");
  newDocument(w, "S0001");
  EXPECT_EQ(shop->scalar("select money_ok from order0 where inv_no = 'PURC3000002'").toString(), "01/01/2569");
  // Enter in the line grid walks the columns and wraps after the sixth.
  addLine(w, "P1", "1", "10");
  click(w, "Button1");
  w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 5));
  QTest::keyClick(w->DBGrid2, Qt::Key_Return);
  EXPECT_EQ(w->DBGrid2->currentIndex().column(), 0);
  QTest::keyClick(w->DBGrid2, Qt::Key_Return);
  EXPECT_EQ(w->DBGrid2->currentIndex().column(), 1);
  click(w, "SpeedButton2");
  settle();
  // Kind 4 takes no supplier discount.
  shop->exec("update tavinsys set have_vat = '1'");
  Tinstock *v = openInstock(m);
  ASSERT_EQ(v->kind(), 4);
  newDocument(v, "S0005");
  EXPECT_EQ(shop->scalar("select discount from order0 where inv_no = 'PURC4000001'").toDouble(), 0);
}

VELMORA_BOTH_ENGINES(InstockHeaderTest);

} // namespace
