// Goods received from a purchase order: the import, its numbering and its save in one transaction.
#include "core/orvyfunc.h"
#include "embedded_entry/move_order.h"
#include "embedded_entry/work_test_util.h"

#include <QStackedWidget>
#include <QTableView>

namespace {

using namespace worktest;

// Drives the goods-receipt window through its own boxes and buttons, then reads the embedded file
// to see what a save left there. The fixture stores one purchase order with two lines in tmpord
// and tmpord1. Button11 imports it under a TEMP number, and Button88 saves it to order0 and order1
// and moves que_ord_n on. The fixture has to exist before the window opens, because the window
// shows the order at once. An answer to an input box is queued before the click that asks for it,
// and messages are read afterwards. The totals test calls the rule directly, with no window.
struct ReceiptFixture {
  Shop s;
  fwtest::Dialogs d;
  ReceiptFixture() {
    s.addCustomer("supply", "S001", "บริษัท ผู้ขาย จำกัด", QStringLiteral("30 ว."), 3);
    s.addStaff("001", "สมชาย");
    s.addProduct("P001", "น้ำดื่ม", 100, 60, "1", 0);
    // The header total of 999 does not match the lines, which come to 180 + 50 = 230. A receipt
    // saved with 230 therefore took its total from the lines and not from this row.
    s.exec("insert into tmpord (inv_no, inv_date, cust_no, cust_name, sale_no, sale_name, cust_cre, ref_order, "
           "total, discount, tax, sum_total, fg_clear) values ('TORD5000007', '01/03/2568', 'S001', 'บริษัท ผู้ขาย จำกัด', "
           "'001', 'สมชาย', '30 ว.', 'PO-REF', 999, 0, 0, 999, '1')");
    s.exec("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, tax_rate, "
           "cut_stock, stk_post) values ('TORD5000007', 'P001', 'น้ำดื่ม', 2, 'ชิ้น', 100, 10, 180, 7, '1', 3)");
    // P002 has no row in product, yet its line is imported and saved like the other: the tests
    // expect two lines in order1.
    s.exec("insert into tmpord1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, tax_rate, "
           "cut_stock, stk_post) values ('TORD5000007', 'P002', 'แก้ว', 1, 'ใบ', 50, 0, 50, 7, '1', 3)");
  }
};

Tmove_order *openReceipts(fwtest::Main &m) { return open<Tmove_order>(m, "mmin_from_order", "Tmove_order"); }

TEST(GoodsReceipt, APurchaseOrderImportedIsSavedAsAPurchaseWithItsLinesAsStockReceived) {
  ReceiptFixture f;
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  ASSERT_NE(w, nullptr);
  // Kind 3 is the receipt without VAT, kind 4 the one with it. The digit comes back after PURC in
  // the document number and in inv_type.
  EXPECT_EQ(w->kind, 3);
  EXPECT_TRUE(globals().move_order_form_open);
  EXPECT_EQ(text(w, "DBEdit2"), "TORD5000007");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("บริษัท ผู้ขาย จำกัด"));
  EXPECT_EQ(globals().print_doc_no, "TORD5000007");

