/*
 * Lays out and captions the printed documents of the embedded file: sales papers on Letter and
 * half-Letter, purchase orders, quotations and a bilingual sales form. Two caption functions turn
 * a document's kind and variant into texts and flags, which the forms apply to page elements found
 * by name. The constructors point the forms at the embedded file and take the place label from the
 * program-wide values. Just before printing, the forms built on a shared layout run its step first
 * and then override it, so the order of the calls decides what is shown.
 */
#include "embedded_entry/embedded_prints.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "embedded_entry/embedded_db.h"
#include "platform/number_mask.h"

using namespace printing;
using report::Align;
using report::Font;

namespace embeddedprint {

// The sales forms call this in their constructors and keep the result, so a later change of the
// program-wide values does not reach a form that already exists. Two blanks stand between the
// parts: the word "Place" and the number "2" give "Place  2".
QString placeLabel() {
  const auto &g = globals();
  return g.print_place_word + QStringLiteral("  ") + g.place_no_text;
}

// Kind 2 is the sale with VAT and kind 1 the sale without. Variant 0 is the data-alone set,
// variant 1 the delivery paper, and other variants give the receipt. Fields that a branch does not
// assign keep the defaults of LetterCaptions, so a new field needs a default that suits the
// branches that leave it out.
LetterCaptions letterCaptions(int kind, int variant) {
  LetterCaptions c;
  const QString got = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");
  if (kind == 1 || kind == 2) {
    const bool vat = kind == 2;
    if (variant == 0) {
      c.setTitles = true;   // empty titles; the data alone goes on the pre-printed set
      c.vatCaption = vat ? kVatCaption : QStringLiteral("ภาษี");
      c.rate = true;
      c.notice = !vat;
      c.noticeText = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว");
      // With the notice above, these follow one condition in the data-alone set: kind 1 prints
      // notice, signatures, collector and payment, and kind 2 prints none of them.
      c.signatures = c.collector = c.payment = !vat;
      return c;
    }
    c.setTitles = true;
    c.notice = true;
    c.noticeText = got;
    c.signatures = true;
    // Kind 1 gets an empty VAT caption and neither rate nor percent sign, so its row of the totals
    // carries no trace of a tax. Kind 2 shows the three together.
    c.vatCaption = vat ? kVatCaption : QString();
    c.rate = c.percent = vat;
    // The delivery paper leaves collector and payment at their defaults, while the receipt turns
    // both on. Kind 2 with variant 1 is therefore titled TAX INVOICE, and with variant 2
    // RECEIPT/TAX INVOICE with the collector's signature and the payment lines.
    if (variant == 1) {
      c.titleTh = vat ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบส่งของ");
      c.titleEn = vat ? QStringLiteral("TAX INVOICE") : QStringLiteral("DELIVERY ORDER");
    } else {
      c.titleTh = vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน");
      c.titleEn = vat ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT");
      c.collector = c.payment = true;
    }
    return c;
  }
  // Kinds 3 and 4 keep the layout's placeholder title.
  c.vatCaption = QStringLiteral("ภาษี");
  // Other kinds show the rate whatever the variant is. setTitles is not assigned here, which is
  // how the caller knows to write the placeholder title.
  c.rate = true;
  c.notice = true;
  c.noticeText = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว");
  c.signatures = c.collector = c.payment = true;
  return c;
}

BilingualCaptions bilingualCaptions(int kind, int variant) {
  BilingualCaptions c;
  // Kinds other than 1 and 2 take the defaults of the structure whole, whatever the variant.
  if (kind != 1 && kind != 2) return c;
  const bool vat = kind == 2;
  if (variant == 0) {
    // For the data-alone set of a VAT sale the titles are set without giving them a text, the
    // signature captions are emptied and the payment lines go. Kind 1 takes the defaults here.
    if (vat) {
      c.setTitles = true;
      c.clearSignatures = true;
      c.payment = false;
    }
    return c;
  }
  c.setTitles = true;
  // Has the form write its signature captions again, which brings them back after a print that
  // emptied them through clearSignatures.
  c.setSignatures = true;
  c.taxCaptions = vat;
  c.rateShown = vat;
  // The delivery paper drops the collector's signature and the payment lines. The receipt branch
  // assigns neither, so there they follow the defaults.
  if (variant == 1) {
    c.titleTh = vat ? QStringLiteral("ใบส่งสินค้าและใบกำกับภาษี") : QStringLiteral("ใบส่งของชั่วคราว");
    c.titleEn = vat ? QStringLiteral("TAX INVOICE") : QStringLiteral("TEMP DELIVERY ORDER");
    c.collector = false;
    c.payment = false;
  } else {
    c.titleTh = vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน");
    c.titleEn = vat ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT");
  }
  return c;
}

} // namespace embeddedprint

namespace {

// The embedded file is what every member reads.
QString embeddedConn() { return embedded::connString(embedded::filePath()); }

} // namespace

// ---------------------------------------------------------------- TPrnDO8, TPrnDO9

TPrnDO8::TPrnDO8() : TPrnDO8(QStringLiteral("TPrnDO8"), false) {}

