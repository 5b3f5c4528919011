/*
 * Prints a purchase order or a stock-in purchase on Letter paper from one shared layout, with the
 * supplier as the party. The constructor builds the SQL and lays out the three bands once, with
 * the value fields blank. The overridden steps then fill the same elements for each render from
 * rows_, totals_, kind_ and variant_. Because the elements are reused, a step has to set a text or
 * visibility in both directions, or the previous document would show through. purchaseCaptions
 * decides the wording apart from the page, and the two window classes at the end supply just a
 * name, a form and two tables.
 */
#include "printing/prn_ord.h"

#include "core/window_registry.h"
#include "platform/number_mask.h"

namespace printing {

namespace {

using namespace letter;
using report::Align;
using report::Box;
using report::Font;

// The two titles serve twice: as the report's caption in build() and as the printed Thai title
// chosen by purchaseCaptions.
const QString kOrderTitle = QStringLiteral("ใบสั่งซื้อ");
const QString kStockInTitle = QStringLiteral("ใบซื้อ - นำเข้า");
const QString kAckDeliver = QStringLiteral("*** จัดส่งสินค้าตามรายการข้างบนนี้");
const QString kAckReceived = QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว");

} // namespace

// Works by early return: the result starts empty and is filled in stages, so whichever test ends
// the function leaves the later fields blank or false. For example, an Order of kind 5 with
// variant 1 gets the order title, the delivery acknowledgement and two signatures, but no payment
// block.
PurchaseCaptions purchaseCaptions(PurchaseForm form, int kind, int variant) {
  PurchaseCaptions c;
  const bool order = form == PurchaseForm::Order;
  const bool ownKind = order ? (kind == 5 || kind == 6) : (kind == 3 || kind == 4);
  // A kind of the other form, or a variant outside 0 to 2, returns with known still false.
  // setCaptions then blanks the titles and hides the acknowledgement, the signatures and the
  // payment block.
  if (!ownKind || variant < 0 || variant > 2) return c;
  c.known = true;
  const bool vat = isVatKind(kind);
  // Set before the variant 0 return because data printed on a pre-printed set still needs the rate
  // value. vatCaption comes after that return, since the printed paper carries the wording.
  c.vatValues = vat;
  if (variant == 0) return c;   // the data alone, for a pre-printed set
  c.vatCaption = vat;
  if (order) {
    if (variant == 1) {
      c.titleTh = kOrderTitle;
    } else {
      // An order's second variant doubles as a receipt, so its title depends on the VAT kind and
      // also has an English line. A stock-in document keeps one title for variants 1 and 2, which
      // differ in acknowledgement, party signature and payment block.
      c.titleTh = vat ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน");
      c.titleEn = vat ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT");
    }
  } else {
    c.titleTh = kStockInTitle;
  }
  c.managerSignature = QStringLiteral("ผู้จัดการ");
  if (variant == 1) {
    c.ack = kAckDeliver;
    c.partySignature = QStringLiteral("ผู้สั่งซื้อ");
  } else {
    c.ack = kAckReceived;
    c.partySignature = QStringLiteral("ผู้รับของ");
    c.paymentBlock = true;
  }
  return c;
}

// Subclasses choose the tables here. sql_ is complete before any render calls loadRows, and
// build() runs last because it reads form_ to pick the caption.
PurchaseDocumentForm::PurchaseDocumentForm(const QString &className, PurchaseForm form, const QString &headerTable,
                                           const QString &lineTable)
    : DocumentForm(className, className), form_(form) {
  // A table name cannot be a bound parameter, so it is put into the text with arg(); the names are
  // literals from the constructors below. The document number stays a placeholder and is bound
  // when the query runs.
  sql_.header = QStringLiteral("select * from %1 where Inv_No = :mInv_No ").arg(headerTable);
  // Sorting by auto fixes the order of the printed lines; without it the database could return
  // them in any order.
  sql_.lines = QStringLiteral("select * from %1 where Inv_No =:mInv_No order by auto ").arg(lineTable);
  sql_.party = QStringLiteral("select * from supply where Cust_No =:mCust_No ");
  setWindowTitle(className);
  build();
}

// Creates each element once, under the name by which the later steps find it, so renaming one here
// means changing the matching setText, vis or element call. Positions are in millimetres, given as
// left, top and width.
void PurchaseDocumentForm::build() {
  auto &r = QuickRep1;
  r.setCaption(form_ == PurchaseForm::Order ? kOrderTitle : kStockInTitle);
  r.setPaper(report::Paper::letter());
  r.setUnits(report::Unit::Millimetres);
  // The order is top, left, bottom, right. These are starting values: setPage replaces the first
  // three from the settings and keeps 5.1 on the right.
  r.setMargins(10, 10, 10, 5.1);
  r.setPrintIfEmpty(true);
  r.setDefaultFont(kValue);

  // Page header QRBand1, on every page.
  auto *h = r.pageHeader(91.0);
  addLetterHeaderTop(h, kValue);
  const Font cap = kLabel.withBold();
  // A null capName leaves out the caption, which the second address line uses to continue the
  // first without repeating the heading. Values end at 17.7 + 115 = 132.7 mm, clear of the
  // right-hand captions that start at 136.5.
  auto leftRow = [&](const char *capName, const QString &caption, const char *valueName, double y) {
    if (capName) h->addLabel(capName, {2.6, y, 15.0, 0}, caption, cap);
    h->addLabel(valueName, {17.7, y, 115.0, 0}, {}, kValue);
  };
  leftRow("CapPartyNo", QStringLiteral("รหัสผู้ขาย"), "PartyNo", 41.8);
  leftRow("CapPartyName", QStringLiteral("ชื่อผู้ขาย"), "PartyName", 47.1);
  leftRow("CapAddress", QStringLiteral("ที่อยู่"), "PartyAdd1", 53.2);
  leftRow(nullptr, {}, "PartyAdd2", 59.3);
  leftRow("CapRef", QStringLiteral("อ้างถึง"), "RefOrder", 64.8);
  auto rightRow = [&](const char *capName, const QString &caption, const char *valueName, double y) {
    h->addLabel(capName, {136.5, y, 28.0, 0}, caption, cap);
    h->addLabel(valueName, {165.0, y, 38.0, 0}, {}, kValue, Align::Center);
  };
  rightRow("CapDate", QStringLiteral("วันที่"), "InvDate", 42.1);
  rightRow("CapDocNo", QStringLiteral("เลขที่"), "DocNo", 47.4);
  rightRow("CapSale", QStringLiteral("พนักงานขาย"), "SaleNo", 53.2);
  rightRow("CapCredit", QStringLiteral("กำหนดชำระเงิน"), "CustCre", 59.0);
  rightRow("CapDue", QStringLiteral("วันครบกำหนด"), "DueDate", 65.4);
  addLetterHeadings(h, false);

  // Detail band QRBand2, one per line.
  auto *d = addLetterDetail(r, kValue, false);
  // The band's height depends on the line being printed, so it is chosen by a handler for each
  // line and not fixed here.
  d->onBeforePrint([this](report::BandEvent &e) { QRBand2BeforePrint(e); });

  // Page footer QRBand3, on every page: the whole document's totals.
  auto *f = r.pageFooter(81.8);
  f->addHLine("FooterRule", 1.6, 0.3, 201.9);
  f->addLabel("AckLine", {3.7, 5.6, 130.0, 0}, {}, kLabel.withBold());
  f->addLabel("PayCaption", {3.7, 12.2, 21.2, 0}, QStringLiteral("ชำระเงินโดย"), kLabel.withBold());
  f->addLabel("PayNote", {24.9, 12.2, 115.0, 0},
              QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )"), kLabel.withSize(12));
  f->addLabel("PayCash", {3.7, 18.5, 138.0, 0}, QStringLiteral("(  ) เงินสด"), kLabel.withBold());
  f->addLabel("PayCard", {3.7, 24.6, 138.0, 0},
              QStringLiteral("(  ) บัตรเครดิต  ..............................................................................................................."),
              kLabel.withBold());
  f->addLabel("PayCheque", {3.7, 30.7, 138.0, 0},
              QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ ลงวันที่ ................"),
              kLabel.withBold());
  const Font totalCap = kLabel.withSize(16).withBold();
  // Amounts are right-aligned to one edge: 176.0 + 26.7 = 202.7 mm. The Vat field starts further
  // right to make room for the rate, but is narrower, 178.0 + 24.7, and so ends at the same 202.7.
  auto totalRow = [&](const char *capName, const QString &caption, const char *valueName, double y) {
    f->addLabel(capName, {145.3, y, 30.0, 0}, caption, totalCap);
    f->addLabel(valueName, {176.0, y, 26.7, 0}, {}, kValue, Align::Right);
  };
  totalRow("CapSum", QStringLiteral("รวมเงิน "), "Sum", 5.8);
  totalRow("CapDiscount", QStringLiteral("ส่วนลด"), "Discount", 13.8);
  totalRow("CapAfter", QStringLiteral("ราคาหลังหักส่วนลด"), "AfterDiscount", 21.7);
  // The VAT caption, rate and percent sign are separate elements because setCaptions fills the
  // rate on its own when just the data is printed.
  f->addLabel("CapVat", {145.3, 29.6, 21.0, 0}, {}, kLabel.withBold());
  f->addLabel("VatRate", {167.2, 29.6, 7.5, 0}, {}, kValue, Align::Right);
  f->addLabel("VatPercent", {174.9, 29.6, 3.0, 0}, {}, kLabel.withBold());
  f->addLabel("Vat", {178.0, 29.6, 24.7, 0}, {}, kValue, Align::Right);
  f->addRect("TotalBox", {1.6, 39.2, 201.9, 9.5});
  f->addLabel("Words", {7.7, 40.6, 137.1, 0}, {}, kValue.withItalic());
  f->addLabel("CapGrand", {150.3, 40.1, 26.0, 0}, QStringLiteral("รวมเงินทั้งสิ้น"), totalCap);
  f->addLabel("GrandTotal", {176.0, 40.6, 26.7, 0}, {}, kValue, Align::Right);
  // Makes a caption and the rule above which nothing is printed until someone signs. The captions
  // start empty: setCaptions supplies the party and manager texts, and applyPlaces removes the two
  // middle places.
  auto signature = [&](const char *capName, double capX, const char *ruleName, double ruleX) {
    f->addLabel(capName, {capX, 53.8, 30.0, 0}, {}, kLabel.withBold());
    f->addHLine(ruleName, ruleX, 70.3, 42.0);
  };
  signature("SigParty", 20.4, "RuleParty", 5.3);
  signature("SigStaff", 70.9, "RuleStaff", 55.6);
  signature("SigCashier", 122.5, "RuleCashier", 107.2);
  signature("SigManager", 174.1, "RuleManager", 158.5);
}

// Hiding lasts until something shows the element again, so without this a place or frame hidden
// for one document would stay hidden for the next. It restores visibility alone; texts and margins
// are renewed by the other steps.
void PurchaseDocumentForm::resetLayout() {
  // Every render starts from the full layout: everything shown.
  for (const QStringList *g : {&kFrames, &kHeadings, &kTotalCaptions, &kTitles, &kEstablishment, &kSignatures, &kRules,
                               &kPayment})
    visAll(*g, true);
  for (const char *n : {"OfTaxId", "AckLine", "VatRate", "VatPercent", "Vat", "InvDate", "DueDate"})
    vis(QLatin1String(n), true);
}

// The header, the lines, the supplier and the settings row.
DocumentRows PurchaseDocumentForm::loadRows() { return loadDocument(database(), sql_, request_.docNo); }

// The bottom margin is computed from the top one, so both change together when the setting
// changes.
void PurchaseDocumentForm::setPage(const shop::Settings &st) {
  // Letter, millimetres, margins from the settings at every print.
  QuickRep1.setMargins(st.prnTop, st.prnLeft, letterBottomMargin(st.prnTop), 5.1);
}

// Needs rows_, kind_ and variant_ to be set already. The supplier's code and name come from the
// document header and not from the supply table, so they don't depend on the supplier row that
// setParty uses.
void PurchaseDocumentForm::setCaptions() {
  // The header values.
  const report::Row hd = rows_.h();
  setText("PartyNo", hd.str(QStringLiteral("cust_no")));
  setText("PartyName", hd.str(QStringLiteral("cust_name")));
  setText("RefOrder", hd.str(QStringLiteral("ref_order")));
  setText("SaleNo", hd.str(QStringLiteral("sale_no")));
  setText("CustCre", hd.str(QStringLiteral("cust_cre")));

  // Titles and footer captions by kind and variant.
  const PurchaseCaptions c = purchaseCaptions(form_, kind_, variant_);
  setText("TitleTh", c.titleTh);
  setText("TitleEn", c.titleEn);
  setText("CapVat", c.vatCaption ? kVatCaption : QString());
  setText("VatPercent", c.vatCaption ? QStringLiteral("%") : QString());
  // With variant 0 this can print the bare rate while the caption and the percent sign beside it
  // are blank.
  setText("VatRate", c.vatValues ? numfmt::plain(hd.num(QStringLiteral("tax_rate"))) : QString());
  setText("AckLine", c.ack);
  vis("AckLine", !c.ack.isEmpty());
  setText("SigParty", c.partySignature);
  setText("SigManager", c.managerSignature);
  // Each signature rule follows its caption, so no line for signing is left without a label.
  vis("SigParty", !c.partySignature.isEmpty());
  vis("RuleParty", !c.partySignature.isEmpty());
  vis("SigManager", !c.managerSignature.isEmpty());
  vis("RuleManager", !c.managerSignature.isEmpty());
  visAll(kPayment, c.paymentBlock);
}

// Plain paper does not touch kSignatures, kRules or kPayment, because those depend on the variant
// and not on the paper. A stationery value other than these two leaves visibility as it was.
void PurchaseDocumentForm::applyStationery(shop::Stationery paper) {
  if (paper == shop::Stationery::Preprinted) {
    letterPreprintedPaper();
  } else if (paper == shop::Stationery::Plain) {
    visAll(kFrames, true);
    visAll(kHeadings, true);
    visAll(kTotalCaptions, true);
    visAll(kTitles, true);
    visAll(kEstablishment, true);
  }
}

void PurchaseDocumentForm::applyDataAlone() { letterDataAlone(); }

// Has to take effect after resetLayout, which shows the signature and rule groups again.
void PurchaseDocumentForm::applyPlaces() {
  // A purchase document signs in two places only: the party and the manager.
  setText("SigStaff", {});
  setText("SigCashier", {});
  for (const char *n : {"SigStaff", "RuleStaff", "SigCashier", "RuleCashier"}) vis(QLatin1String(n), false);
}

// Both lines are written even when no supplier row was found, so an earlier supplier's address
// cannot remain on the page.
void PurchaseDocumentForm::setParty() {
  // The supplier's address lines (empty when the code has no row).
  const report::Row party = rows_.p();
  setText("PartyAdd1", party.isValid() ? partyAddressLine1(party) : QString());
  setText("PartyAdd2", party.isValid() ? partyAddressLine2(party) : QString());
}

// The name line follows the logo.
void PurchaseDocumentForm::placeLogo(bool logo) { placeLetterName(logo); }

// A zero discount prints as blank, while the sum and the amount after discount always print. The
// figure and the words both come from sum_total, so they state the same amount.
void PurchaseDocumentForm::setTotals() {
  setText("Sum", money(totals_.total));
  setText("Discount", totals_.discount > 0 ? money(totals_.discount) : QString());
  setText("AfterDiscount", money(totals_.afterDiscount()));
  setText("Vat", isVatKind(kind_) ? money(totals_.tax) : QString());
  setText("GrandTotal", money(totals_.sum_total));
  setText("Words", amountInWords(totals_.sum_total));
}

// Sizes the band for one, two or three rows of text: 25, 51 or 69 pixels. Each branch sets both
// labels because the next line reuses them and would otherwise inherit their visibility.
void PurchaseDocumentForm::QRBand2BeforePrint(report::BandEvent &e) {
  const QString a1 = e.row.str(QStringLiteral("attrib"));
  const QString a2 = e.row.str(QStringLiteral("attrib2"));
  auto *attrib1 = QuickRep1.element("Attrib1");
  auto *attrib2 = QuickRep1.element("Attrib2");
  // The second attribute is tested first: when it is filled, both rows are needed even if the
  // first is empty. With attrib empty and attrib2 filled, the band is 69 pixels high and the first
  // attribute row is blank.
  if (!a2.isEmpty()) {
    e.band.setHeight(report::px(69));
    setShown(attrib1, true);
    setShown(attrib2, true);
  } else if (!a1.isEmpty()) {
    e.band.setHeight(report::px(51));
    setShown(attrib1, true);
    setShown(attrib2, false);
  } else {
    e.band.setHeight(report::px(25));
    setShown(attrib1, false);
    setShown(attrib2, false);
  }
}

} // namespace printing

// The base constructor takes no parent, so it is attached afterwards when one is given.
TfPrnORD3::TfPrnORD3(QWidget *parent)
    : printing::PurchaseDocumentForm(QStringLiteral("TfPrnORD3"), printing::PurchaseForm::Order, QStringLiteral("Tmpord"),
                                     QStringLiteral("Tmpord1")) {
  if (parent) setParent(parent);
}

TfPrnORD8::TfPrnORD8(QWidget *parent)
    : printing::PurchaseDocumentForm(QStringLiteral("TfPrnORD8"), printing::PurchaseForm::StockIn,
                                     QStringLiteral("order0"), QStringLiteral("order1")) {
  if (parent) setParent(parent);
}

// The registered names match the class names passed to the constructors above; keep them in step
// when renaming.
VELMORA_REGISTER_WINDOW(TfPrnORD3)
VELMORA_REGISTER_WINDOW(TfPrnORD8)