  // The import takes no real number. The document stays under its TEMP number until Button88 saves
  // it, so an abandoned import uses up nothing.
  click(w, "Button11");
  EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
  EXPECT_EQ(text(w, "DBEdit1"), "01/03/2568");
  type(w, "DBEdit6", "20");
  // que_ord_n is still empty, so the save asks for the first six digits. PURC, kind 3 and 000001
  // make PURC3000001.
  dlg::Script::queueInput("000001");
  click(w, "Button88");
  const QString no = QStringLiteral("PURC3000001");
  EXPECT_EQ(messages(), QStringList{QStringLiteral("นำข้อมูลเข้า  โดยเปิดใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย...เลขที่ ") + no +
                                    QStringLiteral("  เรียบร้อยแล้ว")});
  // Two at 100 less the line discount give 180, and the second line adds 50, so the total is 230.
  // The 20 typed in DBEdit6 comes off the whole document: 230 - 20 = 210, with no tax for kind 3.
  EXPECT_DOUBLE_EQ(f.s.scalar("select total from order0 where inv_no = :n", {{":n", no}}).toDouble(), 230.0);
  EXPECT_DOUBLE_EQ(f.s.scalar("select discount from order0 where inv_no = :n", {{":n", no}}).toDouble(), 20.0);
  EXPECT_DOUBLE_EQ(f.s.scalar("select tax from order0 where inv_no = :n", {{":n", no}}).toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(f.s.scalar("select sum_total from order0 where inv_no = :n", {{":n", no}}).toDouble(), 210.0);
  // The supplier's term of 30 days counts from the order's date: 01/03/2568 plus 30 days is
  // 31/03/2568.
  EXPECT_EQ(f.s.scalar("select due_date from order0 where inv_no = :n", {{":n", no}}).toString(), "31/03/2568");
  EXPECT_EQ(f.s.scalar("select fg_ok from order0 where inv_no = :n", {{":n", no}}).toInt(), 0);
  EXPECT_EQ(f.s.scalar("select inv_type from order0 where inv_no = :n", {{":n", no}}).toString(), "3");
  EXPECT_EQ(f.s.scalar("select p_bill from order0 where inv_no = :n", {{":n", no}}).toString(), "068033S001");
  // The received purchase is a closed document of the purchase kind.
  EXPECT_EQ(f.s.scalar("select fg_clear from order0 where inv_no = :n", {{":n", no}}).toString(), "0");
  // The order's lines carry stk_post 3 and the receipt's copies carry 2, the value that counts as
  // received. P001 started at 0, so its balance becomes the 2 received.
  EXPECT_EQ(f.s.scalar("select count(*) from order1 where inv_no = :n and stk_post = 2", {{":n", no}}).toInt(), 2);
  EXPECT_EQ(f.s.scalar("select que_ord_n from que").toString(), no);
  EXPECT_DOUBLE_EQ(work::stockBalance(f.s.file, "P001").value(), 2.0);
  // The purchase order stays as it was, and the window shows it again.
  EXPECT_EQ(f.s.scalar("select count(*) from tmpord1 where stk_post = 3").toInt(), 2);
  EXPECT_DOUBLE_EQ(f.s.scalar("select total from tmpord").toDouble(), 999.0);
  EXPECT_EQ(w->mode, "normal");
  EXPECT_EQ(text(w, "DBEdit2"), "TORD5000007");

  // A second receipt follows the last purchase number without asking; a second import starts today.
  f.d.clear();
  click(w, "Button11");
  EXPECT_EQ(text(w, "DBEdit1"), DateToBuddhistText(QDate::currentDate()));
  click(w, "Button88");
  EXPECT_EQ(f.s.scalar("select count(*) from order0 where inv_no = 'PURC3000002'").toInt(), 1);
  // An input box would have been recorded ahead of the closing message. A message as the first
  // record shows that the number came from the counter.
  EXPECT_EQ(dlg::Script::records().front().kind, QStringLiteral("message"));
}

TEST(GoodsReceipt, AFailedSaveLeavesNothingAndShowsOnlyTheLockMessage) {
  ReceiptFixture f;
  // The counter is empty but order0 already holds a number, so the save at the end asks nothing
  // and goes on from 000010 to PURC3000011.
  f.s.exec("insert into order0 (inv_no) values ('PURC3000010')");
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  // The line table is gone: the header insert must not stay behind.
  f.s.exec("alter table order1 rename to order1_away");
  click(w, "Button11");
  click(w, "Button88");
  EXPECT_EQ(messages(), QStringList{msg::lockSave});
  // The one row is the one inserted by the test. Header, lines and counter stand or fall together,
  // so que_ord_n is still empty as well.
  EXPECT_EQ(f.s.scalar("select count(*) from order0").toInt(), 1);
  EXPECT_EQ(f.s.scalar("select que_ord_n from que").toString(), "");
  // Put back, the same import saves.
  f.s.exec("alter table order1_away rename to order1");
  f.d.clear();
  click(w, "Button11");
  click(w, "Button88");
  EXPECT_EQ(f.s.scalar("select count(*) from order1 where inv_no = 'PURC3000011'").toInt(), 2);
}

TEST(GoodsReceipt, TheChecksAndTheNumberRefuseBeforeAnythingIsWritten) {
  ReceiptFixture f;
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  click(w, "Button11");
  // The import had brought S001 with it. An unknown code drops that supplier, and so the next save
  // stops at noParty before asking for a number.
  typeEnter(w, "Edit2", "NOPE");
  EXPECT_EQ(messages(), QStringList{work::msgs::partyNotFound});
  f.d.clear();
  click(w, "Button88");
  EXPECT_EQ(messages(), QStringList{work::msgs::noParty});
  typeEnter(w, "Edit2", "S001");
  f.d.clear();
  // The first number must be exactly six characters and all digits. 00001 fails on its length
  // alone, and 0000a1 has the right length but holds a letter.
  dlg::Script::queueInput("00001");
  click(w, "Button88");
  EXPECT_EQ(messages(), QStringList{work::msgs::firstNotSix});
  f.d.clear();
  dlg::Script::queueInput("0000a1");
  click(w, "Button88");
  EXPECT_EQ(messages(), QStringList{work::msgs::firstNotNumber});
  EXPECT_EQ(f.s.scalar("select count(*) from order0").toInt(), 0);
}

TEST(GoodsReceipt, WithVatTheListHoldsTheVatOrdersAndTheTaxIsWorkedOut) {
  ReceiptFixture f;
  // The VAT settings go in before the window opens, because the window settles its kind and its
  // list then. It shows TORD6000001 although the fixture's TORD5000007 is in the same table.
  f.s.set("have_vat", "1");
  f.s.set("type_vat", "1");
  f.s.exec("insert into tmpord (inv_no, inv_date, cust_no, cust_cre, sale_name) values ('TORD6000001', '01/03/2568', 'S001', 'สด', 'สมชาย')");
  f.s.exec("insert into tmpord1 (inv_no, pro_no, pro_qty, unit_price, tax_rate) values ('TORD6000001', 'P001', 1, 100, 7)");
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  EXPECT_EQ(w->kind, 4);
  EXPECT_EQ(text(w, "DBEdit2"), "TORD6000001");
  EXPECT_FALSE(fwtest::shown(w, "DBEdit6"));
  click(w, "Button11");
  dlg::Script::queueInput("000001");
  click(w, "Button88");
  // With type_vat 1 the price already contains the VAT. Of 100, the net part is 100 / 1.07, about
  // 93.46, and the tax about 6.54, so the sum to pay stays 100.
  EXPECT_NEAR(f.s.scalar("select tax from order0 where inv_no = 'PURC4000001'").toDouble(), 100 - 100 / 1.07, 1e-9);
  EXPECT_NEAR(f.s.scalar("select sum_total from order0 where inv_no = 'PURC4000001'").toDouble(), 100.0, 1e-9);
  EXPECT_EQ(f.s.scalar("select fg_ok from order0 where inv_no = 'PURC4000001'").toInt(), 1);
}

} // namespace

