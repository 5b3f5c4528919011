/*
 * Lays out the four billing printouts as report bands and fills them from one BillingPrintData.
 * The shared base takes the data over and sets paper, font and print behaviour; each print's
 * constructor then adds bands whose labels hold either a fixed text or nothing yet. The
 * before-print handlers fill the empty labels by name, so a label's name has to agree between
 * constructor and handler. Table columns are bound by field name to the row set of notes or
 * documents. The establishment lines and the month heading are plain functions of the data, so the
 * prints that use them show the same wording.
 */
#include "trade/billing_prints.h"

#include "core/orvyfunc.h"
#include "core/program_globals.h"
#include "platform/number_mask.h"
#include "printing/print_page.h"
#include "printing/print_texts.h"

namespace trade {

// Copies the values out of the program-wide settings, so a preview that stays open keeps what held
// when its data was put together. The texts are taken as they stand; trimming is left to the
// functions that build the header lines.
void BillingPrintData::takeEstablishment() {
  const auto &g = globals();
  of_name = g.cfg_of_name;
  of_add1 = g.cfg_of_add1;
  of_add2 = g.cfg_of_add2;
  of_add4 = g.cfg_of_add4;
  of_zip = g.cfg_of_zip;
  of_tel = g.cfg_of_tel;
  of_fax = g.cfg_of_fax;
  of_email = g.cfg_of_email;
  topMm = g.label_top_mm;
  leftMm = g.label_left_mm;
}

// The trimmed name gets one blank behind it, so an establishment without a name gives a text of
// one blank, not an empty text.
QString establishmentNameLine(const BillingPrintData &d) { return d.of_name.trimmed() + QStringLiteral(" "); }

QString establishmentAddressLine(const BillingPrintData &d) {
  QString s = d.of_add1.trimmed();
  // Empty parts are left out together with their separating blank: "12 A", "", "B" and "10100"
  // give "12 A B 10100", without a double blank where of_add2 is missing.
  for (const QString &v : {d.of_add2, d.of_add4, d.of_zip})
    if (!v.trimmed().isEmpty()) s += QStringLiteral(" ") + v.trimmed();
  return s;
}

QString establishmentContactLine(const BillingPrintData &d) { return printing::contactLine(d.of_tel, d.of_fax, d.of_email); }

// mid() counts from 0: for the note number "X6703001" mid(3, 2) is "03" and mid(1, 2) is "67",
// which gives "เดือน มีนาคม พ.ศ. 2567". The number carries two digits of the Buddhist year, and
// the century 25 is fixed text.
QString noteMonthHeading(const QString &pBill) {
  static const char *months[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
                                 "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน"};
  const QString mm = pBill.mid(3, 2);
  // December is the starting value and the table holds the eleven months before it. "12" matches
  // nothing in the loop and so keeps this name, as does an empty number or a text that is no
  // month.
  QString name = QStringLiteral("ธันวาคม");
  // The month is compared as two-digit text, i = 2 giving "03", so the characters of the note
  // number are never converted to a number and cannot fail to convert.
  for (int i = 0; i < 11; ++i)
    if (mm == QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))) name = QString::fromUtf8(months[i]);
  return QStringLiteral("เดือน ") + name + QStringLiteral(" พ.ศ. 25") + pBill.mid(1, 2);
}

// The data comes by value and is moved into data_. The constructors of the prints must therefore
// read data_ in their bodies, because their own parameter has already been moved from by then.
BillingPrint::BillingPrint(const QString &name, BillingPrintData data) : QuickRep1(name), data_(std::move(data)) {
  setObjectName(name);
  setVisible(false);
  QuickRep1.setPaper(report::Paper::letter());
  QuickRep1.setDefaultFont(report::Font(QStringLiteral("CordiaUPC"), 14));
  QuickRep1.setFirstPageHeader(true);
  QuickRep1.setLastPageFooter(true);
  // A note or list without rows still gives a page with its header and footer instead of no print
  // at all.
  QuickRep1.setPrintIfEmpty(true);
  // The report frees this window when it is done, so a print has to be created with new, and its
  // creator must neither delete it nor use the pointer after the preview has closed.
  QuickRep1.releaseWhenDone(this);
}

} // namespace trade

