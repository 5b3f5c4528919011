// The purchase order and stock-in print forms on fixture rows of tmpord/tmpord1 and order0/order1:
// titles and captions by kind and variant, totals and words, the supplier block, the line bands,
// the stationery, logo and date rules, margins, and the release of the print window.
#include "printing/prn_ord.h"

#include "support/print_check.h"
#include "support/test_shop.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using printcheck::CaptureScope;
using printcheck::printed;
using report::Capture;
using report::Document;

// The fixture data is chosen so that mistakes show: the first address piece carries blanks at both
// ends, the fax is empty, and the register's name differs from the name that addHeader writes. The
// prints are expected to trim the address, to leave out a fax part, and to take the name from the
// document header.
void addSupplier(TestShop &shop, const QString &no) {
  shop.exec("insert into supply (cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax) "
            "values (:n, 'ร้านค้าส่งทดสอบ', ' 99 ถนนห้วยแก้ว ', 'ตำบลสุเทพ', 'เชียงใหม่', '50200', '053-111222', '')",
            {{":n", no}});
}

// A document header in order0 or tmpord.
void addHeader(TestShop &shop, const QString &table, const QString &no, const QString &supplier, double discount = 0,
               double taxRate = 7) {
  // A table name cannot be a bound value in SQL, so it is put into the text, while the values go
  // through named parameters. The dates, sale number, reference and credit term are fixed here,
  // and the tests compare the print with exactly these strings.
  shop.exec(QStringLiteral("insert into %1 (inv_no, inv_date, cust_no, cust_name, sale_no, ref_order, cust_cre, "
                           "due_date, tax_rate, discount) values (:no, '05/01/2569', :c, 'ผู้ขายตามหัวเอกสาร', '0012', "
                           "'PO-77', '30 ว.', '04/02/2569', :t, :d)")
                .arg(table),
            {{":no", no}, {":c", supplier}, {":t", taxRate}, {":d", discount}});
}

// Tests fill this by position, and five doubles stand side by side, so a change in the order of
// the fields still compiles but moves the numbers. In the rows below price is the amount after the
// line discount: 2 x 40 less 25 % is given as 60.
struct Line {
  QString proNo, name;
  double qty, unitPrice, discount, price, taxRate;
  QString attrib, attrib2;
};

// The unit is the same on each row. Rows print in the order in which they are inserted, so the
// order of the addLine calls in a test decides what names[0], names[1] and so on refer to.
void addLine(TestShop &shop, const QString &table, const QString &no, const Line &l) {
  shop.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, discount, price, "
                           "tax_rate, attrib, attrib2) values (:no, :p, :n, :q, 'ชิ้น', :u, :d, :pr, :t, :a, :a2)")
                .arg(table),
            {{":no", no},
             {":p", l.proNo},
             {":n", l.name},
             {":q", l.qty},
             {":u", l.unitPrice},
             {":d", l.discount},
             {":pr", l.price},
             {":t", l.taxRate},
             {":a", l.attrib},
             {":a2", l.attrib2}});
}

// Creates the print window as the purchase window does and renders its report.
Document render(const QString &cls, const QString &docNo, int kind, int variant) {
  // The hand-off must be set before the window exists, because the window copies it at creation.
  // With the two steps swapped, the form would print whatever document, kind and variant an
  // earlier call had left behind.
  printcheck::setHandOff(docNo, kind, variant);
  return printcheck::renderByName<printing::PrintHost>(cls);
}

// The tests on this fixture are written with TEST_P, so they run through the VELMORA_BOTH_ENGINES
// line below them. The later fixtures of this file use TEST_F and run once, on SQLite.
class PurchaseFormTest : public ShopFixture {};

