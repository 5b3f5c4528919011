// The road of one sale to its end, every piece together: the ordering screen opened from the main
// menu, a new bill on a free table, the customer, lines by code and from the product list, the
// save, the payment page, the cash received with its change, the drawer byte on the serial port
// that com_port chooses (a pseudo-terminal stands in for it), the bill closed and its table freed
// in one transaction, and the receipt or tax invoice printed by the form the settings choose.
// Nothing here is replaced by a hook: the drawer and the print run as in the shop.
#include "food_wide_test_util.h"
#include "pty_port.h"

#include "front/front_messages.h"
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "platform/report/report.h"

#include <QFile>
#include <QRadioButton>
#include <QSerialPort>
#include <QTableView>

using namespace fwtest;

namespace {

const QByteArray kByte("\x30", 1);

struct Capture {
  Capture() { report::Capture::begin(); }
  ~Capture() { report::Capture::end(); }
  const std::vector<report::Capture::Entry> &entries() const { return report::Capture::entries(); }
};

QString one(TestShop &s, const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) {
  return s.scalar(sql, p).toString();
}

// The shop: two customers, the staff on duty, two dishes; the drawer on COM2, the receipt printed
// at once on the Letter form.
void fixture(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("คุณสมชาย ใจดี"));
  addCustomer(s, "0000002", QStringLiteral("บริษัท ทัวร์ดี"), 10, 0, QStringLiteral("30 ว."));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
  addProduct(s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 100);
  addProduct(s, "B01", QStringLiteral("น้ำมะนาว"), "8", 50);
  s.exec("update tavinsys set com_port = '2', line2 = '1', view1 = '1', pos_print = '1', line4 = '0'");
}

// The bill closed with the cash received, and its table free again.
testing::AssertionResult paidAndFreed(TestShop &s, const QString &no, int table, double cash) {
  const QString clear = one(s, "select fg_clear from invoice where inv_no = :n", {{":n", no}});
  const QString use = one(s, "select fg_use from accessory_food where acc_index = :t", {{":t", table}});
  const double paid = s.scalar("select cash from invoice").toDouble();
  if (clear == "0" && use == "0" && paid == cash) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "bill " << no.toStdString() << " fg_clear " << clear.toStdString()
                                     << ", table " << table << " fg_use " << use.toStdString() << ", cash " << paid
                                     << " (expected 0, 0, " << cash << ")";
}

QStringList texts(const report::Document &doc, const QString &name) {
  QStringList out;
  for (const report::Item *it : doc.findAll(name)) out << it->text;
  return out;
}

// A bill opened as the staff do: new bill, a free table, the customer by code, save; then A01
// twice by code and B01 once from the product list, in the kitchen state given; finish.
QString openBillWithLines(Tfood_wide *w, const QString &table, const QString &customer,
                          int kitchenState = 0) {
  click(w, "SpeedButton1");
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_NE(child<QComboBox>(w, "ComboBox2")->findText(table), -1) << "table " << table.toStdString() << " is not offered as free";
  child<QComboBox>(w, "ComboBox2")->setCurrentIndex(child<QComboBox>(w, "ComboBox2")->findText(table));
  typeEnter(w, "Edit2", customer);
  click(w, "Button88");
  EXPECT_EQ(w->header_mode, "normal");
  const QString no = text(w, "DBEdit2");
  EXPECT_FALSE(no.startsWith("TEMP")) << no.toStdString();

  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup6")->setItemIndex(kitchenState);
  typeEnter(w, "MaskEdit1", "A01");
  typeEnter(w, "Edit5", "2");
  click(w, "Button2");
  // From the list: the drinks group chosen and listed, a click on the product's row fills the panel.
  chooser(w)->setItemIndex(8);
  click(w, "Button11");
  auto *grid = child<QTableView>(w, "DBGrid3");
  const int row = w->q_product->findExactNoCase("pro_no", "B01");
  EXPECT_GE(row, 0);
  if (grid && row >= 0) {
    const QModelIndex idx = grid->model()->index(row, 0);
    grid->scrollTo(idx);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(idx).center());
    settle();
  }
  EXPECT_EQ(text(w, "MaskEdit1"), "B01");
  EXPECT_EQ(text(w, "Edit10"), "50");
  type(w, "Edit5", "1");
  click(w, "Button2");
  click(w, "Button1");
  EXPECT_EQ(w->line_mode, "normal");
  return no;
}