using trade::BillingPrintData;
using report::Align;

// Positions are left, top, width and height within the band. The note number, customer,
// establishment lines and totals start as empty labels and are filled by prnBill1BeforePrint.
TprnBill1::TprnBill1(BillingPrintData data) : BillingPrint(QStringLiteral("TprnBill1"), std::move(data)) {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("ใบวางบิล"));
  r.setMargins(9.906, 5.08, 9.906, 5.08);
  r.setRows(data_.documents);
  const report::Font text(QStringLiteral("CordiaUPC"), 14), bold(QStringLiteral("CordiaUPC"), 14, true);
  auto *h = r.pageHeader(72);
  h->addLabel("QRLabel3", {5, 2, 195, 0}, {}, report::Font(QStringLiteral("CordiaUPC"), 20, true), Align::Center);
  h->addLabel("QRLabel4", {5, 11, 195, 0}, {}, text, Align::Center);
  h->addLabel("QRLabel5", {5, 17, 195, 0}, {}, text, Align::Center);
  h->addLabel("QRLabel1", {80, 24, 45, 0}, QStringLiteral("ใบวางบิล"), report::Font(QStringLiteral("CordiaUPC"), 20, true),
              Align::Center);
  h->addLabel("QRLabel21", {135, 34, 15, 0}, QStringLiteral("เลขที่"), bold);
  h->addLabel("QRLabel22", {150, 34, 50, 0}, {}, bold);
  h->addLabel("QRLabel2", {5, 34, 30, 0}, QStringLiteral("บริษัท/ห้าง/ร้าน"), bold);
  h->addLabel("QRLabel6", {35, 34, 95, 0}, {}, text);
  h->addLabel("QRLabel7", {5, 41, 15, 0}, QStringLiteral("ที่อยู่"), bold);
  h->addHLine("QRShape1", 20, 47, 110);
  h->addLabel("QRLabel8", {135, 41, 20, 0}, QStringLiteral("วันที่   "), bold);
  h->addHLine("QRShape2", 150, 47, 50);
  h->addLabel("QRLabel9", {5, 48, 15, 0}, QStringLiteral("โทร."), bold);
  h->addHLine("QRShape3", 20, 54, 110);
  h->addLabel("QRLabel10", {5, 56, 30, 0}, QStringLiteral("ได้รับบิลจาก"), bold);
  h->addLabel("QRLabel14", {35, 56, 100, 0}, {}, text);
  h->addLabel("QRLabel11", {5, 63, 80, 0}, QStringLiteral("เพื่อเตรียมเบิกจ่าย  ดังนี้"), bold);
  // The captions stand in the title band here, while the receipt puts them in a column header.
  // Their left edges have to follow the fields of the detail band below: 20, 75, 115 and 155 in
  // both.
  auto *t = r.title(8);
  t->addRect("QRShape4", {5, 0, 195, 8});
  t->addLabel("QRLabel12", {6, 1, 12, 0}, QStringLiteral("ที่"), bold, Align::Center);
  t->addLabel("QRLabel13", {20, 1, 50, 0}, QStringLiteral("เลขที่ใบส่งของ"), bold);
  t->addLabel("QRLabel15", {75, 1, 35, 0}, QStringLiteral("วันที่สั่งซื้อ"), bold);
  t->addLabel("QRLabel16", {115, 1, 35, 0}, QStringLiteral("กำหนดชำระ"), bold);
  t->addLabel("QRLabel17", {155, 1, 43, 0}, QStringLiteral("เป็นเงิน"), bold, Align::Right);
  auto *d = r.detail(7);
  d->addLineNumber("QRExpr1", {6, 0.5, 12, 0}, text)->setMask(QStringLiteral("0"));
  // The document number runs through a mask here; the receipt prints the same column as it is
  // stored.
  d->addField("QRDBText1", {20, 0.5, 50, 0}, "inv_no", QStringLiteral("####-#-######"), text);
  d->addField("QRDBText2", {75, 0.5, 35, 0}, "inv_date", {}, text);
  d->addField("QRDBText3", {115, 0.5, 35, 0}, "due_date", {}, text);
  d->addField("QRDBText4", {155, 0.5, 43, 0}, "sum_total", QStringLiteral("###,###,#00.00"), text, Align::Right);
  auto *f = r.pageFooter(42);
  f->addHLine("QRShape5", 5, 1, 195);
  f->addLabel("QRLabel18", {120, 3, 30, 0}, QStringLiteral("รวมเงิน"), bold);
  f->addLabel("QRLabel19", {150, 3, 35, 0}, {}, bold, Align::Right);
  f->addLabel("QRLabel20", {187, 3, 12, 0}, QStringLiteral("บาท"), bold);
  f->addLabel("QRLabel26", {5, 3, 110, 0}, {}, text);
  f->addLabel("QRLabel23", {5, 14, 40, 0}, QStringLiteral("นัดชำระวันที่"), bold);
  f->addHLine("QRShape6", 40, 20, 50);
  f->addLabel("QRLabel24", {30, 32, 40, 0}, QStringLiteral("ผู้วางบิล"), bold, Align::Center);
  f->addHLine("QRShape7", 25, 30, 50);
  f->addLabel("QRLabel25", {130, 32, 40, 0}, QStringLiteral("ผู้รับบิล"), bold, Align::Center);
  f->addHLine("QRShape8", 125, 30, 50);
  // The handler captures this. That holds because QuickRep1 is a member and so does not outlive
  // the window it belongs to.
  r.onBeforePrint([this] { prnBill1BeforePrint(); });
}

