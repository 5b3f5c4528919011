/*
 * Lays out the half-Letter sales bill once, in the constructor, and fills that layout by element
 * name for each print. One class serves both registered windows: do9s_ picks a product-code or a
 * line-number column, the right margin and some wording. The overrides read kind_, variant_, rows_
 * and totals_, which have to be set before they run. Texts and visibility are handled separately,
 * so a caption prints only when it has a text and is also shown.
 */
#include "printing/prn_do4s.h"

#include "core/window_registry.h"
#include "platform/number_mask.h"

namespace printing {

namespace {

using report::Align;
using report::Font;

// The name lists group elements that are shown or hidden together. A name here must match the one
// given in build(), because an unknown name is passed over without any error.
const QStringList kRules = {"RuleTop", "Divider", "RuleHead1", "RuleHead2", "RuleFoot1", "RuleFoot2"};
const QStringList kSignatureRules = {"RuleCashier", "RuleParty"};
const QStringList kDocCaptions = {"CapDocNo", "CapDate"};
const QStringList kPartyCaptions = {"CapPartyName", "CapAddress", "CapCredit", "CapDue"};
// Holds the first-column heading of both layouts. A form has either HeadLineNo or HeadProNo, and
// the absent one is ignored.
const QStringList kHeadings = {"HeadLineNo", "HeadProNo", "HeadName", "HeadQty",
                               "HeadUnit",   "HeadPrice", "HeadDisc", "HeadAmount"};
const QStringList kFooterCaptions = {"CapSum", "CapDiscount", "CapVat", "CapGrand"};
const QStringList kEstablishment = {"OfName", "OfAddress", "OfContact"};
const QStringList kSignatures = {"SigCashier", "SigParty"};

} // namespace

// Starts from empty captions and returns as soon as a kind or variant has no more to add, so the
// order of the tests decides what stays blank. Kind 2 with variant 2 passes all of them and gets
// the receipt and tax invoice title, the VAT caption and the percent sign.
HalfLetterCaptions halfLetterCaptions(int kind, int variant, bool do9s) {
  HalfLetterCaptions c;
  c.partyCaption = QStringLiteral("ชื่อลูกค้า");
  // Purchase kinds ignore the variant: even variant 0 gets a title and signatures here. The party
  // becomes the seller, and percent stays false.
  if (kind == 3 || kind == 4) {
    c.title = QStringLiteral("ใบสั่งซื้อ");
    c.vatCaption = kind == 4;
    c.partyCaption = QStringLiteral("ผู้ขาย");
    c.cashierCaption = QStringLiteral("ผู้รับเงิน");
    c.partySignature = QStringLiteral("ผู้รับของ");
    return c;
  }
  // A kind outside 1 to 4 leaves with the customer caption alone.
  if (kind != 1 && kind != 2) return c;
  c.vatCaption = kind == 2;
  // Variant 0 stops here with no title or signatures, though kind 2 has already been given its VAT
  // caption.
  if (variant != 1 && variant != 2) return c;
  c.percent = kind == 2;
  c.cashierCaption = QStringLiteral("ผู้รับเงิน");
  c.partySignature = QStringLiteral("ลูกค้า");
  if (kind == 1) {
    c.title = variant == 1 ? QStringLiteral("ใบแจ้งหนี้") : QStringLiteral("ใบเสร็จรับเงิน");
    // Only the delivery note without VAT of the product-code form is signed by staff instead of
    // the cashier; its receipt keeps the cashier caption.
    if (do9s && variant == 1) c.cashierCaption = QStringLiteral("เจ้าหน้าที่");
  } else if (variant == 1) {
    c.title = do9s ? QStringLiteral("ใบแจ้งหนี้") : QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี");
  } else {
    c.title = QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี");
  }
  return c;
}

HalfLetterSalesForm::HalfLetterSalesForm(const QString &className, bool do9s)
    : DocumentForm(className, QStringLiteral("QuickRep1")), do9s_(do9s) {
  build();
}

// Boxes give left, top and width within their band, in millimetres. Labels created with an empty
// text are places for the data, filled later by name; renaming one here means changing the setText
// and vis calls and the name lists too.
void HalfLetterSalesForm::build() {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("ตัวอย่างก่อนพิมพ์"));
  r.setPaper(report::Paper::halfLetter());
  r.setOrientation(report::Orientation::Portrait);
  // These margins hold until setPage replaces them with those of the settings; the fourth value,
  // the right margin, is the same in both places.
  r.setMargins(10, 10, 10, do9s_ ? 5.1 : 9.9);
  r.setPrintIfEmpty(true);
  r.setDefaultFont(kLabel);
  const Font bold = kLabel.withBold();
  const Font v12 = kValue.withSize(12);

