/*
 * Builds the kitchen lists' select statement and runs the small queries around it: table filter
 * entries, waiting count and sent mark. linesSql only assembles text and parameters for a caller
 * to run, while the functions taking a connection execute at once. The count and the lists rest on
 * the same join and open-bill conditions, so a button's number agrees with the list it opens.
 */
#include "front/kitchen_store.h"

#include "platform/db.h"

namespace front::kitchen {

// Mode 2 and any unknown mode share the last caption, whereas sheetModeText answers an unknown
// mode with an empty text.
QString modeCaption(int mode) {
  if (mode == 0) return QStringLiteral(" ที่สั่ง");
  if (mode == 1) return QStringLiteral(" รายการที่ส่งแล้ว");
  return QStringLiteral(" รายการที่ยังไม่ได้ส่ง (ต้องปรุง)");
}

QString sheetModeText(int mode) {
  switch (mode) {
  case 0: return QStringLiteral("ที่สั่งทั้งหมด");
  case 1: return QStringLiteral("ที่ส่งแล้ว");
  case 2: return QStringLiteral("ที่ต้องปรุง");
  default: return {};
  }
}

// Text and parameters grow together: a condition and its bound value are added in the same branch,
// so no placeholder is left without a value. The column set depends on the kind: 11 columns for
// OneGroup, 12 for AllGroups, which adds pro_group, and 10 for Dated, which has pro_group but
// neither auto nor attrib. Code that reads columns by position must follow any change here.
ListSql linesSql(const db::Dialect &d, ListKind kind, const LineFilter &f, int sort) {
  ListSql out;
  QString sql = QStringLiteral("select ");
  if (kind != ListKind::Dated) sql += QStringLiteral("invoice1.auto, ");
  sql += QStringLiteral("invoice1.inv_no, invoice1.inv_time, invoice.fg_clear, invoice1.pro_no, invoice1.pro_name, ");
  if (kind != ListKind::Dated) sql += QStringLiteral("invoice1.attrib, ");
  if (kind != ListKind::OneGroup) sql += QStringLiteral("invoice1.pro_group, ");
  sql += QStringLiteral("invoice1.accessory_no, invoice1.pro_qty, invoice1.total, invoice1.fg_send "
                        "from invoice inner join invoice1 on invoice.inv_no = invoice1.inv_no "
                        "where invoice.inv_type = :pinv_type and invoice.fg_clear = :pfg_clear");
  out.params.push_back({QStringLiteral(":pinv_type"), QStringLiteral("2")});
  out.params.push_back({QStringLiteral(":pfg_clear"), QStringLiteral("1")});
  // Only dateFrom is tested, so a caller sets both dates or neither. Column and bounds are
  // compared as date keys because day-first text sorts wrongly: "02/01/2567" comes before
  // "31/12/2566" as text, though it is the later day.
  if (kind == ListKind::Dated && !f.dateFrom.isEmpty()) {
    sql += QStringLiteral(" and ") + d.dateKey(QStringLiteral("invoice.inv_date")) +
           QStringLiteral(" between :pdate1 and :pdate2");
    out.params.push_back({QStringLiteral(":pdate1"), db::dateKeyOf(f.dateFrom)});
    out.params.push_back({QStringLiteral(":pdate2"), db::dateKeyOf(f.dateTo)});
  }
  if (f.state >= 0 && f.state <= 2) {
    sql += QStringLiteral(" and invoice1.fg_send = :pfg_send");
    out.params.push_back({QStringLiteral(":pfg_send"), QString::number(f.state)});
  }
  // The other two kinds ignore f.group, even when it is set.
  if (kind == ListKind::OneGroup && f.group >= 0) {
    sql += QStringLiteral(" and invoice1.pro_group = :ppro_group");
    out.params.push_back({QStringLiteral(":ppro_group"), QString::number(f.group)});
  }
  if (!f.table.isEmpty() && f.table != kAllTables) {
    sql += QStringLiteral(" and invoice1.accessory_no = :paccessory_no");
    out.params.push_back({QStringLiteral(":paccessory_no"), f.table});
  }
  QString order;
  if (kind == ListKind::Dated) {
    order = sort == 0   ? QStringLiteral("invoice1.accessory_no")
            : sort == 1 ? QStringLiteral("invoice1.pro_name")
                        : QStringLiteral("invoice1.inv_time");
  } else if (sort == 1) {
    order = QStringLiteral("invoice1.pro_name");
  } else if (kind == ListKind::AllGroups && sort == 2) {
    order = QStringLiteral("invoice1.auto");
  } else if (kind == ListKind::AllGroups && sort == 3) {
    order = QStringLiteral("invoice1.pro_group");
  } else {
    order = QStringLiteral("invoice1.accessory_no");
  }
  sql += QStringLiteral(" order by ") + order;
  // The unique tie-breaker keeps equal rows in a stable order between refreshes, as in "order by
  // invoice1.pro_name, invoice1.auto". It is left out when auto is already the sort column.
  if (order != QLatin1String("invoice1.auto")) sql += QStringLiteral(", invoice1.auto");
  out.sql = sql;
  return out;
}

// The first entry is the same constant linesSql compares f.table with, so a chosen entry can be
// passed back unchanged as the filter.
QStringList tableFilterEntries(db::Connection &conn) {
  return QStringList{kAllTables} +
         loadFirstColumn(conn, {QStringLiteral("select distinct accessory_no from invoice1 "
                                               "where accessory_no is not null order by accessory_no"),
                                {}});
}

// Repeats the conditions linesSql sets for OneGroup with state 0 and no table; change both
// together or the counts drift from the lists. A group without lines gives 0, since count(*)
// returns a row even when nothing matches.
int waitingLines(db::Connection &conn, int group) {
  return conn
      .scalar(QStringLiteral("select count(*) from invoice inner join invoice1 on invoice.inv_no = invoice1.inv_no "
                             "where invoice1.pro_group = :ppro_group and invoice1.fg_send = :pfg_send "
                             "and invoice.fg_clear = :pfg_clear and invoice.inv_type = :pinv_type"),
              {{":ppro_group", QString::number(group)},
               {":pfg_send", QStringLiteral("0")},
               {":pfg_clear", QStringLiteral("1")},
               {":pinv_type", QStringLiteral("2")}})
      .toInt();
}

// The test on the old state makes the result a count of real changes: for keys 11, 12 and 13 with
// 12 already sent, it returns 2. A key listed twice counts once, because its second update no
// longer finds "0". An empty list gives 0.
int markSent(db::Connection &conn, const QList<qlonglong> &autos) {
  int marked = 0;
  db::Transaction t(conn);
  for (qlonglong a : autos)
    marked += conn.exec(QStringLiteral("update invoice1 set fg_send = :pfg_send where auto = :pauto and fg_send = :pold"),
                        {{":pfg_send", QStringLiteral("1")}, {":pauto", a}, {":pold", QStringLiteral("0")}});
  t.commit();
  return marked;
}

} // namespace front::kitchen
