#include "front/header_save.h"

#include "core/orvyfunc.h"
#include "front/number_checks.h"
#include "front/numbering.h"
#include "platform/db.h"

#include <QTime>
#include <cmath>

namespace front {

namespace {

// The table row of the box: its fg_use, or nullopt when no row has that number.
std::optional<QString> tableUse(db::Connection &conn, const QString &place) {
  bool ok = false;
  const int index = place.toInt(&ok);
  // Only the table's number as the lists show it ("3", not "03" or "+3"): the bill stores the
  // text, and the lists find a table's bills by it.
  if (!ok || place.isEmpty() || QString::number(index) != place) return std::nullopt;
  db::Query q(conn, QStringLiteral("select fg_use from accessory_food where acc_index = :pacc_index"));
  q.bind(":pacc_index", index);
  q.open();
  if (q.eof()) return std::nullopt;
  return q.value(0).toString();
}

} // namespace

QString staffNumber(db::Connection &conn, const QString &staffName) {
  db::Query q(conn, QStringLiteral("select sale_no, sale_name from sale"));
  q.open();
  while (!q.eof()) {
    if (q.value(1).toString().compare(staffName, Qt::CaseInsensitive) == 0) return q.value(0).toString();
    q.next();
  }
  return QStringLiteral("0");
}

QString billingKey(const QString &dueDate, const QString &dueDateBox, const QString &invNo, const QString &custNo) {
  return QStringLiteral("0") + dueDate.mid(8, 2) + dueDateBox.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

bool checkHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &in, const ScreenSettings &s,
                 HeaderSaveResult &r, HeaderPlan &p) {
  r.outcome = SaveResult::Refused;
  p.place = in.tableBox.trimmed();
  // A stored bill stays on its own table: the box may show another table picked without Enter,
  // and saving there would move the bill and free or take the wrong table. Moving a bill is the
  // move operation's work. A bill whose table is gone from the register takes the box.
  if (in.headerMode != QLatin1String("add") && !bill.accessory_no.trimmed().isEmpty() &&
      tableUse(conn, bill.accessory_no.trimmed()))
    p.place = bill.accessory_no.trimmed();
  r.savedPlace = p.place;

  int t = in.callType;
  QString mode = in.headerMode;
  // A closed (or left-out) bill edited on the new-sales screen keeps its state.
  if (t == 1 && mode == QLatin1String("edit") && bill.fg_clear != QLatin1String("1")) t = 2;
  p.callType = r.effectiveCallType = t;

  if (t == 0) {
    mode = QStringLiteral("edit");
    p.useFlag = QStringLiteral("0");
    if (!in.closeConfirmed) {
      r.outcome = SaveResult::Cancelled;
      r.ask = HeaderSaveResult::Question::ConfirmClose;
      return false;
    }
  } else if (t == 1) {
    p.useFlag = QStringLiteral("1");
  } else {
    // A left-out bill never hides its table.
    p.useFlag = bill.fg_clear == QLatin1String("2") ? QStringLiteral("0") : bill.fg_clear;
  }
  p.adding = mode == QLatin1String("add");
  p.editing = mode == QLatin1String("edit");

  // One message each, in this order.
  bool dateOk = false;
  try {
    dateOk = IsValidBuddhistDateText(in.dateBox);
  } catch (const ConversionError &) {
    dateOk = false;
  }
  if (!dateOk) {
    r.messages << msgs::badDate;
    r.focus = QStringLiteral("DBEdit1");
    return false;
  }
  if (in.termBox.isEmpty()) {
    r.messages << msgs::badTermEmpty;
    r.focus = QStringLiteral("ComboBox1");
    return false;
  }
  if (in.staffBox.isEmpty()) {
    r.messages << msgs::badStaff;
    r.focus = QStringLiteral("ComboBox3");
    return false;
  }
  // Both evaluated before either message.
  const bool termOk = IsCreditTerm(in.termBox);
  const bool custOk = !in.custCodeBox.trimmed().isEmpty();
  if (!termOk) r.messages << msgs::badTerm;
  if (!custOk) r.messages << msgs::noCustomer;
  if (!termOk || !custOk) {
    r.focus = termOk ? QStringLiteral("Edit2") : QStringLiteral("ComboBox1");
    return false;
  }

  // The bill discount.
  p.billDiscount = 0;
  if (!in.discountBox.trimmed().isEmpty()) {
    const auto d = readNumber(in.discountBox);
    p.billDiscount = d.value_or(0.0);
    if (!d) {
      r.messages << msgs::numberWrong;
      r.focus = QStringLiteral("DBEdit6");
      return false;
    }
  }

  // The table box must name a table; a new bill needs a free one.
  const auto use = tableUse(conn, p.place);
  if (!use || (p.adding && *use != QLatin1String("0"))) {
    r.messages << msgs::cannotSave;
    r.focus = QStringLiteral("ComboBox2");
    return false;
  }

  // A new bill needs a number it can take.
  if (p.adding) {
    p.number = planNumber(conn, billHead(s.prefixes, s.billKind), counterColumn(s.billKind));
    if (p.number.needs_first_number) {
      if (!in.firstNumber) {
        r.outcome = SaveResult::Cancelled;
        r.ask = HeaderSaveResult::Question::FirstNumber;
        return false;
      }
      takeFirstNumber(p.number, *in.firstNumber);
    }
    r.messages << p.number.messages;
    if (!p.number.number_ok) {
      r.messages << msgs::cannotSave;
      return false;
    }
  }
  return true;
}

BillHeader fillHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &in, const ScreenSettings &s,
                      const HeaderPlan &p) {
  BillHeader h = bill;
  if (p.callType == 0) {
    h.fg_clear = QStringLiteral("0");
    h.fg_time = QStringLiteral("0");
  } else if (p.callType == 1) {
    h.fg_clear = QStringLiteral("1");
    h.fg_time = QStringLiteral("1");
  }
  if (p.adding) {
    h.inv_no = p.number.next_number;
    h.of_no = s.ofNo;
    h.inv_time = PadTimeText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  }
  h.accessory_no = p.place;
  h.cust_no = in.front_cust_no;
  h.cust_name = in.front_cust_name;
  h.cust_card = in.front_cust_card;
  h.cust_birth = in.front_cust_birth;
  h.cust_com = in.front_cust_com;
  h.sale_no = staffNumber(conn, in.staffBox);
  h.sale_name = in.staffBox;
  h.ref_order = in.referenceBox;
  h.fg_ok = in.termBox == QStringLiteral("สด") ? 1 : 0;
  h.cust_disc = p.billDiscount;
  h.cust_cre = in.termBox;
  h.fg_bill = 0;
  if (p.adding || p.editing) {
    h.inv_date = in.dateBox;
    h.due_date = DueDateForTerm(in.dateBox, in.termBox);
  }
  if (s.timed) {
    h.date_begin = in.beginDate;
    h.date_end = in.endDate;
    h.time_begin = in.beginTime;
    h.time_end = in.endTime;
  }
  if (in.setPayment) {
    h.cash = in.cash;
    h.pay_method = in.pay_method;
    h.pay_detail = in.pay_detail;
  }
  return h;
}

