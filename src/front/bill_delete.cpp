/*
 * Runs two bill changes, each inside a save transaction, and turns the way it ended into a
 * SaveResult. The work sits in a lambda that reports trouble by throwing; what it leaves in
 * captured flags and in the SaveFailure then picks the outcome and the message. The delete takes
 * its table and series helpers from the list code.
 */
#include "front/bill_delete.h"

#include "front/bill_lists.h"
#include "platform/db.h"
#include "platform/db_values.h"

namespace front::billdelete {

QString msgs::confirmBackToKitchen(const QString &proName) {
  return QStringLiteral("ยืนยัน ยกเลิก การส่ง  ...") + proName + QStringLiteral("...  หรือไม่...  ? ");
}

QString msgs::backToKitchenDone(const QString &proName) {
  return QStringLiteral("แก้ไขสถานะการส่ง ") + proName +
         QStringLiteral(" ให้เป็นสถานะยังไม่ส่ง  เรียบร้อยแล้วแล้ว ...");
}

namespace {

// Raised inside the delete when the bill has lines now.
class HasLines : public DbError {
public:
  // Thrown just to leave the transaction; deleteBill recognises the case by its hasLines flag, not
  // by this type.
  HasLines() : DbError(QStringLiteral("bill has lines"), DbError::Kind::Changed) {}
};

} // namespace

QString highestNumber(db::Connection &conn, const db::Dialect &d, const QString &head) {
  // max() over no rows still yields one row holding NULL, which textOf turns into the empty text.
  const QVariant v = conn.scalar(QStringLiteral("select max(inv_no) from invoice where ") + headCondition(d),
                                 {{":phead", head}});
  return db::textOf(v);
}

SaveResult deleteBill(db::Connection &conn, const db::Dialect &d, const shop::Prefixes &prefixes,
                      const QString &invNo, const QString &table) {
  SaveResult r;
  bool hasLines = false;
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    lockBillRowState(conn, invNo);
    // Counted ahead of the table, header and counter writes, so a refusal comes before any of
    // them.
    if (conn.scalar(QStringLiteral("select count(*) from invoice1 where inv_no = :pinv_no"), {{":pinv_no", invNo}})
            .toInt() > 0) {
      hasLines = true;
      throw HasLines();
    }
    setTableUse(conn, table, QStringLiteral("0"));
    if (conn.exec(QStringLiteral("delete from invoice where inv_no = :pinv_no"), {{":pinv_no", invNo}}) != 1)
      throw ChangedElsewhere(ChangedElsewhere::What::BillGone);
    // Read after the delete so the removed bill no longer counts: with 0006 and 0007 at the end of
    // a series, deleting 0007 sets its counter to the number ending in 0006. Both series are read
    // because the kind of invNo is not examined.
    const QString n = highestNumber(conn, d, shop::head(prefixes, shop::Family::BillN));
    const QString v = highestNumber(conn, d, shop::head(prefixes, shop::Family::BillV));
    conn.exec(QStringLiteral("update que set que_res_n = :pque_res_n, que_res_v = :pque_res_v where que_id = :pque_id"),
              {{":pque_res_n", n}, {":pque_res_v", v}, {":pque_id", 1}});
  }, &failure);
  if (ok) {
    r.outcome = SaveResult::Saved;
    return r;
  }
  // Tested before the general failure, since the throw for lines also makes ok false and would
  // otherwise be reported as Failed.
  if (hasLines) {
    r.outcome = SaveResult::Refused;
    r.messages << msgs::stillHasLines;
    return r;
  }
  r.outcome = SaveResult::Failed;
  if (failure.changed) {
    r.messages << failureMessage(failure, msgs::deleteFailed);
    r.billMoved = true;
  } else {
    r.messages << msg::failureText(failure.kind, msgs::deleteFailed);
  }
  return r;
}

SaveResult setKitchenState(db::Connection &conn, qlonglong autoKey, const QString &state) {
  SaveResult r;
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    // Any row count but 1 is taken as the line being gone.
    if (conn.exec(QStringLiteral("update invoice1 set fg_send = :pfg_send where auto = :pauto"),
                  {{":pfg_send", state}, {":pauto", autoKey}}) != 1)
      throw ChangedElsewhere(ChangedElsewhere::What::LineGone);
  }, &failure);
  if (ok) {
    r.outcome = SaveResult::Saved;
    return r;
  }
  r.outcome = SaveResult::Failed;
  r.messages << (failure.changed ? failureMessage(failure, msgs::markFailed) : msg::failureText(failure.kind, msgs::markFailed));
  return r;
}

} // namespace front::billdelete
