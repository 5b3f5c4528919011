/*
 * Reads products, attributes and devices for the ordering screen, and applies one discount
 * percentage to all lines of a bill. Single products pass through firstProduct, which turns the
 * shared column list into a ProductRow; lists are built as a ListSql, statement and parameters
 * together, and then loaded by a common helper. The lookups only read, and a missing product comes
 * back as an empty optional. discountAllLines is the one that writes: it does so in a single
 * transaction and reports its outcome in a LineSaveResult.
 */
#include "front/product_lookup.h"

#include "front/timed_use.h"
#include "shop/stock.h"
#include "platform/db.h"
#include "platform/db_values.h"

#include <cmath>

namespace front {

namespace {

using db::numberOf;
using db::textOf;

// firstProduct reads these columns by position, so a column added, removed or moved here needs the
// same change there. The trailing space lets the callers append their where clause directly.
const QString kProductColumns = QStringLiteral(
    "select pro_no, pro_name, pro_group, pro_unit, cut_stock, warn_term, pro_sprice, pro_sp2, pro_sp3, pro_sp4, "
    "pro_sp5, pro_total, pro_com, tax_rate from product ");

// Opens the query itself, so the parameters must be bound before the call. Further rows are
// ignored.
std::optional<ProductRow> firstProduct(db::Query &q) {
  q.open();
  if (q.eof()) return std::nullopt;
  ProductRow p;
  p.pro_no = textOf(q.value(0));
  p.pro_name = textOf(q.value(1));
  p.pro_group = textOf(q.value(2));
  p.pro_unit = textOf(q.value(3));
  p.cut_stock = textOf(q.value(4));
  p.warn_term = textOf(q.value(5));
  p.pro_sprice = numberOf(q.value(6));
  p.pro_sp2 = numberOf(q.value(7));
  p.pro_sp3 = numberOf(q.value(8));
  p.pro_sp4 = numberOf(q.value(9));
  p.pro_sp5 = numberOf(q.value(10));
  p.pro_total = numberOf(q.value(11));
  p.pro_com = numberOf(q.value(12));
  p.tax_rate = numberOf(q.value(13));
  return p;
}

std::vector<ProductListRow> loadProductRows(db::Connection &conn, const ListSql &ls) {
  return loadThreeTexts<ProductListRow>(conn, ls);
}

} // namespace

std::optional<ProductRow> loadProduct(db::Connection &conn, const QString &code) {
  db::Query q(conn, kProductColumns + QStringLiteral("where pro_no = :ppro_no"));
  q.bind(":ppro_no", code);
  return firstProduct(q);
}

std::optional<ProductRow> loadProductByName(db::Connection &conn, const QString &name) {
  db::Query q(conn, kProductColumns + QStringLiteral("where pro_name = :ppro_name"));
  q.bind(":ppro_name", name);
  return firstProduct(q);
}

// A name is matched by its beginning, a code only as a whole: "cof" finds the name "coffee", but
// as a code it finds only a product coded exactly "cof".
std::vector<ProductListRow> searchProducts(db::Connection &conn, const QString &text, bool byName) {
  ListSql ls;
  if (byName) {
    // A prefix match that counts case on every engine.
    const QString fn = conn.engine() == db::Engine::Odbc ? QStringLiteral("substring") : QStringLiteral("substr");
    ls.sql = QStringLiteral("select pro_no, pro_name, pro_group from product where ") + fn +
             QStringLiteral("(pro_name, 1, :plen) = :ppro_name order by pro_name");
    // substr counts characters (code points) on every engine, QString::size() UTF-16 units: an
    // emoji is one character but two units.
    ls.params = {{":plen", int(text.toUcs4().size())}, {":ppro_name", text}};
  } else {
    ls.sql = QStringLiteral("select pro_no, pro_name, pro_group from product where pro_no = :ppro_no order by pro_no");
    ls.params = {{":ppro_no", text}};
  }
  return loadProductRows(conn, ls);
}

// Groups 0 to 9 filter the list, and any other number, such as -1, lists every product. Order 1
// sorts by name and every other value by code. The group is bound as text, as in the other group
// queries here.
ListSql productListSql(int group, int order) {
  ListSql ls;
  const QString by = order == 1 ? QStringLiteral(" order by pro_name") : QStringLiteral(" order by pro_no");
  if (group >= 0 && group <= 9) {
    ls.sql = QStringLiteral("select pro_no, pro_name, pro_group from product where pro_group = :ppro_group") + by;
    ls.params = {{":ppro_group", QString::number(group)}};
  } else {
    ls.sql = QStringLiteral("select pro_no, pro_name, pro_group from product") + by;
  }
  return ls;
}

std::vector<ProductListRow> loadProductList(db::Connection &conn, int group, int order) {
  return loadProductRows(conn, productListSql(group, order));
}

// Code and group must both match, so a button whose product now belongs to another group yields
// nothing.
std::optional<ProductRow> loadProductForButton(db::Connection &conn, const QString &code, int group) {
  db::Query q(conn, kProductColumns + QStringLiteral("where pro_no = :ppro_no and pro_group = :ppro_group"));
  q.bind(":ppro_no", code);
  q.bind(":ppro_group", QString::number(group));
  return firstProduct(q);
}

// Works in two steps: the exact text is matched within the group to get a code, then loadProduct
// fetches the full row by that code alone. With several matches the first one counts.
std::optional<ProductRow> findProductInGroup(db::Connection &conn, const QString &text, int group, bool byName) {
  const QString column = byName ? QStringLiteral("pro_name") : QStringLiteral("pro_no");
  db::Query q(conn, QStringLiteral("select pro_no from product where pro_group = :ppro_group and ") + column +
                        QStringLiteral(" = :ptext order by ") + column);
  q.bind(":ppro_group", QString::number(group));
  q.bind(":ptext", text);
  q.open();
  if (q.eof()) return std::nullopt;
  return loadProduct(conn, q.str(QStringLiteral("pro_no")));
}

// While a line is being edited its own quantity counts as available again, so that it can be kept
// or changed: with a total of 5, a balance of 3 and a line of 2, the result is 10 in "edit" mode
// and 8 otherwise.
shop::Money availableQty(db::Connection &conn, const ProductRow &p, const QString &lineMode, shop::Money lineQty) {
  shop::Money a = p.pro_total + shop::stockBalance(conn, p.pro_no, p.cut_stock);
  if (lineMode == QLatin1String("edit")) a += lineQty;
  return a;
}

// Types 0 to 2 narrow the group's attributes; any other type lists them all for the group.
ListSql attributeListSql(int group, int type) {
  ListSql ls;
  if (type >= 0 && type <= 2) {
    ls.sql = QStringLiteral("select attrib from product1 where pro_group = :ppro_group and pro_type = :ppro_type "
                            "order by attrib");
    ls.params = {{":ppro_group", QString::number(group)}, {":ppro_type", QString::number(type)}};
  } else {
    ls.sql = QStringLiteral("select attrib from product1 where pro_group = :ppro_group order by attrib");
    ls.params = {{":ppro_group", QString::number(group)}};
  }
  return ls;
}

QStringList loadAttributeList(db::Connection &conn, int group, int type) {
  return loadFirstColumn(conn, attributeListSql(group, type));
}

QString loadDeviceNameByNo(db::Connection &conn, const QString &no) {
  return textOf(conn.scalar(
      QStringLiteral("select accessory_name from accessory_food where accessory_no = :paccessory_no"),
      {{":paccessory_no", no}}));
}

shop::Money loadDevicePrice(db::Connection &conn, const QString &no) {
  return numberOf(conn.scalar(
      QStringLiteral("select acc_price1 from accessory_food where accessory_no = :paccessory_no"),
      {{":paccessory_no", no}}));
}

QStringList loadExpiredList(db::Connection &conn) { return loadFirstColumn(conn, timed::expiredPlacesSql()); }

// Input is checked before the database is touched: text that is no number is refused with a
// message, while a number outside 0 to 100 ends as Nothing without one. The bounds themselves are
// accepted, so 0 stores a discount of zero on every line.
LineSaveResult discountAllLines(db::Connection &conn, const LineBill &bill, const QString &percentText,
                                const ScreenSettings &s) {
  LineSaveResult r;
  if (!isNumber(percentText)) {
    r.outcome = SaveResult::Refused;
    r.messages << msgs::numberWrong;
    return r;
  }
  const double p = percentText.trimmed().toDouble();
  if (p < 0 || p > 100) {
    r.outcome = SaveResult::Nothing;
    return r;
  }
  SaveFailure failure;
  const bool ok = runSaveTransaction(conn, [&] {
    // The bill row is locked before its lines are read, so the new amounts are worked out from
    // lines read under that lock. A failure anywhere in this block fails the whole save, not just
    // one line.
    lockBillRow(conn, bill.inv_no, bill.fg_clear);
    // The percentage replaces each line's stored discount and does not add to it: 10 followed by 5
    // leaves 5.
    for (const BillLine &l : loadLines(conn, bill.inv_no)) {
      // The line's price and total become the net of the one line rule; its stored tax stays.
      const double net = shop::lineAmounts(s.billKind, s.vat, l.pro_qty, l.unit_price, p, l.tax_rate).price.value();
      conn.exec(QStringLiteral("update invoice1 set discount = :pdiscount, price = :pprice, total = :ptotal "
                               "where auto = :pauto"),
                {{":pdiscount", p}, {":pprice", net}, {":ptotal", net}, {":pauto", l.autoKey}});
    }
    // The lines are read again after the updates, so the totals are summed from the stored
    // amounts, and they are written in the same transaction so that lines and totals cannot part.
    r.lines = loadLines(conn, bill.inv_no);
    r.totals = billTotals(r.lines, s.billKind, s.vat, billDiscountOf(bill.discountBox));
    writeTotals(conn, bill.inv_no, r.totals);
  }, &failure);
  if (!ok) {
    r.outcome = SaveResult::Failed;
    r.messages << failureMessage(failure, msgs::discountFailed);
    r.billMoved = failure.billMoved();
    // The block may have filled the lines before a later step failed; they are emptied so that the
    // caller does not show amounts that were never saved.
    r.lines.clear();
    return r;
  }
  r.outcome = SaveResult::Saved;
  return r;
}

} // namespace front
