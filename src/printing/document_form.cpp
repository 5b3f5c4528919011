/*
 * Fills a document page at every render and supplies the Letter page parts that the forms share.
 * QuickRep1BeforePrint loads rows_, computes totals_ from them and then calls the virtual hooks,
 * which work on those two members. The addLetter functions create named elements, and the show,
 * hide and setText helpers look them up by the same names, so a renamed element must be changed in
 * both places. The letter helpers are building blocks that a form calls from its own hooks.
 */
#include "printing/document_form.h"


namespace printing {

// The render step is only registered here. It runs once the derived form is complete, so its
// virtual calls reach the form's overrides, which they would not do from this constructor.
DocumentForm::DocumentForm(const QString &className, const QString &reportName)
    : PrintHost(className), QuickRep1(reportName) {
  QuickRep1.onBeforePrint([this] { QuickRep1BeforePrint(); });
  QuickRep1.releaseWhenDone(this);
}

// The same form object can render more than once, so kind, variant, rows and totals are replaced
// each time, and resetLayout is the place to undo what the previous render hid or moved.
void DocumentForm::QuickRep1BeforePrint() {
  // The request of this print.
  kind_ = request_.kind;
  variant_ = request_.variant;
  resetLayout();

  // The rows; the logo is read only when it is shown, and one that cannot be read stops the print.
  rows_ = loadRows();
  // st refers into rows_, so the settings used by all later steps come from the same read as the
  // document.
  const shop::Settings &st = rows_.settings;
  applyLogo(QuickRep1.get<report::Picture>(QStringLiteral("QRImage1")), appPath_, st.logo);
  setPage(st);

  // The totals afresh from the stored lines, and the document number.
  totals_ = ComputeTotals(rows_.lines, kind_, st.vatStyle, shop::Money(rows_.h().num(QStringLiteral("discount"))));
  setText(QStringLiteral("DocNo"), documentNumberText(request_.docNo));

  setCaptions();
  // The data-alone step must follow the stationery step. With the two letter helpers, pre-printed
  // paper turns the titles on and variant 0 then turns them off; in the reverse order the titles
  // would print.
  applyStationery(st.stationery);
  if (variant_ == 0) applyDataAlone();
  applyPlaces();
  setEstablishment(st);
  setParty();
  placeLogo(st.logo);
  setTotals();
  setDates(st);
  QuickRep1.setRows(printedRows());
}

// An override that calls loadDocument with other tables must keep the placeholders :mInv_No and
// :mCust_No, which are bound by name.
DocumentRows DocumentForm::loadRows() { return loadDocument(database(), DocumentSql::sales(), request_.docNo); }

// This runs after the stationery and data-alone steps, so OfTaxId ends up visible whatever they
// did to it. A form that wants it hidden has to override this hook or hide it in a later one.
void DocumentForm::setEstablishment(const shop::Settings &st) {
  setEstablishmentLines(st, true);
  vis(QStringLiteral("OfTaxId"), true);
}

void DocumentForm::setDates(const shop::Settings &st) { setDocumentDates(rows_.h(), st); }

void DocumentForm::setEstablishmentLines(const shop::Settings &st, bool telLeadingBlank) {
  setText(QStringLiteral("OfName"), st.of_name);
  setText(QStringLiteral("OfAddress"), establishmentAddress(st));
  setText(QStringLiteral("OfContact"), establishmentContact(st, telLeadingBlank));
  setText(QStringLiteral("OfTaxId"), taxIdLine(st));
}

// Visibility is assigned in both directions, so dates hidden in one render come back when the
// setting changes before the next.
void DocumentForm::setDocumentDates(const report::Row &hd, const shop::Settings &st) {
  const bool dates = st.showDates;
  setText(QStringLiteral("InvDate"), hd.str(QStringLiteral("inv_date")));
  setText(QStringLiteral("DueDate"), hd.str(QStringLiteral("due_date")));
  vis(QStringLiteral("InvDate"), dates);
  vis(QStringLiteral("DueDate"), dates);
}

// Nothing here shows the hidden groups again; a form that may next print on plain paper has to
// restore them itself, for example in resetLayout.
void DocumentForm::letterPreprintedPaper() {
  visAll(letter::kFrames, false);
  visAll(letter::kHeadings, false);
  visAll(letter::kTotalCaptions, false);
  vis(QStringLiteral("VatPercent"), false);
  visAll(letter::kRules, false);
  visAll(letter::kTitles, true);
  visAll(letter::kEstablishment, true);
  vis(QStringLiteral("OfTaxId"), true);
}

// The establishment lines are left as they are, because setEstablishment fills them afterwards.
void DocumentForm::letterDataAlone() {
  visAll(letter::kFrames, false);
  visAll(letter::kHeadings, false);
  visAll(letter::kTotalCaptions, false);
  vis(QStringLiteral("VatPercent"), false);
  visAll(letter::kTitles, false);
  vis(QStringLiteral("AckLine"), false);
  visAll(letter::kSignatures, false);
  visAll(letter::kRules, false);
  visAll(letter::kPayment, false);
}

// The logo spans 3.4 to 19.3 mm, so 22.2 clears it by 2.9 mm, while 2.6 lines the name up with the
// address below. A form without OfName is skipped.
void DocumentForm::placeLetterName(bool logo) {
  if (auto *name = mainReport().element(QStringLiteral("OfName"))) name->setLeft(logo ? 22.2 : 2.6);
}

// The headings are placed by hand over the columns of addLetterDetail, so a column moved there
// must be moved here too, with the same lineNumbers value passed to both.
void addLetterHeadings(report::Band *h, bool lineNumbers) {
  using report::Align;
  const report::Font cap = kLabel.withBold();
  h->addRect("HeadBox", {1.6, 77.8, 202.4, 12.4});
  if (lineNumbers) h->addLabel("HeadLineNo", {7.9, 80.7, 14, 0}, QStringLiteral("ลำดับที่"), cap);
  else h->addLabel("HeadProNo", {10.1, 80.7, 22, 0}, QStringLiteral("รหัสสินค้า"), cap);
  h->addLabel("HeadName", {35.7, 80.7, 67.7, 0}, QStringLiteral("รายการ"), cap, Align::Center);
  h->addLabel("HeadQty", {112.7, 80.7, 16, 0}, QStringLiteral("จำนวน"), cap);
  h->addLabel("HeadUnit", {131.5, 80.7, 14, 0}, QStringLiteral("หน่วย"), cap);
  h->addLabel("HeadPrice", {146.8, 80.7, 22, 0}, QStringLiteral("ราคา/หน่วย"), cap);
  h->addLabel("HeadDisc", {170.1, 80.7, 10, 0}, QStringLiteral("ลด%"), cap);
  h->addLabel("HeadAmount", {183.9, 80.7, 18.5, 0}, QStringLiteral("จำนวนเงิน"), cap, Align::Right);
}

// Both layouts end the name just before the quantity at 110.6: 22.8 + 86.0 = 108.8 with line
// numbers, 32.3 + 77.8 = 110.1 with codes. The fields are bound by column name, so rows returned
// by a printedRows override need these same columns.
report::Band *addLetterDetail(report::Report &r, const report::Font &value, bool lineNumbers) {
  using report::Align;
  auto *d = r.detail(report::px(25));
  const double nameX = lineNumbers ? 22.8 : 32.3;
  const double nameW = lineNumbers ? 86.0 : 77.8;
  if (lineNumbers) d->addLineNumber("LineNo", {5.3, 0, 16.4, 0}, value, Align::Center);
  else d->addField("ProNo", {1.1, 0, 30.7, 0}, "pro_no", {}, value, Align::Center);
  d->addField("ProName", {nameX, 0, nameW, 0}, "pro_name", {}, value);
  d->addField("Attrib1", {nameX, 5.8, nameW, 0}, "attrib", {}, value);
  d->addField("Attrib2", {nameX, 11.6, nameW, 0}, "attrib2", {}, value);
  d->addField("ProQty", {110.6, 0, 18.3, 0}, "pro_qty", QStringLiteral("###,###,##0.00"), value, Align::Center);
  d->addField("ProUnit", {130.2, 0, 16.9, 0}, "pro_unit", {}, value, Align::Center);
  d->addField("UnitPrice", {148.2, 0, 19.6, 0}, "unit_price", QStringLiteral("##,###,##0.00"), value, Align::Right);
  d->addField("LineDisc", {170.4, 0, 7.4, 0}, "discount", {}, value, Align::Center);
  d->addField("Price", {180.4, 0, 21.7, 0}, "price", QStringLiteral("###,###,##0.00"), value, Align::Right);
  return d;
}

// The text labels start empty and receive their text at render time. The party box ends at 40.2 +
// 32.8 = 73.0 mm, leaving 4.8 mm before HeadBox.
void addLetterHeaderTop(report::Band *h, const report::Font &value) {
  h->addLabel("TitleTh", {59.0, 2.4, 82.8, 0}, {}, kLabel.withSize(18).withBold(), report::Align::Center);
  h->addLabel("TitleEn", {59.0, 9.0, 82.8, 0}, {}, kLabel.withSize(12), report::Align::Center);
  h->addPicture("QRImage1", {3.4, 4.5, 15.9, 15.9});
  h->addLabel("OfName", {22.2, 14.6, 177.0, 0}, {}, value.withSize(18));
  h->addLabel("OfAddress", {2.6, 22.8, 199.2, 0}, {}, value);
  h->addLabel("OfContact", {2.6, 28.6, 199.5, 0}, {}, value);
  h->addLabel("OfTaxId", {2.6, 34.7, 199.2, 0}, {}, value.withSize(12));
  h->addRect("PartyBox", {1.6, 40.2, 202.4, 32.8});
  h->addVLine("PartyDivider", 133.9, 40.2, 32.8);
}

// The order is header, lines, party. All three are strings, so a swapped pair would still compile.
DocumentSql DocumentSql::sales() {
  return {QStringLiteral("select * from Invoice where Inv_No = :mInv_No "),
          QStringLiteral(" select * from Invoice1 where Inv_No =:mInv_No ") + QStringLiteral(" order by pro_type,auto "),
          QStringLiteral("select * from customer where Cust_No =:mCust_No ")};
}

// The header has to be read before the party, because its cust_no is the key of the party query.
DocumentRows loadDocument(db::Connection &conn, const DocumentSql &sql, const QString &docNo) {
  DocumentRows d;
  d.header = selectRows(conn, sql.header, QStringLiteral(":mInv_No"), docNo);
  d.lines = selectRows(conn, sql.lines, QStringLiteral(":mInv_No"), docNo);
  d.party = selectRows(conn, sql.party, QStringLiteral(":mCust_No"), d.h().str(QStringLiteral("cust_no")));
  d.settings = shop::Settings::read(conn);
  return d;
}

// Works from quantity, unit price, line discount and tax rate. The stored price column, which the
// detail band prints, is not read, so the totals do not depend on it.
Totals ComputeTotals(const report::RowSet &lines, int kind, shop::VatStyle vat, shop::Money billDiscount) {
  shop::TotalsRule rule(kind, vat, billDiscount);
  for (int i = 0; i < lines.size(); ++i) {
    const report::Row r(&lines, i);
    rule.add(r.num(QStringLiteral("pro_qty")), r.num(QStringLiteral("unit_price")), r.num(QStringLiteral("discount")),
             r.num(QStringLiteral("tax_rate")));
  }
  return rule.result();
}

} // namespace printing