// "BILL1000001" prints as "BILL-1-000001".
QString printedNo(const QString &no) { return no.left(4) + "-" + no.mid(4, 1) + "-" + no.mid(5); }

class RoadOfSale : public ScreenEngineTest {
protected:
  void arrange() override { fixture(*shop); }
  // For a table whose every case starts on a shop of its own: from the second case on, the
  // screen is closed and the case gets a new shop with the suite's rows, and boxes and prints
  // scripted and captured afresh.
  void nextCase() {
    if (!used) {
      used = true;
      return;
    }
    close();
    shop.reset();
    shop = makeShop();
    ASSERT_TRUE(shop);
    arrange();
    dlg::Script::begin();
    report::Capture::begin();
  }
  Capture cap;
  bool used = false;
};

// ---------------------------------------------------------------------------------------------
// Cash with change, the drawer, the close in one transaction, the receipt.

TEST_P(RoadOfSale, ACashSaleFromAFreeTableToThePrintedTaxReceipt) {
  setVat(*shop, "1", "0");
  Pty com2, com1;
  ASSERT_TRUE(com2.ok() && com1.ok());
  mapPort(2, com2.path);
  mapPort(1, com1.path);
  ASSERT_TRUE(open());
  EXPECT_EQ(w->bill_kind, 2);

  const QString no = openBillWithLines(w, "3", "0000001");
  EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "1");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 2);
  EXPECT_EQ(text(w, "Panel3"), "267.50");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();

  // A second new bill is not offered the table in use; cancelled, the screen shows the first again.
  click(w, "SpeedButton1");
  EXPECT_EQ(child<QComboBox>(w, "ComboBox2")->findText("3"), -1);
  EXPECT_NE(child<QComboBox>(w, "ComboBox2")->findText("4"), -1);
  click(w, "SpeedButton6");
  EXPECT_EQ(text(w, "ComboBox2"), "3");
  EXPECT_EQ(text(w, "DBEdit2"), no);

  click(w, "Button12");
  ASSERT_EQ(page(w), "close_bill");
  EXPECT_EQ(text(w, "Edit22"), "267.50");
  typeEnter(w, "Edit21", "500");
  EXPECT_EQ(text(w, "Label61"), "232.5");
  EXPECT_EQ(com2.read(), kByte);            // the drawer opens at the confirmation, before the close
  EXPECT_EQ(com1.read(100), QByteArray());  // and only on the port com_port chooses
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "1");
  EXPECT_TRUE(cap.entries().empty());

  payNow(w);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(com2.read(100), QByteArray());  // paying does not open the drawer again

  // Closed and freed together; the payment recorded.
  EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "0");
  EXPECT_EQ(one(*shop, "select fg_time from invoice where inv_no = :n", {{":n", no}}), "0");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "0");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 500);
  EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), 0);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 267.5);

  // The tax receipt, printed at once (view1 "1") on the Letter form (line2 "1").
  ASSERT_EQ(cap.entries().size(), 1u);
  const report::Capture::Entry &e = cap.entries().front();
  EXPECT_EQ(e.kind, "print");
  EXPECT_EQ(e.report, "QuickRep1");
  EXPECT_EQ(globals().print_doc_kind, 2);
  EXPECT_EQ(globals().print_doc_variant, 2);
  EXPECT_EQ(globals().print_place_no, "3");
  const report::Document &doc = e.document;
  EXPECT_EQ(doc.text("TitleTh"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
  EXPECT_EQ(doc.text("TitleEn"), "RECEIPT/TAX INVOICE");
  EXPECT_EQ(doc.text("DocNo"), printedNo(no));
  EXPECT_EQ(doc.text("PartyName"), QStringLiteral("คุณสมชาย ใจดี"));
  EXPECT_EQ(texts(doc, "ProNo"), (QStringList{"A01", "B01"}));
  EXPECT_EQ(texts(doc, "ProName"), (QStringList{QStringLiteral("ข้าวผัดกุ้ง"), QStringLiteral("น้ำมะนาว")}));
  EXPECT_EQ(texts(doc, "ProQty"), (QStringList{"2.00", "1.00"}));
  EXPECT_EQ(doc.text("Sum"), "250.00");
  EXPECT_EQ(doc.text("Vat"), "17.50");
  EXPECT_EQ(doc.text("GrandTotal"), "267.50");
  EXPECT_EQ(doc.text("Words"), QStringLiteral("< สองร้อยหกสิบเจ็ดบาท ห้าสิบสตางค์ >"));

  // The header as saved along the road.
  EXPECT_EQ(doc.text("PartyNo"), "0000001");
  EXPECT_EQ(doc.text("SaleNo"), "S01");
  EXPECT_EQ(doc.text("CustCre"), QStringLiteral("สด"));
  EXPECT_EQ(doc.text("InvDate"), one(*shop, "select inv_date from invoice"));
  EXPECT_EQ(doc.text("InvDate").size(), 10);
  EXPECT_EQ(doc.text("PartyAdd1"), QStringLiteral("บ้านเลขที่ 0000001"));

  // The paid bill cannot be paid twice from the screen.
  d.clear();
  click(w, "Button12");
  EXPECT_NE(page(w), "close_bill");
  EXPECT_FALSE(enabled(w, "Button12"));
  EXPECT_EQ(text(w, "DBEdit2"), "");

  // The table is offered again for the next bill.
  click(w, "SpeedButton1");
  EXPECT_NE(child<QComboBox>(w, "ComboBox2")->findText("3"), -1);
  click(w, "SpeedButton6");
}

// ---------------------------------------------------------------------------------------------
// The printed document by kind, VAT style, print choice and view: what the screen asks to be paid
// is what the document totals.

struct PrintCase {
  const char *line2, *haveVat, *typeVat, *posPrint, *view1, *customer;
  const char *toPay;          // Edit22
  const char *kind;           // "print" or "preview"; empty: nothing printed
  const char *titleTh, *titleEn;
  const char *sum, *discount, *after, *vat, *grand, *words;
};

TEST_P(RoadOfSale, TheClosedBillPrintsAsTheSettingsSay) {
  const PrintCase cases[] = {
      {"1", "0", "0", "1", "1", "0000001", "250.00", "print", "ใบเสร็จรับเงิน", "RECEIPT", "250.00", "", "250.00", "",
       "250.00", "< สองร้อยห้าสิบบาทถ้วน>"},
      // kind 1 takes the customer's bill discount
      {"1", "0", "1", "1", "0", "0000002", "240.00", "preview", "ใบเสร็จรับเงิน", "RECEIPT", "250.00", "10.00", "240.00",
       "", "240.00", "< สองร้อยสี่สิบบาทถ้วน>"},
      // kind 2, VAT on top of the prices
      {"1", "1", "0", "0", "0", "0000001", "267.50", "preview", "ใบแจ้งหนี้", "TAX INVOICE", "250.00", "", "250.00",
       "17.50", "267.50", "< สองร้อยหกสิบเจ็ดบาท ห้าสิบสตางค์ >"},
      // kind 2, VAT inside the prices; a customer's discount is not taken on a VAT bill
      {"1", "1", "1", "1", "1", "0000002", "250.00", "print", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE",
       "233.64", "", "233.64", "16.36", "250.00", "< สองร้อยห้าสิบบาทถ้วน>"},
      // the pre-printed document set: the data without titles
      {"1", "1", "0", "2", "1", "0000001", "267.50", "print", "", "", "250.00", "", "250.00", "17.50", "267.50",
       "< สองร้อยหกสิบเจ็ดบาท ห้าสิบสตางค์ >"},
      // view1 "2": the bill closes and nothing is printed
      {"1", "1", "0", "1", "2", "0000001", "267.50", "", "", "", "", "", "", "", "", ""},
      // the half-Letter forms of layouts "0" and "2"
      {"0", "0", "0", "1", "1", "0000001", "250.00", "print", "ใบเสร็จรับเงิน", "", "250.00", "", "", "", "250.00",
       "< สองร้อยห้าสิบบาทถ้วน>"},
      {"2", "1", "1", "1", "1", "0000001", "250.00", "print", "ใบเสร็จรับเงิน/ใบกำกับภาษี", "", "233.64", "", "",
       "16.36", "250.00", "< สองร้อยห้าสิบบาทถ้วน>"},
  };
  for (const PrintCase &c : cases) {
    SCOPED_TRACE(QStringLiteral("line2 %1 have_vat %2 type_vat %3 pos_print %4 view1 %5 customer %6")
                     .arg(c.line2, c.haveVat, c.typeVat, c.posPrint, c.view1, c.customer)
                     .toStdString());
    nextCase();
    setVat(*shop, c.haveVat, c.typeVat);
    shop->exec("update tavinsys set line2 = :l, pos_print = :p, view1 = :v, com_port = '0'",
               {{":l", QString(c.line2)}, {":p", QString(c.posPrint)}, {":v", QString(c.view1)}});
    ASSERT_TRUE(open());
    const QString no = openBillWithLines(w, "4", c.customer);
    click(w, "Button12");
    ASSERT_EQ(page(w), "close_bill");
    EXPECT_EQ(text(w, "Edit22"), c.toPay);
    type(w, "Edit21", c.toPay);   // exactly the amount: no change
    payNow(w);
    EXPECT_EQ(text(w, "Label61"), "0");
    EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "0");
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 4"), "0");
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
    if (!*c.kind) {
      EXPECT_TRUE(cap.entries().empty());
      continue;
    }
    ASSERT_EQ(cap.entries().size(), 1u);
    const report::Capture::Entry &e = cap.entries().front();
    EXPECT_EQ(e.kind, c.kind);
    const report::Document &doc = e.document;
    EXPECT_EQ(doc.paperMm.height() < 200, c.line2[0] != '1');   // Letter, or half-Letter
    EXPECT_EQ(doc.text("TitleTh"), QString::fromUtf8(c.titleTh));
    EXPECT_EQ(doc.text("TitleEn"), QString::fromUtf8(c.titleEn));
    EXPECT_EQ(doc.text("DocNo"), printedNo(no));
    EXPECT_EQ(no.mid(4, 1), c.haveVat[0] == '1' ? "2" : "1");   // the kind's own numbers
    // TfprnDO4s numbers its lines where the others print the code
    if (c.line2[0] == '2') EXPECT_EQ(texts(doc, "LineNo"), (QStringList{"1", "2"}));
    else EXPECT_EQ(texts(doc, "ProNo"), (QStringList{"A01", "B01"}));
    QStringList names = texts(doc, "ProName");   // the half-Letter forms add a blank and attrib2
    for (QString &n : names) n = n.trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("ข้าวผัดกุ้ง"), QStringLiteral("น้ำมะนาว")}));
    EXPECT_EQ(texts(doc, "Price"), (QStringList{"200.00", "50.00"}));
    EXPECT_EQ(doc.text("Sum"), c.sum);
    EXPECT_EQ(doc.text("Discount"), c.discount);
    EXPECT_EQ(doc.text("AfterDiscount"), c.after);
    EXPECT_EQ(doc.text("Vat"), c.vat);
    EXPECT_EQ(doc.text("GrandTotal"), c.grand);
    EXPECT_EQ(doc.text("GrandTotal"), text(w, "Edit22"));
    EXPECT_EQ(doc.text("Words"), QString::fromUtf8(c.words));
  }
}