  auto *h = r.pageHeader(42.6);
  // The picture ends at 14.8 (3.2 + 11.6), which is why the establishment lines start at 16.7
  // beside it.
  h->addPicture("QRImage1", {3.2, 2.6, 11.6, 11.6});
  h->addLabel("OfName", {16.7, 0.5, 142.6, 0}, {}, kValue.withBold());
  h->addLabel("OfAddress", {16.7, 6.1, 144.5, 0}, {}, v12);
  h->addLabel("OfContact", {16.7, 10.8, 144.5, 0}, {}, v12);
  h->addLabel("OfTaxId", {2.9, 15.3, 110.1, 0}, {}, v12);
  h->addLabel("TitleTh", {160.1, 0.5, 41.5, 0}, {}, bold, Align::Right);
  h->addLabel("CapDocNo", {161.7, 7.9, 9.5, 0}, QStringLiteral("เลขที่"), kLabel, Align::Right);
  h->addLabel("DocNo", {171.5, 7.9, 30.1, 0}, {}, kValue, Align::Right);
  h->addLabel("CapDate", {163.0, 14.3, 6.0, 0}, QStringLiteral("วันที่"), kLabel, Align::Right);
  h->addLabel("InvDate", {169.1, 14.3, 32.5, 0}, {}, kValue, Align::Right);
  h->addHLine("RuleTop", 1.6, 18.8, 200.0);
  h->addVLine("Divider", 150.0, 20.1, 14.6);
  h->addLabel("CapPartyName", {2.6, 21.2, 13.5, 0}, QStringLiteral("ชื่อลูกค้า"), bold);
  h->addLabel("PartyName", {16.4, 21.2, 132.0, 0}, {}, kValue);
  h->addLabel("CapAddress", {2.9, 27.3, 8.5, 0}, QStringLiteral("ที่อยู่"), bold);
  h->addLabel("PartyAddress", {11.4, 27.3, 137.0, 0}, {}, v12);
  h->addLabel("CapCredit", {152.9, 21.2, 30.5, 0}, QStringLiteral("กำหนดชำระเงิน"), bold);
  h->addLabel("CustCre", {183.9, 21.2, 18.0, 0}, {}, kValue);
  h->addLabel("CapDue", {152.9, 27.3, 25.0, 0}, QStringLiteral("วันครบกำหนด"), bold);
  h->addLabel("DueDate", {178.3, 27.3, 24.0, 0}, {}, kValue);
  h->addHLine("RuleHead1", 1.6, 33.6, 200.0);
  h->addHLine("RuleHead2", 1.6, 41.8, 200.0);
  // The heading and the detail column below are chosen by the same flag and have to change
  // together, as do the name column's left edge and width.
  if (do9s_) h->addLabel("HeadProNo", {12.4, 35.5, 12, 0}, QStringLiteral("รหัส"), bold);
  else h->addLabel("HeadLineNo", {5.0, 35.5, 10, 0}, QStringLiteral("ลำดับ"), bold);
  h->addLabel("HeadName", {do9s_ ? 33.9 : 25.4, 35.5, 67.7, 0}, QStringLiteral("รายการ"), bold, Align::Center);
  h->addLabel("HeadQty", {107.4, 35.5, 14, 0}, QStringLiteral("จำนวน"), bold);
  h->addLabel("HeadUnit", {128.1, 35.5, 12, 0}, QStringLiteral("หน่วย"), bold);
  h->addLabel("HeadPrice", {145.5, 35.5, 18.5, 0}, QStringLiteral("ราคา/หน่วย"), bold, Align::Right);
  h->addLabel("HeadDisc", {166.7, 35.5, 9, 0}, QStringLiteral("ลด %"), bold);
  h->addLabel("HeadAmount", {182.3, 35.5, 19.3, 0}, QStringLiteral("จำนวนเงิน"), bold, Align::Right);