void writeHeader(db::Connection &conn, const BillHeader &bill, BillHeader h, const HeaderInput &in,
                 const ScreenSettings &s, const HeaderPlan &p, HeaderSaveResult &r) {
  if (saveHooks().beforeHeaderTransaction) saveHooks().beforeHeaderTransaction();
  const bool adding = p.adding;
  const bool editing = p.editing;
  bool exhausted = false;
  bool amountChanged = false;
  bool totalTooLarge = false;
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    // First what the save writes from: the number a new bill takes, or the lock on the stored
    // bill. Only then the lines, so a line saved meanwhile on another workstation is either
    // counted here or waits for this save (and its own totals count this bill as saved).
    bool stored = true;
    if (adding) {
      try {
        h.inv_no = takeNumber(conn, p.number, s.billKind);
      } catch (const NumberExhausted &) {
        exhausted = true;
        throw;
      }
    } else if (editing) {
      const QVariant state = lockBillRowState(conn, h.inv_no);
      stored = !state.isNull();
      // Only a bill still in the state it was loaded in: one closed, reopened or deleted
      // meanwhile on another workstation is left alone. Closing a bill that was never stored
      // still frees its table.
      if (stored ? state.toString() != bill.fg_clear : p.callType != 0)
        throw ChangedElsewhere(ChangedElsewhere::forState(state));
    }
    // The amounts from the lines as stored now, under the number the bill really has.
    const BillTotals tt = storedTotals(conn, h.inv_no, s.billKind, s.vat, p.billDiscount).totals;
    if (!amountInRange(tt.total) || !amountInRange(tt.sum_total) || !amountInRange(tt.tax)) {
      totalTooLarge = true;
      throw ChangedElsewhere(ChangedElsewhere::What::BillState);
    }
    // A close is paid for the amount shown: when the lines now give another one, nothing is closed.
    if (in.amountShown && std::abs((tt.sum_total - *in.amountShown).value()) >= 0.005) {
      amountChanged = true;
      throw ChangedElsewhere(ChangedElsewhere::What::BillState);
    }
    h.total = tt.total;
    h.discount = tt.discount;
    h.tax = tt.tax;
    h.sum_total = tt.sum_total;
    h.p_bill = billingKey(h.due_date, h.due_date, h.inv_no, h.cust_no);
    if (adding) {
      insertHeader(conn, h);
    } else if (editing && stored) {
      if (updateHeader(conn, h, bill.fg_clear) == 0)
        throw ChangedElsewhere(ChangedElsewhere::forState(lockBillRowState(conn, h.inv_no)));
    }
    QString sql = QStringLiteral("update accessory_food set fg_use = :pfg_use, fg_expire = :pfg_expire "
                                 "where acc_index = :pacc_index");
    if (adding) sql += QStringLiteral(" and fg_use = :pfree");
    // A closed bill frees its table only when no other bill is open on it: a bill closed long ago
    // and corrected now leaves the table's next guests in use.
    const bool freeing = !adding && p.useFlag != QLatin1String("1");
    if (freeing)
      sql += QStringLiteral(" and not exists (select inv_no from invoice where accessory_no = :pplace "
                            "and fg_clear = :popen and inv_no <> :pinv_no)");
    db::Query q(conn, sql);
    q.bind(":pfg_use", p.useFlag);
    q.bind(":pfg_expire", QStringLiteral("0"));
    q.bind(":pacc_index", p.place.toInt());
    if (adding) q.bind(":pfree", QStringLiteral("0"));
    if (freeing) {
      q.bind(":pplace", p.place);
      q.bind(":popen", QStringLiteral("1"));
      q.bind(":pinv_no", h.inv_no);
    }
    // Taken meanwhile by another workstation.
    if (q.exec() == 0 && adding) throw ChangedElsewhere(ChangedElsewhere::What::TableTaken);
  }, &failure);
  if (!ok) {
    r.outcome = SaveResult::Failed;
    r.amountChanged = amountChanged;
    if (exhausted) r.messages << msgs::numberUnusable << msgs::cannotSave;
    else if (totalTooLarge) r.messages << msgs::billTotalTooLarge;
    else if (amountChanged) r.messages << msgs::amountChanged;
    else r.messages << failureMessage(failure, msgs::lockSave);
    r.billMoved = !amountChanged && !totalTooLarge && failure.billMoved();
    return;
  }
  r.outcome = SaveResult::Saved;
  r.bill = h;
}

HeaderSaveResult saveHeaderRecord(db::Connection &conn, const BillHeader &bill, const HeaderInput &in,
                                  const ScreenSettings &s) {
  HeaderSaveResult r;
  HeaderPlan p;
  if (!checkHeader(conn, bill, in, s, r, p)) return r;
  writeHeader(conn, bill, fillHeader(conn, bill, in, s, p), in, s, p, r);
  return r;
}

} // namespace front