TEST_P(PurchaseFormTest, PurchaseOrderOnFixtureRows) {
  shop->setSetting("of_name", QStringLiteral("บริษัท ทดสอบ จำกัด"));
  // The blanks around this value and around of_tel are part of the test. The print must trim them,
  // yet keep the form's own spacing: one blank after the postcode in OfAddress and one before
  // "Tel." in OfContact.
  shop->setSetting("of_add1", QStringLiteral(" 1 ถนนนิมมาน "));
  shop->setSetting("of_add2", QStringLiteral("สุเทพ"));
  shop->setSetting("of_add4", QStringLiteral("เชียงใหม่"));
  shop->setSetting("of_zip", "50200");
  shop->setSetting("of_tel", " 053-000000 ");
  shop->setSetting("of_taxid", "0505550000123");
  // With "0" the VAT is added to the line amounts, so the line of 100.00 leads to 107.00. The
  // totals expected below depend on this setting.
  shop->setSetting("type_vat", "0");
  shop->setSetting("prn_top", 6);
  shop->setSetting("prn_left", 4);
  addSupplier(*shop, "00007");
  addHeader(*shop, "tmpord", "TORD6000001", "00007");
  addLine(*shop, "tmpord1", "TORD6000001", {"P001", QStringLiteral("กาแฟคั่ว"), 2, 50, 0, 100, 7, "", ""});
  // A second document's line must not print.
  addHeader(*shop, "tmpord", "TORD6000002", "00007");
  // If the form did not select its lines by document number, this row would give a second ProName
  // and raise the sum from 100.00 to 101.00.
  addLine(*shop, "tmpord1", "TORD6000002", {"P999", QStringLiteral("ไม่ใช่เอกสารนี้"), 1, 1, 0, 1, 7, "", ""});

  const Document d = render("TfPrnORD3", "TORD6000001", 6, 1);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.paperMm, QSizeF(215.9, 279.4));
  EXPECT_EQ(d.text("TitleTh"), QStringLiteral("ใบสั่งซื้อ"));
  EXPECT_EQ(d.text("TitleEn"), "");
  // The stored number is split for print after the fourth and the fifth character: TORD6000001
  // becomes TORD, 6 and 000001, joined by hyphens.
  EXPECT_EQ(d.text("DocNo"), "TORD-6-000001");
  EXPECT_EQ(d.text("CapPartyNo"), QStringLiteral("รหัสผู้ขาย"));
  EXPECT_EQ(d.text("CapPartyName"), QStringLiteral("ชื่อผู้ขาย"));
  EXPECT_EQ(d.text("PartyNo"), "00007");
  EXPECT_EQ(d.text("PartyName"), QStringLiteral("ผู้ขายตามหัวเอกสาร"));   // the header's name
  EXPECT_EQ(d.text("PartyAdd1"), QStringLiteral("99 ถนนห้วยแก้ว ตำบลสุเทพ"));
  EXPECT_EQ(d.text("PartyAdd2"), QStringLiteral(" เชียงใหม่ 50200 Tel. 053-111222"));
  EXPECT_EQ(d.text("RefOrder"), "PO-77");
  EXPECT_EQ(d.text("InvDate"), "05/01/2569");
  EXPECT_EQ(d.text("DueDate"), "04/02/2569");
  EXPECT_EQ(d.text("SaleNo"), "0012");
  EXPECT_EQ(d.text("CustCre"), QStringLiteral("30 ว."));
  EXPECT_EQ(d.text("OfName"), QStringLiteral("บริษัท ทดสอบ จำกัด"));
  EXPECT_EQ(d.text("OfAddress"), QStringLiteral("1 ถนนนิมมาน สุเทพ เชียงใหม่ 50200 "));
  EXPECT_EQ(d.text("OfContact"), QStringLiteral(" Tel. 053-000000"));
  EXPECT_EQ(d.text("OfTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0505550000123"));

  // One line of 100.00 at 7 % on top: sum 100.00, VAT 7.00, grand total 107.00.
  auto names = d.findAll("ProName");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0]->text, QStringLiteral("กาแฟคั่ว"));
  EXPECT_EQ(d.text("ProNo"), "P001");
  EXPECT_EQ(d.text("ProQty"), "2.00");
  EXPECT_EQ(d.text("ProUnit"), QStringLiteral("ชิ้น"));
  EXPECT_EQ(d.text("UnitPrice"), "50.00");
  // The line discount prints as a bare number without decimals and shows a zero, whereas a bill
  // discount of zero leaves its place in the totals empty.
  EXPECT_EQ(d.text("LineDisc"), "0");
  EXPECT_EQ(d.text("Price"), "100.00");
  EXPECT_EQ(d.text("Sum"), "100.00");
  EXPECT_EQ(d.text("Discount"), "");
  EXPECT_EQ(d.text("AfterDiscount"), "100.00");
  EXPECT_EQ(d.text("CapVat"), QStringLiteral("ภาษี [VAT]"));
  EXPECT_EQ(d.text("VatRate"), "7");
  EXPECT_EQ(d.text("VatPercent"), "%");
  EXPECT_EQ(d.text("Vat"), "7.00");
  EXPECT_EQ(d.text("GrandTotal"), "107.00");
  // A blank follows the opening bracket when there is an amount. The words for zero, checked in
  // the missing-document test, have no such blank.
  EXPECT_EQ(d.text("Words"), QStringLiteral("< หนึ่งร้อยเจ็ดบาทถ้วน>"));

  // Margins from the settings: items stand at prn_left / prn_top from the paper's edge.
  const report::Item *title = d.find("TitleTh");
  ASSERT_TRUE(title);
  // An item's rectangle is measured from the paper's edge, so the expected place is the margin
  // plus the item's own offset in its band: 4 + 59.0 = 63.0 across and 6 + 2.4 = 8.4 down. The
  // tolerance allows for floating-point sums.
  EXPECT_NEAR(title->rect.left(), 4 + 59.0, 1e-6);
  EXPECT_NEAR(title->rect.top(), 6 + 2.4, 1e-6);
  // The footer stands on the bottom margin 12.5 - 6.
  const report::Item *rule = d.find("FooterRule");
  ASSERT_TRUE(rule);
  // The footer is placed from the bottom of the paper upwards. With prn_top 6 the bottom margin is
  // 6.5, so the 81.8 high footer starts at 191.1 and its rule lies 0.3 lower, at 191.4.
  EXPECT_NEAR(rule->rect.top(), 279.4 - 6.5 - 81.8 + 0.3, 1e-6);
}

