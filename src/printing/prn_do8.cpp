/*
 * Lays out the Letter sales bill once, in the constructor, and fills it by element name for each
 * print, for two registered windows told apart by do9_. Captions are decided first by kind and
 * variant and kept in captions_, which the stationery and totals steps read again; setCaptions
 * therefore has to run before them. The header top, headings and detail columns come from shared
 * Letter helpers, while the party block and the footer are built here. During printing, a handler
 * adapts the detail band to each row.
 */
#include "printing/prn_do8.h"

#include "core/window_registry.h"
#include "platform/number_mask.h"

namespace printing {

namespace {

using namespace letter;
using report::Align;
using report::Box;
using report::Font;

// Used by both footer layouts, which differ in its place and type size.
const QString kChequeNote = QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )");

} // namespace

// Starts with everything off and switches on what a kind and variant call for. Kind 2 with variant
// 2 ends with both receipt titles, the VAT caption and values, payment lines and all four
// signatures; kind 1 with variant 1 has no VAT, payment lines or cashier.
SalesCaptions letterSalesCaptions(int kind, int variant, bool do9) {
  SalesCaptions c;
  if (kind != 1 && kind != 2) {
    c.vatValues = isVatKind(kind);   // other kinds: no titles, no captions
    return c;
  }
  const bool vat = kind == 2;
  c.vatValues = vat;
  // vatValues is set before this return, so kind 2 in variant 0 still prints rate and amount
  // although their captions stay off.
  if (variant == 0) return c;        // the data alone for a pre-printed set
  if (variant != 1 && variant != 2) return c;
  c.vatCaption = vat;
  c.ack = true;
  c.sigParty = c.sigStaff = c.sigManager = true;
  if (variant == 1) {
    c.titleTh = QStringLiteral("ใบแจ้งหนี้");
    // The English title of a delivery note without VAT exists only on the TfPrnDO9 form; on
    // TfPrnDO8 it stays empty.
    c.titleEn = vat ? QStringLiteral("TAX INVOICE") : (do9 ? QStringLiteral("DELIVERY ORDER") : QString());
  } else {
    c.titleTh = vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน");
    c.titleEn = vat ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT");
    // Cashier signature and payment lines belong to the receipt variant alone, as a delivery note
    // takes no payment.
    c.sigCashier = true;
    c.payment = true;
  }
  return c;
}

LetterSalesForm::LetterSalesForm(const QString &className, bool do9)
    : DocumentForm(className, QStringLiteral("QuickRep1")), do9_(do9) {
  build();
}