TPrnDO8::TPrnDO8(const QString &className, bool do9) : LetterSalesForm(className, do9), place_(embeddedprint::placeLabel()) {
  // Set while the form is being constructed, so that it is in place before any rows are read for a
  // print.
  connString_ = embeddedConn();
  auto *h = QuickRep1.pageHeader();
  // The base constructor has already built the page header, so further labels can be added to it.
  // The flag moves the place label a little to match the layout the base made for the same flag.
  if (do9) h->addLabel("PlaceLabel", {146.6, 2.4, 51.3, 0}, {}, kLabel.withSize(18).withBold(), Align::Right);
  else h->addLabel("PlaceLabel", {150.0, 2.4, 47.1, 0}, {}, kLabel.withSize(18).withBold(), Align::Right);
  h->addLabel("TitlePlaceholder", {0, 0, 0, 0}, QStringLiteral("ใบส่งของชั่วคราว"))->hide();
}

void TPrnDO8::QuickRep1BeforePrint() {
  // The shared step comes first because the lines below overwrite its captions and visibility.
  // Titles, VAT captions, signatures and payment lines are written on every run, shown or hidden,
  // so their state does not carry over when the same form prints another kind or variant.
  LetterSalesForm::QuickRep1BeforePrint();
  const embeddedprint::LetterCaptions c = embeddedprint::letterCaptions(kind_, variant_);
  const shop::Settings &st = rows_.settings;
  setText(QStringLiteral("PlaceLabel"), place_);
  if (c.setTitles) {
    setText(QStringLiteral("TitleTh"), c.titleTh);
    setText(QStringLiteral("TitleEn"), c.titleEn);
  } else {
    // The title is written even though it is the layout's own text, because an earlier print of
    // kind 1 or 2 on this form would have replaced it.
    setText(QStringLiteral("TitleTh"), QStringLiteral("ใบส่งของชั่วคราว"));
    setText(QStringLiteral("TitleEn"), QString());
  }
  visAll(letter::kTitles, true);
  setText(QStringLiteral("CapVat"), c.vatCaption);
  vis(QStringLiteral("CapVat"), true);
  vis(QStringLiteral("VatRate"), c.rate);
  setText(QStringLiteral("VatRate"), c.rate ? numfmt::plain(rows_.h().num(QStringLiteral("tax_rate"))) : QString());
  vis(QStringLiteral("VatPercent"), c.percent);
  setText(QStringLiteral("AckLine"), c.noticeText);
  vis(QStringLiteral("AckLine"), c.notice);
  setText(QStringLiteral("SigParty"), QStringLiteral("ผู้รับของ"));
  setText(QStringLiteral("SigStaff"), QStringLiteral("ผู้ส่งของ"));
  setText(QStringLiteral("SigCashier"), QStringLiteral("ผู้รับเงิน"));
  setText(QStringLiteral("SigManager"), QStringLiteral("ผู้จัดการ"));
  // The flags match letter::kSignatures and letter::kRules by position, so a new order in either
  // list has to be repeated here. The third place follows the collector instead of the general
  // signature flag. Kind 1 with variant 0 gives four times true, kind 2 with variant 0 four times
  // false. Caption and rule share a flag, so a rule does not print without its caption.
  const bool sig[4] = {c.signatures, c.signatures, c.collector, c.signatures};
  for (int i = 0; i < 4; ++i) {
    vis(letter::kSignatures[i], sig[i]);
    vis(letter::kRules[i], sig[i]);
  }
  visAll(letter::kPayment, c.payment);
  // Stationery: pre-printed paper prints no frames, captions, headings or rules.
  if (st.stationery == shop::Stationery::Preprinted) {
    // The two calls after this one correct its result, so they have to follow it: the signature
    // rules set above go, and the titles come back.
    letterPreprintedPaper();
    visAll(letter::kRules, false);
    visAll(letter::kTitles, true);
  }
  // The document set: the data alone, the notice, signature captions and payment as above.
  if (variant_ == 0) {
    // This block has to follow the stationery step, which may just have shown the titles that are
    // hidden here. The data-alone set therefore looks the same in these groups on every kind of
    // paper.
    visAll(letter::kFrames, false);
    visAll(letter::kRules, false);
    visAll(letter::kHeadings, false);
    visAll(letter::kTotalCaptions, false);
    visAll(letter::kTitles, false);
    vis(QStringLiteral("VatPercent"), false);
    visAll(letter::kEstablishment, true);
  }
  // Written after the stationery and variant steps, so the tax number line prints whatever they
  // did to it.
  vis(QStringLiteral("OfTaxId"), true);
  // VAT amount for the VAT kinds only.
  if (!isVatKind(kind_)) setText(QStringLiteral("Vat"), QString());
}

// ---------------------------------------------------------------- TPrnDO9s, TPrnDO4s

TPrnDO9s::TPrnDO9s() : TPrnDO9s(QStringLiteral("TPrnDO9s"), true) {}

// The base takes the flag for its layout; in this constructor it sets just the width of the place
// label, 45.5 against 51.6, to keep it clear of what stands beside it.
TPrnDO9s::TPrnDO9s(const QString &className, bool do9s)
    : HalfLetterSalesForm(className, do9s), place_(embeddedprint::placeLabel()) {
  connString_ = embeddedConn();
  // The place sits at the left of the footer's second row, clear of the totals above it and of
  // the signatures beside it.
  QuickRep1.pageFooter()->addLabel("PlaceLabel", {3.4, 13.0, do9s ? 45.5 : 51.6, 0}, {}, kLabel.withBold());
  // This family's half-Letter footer has its two rows of totals, place and signatures, and no
  // amount in words.
  if (report::Element *words = QuickRep1.element(QStringLiteral("Words"))) words->hide();
}

