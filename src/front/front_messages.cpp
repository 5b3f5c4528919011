/*
 * Carries a failed save from the place where it is detected to the text the staff read.
 * lockBillRow() belongs inside the function passed to runSaveTransaction(): its ChangedElsewhere
 * is caught there as a DbError, rolled back and copied into a SaveFailure. From that,
 * failureMessage() picks the text and billMoved() tells whether the bill on screen is out of date.
 */
#include "front/front_messages.h"

#include "platform/db.h"
#include "platform/dialogs.h"

namespace front {

SaveHooks &saveHooks() {
  static SaveHooks hooks;
  return hooks;
}

void showMessages(const QStringList &messages) {
  for (const QString &m : messages) dlg::ShowMessage(m);
}

// The null test must come first, since a null variant would turn into an empty string and be
// reported as BillState. A row whose fg_clear is "2", or empty, does give BillState.
ChangedElsewhere::What ChangedElsewhere::forState(const QVariant &stateNow) {
  if (stateNow.isNull()) return What::BillGone;
  const QString st = stateNow.toString();
  if (st == QLatin1String("0")) return What::BillClosed;
  if (st == QLatin1String("1")) return What::BillReopened;
  return What::BillState;
}

bool SaveFailure::billMoved() const {
  if (!changed) return false;
  switch (*changed) {
  case ChangedElsewhere::What::BillClosed:
  case ChangedElsewhere::What::BillReopened:
  case ChangedElsewhere::What::BillState:
  case ChangedElsewhere::What::BillGone:
  case ChangedElsewhere::What::LineGone: return true;
  default: return false;
  }
}

QString failureMessage(const SaveFailure &f, const QString &lockText) {
  if (f.changed) {
    switch (*f.changed) {
    case ChangedElsewhere::What::BillClosed: return msgs::billClosedElsewhere;
    case ChangedElsewhere::What::BillReopened: return msgs::billReopenedElsewhere;
    case ChangedElsewhere::What::BillState: return msgs::billStateChangedElsewhere;
    case ChangedElsewhere::What::BillGone: return msgs::billDeletedElsewhere;
    case ChangedElsewhere::What::LineGone: return msgs::lineDeletedElsewhere;
    case ChangedElsewhere::What::TableTaken: return msgs::tableTakenElsewhere;
    case ChangedElsewhere::What::Counter: return lockText;
    }
  }
  return msg::failureText(f.kind, lockText);
}

bool runSaveTransaction(db::Connection &conn, const std::function<void()> &fn, SaveFailure *failure) {
  try {
    db::Transaction t(conn);
    fn();
    t.commit();
    return true;
  } catch (const DbError &e) {
    conn.rollback();
    if (failure) {
      failure->kind = e.kind();
      failure->text = e.text();
      // Clears the reason of an earlier attempt, so a SaveFailure used again after a plain lock
      // does not still report a moved bill.
      failure->changed.reset();
      if (const auto *c = dynamic_cast<const ChangedElsewhere *>(&e)) failure->changed = c->reason();
    }
    return false;
  }
}

QVariant lockBillRowState(db::Connection &conn, const QString &invNo) {
  QString sql = QStringLiteral("select fg_clear from invoice where inv_no = :pinv_no");
  if (conn.engine() == db::Engine::PostgreSQL) sql += QStringLiteral(" for update");
  db::Query q(conn, sql);
  q.bind(":pinv_no", invNo);
  q.open();
  if (q.eof()) return {};
  const QVariant v = q.value(0);
  q.close();
  // A null fg_clear becomes an empty, non-null string, because callers read a null variant as "no
  // such row".
  return QVariant(v.isNull() ? QStringLiteral("") : v.toString());
}

void lockBillRow(db::Connection &conn, const QString &invNo, const QString &expectedState) {
  const QVariant state = lockBillRowState(conn, invNo);
  if (state.isNull() || state.toString() != expectedState) throw ChangedElsewhere(ChangedElsewhere::forState(state));
}

} // namespace front