TEST_P(PurchaseFormTest, StockInOnFixtureRowsWithBatchLinesAndBillDiscount) {
  addSupplier(*shop, "00003");
  // The header keeps the default tax rate of 7 although the document is printed as kind 3. That
  // kind has no VAT row, so the rate must not reach the totals: 120 less the bill discount of 20
  // stays 100.00.
  addHeader(*shop, "order0", "PURC3000045", "00003", 20);
  addLine(*shop, "order1", "PURC3000045", {"A1", QStringLiteral("แป้ง"), 1, 50, 0, 50, 0, "LOT-7", ""});
  addLine(*shop, "order1", "PURC3000045", {"A2", QStringLiteral("น้ำตาล"), 2, 40, 25, 60, 0, "", ""});
  addLine(*shop, "order1", "PURC3000045", {"A3", QStringLiteral("เนย"), 1, 10, 0, 10, 0, "SN-1", "EXP-2570"});

  const Document d = render("TfPrnORD8", "PURC3000045", 3, 1);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.text("TitleTh"), QStringLiteral("ใบซื้อ - นำเข้า"));
  EXPECT_EQ(d.text("AckLine"), QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้"));
  EXPECT_EQ(d.text("SigParty"), QStringLiteral("ผู้สั่งซื้อ"));
  EXPECT_EQ(d.text("SigManager"), QStringLiteral("ผู้จัดการ"));
  EXPECT_FALSE(printed(d, "PayCaption"));
  EXPECT_EQ(d.text("DocNo"), "PURC-3-000045");

  // Lines in auto order; nets 50 + 60 + 10 = 120, bill discount 20, no VAT row.
  auto names = d.findAll("ProName");
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0]->text, QStringLiteral("แป้ง"));
  EXPECT_EQ(names[1]->text, QStringLiteral("น้ำตาล"));
  EXPECT_EQ(names[2]->text, QStringLiteral("เนย"));
  EXPECT_EQ(d.findAll("LineDisc")[1]->text, "25");
  EXPECT_EQ(d.text("Sum"), "120.00");
  EXPECT_EQ(d.text("Discount"), "20.00");
  EXPECT_EQ(d.text("AfterDiscount"), "100.00");
  EXPECT_EQ(d.text("GrandTotal"), "100.00");
  EXPECT_EQ(d.text("CapVat"), "");
  EXPECT_EQ(d.text("VatRate"), "");
  EXPECT_EQ(d.text("Vat"), "");
  EXPECT_EQ(d.text("Words"), QStringLiteral("< หนึ่งร้อยบาทถ้วน>"));

  // Band heights: a batch number alone gives the 51-pixel band with one attribute line; both
  // attributes the 69-pixel band; none the 25-pixel band.
  EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), report::px(51), 1e-6);
  EXPECT_NEAR(names[2]->rect.top() - names[1]->rect.top(), report::px(25), 1e-6);
  auto a1 = d.findAll("Attrib1");
  auto a2 = d.findAll("Attrib2");
  // The line without attributes prints no Attrib1 item, which is why three lines give two of them.
  // The list follows the order of the lines, so its second entry belongs to the third line.
  ASSERT_EQ(a1.size(), 2u);
  EXPECT_EQ(a1[0]->text, "LOT-7");
  EXPECT_EQ(a1[1]->text, "SN-1");
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_EQ(a2[0]->text, "EXP-2570");
  EXPECT_NEAR(a2[0]->rect.top() - names[2]->rect.top(), 11.6, 1e-6);
}

