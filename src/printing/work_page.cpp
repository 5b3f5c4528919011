/*
 * Lays out the narrow service slips and fills them from a bill. One build() serves the four
 * windows, with SlipLayout deciding bands, heights and the place of the note. The elements are
 * created once, mostly without text; loadRows then reads the bill, the setters write texts into
 * the elements by name, and printedRows supplies the rows of the detail band. The setters work on
 * the rows, totals, kind and variant held by the base form, so those must be in place first.
 * Element and column names must match between build() and the code that fills them.
 */
#include "printing/work_page.h"

#include "core/window_registry.h"
#include "platform/number_mask.h"

#include <algorithm>

namespace printing {

namespace {

using report::Align;
using report::Font;

const Font &kSlip = kSlipFont;

} // namespace

// Variant 1 has a delivery title for each kind, variant 2 one receipt title for both. Every other
// pair, such as kind 3 or variant 3, falls through to the empty string.
QString slipTitle(int kind, int variant) {
  if (variant == 1) {
    if (kind == 1) return QStringLiteral("ใบส่งของ");
    if (kind == 2) return QStringLiteral("ใบส่งสินค้า");
  } else if (variant == 2 && (kind == 1 || kind == 2)) {
    return QStringLiteral("ใบเสร็จรับเงิน");
  }
  return {};
}

// Walks the lines once and keeps a single open run. With grouping, lines A 1, A 2, B 1, A 1 give
// the rows A 3, B 1, A 1: a product that comes back after another one starts a new row, so the
// result depends on the order of the lines.
report::RowSet slipRows(const report::RowSet &lines, bool grouped) {
  // The detail band of build() binds to pro_qty, pro_name and total by these names; pro_no is
  // carried along but has no field there.
  report::RowSet out(QStringList{QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_qty"),
                                 QStringLiteral("total")});
  QString runNo, runName;
  shop::Money qty, total;
  bool open = false;
  // Writes out the open run, if there is one. The open flag keeps the first line, and an empty set
  // of lines, from producing a blank row.
  auto flush = [&] {
    if (open) out.addRow({runNo, runName, qty.value(), total.value()});
    open = false;
  };
  for (int i = 0; i < lines.size(); ++i) {
    const report::Row r(&lines, i);
    const QString no = r.str(QStringLiteral("pro_no"));
    // Without grouping this is false for every line, so each one becomes its own row. Two
    // neighbouring lines without a product code are not merged either, although their codes are
    // equal.
    const bool joins = grouped && open && !no.isEmpty() && no == runNo;
    if (!joins) {
      // Must come before the run variables are overwritten, since flush reads them by reference.
      flush();
      runNo = no;
      runName = r.str(QStringLiteral("pro_name"));
      qty = shop::Money();
      total = shop::Money();
      open = true;
    }
    qty += r.num(QStringLiteral("pro_qty"));
    total += r.num(QStringLiteral("total"));
  }
  // The last run has no following line to close it, so without this call its row would be missing.
  flush();
  return out;
}

SlipForm::SlipForm(const QString &className, const QString &reportName) : DocumentForm(className, reportName) {
  setWindowTitle(QStringLiteral(" ใบใช้บริการ"));
}

// Fixed page properties, set while the form is built. The margins here are starting values that
// setPage replaces. Printing when empty lets a bill without lines still give a slip.
void SlipForm::setSlipPage() {
  auto &r = QuickRep1;
  r.setCaption(QStringLiteral(" ใบใช้บริการ"));
  r.setPaper(report::Paper::mm(215.9, 165.1));
  r.setUnits(report::Unit::Millimetres);
  r.setMargins(10, 10, 2.5, 10);
  r.setPrintIfEmpty(true);
  r.setDefaultFont(kSlipFont);
}

// Top and left are the settings' own values, the bottom margin is worked out from the top one, and
// the right margin stays at 10 mm.
void SlipForm::setPage(const shop::Settings &st) {
  // Page set-up from the settings at every print.
  QuickRep1.setMargins(st.prnTop, st.prnLeft, letterBottomMargin(st.prnTop), 10);
}

void SlipForm::setEstablishment(const shop::Settings &st) {
  setText("OfName", st.of_name);
  // Trimmed first, so a number made only of blanks leaves the line empty in place of a lone
  // "Tel.".
  const QString tel = st.of_tel.trimmed();
  setText("OfTel", tel.isEmpty() ? QString() : QStringLiteral("Tel.") + tel);
  setText("OfTaxId", taxIdLine(st));
}

// The customer's name from the register.
void SlipForm::setParty() { setText("CustName", rows_.p().str(QStringLiteral("cust_name"))); }

// build() asks detailSlip(), which reads layout_, so it runs in the body after the member is set.
ServiceSlip::ServiceSlip(const QString &className, const QString &reportName, SlipLayout layout)
    : SlipForm(className, reportName), layout_(layout) {
  build();
}

// Call it before the rows are read. An open connection of the slip's own is dropped so that the
// next conn() opens the new database; an empty string leads back to the main one.
void ServiceSlip::useConnection(const QString &connString) {
  connString_ = connString;
  own_.reset();
}

// Opens the slip's own connection at first use and keeps it for later reads, opening it again if
// it was closed. The reference for an own connection ends with the next useConnection().
db::Connection &ServiceSlip::conn() {
  if (connString_.isEmpty()) return database();
  if (!own_) own_ = std::make_unique<db::Connection>();
  if (!own_->isOpen()) own_->open(connString_, objectName());
  return *own_;
}

void ServiceSlip::build() {
  setSlipPage();
  auto &r = QuickRep1;

  const bool detail = detailSlip();
  // On TrWork_Detail every line below the number row sits 5.5 mm lower.
  const double shift = layout_ == SlipLayout::Detail ? 5.5 : 0.0;
  // The heading is a page header on DetailSum and a title on the other three. The Detail height of
  // 47.4 mm makes room for the shift: its lowest rule lies at 40.5 + 5.5 = 46.0 mm.
  auto *t = layout_ == SlipLayout::DetailSum ? r.pageHeader(42.6) : r.title(layout_ == SlipLayout::Detail ? 47.4 : 42.6);
  t->addPicture("QRImage1", {6.3, 0.5, 7.7, 7.7});
  t->addLabel("Title", {16.4, 1.1, 28.8, 0}, {}, kSlip, Align::Center);
  t->addLabel("PlaceNo", {44.2, 1.1, 11.3, 0}, {}, layout_ == SlipLayout::Detail ? kSlip.withSize(14) : kSlip,
              Align::Center);
  if (detail) t->addLabel("NoteTop", {18.3, 5.3, 25.4, 0}, {}, kSlip, Align::Right);
  t->addLabel("InvNo", {6.3, 8.7, 28.0, 0}, {}, kSlip);
  t->addLabel("InvDate", {35.6, 8.7, 20.0, 0}, {}, kSlip, Align::Right);
  if (layout_ == SlipLayout::Detail) {
    // The start and end times have their line in the layout, switched off.
    auto *times = t->addLabel("TimeLine", {6.1, 14.3, 49.4, 0}, {}, kSlip);
    times->hide();
  }
  t->addLabel("OfName", {6.1, 14.3 + shift, 49.4, 0}, {}, kSlip);
  t->addLabel("OfTel", {6.1, 18.8 + shift, 49.4, 0}, {}, kSlip);
  t->addLabel("OfTaxId", {6.3, 23.5 + shift, 49.2, 0}, {}, kSlip);
  t->addLabel("CapCustomer", {6.3, 28.0 + shift, 9.0, 0}, QStringLiteral("ลูกค้า"), kSlip);
  t->addLabel("CustName", {15.9, 28.0 + shift, 39.6, 0}, {}, kSlip);
  t->addHLine("RuleTop", 6.1, 32.3 + shift, 49.4);
  t->addLabel("HeadQty", {6.6, 35.2 + shift, 5.0, 0}, QStringLiteral("*"), kSlip);
  t->addLabel("HeadName", {12.7, 35.2 + shift, 28.0, 0}, QStringLiteral("รายการ"), kSlip);
  t->addLabel("HeadAmount", {40.0, 35.2 + shift, 15.0, 0}, QStringLiteral("จำนวนเงิน"), kSlip, Align::Right);
  t->addHLine("RuleBottom", 6.1, 40.5 + shift, 49.4);

  // One band row for each row of slipRows, with the fields bound by column name.
  auto *d = r.detail(5.6);
  d->addField("Qty", {6.6, 0, 5.0, 0}, "pro_qty", {}, kSlip);
  d->addField("ProName", {12.2, 0, 30.4, 0}, "pro_name", {}, kSlip);
  d->addField("Amount", {42.6, 0, 12.4, 0}, "total", QStringLiteral("##,###,##0.00"), kSlip, Align::Right);

  double footerHeight = 31.0;
  if (layout_ == SlipLayout::Page) footerHeight = 33.1;
  if (layout_ == SlipLayout::PageSum) footerHeight = 42.9;
  // The Detail slips put the totals in a summary, the Page slips in a page footer. Only the height
  // differs between layouts; the lowest element, StaffRule at 28.3 mm, fits even the smallest,
  // 31.0 mm.
  auto *f = detail ? r.summary(footerHeight) : r.pageFooter(footerHeight);
  f->addHLine("TotalRule", 6.1, 0, 49.4);
  f->addLabel("CapSum", {6.6, 1.1, 15.6, 0}, QStringLiteral("รวมเงิน"), kSlip.withSize(12), Align::Right);
  f->addLabel("Sum", {32.8, 1.1, 22.0, 0}, {}, kSlip, Align::Right);
  f->addLabel("CapDiscount", {15.6, 6.6, 15.0, 0}, QStringLiteral("ส่วนลด"), kSlip);
  f->addLabel("Discount", {32.8, 6.6, 22.0, 0}, {}, kSlip, Align::Right);
  f->addLabel("CapGrand", {15.6, 11.1, 15.0, 0}, QStringLiteral("เป็นเงิน"), kSlip);
  f->addLabel("GrandTotal", {32.8, 11.1, 22.0, 0}, {}, kSlip, Align::Right);
  f->addHLine("TotalRule2", 6.1, 17.2, 49.4);
  const Font small(QStringLiteral("EucrosiaUPC"), 9);
  if (!detail) f->addLabel("NoteBottom", {6.6, 18.8, 48.2, 0}, {}, small.withItalic());
  f->addLabel("CapStaff", {6.6, 24.3, 10.0, 0}, QStringLiteral("เจ้าหน้าที่"), small.withBold());
  f->addHLine("StaffRule", 16.7, 28.3, 38.1);
  f->addLabel("SaleNo", {30.0, 24.3, 24.8, 0}, {}, small.withBold(), Align::Right);
}

DocumentRows ServiceSlip::loadRows() {
  // Header, lines (the window's filter), the customer and the settings row.
  DocumentSql sql = DocumentSql::sales();
  // The NULL test is needed because in SQL a comparison with NULL is not true, so lines without a
  // group would be lost. The order by pro_type, auto decides which lines are neighbours for
  // grouping.
  if (detailSlip())
    sql.lines = QStringLiteral("select * from Invoice1 where Inv_No =:mInv_No and (pro_group IS NULL OR pro_group <> :g) "
                               " order by pro_type,auto ");
  DocumentRows rows;
  db::Connection &c = conn();
  rows.header = selectRows(c, sql.header, QStringLiteral(":mInv_No"), request_.docNo);
  {
    db::Query q(c, sql.lines);
    q.bind(QStringLiteral(":mInv_No"), request_.docNo);
    // Only the Detail statement contains :g, so only then is it bound.
    if (detailSlip()) q.bind(QStringLiteral(":g"), QStringLiteral("4"));
    q.open();
    rows.lines = report::RowSet::fromQuery(q);
  }
  // Needs the header read above, which supplies the customer number.
  rows.party = selectRows(c, sql.party, QStringLiteral(":mCust_No"), rows.h().str(QStringLiteral("cust_no")));
  rows.settings = shop::Settings::read(c);
  return rows;
}

void ServiceSlip::setCaptions() {
  // Place and title.
  const report::Row hd = rows_.h();
  setText("PlaceNo", QStringLiteral("# ") + request_.placeNo);
  setText("Title", slipTitle(kind_, variant_));
  setText("InvNo", hd.str(QStringLiteral("inv_no")));
  setText("InvDate", hd.str(QStringLiteral("inv_date")));
  setText("TimeLine", QStringLiteral("เริ่มเวลา ") + hd.str(QStringLiteral("time_begin")) + QStringLiteral("    สิ้นสุดเวลา ") +
                          hd.str(QStringLiteral("time_end")));
}

// Fills the totals for every layout. The floor applies to the Detail slips alone: a sum_total of
// -100 prints as 0 there and as a negative amount on a Page slip.
void ServiceSlip::setTotals() {
  // No VAT row on a slip, so "เป็นเงิน" is the sum plus VAT. The Detail slips leave out lines but
  // still show the whole bill discount, so their amount stops at 0.
  setText("Sum", money(totals_.total));
  setText("Discount", totals_.discount > 0 ? money(totals_.discount) : QStringLiteral("0"));
  setText("GrandTotal", money(detailSlip() ? std::max(shop::Money(), totals_.sum_total) : totals_.sum_total));
  setText("SaleNo", rows_.h().str(QStringLiteral("sale_no")));

  // The note for kind 2.
  const QString note = kind_ == 2 ? kSlipNote : QString();
  // build() creates NoteTop only on the Detail slips and NoteBottom only on the Page slips, so the
  // same text goes to both names. For kinds other than 2 it is empty and clears an earlier note.
  setText("NoteTop", note);
  setText("NoteBottom", note);
}

// Grouping changes only the printed rows; the totals are taken from totals_, not from these rows.
report::RowSet ServiceSlip::printedRows() { return slipRows(rows_.lines, grouped()); }

} // namespace printing

