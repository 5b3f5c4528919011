// The road of one sale up to the lines, the header save's checks, line deletes, the discount on
// all lines and the lists, on SQLite and PostgreSQL.
#include "front/bill_lists.h"
#include "shop/stock.h"
#include "front_data_fixture.h"

#include <QRegularExpression>

using namespace front;
using namespace fronttest;
using namespace shop;

namespace {

// The seeded shop and the workstation's own connection, through which the bills are saved.
class FrontBill : public SeededShop {
protected:
  void arrange() override {
    SeededShop::arrange();
    ws.open(shop->connString(), "frontcore-ws");
  }
  db::Connection ws;
};

QString que(TestShop &shop, const QString &col) {
  return shop.scalar("select " + col + " from que where que_id = 1").toString();
}
QString tableUse(TestShop &shop, int table) {
  return shop.scalar("select fg_use from accessory_food where acc_index = :i", {{":i", table}}).toString();
}
int count(TestShop &shop, const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) {
  return shop.scalar(sql, p).toInt();
}

} // namespace

TEST_P(FrontBill, RoadOfOneSaleUpToTheLines) {
  const ScreenSettings s = settingsFor(*shop, 1);

  // A new bill on a free table; a bill shown before leaves nothing behind.
  BillHeader fresh = newBillRecord(1);
  HeaderInput in = newBillInput("5");
  in.referenceBox = "โต๊ะริมหน้าต่าง";
  const HeaderSaveResult hr = saveHeader(ws, fresh, in, s);
  ASSERT_EQ(hr.outcome, SaveResult::Saved) << hr.messages.join("|").toStdString();
  EXPECT_TRUE(hr.messages.isEmpty());
  const BillHeader bill = hr.bill;
  EXPECT_EQ(bill.inv_no, "BILL1000001");
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000001");
  EXPECT_EQ(tableUse(*shop, 5), "1");
  EXPECT_EQ(bill.fg_clear, "1");
  EXPECT_EQ(bill.fg_time, "1");
  EXPECT_EQ(bill.accessory_no, "5");
  EXPECT_EQ(bill.sale_no, "S01");
  EXPECT_EQ(bill.cust_com, 5);
  EXPECT_EQ(bill.fg_ok, 1);
  EXPECT_EQ(bill.due_date, "15/06/2568");
  EXPECT_EQ(bill.p_bill, "068061C0001");
  EXPECT_EQ(bill.inv_time.size(), 8);
  {
    const auto stored = loadHeader(ws, bill.inv_no);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ret_no, "");
    EXPECT_EQ(stored->cash, 0);
    EXPECT_EQ(stored->pay_detail, "");
    EXPECT_EQ(stored->ref_order, "โต๊ะริมหน้าต่าง");
    EXPECT_EQ(stored->cust_name, "คุณวิภา");
  }

  const LineBill lb = lineBillOf(bill);
  // By code: A001 has 5 + 3 - 6 = 2 on hand.
  LineInput a = productLine(ws, "A001", "3");
  EXPECT_EQ(a.availableQty, 2);
  LineSaveResult lr = acceptItem(ws, a, lb, s);
  EXPECT_EQ(lr.outcome, SaveResult::Refused);
  EXPECT_EQ(lr.messages, QStringList{msgs::notEnough});
  EXPECT_EQ(count(*shop, "select count(*) from invoice1 where inv_no = 'BILL1000001'"), 0);
  a.qtyBox = "2";
  a.clockTime = "08:42:10";
  lr = acceptItem(ws, a, lb, s);
  ASSERT_EQ(lr.outcome, SaveResult::Saved) << lr.messages.join("|").toStdString();
  EXPECT_GT(lr.saved.autoKey, 0);
  EXPECT_EQ(lr.saved.stk_post, 1);
  EXPECT_EQ(lr.saved.per_no, "00001");
  EXPECT_EQ(lr.saved.inv_time, "08:42:10");
  EXPECT_EQ(lr.saved.accessory_no, "5");
  EXPECT_EQ(lr.saved.cust_no, "C0001");
  EXPECT_EQ(lr.saved.fg_send, "0");
  EXPECT_EQ(lr.totals.total, 100);
  // Stock now shows 0 for A001.
  EXPECT_EQ(availableQty(ws, *loadProduct(ws, "A001"), "add", 0), 0);

  // By name: the first product whose name begins with the text, in name order.
  const auto found = searchProducts(ws, "ข้าว", true);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].pro_no, "D004");   // ข้าวต้ม sorts before ข้าวผัด
  EXPECT_TRUE(searchProducts(ws, "ข้าวX", true).empty());
  LineInput d = productLine(ws, found[0].pro_no, "1");
  d.kitchenState = 2;
  ASSERT_EQ(acceptItem(ws, d, lb, s).outcome, SaveResult::Saved);

  // A price level reached by quantity (seed levels 0, 10, 50, 100, 500).
  const PriceLevels levels = loadPriceLevels(ws);
  const auto beer = loadProduct(ws, "C003");
  ProductPrices prices;
  prices.price = {beer->pro_sprice, beer->pro_sp2, beer->pro_sp3, beer->pro_sp4, beer->pro_sp5};
  LineInput c = productLine(ws, "C003", "12");
  c.priceBox = priceForQuantity(levels, prices, 12);
  EXPECT_EQ(c.priceBox, "75");
  ASSERT_EQ(acceptItem(ws, c, lb, s).outcome, SaveResult::Saved);

  // A free-keyed item.
  lr = acceptItem(ws, freeLine("ค่าเปิดขวด", "2", "15"), lb, s);
  ASSERT_EQ(lr.outcome, SaveResult::Saved);
  EXPECT_EQ(lr.saved.pro_no, "");
  EXPECT_EQ(lr.saved.pro_group, "98");
  EXPECT_EQ(lr.saved.pro_name, "ค่าเปิดขวด");
  EXPECT_EQ(lr.saved.tax_rate, 7);
  EXPECT_EQ(lr.saved.stk_post, 0);
  EXPECT_EQ(lr.saved.cut_stock, "");
  EXPECT_EQ(stockBalance(ws, "A001", "1").value(), -5);   // the free item counts nowhere

  // Totals: 2*50 + 40 + 12*75 + 2*15 = 1070, written to the header.
  EXPECT_EQ(lr.totals.total, 1070);
  EXPECT_EQ(lr.totals.sum_total, 1070);
  EXPECT_EQ(shop->scalar("select sum_total from invoice where inv_no = 'BILL1000001'").toDouble(), 1070);

  // The bill reloaded exactly.
  const auto opened = openBill(ws, bill.inv_no, 1, shop::VatStyle::OnTop);
  ASSERT_TRUE(opened);
  BillHeader expect = bill;
  expect.total = expect.sum_total = 1070;
  EXPECT_EQ(opened->header, expect);
  ASSERT_EQ(opened->lines.size(), 4u);
  EXPECT_EQ(opened->lines.back(), lr.saved);
  EXPECT_EQ(opened->lines[1].msend(), "ส่ง");
  EXPECT_EQ(opened->totals.sum_total, 1070);
  EXPECT_TRUE(opened->staff.found);
  EXPECT_EQ(opened->staff.sale_com, 3);
  EXPECT_EQ(opened->customer.cust_add1, "ถนนสุขุมวิท");
  EXPECT_TRUE(dlg::Script::records().empty()) << dlg::Script::texts().join("|").toStdString();
}