// Creates the elements that later steps address by name. Empty labels are places for data. The
// title and establishment elements are not added by name here, so changes to them start in the
// shared helpers.
void LetterSalesForm::build() {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("ตัวอย่างก่อนพิมพ์"));
  r.setUnits(report::Unit::Millimetres);
  r.setPaper(report::Paper::letter());
  r.setOrientation(report::Orientation::Portrait);
  r.setMargins(10, 10, 10, 10);
  r.setPrintIfEmpty(true);   // a number with no bill prints an empty document
  r.setFirstPageHeader(true);
  r.setLastPageFooter(true);
  r.setDefaultFont(kLabel);
  // TfPrnDO9 prints its values in the caption typeface; only TfPrnDO8 uses the separate value
  // typeface.
  const Font value = do9_ ? kLabel : kValue;
  const Font bold = kLabel.withBold();

  // Page header QRBand1.
  auto *h = r.pageHeader(91.0);
  addLetterHeaderTop(h, value);
  h->addLabel("CapPartyNo", {2.6, 41.8, 15, 0}, QStringLiteral("รหัสลูกค้า"), bold);
  h->addLabel("CapPartyName", {2.6, 47.1, 15, 0}, QStringLiteral("ชื่อลูกค้า"), bold);
  h->addLabel("CapAddress", {2.6, 53.2, 15, 0}, QStringLiteral("ที่อยู่"), bold);
  h->addLabel("CapRef", {2.6, 64.8, 15, 0}, QStringLiteral("อ้างถึง"), bold);
  h->addLabel("PartyNo", {17.7, 41.8, 115, 0}, {}, value);
  h->addLabel("PartyName", {17.7, 47.1, 115, 0}, {}, value);
  h->addLabel("PartyAdd1", {17.7, 53.2, 115, 0}, {}, value);
  h->addLabel("PartyAdd2", {17.7, 59.3, 115, 0}, {}, value);
  h->addLabel("RefOrder", {17.7, 64.8, 115, 0}, {}, value);
  h->addLabel("CapDate", {136.5, 42.1, 28, 0}, QStringLiteral("วันที่"), bold);
  h->addLabel("CapDocNo", {136.5, 47.4, 28, 0}, QStringLiteral("เลขที่"), bold);
  h->addLabel("CapSale", {136.5, 53.2, 28, 0}, QStringLiteral("พนักงานขาย"), bold);
  h->addLabel("CapCredit", {136.5, 59.0, 28, 0}, QStringLiteral("กำหนดชำระเงิน"), bold);
  h->addLabel("CapDue", {136.5, 65.4, 28, 0}, QStringLiteral("วันครบกำหนด"), bold);
  h->addLabel("InvDate", {165.0, 42.1, 37.0, 0}, {}, value, Align::Center);
  h->addLabel("DocNo", {165.0, 47.4, 37.0, 0}, {}, value, Align::Center);
  h->addLabel("SaleNo", {165.0, 53.2, 37.0, 0}, {}, value, Align::Center);
  h->addLabel("CustCre", {165.0, 59.0, 37.0, 0}, {}, value, Align::Center);
  h->addLabel("DueDate", {165.0, 65.4, 37.0, 0}, {}, value, Align::Center);
  // Headings and detail take the same do9_ flag; passing different values would give the headings
  // and the columns below them different layouts.
  addLetterHeadings(h, do9_);

  // Detail QRBand2, one per line.
  auto *d = addLetterDetail(r, value, do9_);
  // The handler runs before a detail band is printed, when the row is known but the band's height
  // can still change.
  d->onBeforePrint([this](report::BandEvent &e) { QRBand2BeforePrint(e); });

  // Page footer QRBand3.
  auto *f = r.pageFooter(81.8);
  f->addHLine("FooterRule", 1.6, 0.3, 201.9);
  f->addLabel("AckLine", {3.7, 5.6, 80, 0}, QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"), bold);
  f->addLabel("PayCaption", {3.7, 12.2, 21, 0}, QStringLiteral("ชำระเงินโดย"), bold);
  // Both branches give the four payment elements the same names, so code that shows or hides them
  // by name need not know the layout. Only the first branch adds a quantity total.
  if (do9_) {
    f->addLabel("PayCash", {2.9, 19.1, 34, 0}, QStringLiteral("(  ) เงินสด"), bold);
    f->addLabel("PayCard", {37.8, 19.1, 100, 0},
                QStringLiteral("(  ) บัตรเครดิต  ......................................................................"), bold);
    f->addLabel("PayCheque", {2.9, 25.4, 135, 0},
                QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ ลงวันที่ ................"),
                bold);
    f->addLabel("PayNote", {2.9, 32.8, 135, 0}, kChequeNote, kLabel.withSize(12));
    f->addLabel("CapQty", {80.0, 6.1, 30.6, 0}, QStringLiteral("รวมจำนวน"), bold, Align::Right);
    // The report adds up pro_qty itself from the printed rows; this total does not come from
    // totals_.
    f->addSum("QtySum", {111.9, 6.1, 18.3, 0}, QStringLiteral("pro_qty"), {}, value, Align::Center);
    f->addLabel("QtyUnit", {130.4, 6.1, 12, 0}, QStringLiteral("หน่วย"), kLabel);
  } else {
    f->addLabel("PayNote", {24.9, 12.2, 115, 0}, kChequeNote, kLabel);
    f->addLabel("PayCash", {3.7, 18.5, 135, 0}, QStringLiteral("(  ) เงินสด"), bold);
    f->addLabel("PayCard", {3.7, 24.6, 135, 0},
                QStringLiteral("(  ) บัตรเครดิต  ..............................................................................................................."),
                bold);
    f->addLabel("PayCheque", {3.7, 30.7, 135, 0},
                QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ ลงวันที่ ................"),
                bold);
  }
  const Font cap16 = kLabel.withSize(16).withBold();
  f->addLabel("CapSum", {142.5, 5.8, 30, 0}, QStringLiteral("รวมเงิน "), cap16);
  f->addLabel("Sum", {172.7, 5.8, 30.0, 0}, {}, value, Align::Right);
  f->addLabel("CapDiscount", {142.5, 13.8, 30, 0}, QStringLiteral("ส่วนลด"), cap16);
  f->addLabel("Discount", {172.7, 13.8, 30.0, 0}, {}, value, Align::Right);
  f->addLabel("CapAfter", {142.5, 21.7, 30, 0}, QStringLiteral("ราคาหลังหักส่วนลด"), cap16);
  f->addLabel("AfterDiscount", {172.7, 21.7, 30.0, 0}, {}, value, Align::Right);
  // Caption, rate, percent sign and amount are separate elements because variant 0 can print the
  // values without the captions.
  f->addLabel("CapVat", {145.3, 29.6, 21, 0}, kVatCaption, bold);
  f->addLabel("VatRate", {167.2, 29.6, 7.5, 0}, {}, value, Align::Right);
  f->addLabel("VatPercent", {174.9, 29.6, 3, 0}, QStringLiteral("%"), bold);
  f->addLabel("Vat", {178.0, 29.6, 24.7, 0}, {}, value, Align::Right);
  f->addRect("TotalBox", {1.6, 39.2, 201.9, 9.5});
  f->addLabel("Words", {7.7, 40.6, 137.1, 0}, {}, value.withItalic());
  f->addLabel("CapGrand", {150.3, 40.2, 24, 0}, QStringLiteral("รวมเงินทั้งสิ้น"), cap16);
  f->addLabel("GrandTotal", {172.7, 40.6, 30.0, 0}, {}, value.withBold(), Align::Right);
  f->addLabel("SigParty", {20.4, 54.0, 20, 0}, QStringLiteral("ลูกค้า"), bold);
  f->addHLine("RuleParty", 5.3, 70.3, 42.0);
  f->addLabel("SigStaff", {70.9, 54.0, 20, 0}, QStringLiteral("เจ้าหน้าที่"), bold);
  f->addHLine("RuleStaff", 55.6, 70.3, 42.0);
  f->addLabel("SigCashier", {122.5, 54.0, 20, 0}, QStringLiteral("ผู้รับเงิน"), bold);
  f->addHLine("RuleCashier", 107.2, 70.3, 42.0);
  f->addLabel("SigManager", {174.1, 53.7, 20, 0}, QStringLiteral("ผู้จัดการ"), bold);
  f->addHLine("RuleManager", 158.5, 70.3, 42.0);
}