VELMORA_BOTH_ENGINES(PurchaseFormTest);

// For the text fields nullptr and "" mean different things: nullptr expects an item that is absent
// from the page, "" an item that is on the page with empty text. The rows are filled by position.
struct CaptionCase {
  const char *form;
  int kind, variant;
  const char *titleTh, *titleEn;   // nullptr: the line is not printed
  const char *vatCaption;          // text of CapVat (nullptr: not printed)
  const char *vatRate;             // text of VatRate
  const char *ack, *party;         // nullptr: not printed
  bool manager, payment, rules;
};

class PurchaseFormCaptions : public SQLiteShopFixture {};

TEST_F(PurchaseFormCaptions, TitlesAndCaptionsByKindAndVariant) {
  addSupplier(*shop, "00001");
  // TfPrnORD3 prints from the tmpord tables and TfPrnORD8 from the order tables, so the same
  // document is stored in both and one number serves the whole table of cases. Its fifth character
  // is 0 throughout, so captions and totals must follow the kind handed over, not the number.
  for (const char *t : {"tmpord", "order0"}) addHeader(*shop, t, "DOCX0000001", "00001");
  for (const char *t : {"tmpord1", "order1"})
    addLine(*shop, t, "DOCX0000001", {"P1", QStringLiteral("สินค้า"), 1, 100, 0, 100, 7, "", ""});

  const char *ord = "ใบสั่งซื้อ";
  const char *in = "ใบซื้อ - นำเข้า";
  const char *vat = "ภาษี [VAT]";
  const char *deliver = "*** จัดส่งสินค้าตามรายการข้างบนนี้";
  const char *got = "** ได้รับสินค้าตามรายการข้างบนนี้แล้ว";
  // TfPrnORD3 has captions for kinds 5 and 6, TfPrnORD8 for kinds 3 and 4. A kind that belongs to
  // the other form prints empty titles and no signature places. Variant 0 of a VAT kind loses the
  // VAT caption but keeps the rate, because the rate is data.
  const CaptionCase cases[] = {
      {"TfPrnORD3", 5, 1, ord, "", "", "", deliver, "ผู้สั่งซื้อ", true, false, true},
      {"TfPrnORD3", 5, 2, "ใบเสร็จรับเงิน", "RECEIPT", "", "", got, "ผู้รับของ", true, true, true},
      {"TfPrnORD3", 6, 1, ord, "", vat, "7", deliver, "ผู้สั่งซื้อ", true, false, true},
      {"TfPrnORD3", 6, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", vat, "7", got, "ผู้รับของ", true, true,
       true},
      {"TfPrnORD3", 5, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, false, false, false},
      {"TfPrnORD3", 6, 0, nullptr, nullptr, nullptr, "7", nullptr, nullptr, false, false, false},
      {"TfPrnORD3", 3, 1, "", "", "", "", nullptr, nullptr, false, false, false},
      {"TfPrnORD8", 3, 1, in, "", "", "", deliver, "ผู้สั่งซื้อ", true, false, true},
      {"TfPrnORD8", 3, 2, in, "", "", "", got, "ผู้รับของ", true, true, true},
      {"TfPrnORD8", 4, 1, in, "", vat, "7", deliver, "ผู้สั่งซื้อ", true, false, true},
      {"TfPrnORD8", 4, 2, in, "", vat, "7", got, "ผู้รับของ", true, true, true},
      {"TfPrnORD8", 3, 0, nullptr, nullptr, nullptr, "", nullptr, nullptr, false, false, false},
      {"TfPrnORD8", 4, 0, nullptr, nullptr, nullptr, "7", nullptr, nullptr, false, false, false},
      {"TfPrnORD8", 6, 2, "", "", "", "", nullptr, nullptr, false, false, false},
  };
  // Presence is checked apart from the text, so an item printed empty is not mistaken for one left
  // out. The where string names the form, kind and variant, since the loop passes through the same
  // checks for all cases.
  auto expectText = [](const Document &d, const char *name, const char *want, const std::string &where) {
    if (!want) {
      EXPECT_FALSE(printed(d, name)) << where << " " << name << " printed: " << d.text(name).toStdString();
    } else {
      EXPECT_TRUE(printed(d, name)) << where << " " << name;
      EXPECT_EQ(d.text(name), QString::fromUtf8(want)) << where << " " << name;
    }
  };
  for (const auto &c : cases) {
    const std::string where = std::string(c.form) + " kind " + std::to_string(c.kind) + " variant " +
                              std::to_string(c.variant);
    const Document d = render(c.form, "DOCX0000001", c.kind, c.variant);
    ASSERT_EQ(d.pageCount(), 1) << where;
    expectText(d, "TitleTh", c.titleTh, where);
    expectText(d, "TitleEn", c.titleEn, where);
    expectText(d, "CapVat", c.vatCaption, where);
    expectText(d, "VatRate", c.vatRate, where);
    expectText(d, "AckLine", c.ack, where);
    expectText(d, "SigParty", c.party, where);
    expectText(d, "SigManager", c.manager ? "ผู้จัดการ" : nullptr, where);
    EXPECT_EQ(printed(d, "PayCaption"), c.payment) << where;
    EXPECT_EQ(printed(d, "PayCheque"), c.payment) << where;
    EXPECT_EQ(printed(d, "RuleParty"), c.rules) << where;
    EXPECT_EQ(printed(d, "RuleManager"), c.rules) << where;
    // Two signature places only, on every print.
    EXPECT_FALSE(printed(d, "SigStaff")) << where;
    EXPECT_FALSE(printed(d, "SigCashier")) << where;
    EXPECT_FALSE(printed(d, "RuleStaff")) << where;
    EXPECT_FALSE(printed(d, "RuleCashier")) << where;
    // Variant 0 is the data alone; the establishment and the amounts always print.
    EXPECT_EQ(printed(d, "PartyBox"), c.variant != 0) << where;
    EXPECT_EQ(printed(d, "CapSum"), c.variant != 0) << where;
    EXPECT_TRUE(printed(d, "OfTaxId")) << where;
    // Even kinds carry VAT and odd ones do not, although the stored line has a rate of 7 in both.
    // This holds for TfPrnORD8 with kind 6 too, where the VAT caption and rate are empty but the
    // total is still 107.00.
    EXPECT_EQ(d.text("GrandTotal"), c.kind % 2 == 0 ? "107.00" : "100.00") << where;
  }
}