TEST_P(FrontBill, KindTwoTotalsInBothVatStyles) {
  for (const QString vat : {"0", "1"}) {
    const ScreenSettings s = settingsFor(*shop, 2, vat);
    const QString table = vat == "0" ? "11" : "12";
    const BillHeader bill = openBillOn(ws, s, table);
    EXPECT_EQ(bill.inv_no.left(5), "BILL2");
    EXPECT_EQ(bill.tax_rate, 7);
    LineInput b = productLine(ws, "B002", "1");   // 120 at 7 %
    b.priceBox = vat == "0" ? "100" : "107";
    LineSaveResult r = acceptItem(ws, b, lineBillOf(bill, "30"), s);
    ASSERT_EQ(r.outcome, SaveResult::Saved);
    EXPECT_EQ(r.saved.v_status, vat);
    EXPECT_NEAR(r.saved.tax.value(), 7, 1e-9);
    EXPECT_NEAR(r.saved.total.value(), 107, 1e-9);
    r = acceptItem(ws, productLine(ws, "D004", "2"), lineBillOf(bill, "30"), s);   // VAT-free 2 x 40
    ASSERT_EQ(r.outcome, SaveResult::Saved);
    EXPECT_NEAR(r.totals.total.value(), 180, 1e-9) << vat.toStdString();
    EXPECT_NEAR(r.totals.tax.value(), 7, 1e-9);
    EXPECT_NEAR(r.totals.sum_total.value(), 187, 1e-9);
    EXPECT_EQ(r.totals.discount, 0);   // the discount box does nothing in kind 2
    const auto h = loadHeader(ws, bill.inv_no);
    EXPECT_NEAR(h->tax.value(), 7, 1e-9);
    EXPECT_NEAR(h->sum_total.value(), 187, 1e-9);
  }
  EXPECT_EQ(que(*shop, "que_res_v"), "BILL2000002");
}