namespace {

TEST(GoodsReceiptKeys, EnterInTheLineGridStepsItsColumnOverTheFirstSixAndBack) {
  ReceiptFixture f;
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  ASSERT_NE(w, nullptr);
  auto *grid = w->findChild<QTableView *>("DBGrid2");
  ASSERT_EQ(grid->model()->rowCount(), 2);
  grid->setFocus(Qt::MouseFocusReason);
  // Starting in column 4 of the second row, Enter goes to 5, wraps to 0 and then reaches 1. The
  // row must not change, or the user would leave the line being read.
  grid->setCurrentIndex(grid->model()->index(1, 4));
  QList<int> steps;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(grid, Qt::Key_Return);
    settle();
    steps << grid->currentIndex().column();
  }
  EXPECT_EQ(steps, (QList<int>{5, 0, 1}));
  EXPECT_EQ(grid->currentIndex().row(), 1);
}

} // namespace

namespace {

// The supplier search of an import: a whole name found from the list and taken, the due date
// worked out from the supplier's term.
TEST(GoodsReceiptParty, TheSupplierSearchTakesTheSupplierFoundIntoTheImport) {
  ReceiptFixture f;
  f.s.addCustomer("supply", "S002", "ร้านวัสดุ ทดลอง", QStringLiteral("สด"));
  fwtest::Main m(1);
  Tmove_order *w = openReceipts(m);
  click(w, "Button11");
  // Enter on an empty code is not an error: it opens the supplier search page.
  typeEnter(w, "Edit2", "");
  EXPECT_EQ(w->findChild<QStackedWidget *>("PageControl1")->currentWidget()->objectName(), "fine_cust_mobile");
  // Enter in the search box completes the beginning of a name to the whole name found in the list.
  // Button7 then looks up what the box holds, which is why the completed text is taken here and
  // the bare beginning is refused further down.
  typeEnter(w, "Edit26", QStringLiteral("ร้าน"));
  EXPECT_EQ(text(w, "Edit26"), QStringLiteral("ร้านวัสดุ ทดลอง"));
  click(w, "Button7");
  EXPECT_EQ(w->findChild<QStackedWidget *>("PageControl1")->currentWidget()->objectName(), "TabSheet1");
  EXPECT_EQ(w->party.no, "S002");
  EXPECT_EQ(text(w, "Edit3"), QStringLiteral("ร้านวัสดุ ทดลอง"));
  EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("สด"));
  EXPECT_EQ(text(w, "DBEdit3"), "");   // the order's reference does not follow another supplier
  EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
  // A name that is only the beginning of one is not taken.
  typeEnter(w, "Edit2", "");
  // Typed without Enter, the beginning stays as it is. The refusal also clears the supplier taken
  // before, so no old S002 is left behind an empty box.
  type(w, "Edit26", QStringLiteral("ร้าน"));
  click(w, "Button7");
  EXPECT_EQ(messages(), QStringList{work::msgs::partyNotFound});
  EXPECT_EQ(w->party.no, "");
  EXPECT_EQ(text(w, "Edit2"), "");
}

} // namespace