  auto *d = r.detail(report::px(21));
  if (do9s_) d->addField("ProNo", {1.1, 0, 28.8, 0}, "pro_no", {}, kValue, Align::Center);
  else d->addLineNumber("LineNo", {4.2, 0, 9.5, 0}, kValue, Align::Center);
  // The name, one blank and the second attribute on one line; the first attribute is not printed.
  d->addValue("ProName", {do9s_ ? 30.7 : 16.1, 0, do9s_ ? 74.6 : 87.0, 0},
              [](const report::Row &row) -> QVariant {
                // The blank is added even when attrib2 is empty, so such a name ends in a blank.
                return row.str(QStringLiteral("pro_name")) + QLatin1Char(' ') + row.str(QStringLiteral("attrib2"));
              },
              {}, kValue);
  d->addField("ProQty", {104.5, 0, 18.3, 0}, "pro_qty", QStringLiteral("###,###,##0.00"), kValue, Align::Center);
  d->addField("ProUnit", {125.9, 0, 16.9, 0}, "pro_unit", {}, kValue, Align::Center);
  d->addField("UnitPrice", {144.7, 0, 19.6, 0}, "unit_price", QStringLiteral("##,###,##0.00"), kValue, Align::Right);
  d->addField("LineDisc", {165.6, 0, 8.0, 0}, "discount", {}, kValue, Align::Center);
  d->addField("Price", {177.0, 0, 24.6, 0}, "price", QStringLiteral("###,###,##0.00"), kValue, Align::Right);

  auto *f = r.pageFooter(23.5);
  f->addHLine("RuleFoot1", 1.6, 0, 200.0);
  f->addHLine("RuleFoot2", 1.6, 6.9, 200.0);
  f->addLabel("CapSum", {4.0, 1.3, 7.0, 0}, QStringLiteral("รวม"), bold);
  f->addLabel("Sum", {11.4, 1.3, 25.0, 0}, {}, kValue, Align::Right);
  f->addLabel("CapDiscount", {37.3, 1.3, 12.0, 0}, QStringLiteral("ส่วนลด"), bold);
  f->addLabel("Discount", {49.7, 1.3, 25.0, 0}, {}, kValue, Align::Right);
  // NetValue spans 92.3 to 114.3 and CapVat starts at 100.4, so showing the net amount would print
  // over the VAT caption. Neither net element is in a name list, so the visAll calls cannot bring
  // them back.
  auto *net = f->addLabel("CapNet", {76.7, 1.3, 15.0, 0}, QStringLiteral("ราคาสุทธิ"), bold);
  auto *netValue = f->addLabel("NetValue", {92.3, 1.3, 22.0, 0}, {}, kValue, Align::Right);
  net->hide();        // laid out, never printed
  netValue->hide();
  f->addLabel("CapVat", {100.4, 1.3, 16.0, 0}, kVatCaption, bold, Align::Right);
  f->addLabel("VatRate", {124.6, 1.3, 7.0, 0}, {}, kValue);
  f->addLabel("VatPercent", {131.8, 1.3, 4.0, 0}, QStringLiteral("%"), bold);
  f->addLabel("Vat", {138.4, 1.3, 22.0, 0}, {}, kValue);
  f->addLabel("CapGrand", {161.1, 1.3, 16.0, 0}, QStringLiteral("รวมทั้งสิ้น"), bold);
  f->addLabel("GrandTotal", {177.3, 1.3, 24.3, 0}, {}, kValue.withBold(), Align::Right);
  f->addLabel("Words", {4.2, 7.9, 137.6, 0}, {}, kValue.withItalic());
  f->addLabel("SigCashier", {110.1, 13.0, 22.0, 0}, QStringLiteral("ผู้รับเงิน"), bold, Align::Right);
  f->addHLine("RuleCashier", 132.6, 18.5, 24.1);
  f->addLabel("SigParty", {162.5, 12.7, 15.0, 0}, QStringLiteral("ผู้รับของ"), bold);
  f->addHLine("RuleParty", 178.1, 18.5, 25.7);
}

