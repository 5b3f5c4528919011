// The sales document prints: titles and captions by kind and variant, the receipt's page model
// for both kinds and both VAT styles, stationery, logo, margins and the half-Letter forms.
#include "sales_print_util.h"

#include "printing/prn_do4s.h"
#include "printing/prn_do8.h"

#include <QFile>
#include <QImage>

using namespace salesprint;

namespace {

// Stands for an item that is not on the page and must match what shown() returns in that case. It
// keeps an absent item apart from one printed with empty text, which compares equal to "".
const QString kNone = QStringLiteral("<none>");

// Only the customer is set up in advance. Each test writes its own bill, since the number, the
// discounts and the lines differ from test to test.
class SalesForms : public ShopFixture {
protected:
  void arrange() override { addCustomer(*shop, "0000001"); }
  // The fixture bill's header, written as it stands.
  Bill bill(const Bill &b = {}) {
    addBill(*shop, b);
    return b;
  }
  // The fixture bill with one line of 2 x 50 at 7 %, the base of the tables of titles and captions.
  Bill billOfOneLine() {
    const Bill b = bill();
    addLine(*shop, b.no, {"P1", "ข้าวผัด", 2, 50, 0, 100, 7});
    return b;
  }
};

// The item's text, or "<none>" where want is nullptr: the item is not printed.
void expectShown(const report::Document &doc, const char *name, const char *want) {
  // The expected texts are narrow literals holding Thai in UTF-8, so they are converted explicitly
  // before the comparison.
  EXPECT_EQ(shown(doc, name), want ? QString::fromUtf8(want) : kNone) << name;
}

// ---------------------------------------------------------------------------------------------
// Letter forms: titles, VAT caption, signature places, payment block and acknowledgement.

struct LetterCase {
  bool do9;
  int kind, variant;
  const char *titleTh, *titleEn;   // nullptr: not printed
  const char *vatCaption;          // nullptr: not printed
  bool vatValues;
  bool party, staff, cashier, manager, payment, ack;
};

TEST_P(SalesForms, LetterTitlesAndCaptionsByKindAndVariant) {
  // Two regularities help when a row is added: the cashier's place and the payment block appear
  // together, for variant 2, and the VAT caption appears for kind 2 unless the variant is 0.
  const LetterCase cases[] = {
      {false, 1, 0, nullptr, nullptr, nullptr, false, false, false, false, false, false, false},
      {false, 1, 1, "ใบแจ้งหนี้", "", nullptr, false, true, true, false, true, false, true},
      {false, 1, 2, "ใบเสร็จรับเงิน", "RECEIPT", nullptr, false, true, true, true, true, true, true},
      {false, 2, 0, nullptr, nullptr, nullptr, true, false, false, false, false, false, false},
      {false, 2, 1, "ใบแจ้งหนี้", "TAX INVOICE", "ภาษี [VAT]", true, true, true, false, true, false, true},
      {false, 2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "ภาษี [VAT]", true, true, true, true, true,
       true, true},
      // TfPrnDO9 differs in one cell: kind 1, variant 1 is a delivery order in English
      {true, 1, 1, "ใบแจ้งหนี้", "DELIVERY ORDER", nullptr, false, true, true, false, true, false, true},
      {true, 1, 2, "ใบเสร็จรับเงิน", "RECEIPT", nullptr, false, true, true, true, true, true, true},
      {true, 2, 1, "ใบแจ้งหนี้", "TAX INVOICE", "ภาษี [VAT]", true, true, true, false, true, false, true},
      {true, 2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "RECEIPT/TAX INVOICE", "ภาษี [VAT]", true, true, true, true, true,
       true, true},
      {true, 2, 0, nullptr, nullptr, nullptr, true, false, false, false, false, false, false},
  };
  // One stored bill serves all the cases. Kind and variant reach the form through the hand-off, so
  // the same rows print as an invoice, a receipt or bare data.
  const Bill b = billOfOneLine();
  for (const LetterCase &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 kind %2 variant %3").arg(c.do9 ? "TfPrnDO9" : "TfPrnDO8").arg(c.kind).arg(c.variant).toStdString());
    setHandOff(b.no, c.kind, c.variant);
    const report::Document doc = c.do9 ? render<TfPrnDO9>() : render<TfPrnDO8>();
    expectShown(doc, "TitleTh", c.titleTh);
    expectShown(doc, "TitleEn", c.titleEn);
    expectShown(doc, "CapVat", c.vatCaption);
    EXPECT_EQ(printed(doc, "VatPercent"), c.vatCaption != nullptr);
    // The comparison with "7" yields false both for an absent item and for one with another text,
    // so a case without VAT values accepts either.
    EXPECT_EQ(shown(doc, "VatRate") == "7", c.vatValues);
    EXPECT_EQ(printed(doc, "SigParty"), c.party);
    EXPECT_EQ(printed(doc, "SigStaff"), c.staff);
    EXPECT_EQ(printed(doc, "SigCashier"), c.cashier);
    EXPECT_EQ(printed(doc, "SigManager"), c.manager);
    EXPECT_EQ(printed(doc, "RuleCashier"), c.cashier);   // plain paper: a shown place has its rule
    EXPECT_EQ(printed(doc, "PayCash"), c.payment);
    EXPECT_EQ(printed(doc, "PayCheque"), c.payment);
    EXPECT_EQ(printed(doc, "AckLine"), c.ack);
    // The wording is compared where the signature places exist. Variant 0 has none, and there
    // shown() would give the marker for an absent item.
    if (c.party) {
      EXPECT_EQ(shown(doc, "SigParty"), QStringLiteral("ลูกค้า"));
      EXPECT_EQ(shown(doc, "SigStaff"), QStringLiteral("เจ้าหน้าที่"));
      EXPECT_EQ(shown(doc, "SigManager"), QStringLiteral("ผู้จัดการ"));
      EXPECT_EQ(shown(doc, "AckLine"), QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"));
      EXPECT_EQ(shown(doc, "CapRef"), QStringLiteral("อ้างถึง"));
    }
    // variant 0 prints the data alone: no frames or headings, the establishment lines stay
    EXPECT_EQ(printed(doc, "PartyBox"), c.variant != 0);
    EXPECT_EQ(printed(doc, "HeadName"), c.variant != 0);
    EXPECT_EQ(printed(doc, "CapGrand"), c.variant != 0);
    EXPECT_TRUE(printed(doc, "OfName"));
    EXPECT_TRUE(printed(doc, "OfTaxId"));
    // The line is 2 x 50 = 100.00 with a rate of 7. Kind 2 adds 7.00, whereas kind 1 ignores the
    // stored rate.
    EXPECT_EQ(shown(doc, "GrandTotal"), c.kind == 2 ? "107.00" : "100.00");
  }
}

// ---------------------------------------------------------------------------------------------
// The receipt's page model: title, lines, totals and words, kinds 1 and 2, both VAT styles.

TEST_P(SalesForms, TaxReceiptWithVatInsideThePrice) {
  // With "1" the prices already contain the VAT, so the total stays at 107.00 and is split
  // backwards: 107 x 7 / 107 = 7.00 VAT and 100.00 before it. The line itself keeps its price of
  // 107.00, and only the totals show the split.
  shop->setSetting("type_vat", "1");
  const Bill b = bill();
  addLine(*shop, b.no, {"P1", "ข้าวผัดกุ้ง", 1, 107, 0, 107, 7});
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfPrnDO8>();
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(shown(doc, "TitleTh"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
  EXPECT_EQ(shown(doc, "DocNo"), "BILL-2-000045");
  EXPECT_EQ(shown(doc, "ProNo"), "P1");
  EXPECT_EQ(shown(doc, "ProName"), QStringLiteral("ข้าวผัดกุ้ง"));
  EXPECT_EQ(shown(doc, "ProQty"), "1.00");
  EXPECT_EQ(shown(doc, "UnitPrice"), "107.00");
  EXPECT_EQ(shown(doc, "Price"), "107.00");
  EXPECT_EQ(shown(doc, "Sum"), "100.00");
  EXPECT_EQ(shown(doc, "AfterDiscount"), "100.00");
  EXPECT_EQ(shown(doc, "Discount"), "");
  EXPECT_EQ(shown(doc, "VatRate"), "7");
  EXPECT_EQ(shown(doc, "Vat"), "7.00");
  EXPECT_EQ(shown(doc, "GrandTotal"), "107.00");
  EXPECT_EQ(shown(doc, "Words"), QStringLiteral("< หนึ่งร้อยเจ็ดบาทถ้วน>"));
  EXPECT_EQ(shown(doc, "PartyName"), b.custName);   // the header's name, not the register's
  EXPECT_EQ(shown(doc, "PartyAdd1"), QStringLiteral("12 ถนนช้างคลาน ตำบลช้างคลาน"));
  EXPECT_EQ(shown(doc, "PartyAdd2"), QStringLiteral(" เชียงใหม่ 50100 Tel. 053-111222"));
  EXPECT_EQ(shown(doc, "InvDate"), b.date);
  EXPECT_EQ(shown(doc, "DueDate"), b.due);
}

TEST_P(SalesForms, TaxReceiptWithVatOnTop) {
  // The same line as in the test before, now with VAT added to it: 107 x 7 % = 7.49, which makes
  // 114.49. The odd amount also brings out the satang part of the words, where a blank stands
  // before the closing bracket.
  shop->setSetting("type_vat", "0");
  const Bill b = bill();
  addLine(*shop, b.no, {"P1", "ข้าวผัดกุ้ง", 1, 107, 0, 107, 7});
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfPrnDO8>();
  EXPECT_EQ(shown(doc, "Sum"), "107.00");
  EXPECT_EQ(shown(doc, "Vat"), "7.49");
  EXPECT_EQ(shown(doc, "GrandTotal"), "114.49");
  EXPECT_EQ(shown(doc, "Words"), QStringLiteral("< หนึ่งร้อยสิบสี่บาท สี่สิบเก้าสตางค์ >"));
}

TEST_P(SalesForms, ReceiptWithoutVatTakesTheBillDiscount) {
  for (const char *typeVat : {"0", "1"}) {   // the VAT style does not touch a kind-1 bill
    SCOPED_TRACE(typeVat);
    shop->setSetting("type_vat", typeVat);
    // Both passes use the same bill number, so the rows of the first pass must go before the
    // second writes its own. Otherwise the second print could find four lines instead of two. The
    // lines are deleted before their headers.
    shop->exec("delete from invoice1");
    shop->exec("delete from invoice");
    Bill b;
    b.no = "BILL1000007";
    b.discount = 20;
    addBill(*shop, b);
    addLine(*shop, b.no, {"P1", "ต้มยำ", 2, 40, 0, 80, 0});
    // The price of 50 is the amount before the line discount of 20 %, which leaves 40. The sum is
    // therefore 80 + 40 = 120, and the bill discount of 20 brings it to 100.
    addLine(*shop, b.no, {"P2", "น้ำเปล่า", 4, 12.5, 20, 50, 0});   // net 40
    setHandOff(b.no, 1, 2);
    const report::Document doc = render<TfPrnDO8>();
    EXPECT_EQ(shown(doc, "TitleTh"), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(shown(doc, "TitleEn"), "RECEIPT");
    EXPECT_EQ(doc.findAll("ProName").size(), 2u);
    EXPECT_EQ(shown(doc, "Sum"), "120.00");
    EXPECT_EQ(shown(doc, "Discount"), "20.00");
    EXPECT_EQ(shown(doc, "AfterDiscount"), "100.00");
    EXPECT_EQ(shown(doc, "GrandTotal"), "100.00");
    EXPECT_EQ(shown(doc, "Vat"), "");
    // For a bill without VAT the two places behave differently: the amount is on the page with
    // empty text, while the rate is not printed at all.
    EXPECT_EQ(shown(doc, "VatRate"), kNone);
    EXPECT_EQ(shown(doc, "Words"), QStringLiteral("< หนึ่งร้อยบาทถ้วน>"));
    EXPECT_EQ(shown(doc, "LineDisc"), "0");
  }
}

TEST_P(SalesForms, KindOneWithoutBillDiscountLeavesTheDiscountRowEmpty) {
  Bill b;
  b.no = "BILL1000008";
  addBill(*shop, b);
  addLine(*shop, b.no, {"P1", "ต้มยำ", 1, 60, 0, 60, 0});
  setHandOff(b.no, 1, 1);
  const report::Document doc = render<TfPrnDO8>();
  // A discount of zero prints as empty text and not as 0.00.
  EXPECT_EQ(shown(doc, "Discount"), "");
  EXPECT_EQ(shown(doc, "GrandTotal"), "60.00");
}

TEST_P(SalesForms, NumberWithoutBillPrintsAnEmptyDocument) {
  // No header or line is stored under this number. The print must still give one page, with empty
  // customer fields and zero totals. The VAT row shows 0.00 rather than nothing, because the kind
  // comes from the hand-off and not from a bill.
  setHandOff("BILL2999999", 2, 2);
  const report::Document doc = render<TfPrnDO8>();
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_FALSE(printed(doc, "ProName"));
  EXPECT_EQ(shown(doc, "PartyName"), "");
  EXPECT_EQ(shown(doc, "PartyAdd1"), "");
  EXPECT_EQ(shown(doc, "Sum"), "0.00");
  EXPECT_EQ(shown(doc, "Vat"), "0.00");
  EXPECT_EQ(shown(doc, "GrandTotal"), "0.00");
}

// ---------------------------------------------------------------------------------------------
// Stationery, dates, logo, establishment lines, attribute bands and margins.

TEST_P(SalesForms, PrePrintedPaperHidesFramesHeadingsAndRules) {
  shop->setSetting("line1", "0");
  const Bill b = bill();
  addLine(*shop, b.no, {"P1", "ข้าวผัด", 1, 107, 0, 107, 7});
  // Kind 2, variant 2 is the fullest print, with VAT, signatures and the payment block, so the
  // items checked as hidden are ones this combination would show on plain paper.
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfPrnDO8>();
  for (const char *n : {"PartyBox", "PartyDivider", "HeadBox", "FooterRule", "TotalBox", "CapPartyNo", "HeadAmount",
                        "CapSum", "CapGrand", "CapVat", "VatPercent", "RuleParty", "RuleManager"})
    EXPECT_FALSE(printed(doc, n)) << n;
  // What stays is what the stationery cannot carry ready-made for this document, such as the
  // amounts, together with the titles, the establishment lines and the signature captions. The VAT
  // rate remains even though its percent sign is gone.
  for (const char *n : {"TitleTh", "TitleEn", "OfName", "OfAddress", "OfContact", "OfTaxId", "SigParty", "VatRate",
                        "Vat", "GrandTotal"})
    EXPECT_TRUE(printed(doc, n)) << n;
}

TEST_P(SalesForms, HideDateZeroLeavesBothDatesUnprinted) {
  const Bill b = bill();
  setHandOff(b.no, 2, 1);
  // The hand-off is set once, and each render builds a new form that copies it again. Only the
  // setting changes between the three prints, which shows that "2" counts as showing the dates
  // just like "1".
  for (const char *hide : {"0", "1", "2"}) {
    shop->setSetting("hide_date", hide);
    const report::Document doc = render<TfPrnDO8>();
    const bool dates = QString::fromLatin1(hide) != "0";
    EXPECT_EQ(printed(doc, "InvDate"), dates) << hide;
    EXPECT_EQ(printed(doc, "DueDate"), dates) << hide;
  }
}

TEST_P(SalesForms, EstablishmentLinesAndTaxId) {
  shop->exec("update tavinsys set of_name = 'ร้านเวลโมรา', of_add1 = ' 9 ถนนนิมมาน ', of_add2 = '', of_add4 = 'เชียงใหม่', "
             "of_zip = '50200', of_tel = '', of_fax = '123', of_email = '', of_taxid = '0105551234567'");
  const Bill b = bill();
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfPrnDO8>();
  EXPECT_EQ(shown(doc, "OfName"), QStringLiteral("ร้านเวลโมรา"));
  // The empty second address piece still leaves its separator, hence the two blanks after the
  // street, and the postcode is followed by one more. The blanks around the stored street are
  // trimmed.
  EXPECT_EQ(shown(doc, "OfAddress"), QStringLiteral("9 ถนนนิมมาน  เชียงใหม่ 50200 "));
  // An empty telephone or e-mail drops out together with its caption, but the leading blank of the
  // remaining part stays.
  EXPECT_EQ(shown(doc, "OfContact"), " Fax. 123");
  EXPECT_EQ(shown(doc, "OfTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"));
  shop->exec("update tavinsys set of_taxid = ''");
  // Without a tax number the caption is left out as well. The item remains on the page with empty
  // text, so the expected value is "" and not the marker for an absent item.
  EXPECT_EQ(shown(render<TfPrnDO8>(), "OfTaxId"), "");
}

TEST_P(SalesForms, LogoRuleAndNameLinePlace) {
  const Bill b = bill();
  setHandOff(b.no, 2, 2);
  // A left margin of 0 makes the measured left edge equal to the item's own offset. OfName then
  // moves from 2.6 without a logo to 22.2 with one.
  shop->setSetting("prn_left", 0);
  // line4 "0": no logo, the name line at the left edge; no logo.bmp is needed
  shop->setSetting("line4", "0");
  report::Document doc = render<TfPrnDO8>();
  EXPECT_FALSE(printed(doc, "QRImage1"));
  ASSERT_TRUE(printed(doc, "OfName"));
  EXPECT_NEAR(doc.find("OfName")->rect.left(), 2.6, 1e-6);
  // line4 "1" with a readable logo: the picture and the name line beside it
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(shop->file("logo.bmp"), "BMP"));
  shop->setSetting("line4", "1");
  doc = render<TfPrnDO8>();
  ASSERT_TRUE(printed(doc, "QRImage1"));
  EXPECT_FALSE(doc.find("QRImage1")->image.isNull());
  EXPECT_NEAR(doc.find("OfName")->rect.left(), 22.2, 1e-6);
}

TEST_P(SalesForms, MissingLogoStopsTheFormOnlyWhenShown) {
  const Bill b = bill();
  setHandOff(b.no, 2, 2);
  // The test depends on the shop starting without a logo file. If one were present, the two throws
  // below would not occur, and this check makes that cause visible at once.
  ASSERT_FALSE(QFile::exists(shop->file("logo.bmp")));
  shop->setSetting("line4", "1");
  EXPECT_THROW(render<TfPrnDO8>(), AppError);
  EXPECT_THROW(render<TfprnDO4s>(), AppError);
  shop->setSetting("line4", "0");
  // The bill has no lines, and a form without lines still gives one page.
  EXPECT_EQ(render<TfPrnDO8>().pageCount(), 1);
  EXPECT_EQ(render<TfPrnDO9s>().pageCount(), 1);
}

TEST_P(SalesForms, AttributeLinesOnlyWithTheSecondAttribute) {
  const Bill b = bill();
  // The first attribute is filled here but the second is empty, so the line gets the short band
  // and its attribute is not printed. The purchase forms differ: there a first attribute alone is
  // printed in a band of its own height.
  addLine(*shop, b.no, {"P1", "ก๋วยเตี๋ยว", 1, 40, 0, 40, 7, "ไม่ใส่ผัก", ""});
  addLine(*shop, b.no, {"P2", "ข้าวมันไก่", 1, 45, 0, 45, 7, "พิเศษ", "ไม่เผ็ด"});
  setHandOff(b.no, 2, 1);
  const report::Document doc = render<TfPrnDO8>();
  const auto names = doc.findAll("ProName");
  ASSERT_EQ(names.size(), 2u);
  const auto a1 = doc.findAll("Attrib1");
  const auto a2 = doc.findAll("Attrib2");
  ASSERT_EQ(a1.size(), 1u);   // the short band prints neither attribute
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_EQ(a1[0]->text, QStringLiteral("พิเศษ"));
  EXPECT_EQ(a2[0]->text, QStringLiteral("ไม่เผ็ด"));
  // the first band is 25 screen pixels high: the second line starts that far below
  EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), report::px(25), 1e-6);
}

TEST_P(SalesForms, MarginsComeFromTheSettingsAtEveryPrint) {
  const Bill b = bill();
  setHandOff(b.no, 2, 2);
  struct Case { double top; double letterBottom; double halfBottom; };
  // The bottom margin shrinks as the top one grows and stops at 0. The base is 12.5 for the Letter
  // form and 22 for the half-Letter form: a top of 5 leaves 7.5 and 17, and a top of 30 would go
  // below zero in both and gives 0.
  for (const Case &c : {Case{5, 7.5, 17}, Case{30, 0, 0}, Case{0, 12.5, 22}}) {
    SCOPED_TRACE(c.top);
    shop->setSetting("prn_top", c.top);
    shop->setSetting("prn_left", 4);
    TfPrnDO8 letter;
    // The margins are read from the same form object after prepare(), since that is when the
    // current settings reach the report. The right margin does not depend on prn_top or prn_left
    // and differs between the forms.
    const report::Document d = letter.QuickRep1.prepare();
    EXPECT_NEAR(letter.QuickRep1.topMargin(), c.top, 1e-9);
    EXPECT_NEAR(letter.QuickRep1.leftMargin(), 4, 1e-9);
    EXPECT_NEAR(letter.QuickRep1.bottomMargin(), c.letterBottom, 1e-9);
    EXPECT_NEAR(letter.QuickRep1.rightMargin(), 10, 1e-9);
    EXPECT_NEAR(d.paperMm.width(), 215.9, 1e-6);
    EXPECT_NEAR(d.paperMm.height(), 279.4, 1e-6);
    EXPECT_NEAR(d.find("PartyBox")->rect.left(), 4 + 1.6, 1e-6);
    TfprnDO4s half;
    const report::Document h = half.QuickRep1.prepare();
    EXPECT_EQ(half.QuickRep1.units(), report::Unit::Millimetres);
    EXPECT_NEAR(half.QuickRep1.bottomMargin(), c.halfBottom, 1e-9);
    EXPECT_NEAR(half.QuickRep1.rightMargin(), 9.9, 1e-9);
    // The half-Letter sheet is half of 279.4 high.
    EXPECT_NEAR(h.paperMm.height(), 139.7, 1e-6);
    TfPrnDO9s half9;
    half9.QuickRep1.prepare();
    EXPECT_NEAR(half9.QuickRep1.rightMargin(), 5.1, 1e-9);
  }
}

TEST_P(SalesForms, LetterPagesRepeatTheWholeDocumentsTotals) {
  const Bill b = bill();
  // Both attributes are filled on purpose: a line with a second attribute takes a taller band,
  // which helps the 40 lines to spread over at least three pages. The total is 40 x 10 = 400 plus
  // 28 VAT, that is 428.00.
  for (int i = 0; i < 40; ++i) addLine(*shop, b.no, {QStringLiteral("P%1").arg(i), QStringLiteral("รายการ %1").arg(i), 1, 10, 0, 10, 7, "a", "b"});
  setHandOff(b.no, 2, 1);
  TfPrnDO9 form;
  const report::Document doc = form.QuickRep1.prepare();
  ASSERT_GE(doc.pageCount(), 3);
  int seen = 0;
  for (const report::Page &p : doc.pages) {
    EXPECT_EQ(p.text("GrandTotal"), "428.00");   // every page: the whole document's total
    EXPECT_EQ(p.text("TitleEn"), "TAX INVOICE");
    // seen must grow before the checks that follow, because it stands for the lines printed up to
    // and including this page. Each line has a quantity of 1, so the running quantity and the last
    // line number both equal it.
    seen += int(p.findAll("ProName").size());
    // the quantity total counts the lines printed so far
    EXPECT_EQ(p.text("QtySum"), QString::number(seen)) << "page " << p.number;
    const auto numbers = p.findAll("LineNo");
    // back() on an empty list is undefined, so the test stops here if a page has no line numbers.
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back()->text, QString::number(seen));
  }
  // Guards against lines lost or printed twice at a page break, which the running checks alone
  // would not reveal.
  EXPECT_EQ(seen, 40);
}

// ---------------------------------------------------------------------------------------------
// Half-Letter forms.

struct HalfCase {
  bool do9s;
  int kind, variant;
  const char *title;           // nullptr: not printed
  const char *vatCaption;      // nullptr: not printed, "" empty
  bool percent;
  const char *partyCaption;
  const char *cashier, *party; // nullptr: not printed
};

TEST_P(SalesForms, HalfLetterTitlesAndCaptionsByKindAndVariant) {
  const HalfCase cases[] = {
      {false, 1, 0, nullptr, nullptr, false, nullptr, nullptr, nullptr},
      {false, 1, 1, "ใบแจ้งหนี้", "", false, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {false, 1, 2, "ใบเสร็จรับเงิน", "", false, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {false, 2, 0, nullptr, nullptr, false, nullptr, nullptr, nullptr},
      {false, 2, 1, "ใบส่งสินค้า/ใบกำกับภาษี", "ภาษี [VAT]", true, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {false, 2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ภาษี [VAT]", true, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {false, 3, 1, "ใบสั่งซื้อ", "", false, "ผู้ขาย", "ผู้รับเงิน", "ผู้รับของ"},
      {false, 4, 2, "ใบสั่งซื้อ", "ภาษี [VAT]", true, "ผู้ขาย", "ผู้รับเงิน", "ผู้รับของ"},
      {true, 1, 1, "ใบแจ้งหนี้", "", false, "ชื่อลูกค้า", "เจ้าหน้าที่", "ลูกค้า"},
      {true, 1, 2, "ใบเสร็จรับเงิน", "", false, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {true, 2, 1, "ใบแจ้งหนี้", "ภาษี [VAT]", true, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
      {true, 2, 2, "ใบเสร็จรับเงิน/ใบกำกับภาษี", "ภาษี [VAT]", true, "ชื่อลูกค้า", "ผู้รับเงิน", "ลูกค้า"},
  };
  // The same sales bill is used for kinds 3 and 4 as well. These change the title to a purchase
  // order and the party's caption to the seller, and kind 4 still computes 7.00 VAT from the
  // bill's line.
  const Bill b = billOfOneLine();
  for (const HalfCase &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 kind %2 variant %3").arg(c.do9s ? "TfPrnDO9s" : "TfprnDO4s").arg(c.kind).arg(c.variant).toStdString());
    setHandOff(b.no, c.kind, c.variant);
    const report::Document doc = c.do9s ? render<TfPrnDO9s>() : render<TfprnDO4s>();
    expectShown(doc, "TitleTh", c.title);
    expectShown(doc, "CapVat", c.vatCaption);
    EXPECT_EQ(printed(doc, "VatPercent"), c.percent);
    expectShown(doc, "CapPartyName", c.partyCaption);
    expectShown(doc, "SigCashier", c.cashier);
    expectShown(doc, "SigParty", c.party);
    EXPECT_EQ(printed(doc, "RuleTop"), c.variant != 0);
    EXPECT_TRUE(printed(doc, "OfName"));
    EXPECT_TRUE(printed(doc, "OfTaxId"));
    EXPECT_FALSE(printed(doc, "CapNet"));      // laid out on the form but never printed
    EXPECT_FALSE(printed(doc, "AckLine"));
    EXPECT_FALSE(printed(doc, "PayCash"));
    const bool vat = c.kind == 2 || c.kind == 4;
    EXPECT_EQ(shown(doc, "Vat"), vat ? "7.00" : "");
    // The two forms use the first column differently: TfprnDO4s numbers its lines and TfPrnDO9s
    // prints the product number. Each must leave out the other's item.
    EXPECT_EQ(printed(doc, c.do9s ? "ProNo" : "LineNo"), true);
    EXPECT_EQ(printed(doc, c.do9s ? "LineNo" : "ProNo"), false);
  }
}

TEST_P(SalesForms, HalfLetterDiscountPlace) {
  struct Case { int kind; double custDisc; double discount; const char *value; bool caption; };
  const Case cases[] = {
      {1, 0, 0, "", false},          // no flag: the place and its caption stay empty
      {2, 5, 0, "0.00", true},       // a customer discount on a VAT bill prints 0.00
      {1, 0, 15, "15.00", true},     // a bill discount sets the flag
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    // The cases write one bill each, and the tables are emptied first so that a print cannot pick
    // up rows of the case before.
    shop->exec("delete from invoice1");
    shop->exec("delete from invoice");
    Bill b;
    b.no = QStringLiteral("BILL%1000010").arg(c.kind);
    b.custDisc = c.custDisc;
    b.discount = c.discount;
    addBill(*shop, b);
    addLine(*shop, b.no, {"P1", "ข้าวผัด", 1, 100, 0, 100, 7});
    setHandOff(b.no, c.kind, 2);
    const report::Document doc = render<TfprnDO4s>();
    EXPECT_EQ(shown(doc, "Discount"), c.value);
    // An empty QString compares equal to "", so without a discount the caption is expected on the
    // page with empty text. If it were absent, shown() would return the marker and the comparison
    // would fail.
    EXPECT_EQ(shown(doc, "CapDiscount"), c.caption ? QStringLiteral("ส่วนลด") : QString());
  }
}

TEST_P(SalesForms, HalfLetterLinesTotalsAndWords) {
  shop->exec("update tavinsys set of_tel = '053-999', of_fax = '054', type_vat = '0'");
  const Bill b = bill();
  addLine(*shop, b.no, {"P1", "ข้าวผัด", 2, 50, 0, 100, 7, "ไม่ใส่ผัก", ""});
  addLine(*shop, b.no, {"P2", "ต้มยำ", 1, 100, 0, 100, 7, "", "เผ็ดมาก"});
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfprnDO4s>();
  const auto names = doc.findAll("ProName");
  ASSERT_EQ(names.size(), 2u);
  // The text is built as name, blank, second attribute. The first attribute is ignored here, so
  // the line that has that one alone ends in the bare blank, while the next line gets its second
  // attribute appended.
  EXPECT_EQ(names[0]->text, QStringLiteral("ข้าวผัด "));   // one trailing blank, attrib not printed
  EXPECT_EQ(names[1]->text, QStringLiteral("ต้มยำ เผ็ดมาก"));
  const auto numbers = doc.findAll("LineNo");
  ASSERT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[1]->text, "2");
  EXPECT_EQ(shown(doc, "OfContact"), "Tel. 053-999 Fax. 054");
  EXPECT_EQ(shown(doc, "PartyAddress"), QStringLiteral("12 ถนนช้างคลาน ตำบลช้างคลาน เชียงใหม่ 50100"));
  EXPECT_EQ(shown(doc, "Sum"), "200.00");
  // Both lines come to 100.00, and type_vat "0" adds the VAT to their sum: 200 x 7 % = 14.00,
  // which makes 214.00.
  EXPECT_EQ(shown(doc, "Vat"), "14.00");
  EXPECT_EQ(shown(doc, "VatRate"), "7");
  EXPECT_EQ(shown(doc, "GrandTotal"), "214.00");
  EXPECT_EQ(shown(doc, "Words"), QStringLiteral("< สองร้อยสิบสี่บาทถ้วน>"));
  EXPECT_EQ(shown(doc, "DocNo"), "BILL-2-000045");
  EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), report::px(21), 1e-6);
}

TEST_P(SalesForms, HalfLetterPrePrintedPaper) {
  shop->setSetting("line1", "0");
  // The bill has no lines, which is enough here, because the items checked belong to the heading,
  // the totals and the signatures and print without them.
  const Bill b = bill();
  setHandOff(b.no, 2, 2);
  const report::Document doc = render<TfPrnDO9s>();
  for (const char *n : {"RuleTop", "Divider", "RuleHead1", "RuleFoot2", "CapDocNo", "CapDate", "CapPartyName",
                        "HeadQty", "CapSum", "CapVat", "VatPercent", "CapGrand", "RuleCashier", "RuleParty"})
    EXPECT_FALSE(printed(doc, n)) << n;
  for (const char *n : {"TitleTh", "OfName", "OfAddress", "OfContact", "OfTaxId", "SigCashier", "SigParty", "VatRate",
                        "Vat", "DocNo"})
    EXPECT_TRUE(printed(doc, n)) << n;
}

// A preview and a print from that preview come out the same, whatever the hand-off does meanwhile.
TEST_P(SalesForms, PreviewAndItsPrintAreIdentical) {
  const Bill b = bill();
  addLine(*shop, b.no, {"P1", "ข้าวผัด", 3, 50, 0, 150, 7});
  setHandOff(b.no, 2, 2);
  report::Capture::begin();
  // Queued ahead of preview(), so that the single call below records the preview and the print
  // made from it.
  report::Capture::queuePrintFromPreview(1);
  auto *form = new TfPrnDO9;
  // The new hand-off names a number without rows and a variant without titles. A form that read it
  // again would lose its title and quantities, so the checks below would fail.
  setHandOff("BILL2999999", 1, 0);   // the window took its copy at creation
  form->QuickRep1.preview();
  ASSERT_EQ(report::Capture::entries().size(), 2u);
  const auto &pv = report::Capture::entries()[0];
  const auto &pr = report::Capture::entries()[1];
  EXPECT_EQ(pv.kind, "preview");
  EXPECT_EQ(pr.kind, "print");
  EXPECT_EQ(pv.document.texts(), pr.document.texts());
  EXPECT_EQ(pv.document.text("QtySum"), "3");
  // The quantity total is counted up while the lines print. It must start again for the second
  // run: a count carried over from the preview would give 6 instead of 3.
  EXPECT_EQ(pr.document.text("QtySum"), "3");
  EXPECT_EQ(pr.document.text("TitleTh"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
  report::Capture::end();
  // The form was created with new and has no owner here, so the test deletes it itself, after the
  // captured documents have been compared.
  delete form;
}

// The TEST_P cases above have no parameters until this line supplies them. A new test on this
// fixture needs no further registration.
VELMORA_BOTH_ENGINES(SalesForms);

} // namespace
