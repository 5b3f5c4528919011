/*
 * Reads product group names from menu_food over the caller's connection; the padded list builds on
 * the ten-row read, so an index into either list is a row's place in food_no order, not its
 * food_no.
 */
#include "shop/group_names.h"

#include "platform/db.h"

namespace shop {

QStringList loadGroupNames(db::Connection &conn) {
  QStringList names;
  db::Query q(conn, QStringLiteral("select food_no, food_name from menu_food order by food_no"));
  q.open();
  for (; !q.eof() && names.size() < 10; q.next()) names << q.value(1).toString();
  return names;
}

QStringList loadTenGroupNames(db::Connection &conn) {
  QStringList names = loadGroupNames(conn);
  while (names.size() < 10) names << QString();
  return names;
}

QString loadGroupName(db::Connection &conn, int n) {
  return conn.scalar(QStringLiteral("select food_name from menu_food where food_no = :pfood_no"), {{":pfood_no", n}})
      .toString();
}

} // namespace shop