// ---------------------------------------------------------------------------------------------
// Card and cheque: no cash, no drawer, the detail kept, the receipt printed.

TEST_P(RoadOfSale, CardAndChequePaymentsCloseAndPrintWithoutTheDrawer) {
  struct Case {
    const char *radio;
    int method;
    const char *detail;
    const char *stored;
    const char *prompt;
  };
  const Case cases[] = {
      {"RadioButton2", 1, "VISA 4111 1111 1111 1111", "VISA xxxx xxxx xxxx 1111",
       "ข้อมูล บัตรเครดิต...|ใส่ข้อมูล บัตรเครดิต..."},
      {"RadioButton3", 2, "กรุงไทย 0012345", "กรุงไทย 0012345", "ข้อมูล เช็ค...|ใส่ข้อมูล เช็ค..."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.radio);
    nextCase();
    Pty com2;
    ASSERT_TRUE(com2.ok());
    mapPort(2, com2.path);
    ASSERT_TRUE(open());
    const QString no = openBillWithLines(w, "5", "0000001");
    click(w, "Button12");
    dlg::Script::queueInput(QString::fromUtf8(c.detail));
    child<QRadioButton>(w, c.radio)->click();
    settle();
    EXPECT_EQ(text(w, "Label49"), QStringLiteral("รายละเอียด  ") + QString::fromUtf8(c.stored));
    payNow(w);
    EXPECT_EQ(d.texts(), (QStringList{QString::fromUtf8(c.prompt), QStringLiteral("ยืนยันการปิดบัญชี ?...")}));
    EXPECT_EQ(com2.read(200), QByteArray());
    EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "0");
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 5"), "0");
    EXPECT_EQ(shop->scalar("select pay_method from invoice").toInt(), c.method);
    EXPECT_EQ(one(*shop, "select pay_detail from invoice"), QString::fromUtf8(c.stored));
    EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
    ASSERT_EQ(cap.entries().size(), 1u);
    EXPECT_EQ(cap.entries().front().document.text("GrandTotal"), "250.00");
    EXPECT_EQ(cap.entries().front().document.text("DocNo"), printedNo(no));
  }
}