class PurchaseFormRules : public SQLiteShopFixture {
protected:
  // The tests below rely on this one document with a single line of 100.00. The page test adds its
  // 40 lines to it, and the preview test recognises the document by its total.
  void arrange() override {
    addSupplier(*shop, "00001");
    addHeader(*shop, "tmpord", "TORD5000001", "00001");
    addLine(*shop, "tmpord1", "TORD5000001", {"P1", QStringLiteral("สินค้า"), 1, 100, 0, 100, 0, "", ""});
  }
};

TEST_F(PurchaseFormRules, PreprintedPaperHidesFramesHeadingsCaptionsAndRules) {
  shop->setSetting("line1", "0");
  // Kind 6, variant 2 puts both titles, the VAT row and the signature rules on plain paper, so an
  // item missing here is missing because of line1. The second render with line1 "1" confirms that
  // these items exist for this kind.
  const Document d = render("TfPrnORD3", "TORD5000001", 6, 2);
  for (const char *n : {"PartyBox", "PartyDivider", "HeadBox", "FooterRule", "TotalBox", "CapPartyNo", "HeadName",
                        "CapSum", "CapGrand", "CapVat", "VatPercent", "RuleParty", "RuleManager"})
    EXPECT_FALSE(printed(d, n)) << n;
  for (const char *n : {"TitleTh", "TitleEn", "OfName", "OfAddress", "OfContact", "OfTaxId", "SigParty", "SigManager",
                        "Vat", "VatRate", "GrandTotal"})
    EXPECT_TRUE(printed(d, n)) << n;

  // Plain paper shows them again on the next print of the same kind of window.
  shop->setSetting("line1", "1");
  const Document plain = render("TfPrnORD3", "TORD5000001", 6, 2);
  for (const char *n : {"PartyBox", "HeadBox", "CapSum", "CapVat", "VatPercent", "RuleParty"}) EXPECT_TRUE(printed(plain, n)) << n;
}