namespace {

// The receipt's totals by kind and VAT style: a type_vat other than "0" and "1" adds no VAT to a
// receipt, where the shop's totals rule reads it as VAT on top.
TEST(GoodsReceiptTotals, ByKindAndVatStyleWithNoVatForAnOtherStyle) {
  auto line = [](double qty, double price, double discount, double rate) {
    front::BillLine l;
    l.pro_qty = qty;
    l.unit_price = price;
    l.discount = discount;
    l.tax_rate = rate;
    return l;
  };
  const std::vector<front::BillLine> lines = {line(2, 100, 10, 7), line(1, 50, 0, 7)};
  struct Case { int kind; const char *vat; double discount, total, discountOut, tax, sum; };
  // The lines give 180 + 50 = 230. With VAT inside the prices that splits into about 214.95 net
  // and 15.05 tax. The header discount counts for kind 3 only: the 20 passed with kind 4 comes out
  // as 0 and lowers nothing.
  const Case cases[] = {
      {3, "0", 20, 230, 20, 0, 210},                                        // header discount, no VAT
      {4, "0", 20, 230, 0, 230 * 0.07, 230 * 1.07},                         // VAT on top, no discount
      {4, "1", 0, 230 / 1.07, 0, 230 - 230 / 1.07, 230},                    // VAT inside the prices
      {4, "-1", 20, 230, 0, 0, 230},                                        // another style: no VAT
  };
  for (const Case &c : cases) {
    const front::BillTotals t = work::receiptTotals(lines, c.kind, c.vat, c.discount);
    EXPECT_NEAR(t.total.value(), c.total, 1e-9) << c.kind << c.vat;
    EXPECT_NEAR(t.discount.value(), c.discountOut, 1e-9) << c.kind << c.vat;
    EXPECT_NEAR(t.tax.value(), c.tax, 1e-9) << c.kind << c.vat;
    EXPECT_NEAR(t.sum_total.value(), c.sum, 1e-9) << c.kind << c.vat;
  }
  // The same lines and the same style under the shop's rule do get VAT on top, 230 * 0.07 = 16.10.
  // Merging the two rules would break one of these expectations.
  EXPECT_NEAR(work::computeTotals(lines, 4, "-1", 0).tax.value(), 230 * 0.07, 1e-9);
}

} // namespace