void LetterSalesForm::setPage(const shop::Settings &st) {
  // Margins from the settings, at every print.
  QuickRep1.setUnits(report::Unit::Millimetres);
  // With prnTop 5 the bottom margin is 7.5, and from 12.5 upward it is 0. The right margin stays
  // at 10 whatever the settings say.
  QuickRep1.setMargins(st.prnTop, st.prnLeft, letterBottomMargin(st.prnTop), 10.0);
}

void LetterSalesForm::setCaptions() {
  // Titles and footer captions by kind and variant.
  const SalesCaptions &c = captions_ = letterSalesCaptions(kind_, variant_, do9_);
  setText(QStringLiteral("TitleTh"), c.titleTh);
  // The preview window is titled with the document's Thai title.
  if (!c.titleTh.isEmpty()) mainReport().setCaption(c.titleTh);
  setText(QStringLiteral("TitleEn"), c.titleEn);
  visAll(kTitles, true);
  setText(QStringLiteral("CapVat"), c.vatCaption ? kVatCaption : QString());
  vis(QStringLiteral("CapVat"), c.vatCaption);
  vis(QStringLiteral("VatPercent"), c.vatCaption);
  // Follows vatValues, not vatCaption, so the rate can stand without its percent sign.
  vis(QStringLiteral("VatRate"), c.vatValues);
  // Shown for every kind; setTotals empties the text on documents without VAT.
  vis(QStringLiteral("Vat"), true);
  vis(QStringLiteral("AckLine"), c.ack);
  // The order has to match kSignatures and kRules, which are read with the same index: party,
  // staff, cashier, manager. A name inserted into one list alone would tie a caption to the wrong
  // rule.
  const bool sig[4] = {c.sigParty, c.sigStaff, c.sigCashier, c.sigManager};
  for (int i = 0; i < 4; ++i) {
    vis(kSignatures[i], sig[i]);
    // A signature rule needs both its caption and paper that is not pre-printed. The stationery is
    // read from rows_, so the settings must be loaded before this step.
    vis(kRules[i], sig[i] && rows_.settings.stationery != shop::Stationery::Preprinted);
  }
  // Frames, headings and total captions are switched on again here because the same elements may
  // have been hidden by an earlier pass over this form.
  visAll(kPayment, c.payment);
  visAll(kFrames, true);
  visAll(kHeadings, true);
  visAll({"CapSum", "CapDiscount", "CapAfter", "CapGrand"}, true);
}