TEST_F(PurchaseFormRules, LogoDatesAndMargins) {
  // line4 "0": no logo (and no logo.bmp needed), the name line at the left edge.
  shop->setSetting("line4", "0");
  shop->setSetting("prn_top", 30);
  // With a left margin of 0 the measured left edge of OfName is its own offset on the form, so 2.6
  // without a logo and 22.2 beside one can be compared directly.
  shop->setSetting("prn_left", 0);
  QFile::remove(shop->file("logo.bmp"));
  Document d = render("TfPrnORD3", "TORD5000001", 5, 1);
  EXPECT_FALSE(printed(d, "QRImage1"));
  ASSERT_TRUE(d.find("OfName"));
  EXPECT_NEAR(d.find("OfName")->rect.left(), 2.6, 1e-6);
  // prn_top 30 gives a bottom margin of 0: the footer ends on the paper's edge.
  EXPECT_NEAR(d.find("FooterRule")->rect.top(), 279.4 - 81.8 + 0.3, 1e-6);

  {
    std::unique_ptr<QWidget> w(windows::create("TfPrnORD8"));
    auto &rep = dynamic_cast<printing::PrintHost *>(w.get())->mainReport();
    // The margins are read after prepare(), because they come from the settings at print time. The
    // bottom margin is 12.5 less prn_top but not below 0, so a top of 30 gives 0 here.
    rep.prepare();
    EXPECT_DOUBLE_EQ(rep.topMargin(), 30);
    EXPECT_DOUBLE_EQ(rep.leftMargin(), 0);
    EXPECT_DOUBLE_EQ(rep.bottomMargin(), 0);
    EXPECT_DOUBLE_EQ(rep.rightMargin(), 5.1);
  }

  // A shown logo that cannot be read stops the print.
  shop->setSetting("line4", "1");
  // This check has to come before the logo is saved below, since it depends on logo.bmp being
  // absent.
  EXPECT_THROW(render("TfPrnORD3", "TORD5000001", 5, 1), AppError);

  QImage logo(8, 8, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(shop->file("logo.bmp"), "BMP"));
  d = render("TfPrnORD3", "TORD5000001", 5, 1);
  ASSERT_TRUE(d.find("QRImage1"));
  EXPECT_FALSE(d.find("QRImage1")->image.isNull());
  EXPECT_NEAR(d.find("OfName")->rect.left(), 22.2, 1e-6);

  // hide_date "0" leaves both dates unprinted; any other value prints them.
  shop->setSetting("hide_date", "0");
  d = render("TfPrnORD3", "TORD5000001", 5, 1);
  EXPECT_FALSE(printed(d, "InvDate"));
  EXPECT_FALSE(printed(d, "DueDate"));
  shop->setSetting("hide_date", "2");
  d = render("TfPrnORD3", "TORD5000001", 5, 1);
  EXPECT_EQ(d.text("InvDate"), "05/01/2569");
}