// Each window only names itself, its report and its layout. The parent is attached afterwards
// because the base constructor takes none.
TrWork_Page::TrWork_Page(QWidget *parent)
    : printing::ServiceSlip(QStringLiteral("TrWork_Page"), QStringLiteral("QrWork_Page"), printing::SlipLayout::Page) {
  if (parent) setParent(parent);
}

TrWork_Page_Sum::TrWork_Page_Sum(QWidget *parent)
    : printing::ServiceSlip(QStringLiteral("TrWork_Page_Sum"), QStringLiteral("QrWork_Page_Sum"),
                            printing::SlipLayout::PageSum) {
  if (parent) setParent(parent);
}

TrWork_Detail::TrWork_Detail(QWidget *parent)
    : printing::ServiceSlip(QStringLiteral("TrWork_Detail"), QStringLiteral("QrWork_Detail"), printing::SlipLayout::Detail) {
  if (parent) setParent(parent);
}

TrWork_Detail_Sum::TrWork_Detail_Sum(QWidget *parent)
    : printing::ServiceSlip(QStringLiteral("TrWork_Detail_Sum"), QStringLiteral("QrWork_Detail_Sum"),
                            printing::SlipLayout::DetailSum) {
  if (parent) setParent(parent);
}

VELMORA_REGISTER_WINDOW(TrWork_Page)
VELMORA_REGISTER_WINDOW(TrWork_Page_Sum)
VELMORA_REGISTER_WINDOW(TrWork_Detail)
VELMORA_REGISTER_WINDOW(TrWork_Detail_Sum)