// ---------------------------------------------------------------------------------------------
// The close in one transaction: a failure at the table's row leaves the bill open as well, and
// the payment can be made again once the fault is gone.

void injectTableFault(TestShop &s) {
  if (s.engine() == TestEngine::SQLite) {
    s.conn().execDirect("create trigger road_fault before update of fg_use on accessory_food when new.fg_use = '0' "
           "begin select raise(abort, 'injected fault'); end");
  } else {
    s.conn().execDirect("create function road_fault() returns trigger language plpgsql as "
           "'begin raise exception ''injected fault''; end'");
    s.conn().execDirect("create trigger road_fault before update on accessory_food for each row when (new.fg_use = '0') "
           "execute procedure road_fault()");
  }
}
void removeTableFault(TestShop &s) {
  if (s.engine() == TestEngine::SQLite) s.conn().execDirect("drop trigger road_fault");
  else s.conn().execDirect("drop trigger road_fault on accessory_food");
}

TEST_P(RoadOfSale, AFailedCloseLeavesBillAndTableAsTheyWereAndCanBeRepeated) {
  shop->exec("update tavinsys set com_port = '0'");
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "6", "0000001");
  injectTableFault(*shop);
  click(w, "Button12");
  type(w, "Edit21", "300");
  enter(w, "Edit21");   // silent without a drawer
  EXPECT_EQ(text(w, "Label61"), "50");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  click(w, "btn_num_enter");   // the keypad's ENTER says there is none
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...")});
  EXPECT_DOUBLE_EQ(w->cashReceived().value(), 300);
  d.clear();
  payNow(w);
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?..."), msg::lockSave}));
  EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "1");
  EXPECT_EQ(one(*shop, "select fg_time from invoice where inv_no = :n", {{":n", no}}), "1");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 6"), "1");
  EXPECT_TRUE(cap.entries().empty());   // nothing printed for a bill that is not closed
  EXPECT_EQ(page(w), "close_bill");
  EXPECT_EQ(w->header_mode, "normal");

  removeTableFault(*shop);
  d.clear();
  payNow(w);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_TRUE(paidAndFreed(*shop, no, 6, 300));
  EXPECT_EQ(cap.entries().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Food at the kitchen: the close is refused until it is served, then the bill is paid.

TEST_P(RoadOfSale, FoodAtTheKitchenHoldsTheCloseUntilItIsServed) {
  Pty com2;
  ASSERT_TRUE(com2.ok());
  mapPort(2, com2.path);
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "7", "0000001", 1);
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where fg_send = '1'").toInt(), 2);
  click(w, "Button12");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถปิดบัญชีได้ มีอาหารที่ยังไม่ได้ส่ง ...")});
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(com2.read(100), QByteArray());
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "1");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 7"), "1");
  EXPECT_TRUE(cap.entries().empty());

  // The server marks the food served; the bill of the table is loaded again and paid.
  shop->exec("update invoice1 set fg_send = '2'");
  child<QComboBox>(w, "ComboBox2")->setEditText("7");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), no);
  d.clear();
  click(w, "Button12");
  ASSERT_EQ(page(w), "close_bill");
  typeEnter(w, "Edit21", "1000");
  EXPECT_EQ(com2.read(), kByte);
  payNow(w);
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "0");
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 7"), "0");
  EXPECT_EQ(cap.entries().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Bad input on the payment page.

TEST_P(RoadOfSale, TooLittleOrNonNumericCashIsRefusedAndNothingMoves) {
  Pty com2;
  ASSERT_TRUE(com2.ok());
  mapPort(2, com2.path);
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  click(w, "Button12");
  ASSERT_EQ(text(w, "Edit22"), "250.00");
  auto unchanged = [&] {
    EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "1");
    EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
    EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
    EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 2);
    EXPECT_EQ(com2.read(100), QByteArray());
    EXPECT_TRUE(cap.entries().empty());
    EXPECT_EQ(page(w), "close_bill");
  };

  // Below the amount: Enter refuses it, pay now refuses it.
  typeEnter(w, "Edit21", "249.99");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...")});
  EXPECT_EQ(text(w, "Edit21"), "");
  unchanged();
  d.clear();
  type(w, "Edit21", "100");
  click(w, "Button42");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินไม่พอชำระ...")});
  EXPECT_EQ(text(w, "Edit21"), "0");
  unchanged();

  // The box emptied by the refusal counts as 0: too little, not a number error.
  d.clear();
  click(w, "btn_num_clear");
  click(w, "btn_num_enter");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...")});
  EXPECT_EQ(text(w, "Edit21"), "0.00");
  d.clear();
  type(w, "Edit21", "");
  click(w, "Button42");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("จำนวนเงินไม่พอชำระ...")});
  unchanged();

  // Not a number: the number message, at Enter and at pay now alike.
  for (const QString &bad : {QStringLiteral("abc"), QStringLiteral("3OO"), QStringLiteral("1,000")}) {
    SCOPED_TRACE(bad.toStdString());
    d.clear();
    typeEnter(w, "Edit21", bad);
    const QString numberMessage = QStringLiteral("ตัวเลข...ไม่ถูกต้อง '") + bad + "'";
    EXPECT_EQ(d.texts(), QStringList{numberMessage});
    unchanged();
    d.clear();
    type(w, "Edit21", bad);
    click(w, "Button42");
    EXPECT_EQ(d.texts(), QStringList{numberMessage});
    unchanged();
  }

  // The right amount then goes through.
  d.clear();
  type(w, "Edit21", "250");
  payNow(w);
  EXPECT_EQ(com2.read(), kByte);
  EXPECT_EQ(one(*shop, "select fg_clear from invoice"), "0");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 250);
  EXPECT_EQ(cap.entries().size(), 1u);
}