TEST_F(PurchaseFormRules, UnknownSupplierAndMissingDocument) {
  // The header names a supplier that has no row in supply. The number still prints, as it comes
  // from the header, while the address lines, which come from the register, stay empty.
  addHeader(*shop, "tmpord", "TORD5000002", "99999");
  Document d = render("TfPrnORD3", "TORD5000002", 5, 1);
  EXPECT_EQ(d.text("PartyNo"), "99999");
  EXPECT_EQ(d.text("PartyAdd1"), "");
  EXPECT_EQ(d.text("PartyAdd2"), "");

  // A number with no header row prints an empty document with totals of 0.00.
  d = render("TfPrnORD3", "TORD5999999", 5, 1);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_TRUE(d.findAll("ProName").empty());
  EXPECT_EQ(d.text("PartyName"), "");
  // No row supplies this number, so it can come from the hand-off alone.
  EXPECT_EQ(d.text("DocNo"), "TORD-5-999999");
  EXPECT_EQ(d.text("Sum"), "0.00");
  EXPECT_EQ(d.text("GrandTotal"), "0.00");
  EXPECT_EQ(d.text("Words"), QStringLiteral("<ศูนย์บาทถ้วน>"));
}

TEST_F(PurchaseFormRules, ManyLinesRepeatHeaderAndWholeTotalsOnEveryPage) {
  for (int i = 0; i < 40; ++i)
    addLine(*shop, "tmpord1", "TORD5000001", {QString("X%1").arg(i), QString("รายการ %1").arg(i), 1, 10, 0, 10, 0, "", ""});
  const Document d = render("TfPrnORD3", "TORD5000001", 5, 1);
  ASSERT_GE(d.pageCount(), 2);
  // The 40 lines added here join the one from arrange(), which gives 41 names and a total of 100 +
  // 40 x 10 = 500.00. Each page must show that full amount, not a subtotal of its own lines.
  EXPECT_EQ(d.findAll("ProName").size(), 41u);
  for (const auto &p : d.pages) {
    EXPECT_EQ(p.text("TitleTh"), QStringLiteral("ใบสั่งซื้อ"));
    EXPECT_EQ(p.text("GrandTotal"), "500.00");
  }
}

TEST_F(PurchaseFormRules, PreviewThenPrintFromPreviewAreIdenticalAndReleaseTheWindow) {
  CaptureScope cap;
  printcheck::setHandOff("TORD5000001", 5, 1);
  QPointer<QWidget> w = windows::create("TfPrnORD3");
  ASSERT_TRUE(w);
  // The window copied the hand-off when it was created.
  globals().print_doc_no = "TORD5999999";
  // The print has to be queued before preview() is called, so that the one call yields two
  // entries, the preview first and then the print made from it.
  Capture::queuePrintFromPreview(1);
  dynamic_cast<printing::PrintHost *>(w.data())->mainReport().preview();
  ASSERT_EQ(Capture::entries().size(), 2u);
  const Document &a = Capture::entries()[0].document;
  const Document &b = Capture::entries()[1].document;
  EXPECT_EQ(Capture::entries()[0].kind, "preview");
  EXPECT_EQ(Capture::entries()[1].kind, "print");
  EXPECT_EQ(a.texts(), b.texts());
  EXPECT_EQ(a.text("GrandTotal"), "100.00");
  // No event loop runs in the test, so a deletion requested with deleteLater() would stay pending.
  // This call delivers it, and the QPointer then turns null by itself if the window is really
  // gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

} // namespace
