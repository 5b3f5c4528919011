/*
 * Lays out and fills the two order slips, which share one class and differ by the flag all_: every
 * line with totals, or only the lines ordered within a time range. The constructor builds the page
 * model once; later loadRows fetches the header, lines, party and settings, and setCaptions and
 * setTotals write texts into the elements by name. For the time-range slip setTimes has to come
 * before loadRows, which binds the two times. Names given in build are therefore the link between
 * the layout and the later steps.
 */
#include "front/order_slips.h"

#include "core/window_registry.h"

namespace front::slips {

namespace {

using report::Align;
using report::Font;

const Font &kSlip = printing::kSlipFont;
using printing::kSlipNote;
// Row heights: 35 screen pixels with a request text under the name, 21 without.
constexpr int kTallRow = 35, kShortRow = 21;

} // namespace

// Times are compared as text, so each stored time is first brought to eight characters: '8:42:10'
// becomes '08:42:10'. Without the zero it would sort after '10:00:00' and drop out of a morning
// range.
QString rangeLinesSql() {
  return QStringLiteral("select * from Invoice1 where Inv_No = :mInv_No and "
                        "(case when length(inv_time) = 7 then '0' || inv_time else inv_time end) >= :pfrom and "
                        "(case when length(inv_time) = 7 then '0' || inv_time else inv_time end) <= :pto "
                        "order by pro_type, auto");
}

// The same padding as in rangeLinesSql, applied to the bounds; the two must stay alike, or a bound
// and a stored time of the same moment would compare as different. A text of any other length
// passes unchanged.
QString comparableTime(const QString &time) {
  return time.size() == 7 ? QStringLiteral("0") + time : time;
}

// build() reads all_ to choose the font and the summary, so it can run only after the member has
// been set.
OrderSlip::OrderSlip(const QString &className, const QString &reportName, bool allLines)
    : SlipForm(className, reportName), all_(allLines) {
  build();
}

void OrderSlip::setTimes(const QString &from, const QString &to) {
  from_ = from;
  to_ = to;
}

void OrderSlip::build() {
  setSlipPage();
  auto &r = QuickRep1;

  auto *t = r.title(47.4);
  t->addPicture("QRImage1", {6.3, 0.5, 7.7, 7.7});
  t->addLabel("Title", {19.1, 1.1, 24.1, 0}, {}, kSlip, Align::Center);
  t->addLabel("PlaceNo", {44.2, 1.1, 11.4, 0}, {}, kSlip.withSize(14), Align::Center);
  t->addLabel("NoteTop", {18.3, 5.3, 25.4, 0}, {}, kSlip, Align::Right);
  t->addLabel("InvNo", {6.1, 9.3, 28.0, 0}, {}, kSlip);
  t->addLabel("InvDate", {37.6, 9.3, 18.0, 0}, {}, kSlip, Align::Right);
  t->addLabel("TimeLine", {6.1, 14.3, 49.4, 0}, {}, kSlip);
  t->addLabel("OfName", {6.1, 19.8, 49.4, 0}, {}, kSlip);
  t->addLabel("OfTel", {6.1, 24.3, 49.4, 0}, {}, kSlip);
  t->addLabel("OfTaxId", {6.1, 29.1, 49.4, 0}, {}, kSlip);
  t->addLabel("CapCustomer", {6.3, 33.6, 9.0, 0}, QStringLiteral("ลูกค้า"), kSlip);
  t->addLabel("CustName", {15.9, 33.6, 39.6, 0}, {}, kSlip);
  t->addHLine("RuleTop", 6.1, 37.8, 49.4);
  t->addLabel("HeadQty", {6.6, 40.5, 5.0, 0}, QStringLiteral("*"), kSlip);
  t->addLabel("HeadName", {12.7, 40.5, 28.0, 0}, QStringLiteral("รายการ"), kSlip);
  t->addLabel("HeadAmount", {40.0, 40.5, 15.0, 0}, QStringLiteral("จำนวนเงิน"), kSlip, Align::Right);
  t->addHLine("RuleBottom", 6.1, 45.5, 49.4);

  auto *d = r.detail(report::px(kShortRow));
  d->addField("Qty", {6.9, 0, 5.0, 0}, "pro_qty", {}, kSlip);
  d->addField("ProName", {12.2, 0, 30.2, 0}, "pro_name", {}, kSlip);
  d->addField("Amount", {42.6, 0, 12.4, 0}, "total", QStringLiteral("##,###,##0.00"), kSlip, Align::Right);
  // The request text sits under the product name, in the part of the row that only the tall height
  // leaves room for.
  auto *attrib = d->addField("Attrib", {12.2, 4.5, 42.8, 0}, "attrib", {},
                             all_ ? Font(QStringLiteral("CordiaUPC"), 10) : Font(QStringLiteral("CordiaUPC"), 10, true));
  attrib->setWordWrap(true);
  // One band and one Attrib element serve all the rows, so height and visibility are set both ways
  // for each row. Setting them only for rows with a request would leave the next plain row tall.
  d->onBeforePrint([](report::BandEvent &e) {
    const bool has = !e.row.str(QStringLiteral("attrib")).isEmpty();
    e.band.setHeight(report::px(has ? kTallRow : kShortRow));
    if (auto *a = e.band.report().get<report::DataText>(QStringLiteral("Attrib"))) a->setVisible(has);
  });

  // The range slip ends with a bare rule. Sum, Discount and GrandTotal exist only on the slip with
  // all lines, which is why setTotals tests all_ before writing them.
  auto *s = r.summary(all_ ? 20.9 : 9.0);
  s->addHLine("SumRule", 6.1, 0, 49.4);
  if (all_) {
    s->addLabel("CapSum", {6.6, 1.1, 17.5, 0}, QStringLiteral("รวมเงิน"), kSlip.withSize(12), Align::Right);
    s->addLabel("Sum", {34.9, 1.1, 20.0, 0}, {}, kSlip, Align::Right);
    s->addLabel("CapDiscount", {17.7, 7.4, 15.0, 0}, QStringLiteral("ส่วนลด"), kSlip);
    s->addLabel("Discount", {34.9, 7.4, 20.0, 0}, {}, kSlip, Align::Right);
    s->addLabel("CapGrand", {17.7, 12.7, 15.0, 0}, QStringLiteral("เป็นเงิน"), kSlip);
    s->addLabel("GrandTotal", {34.9, 12.7, 20.0, 0}, {}, kSlip, Align::Right);
    s->addHLine("TotalRule2", 6.1, 18.3, 49.4);
  }
}

// The header has to be read before the party, because the customer is looked up by the header's
// cust_no. All rows are gathered here, before the captions and totals are written from them.
printing::DocumentRows OrderSlip::loadRows() {
  db::Connection &c = database();
  const printing::DocumentSql sql = printing::DocumentSql::sales();
  printing::DocumentRows rows;
  rows.header = printing::selectRows(c, sql.header, QStringLiteral(":mInv_No"), request_.docNo);
  {
    // The inner block ends the query's life as soon as its rows have been copied into rows.lines,
    // before the next select runs on the same connection.
    db::Query q(c, all_ ? QStringLiteral("select * from Invoice1 where Inv_No =:mInv_No  order by pro_type,auto ")
                        : rangeLinesSql());
    q.bind(QStringLiteral(":mInv_No"), request_.docNo);
    // Only rangeLinesSql has the two time parameters; the other statement knows just the bill
    // number.
    if (!all_) {
      q.bind(QStringLiteral(":pfrom"), comparableTime(from_));
      q.bind(QStringLiteral(":pto"), comparableTime(to_));
    }
    q.open();
    rows.lines = report::RowSet::fromQuery(q);
  }
  rows.party = printing::selectRows(c, sql.party, QStringLiteral(":mCust_No"), rows.h().str(QStringLiteral("cust_no")));
  rows.settings = shop::Settings::read(c);
  return rows;
}

void OrderSlip::setCaptions() {
  const report::Row hd = rows_.h();
  setText("PlaceNo", QStringLiteral("# ") + request_.placeNo);
  setText("TimeLine", QStringLiteral("Start ") + hd.str(QStringLiteral("time_begin")) + QStringLiteral("       End ") +
                          hd.str(QStringLiteral("time_end")));
  // The title reads "Order" when both kind and variant are 1 or 2; otherwise it is set to an empty
  // text, so the label keeps nothing from earlier.
  setText("Title", (kind_ == 1 || kind_ == 2) && (variant_ == 1 || variant_ == 2) ? QStringLiteral("Order") : QString());
  setText("InvNo", hd.str(QStringLiteral("inv_no")));
  setText("InvDate", hd.str(QStringLiteral("inv_date")));
}

void OrderSlip::setTotals() {
  if (all_) {
    setText("Sum", printing::money(totals_.total));
    // A discount of zero or below prints as a plain "0" rather than as a money amount.
    setText("Discount", totals_.discount > 0 ? printing::money(totals_.discount) : QStringLiteral("0"));
    setText("GrandTotal", printing::money(totals_.sum_total));
  }
  setText("NoteTop", kind_ == 2 ? kSlipNote : QString());
}

} // namespace front::slips

TrWork_Order::TrWork_Order(QWidget *parent)
    : front::slips::OrderSlip(QStringLiteral("TrWork_Order"), QStringLiteral("QrWork_Order"), false) {
  if (parent) setParent(parent);
}

TrWork_Order_All::TrWork_Order_All(QWidget *parent)
    : front::slips::OrderSlip(QStringLiteral("TrWork_Order_All"), QStringLiteral("QrWork_Order_All"), true) {
  if (parent) setParent(parent);
}

VELMORA_REGISTER_WINDOW(TrWork_Order)
VELMORA_REGISTER_WINDOW(TrWork_Order_All)