// A saved line copies type_vat as stored into v_status, also a code the choice does not offer
// (the settings window can store "-1"); its amounts follow the VAT style that code reads as.
TEST_P(FrontBill, LineCopiesTheStoredVatCode) {
  const ScreenSettings s = settingsFor(*shop, 1, "-1");
  const BillHeader bill = openBillOn(ws, s, "11");
  const LineSaveResult r = acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(bill, "30"), s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.saved.v_status, "-1");
  EXPECT_EQ(shop->scalar("select v_status from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toString(), "-1");
  const ScreenSettings onTop = settingsFor(*shop, 1, "0");
  const BillHeader other = openBillOn(ws, onTop, "12");
  const LineSaveResult t = acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(other, "30"), onTop);
  ASSERT_EQ(t.outcome, SaveResult::Saved);
  EXPECT_NEAR(r.saved.total.value(), t.saved.total.value(), 1e-9);
}

TEST_P(FrontBill, HeaderChecksInTheirOrder) {
  const ScreenSettings s = settingsFor(*shop, 1);
  struct Case {
    const char *what;
    std::function<void(HeaderInput &)> change;
    QStringList messages;
    QString focus;
  };
  const std::vector<Case> cases = {
      {"date", [](HeaderInput &i) { i.dateBox = "31/02/2568"; i.termBox = ""; }, {msgs::badDate}, "DBEdit1"},
      {"date text", [](HeaderInput &i) { i.dateBox = "ab/cd/efgh"; }, {msgs::badDate}, "DBEdit1"},
      {"empty term", [](HeaderInput &i) { i.termBox = ""; i.staffBox = ""; }, {msgs::badTermEmpty}, "ComboBox1"},
      {"staff", [](HeaderInput &i) { i.staffBox = ""; i.custCodeBox = ""; }, {msgs::badStaff}, "ComboBox3"},
      {"term and customer", [](HeaderInput &i) { i.termBox = "8 ว."; i.custCodeBox = "  "; },
       {msgs::badTerm, msgs::noCustomer}, "ComboBox1"},
      {"term", [](HeaderInput &i) { i.termBox = "180 ว."; }, {msgs::badTerm}, "ComboBox1"},
      {"customer", [](HeaderInput &i) { i.custCodeBox = ""; }, {msgs::noCustomer}, "Edit2"},
      {"discount", [](HeaderInput &i) { i.discountBox = "1O"; }, {msgs::numberWrong}, "DBEdit6"},
      {"discount inf", [](HeaderInput &i) { i.discountBox = "inf"; }, {msgs::numberWrong}, "DBEdit6"},
      {"discount nan", [](HeaderInput &i) { i.discountBox = " nan"; }, {msgs::numberWrong}, "DBEdit6"},
      {"no such table", [](HeaderInput &i) { i.tableBox = "999"; }, {msgs::cannotSave}, "ComboBox2"},
      {"table box text", [](HeaderInput &i) { i.tableBox = "5;"; }, {msgs::cannotSave}, "ComboBox2"},
  };
  for (const Case &c : cases) {
    HeaderInput in = newBillInput("5");
    c.change(in);
    SCOPED_TRACE(c.what);
    expectRefused(saveHeader(ws, newBillRecord(1), in, s), c.messages, c.focus);
  }
  EXPECT_TRUE(dlg::Script::records().empty());   // no question, no input box
  EXPECT_EQ(count(*shop, "select count(*) from invoice"), 0);
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000000");
  EXPECT_EQ(tableUse(*shop, 5), "0");

  // A table already in use (another workstation opened a bill on it).
  db::Connection other(shop->connString(), "frontcore-other");
  openBillOn(other, s, "5");
  const HeaderSaveResult r = saveHeader(ws, newBillRecord(1), newBillInput("5"), s);
  EXPECT_EQ(r.outcome, SaveResult::Refused);
  EXPECT_EQ(r.messages, QStringList{msgs::cannotSave});
  EXPECT_EQ(count(*shop, "select count(*) from invoice"), 1);
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1000001");
}

