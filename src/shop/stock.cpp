/*
 * Computes stock as purchased minus sold quantity, either for one product with two sums or for all
 * products with two grouped queries. Both ways filter on the same tables and stk_post values, so a
 * change to one must be made to the other.
 */
#include "shop/stock.h"

#include "platform/db.h"

namespace shop {

namespace {
// A sum over no rows is null in SQL and ends as 0 here, so a product without lines has no
// movement.
Money sumOf(db::Connection &conn, const QString &sql, const QString &proNo, int stkPost) {
  bool ok = false;
  const double d = conn.scalar(sql, {{":ppro_no", proNo}, {":pstk_post", stkPost}}).toDouble(&ok);
  return ok ? d : 0.0;
}
} // namespace

Money stockMovement(db::Connection &conn, const QString &proNo) {
  const Money bought = sumOf(
      conn, QStringLiteral("select sum(pro_qty) from order1 where pro_no = :ppro_no and stk_post = :pstk_post"), proNo, 2);
  const Money sold = sumOf(
      conn, QStringLiteral("select sum(pro_qty) from invoice1 where pro_no = :ppro_no and stk_post = :pstk_post"), proNo, 1);
  return bought - sold;
}

Money stockBalance(db::Connection &conn, const QString &proNo, const QString &cutStock) {
  if (cutStock != QLatin1String("1")) return 0;
  return stockMovement(conn, proNo);
}

QHash<QString, Money> stockMovements(db::Connection &conn) {
  QHash<QString, Money> out;
  // The sign lets one query text serve both tables: purchases are added, sales subtracted.
  auto add = [&](const QString &table, int stkPost, double sign) {
    db::Query q(conn);
    q.add(QStringLiteral("select pro_no, sum(pro_qty) as s_qty from ") + table +
          QStringLiteral(" where stk_post = :pstk_post group by pro_no"));
    q.bind(":pstk_post", stkPost);
    q.open();
    while (!q.eof()) {
      bool ok = false;
      const double d = q.value("s_qty").toDouble(&ok);
      // A new key starts at 0, so a product with only 3 sold ends at -3. Codes differing only in
      // case share one entry, and lookups must use the lower-case code.
      out[q.str("pro_no").toLower()] += Money(sign * (ok ? d : 0.0));
      q.next();
    }
  };
  add(QStringLiteral("order1"), 2, 1.0);
  add(QStringLiteral("invoice1"), 1, -1.0);
  return out;
}

} // namespace shop