void HalfLetterSalesForm::setPage(const shop::Settings &st) {
  // The page in inches first, then the margins of the settings in millimetres.
  auto &r = QuickRep1;
  // setPaperSize reads its numbers in the current unit, so 8.5 by 5.5 must be set while inches are
  // active, and the switch to millimetres must come before the margins from the settings.
  r.setUnits(report::Unit::Inches);
  r.setTopMargin(0.2);
  r.setLeftMargin(0.2);
  r.setPaperSize(8.5, 5.5);
  r.setUnits(report::Unit::Millimetres);
  // Replaces the 0.2 inch margins set above. With prnTop 5 the bottom margin is 17, and from 22
  // upward it is 0.
  r.setMargins(st.prnTop, st.prnLeft, halfLetterBottomMargin(st.prnTop), do9s_ ? 5.1 : 9.9);
}

void HalfLetterSalesForm::setCaptions() {
  // Titles and captions by kind and variant.
  const HalfLetterCaptions c = halfLetterCaptions(kind_, variant_, do9s_);
  setText(QStringLiteral("TitleTh"), c.title);
  // The preview window is titled with the document's Thai title.
  if (!c.title.isEmpty()) mainReport().setCaption(c.title);
  setText(QStringLiteral("CapVat"), c.vatCaption ? kVatCaption : QString());
  // applyPlaces sets the visibility of this sign as well, so the later of the two calls decides.
  vis(QStringLiteral("VatPercent"), c.percent);
  setText(QStringLiteral("CapPartyName"), c.partyCaption);
  setText(QStringLiteral("SigCashier"), c.cashierCaption);
  setText(QStringLiteral("SigParty"), c.partySignature);
}

// Switches the frame and caption groups by paper, and shows title, establishment lines, tax line
// and signature captions on both papers handled here. Any other stationery value leaves the
// visibility as it stands. VatPercent belongs to no group and is left to setCaptions and
// applyPlaces.
void HalfLetterSalesForm::applyStationery(shop::Stationery paper) {
  const QStringList paperGroup = kRules + kDocCaptions + kPartyCaptions + kHeadings + kFooterCaptions + kSignatureRules;
  if (paper == shop::Stationery::Preprinted) {
    visAll(paperGroup, false);
    vis(QStringLiteral("TitleTh"), true);
    visAll(kEstablishment, true);
    vis(QStringLiteral("OfTaxId"), true);
    visAll(kSignatures, true);
  } else if (paper == shop::Stationery::Plain) {
    visAll(paperGroup, true);
    vis(QStringLiteral("TitleTh"), true);
    visAll(kEstablishment, true);
    vis(QStringLiteral("OfTaxId"), true);
    visAll(kSignatures, true);
  }
}