TEST_P(FrontBill, FirstNumberAndExhaustedCounter) {
  const ScreenSettings s = settingsFor(*shop, 1);
  const QString fq = msgs::firstNumberCaption + "|" + msgs::firstNumberPrompt;

  // An empty counter asks; "001007" gives the number and the counter holds it.
  shop->exec("update que set que_res_n = ''");
  dlg::Script::queueInput("001007");
  HeaderSaveResult r = saveHeader(ws, newBillRecord(1), newBillInput("1"), s);
  ASSERT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();
  EXPECT_EQ(r.bill.inv_no, "BILL1001007");
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1001007");
  EXPECT_EQ(dlg::Script::texts(), QStringList{fq});
  // The next follows without asking.
  dlg::Script::clearRecords();
  r = saveHeader(ws, newBillRecord(1), newBillInput("2"), s);
  EXPECT_EQ(r.bill.inv_no, "BILL1001008");
  EXPECT_TRUE(dlg::Script::records().empty());

  // A counter of another prefix: Cancel gives the first number 000001.
  shop->exec("update que set que_res_n = 'ABCD1000077'");
  dlg::Script::queueInputCancel();
  r = saveHeader(ws, newBillRecord(1), newBillInput("3"), s);
  EXPECT_EQ(r.bill.inv_no, "BILL1000001");

  // Typed first numbers that are refused, with their messages; nothing is written.
  struct Bad { const char *typed; QStringList messages; };
  const Bad bad[] = {
      {"12345", {msgs::firstNumberNotSix, msgs::cannotSave}},
      {"+00001", {msgs::firstNumberNotNumber, msgs::numberUnusable, msgs::cannotSave}},
      {"00001a", {msgs::firstNumberNotNumber, msgs::numberUnusable, msgs::cannotSave}},
      {"1234a", {msgs::firstNumberNotNumber, msgs::firstNumberNotSix, msgs::numberUnusable, msgs::cannotSave}},
      {"1234567", {msgs::firstNumberNotSix, msgs::cannotSave}},
  };
  for (const Bad &b : bad) {
    shop->exec("update que set que_res_n = ''");
    dlg::Script::queueInput(b.typed);
    r = saveHeader(ws, newBillRecord(1), newBillInput("4"), s);
    EXPECT_EQ(r.outcome, SaveResult::Refused) << b.typed;
    EXPECT_EQ(r.messages, b.messages) << b.typed;
    EXPECT_EQ(que(*shop, "que_res_n"), "") << b.typed;
  }
  EXPECT_EQ(tableUse(*shop, 4), "0");

  // A counter at 999999 refuses the save.
  shop->exec("update que set que_res_n = 'BILL1999999'");
  r = saveHeader(ws, newBillRecord(1), newBillInput("4"), s);
  EXPECT_EQ(r.outcome, SaveResult::Refused);
  EXPECT_EQ(r.messages, (QStringList{msgs::numberUnusable, msgs::cannotSave}));
  EXPECT_EQ(que(*shop, "que_res_n"), "BILL1999999");
  EXPECT_EQ(tableUse(*shop, 4), "0");
}

