/*
 * Moves, merges or frees the open bill of a table, and reports the outcome as a SaveResult with
 * the messages to show. Each operation trims and checks the box texts and finds the bill before
 * its transaction starts. Inside the transaction, lockOpenBill locks that bill and checks it
 * again, because another workstation may have changed it since the lookup. A ChangedElsewhere
 * raised there comes back in the SaveFailure, from which failed() picks the message and sets
 * billMoved. The merge goes on to a second transaction for the target's totals.
 */
#include "front/table_moves.h"

#include "front/bill_lists.h"
#include "front/bill_store.h"
#include "platform/db.h"
#include "platform/db_values.h"
#include "shop/totals.h"

#include <utility>
#include <vector>

namespace front::tables {

namespace {

// The two flags read in opposite senses: fg_clear "1" is a bill still open, while fg_use "0" is a
// free table. Separate names keep equal values from being mixed up.
const QString kOpen = QStringLiteral("1");
const QString kClosed = QStringLiteral("0");
const QString kFree = QStringLiteral("0");
const QString kInUse = QStringLiteral("1");

void midway() {
  if (midwayHook()) midwayHook()();
}

// Locks the bill row and checks that it is still open on `table`; raises ChangedElsewhere.
void lockOpenBill(db::Connection &conn, const QString &invNo, const QString &table) {
  // The lock comes before the table is read; the other way round, the bill could be moved between
  // the check and the writes that follow.
  lockBillRow(conn, invNo, kOpen);
  const QString place =
      conn.scalar(QStringLiteral("select accessory_no from invoice where inv_no = :pinv_no"), {{":pinv_no", invNo}})
          .toString()
          .trimmed();
  // If the bill was found on table 5 and has since been moved to 7, "7" differs from "5" and the
  // operation ends here, before its first write.
  if (place != table) throw ChangedElsewhere(ChangedElsewhere::What::BillState);
}

// Empties the header's amounts and closes it; a free of charge also marks its ref_order.
void closeEmptied(db::Connection &conn, const QString &invNo, const QString &refOrder = {}) {
  QString sql = QStringLiteral("update invoice set tax_rate = :pzero1, total = :pzero2, discount = :pzero3, "
                               "tax = :pzero4, sum_total = :pzero5, ");
  std::vector<std::pair<QString, QVariant>> params{
      {":pzero1", 0.0}, {":pzero2", 0.0}, {":pzero3", 0.0}, {":pzero4", 0.0}, {":pzero5", 0.0}};
  // The merge passes no refOrder, so the source header keeps the ref_order it had. Text and
  // parameter are added together, so the statement never holds a placeholder without a value.
  if (!refOrder.isEmpty()) {
    sql += QStringLiteral("ref_order = :pref_order, ");
    params.push_back({":pref_order", refOrder});
  }
  sql += QStringLiteral("fg_clear = :pfg_clear where inv_no = :pinv_no");
  params.push_back({":pfg_clear", kClosed});
  params.push_back({":pinv_no", invNo});
  conn.exec(sql, params);
}

// The message of a failed operation transaction.
QString failedText(const SaveFailure &f) {
  if (f.changed) {
    if (*f.changed == ChangedElsewhere::What::TableTaken) return msgs::targetTaken;
    return msgs::billChanged;
  }
  return failureMessage(f, front::msgs::lockWork);
}

// For conditions found before the transaction starts, such as an empty box or no open bill, so
// nothing has been written.
SaveResult refused(const QString &text) {
  SaveResult r;
  r.outcome = SaveResult::Refused;
  r.messages << text;
  return r;
}

SaveResult saved(const QString &text) {
  SaveResult r;
  r.outcome = SaveResult::Saved;
  r.messages << text;
  return r;
}

SaveResult failed(const SaveFailure &f) {
  SaveResult r;
  r.outcome = SaveResult::Failed;
  r.messages << failedText(f);
  // Set for a taken target table as well as for a changed bill: in both cases the window's lists
  // are out of date and must be read again.
  r.billMoved = f.changed.has_value();
  return r;
}

} // namespace

std::function<void()> &midwayHook() {
  // Created at the first call and returned by reference, so a caller can set the hook and later
  // empty it through the same function.
  static std::function<void()> hook;
  return hook;
}

QStringList tableEntries(db::Connection &conn, bool inUse) {
  return loadDeviceList(conn, inUse ? kInUse : kFree);
}

QString findOpenBill(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &table,
                     bool newest) {
  QString sql = QStringLiteral("select inv_no, inv_date, cust_name from invoice where ") + headCondition(d) +
                QStringLiteral(" and fg_clear = :pfg_clear and accessory_no = :paccessory_no");
  // The order is ascending and the loop below runs to the last row, so bills 0011, 0012 and 0015
  // give 0015. Without newest the loop stops at the first row. No row leaves the result empty,
  // which the callers test.
  if (newest) sql += QStringLiteral(" order by inv_no");
  db::Query q(conn, sql);
  // The placeholder :phead stands in the text that headCondition supplies, not in the select
  // written here.
  q.bind(":phead", head);
  q.bind(":pfg_clear", kOpen);
  q.bind(":paccessory_no", table);
  q.open();
  QString found;
  while (!q.eof()) {
    found = q.str(QStringLiteral("inv_no"));
    if (!newest) break;
    q.next();
  }
  return found;
}

SaveResult moveTable(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &fromBox,
                     const QString &toBox) {
  const QString from = fromBox.trimmed(), to = toBox.trimmed();
  if (from.isEmpty() || to.isEmpty()) return refused(msgs::cannotDo);
  const QString invNo = findOpenBill(conn, d, head, from, true);
  if (invNo.isEmpty()) return refused(msgs::noBill);
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    lockOpenBill(conn, invNo, from);
    // The target first: a table taken meanwhile (or the source itself) refuses the whole move.
    if (from == to ||
        conn.exec(QStringLiteral("update accessory_food set fg_use = :pfg_use where acc_index = :pacc_index "
                                 "and fg_use = :pfree"),
                  {{":pfg_use", kInUse}, {":pacc_index", tableIndex(to)}, {":pfree", kFree}}) != 1)
      throw ChangedElsewhere(ChangedElsewhere::What::TableTaken);
    // Header and lines each hold the table number, so both are updated. After a move from 5 to 7,
    // both name 7, table 7 has fg_use "1" and table 5 has "0".
    conn.exec(QStringLiteral("update invoice set accessory_no = :paccessory_no where inv_no = :pinv_no"),
              {{":paccessory_no", to}, {":pinv_no", invNo}});
    midway();
    conn.exec(QStringLiteral("update invoice1 set accessory_no = :paccessory_no where inv_no = :pinv_no"),
              {{":paccessory_no", to}, {":pinv_no", invNo}});
    setTableUse(conn, from, kFree);
  }, &failure);
  if (!ok) return failed(failure);
  return saved(msgs::done);
}