// The establishment's name goes in twice, as the heading and behind "ได้รับบิลจาก". The customer's
// address, telephone and the date stay ruled lines to be written on: custAddress is not used here,
// unlike in the receipt.
void TprnBill1::prnBill1BeforePrint() {
  auto &r = QuickRep1;
  const QString name = trade::establishmentNameLine(data_);
  r.get<report::Label>("QRLabel3")->setText(name);
  r.get<report::Label>("QRLabel14")->setText(name);
  r.get<report::Label>("QRLabel4")->setText(trade::establishmentAddressLine(data_));
  r.get<report::Label>("QRLabel5")->setText(trade::establishmentContactLine(data_));
  r.get<report::Label>("QRLabel22")->setText(data_.p_bill);
  r.get<report::Label>("QRLabel6")->setText(data_.custName);
  r.get<report::Label>("QRLabel19")->setText(data_.noteTotal.text());
  // The words are made from the same amount as the figures in QRLabel19, so the two cannot differ.
  r.get<report::Label>("QRLabel26")->setText(printing::amountInWords(data_.noteTotal));
}

TReceipt::TReceipt(BillingPrintData data) : BillingPrint(QStringLiteral("TReceipt"), std::move(data)) {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral("ใบเสร็จรับเงิน"));
  // The top and left margins given here do not last: ReceiptBeforePrint replaces them with topMm
  // and leftMm.
  r.setMargins(0, 0, 9.906, 5.08);
  r.setRows(data_.documents);
  const report::Font text(QStringLiteral("CordiaUPC"), 14), bold(QStringLiteral("CordiaUPC"), 14, true);
  auto *h = r.pageHeader(58);
  h->addLabel("QRLabel3", {5, 2, 195, 0}, {}, report::Font(QStringLiteral("CordiaUPC"), 20, true), Align::Center);
  h->addLabel("QRLabel4", {5, 11, 195, 0}, {}, text, Align::Center);
  h->addLabel("QRLabel5", {5, 17, 195, 0}, {}, text, Align::Center);
  h->addLabel("QRLabel1", {75, 24, 55, 0}, QStringLiteral("ใบเสร็จรับเงิน"), report::Font(QStringLiteral("CordiaUPC"), 20, true),
              Align::Center);
  h->addLabel("QRLabel21", {135, 34, 15, 0}, QStringLiteral("เลขที่"), bold);
  h->addLabel("QRLabel22", {150, 34, 50, 0}, {}, bold);
  h->addLabel("QRLabel2", {5, 34, 30, 0}, QStringLiteral("ได้รับเงินจาก"), bold);
  h->addLabel("QRLabel6", {35, 34, 95, 0}, {}, text);
  h->addLabel("QRLabel7", {5, 41, 15, 0}, QStringLiteral("ที่อยู่"), bold);
  h->addLabel("QRLabel14", {20, 41, 110, 0}, {}, text);
  h->addLabel("QRLabel8", {135, 41, 20, 0}, QStringLiteral("วันที่   "), bold);
  h->addHLine("QRShape2", 150, 47, 50);
  h->addLabel("QRLabel11", {5, 49, 90, 0}, QStringLiteral("ตามใบส่งของ / ใบกำกับภาษี  ดังนี้"), bold);
  // The column edges differ from those of the billing note, because the document number gets 55 of
  // width instead of 50 and pushes the date to 78. A change here needs the same change in the
  // detail band.
  auto *c = r.columnHeader(8);
  c->addRect("QRShape4", {5, 0, 195, 8});
  c->addLabel("QRLabel12", {6, 1, 12, 0}, QStringLiteral("ที่"), bold, Align::Center);
  c->addLabel("QRLabel13", {20, 1, 55, 0}, QStringLiteral("เลขที่ใบส่งของ/ใบกำกับภาษี"), bold);
  c->addLabel("QRLabel15", {78, 1, 35, 0}, QStringLiteral("วันที่สั่งซื้อ"), bold);
  c->addLabel("QRLabel16", {115, 1, 35, 0}, QStringLiteral("กำหนดชำระ"), bold);
  c->addLabel("QRLabel17", {155, 1, 43, 0}, QStringLiteral("เป็นเงิน"), bold, Align::Right);
  auto *d = r.detail(7);
  d->addLineNumber("QRExpr1", {6, 0.5, 12, 0}, text)->setMask(QStringLiteral("0"));
  d->addField("QRDBText1", {20, 0.5, 55, 0}, "inv_no", {}, text);
  d->addField("QRDBText2", {78, 0.5, 35, 0}, "inv_date", {}, text);
  d->addField("QRDBText3", {115, 0.5, 35, 0}, "due_date", {}, text);
  d->addField("QRDBText4", {155, 0.5, 43, 0}, "sum_total", QStringLiteral("###,###,#00.00"), text, Align::Right);
  auto *f = r.pageFooter(70);
  f->addHLine("QRShape5", 5, 1, 195);
  f->addLabel("QRLabel33", {120, 3, 30, 0}, QStringLiteral("รวมเงิน"), bold);
  f->addLabel("QRLabel34", {150, 3, 35, 0}, {}, bold, Align::Right);
  f->addLabel("QRLabel35", {187, 3, 12, 0}, QStringLiteral("บาท"), bold);
  f->addLabel("QRLabel26", {5, 3, 110, 0}, {}, text);
  // The boxes for cash, cheque and card and the texts beside them are fixed. No data says how the
  // customer paid, so the form is completed by hand.
  f->addRect("QRShape9", {5, 12, 5, 5});
  f->addLabel("QRLabel36", {12, 12, 25, 0}, QStringLiteral("เงินสด"), text);
  f->addRect("QRShape10", {5, 19, 5, 5});
  f->addLabel("QRLabel37", {12, 19, 55, 0}, QStringLiteral("เช็ค / ดราฟท์     เลขที่"), text);
  f->addLabel("QRLabel38", {70, 19, 20, 0}, QStringLiteral("ธนาคาร"), text);
  f->addLabel("QRLabel39", {115, 19, 15, 0}, QStringLiteral("สาขา"), text);
  f->addLabel("QRLabel40", {155, 19, 20, 0}, QStringLiteral("ลงวันที่"), text);
  f->addRect("QRShape11", {5, 26, 5, 5});
  f->addLabel("QRLabel41", {12, 26, 30, 0}, QStringLiteral("บัตรเครดิต"), text);
  f->addLabel("QRLabel42", {70, 26, 25, 0}, QStringLiteral("จำนวนเงิน"), text);
  f->addLabel("QRLabel43", {130, 26, 12, 0}, QStringLiteral("บาท"), text);
  f->addHLine("QRShape12", 25, 44, 50);
  f->addLabel("QRLabel44", {30, 45, 40, 0}, QStringLiteral("ผู้รับเงิน"), bold, Align::Center);
  f->addHLine("QRShape13", 125, 44, 50);
  f->addLabel("QRLabel45", {130, 45, 40, 0}, QStringLiteral("ผู้จัดการ"), bold, Align::Center);
  f->addLabel("QRLabel46", {5, 56, 195, 0},
              QStringLiteral("หมายเหตุ  : ชำระเงินด้วยเช็ค ใบเสร็จนี้จะสมบูรณ์ต่อเมื่อ บริษัทฯ ได้นำเช็คขึ้นเงินจากธนาคารได้แล้ว"), text);
  r.onBeforePrint([this] { ReceiptBeforePrint(); });
}