TEST_P(FrontBill, CloseEditAndSavesOfOtherStates) {
  const ScreenSettings s = settingsFor(*shop, 1);
  BillHeader bill = openBillOn(ws, s, "7");
  acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(bill), s);
  bill = *loadHeader(ws, bill.inv_no);

  // Close, answered No: nothing changes.
  HeaderInput close = newBillInput("7");
  close.callType = 0;
  close.headerMode = "normal";
  dlg::Script::queueButton(dlg::No);
  HeaderSaveResult r = saveHeader(ws, bill, close, s);
  EXPECT_EQ(r.outcome, SaveResult::Cancelled);
  EXPECT_EQ(*loadHeader(ws, bill.inv_no), bill);
  EXPECT_EQ(tableUse(*shop, 7), "1");

  // Close, Yes, with the payment; the kind-1 discount of 20 is kept.
  close.discountBox = "20";
  close.setPayment = true;
  close.cash = 200;
  close.pay_method = 0;
  dlg::Script::queueButton(dlg::Yes);
  r = saveHeader(ws, bill, close, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();
  EXPECT_EQ(dlg::Script::texts().last(), msgs::confirmClose);
  auto h = loadHeader(ws, bill.inv_no);
  EXPECT_EQ(h->fg_clear, "0");
  EXPECT_EQ(h->fg_time, "0");
  EXPECT_EQ(h->cash, 200);
  EXPECT_EQ(h->discount, 20);
  EXPECT_EQ(h->sum_total, 100);
  EXPECT_EQ(tableUse(*shop, 7), "0");

  // A closed bill edited on the new-sales screen stays closed; its payment is kept.
  HeaderInput edit = newBillInput("7");
  edit.headerMode = "edit";
  edit.referenceBox = "แก้ไข";
  r = saveHeader(ws, *h, edit, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.effectiveCallType, 2);
  h = loadHeader(ws, bill.inv_no);
  EXPECT_EQ(h->fg_clear, "0");
  EXPECT_EQ(h->cash, 200);
  EXPECT_EQ(h->ref_order, "แก้ไข");
  EXPECT_EQ(tableUse(*shop, 7), "0");

  // A left-out bill saved on the closed-bills screen never hides its table.
  shop->exec("update invoice set fg_clear = '2' where inv_no = :n", {{":n", bill.inv_no}});
  h = loadHeader(ws, bill.inv_no);
  edit.callType = 2;
  r = saveHeader(ws, *h, edit, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(tableUse(*shop, 7), "0");
  EXPECT_EQ(loadHeader(ws, bill.inv_no)->fg_clear, "2");

  // Closing a bill that was never stored frees its table all the same.
  shop->exec("update accessory_food set fg_use = '1' where acc_index = 8");
  BillHeader unsaved = newBillRecord(1);
  HeaderInput c8 = newBillInput("8");
  c8.callType = 0;
  dlg::Script::queueButton(dlg::Yes);
  r = saveHeader(ws, unsaved, c8, s);
  EXPECT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(tableUse(*shop, 8), "0");
  EXPECT_EQ(count(*shop, "select count(*) from invoice where inv_no = :n", {{":n", unsaved.inv_no}}), 0);

  // A save in header mode "normal" writes only the table row.
  const BillHeader before = *loadHeader(ws, bill.inv_no);
  HeaderInput normal = newBillInput("7");
  normal.headerMode = "normal";
  normal.referenceBox = "ไม่ถูกเขียน";
  r = saveHeader(ws, before, normal, s);
  EXPECT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(*loadHeader(ws, bill.inv_no), before);
  EXPECT_EQ(tableUse(*shop, 7), "1");
}

TEST_P(FrontBill, BillClosedElsewhereIsNotWritten) {
  db::Connection other(shop->connString(), "frontcore-other");
  const ScreenSettings s = settingsFor(*shop, 1);
  BillHeader bill = openBillOn(ws, s, "9");
  ASSERT_EQ(acceptItem(ws, productLine(ws, "B002", "1"), lineBillOf(bill), s).outcome, SaveResult::Saved);
  bill = *loadHeader(ws, bill.inv_no);

  // Another workstation closes it.
  HeaderInput close = newBillInput("9");
  close.callType = 0;
  close.headerMode = "normal";
  close.setPayment = true;
  close.cash = 120;
  dlg::Script::queueButton(dlg::Yes);
  ASSERT_EQ(saveHeader(other, bill, close, s).outcome, SaveResult::Saved);
  const BillHeader closed = *loadHeader(other, bill.inv_no);

  // This one, still showing it open: a line, an edit, a close, a delete and a discount fail.
  // None of them can ever succeed: each says the bill was closed elsewhere, not that it is locked,
  // and asks the screen to show the bill as it now stands.
  LineSaveResult lr = acceptItem(ws, productLine(ws, "D004", "1"), lineBillOf(bill), s);
  EXPECT_EQ(lr.outcome, SaveResult::Failed);
  EXPECT_EQ(lr.messages, QStringList{msgs::billClosedElsewhere});
  EXPECT_TRUE(lr.billMoved);
  HeaderInput edit = newBillInput("9");
  edit.headerMode = "edit";
  HeaderSaveResult hr = saveHeader(ws, bill, edit, s);
  EXPECT_EQ(hr.outcome, SaveResult::Failed);
  EXPECT_EQ(hr.messages, QStringList{msgs::billClosedElsewhere});
  EXPECT_TRUE(hr.billMoved);
  dlg::Script::queueButton(dlg::Yes);
  close.cash = 999;
  hr = saveHeader(ws, bill, close, s);
  EXPECT_EQ(hr.outcome, SaveResult::Failed);
  EXPECT_EQ(hr.messages, QStringList{msgs::billClosedElsewhere});
  const auto lines = loadLines(ws, bill.inv_no);
  lr = deleteBillLine(ws, lines.front().autoKey, lineBillOf(bill), s);
  EXPECT_EQ(lr.outcome, SaveResult::Failed);
  EXPECT_EQ(lr.messages, QStringList{msgs::billClosedElsewhere});
  EXPECT_EQ(lr.lines.size(), 1u);   // reread after the rollback
  lr = discountAllLines(ws, lineBillOf(bill), "10", s);
  EXPECT_EQ(lr.outcome, SaveResult::Failed);
  EXPECT_EQ(lr.messages, QStringList{msgs::billClosedElsewhere});

  EXPECT_EQ(*loadHeader(ws, bill.inv_no), closed);
  EXPECT_EQ(loadLines(ws, bill.inv_no), lines);
  EXPECT_EQ(tableUse(*shop, 9), "0");

  // A bill deleted elsewhere: the line is refused too.
  shop->exec("delete from invoice1 where inv_no = :n", {{":n", bill.inv_no}});
  shop->exec("delete from invoice where inv_no = :n", {{":n", bill.inv_no}});
  lr = acceptItem(ws, productLine(ws, "D004", "1"), lineBillOf(bill), s);
  EXPECT_EQ(lr.outcome, SaveResult::Failed);
  EXPECT_EQ(lr.messages, QStringList{msgs::billDeletedElsewhere});
  EXPECT_EQ(count(*shop, "select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}), 0);
}

TEST_P(FrontBill, LineEditDeleteAndBadInput) {
  const ScreenSettings s = settingsFor(*shop, 1);
  const BillHeader bill = openBillOn(ws, s, "3");
  const LineBill lb = lineBillOf(bill, "10");

  // Bad input: the message, the box to correct, nothing stored.
  struct Bad { const char *what; std::function<void(LineInput &)> change; QString message; QString focus; };
  const std::vector<Bad> bad = {
      {"quantity", [](LineInput &i) { i.qtyBox = "สอง"; }, msgs::badQuantity, "Edit5"},
      {"quantity blank", [](LineInput &i) { i.qtyBox = ""; }, msgs::badQuantity, "Edit5"},
      {"quantity comma", [](LineInput &i) { i.qtyBox = "1,5"; }, msgs::badQuantity, "Edit5"},
      {"price", [](LineInput &i) { i.priceBox = "12a"; }, msgs::numberWrong, "Edit10"},
      {"discount", [](LineInput &i) { i.discountBox = "%"; }, msgs::numberWrong, "Edit6"},
      {"beyond stock", [](LineInput &i) { i.qtyBox = "1001"; }, msgs::notEnough, "Edit5"},
  };
  for (const Bad &b : bad) {
    LineInput in = productLine(ws, "C003", "1");
    b.change(in);
    SCOPED_TRACE(b.what);
    expectRefused(acceptItem(ws, in, lb, s), {b.message}, b.focus);
  }
  // A product not held in stock is never refused; an empty panel stores nothing.
  EXPECT_EQ(acceptItem(ws, productLine(ws, "B002", "5000"), lb, s).outcome, SaveResult::Saved);
  LineInput empty = freeLine("", "1", "0");
  EXPECT_EQ(acceptItem(ws, empty, lb, s).outcome, SaveResult::Nothing);
  EXPECT_EQ(count(*shop, "select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}), 1);

  // Lines and kind-1 totals with the bill discount of the box (10).
  LineSaveResult r = acceptItem(ws, productLine(ws, "C003", "2"), lb, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.totals.total, 5000 * 120 + 160);
  EXPECT_EQ(r.totals.discount, 10);
  EXPECT_EQ(r.totals.sum_total, 5000 * 120 + 150);

  // Edit the beer line: 1,000 opening - 2 sold; the line's own 2 count again (and, as the check
  // stands, the quantity before the edit once more).
  BillLine beer = r.saved;
  LineInput e = productLine(ws, "C003", "4", "edit");
  e.line = beer;
  e.qtyBeforeEdit = 2;
  e.availableQty = availableQty(ws, *loadProduct(ws, "C003"), "edit", 2);
  EXPECT_EQ(e.availableQty, 1000);
  e.qtyBox = "1002";
  EXPECT_EQ(acceptItem(ws, e, lb, s).outcome, SaveResult::Saved);
  e.qtyBox = "4";
  e.discountBox = "50";
  r = acceptItem(ws, e, lb, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.saved.autoKey, beer.autoKey);
  EXPECT_EQ(r.saved.inv_time, beer.inv_time);
  EXPECT_EQ(r.lineCount, 2);
  const std::vector<BillLine> stored = loadLines(ws, bill.inv_no);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].pro_qty, 4);
  EXPECT_EQ(stored[1].price, 160);
  EXPECT_EQ(r.totals.total, 5000 * 120 + 160);
  EXPECT_EQ(r.totals, billTotals(stored, s.billKind, s.vat, billDiscountOf(lb.discountBox)));

  // Delete a line, then the last: the bill keeps totals 0 (less the kind-1 discount).
  r = deleteBillLine(ws, beer.autoKey, lb, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_EQ(loadHeader(ws, bill.inv_no)->total, 5000 * 120);
  r = deleteBillLine(ws, stored[0].autoKey, lineBillOf(bill, "0"), s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  EXPECT_EQ(r.lineCount, 0);
  const auto h = loadHeader(ws, bill.inv_no);
  EXPECT_EQ(h->total, 0);
  EXPECT_EQ(h->sum_total, 0);
  // A line that is gone already: the lock text, nothing changes.
  r = deleteBillLine(ws, beer.autoKey, lb, s);
  EXPECT_EQ(r.outcome, SaveResult::Failed);
}

TEST_P(FrontBill, DiscountOnAllLines) {
  const ScreenSettings s = settingsFor(*shop, 2, "0");
  const BillHeader bill = openBillOn(ws, s, "20");
  const LineBill lb = lineBillOf(bill);
  acceptItem(ws, productLine(ws, "B002", "2"), lb, s);
  LineInput d = productLine(ws, "C003", "1");
  d.discountBox = "5";
  acceptItem(ws, d, lb, s);
  const auto before = loadLines(ws, bill.inv_no);

  // Refused or silent: nothing changes.
  for (const char *p : {"120", "-1"})
    EXPECT_EQ(discountAllLines(ws, lb, p, s).outcome, SaveResult::Nothing) << p;
  EXPECT_EQ(discountAllLines(ws, lb, "สิบ", s).messages, QStringList{msgs::numberWrong});
  EXPECT_EQ(loadLines(ws, bill.inv_no), before);

  LineSaveResult r = discountAllLines(ws, lb, "10", s);
  ASSERT_EQ(r.outcome, SaveResult::Saved);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].discount, 10);
  EXPECT_EQ(r.lines[0].price, 216);
  EXPECT_EQ(r.lines[0].total, 216);             // the net, its tax kept as it was
  EXPECT_EQ(r.lines[0].tax, before[0].tax);
  EXPECT_NEAR(r.totals.total.value(), 216 + 72, 1e-9);
  EXPECT_NEAR(r.totals.tax.value(), (216 + 72) * 0.07, 1e-9);
  EXPECT_NEAR(loadHeader(ws, bill.inv_no)->sum_total.value(), (216 + 72) * 1.07, 1e-9);

  // 0 % gives every line its gross amount again.
  r = discountAllLines(ws, lb, "0", s);
  EXPECT_EQ(r.lines[1].price, 80);
  EXPECT_EQ(r.lines[1].discount, 0);

  // A bill without lines: nothing to change, still a success.
  const BillHeader empty = openBillOn(ws, s, "21");
  EXPECT_EQ(discountAllLines(ws, lineBillOf(empty), "10", s).outcome, SaveResult::Saved);
}

TEST_P(FrontBill, ListsByHeadStateAndTable) {
  const ScreenSettings s = settingsFor(*shop, 1);
  const db::Dialect d(shop->installId());
  const BillHeader b1 = openBillOn(ws, s, "1");
  const BillHeader b2 = openBillOn(ws, s, "2");
  // b1 closed, a left-out bill on table 2, a kind-2 bill on table 2.
  shop->exec("update invoice set fg_clear = '0' where inv_no = :n", {{":n", b1.inv_no}});
  shop->exec("update accessory_food set fg_use = '0' where acc_index = 1");
  BillHeader left = b2;
  left.inv_no = "BILL1000077";
  left.fg_clear = "2";
  insertHeader(ws, left);
  const BillHeader v = openBillOn(ws, settingsFor(*shop, 2), "3");
  shop->exec("update accessory_food set fg_use = '2' where acc_index = 500");

  EXPECT_EQ(loadDeviceList(ws, "1"), (QStringList{"2", "3"}));
  EXPECT_EQ(loadDeviceList(ws, "0").size(), 497);
  EXPECT_EQ(loadDeviceList(ws, "0").first(), "1");
  EXPECT_EQ(loadDeviceList(ws, "x").size(), 499);

  const QString head = billHead(s.prefixes, 1);
  auto rows = loadDocumentList(ws, d, head, "2", "1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].inv_no, b2.inv_no);
  EXPECT_EQ(rows[0].cust_name, "คุณวิภา");
  EXPECT_EQ(loadDocumentList(ws, d, head, "2", "0").size(), 1u);   // all but the left-out one
  EXPECT_EQ(loadDocumentList(ws, d, head, "1", "0").size(), 1u);   // the closed one
  EXPECT_TRUE(loadDocumentList(ws, d, head, "1", "1").empty());
  EXPECT_TRUE(loadDocumentList(ws, d, head, "44", "0").empty());
  EXPECT_EQ(reloadDocumentList(ws, d, head, "0").size(), 1u);
  EXPECT_EQ(reloadDocumentList(ws, d, head, "1").back().inv_no, b2.inv_no);
  EXPECT_EQ(reloadDocumentList(ws, d, billHead(s.prefixes, 2), "1").back().inv_no, v.inv_no);

  EXPECT_EQ(searchDocuments(ws, d, head, 0, 2).size(), 3u);   // "all" keeps the left-out bill
  EXPECT_EQ(searchDocuments(ws, d, head, 0, 0).size(), 1u);
  EXPECT_EQ(searchDocuments(ws, d, head, 3, 1).front().accessory_no, "2");
  EXPECT_EQ(searchCaption(2), "ค้นหาชื่อลูกค้า");

  // A changed prefix hides the old bills from every list; the number still opens one.
  shop::Prefixes p = s.prefixes;
  p.prefix11 = "NEWB";
  EXPECT_TRUE(searchDocuments(ws, d, billHead(p, 1), 0, 2).empty());
  EXPECT_TRUE(loadDocumentList(ws, d, billHead(p, 1), "2", "0").empty());
  EXPECT_EQ(openDocument(ws, b1.inv_no).size(), 1u);
  // A quote in the table number is only a value.
  EXPECT_TRUE(loadDocumentList(ws, d, head, "2' or '1'='1", "0").empty());
}

TEST(FrontLists, HeadConditionInEachDialect) {
  EXPECT_EQ(headCondition(db::Dialect("2")), "substring(Inv_No,1,5) = :phead");
  EXPECT_EQ(headCondition(db::Dialect("3")), "substr(Inv_No,1,5) = :phead");
  EXPECT_EQ(headCondition(db::Dialect("4")), "substr(Inv_No,1,5) = :phead");
  EXPECT_EQ(headCondition(db::Dialect("1")), "substring(Inv_No,1,5) = :phead");
  const ListSql ls = searchSql(db::Dialect("2"), "BILL1", 3, 2);
  EXPECT_EQ(ls.sql, "select inv_no, inv_date, inv_time, cust_name, accessory_no from invoice where "
                    "substring(Inv_No,1,5) = :phead and fg_clear <> :pfg_clear order by accessory_no, cust_name");
}

TEST_P(FrontBill, ProductLookupsAndStock) {
  EXPECT_EQ(stockBalance(ws, "A001", "1").value(), -3);
  const auto a = loadProduct(ws, "A001");
  EXPECT_EQ(availableQty(ws, *a, "add", 0), 2);
  EXPECT_EQ(availableQty(ws, *a, "edit", 4), 6);
  EXPECT_EQ(stockBalance(ws, "A001", "0").value(), 0);
  // Not held in stock: the opening quantity, whatever was sold.
  shop->exec("insert into invoice1 (inv_no, pro_no, pro_qty, stk_post) values ('SALE1000002', 'B002', 9, 1)");
  shop->exec("update product set pro_total = 4 where pro_no = 'B002'");
  EXPECT_EQ(availableQty(ws, *loadProduct(ws, "B002"), "add", 0), 4);

  EXPECT_FALSE(loadProduct(ws, "a001"));
  EXPECT_TRUE(searchProducts(ws, "a001", false).empty());
  EXPECT_EQ(searchProducts(ws, "A001", false).size(), 1u);
  EXPECT_TRUE(loadProductForButton(ws, "A001", 1));
  EXPECT_FALSE(loadProductForButton(ws, "A001", 2));
  EXPECT_EQ(loadProductByName(ws, "ต้มยำกุ้ง")->pro_no, "B002");
  EXPECT_EQ(loadProductList(ws, 1, 0).size(), 2u);
  EXPECT_EQ(loadProductList(ws, 1, 1).front().pro_no, "D004");
  EXPECT_EQ(loadProductList(ws, 10, 0).size(), 4u);
  shop->exec("insert into product1 (pro_group, pro_type, attrib) values ('1', '0', 'ไม่ใส่ผัก'), ('1', '0', 'ไม่เผ็ด'), "
             "('1', '1', 'ไข่ดาว')");
  EXPECT_EQ(loadAttributeList(ws, 1, 0), (QStringList{"ไม่เผ็ด", "ไม่ใส่ผัก"}));
  EXPECT_EQ(loadAttributeList(ws, 1, 3).size(), 3);
  shop->exec("update accessory_food set accessory_name = 'ริมน้ำ', acc_price1 = 150 where acc_index = 6");
  EXPECT_EQ(loadDeviceNameByNo(ws, "6"), "ริมน้ำ");
  EXPECT_EQ(loadDevicePrice(ws, "6"), 150);
  EXPECT_EQ(loadDeviceNameByNo(ws, "600"), "");
  // Places whose open timed bill is over.
  shop->exec("insert into invoice (inv_no, accessory_no, fg_clear, fg_expire, timer) values "
             "('BILL1000901', '6', '1', '1', '1'), ('BILL1000902', '7', '0', '1', '1'), "
             "('BILL1000903', '8', '1', '1', '0'), ('BILL1000904', '9', '1', '0', '1')");
  EXPECT_EQ(loadExpiredList(ws), QStringList{"6"});
  EXPECT_EQ(loadDevicePrice(ws, "600"), 0);
}

VELMORA_BOTH_ENGINES(FrontBill);
