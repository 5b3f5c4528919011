#include "front/line_save.h"

#include "front/number_checks.h"
#include "platform/db.h"

#include <QTime>
#include <cmath>

namespace front {

namespace {

double num(const QString &text) { return readNumber(text).value_or(0.0); }

// Inside a transaction, before anything is read: the bill must still exist in the state it was
// loaded in. On a server the header row stays locked until the commit, so line saves, header
// saves and closes of one bill follow each other and each one's totals count every line.
void lockBill(db::Connection &conn, const LineBill &bill) { lockBillRow(conn, bill.inv_no, bill.fg_clear); }

// Raised when the bill's total would leave the amount range: the line is refused, not stored.
struct TotalOutOfRange : DbError {
  TotalOutOfRange() : DbError(QStringLiteral("total out of range")) {}
};

// Rewrites the header totals from the stored lines; the totals and the line count into r.
void rewriteTotals(db::Connection &conn, const LineBill &bill, const ScreenSettings &s, LineSaveResult &r) {
  // Summed by the database over the stored lines: one row read, however long the bill.
  const StoredTotals st = storedTotals(conn, bill.inv_no, s.billKind, s.vat, billDiscountOf(bill.discountBox));
  r.totals = st.totals;
  r.lineCount = st.lines;
  if (!amountInRange(r.totals.total) || !amountInRange(r.totals.sum_total) || !amountInRange(r.totals.tax))
    throw TotalOutOfRange();
  writeTotals(conn, bill.inv_no, r.totals);
}

} // namespace

bool isNumber(const QString &text) { return readNumber(text).has_value(); }

shop::Money billDiscountOf(const QString &discountBox) { return isNumber(discountBox) ? num(discountBox) : 0.0; }

LineSaveResult acceptItem(db::Connection &conn, const LineInput &in, const LineBill &bill, const ScreenSettings &s) {
  LineSaveResult r;
  r.outcome = SaveResult::Refused;
  if (!isNumber(in.qtyBox)) {
    r.messages << msgs::badQuantity;
    r.focus = QStringLiteral("Edit5");
    return r;
  }
  const double qty = num(in.qtyBox);
  // Stock: a line kept out of stock (cut_stock "0") and a free-keyed item (group "98", stored
  // with an empty cut_stock) pass whatever the quantity; a blank line has nothing available.
  if (in.line.cut_stock != QLatin1String("0") && in.line.pro_group != QLatin1String("98")) {
    const shop::Money limit =
        in.lineMode == QLatin1String("edit") ? in.availableQty + in.qtyBeforeEdit : in.availableQty;
    if (shop::Money(qty) > limit) {
      r.messages << msgs::notEnough;
      r.focus = QStringLiteral("Edit5");
      return r;
    }
  }
  const std::pair<const QString *, const char *> boxes[] = {
      {&in.qtyBox, "Edit5"}, {&in.availableBox, "Edit1"}, {&in.discountBox, "Edit6"}, {&in.priceBox, "Edit10"}};
  for (const auto &[text, name] : boxes) {
    if (!isNumber(*text)) {
      r.messages << msgs::numberWrong;
      r.focus = QString::fromLatin1(name);
      return r;
    }
  }
  // A line discount is a percentage: below 0 it would raise the line's amount above the one the
  // header counts, above 100 make it negative.
  const double discount = num(in.discountBox);
  if (discount < 0 || discount > 100) {
    r.messages << msgs::numberWrong;
    r.focus = QStringLiteral("Edit6");
    return r;
  }
  // The line's amount must show under the amount mask, as the bill's total must (checked with
  // the stored lines inside the save).
  const double gross = qty * num(in.priceBox);
  if (!amountInRange(gross) || !amountInRange(gross - gross * discount / 100.0)) {
    r.messages << msgs::badQuantity;
    r.focus = QStringLiteral("Edit5");
    return r;
  }
  if (in.codeBox.isEmpty() && in.freeNameBox.isEmpty()) {
    r.outcome = SaveResult::Nothing;
    return r;
  }
  return saveLine(conn, in, bill, s);
}

LineSaveResult saveLine(db::Connection &conn, const LineInput &in, const LineBill &bill, const ScreenSettings &s) {
  LineSaveResult r;
  const bool adding = in.lineMode == QLatin1String("add");
  const bool editing = in.lineMode == QLatin1String("edit");
  BillLine l = in.line;
  l.per_no = QStringLiteral("00001");
  l.accessory_no = bill.accessory_no;
  l.tax = 0;
  l.cut_stock = in.productFound ? in.line.cut_stock : QString();
  l.fg_send = QString::number(qBound(0, in.kitchenState, 2));
  l.pro_qty = num(in.qtyBox);
  l.pro_unit = in.unitBox;
  l.unit_price = num(in.priceBox);
  l.discount = num(in.discountBox);
  if (in.productFound) {
    l.tax_rate = in.productTaxRate;
    l.stk_post = 1;
  } else {
    l.tax_rate = 7;
  }
  l.v_status = s.vatCode;
  const shop::LineAmounts a = shop::lineAmounts(s.billKind, s.vat, l.pro_qty, l.unit_price, l.discount, l.tax_rate);
  l.price = a.price;
  l.tax = a.tax;
  l.total = a.total;
  if (l.pro_group == QLatin1String("98")) l.pro_name = in.freeNameBox;
  l.attrib = in.attribBox;
  l.inv_date = bill.inv_date;
  l.cust_no = bill.cust_no;
  l.warn_date.clear();
  if (adding) {
    l.inv_no = bill.inv_no;
    l.inv_time = in.clockTime.isEmpty() ? QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) : in.clockTime;
    if (l.of_no.isEmpty()) l.of_no = s.ofNo;
  }