void TReceipt::ReceiptBeforePrint() {
  auto &r = QuickRep1;
  // The receipt keeps to the sticker sheets' margins, not the document margins.
  r.setTopMargin(data_.topMm);
  // The left margin follows leftMm in the same way as the top one follows topMm; both were copied
  // by takeEstablishment.
  r.setLeftMargin(data_.leftMm);
  r.get<report::Label>("QRLabel3")->setText(trade::establishmentNameLine(data_));
  r.get<report::Label>("QRLabel4")->setText(trade::establishmentAddressLine(data_));
  r.get<report::Label>("QRLabel5")->setText(trade::establishmentContactLine(data_));
  r.get<report::Label>("QRLabel22")->setText(data_.p_bill);
  r.get<report::Label>("QRLabel6")->setText(data_.custName);
  // QRLabel14 holds the customer's address here, while the label of the same name in TprnBill1
  // holds the establishment's name. The two handlers cannot be swapped.
  r.get<report::Label>("QRLabel14")->setText(data_.custAddress);
  r.get<report::Label>("QRLabel34")->setText(data_.noteTotal.text());
  r.get<report::Label>("QRLabel26")->setText(printing::amountInWords(data_.noteTotal));
}

namespace {
// The list of notes of both billing windows.
void buildNoteList(report::Report &r, const QString &heading, const QString &partyCaption) {
  // Both lists take the party's name from cust_name, for suppliers as well as customers, so the
  // row set must use that column name in either case. Only the heading and the party caption
  // differ. QRLabel9 and QRLabel11 stay empty here and have to be filled by the handler of the
  // print that calls this.
  const report::Font text(QStringLiteral("CordiaUPC"), 14), bold(QStringLiteral("CordiaUPC"), 14, true);
  auto *h = r.pageHeader(22);
  h->addLabel("QRLabel1", {5, 2, 195, 0}, heading, report::Font(QStringLiteral("CordiaUPC"), 18, true), Align::Center);
  h->addLabel("QRLabel9", {5, 11, 195, 0}, {}, bold, Align::Center);
  auto *c = r.columnHeader(8);
  c->addRect("QRShape1", {0, 0, 195, 8});
  c->addLabel("QRLabel2", {1, 1, 12, 0}, QStringLiteral("ที่"), bold, Align::Center);
  c->addLabel("QRLabel3", {15, 1, 35, 0}, QStringLiteral("เลขใบวางบิล"), bold);
  c->addLabel("QRLabel4", {55, 1, 95, 0}, partyCaption, bold);
  c->addLabel("QRLabel5", {150, 1, 43, 0}, QStringLiteral("จำนวนเงิน"), bold, Align::Right);
  auto *d = r.detail(7);
  d->addLineNumber("QRSysData1", {1, 0.5, 12, 0}, text);
  d->addField("QRDBText1", {15, 0.5, 35, 0}, "p_bill", {}, text);
  d->addField("QRDBText2", {55, 0.5, 95, 0}, "cust_name", {}, text);
  d->addField("QRDBText3", {150, 0.5, 43, 0}, "note_total", QStringLiteral("###,###,###.00"), text, Align::Right);
  auto *f = r.pageFooter(8);
  f->addLabel("QRLabel6", {160, 1, 15, 0}, QStringLiteral("หน้า"), text);
  f->addPageNumber("QRSysData2", {175, 1, 15, 0}, text);
  // The grand total stands in the summary band, apart from the page footer with the page number.
  auto *s = r.summary(10);
  s->addHLine("QRShape2", 0, 1, 195);
  s->addLabel("QRLabel10", {110, 2, 40, 0}, QStringLiteral("รวมเป็นเงิน"), bold);
  s->addLabel("QRLabel11", {150, 2, 43, 0}, {}, bold, Align::Right);
}
} // namespace