TEST_P(RoadOfSale, AMissingDrawerPortGivesAClearMessageAndTheBillIsStillPaid) {
  mapPort(2, shop->file("no-such-port"));
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  click(w, "Button12");
  typeEnter(w, "Edit21", "300");
  ASSERT_EQ(d.texts().size(), 1);
  const QString message = d.texts().front();
  EXPECT_TRUE(message.contains(QStringLiteral("ไม่สามารถเปิดลิ้นชักเก็บเงิน"))) << message.toStdString();
  EXPECT_TRUE(message.contains("COM2")) << message.toStdString();
  EXPECT_EQ(text(w, "Label61"), "50");
  EXPECT_DOUBLE_EQ(w->cashReceived().value(), 300);
  d.clear();
  payNow(w);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_TRUE(paidAndFreed(*shop, no, 3, 300));
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", no}}).toInt(), 2);
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries().front().document.text("GrandTotal"), "250.00");
}

TEST_P(RoadOfSale, ABusyDrawerPortGivesAClearMessageAndTheBillIsStillPaid) {
  Pty com2;
  ASSERT_TRUE(com2.ok());
  mapPort(2, com2.path);
  QSerialPort holder;   // another program holds the port
  holder.setPortName(com2.path);
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  click(w, "Button12");
  click(w, "btn_num3");
  click(w, "btn_num0");
  click(w, "btn_num0");
  click(w, "btn_num_enter");
  ASSERT_EQ(d.texts().size(), 1);
  EXPECT_TRUE(d.texts().front().contains(QStringLiteral("กำลังถูกใช้งานอยู่"))) << d.texts().front().toStdString();
  EXPECT_TRUE(d.texts().front().contains("COM2"));
  EXPECT_EQ(text(w, "Label61"), "50");
  payNow(w);
  EXPECT_TRUE(paidAndFreed(*shop, no, 3, 300));
  EXPECT_EQ(cap.entries().size(), 1u);
  holder.close();
}

