/*
 * Prints a money coupon for one line of a bill, either on a half Letter page or as a narrow 56 mm
 * strip. printServiceTicket puts the line's key into the globals, picks the window class and runs
 * it. The constructor copies that key and builds one of two layouts, and beforePrint later reads
 * the bill, the line and the settings and fills the labels. The key must therefore be stored
 * before the window is created. Line fields are not filled as labels: they are fetched through
 * lineValue from line_, which beforePrint loads.
 */
#include "printing/service_tickets.h"

#include "core/main_window.h"
#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/errors.h"
#include "printing/print_dispatch.h"

#include <QAction>

namespace printing {

namespace {

using report::Align;
using report::Font;

const Font kCordia(QStringLiteral("CordiaUPC"), 16);
const Font kEucrosia(QStringLiteral("EucrosiaUPC"), 12);
const QString kTitle = QStringLiteral("คูปองรับเงิน");

// The name of product group 0, as the main window's menu item for that group shows it.
QString groupZeroName() {
  // Without a main window or that menu item the name is empty, and the headings built from it show
  // just their fixed prefix.
  if (TMAIN *m = globals().MAIN)
    if (QAction *a = m->item(QStringLiteral("mmmenu_food0"))) return a->text();
  return {};
}

} // namespace

// Joins the trimmed parts with single spaces and skips blank ones, so parts "A", "", "B" and
// "10110" give "A B 10110". The roll layout uses it because its address line is only 56 mm wide.
QString ticketAddressShort(const shop::Settings &s) {
  QString out = s.of_add1.trimmed();
  for (const QString *c : {&s.of_add2, &s.of_add4, &s.of_zip}) {
    const QString part = c->trimmed();
    if (!part.isEmpty()) out += QLatin1Char(' ') + part;
  }
  return out;
}

// The key, the place word and the group name are copied from the globals here, so later changes to
// the globals do not alter a ticket that already exists. Database reading waits for beforePrint.
ServiceTicket::ServiceTicket(const QString &className, bool roll)
    : PrintHost(className), QuickRep1(QStringLiteral("QuickRep1")), roll_(roll), key_(globals().coupon_print_key),
      placeWord_(globals().cfg_accessory_name), groupName_(groupZeroName()) {
  setWindowTitle(kTitle);
  auto &r = QuickRep1;
  r.setCaption(kTitle);
  r.setUnits(report::Unit::Millimetres);
  r.setPrintIfEmpty(true);
  r.releaseWhenDone(this);
  // Just one layout is built, so an element name may be missing from the other. beforePrint has to
  // branch on roll_ in the same way before it uses names such as QRImage1 or PeriodFrom.
  if (roll_) buildRoll();
  else buildHalfLetter();
  r.onBeforePrint([this] { beforePrint(); });
}

// Reads row 0 of line_ whatever row the report is on, so the value is right even when the report's
// data set is the bill.
QVariant ServiceTicket::lineValue(const char *field) const {
  return report::Row(&line_, 0).value(QLatin1String(field));
}

void ServiceTicket::buildHalfLetter() {
  auto &r = QuickRep1;
  r.setPaper(report::Paper::halfLetter());
  r.setMargins(10, 10, 12, 5.08);
  r.setDefaultFont(kCordia);
  const Font head = kCordia.withBold();
  // The page is 215.9 mm wide; less the margins of 10 and 5.08 that leaves 200.8, rounded down to
  // 200. Right-hand fields are placed back from this edge.
  const double right = 200.0;   // the band's width on the 8.5 inch page with the usual margins

  auto *h = r.pageHeader(65.4);
  h->addPicture("QRImage1", {2.9, 2.6, 13, 13});
  // The three establishment labels start beside the logo, which ends at 2.9 + 13 = 15.9 mm;
  // beforePrint moves them left when there is no logo.
  h->addLabel("OfName", {20.1, 1.3, 110, 0}, {}, head);
  h->addLabel("OfAddress", {20.1, 9.0, 130, 0}, {}, kEucrosia);
  h->addLabel("OfContact", {20.1, 14.6, 130, 0}, {}, kEucrosia);
  h->addLabel("Title", {right - 60, 1.3, 60, 0}, kTitle, kCordia.withSize(18).withBold(), Align::Right);
  h->addLabel("OfTaxId", {2.9, 18.8, 130, 0}, {}, kEucrosia);
  h->addHLine("Rule1", 0, 24.1, right);
  h->addLabel("PlaceLine", {2.9, 31.5, 70, 0}, {}, kCordia.withBold());
  h->addLabel("CapCustNo", {80, 31.5, 20, 0}, QStringLiteral("รหัสลูกค้า"), kCordia);
  h->addLabel("CustNo", {100, 31.5, 35, 0}, {}, kCordia);
  h->addLabel("CapCouponNo", {right - 60, 31.5, 20, 0}, QStringLiteral("เลขคูปอง"), kCordia);
  h->addLabel("CouponNo", {right - 40, 31.5, 40, 0}, {}, kCordia, Align::Right);
  h->addLabel("PeriodLine", {2.9, 40.2, 140, 0}, {}, kCordia);
  h->addLabel("CapDate", {right - 60, 40.2, 20, 0}, QStringLiteral("วันที่"), kCordia);
  h->addLabel("InvDate", {right - 40, 40.2, 40, 0}, {}, kCordia, Align::Right);
  h->addHLine("Rule2", 0, 49.2, right);
  h->addLabel("HeadProNo", {2.9, 52.4, 25, 0}, QStringLiteral("รหัส"), head);
  // Left blank because the heading includes the group name, which beforePrint adds.
  h->addLabel("HeadName", {28, 52.4, 65, 0}, {}, head);
  h->addLabel("HeadQty", {93, 52.4, 20, 0}, QStringLiteral("จำนวน"), head, Align::Right);
  h->addLabel("HeadUnit", {113, 52.4, 18, 0}, QStringLiteral("หน่วย"), head, Align::Center);
  h->addLabel("HeadPrice", {131, 52.4, 25, 0}, QStringLiteral("ราคา/หน่วย"), head, Align::Right);
  h->addLabel("HeadDisc", {156, 52.4, 14, 0}, QStringLiteral("ลด %"), head, Align::Right);
  h->addLabel("HeadAmount", {170, 52.4, 30, 0}, QStringLiteral("จำนวนเงิน"), head, Align::Right);
  h->addHLine("Rule3", 0, 60.6, right);

  // The data set is the bill, so the line prints once under the headings.
  const Font row = kCordia.withSize(18);
  auto *d = r.detail(9.5);
  // Wraps a field name as the callback that addValue expects and ignores the row it is handed. The
  // callback keeps the bare pointer, so pass string literals, which live as long as the program.
  auto value = [this](const char *f) { return [this, f](const report::Row &) { return lineValue(f); }; };
  // Each column repeats the left edge and width of its heading above, so a change to one needs the
  // same change to the other. The last column ends at 170 + 30 = 200, the right edge.
  d->addValue("ProNo", {2.9, 0, 25, 0}, value("pro_no"), {}, row);
  d->addValue("ProName", {28, 0, 65, 0}, value("pro_name"), {}, row);
  d->addValue("ProQty", {93, 0, 20, 0}, value("pro_qty"), QStringLiteral("##,###,##0.00"), row, Align::Right);
  d->addValue("ProUnit", {113, 0, 18, 0}, value("pro_unit"), {}, row, Align::Center);
  d->addValue("UnitPrice", {131, 0, 25, 0}, value("unit_price"), QStringLiteral("##,###,##0.00"), row, Align::Right);
  d->addValue("Discount", {156, 0, 14, 0}, value("discount"), {}, row, Align::Right);
  d->addValue("ComPrice", {170, 0, 30, 0}, value("com_price"), QStringLiteral("###,###,##0.00"), row, Align::Right);

  auto *f = r.pageFooter(39.7);
  f->addHLine("WordsRule1", 0, 1.1, right);
  f->addLabel("AmountWords", {2.9, 3.4, 190, 0}, {}, kCordia);
  f->addHLine("WordsRule2", 0, 11.9, right);
  const Font sig(QStringLiteral("EucrosiaUPC"), 14, true);
  f->addLabel("CapStaff", {10, 23, 20, 0}, QStringLiteral("เจ้าหน้าที่"), sig);
  f->addHLine("StaffRule", 30, 29, 50);
  f->addLabel("CapReceiver", {110, 23, 20, 0}, QStringLiteral("ผู้รับเงิน"), sig);
  f->addHLine("ReceiverRule", 130, 29, 50);
}

// This layout has no detail band: the line's code and name sit in the page header and its amount
// in the summary.
void ServiceTicket::buildRoll() {
  auto &r = QuickRep1;
  r.setPaper(report::Paper::letter());
  r.setMargins(9.9, 9.9, 9.9, 9.9);
  r.setDefaultFont(kCordia);
  // The sheet is Letter, but everything is kept within the first 56 mm. A value beside a caption
  // takes what is left, for instance 56 - 18 = 38 mm for the coupon number.
  const double w = 56.0;
  const Font cordia14 = kCordia.withSize(14), cordia18 = kCordia.withSize(18);
  auto value = [this](const char *f) { return [this, f](const report::Row &) { return lineValue(f); }; };

  auto *h = r.pageHeader(72.2);
  h->addLabel("Title", {0, 1.1, w, 0}, kTitle, kCordia.withBold(), Align::Center);
  h->addLabel("CapCouponNo", {0, 13.8, 18, 0}, QStringLiteral("เลขคูปอง"), kCordia);
  h->addLabel("CouponNo", {18, 13.8, w - 18, 0}, {}, kCordia);
  h->addLabel("CapDate", {0, 21.7, 18, 0}, QStringLiteral("วันที่"), kCordia);
  h->addLabel("InvDate", {18, 21.7, w - 18, 0}, {}, kCordia);
  h->addLabel("PlaceLine", {0, 29.6, w, 0}, {}, Font(QStringLiteral("EucrosiaUPC"), 14, true), Align::Center);
  h->addLabel("OfName", {0, 37.8, w, 0}, {}, kEucrosia.withBold());
  h->addLabel("OfAddress", {0, 43.4, w, 0}, {}, kEucrosia.withSize(9));
  h->addHLine("Rule1", 0, 48.4, w);
  h->addLabel("HeadProNo", {0, 51.9, 22, 0}, {}, kCordia);
  h->addValue("ProNo", {22, 51.9, w - 22, 0}, value("pro_no"), {}, kCordia);
  h->addLabel("CapName", {0, 59.3, 10, 0}, QStringLiteral("ชื่อ"), kCordia);
  h->addValue("ProName", {10, 59.3, w - 10, 0}, value("pro_name"), {}, kCordia);
  h->addHLine("Rule2", 0, 68.0, w);

  auto *s = r.summary(50.5);
  s->addLabel("PeriodFrom", {0, 2.6, w, 0}, {}, cordia14, Align::Center);
  s->addLabel("PeriodTo", {0, 9.5, w, 0}, {}, cordia14, Align::Center);
  s->addLabel("CapAmount", {0, 18.3, 22, 0}, QStringLiteral("จำนวนเงิน"), cordia18);
  s->addLabel("Amount", {22, 18.3, w - 22, 0}, {}, cordia18, Align::Right);
  s->addHLine("Rule3", 0, 29.1, w);
  s->addLabel("CapStaff", {0, 36.8, 14, 0}, QStringLiteral("เจ้าหน้าที่"), kCordia);
  s->addHLine("StaffRule", 14, 42.5, w - 14);
}

// Runs at print time and reads the database afresh. The reads and the fields common to both
// layouts come first, then each branch sets its margins and own labels and hands over its rows
// last.
void ServiceTicket::beforePrint() {
  auto &r = QuickRep1;
  db::Connection &c = database();
  const QString billSql = roll_ ? QStringLiteral("select * from invoice ") + QStringLiteral(" where inv_no =:mInv_no")
                                : QStringLiteral("select * from Invoice where Inv_No = :mInv_No ");
  // The parameter name is passed separately and is spelled exactly as in the matching SQL,
  // including the case of its last letters; change the two together.
  report::RowSet bill =
      selectRows(c, billSql, roll_ ? QStringLiteral(":mInv_no") : QStringLiteral(":mInv_No"), request_.docNo);
  // Kept in a member because the value callbacks read it after this method has returned. The query
  // uses the line's key alone, so the caller must pass a key that belongs to the requested bill.
  line_ = selectRows(c, QStringLiteral("select * from Invoice1 where auto =:m_auto ") + QStringLiteral(" order by auto "),
                     QStringLiteral(":m_auto"), key_);
  const shop::Settings st = shop::Settings::read(c);
  // This is a view of the local bill, not a copy, so every read through it must come before bill
  // is moved into the report.
  const report::Row b(&bill, 0);
  const double prnTop = st.prnTop, prnLeft = st.prnLeft;
  const QString place = placeWord_ + QStringLiteral("  ") + b.str(QStringLiteral("accessory_no"));
  const QString dateBegin = b.str(QStringLiteral("date_begin")), timeBegin = b.str(QStringLiteral("time_begin"));
  const QString dateEnd = b.str(QStringLiteral("date_end")), timeEnd = b.str(QStringLiteral("time_end"));
  const shop::Money comPrice = report::Row(&line_, 0).num(QStringLiteral("com_price"));
  setText("OfName", st.of_name);
  setText("PlaceLine", place);
  setText("InvDate", b.str(QStringLiteral("inv_date")));

  if (!roll_) {
    // Only the top, left and derived bottom margins follow the settings; the right one stays at
    // the value the layout was built for.
    r.setMargins(prnTop, prnLeft, halfLetterBottomMargin(prnTop), 5.08);
    // The logo is read only when it is shown; a shown logo that cannot be read stops the print.
    applyLogo(r.get<report::Picture>("QRImage1"), appPath_, st.logo);
    // This layout prints the requested number, whereas the roll prints inv_no as read from the
    // bill row.
    setText("CouponNo", documentNumberText(request_.docNo));
    setText("OfTaxId", taxIdLine(st));
    setText("OfAddress", establishmentAddress(st));
    setText("OfContact", establishmentContact(st, false));
    // Beside the logo, or at the left edge without it.
    const double left = st.logo ? 20.1 : 2.9;
    for (const char *n : {"OfName", "OfAddress", "OfContact"}) {
      auto *e = r.get<report::Label>(QLatin1String(n));
      auto box = e->box();
      box.x = left;
      e->setBox(box);
    }
    setText("CustNo", b.str(QStringLiteral("cust_no")));
    setText("PeriodLine", QStringLiteral("ตั้งแต่วันที่ ") + dateBegin + QStringLiteral(" เวลา ") + timeBegin +
                              QStringLiteral("    ถึงวันที่ ") + dateEnd + QStringLiteral(" เวลา ") + timeEnd);
    setText("HeadName", QStringLiteral("ชื่อ") + groupName_);
    // The mask has no thousands separators, unlike those of the price columns.
    setText("AmountWords", amountInWords(comPrice, QStringLiteral("########0.00")));
    // The bill is not needed after this point, so its rows are moved. It supplies the data set,
    // while the printed columns still come from line_.
    r.setRows(std::move(bill));
  } else {
    r.setMargins(prnTop, prnLeft, 9.9, 9.9);
    setText("CouponNo", b.str(QStringLiteral("inv_no")));
    setText("HeadProNo", QStringLiteral("รหัส") + groupName_);
    setText("PeriodFrom", QStringLiteral("ตั้งแต่วันที่ ") + dateBegin + QStringLiteral(" เวลา ") + timeBegin);
    setText("PeriodTo", QStringLiteral("ถึงวันที่ ") + dateEnd + QStringLiteral(" เวลา ") + timeEnd);
    setText("OfAddress", ticketAddressShort(st));
    // When the line was not found the amount is left blank, so the coupon does not show a zero
    // sum.
    setText("Amount", line_.empty() ? QString() : money(comPrice));
    // line_ is passed without a move because lineValue still reads it while the page prints.
    r.setRows(line_);
  }
}

// Returns true only if guardEvent succeeds and runPrintForm also reports true, so false can mean
// an error, a print that did not run or an unknown layout.
bool printServiceTicket(const QString &docNo, int lineAuto, int couponLayout, shop::PrintView view) {
  bool ran = false;
  const bool ok = guardEvent([&] {
    // Stored before runPrintForm because the ticket's constructor takes its key from here; set
    // later, the ticket would print whichever line was chosen before.
    globals().coupon_print_key = lineAuto;
    QString cls;
    if (couponLayout == 0) cls = QStringLiteral("Tfprn_cupong1");
    else if (couponLayout == 1) cls = QStringLiteral("Tfprn_cupong2");
    else return;
    // The request starts from the global values, and then the caller's bill number replaces the
    // one taken from there.
    PrintRequest r = PrintRequest::fromGlobals();
    r.docNo = docNo;
    ran = runPrintForm(cls, view, r);
  });
  return ok && ran;
}

} // namespace printing

// The flag selects the layout: false builds the half Letter page, true the roll.
Tfprn_cupong1::Tfprn_cupong1(QWidget *parent) : printing::ServiceTicket(QStringLiteral("Tfprn_cupong1"), false) {
  if (parent) setParent(parent);
}

Tfprn_cupong2::Tfprn_cupong2(QWidget *parent) : printing::ServiceTicket(QStringLiteral("Tfprn_cupong2"), true) {
  if (parent) setParent(parent);
}

// printServiceTicket refers to these classes by name in strings, so a renamed class has to be
// changed there and in its constructor as well.
VELMORA_REGISTER_WINDOW(Tfprn_cupong1)
VELMORA_REGISTER_WINDOW(Tfprn_cupong2)