// Hides rules, captions, title and signature texts while leaving the value labels alone, so the
// data keeps its positions on the page. The establishment lines are not touched here either.
void HalfLetterSalesForm::applyDataAlone() {
  visAll(kRules + kSignatureRules + kDocCaptions + kPartyCaptions + kHeadings + kFooterCaptions, false);
  vis(QStringLiteral("TitleTh"), false);
  vis(QStringLiteral("VatPercent"), false);
  visAll(kSignatures, false);
}

void HalfLetterSalesForm::applyPlaces() {
  const report::Row hd = rows_.h();
  // The VAT place: the amount on documents with VAT; the captions only on plain paper outside
  // variant 0.
  const double vatFlag = (kind_ == 2 || kind_ == 4) ? 7 : 0;
  const bool captions = variant_ != 0 && rows_.settings.stationery != shop::Stationery::Preprinted;
  if (vatFlag > 0) {
    setText(QStringLiteral("Vat"), money(totals_.tax));
    setText(QStringLiteral("VatRate"), numfmt::plain(hd.num(QStringLiteral("tax_rate"))));
    vis(QStringLiteral("Vat"), true);
    vis(QStringLiteral("VatRate"), true);
    // Shows the caption without setting its text, which must come from setCaptions.
    vis(QStringLiteral("CapVat"), captions);
    vis(QStringLiteral("VatPercent"), captions);
  } else {
    // Texts are emptied rather than hidden, so a place stays blank even if a group call shows its
    // element again.
    setText(QStringLiteral("Vat"), {});
    setText(QStringLiteral("VatRate"), {});
    setText(QStringLiteral("CapVat"), {});
    vis(QStringLiteral("VatPercent"), false);
  }

  // The discount place: shown by the header's cust_disc, or by a bill discount.
  double discFlag = hd.num(QStringLiteral("cust_disc"));
  if (hd.num(QStringLiteral("discount")) > 0) discFlag = 1;
  if (discFlag > 0) {
    setText(QStringLiteral("Discount"), money(totals_.discount));
    // Restores the caption that the other branch empties, so the same form can print a discounted
    // bill after one without discount.
    setText(QStringLiteral("CapDiscount"), QStringLiteral("ส่วนลด"));
    vis(QStringLiteral("CapDiscount"), captions);
  } else {
    setText(QStringLiteral("Discount"), {});
    setText(QStringLiteral("CapDiscount"), {});
  }
}

// The half-Letter lines start the telephone part without a blank.
void HalfLetterSalesForm::setEstablishment(const shop::Settings &st) { setEstablishmentLines(st, false); }

// Name and credit term come from the bill's header row, the address from the party row.
void HalfLetterSalesForm::setParty() {
  const report::Row hd = rows_.h();
  setText(QStringLiteral("PartyName"), hd.str(QStringLiteral("cust_name")));
  setText(QStringLiteral("PartyAddress"), partyAddressOneLine(rows_.p()));
  setText(QStringLiteral("CustCre"), hd.str(QStringLiteral("cust_cre")));
}

void HalfLetterSalesForm::placeLogo(bool logo) {
  // Without the logo the establishment lines start at the left edge.
  const double left = logo ? 16.7 : 2.9;
  // OfTaxId is not in this list because build() already places it at 2.9. Only the left edge
  // moves; the widths stay.
  for (const QString &n : kEstablishment)
    if (auto *e = QuickRep1.element(n)) e->setLeft(left);
}

void HalfLetterSalesForm::setTotals() {
  setText(QStringLiteral("Sum"), money(totals_.total));
  setText(QStringLiteral("GrandTotal"), money(totals_.sum_total));
  // Words and GrandTotal are built from the same sum_total, so figures and words agree. The mask
  // has no thousands separators, unlike the printed figure.
  setText(QStringLiteral("Words"), amountInWords(totals_.sum_total, QStringLiteral("########0.00")));
}

} // namespace printing

// The using declarations at the end of the header let the class names stand here without their
// namespace.
VELMORA_REGISTER_WINDOW(TfprnDO4s)
VELMORA_REGISTER_WINDOW(TfPrnDO9s)
