/*
 * Builds the select statements of the ordering screen and runs them through one row loop. The
 * builders touch no data and return text plus bindings, so a caller can open the statement itself
 * or use the loader that pairs with it. Loaders read columns by position, which ties each select
 * list to the row struct it fills. The one write here, the table mark, shares the table number
 * conversion and runs on the caller's connection.
 */
#include "front/bill_lists.h"

#include "platform/db.h"
#include "platform/db_values.h"

namespace front {

using db::textOf;

namespace {

// The columns must stay in the order inv_no, inv_date, cust_name, because they fill BillListRow by
// position.
std::vector<BillListRow> runBillList(db::Connection &conn, const ListSql &ls) {
  return loadThreeTexts<BillListRow>(conn, ls);
}

} // namespace

// The query stands on the current row during the callback and moves on right after it, so the
// callback must take the values it needs before returning. An empty result never calls it.
void forEachListRow(db::Connection &conn, const ListSql &ls, const std::function<void(const db::Query &)> &row) {
  db::Query q(conn, ls.sql);
  for (const auto &[n, v] : ls.params) q.bind(n, v);
  q.open();
  while (!q.eof()) {
    row(q);
    q.next();
  }
}

QStringList loadFirstColumn(db::Connection &conn, const ListSql &ls) {
  QStringList out;
  forEachListRow(conn, ls, [&out](const db::Query &q) { out << textOf(q.value(0)); });
  return out;
}

// The start position 1 is SQL's first character. The five characters are compared whole, so head
// "ABCDE" finds "ABCDE0012"; a shorter prefix is not a wildcard.
QString headCondition(const db::Dialect &d) {
  return d.substr(QStringLiteral("Inv_No"), 1, 5) + QStringLiteral(" = :phead");
}

// Spaces around the number are accepted: " 12 " gives 12, while "A3" and an empty text give -1.
int tableIndex(const QString &table) {
  bool ok = false;
  const int n = table.trimmed().toInt(&ok);
  return ok ? n : -1;
}

void setTableUse(db::Connection &conn, const QString &table, const QString &use) {
  // The number of rows changed is not looked at, so a table text that is no number leaves every
  // row as it was and raises no error.
  conn.exec(QStringLiteral("update accessory_food set fg_use = :pfg_use where acc_index = :pacc_index"),
            {{":pfg_use", use}, {":pacc_index", tableIndex(table)}});
}

ListSql deviceListSql(const QString &state) {
  ListSql ls;
  if (state == QLatin1String("0") || state == QLatin1String("1")) {
    ls.sql = QStringLiteral("select accessory_no from accessory_food where fg_use = :pfg_use order by acc_index");
    ls.params = {{":pfg_use", state}};
  } else {
    // Reached for any state but "0" and "1", an empty one included; it lists free and used tables
    // together.
    ls.sql = QStringLiteral("select accessory_no from accessory_food where fg_use <> :pfg_use order by acc_index");
    ls.params = {{":pfg_use", QStringLiteral("2")}};
  }
  return ls;
}

QStringList loadDeviceList(db::Connection &conn, const QString &state) {
  return loadFirstColumn(conn, deviceListSql(state));
}

ListSql documentListSql(const db::Dialect &d, const QString &head, const QString &table, const QString &state) {
  ListSql ls;
  // State "1" gives "fg_clear = 1"; every other state, "0" included, gives "fg_clear <> 2", so
  // closed and open bills come back together. Just the operator is spliced in, from two fixed
  // texts.
  const bool open = state == QLatin1String("1");
  ls.sql = QStringLiteral("select inv_no, inv_date, cust_name from invoice where ") + headCondition(d) +
           QStringLiteral(" and accessory_no = :paccessory_no and fg_clear ") + (open ? "=" : "<>") +
           QStringLiteral(" :pfg_clear order by inv_no");
  ls.params = {{":phead", head}, {":paccessory_no", table}, {":pfg_clear", open ? QStringLiteral("1") : QStringLiteral("2")}};
  return ls;
}

ListSql reloadDocumentListSql(const db::Dialect &d, const QString &head, const QString &state) {
  ListSql ls;
  ls.sql = QStringLiteral("select inv_no, inv_date, cust_name from invoice where ") + headCondition(d) +
           QStringLiteral(" and fg_clear = :pfg_clear order by inv_no");
  // The fallback differs from documentListSql: an unknown or empty state here lists the open bills
  // alone.
  ls.params = {{":phead", head}, {":pfg_clear", state == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1")}};
  return ls;
}

// No head condition, so the bill is found whichever series its number belongs to.
ListSql openDocumentSql(const QString &invNo) {
  return {QStringLiteral("select inv_no, inv_date, cust_name from invoice where inv_no = :pinv_no order by inv_no"),
          {{":pinv_no", invNo}}};
}

std::vector<BillListRow> loadDocumentList(db::Connection &conn, const db::Dialect &d, const QString &head,
                                          const QString &table, const QString &state) {
  return runBillList(conn, documentListSql(d, head, table, state));
}
std::vector<BillListRow> reloadDocumentList(db::Connection &conn, const db::Dialect &d, const QString &head,
                                            const QString &state) {
  return runBillList(conn, reloadDocumentListSql(d, head, state));
}
std::vector<BillListRow> openDocument(db::Connection &conn, const QString &invNo) {
  return runBillList(conn, openDocumentSql(invNo));
}

// The result goes into the order by clause as plain text, where a bound value cannot name a
// column; a column out of range therefore falls back to inv_no.
QString searchField(int column) {
  switch (column) {
  case 1: return QStringLiteral("inv_date");
  case 2: return QStringLiteral("cust_name");
  case 3: return QStringLiteral("accessory_no");
  default: return QStringLiteral("inv_no");
  }
}

// The cases must stay in step with searchField, or the caption would name another field than the
// one sorted by.
QString searchCaption(int column) {
  switch (column) {
  case 1: return QStringLiteral("ค้นหาวันที่ใบสำคัญ");
  case 2: return QStringLiteral("ค้นหาชื่อลูกค้า");
  case 3: return QStringLiteral("ค้นหาหมายเลข");
  default: return QStringLiteral("ค้นหาเลขใบสำคัญ");
  }
}

// For column 3 and stateChoice 1 the statement ends in "and fg_clear = :pfg_clear order by
// accessory_no, cust_name" with "1" bound. Any choice other than 0 and 1, such as -1, takes the
// last branch.
ListSql searchSql(const db::Dialect &d, const QString &head, int column, int stateChoice) {
  ListSql ls;
  QString state;
  QString value;
  if (stateChoice == 0) { state = QStringLiteral(" and fg_clear = :pfg_clear"); value = QStringLiteral("0"); }
  else if (stateChoice == 1) { state = QStringLiteral(" and fg_clear = :pfg_clear"); value = QStringLiteral("1"); }
  else { state = QStringLiteral(" and fg_clear <> :pfg_clear"); value = QStringLiteral("3"); }
  // The column decides the sort order alone; no typed search text enters the statement, and every
  // bill of the chosen state is returned.
  const QString order = column == 3 ? QStringLiteral("accessory_no, cust_name") : searchField(column);
  ls.sql = QStringLiteral("select inv_no, inv_date, inv_time, cust_name, accessory_no from invoice where ") +
           headCondition(d) + state + QStringLiteral(" order by ") + order;
  ls.params = {{":phead", head}, {":pfg_clear", value}};
  return ls;
}

std::vector<SearchRow> searchDocuments(db::Connection &conn, const db::Dialect &d, const QString &head, int column,
                                       int stateChoice) {
  std::vector<SearchRow> out;
  forEachListRow(conn, searchSql(d, head, column, stateChoice), [&out](const db::Query &q) {
    // Positions follow the select list of searchSql and the field order of SearchRow; change all
    // three together.
    out.push_back({textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)), textOf(q.value(4))});
  });
  return out;
}

} // namespace front
