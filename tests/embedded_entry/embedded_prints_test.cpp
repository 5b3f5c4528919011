// The embedded print family on the page model: documents read from the embedded file, totals,
// titles by kind and variant, the place label, and the bilingual set's Thai and English texts.
#include "embedded_entry/embedded_prints.h"
#include "embedded_entry/work_test_util.h"
#include "platform/report/page_model.h"
#include "printing/work_page.h"
#include "support/print_check.h"

namespace {

using namespace worktest;

using printcheck::render;
using printcheck::shown;

// A plain member of each test rather than a gtest fixture. Documents written through s.exec land
// in the embedded file, while s.shop->exec writes to the main database. A test stores a header
// with doc and its lines with line, names the document with handOff, then renders a form, which
// picks up the handed-over number, kind and variant. The place word and number set here are
// globals as well, so they have to be in place before rendering.
struct PrintFixture {
  Shop s;
  PrintFixture() {
    s.addCustomer("customer", "C001", "คุณสมหญิง ใจดี");
    // There is no where clause, so every customer in the file gets this address; C001 then prints
    // as "บ้านเลขที่ C001 ตำบลช้างคลาน เชียงใหม่ 50100 Tel. 053-111222".
    s.exec("update customer set cust_add2 = 'ตำบลช้างคลาน', cust_zip = '50100', cust_tel = '053-111222'");
    s.set("line1", "1");
    s.set("line4", "0");
    globals().print_place_word = QStringLiteral("ห้อง");
    globals().place_no_text = QStringLiteral("12");
  }
  // The table name is put in with arg because SQL cannot bind an identifier; the values are bound.
  // The discount is an amount: 10 on a document of 100 leaves 90. The other header fields are the
  // same for every document, the party name included, whatever cust is.
  void doc(const QString &table, const QString &no, const QString &cust, double discount = 0) {
    s.exec(QStringLiteral("insert into %1 (inv_no, cust_no, cust_name, inv_date, due_date, cust_cre, sale_no, tax_rate, "
                          "discount, cust_disc, ref_order) values (:n, :c, 'คุณสมหญิง ใจดี', '01/03/2568', '31/03/2568', "
                          "'30 ว.', '001', 7, :d, 5, 'PO-9')").arg(table),
           {{":n", no}, {":c", cust}, {":d", discount}});
  }
  // The stored price is qty times unit price, for example 2 x 50 = 100. disc goes only into its
  // own column and does not lower it. The product number is used twice, so "P1" also gives the
  // name "สินค้า P1".
  void line(const QString &table, const QString &no, const QString &pro, double qty, double price, double disc = 0,
            double rate = 7, const QString &attrib = {}) {
    s.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, "
                          "tax_rate, attrib) values (:n, :p, 'สินค้า ' || :p, :q, 'ชิ้น', :u, :d, :pr, :r, :a)").arg(table),
           {{":n", no}, {":p", pro}, {":q", qty}, {":u", price}, {":d", disc}, {":pr", qty * price}, {":r", rate}, {":a", attrib}});
  }
  void handOff(const QString &no, int kind, int variant) { printcheck::setHandOff(no, kind, variant); }
};