SaveResult mergeTables(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &fromBox,
                       const QString &intoBox) {
  const QString from = fromBox.trimmed(), into = intoBox.trimmed();
  if (from.isEmpty() || into.isEmpty()) return refused(msgs::cannotDo);
  // Checked before the lookup: with one table in both boxes, source and target would be the same
  // bill, and closing the source would close the target.
  if (from == into) return refused(msgs::sameTable);
  const QString source = findOpenBill(conn, d, head, from, true);
  const QString target = findOpenBill(conn, d, head, into, true);
  if (source.isEmpty() || target.isEmpty()) return refused(msgs::noBill);
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    // Both bills locked in number order, so two merges of the same pair never wait on each other.
    if (source < target) {
      // Example: one merge takes bill 0012 into 0015 while another takes 0015 into 0012. Both lock
      // 0012 first, so the later one waits there without holding 0015.
      lockOpenBill(conn, source, from);
      lockOpenBill(conn, target, into);
    } else {
      lockOpenBill(conn, target, into);
      lockOpenBill(conn, source, from);
    }
    // The lines are picked by their old number while the new one is written: lines of 0015 merged
    // into 0012 end with inv_no 0012 and attrib 0015, whatever attrib held before.
    conn.exec(QStringLiteral("update invoice1 set inv_no = :ptarget, attrib = :pattrib, accessory_no = :paccessory_no "
                             "where inv_no = :psource"),
              {{":ptarget", target}, {":pattrib", source}, {":paccessory_no", into}, {":psource", source}});
    midway();
    // The source's lines now belong to the target, so amounts left in the source header would
    // count them twice.
    closeEmptied(conn, source);
    setTableUse(conn, from, kFree);
  }, &failure);
  if (!ok) return failed(failure);
  // The merge is committed from here on. The outcome therefore stays Saved even when the totals
  // below fail; that only adds a second message.
  SaveResult r = saved(msgs::mergeDone);

  // The target's amounts without VAT, from its lines as they stand now.
  SaveFailure second;
  const bool recomputed = runSaveTransaction(conn, [&] {
    // The first commit released the target's lock. It is taken again before discount and lines are
    // read, so another workstation that locks the bill row cannot change them before the totals
    // are written.
    lockBillRowState(conn, target);
    const double discount = db::numberOf(
        conn.scalar(QStringLiteral("select discount from invoice where inv_no = :pinv_no"), {{":pinv_no", target}}));
    // Kind 1: the lines' VAT rates play no part.
    const shop::BillTotals t = billTotals(loadLines(conn, target), 1, shop::VatStyle::OnTop, discount);
    midway();
    writeTotals(conn, target, t);
  }, &second);
  if (!recomputed) r.messages << msgs::recomputeFailed;
  return r;
}

SaveResult freeTable(db::Connection &conn, const db::Dialect &d, const QString &head, const QString &tableBox,
                     const std::function<void()> &notice) {
  const QString table = tableBox.trimmed();
  if (table.isEmpty()) return refused(msgs::cannotDo);
  // Unlike the move and the merge, this passes false for newest, so the lookup stops at the first
  // row.
  const QString invNo = findOpenBill(conn, d, head, table, false);
  if (invNo.isEmpty()) return refused(msgs::noBill);
  // Called outside the transaction, so a message box left open holds no lock. A change to the bill
  // in the meantime is caught by lockOpenBill.
  if (notice) notice();
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    lockOpenBill(conn, invNo, table);
    // Prices and amounts become zero on every line of the bill, but the update names no quantity,
    // so what was used can still be read from the lines.
    conn.exec(QStringLiteral("update invoice1 set attrib2 = :pattrib2, unit_price = :pzero1, price = :pzero2, "
                             "tax = :pzero3, total = :pzero4 where inv_no = :pinv_no"),
              {{":pattrib2", msgs::freeMark}, {":pzero1", 0.0}, {":pzero2", 0.0}, {":pzero3", 0.0}, {":pzero4", 0.0},
               {":pinv_no", invNo}});
    midway();
    closeEmptied(conn, invNo, msgs::freeRefOrder);
    setTableUse(conn, table, kFree);
  }, &failure);
  if (!ok) return failed(failure);
  return saved(msgs::done);
}

} // namespace front::tables