void TPrnDO9s::QuickRep1BeforePrint() {
  HalfLetterSalesForm::QuickRep1BeforePrint();
  setText(QStringLiteral("PlaceLabel"), place_);
  // This family's titles and signatures of the sale kinds (purchases keep the shared ones).
  if ((kind_ == 1 || kind_ == 2) && (variant_ == 1 || variant_ == 2)) {
    // Variant 0 and the other kinds do not come here and keep what the shared step wrote. The
    // English title is not touched in either case.
    const bool vat = kind_ == 2;
    if (variant_ == 1) setText(QStringLiteral("TitleTh"), vat ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบส่งของ"));
    else setText(QStringLiteral("TitleTh"), vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน"));
    // One signature slot serves two people: the sender of the goods on the delivery paper and the
    // receiver of the money on the receipt.
    setText(QStringLiteral("SigCashier"), variant_ == 1 ? QStringLiteral("ผู้ส่งของ") : QStringLiteral("ผู้รับเงิน"));
    setText(QStringLiteral("SigParty"), QStringLiteral("ผู้รับของ"));
  }
}

// ---------------------------------------------------------------- TPrnORD3, TPrnQUO3

TPrnORD3::TPrnORD3() : TPrnORD3(QStringLiteral("TPrnORD3"), QStringLiteral("tmpord"), QStringLiteral("tmpord1")) {}

// The two table names go through to the base, so a derived form can print another header and lines
// pair with this layout. The default pair is tmpord and tmpord1. The order layout itself is fixed
// here, so a quotation form built on this class uses it too.
TPrnORD3::TPrnORD3(const QString &className, const QString &header, const QString &lines)
    : PurchaseDocumentForm(className, PurchaseForm::Order, header, lines) {
  connString_ = embeddedConn();
}

namespace {

void orderCaptions(DocumentForm &f, int kind, const std::function<void(const QString &, const QString &)> &setText,
                   const std::function<void(const QString &, bool)> &vis) {
  // Kinds 7 and 8 are captioned as quotations and any other kind as a purchase order. VAT is
  // decided separately by isVatKind, so the title and the tax row vary independently of each
  // other.
  const bool quotation = kind == 7 || kind == 8;
  const bool vat = isVatKind(kind);
  setText(QStringLiteral("TitleTh"), quotation ? QStringLiteral("ใบเสนอราคา") : QStringLiteral("ใบสั่งซื้อ"));
  setText(QStringLiteral("TitleEn"), QString());
  // Without VAT the caption is emptied here, the rate and percent sign are hidden, and the amount
  // is emptied at the end of the function, so the whole row stays blank.
  setText(QStringLiteral("CapVat"), vat ? kVatCaption : QString());
  vis(QStringLiteral("VatRate"), vat);
  vis(QStringLiteral("VatPercent"), vat);
  setText(QStringLiteral("AckLine"), quotation ? QString() : QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้"));
  vis(QStringLiteral("AckLine"), !quotation);
  // In spite of its name the slot carries the side that issues the paper: the person quoting on a
  // quotation, the person ordering on an order.
  setText(QStringLiteral("SigParty"), quotation ? QStringLiteral("ผู้เสนอราคา") : QStringLiteral("ผู้สั่งซื้อ"));
  setText(QStringLiteral("SigManager"), QStringLiteral("ผู้จัดการ"));
  vis(QStringLiteral("SigParty"), true);
  vis(QStringLiteral("SigManager"), true);
  // Only the first signature and the manager's.
  for (const char *n : {"SigStaff", "SigCashier"}) setText(QString::fromLatin1(n), QString());
  // The rules of the two middle signatures go together with their captions, otherwise lines
  // without a name would be left on the page.
  for (const char *n : {"RuleStaff", "RuleCashier"}) vis(QString::fromLatin1(n), false);
  for (const QString &n : letter::kPayment) vis(n, false);
  if (!vat) setText(QStringLiteral("Vat"), QString());
  (void)f;
}

} // namespace

void TPrnORD3::QuickRep1BeforePrint() {
  PurchaseDocumentForm::QuickRep1BeforePrint();
  orderCaptions(
      *this, kind_, [this](const QString &n, const QString &t) { setText(n, t); }, [this](const QString &n, bool s) { vis(n, s); });
  // On pre-printed paper the two rules are not switched on, and they stay as the shared step left
  // them.
  if (rows_.settings.stationery != shop::Stationery::Preprinted) {
    vis(QStringLiteral("RuleParty"), true);
    vis(QStringLiteral("RuleManager"), true);
  }
}

void TPrnQUO3::QuickRep1BeforePrint() {
  // The inherited step captions the paper by kind_ first. What follows replaces the party, so it
  // has to come after that step, which would otherwise write over it.
  TPrnORD3::QuickRep1BeforePrint();
  // A quotation's party is a customer.
  rows_.party = selectRows(database(), QStringLiteral("select * from customer where Cust_No =:mCust_No "),
                           QStringLiteral(":mCust_No"), rows_.h().str(QStringLiteral("cust_no")));
  // Replacing rows_.party changes no label by itself, so the address lines have to be written
  // again from the new row.
  setText(QStringLiteral("PartyAdd1"), partyAddressLine1(rows_.p()));
  setText(QStringLiteral("PartyAdd2"), partyAddressLine2(rows_.p()));
  setText(QStringLiteral("CapPartyNo"), QStringLiteral("รหัสลูกค้า"));
  setText(QStringLiteral("CapPartyName"), QStringLiteral("ชื่อลูกค้า"));
}

// ---------------------------------------------------------------- TPrnDO1, TPrnDO2
//
// Element names (page model):
//   page header  QRImage1 PlaceLabel TitleTh TitleEn CapDocNo DocNo CapDate InvDate OfName OfAddress
//                OfContact OfTaxId PartyBox CapPartyName CapPartyNameEn PartyName CapPartyNo
//                CapPartyNoEn PartyNo CapAddress CapAddressEn PartyAddress TermsBox CapRef CapRefEn
//                RefOrder CapCredit CapCreditEn CustCre CapDue CapDueEn DueDate CapTaxRate
//                CapTaxRateEn TaxRate CapDisc CapDiscEn CustDisc CapSale CapSaleEn SaleNo HeadBox
//                HeadNo/HeadProNo (+En) HeadQty HeadQtyEn HeadUnit HeadUnitEn HeadName HeadNameEn
//                HeadPrice HeadPriceEn HeadDisc HeadDiscEn HeadAmount HeadAmountEn
//   detail       LineNo/ProNo ProQty ProUnit ProName UnitPrice LineDisc Price
//   page footer  FooterRule PayCaption PayNote PayCash PayCard PayCheque CapSum Sum CapDiscount
//                Discount CapAfter AfterDiscount CapVat Vat TotalBox Words CapGrand GrandTotal AckLine
//                SigSender SigSenderEn RuleSender SigCollector SigCollectorEn RuleCollector
//                SigReceiver SigReceiverEn RuleReceiver

namespace {
// The names in these lists have to match those given in TPrnDO1::build(). The groups are shown and
// hidden as a whole, so an element added to the page belongs in one of them if it should follow
// the stationery.
const QStringList kBiFrames = {"PartyBox", "TermsBox", "HeadBox", "TotalBox", "FooterRule"};
const QStringList kBiRules = {"RuleSender", "RuleCollector", "RuleReceiver"};
const QStringList kBiCaptions = {"CapDocNo", "CapDate",    "CapPartyName", "CapPartyNameEn", "CapPartyNo",
                                 "CapPartyNoEn", "CapAddress", "CapAddressEn", "CapRef", "CapRefEn",
                                 "CapCredit", "CapCreditEn", "CapDue", "CapDueEn", "CapTaxRate",
                                 "CapTaxRateEn", "CapDisc", "CapDiscEn", "CapSale", "CapSaleEn"};
// HeadNo and HeadProNo are both listed, though build() makes one or the other by lineNumbers_. In
// either form one pair of names has no element on the page.
const QStringList kBiHeadings = {"HeadNo", "HeadNoEn", "HeadProNo", "HeadProNoEn", "HeadQty", "HeadQtyEn",
                                 "HeadUnit", "HeadUnitEn", "HeadName", "HeadNameEn", "HeadPrice", "HeadPriceEn",
                                 "HeadDisc", "HeadDiscEn", "HeadAmount", "HeadAmountEn"};
// The list holds captions without their amounts, so hiding the group on pre-printed paper leaves
// the figures in place.
const QStringList kBiTotals = {"CapSum", "CapVat", "CapDiscount", "CapAfter", "CapGrand"};
const QStringList kBiPayment = {"PayCaption", "PayNote", "PayCash", "PayCard", "PayCheque"};
const QStringList kBiSender = {"SigSender", "SigSenderEn"};
const QStringList kBiCollector = {"SigCollector", "SigCollectorEn"};
const QStringList kBiReceiver = {"SigReceiver", "SigReceiverEn"};
} // namespace

TPrnDO1::TPrnDO1() : TPrnDO1(QStringLiteral("TPrnDO1"), true) {}

TPrnDO1::TPrnDO1(const QString &className, bool lineNumbers)
    : DocumentForm(className, QStringLiteral("QuickRep1")), lineNumbers_(lineNumbers), place_(embeddedprint::placeLabel()) {
  connString_ = embeddedConn();
  // build() runs in the body, when lineNumbers_ already has its value, because that flag chooses
  // between the two column layouts.
  build();
}

// Makes every element once, with positions in millimetres. Labels created with an empty text are
// filled for each document by setCaptions, setParty, setTotals and setEstablishment, which find
// them by the names given here.
void TPrnDO1::build() {
  auto &r = QuickRep1;
  r.setCaption(objectName());
  r.setUnits(report::Unit::Millimetres);
  r.setPaper(report::Paper::letter());
  r.setOrientation(report::Orientation::Portrait);
  r.setMargins(9.9, 9.9, 9.9, 0);
  r.setPrintIfEmpty(true);
  r.setFirstPageHeader(true);
  r.setLastPageFooter(true);
  r.setDefaultFont(kLabel);
  const Font bold = kLabel.withBold();
  const Font en = kLabel.withSize(8);
  const Font value = kValue;
  // The lowest part of the header is HeadBox, which ends at 91.8 + 10.6 = 102.4 mm, so 0.8 mm
  // remain before the first line of goods. Moving the boxes down needs a higher band.
  auto *h = r.pageHeader(103.2);
  h->addPicture("QRImage1", {10.6, 8.7, 15.9, 15.9});
  // The label ends just before the title in both layouts: 29.9 + 33.9 = 63.8 against a title at
  // 64.6, and 30.4 + 36.0 = 66.4 against 66.7. A wider label would run into the title.
  if (lineNumbers_) h->addLabel("PlaceLabel", {29.9, 2.6, 33.9, 0}, {}, kLabel.withSize(18).withBold());
  else h->addLabel("PlaceLabel", {30.4, 2.6, 36.0, 0}, {}, kLabel.withSize(18).withBold());
  if (lineNumbers_) h->addLabel("TitleTh", {64.6, 2.6, 77.5, 0}, QStringLiteral("ใบส่งของชั่วคราว"), kLabel.withSize(18).withBold(), Align::Center);
  else h->addLabel("TitleTh", {66.7, 2.6, 74.3, 0}, QStringLiteral("ใบส่งของชั่วคราว"), kLabel.withSize(18).withBold(), Align::Center);
  h->addLabel("TitleEn", {62.2, 10.8, 82.8, 0}, {}, kLabel.withSize(12), Align::Center);
  h->addLabel("CapDocNo", {152.4, 4.0, 8.2, 0}, QStringLiteral("เลขที่"), kLabel.withSize(16));
  h->addLabel("DocNo", {162.2, 4.8, 34.4, 0}, {}, value, Align::Right);
  h->addLabel("CapDate", {153.5, 11.6, 6.9, 0}, QStringLiteral("วันที่"), kLabel.withSize(16));
  h->addLabel("InvDate", {161.9, 12.2, 34.4, 0}, {}, value, Align::Right);
  h->addLabel("OfName", {29.9, 19.3, 165.1, 0}, {}, kLabel.withSize(18));
  h->addLabel("OfAddress", {10.3, 29.1, 187.9, 0}, {}, kLabel.withSize(12));
  h->addLabel("OfContact", {10.1, 35.7, 187.9, 0}, {}, kLabel.withSize(12));
  h->addLabel("OfTaxId", {10.3, 42.1, 92.1, 0}, {}, kLabel.withSize(12));
  h->addRect("PartyBox", {6.9, 50.3, 191.3, 19.3});
  h->addLabel("CapPartyName", {10.1, 50.5, 10, 0}, QStringLiteral("ลูกค้า"), bold);
  h->addLabel("CapPartyNameEn", {10.1, 56.4, 30, 0}, QStringLiteral("CUSTOMER  NAME"), en);
  h->addLabel("PartyName", {20.4, 50.5, 141.0, 0}, {}, kLabel);
  h->addLabel("CapPartyNo", {162.7, 50.8, 15.1, 0}, QStringLiteral("รหัสลูกค้า"), bold);
  h->addLabel("CapPartyNoEn", {162.7, 56.6, 20, 0}, QStringLiteral("CUSTOMER NO."), en);
  h->addLabel("PartyNo", {178.1, 50.8, 16.1, 0}, {}, value, Align::Right);
  h->addLabel("CapAddress", {10.3, 60.3, 8, 0}, QStringLiteral("ที่อยู่"), bold);
  h->addLabel("CapAddressEn", {10.3, 65.6, 12, 0}, QStringLiteral("ADDRESS"), en);
  h->addLabel("PartyAddress", {20.4, 60.9, 176.7, 0}, {}, kLabel.withSize(12));
  h->addRect("TermsBox", {6.9, 71.2, 191.3, 18.3});
  // One entry describes a column of the terms box: two captions above each other and the value
  // below them. Captions and values have separate left edges because most values are centred in a
  // width of their own. The cordia flag picks the value font instead of the label font.
  struct Term { const char *cap, *capEn, *capName, *capEnName, *valName; double capX, valX, valW; Align a; bool cordia; };
  const Term terms[] = {
      {"เลขที่ใบสั่งลูกค้า", "PURCHASE ORDER NO.", "CapRef", "CapRefEn", "RefOrder", 9.0, 9.3, 29.4, Align::Left, false},
      {"เงื่อนไขการชำระเงิน", "TERMS", "CapCredit", "CapCreditEn", "CustCre", 42.1, 47.1, 17.5, Align::Center, false},
      {"วันครบกำหนด", "DUE DATE", "CapDue", "CapDueEn", "DueDate", 79.9, 78.1, 25.1, Align::Center, true},
      {"อัตราภาษี", "TAX RATE", "CapTaxRate", "CapTaxRateEn", "TaxRate", 114.8, 111.9, 20.4, Align::Center, true},
      {"ส่วนลด", "Discount", "CapDisc", "CapDiscEn", "CustDisc", 143.9, 140.5, 18.3, Align::Center, true},
  };
  for (const Term &t : terms) {
    h->addLabel(t.capName, {t.capX, 72.3, 34, 0}, QString::fromUtf8(t.cap), bold);
    h->addLabel(t.capEnName, {t.capX, 77.0, 34, 0}, QString::fromUtf8(t.capEn),
                QString::fromLatin1(t.capEnName) == QLatin1String("CapDiscEn") ? kLabel.withSize(12) : en);
    h->addLabel(t.valName, {t.valX, 81.8, t.valW, 0}, {}, t.cordia ? value : kLabel, t.a);
  }
  // The salesman's column stays out of the table because its captions are aligned right, which the
  // loop does not offer.
  h->addLabel("CapSale", {165.8, 72.3, 30, 0}, QStringLiteral("พนักงานขาย"), bold, Align::Right);
  h->addLabel("CapSaleEn", {165.8, 77.0, 30, 0}, QStringLiteral("SALESMAN"), en, Align::Right);
  h->addLabel("SaleNo", {161.4, 81.8, 34.1, 0}, {}, value, Align::Right);
  h->addRect("HeadBox", {6.9, 91.8, 191.3, 10.6});
  // A column wider than 30 mm has its first heading centred, which applies to the description
  // (75.4 or 55.6) and not to the others, which are 6 to 20 wide. The English text has a left edge
  // of its own, enX, to sit under the centred one. Its name is the first name plus "En", as
  // kBiHeadings expects.
  auto heading = [&](const char *name, const char *th, const char *enText, double x, double w, double enX) {
    h->addLabel(name, {x, 93.1, w, 0}, QString::fromUtf8(th), bold, w > 30 ? Align::Center : Align::Left);
    h->addLabel(QString::fromLatin1(name) + "En", {enX, 97.9, 30, 0}, QString::fromUtf8(enText), en);
  };
  // These positions belong together with the fields of the detail band below, which branches on
  // the same flag. Moving a heading means moving its field as well.
  if (lineNumbers_) {
    heading("HeadNo", "ที่", "NO.", 12.4, 6, 12.4);
    heading("HeadQty", "จำนวน", "QUANTITY", 18.0, 14, 18.0);
    heading("HeadUnit", "หน่วย", "UNIT", 34.4, 14, 34.4);
    heading("HeadName", "รายการ", "DESCRIPTION", 53.2, 75.4, 86.0);
  } else {
    heading("HeadProNo", "รหัสสินค้า", "PRODUCT_CODE", 13.8, 20, 13.8);
    heading("HeadQty", "จำนวน", "QUANTITY", 37.6, 14, 37.6);
    heading("HeadUnit", "หน่วย", "UNIT", 53.4, 14, 53.4);
    heading("HeadName", "รายการ", "DESCRIPTION", 73.6, 55.6, 95.5);
  }
  heading("HeadPrice", "ราคา/หน่วย", "UNIT PRICE", 140.0, 18, 146.6);
  heading("HeadDisc", "ลด %", "DISCOUNT", 160.6, 10, 160.6);
  heading("HeadAmount", "จำนวนเงิน", "AMOUNT", 176.5, 18, 186.0);

  auto *d = r.detail(6.1);
  // Without the product code the name gets 89.7 mm instead of 69.1. It ends at 139.2 in one layout
  // and 138.7 in the other, both short of the unit price at 139.7, which is why the last three
  // columns can be shared.
  if (lineNumbers_) {
    d->addLineNumber("LineNo", {8.7, 0.3, 9.0, 0}, value, Align::Center);
    d->addField("ProQty", {18.0, 0.3, 13.5, 0}, "pro_qty", {}, value, Align::Center);
    d->addField("ProUnit", {32.3, 0.3, 16.4, 0}, "pro_unit", {}, kLabel);
    d->addValue("ProName", {49.5, 0.3, 89.7, 0},
                [](const report::Row &row) { return row.str("pro_name") + ' ' + row.str("attrib"); }, {}, kLabel);
  } else {
    d->addField("ProNo", {7.9, 0.3, 29.1, 0}, "pro_no", {}, value);
    d->addField("ProQty", {37.3, 0.3, 14.6, 0}, "pro_qty", {}, value, Align::Center);
    d->addField("ProUnit", {52.7, 0.3, 16.4, 0}, "pro_unit", {}, kLabel);
    d->addValue("ProName", {69.6, 0.3, 69.1, 0},
                [](const report::Row &row) { return row.str("pro_name") + ' ' + row.str("attrib"); }, {}, kLabel);
  }
  // The mask always gives two decimals and groups the thousands: 1234.5 prints as 1,234.50.
  d->addField("UnitPrice", {139.7, 0.3, 18.8, 0}, "unit_price", QStringLiteral("##,###,##0.00"), value, Align::Right);
  d->addField("LineDisc", {159.5, 0.3, 10.1, 0}, "discount", {}, value, Align::Center);
  d->addField("Price", {170.4, 0.3, 24.3, 0}, "price", QStringLiteral("###,###,##0.00"), value, Align::Right);

  // With the margins set above, Letter paper leaves 279.4 - 19.8 - 103.2 - 81.0 = 75.4 mm between
  // header and footer, room for twelve lines of 6.1 mm. A higher footer or header costs lines on
  // each page.
  auto *f = r.pageFooter(81.0);
  f->addHLine("FooterRule", 8.7, 0.3, 187.1);
  f->addLabel("PayCaption", {7.7, 5.0, 20, 0}, QStringLiteral("ชำระเงินโดย"), bold);
  f->addLabel("PayNote", {27.8, 5.3, 105, 0}, QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"), kLabel);
  f->addLabel("PayCash", {7.1, 11.9, 30, 0}, QStringLiteral("(  ) เงินสด"), bold);
  f->addLabel("PayCard", {7.1, 20.6, 125, 0}, QStringLiteral("(  ) บัตรเครดิต  ..........................................................................................."), bold);
  f->addLabel("PayCheque", {7.1, 29.6, 125, 0},
              QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................... เลขที่ .................. ลงวันที่ ..................."),
              bold);
  f->addLabel("CapSum", {134.9, 5.3, 32.8, 0}, QStringLiteral("รวม  [ SUB TOTAL ]"), bold, Align::Right);
  f->addLabel("Sum", {169.9, 5.8, 24.9, 0}, {}, value, Align::Right);
  f->addLabel("CapDiscount", {132.8, 13.8, 34.7, 0}, QStringLiteral("ส่วนลด  [ DISCOUNT ]"), bold);
  f->addLabel("Discount", {169.9, 14.3, 24.9, 0}, {}, value, Align::Right);
  f->addLabel("CapAfter", {137.1, 21.7, 30.4, 0}, QStringLiteral("ราคาหลังหักส่วนลด"), bold, Align::Right);
  f->addLabel("AfterDiscount", {169.9, 22.2, 24.9, 0}, {}, value, Align::Right);
  f->addLabel("CapVat", {137.1, 29.6, 30.4, 0}, QStringLiteral("ภาษี  [ VAT ]"), bold, Align::Right);
  f->addLabel("Vat", {169.9, 30.2, 24.9, 0}, {}, value, Align::Right);
  // The contents of this box leave little slack: the words end at 9.5 + 106.9 = 116.4 with the
  // caption at 119.1, and the caption ends at 162.8 with the amount at 163.0.
  f->addRect("TotalBox", {6.9, 38.1, 190.8, 10.6});
  f->addLabel("Words", {9.5, 40.2, 106.9, 0}, {}, kLabel.withItalic());
  f->addLabel("CapGrand", {119.1, 40.0, 43.7, 0}, QStringLiteral("รวมเงิน  [ GRAND TOTAL ]"), bold, Align::Right);
  f->addLabel("GrandTotal", {163.0, 40.2, 32.0, 0}, {}, value, Align::Right);
  f->addLabel("AckLine", {110.6, 52.9, 79.6, 0}, QStringLiteral("ข้าพเจ้าได้รับสินค้าตามรายการข้างบนนี้ถูกต้องแล้ว"), bold, Align::Right);
  f->addLabel("SigSender", {11.4, 65.6, 14, 0}, QStringLiteral("ผู้ส่งของ"), bold);
  f->addLabel("SigSenderEn", {11.9, 70.9, 14, 0}, QStringLiteral("SENDER"), en);
  f->addHLine("RuleSender", 25.1, 68.0, 39.7);
  f->addLabel("SigCollector", {72.2, 65.6, 14, 0}, QStringLiteral("ผู้รับเงิน"), bold);
  f->addLabel("SigCollectorEn", {72.8, 71.2, 14, 0}, QStringLiteral("COLLECTION"), en);
  f->addHLine("RuleCollector", 87.3, 68.0, 39.7);
  f->addLabel("SigReceiver", {134.9, 65.4, 14, 0}, QStringLiteral("ผู้รับของ"), bold);
  f->addLabel("SigReceiverEn", {135.5, 70.6, 14, 0}, QStringLiteral("RECEIVER"), en);
  f->addHLine("RuleReceiver", 149.8, 67.7, 39.7);
}

void TPrnDO1::setPage(const shop::Settings &st) {
  // Replaces the margins from build() by those of the shop's settings. The bottom margin is
  // derived from the same top value, so the two move together.
  QuickRep1.setMargins(st.prnTop, st.prnLeft, letterBottomMargin(st.prnTop), 0);
}

void TPrnDO1::setCaptions() {
  // Everything shown, then the kind, variant and stationery take away.
  for (const QStringList *group : {&kBiFrames, &kBiRules, &kBiCaptions, &kBiHeadings, &kBiTotals, &kBiPayment, &kBiSender,
                                   &kBiCollector, &kBiReceiver})
    visAll(*group, true);
  // These elements stand in none of the groups above, so they have to be shown again by name after
  // a print that hid them.
  visAll({"TitleTh", "TitleEn", "AckLine", "TaxRate", "Vat"}, true);
  setText(QStringLiteral("PlaceLabel"), place_);
  // The set prints the number as it is stored.
  setText(QStringLiteral("DocNo"), rows_.h().str(QStringLiteral("inv_no")));
  const embeddedprint::BilingualCaptions c = embeddedprint::bilingualCaptions(kind_, variant_);
  if (c.setTitles) {
    setText(QStringLiteral("TitleTh"), c.titleTh);
    setText(QStringLiteral("TitleEn"), c.titleEn);
  }
  // Kind 1 on a delivery paper or receipt has its three tax captions emptied, and kind 2 gets them
  // written again. Other kinds leave the captions as they stand.
  if (kind_ == 1 || kind_ == 2) {
    setText(QStringLiteral("CapTaxRate"), c.taxCaptions ? QStringLiteral("อัตราภาษี") : QString());
    setText(QStringLiteral("CapTaxRateEn"), c.taxCaptions ? QStringLiteral("TAX RATE") : QString());
    setText(QStringLiteral("CapVat"), c.taxCaptions ? QStringLiteral("ภาษี  [ VAT ]") : QString());
  }
  // Rate and tax amount share one flag, so a paper never shows the one without the other at this
  // step.
  vis(QStringLiteral("TaxRate"), c.rateShown);
  vis(QStringLiteral("Vat"), c.rateShown);
  if (c.setSignatures) {
    setText(QStringLiteral("SigSender"), QStringLiteral("ผู้ส่งของ"));
    setText(QStringLiteral("SigSenderEn"), QStringLiteral("SENDER"));
    setText(QStringLiteral("SigCollector"), QStringLiteral("ผู้รับเงิน"));
    setText(QStringLiteral("SigCollectorEn"), QStringLiteral("COLLECTION"));
    setText(QStringLiteral("SigReceiver"), QStringLiteral("ผู้รับของ"));
    setText(QStringLiteral("SigReceiverEn"), QStringLiteral("RECEIVER"));
  }
  if (c.clearSignatures)
    for (const QStringList *g : {&kBiSender, &kBiCollector, &kBiReceiver})
      for (const QString &n : *g) setText(n, QString());
  // Each rule follows the flag of its own captions. On the delivery paper collector is false, so
  // both the caption and the line to sign on are gone.
  visAll(kBiSender, c.sender);
  vis(QStringLiteral("RuleSender"), c.sender);
  visAll(kBiCollector, c.collector);
  vis(QStringLiteral("RuleCollector"), c.collector);
  visAll(kBiReceiver, c.receiver);
  vis(QStringLiteral("RuleReceiver"), c.receiver);
  visAll(kBiPayment, c.payment);
}

// Pre-printed paper and the data alone: no frames, rules, captions, headings or total captions.
void TPrnDO1::hidePaperElements() {
  visAll(kBiFrames, false);
  visAll(kBiRules, false);
  visAll(kBiCaptions, false);
  visAll(kBiHeadings, false);
  visAll(kBiTotals, false);
}

void TPrnDO1::applyStationery(shop::Stationery paper) {
  // Pre-printed paper first loses what is already on the sheet, and then titles, notice and the
  // receiver's captions are shown whatever setCaptions decided. The amounts and party values are
  // in none of the hidden groups and still print.
  if (paper == shop::Stationery::Preprinted) {
    hidePaperElements();
    visAll({"TitleTh", "TitleEn", "AckLine"}, true);
    visAll(kBiReceiver, true);
  } else if (paper == shop::Stationery::Plain) {
    // Plain paper has to show the frames and captions itself. The collector's rule and captions
    // are left out here, since setCaptions decides them by kind and variant.
    for (const QStringList *g : {&kBiFrames, &kBiCaptions, &kBiHeadings, &kBiTotals}) visAll(*g, true);
    vis(QStringLiteral("RuleSender"), true);
    vis(QStringLiteral("RuleReceiver"), true);
    visAll(kBiSender, true);
  }
}

void TPrnDO1::applyDataAlone() {
  // Goes further than pre-printed paper: payment lines, signatures and the notice are hidden too.
  // The titles remain visible, so what they print depends on the text that setCaptions gave them.
  hidePaperElements();
  for (const QStringList *g : {&kBiPayment, &kBiSender, &kBiCollector, &kBiReceiver}) visAll(*g, false);
  vis(QStringLiteral("AckLine"), false);
  visAll({"TitleTh", "TitleEn"}, true);
}

void TPrnDO1::setEstablishment(const shop::Settings &st) {
  setEstablishmentLines(st, true);
  visAll({"OfName", "OfAddress", "OfContact", "OfTaxId"}, true);
}

void TPrnDO1::placeLogo(bool logo) {
  // With a logo the name starts at 29.9, clear of the picture that ends at 10.6 + 15.9 = 26.5.
  // Without one it moves to 10.3, in line with the address below.
  if (auto *name = QuickRep1.element(QStringLiteral("OfName"))) name->setLeft(logo ? 29.9 : 10.3);
}

void TPrnDO1::setParty() {
  // Name, number, credit and discount come from the document's header and the address from the
  // party's register row, so the two sources must not be swapped.
  const report::Row hd = rows_.h();
  const report::Row pt = rows_.p();
  // The party in one line: address, district, province, post code and telephone.
  QString addr = pt.str(QStringLiteral("cust_add1")).trimmed();
  // Parts are trimmed and empty ones skipped, so no double blanks appear: "1 A Road", an empty
  // district, "Bangkok" and "10110" give "1 A Road Bangkok 10110".
  for (const char *col : {"cust_add2", "cust_add4", "cust_zip"}) {
    const QString v = pt.str(QString::fromLatin1(col)).trimmed();
    if (!v.isEmpty()) addr += ' ' + v;
  }
  const QString tel = pt.str(QStringLiteral("cust_tel")).trimmed();
  if (!tel.isEmpty()) addr += QStringLiteral(" Tel. ") + tel;
  setText(QStringLiteral("PartyAddress"), addr);
  setText(QStringLiteral("PartyName"), hd.str(QStringLiteral("cust_name")));
  setText(QStringLiteral("PartyNo"), hd.str(QStringLiteral("cust_no")));
  setText(QStringLiteral("RefOrder"), hd.str(QStringLiteral("ref_order")));
  setText(QStringLiteral("CustCre"), hd.str(QStringLiteral("cust_cre")));
  setText(QStringLiteral("TaxRate"), numfmt::plain(hd.num(QStringLiteral("tax_rate"))));
  setText(QStringLiteral("CustDisc"), shop::Money(hd.num(QStringLiteral("cust_disc"))).plain());
  setText(QStringLiteral("SaleNo"), hd.str(QStringLiteral("sale_no")));
}

void TPrnDO1::setTotals() {
  // The kinds fill the two rows differently: a VAT kind shows its tax and passes zero as the
  // discount, and the others pass zero as the tax and show their discount.
  const bool vat = isVatKind(kind_);
  setText(QStringLiteral("Sum"), money(totals_.total));
  setText(QStringLiteral("Vat"), money(vat ? totals_.tax : shop::Money()));
  setText(QStringLiteral("Discount"), money(vat ? shop::Money() : totals_.discount));
  setText(QStringLiteral("AfterDiscount"), money(totals_.afterDiscount()));
  setText(QStringLiteral("GrandTotal"), money(totals_.sum_total));
  // The words are made from the same sum as GrandTotal, so figure and text agree.
  setText(QStringLiteral("Words"), amountInWords(totals_.sum_total));
}

// Makes each form class known to the window registry. A further form of this family needs its own
// line here.
VELMORA_REGISTER_WINDOW(TPrnDO8)
VELMORA_REGISTER_WINDOW(TPrnDO9)
VELMORA_REGISTER_WINDOW(TPrnDO9s)
VELMORA_REGISTER_WINDOW(TPrnDO4s)
VELMORA_REGISTER_WINDOW(TPrnDO1)
VELMORA_REGISTER_WINDOW(TPrnDO2)
VELMORA_REGISTER_WINDOW(TPrnORD3)
VELMORA_REGISTER_WINDOW(TPrnQUO3)