TEST(EmbeddedPrints, TheLetterMembersReadTheEmbeddedFileWithThisFamilysTitlesAndThePlace) {
  PrintFixture f;
  f.s.set("type_vat", "0");
  f.doc("invoice", "SALE2000001", "C001");
  f.line("invoice1", "SALE2000001", "P1", 1, 100);
  // The main database holds another document under the same number: never printed.
  f.s.shop->exec("insert into invoice (inv_no, cust_name) values ('SALE2000001', 'ผิดแฟ้ม')");
  // The second argument is the kind, the third the variant. For these sales documents variant 1
  // gives the delivery titles and variant 2 the receipt.
  f.handOff("SALE2000001", 2, 1);
  const report::Document d = render<TPrnDO8>();
  EXPECT_EQ(shown(d, "PartyName"), QStringLiteral("คุณสมหญิง ใจดี"));
  EXPECT_EQ(shown(d, "TitleTh"), QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี"));
  EXPECT_EQ(shown(d, "TitleEn"), "TAX INVOICE");
  EXPECT_EQ(shown(d, "PlaceLabel"), QStringLiteral("ห้อง  12"));
  // This form splits the number into prefix, kind digit and running number; the bilingual set
  // below prints the same number unsplit.
  EXPECT_EQ(shown(d, "DocNo"), "SALE-2-000001");
  EXPECT_EQ(shown(d, "Sum"), "100.00");
  EXPECT_EQ(shown(d, "Vat"), "7.00");
  // With type_vat at 0 the tax is added on top for kind 2: 100.00 at 7 % gives 7.00, together
  // 107.00, and the words below spell out that total.
  EXPECT_EQ(shown(d, "GrandTotal"), "107.00");
  EXPECT_EQ(shown(d, "Words"), QStringLiteral("< หนึ่งร้อยเจ็ดบาทถ้วน>"));
  EXPECT_EQ(shown(d, "SigCashier"), "<none>");

  // Kind 1: the header discount, no VAT amount; the receipt has the collector and the payment block.
  f.doc("invoice", "SALE1000001", "C001", 10);
  f.line("invoice1", "SALE1000001", "P1", 1, 100);
  f.handOff("SALE1000001", 1, 2);
  const report::Document r = render<TPrnDO9>();
  EXPECT_EQ(shown(r, "TitleTh"), QStringLiteral("ใบเสร็จรับเงิน"));
  EXPECT_EQ(shown(r, "Discount"), "10.00");
  EXPECT_EQ(shown(r, "GrandTotal"), "90.00");
  // The item may be left out or be present but blank; both count as no VAT amount.
  EXPECT_TRUE(shown(r, "Vat") == "<none>" || shown(r, "Vat").isEmpty());
  EXPECT_EQ(shown(r, "SigCashier"), QStringLiteral("ผู้รับเงิน"));
  EXPECT_NE(shown(r, "PayCash"), "<none>");
  EXPECT_EQ(shown(r, "LineNo"), "1");

  // The half-Letter members read the embedded file too.
  f.handOff("SALE2000001", 2, 1);
  const report::Document h = render<TPrnDO9s>();
  EXPECT_TRUE(h.texts().join(' ').contains(QStringLiteral("คุณสมหญิง ใจดี")));
  // Searches every text of the document, because a name from the wrong database could turn up in
  // any item.
  EXPECT_FALSE(h.texts().join(' ').contains(QStringLiteral("ผิดแฟ้ม")));
  EXPECT_EQ(shown(h, "TitleTh"), QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี"));
  EXPECT_EQ(shown(h, "SigCashier"), QStringLiteral("ผู้ส่งของ"));
  EXPECT_EQ(shown(h, "SigParty"), QStringLiteral("ผู้รับของ"));
  EXPECT_EQ(shown(h, "PlaceLabel"), QStringLiteral("ห้อง  12"));
  // From here on the handed-over document is the kind 1 one, also for both forms in the footer
  // check below.
  f.handOff("SALE1000001", 1, 1);
  EXPECT_EQ(shown(render<TPrnDO4s>(), "TitleTh"), QStringLiteral("ใบส่งของ"));

  // The place in the footer of both half-Letter members stands clear of every other footer text.
  for (const report::Document &doc : {render<TPrnDO9s>(), render<TPrnDO4s>()}) {
    const report::Item *place = doc.find("PlaceLabel");
    ASSERT_NE(place, nullptr);
    // An empty rectangle intersects nothing, so without this a label of no height would pass the
    // overlap check.
    EXPECT_GT(place->rect.height(), 0.0);
    // Only the first page's footer is looked at. Blank texts are left out because they print
    // nothing that could collide.
    for (const report::Item *it : doc.pages.front().itemsOf(report::BandType::PageFooter))
      if (it != place && it->kind == report::ItemKind::Text && !it->text.isEmpty())
        EXPECT_FALSE(it->rect.intersects(place->rect)) << it->name.toStdString() << " " << it->text.toStdString();
  }
}

TEST(EmbeddedPrints, TheBilingualSetPrintsItsThaiAndEnglishTexts) {
  PrintFixture f;
  f.s.set("type_vat", "0");
  f.doc("invoice", "SALE2000001", "C001");
  // The last argument is the line's detail, which is printed after the product name: "สินค้า P1
  // SN-1".
  f.line("invoice1", "SALE2000001", "P1", 1, 100, 0, 7, "SN-1");
  f.line("invoice1", "SALE2000001", "P2", 2, 50);
  f.handOff("SALE2000001", 2, 1);
  const report::Document d = render<TPrnDO1>();
  struct Pair { const char *name, *text; };
  // The amounts come from the two lines: 1 x 100 + 2 x 50 = 200.00, 7 % of it is 14.00, together
  // 214.00.
  const Pair pairs[] = {
      {"TitleTh", "ใบส่งสินค้าและใบกำกับภาษี"}, {"TitleEn", "TAX INVOICE"},
      {"CapPartyName", "ลูกค้า"},              {"CapPartyNameEn", "CUSTOMER  NAME"},
      {"CapPartyNo", "รหัสลูกค้า"},            {"CapPartyNoEn", "CUSTOMER NO."},
      {"CapAddress", "ที่อยู่"},                {"CapAddressEn", "ADDRESS"},
      {"CapRef", "เลขที่ใบสั่งลูกค้า"},         {"CapRefEn", "PURCHASE ORDER NO."},
      {"CapCredit", "เงื่อนไขการชำระเงิน"},     {"CapCreditEn", "TERMS"},
      {"CapDue", "วันครบกำหนด"},              {"CapDueEn", "DUE DATE"},
      {"CapTaxRate", "อัตราภาษี"},             {"CapTaxRateEn", "TAX RATE"},
      {"CapSale", "พนักงานขาย"},              {"CapSaleEn", "SALESMAN"},
      {"HeadNo", "ที่"},                      {"HeadNoEn", "NO."},
      {"HeadName", "รายการ"},                 {"HeadNameEn", "DESCRIPTION"},
      {"HeadPrice", "ราคา/หน่วย"},            {"HeadPriceEn", "UNIT PRICE"},
      {"CapSum", "รวม  [ SUB TOTAL ]"},        {"CapGrand", "รวมเงิน  [ GRAND TOTAL ]"},
      {"CapVat", "ภาษี  [ VAT ]"},             {"SigSender", "ผู้ส่งของ"},
      {"SigSenderEn", "SENDER"},              {"SigReceiver", "ผู้รับของ"},
      {"SigReceiverEn", "RECEIVER"},          {"DocNo", "SALE2000001"},
      {"PlaceLabel", "ห้อง  12"},             {"Sum", "200.00"},
      {"Vat", "14.00"},                       {"GrandTotal", "214.00"},
      {"PartyAddress", "บ้านเลขที่ C001 ตำบลช้างคลาน เชียงใหม่ 50100 Tel. 053-111222"},
  };
  for (const Pair &p : pairs) EXPECT_EQ(shown(d, p.name), QString::fromUtf8(p.text)) << p.name;
  // The collector only on the receipt; lines numbered in print order, the name with its detail.
  EXPECT_EQ(shown(d, "SigCollector"), "<none>");
  const auto names = d.findAll("ProName");
  // Has to stop the test on failure, since names[0] is read next.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0]->text, QStringLiteral("สินค้า P1 SN-1"));
  EXPECT_EQ(d.findAll("LineNo").back()->text, "2");

  // The same stored document is printed again; only the handed-over variant and the form change.
  f.handOff("SALE2000001", 2, 2);
  const report::Document r = render<TPrnDO2>();
  EXPECT_EQ(shown(r, "TitleEn"), "RECEIPT/TAX INVOICE");
  EXPECT_EQ(shown(r, "SigCollectorEn"), "COLLECTION");
  EXPECT_EQ(shown(r, "HeadProNoEn"), "PRODUCT_CODE");
  EXPECT_EQ(shown(r, "ProNo"), "P1");

  // Variant 0 of kind 2: the data alone, no titles, captions or signatures.
  f.handOff("SALE2000001", 2, 0);
  const report::Document s = render<TPrnDO1>();
  EXPECT_EQ(shown(s, "CapPartyName"), "<none>");
  EXPECT_EQ(shown(s, "SigReceiver"), "<none>");
  EXPECT_EQ(shown(s, "PartyName"), QStringLiteral("คุณสมหญิง ใจดี"));
  // As with the VAT amount above, a title may be missing or blank.
  for (const char *t : {"TitleTh", "TitleEn"}) EXPECT_TRUE(shown(s, t) == "<none>" || shown(s, t).isEmpty()) << t;
}

TEST(EmbeddedPrints, PurchaseOrdersAndQuotationsPrintTheirOwnTitlesAndParty) {
  PrintFixture f;
  f.s.set("type_vat", "0");
  // A purchase order's party is a supplier, so S001 goes into supply and not into customer.
  f.s.addCustomer("supply", "S001", "บริษัท ผู้ขาย จำกัด");
  f.doc("tmpord", "TORD6000001", "S001");
  f.line("tmpord1", "TORD6000001", "P1", 10, 25);
  f.handOff("TORD6000001", 6, 1);
  const report::Document o = render<TPrnORD3>();
  EXPECT_EQ(shown(o, "TitleTh"), QStringLiteral("ใบสั่งซื้อ"));
  EXPECT_EQ(shown(o, "CapVat"), QStringLiteral("ภาษี [VAT]"));
  EXPECT_EQ(shown(o, "Sum"), "250.00");
  EXPECT_EQ(shown(o, "Vat"), "17.50");
  // 10 x 25 = 250.00, plus 7 % = 17.50, makes 267.50.
  EXPECT_EQ(shown(o, "GrandTotal"), "267.50");
  EXPECT_EQ(shown(o, "SigParty"), QStringLiteral("ผู้สั่งซื้อ"));
  EXPECT_EQ(shown(o, "AckLine"), QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้"));

  f.doc("quotation", "TQUO7000001", "C001", 50);
  f.line("quotation1", "TQUO7000001", "P1", 5, 100);
  f.handOff("TQUO7000001", 7, 1);
  const report::Document q = render<TPrnQUO3>();
  EXPECT_EQ(shown(q, "TitleTh"), QStringLiteral("ใบเสนอราคา"));
  EXPECT_EQ(shown(q, "SigParty"), QStringLiteral("ผู้เสนอราคา"));
  EXPECT_EQ(shown(q, "AckLine"), "<none>");
  EXPECT_EQ(shown(q, "Discount"), "50.00");
  // 5 x 100 = 500 less the header discount of 50 is 450.00. No tax is added, although the header
  // and the line both carry a rate of 7.
  EXPECT_EQ(shown(q, "GrandTotal"), "450.00");
  EXPECT_EQ(shown(q, "PartyAdd1"), QStringLiteral("บ้านเลขที่ C001 ตำบลช้างคลาน"));
}

TEST(EmbeddedPrints, TworkPrintsTheClosedAccountThroughTheLayoutOfItsSettings) {
  PrintFixture f;
  f.s.set("line5", "1");
  f.s.set("view1", "0");
  f.s.set("pos_print", "1");
  f.s.addStaff("001", "สมชาย");
  fwtest::Dialogs dlgs;
  fwtest::Main m(1);
  int printed = 0;
  QString form;
  // The window registry is shared by the whole process, so the real factory is kept here and put
  // back after the print.
  const auto old = windows::factoryOf("TPrnDO8");
  windows::unregisterWindow("TPrnDO8");
  windows::registerWindow("TPrnDO8", [&]() -> QWidget * {
    ++printed;
    form = globals().print_doc_no + "/" + QString::number(globals().print_doc_variant);
    return nullptr;
  });
  Twork *w = openWork(m);
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  typeEnter(w, "Edit2", "C001");
  // Answers are queued before the click because the dialog is opened and answered while the click
  // is still running.
  dlg::Script::queueInput("000001");
  click(w, "Button88");
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button12");
  windows::unregisterWindow("TPrnDO8");
  windows::registerWindow("TPrnDO8", old);
  EXPECT_EQ(printed, 1);
  // The expected text is number/variant: the first kind 1 document, printed as variant 2, the
  // receipt.
  EXPECT_EQ(form, "SALE1000001/2");
  // The document set has no form for the slip layouts.
  w->cfg.entryLayout = shop::BillLayout::SlipDetailSum;   // line5 "6"
  // Drops the boxes recorded while the account was closed, so the comparison below sees only what
  // this second print says.
  dlg::Script::clearRecords();
  w->SpeedButton7Click();
  EXPECT_EQ(messages(), QStringList{work::msgs::noSet});
}

// The service slips a device document prints read that document and device from the embedded file.
TEST(EmbeddedPrints, AServiceSlipStartedForADeviceDocumentPrintsItsOwnLinesAndDevice) {
  PrintFixture f;
  f.doc("invoice", "SALE1000001", "C001");
  f.line("invoice1", "SALE1000001", "P1", 2, 50);
  // The same number with another name in the main database, so reading the wrong one shows up in
  // the printed text.
  f.s.shop->exec("insert into invoice (inv_no, cust_name) values ('SALE1000001', 'ผิดแฟ้ม')");
  f.handOff("SALE1000001", 1, 1);
  globals().print_place_no = "12";
  // This form is not one of the embedded print family; it is pointed at the embedded file through
  // the global connection string.
  globals().print_conn_string = embedded::connString(embedded::filePath());
  const report::Document d = render<TrWork_Page>();
  // Reset straight after rendering, before any check, because the global would otherwise still
  // name this shop's file for later prints.
  globals().print_conn_string.clear();
  const QString all = d.texts().join(' ');
  EXPECT_TRUE(all.contains(QStringLiteral("สินค้า P1"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("ผิดแฟ้ม")));
  // The place number comes from the print_place_no global, printed with "# " in front.
  EXPECT_EQ(shown(d, "PlaceNo"), "# 12");
}

} // namespace