  bool totalTooLarge = false;
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    lockBill(conn, bill);
    if (adding) {
      l.autoKey = insertLine(conn, l);
    } else if (editing) {
      // Deleted meanwhile.
      if (updateLine(conn, l) == 0) throw ChangedElsewhere(ChangedElsewhere::What::LineGone);
    }
    if (saveHooks().insideLineSave) saveHooks().insideLineSave();
    try {
      rewriteTotals(conn, bill, s, r);
    } catch (const TotalOutOfRange &) {
      totalTooLarge = true;
      throw;
    }
  }, &failure);
  if (!ok) {
    r.lines.clear();
    r.totals = {};
    if (totalTooLarge) {
      r.outcome = SaveResult::Refused;
      r.messages << msgs::badQuantity;
      r.focus = QStringLiteral("Edit5");
      return r;
    }
    r.outcome = SaveResult::Failed;
    r.messages << failureMessage(failure, msgs::lockSave);
    r.billMoved = failure.billMoved();
    return r;
  }
  r.outcome = SaveResult::Saved;
  r.saved = l;
  return r;
}

LineSaveResult deleteBillLine(db::Connection &conn, qint64 autoKey, const LineBill &bill, const ScreenSettings &s) {
  LineSaveResult r;
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    lockBill(conn, bill);
    if (deleteLine(conn, autoKey) == 0) throw ChangedElsewhere(ChangedElsewhere::What::LineGone);
    rewriteTotals(conn, bill, s, r);
  }, &failure);
  if (ok) {
    r.outcome = SaveResult::Saved;
    return r;
  }
  r.outcome = SaveResult::Failed;
  r.messages << failureMessage(failure, msgs::lockWork);
  r.billMoved = failure.billMoved();
  // The lines and totals as they stand after the rollback.
  try {
    r.lines = loadLines(conn, bill.inv_no);
    r.totals = billTotals(r.lines, s.billKind, s.vat, billDiscountOf(bill.discountBox));
  } catch (const DbError &) {
    r.lines.clear();
  }
  return r;
}

} // namespace front