// A print that fails after the close (the logo is switched on but its picture is missing) is
// reported; the bill stays closed and paid, and the table free.
TEST_P(RoadOfSale, AFailedPrintAfterTheCloseLeavesTheBillPaid) {
  shop->exec("update tavinsys set line4 = '1', com_port = '0'");
  ASSERT_FALSE(QFile::exists(shop->file("logo.bmp")));
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  payCash(w, "250");
  ASSERT_EQ(d.texts().size(), 2) << d.texts().join("|").toStdString();
  EXPECT_EQ(d.texts().front(), QStringLiteral("ยืนยันการปิดบัญชี ?..."));
  EXPECT_TRUE(d.texts().back().contains("logo.bmp")) << d.texts().back().toStdString();
  EXPECT_TRUE(cap.entries().empty());
  EXPECT_TRUE(paidAndFreed(*shop, no, 3, 250));
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_TRUE(enabled(w, "SpeedButton1"));   // the screen goes on with the next bill
}

// Another workstation adds a dish while the payment page is open: the close is refused with its
// message, the bill is shown again as it stands and is paid for its new amount.
TEST_P(RoadOfSale, ADishAddedMeanwhileElsewhereIsNotClosedUnpaid) {
  shop->exec("update tavinsys set com_port = '0'");
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  click(w, "Button12");
  ASSERT_EQ(text(w, "Edit22"), "250.00");
  {
    // The other workstation's line save: the line and the bill's totals in one transaction.
    db::Transaction tx(shop->conn());
    shop->exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, "
               "tax_rate, tax, total, fg_send, accessory_no, pro_type) values (:n, 'A01', :name, 1, 'จาน', 100, 0, 100, 7, "
               "0, 100, '0', '3', 3)",
               {{":n", no}, {":name", QStringLiteral("ข้าวผัดกุ้ง")}});
    shop->exec("update invoice set total = 350, sum_total = 350 where inv_no = :n", {{":n", no}});
    tx.commit();
  }
  type(w, "Edit21", "250");
  payNow(w);
  EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?..."), front::msgs::amountChanged}));
  EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "1");
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 0);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 350);
  EXPECT_EQ(one(*shop, "select fg_use from accessory_food where acc_index = 3"), "1");
  EXPECT_TRUE(cap.entries().empty());
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_EQ(text(w, "DBEdit2"), no);
  EXPECT_EQ(text(w, "Panel3"), "350.00");

  d.clear();
  click(w, "Button12");
  ASSERT_EQ(page(w), "close_bill");
  EXPECT_EQ(text(w, "Edit22"), "350.00");
  type(w, "Edit21", "400");
  payNow(w);
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการปิดบัญชี ?...")});
  EXPECT_EQ(text(w, "Label61"), "50");
  EXPECT_TRUE(paidAndFreed(*shop, no, 3, 400));
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries().front().document.text("GrandTotal"), "350.00");
  EXPECT_EQ(texts(cap.entries().front().document, "ProNo"), (QStringList{"A01", "B01", "A01"}));
}

