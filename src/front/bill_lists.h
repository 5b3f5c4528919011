#pragma once
// The lists of the ordering screen: the table box, the bill list of a table, the bill list of
// every table, one bill by number, and the bill search. Each list selects the kind's bills by the
// first five characters of inv_no, written in the installation's SQL dialect (db::Dialect) and
// compared with the head bound as a parameter; every value is bound.
//
// How the screen calls them: each function gives the statement (ListSql: SQL text and bindings,
// for a db::Query the screen keeps open for its grid) and a convenience that runs it and returns
// the rows.
//   ComboBox2:  loadDeviceList(conn, state)          state "0" free, "1" in use, else all but hidden
//   q_master:   documentListSql(dialect, head, table, state)   state "1" open, else all but left-out
//               reloadDocumentListSql(dialect, head, state)    state "0" closed, else open
//               openDocumentSql(invNo)
//   Query_Search: searchSql(dialect, head, column, stateChoice), searchCaption(column)
#include "platform/db_values.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

namespace db { class Connection; class Query; struct Dialect; }

namespace front {

struct ListSql {
  QString sql;
  std::vector<std::pair<QString, QVariant>> params;
};

// Runs a list statement with its bindings and hands each row, in order, to `row`.
void forEachListRow(db::Connection &conn, const ListSql &ls, const std::function<void(const db::Query &)> &row);
// The first column of every row as text ("" for NULL).
QStringList loadFirstColumn(db::Connection &conn, const ListSql &ls);
// The first three columns of every row as texts ("" for NULL), each row as a Row of three texts.
template <class Row>
std::vector<Row> loadThreeTexts(db::Connection &conn, const ListSql &ls) {
  std::vector<Row> out;
  forEachListRow(conn, ls, [&out](const auto &q) {
    out.push_back({db::textOf(q.value(0)), db::textOf(q.value(1)), db::textOf(q.value(2))});
  });
  return out;
}

// "substr(Inv_No,1,5) = :phead" in the dialect.
QString headCondition(const db::Dialect &d);

// The acc_index of a table number as the boxes show it (-1 for a text that is no number, which
// matches no row).
int tableIndex(const QString &table);
// Sets fg_use of that table ("0" free, "1" in use); inside conn's transaction when one is open
// (db::Transaction and the save transactions work on the connection itself).
void setTableUse(db::Connection &conn, const QString &table, const QString &use);

// Table box: accessory_no of accessory_food in acc_index order.
ListSql deviceListSql(const QString &state);
QStringList loadDeviceList(db::Connection &conn, const QString &state);

struct BillListRow {
  QString inv_no, inv_date, cust_name;
};
ListSql documentListSql(const db::Dialect &d, const QString &head, const QString &table, const QString &state);
ListSql reloadDocumentListSql(const db::Dialect &d, const QString &head, const QString &state);
ListSql openDocumentSql(const QString &invNo);
std::vector<BillListRow> loadDocumentList(db::Connection &conn, const db::Dialect &d, const QString &head,
                                          const QString &table, const QString &state);
std::vector<BillListRow> reloadDocumentList(db::Connection &conn, const db::Dialect &d, const QString &head,
                                            const QString &state);
std::vector<BillListRow> openDocument(db::Connection &conn, const QString &invNo);

// Bill search. column: 0 "ใบสำคัญ" inv_no, 1 "วันที่" inv_date, 2 "ชื่อ" cust_name, 3 "หมายเลข"
// accessory_no (then cust_name). stateChoice: 0 closed, 1 open, 2 all.
struct SearchRow {
  QString inv_no, inv_date, inv_time, cust_name, accessory_no;
};
ListSql searchSql(const db::Dialect &d, const QString &head, int column, int stateChoice);
std::vector<SearchRow> searchDocuments(db::Connection &conn, const db::Dialect &d, const QString &head,
                                       int column, int stateChoice);
QString searchCaption(int column);
// The field of the column choice ("inv_no", "inv_date", "cust_name", "accessory_no").
QString searchField(int column);

} // namespace front