// Pre-printed paper is left to the shared helper. Plain paper shows the groups again, but CapVat
// follows captions_, so a bill without VAT does not regain its caption. Any other stationery value
// changes nothing.
void LetterSalesForm::applyStationery(shop::Stationery paper) {
  if (paper == shop::Stationery::Preprinted) {
    letterPreprintedPaper();
  } else if (paper == shop::Stationery::Plain) {
    visAll(kFrames, true);
    visAll(kHeadings, true);
    visAll({"CapSum", "CapDiscount", "CapAfter", "CapGrand"}, true);
    vis(QStringLiteral("CapVat"), captions_.vatCaption);
    visAll(kTitles, true);
    visAll(kEstablishment, true);
  }
}

void LetterSalesForm::applyDataAlone() { letterDataAlone(); }

// Number, name and references come from the bill's header row, while the two address lines come
// from the party row.
void LetterSalesForm::setParty() {
  const report::Row hd = rows_.h();
  const report::Row pt = rows_.p();
  setText(QStringLiteral("PartyNo"), hd.str(QStringLiteral("cust_no")));
  setText(QStringLiteral("PartyName"), hd.str(QStringLiteral("cust_name")));
  setText(QStringLiteral("PartyAdd1"), partyAddressLine1(pt));
  setText(QStringLiteral("PartyAdd2"), partyAddressLine2(pt));
  setText(QStringLiteral("RefOrder"), hd.str(QStringLiteral("ref_order")));
  setText(QStringLiteral("SaleNo"), hd.str(QStringLiteral("sale_no")));
  setText(QStringLiteral("CustCre"), hd.str(QStringLiteral("cust_cre")));
}

// Without the logo the name line starts at the left edge.
void LetterSalesForm::placeLogo(bool logo) { placeLetterName(logo); }

void LetterSalesForm::setTotals() {
  setText(QStringLiteral("Sum"), money(totals_.total));
  // A zero discount prints as a blank, yet AfterDiscount is still printed and then carries the
  // amount without a deduction.
  setText(QStringLiteral("Discount"), totals_.discount > 0 ? money(totals_.discount) : QString());
  setText(QStringLiteral("AfterDiscount"), money(totals_.afterDiscount()));
  // The amount is tested by kind and the rate by captions_; the rate therefore depends on
  // setCaptions having run for this document.
  setText(QStringLiteral("Vat"), isVatKind(kind_) ? money(totals_.tax) : QString());
  setText(QStringLiteral("VatRate"), captions_.vatValues ? numfmt::plain(rows_.h().num(QStringLiteral("tax_rate"))) : QString());
  setText(QStringLiteral("GrandTotal"), money(totals_.sum_total));
  // Uses the same sum_total as GrandTotal, so figures and words agree.
  setText(QStringLiteral("Words"), amountInWords(totals_.sum_total, QStringLiteral("#######0.00")));
}

void LetterSalesForm::QRBand2BeforePrint(report::BandEvent &e) {
  // attrib2 alone decides: a row with only the first attribute filled gets the low band and prints
  // neither.
  const bool attribs = !e.row.str(QStringLiteral("attrib2")).isEmpty();
  // Height and visibility are set for both cases, since the one band serves all rows: after a 69
  // pixel row, a plain row must return to 25 or it would keep the gap and the shown attributes.
  e.band.setHeight(report::px(attribs ? 69 : 25));
  vis(QStringLiteral("Attrib1"), attribs);
  vis(QStringLiteral("Attrib2"), attribs);
}

} // namespace printing

// The macro stands outside the namespace and takes the plain class name, so it needs that name
// visible at global scope.
VELMORA_REGISTER_WINDOW(TfPrnDO8)
VELMORA_REGISTER_WINDOW(TfPrnDO9)