TrBillRE::TrBillRE(BillingPrintData data) : BillingPrint(QStringLiteral("TrBillRE"), std::move(data)) {
  QuickRep1.setCaption(QStringLiteral("รายงานการ วางบิล"));
  QuickRep1.setMargins(10, 10, 10, 10);
  QuickRep1.setRows(data_.notes);
  buildNoteList(QuickRep1, QStringLiteral("รายงานการ วางบิล"), QStringLiteral("ชื่อลูกค้า"));
  QuickRep1.onBeforePrint([this] { rBillREBeforePrint(); });
}

// The month in the heading comes from the number of the current note, p_bill, and not from the
// rows listed. A list with notes of several months carries the month of that one note.
void TrBillRE::rBillREBeforePrint() {
  QuickRep1.get<report::Label>("QRLabel9")->setText(trade::noteMonthHeading(data_.p_bill));
  // notesTotal counts 1/10000 baht: 12345600 becomes 1234.56 and prints as "1,234.56". The
  // division is done in double, so the decimals are kept.
  QuickRep1.get<report::Label>("QRLabel11")->setText(
      numfmt::formatFloat(double(data_.notesTotal) / 10000.0, QStringLiteral("##,###,##0.00")));
}

TrPbill1::TrPbill1(BillingPrintData data) : BillingPrint(QStringLiteral("TrPbill1"), std::move(data)) {
  QuickRep1.setCaption(QStringLiteral("รายงานรับ วางบิล"));
  QuickRep1.setMargins(9.906, 5.08, 9.906, 5.08);
  QuickRep1.setRows(data_.notes);
  buildNoteList(QuickRep1, QStringLiteral("รายงานรับ วางบิล"), QStringLiteral("ชื่อผู้ขาย"));
  QuickRep1.onBeforePrint([this] { rPbill1BeforePrint(); });
}

// Fills the same two labels as the customers' list, since buildNoteList names them alike for both.
void TrPbill1::rPbill1BeforePrint() {
  QuickRep1.get<report::Label>("QRLabel9")->setText(trade::noteMonthHeading(data_.p_bill));
  QuickRep1.get<report::Label>("QRLabel11")->setText(
      numfmt::formatFloat(double(data_.notesTotal) / 10000.0, QStringLiteral("##,###,##0.00")));
}