// Changes made on this screen before paying (a line edited, a line deleted, the discount on all
// lines) give the amount to pay, the stored totals and the printed ones alike.
TEST_P(RoadOfSale, ABillChangedOnTheScreenIsPaidForItsNewAmount) {
  shop->exec("update tavinsys set com_port = '0'");
  ASSERT_TRUE(open());
  const QString no = openBillWithLines(w, "3", "0000001");
  // The first line (A01 x 2) edited to 3, then the second (B01) deleted: 300.
  child<QTableView>(w, "DBGrid2")->setFocus();
  w->q_detail->moveTo(0);
  click(w, "BitBtn3");
  ASSERT_EQ(w->line_mode, "edit");
  type(w, "Edit5", "3");
  click(w, "Button2");
  w->q_detail->moveTo(w->q_detail->findExactNoCase("pro_no", "B01"));
  dlg::Script::queueButton(dlg::Yes);
  click(w, "BitBtn2");
  EXPECT_EQ(shop->scalar("select count(*) from invoice1").toInt(), 1);
  EXPECT_EQ(text(w, "Panel3"), "300.00");
  // 10 % off every line: 270.
  dlg::Script::queueInput("10");
  click(w, "BitBtn6");
  EXPECT_EQ(text(w, "Panel3"), "270.00");
  click(w, "Button12");
  ASSERT_EQ(page(w), "close_bill");
  EXPECT_EQ(text(w, "Edit22"), "270.00");
  type(w, "Edit21", "270");
  payNow(w);
  EXPECT_EQ(d.texts().last(), QStringLiteral("ยืนยันการปิดบัญชี ?...")) << d.texts().join("|").toStdString();
  EXPECT_EQ(one(*shop, "select fg_clear from invoice where inv_no = :n", {{":n", no}}), "0");
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice").toDouble(), 270);
  EXPECT_DOUBLE_EQ(shop->scalar("select cash from invoice").toDouble(), 270);
  ASSERT_EQ(cap.entries().size(), 1u);
  const report::Document &doc = cap.entries().front().document;
  EXPECT_EQ(texts(doc, "ProQty"), QStringList{"3.00"});
  EXPECT_EQ(doc.text("GrandTotal"), "270.00");
  EXPECT_EQ(doc.text("Words"), QStringLiteral("< สองร้อยเจ็ดสิบบาทถ้วน>"));
}

VELMORA_BOTH_ENGINES(RoadOfSale);

} // namespace
