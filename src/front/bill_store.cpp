/*
 * Maps the rows of invoice, invoice1, sale and customer to plain records and back, on a connection
 * the caller passes in. Two column tables, hcols() and lcols(), pair each stored column with its
 * record member, and the statements, the binding and the reading of bills and lines are built from
 * them. Loading goes from the header to the lines, staff and customer it names, then to the
 * totals. Those come from lines in memory through billTotals() or from database sums through
 * storedTotals(), with shop::TotalsRule giving the result in both.
 */
#include "front/bill_store.h"

#include <functional>

#include "platform/db.h"
#include "platform/db_values.h"

namespace front {

namespace {

QString t(const QVariant &v) { return db::textOf(v); }
double f(const QVariant &v) { return db::numberOf(v); }
// A value that toInt() takes is used as it is. Text such as "3.0" fails there, so it is read as a
// number and loses its fraction, and a plain NULL ends as 0.
int i32(const QVariant &v) {
  bool ok = false;
  const int n = v.toInt(&ok);
  if (ok) return n;
  return static_cast<int>(f(v));
}

// A stored column of a record R and its member in R: text, number, amount or whole number.
template <class R>
struct Col {
  const char *name;
  enum Kind { Text, Float, Amount, Int } kind;
  // One of the four member pointers is set, the one that matches kind; the rest stay nullptr.
  // valueOf() and setFrom() choose by kind alone, so a wrong pair would go through a null member
  // pointer.
  QString R::*s = nullptr;
  double R::*d = nullptr;
  shop::Money R::*m = nullptr;
  int R::*n = nullptr;
};

// The value bound for the column (an amount as its number).
template <class R>
QVariant valueOf(const R &r, const Col<R> &c) {
  switch (c.kind) {
  case Col<R>::Text: return QVariant(r.*c.s);
  case Col<R>::Float: return QVariant(r.*c.d);
  case Col<R>::Amount: return QVariant((r.*c.m).value());
  case Col<R>::Int: return QVariant(r.*c.n);
  }
  return {};
}

// The member set from the column's stored value (NULL as "" or 0).
template <class R>
void setFrom(R &r, const Col<R> &c, const QVariant &v) {
  switch (c.kind) {
  case Col<R>::Text: r.*c.s = t(v); break;
  case Col<R>::Float: r.*c.d = f(v); break;
  case Col<R>::Amount: r.*c.m = shop::Money(f(v)); break;
  case Col<R>::Int: r.*c.n = i32(v); break;
  }
}

// "insert into table (c, ...) values (:pc, ...)" over the columns.
template <class R>
QString insertSql(const char *table, const std::vector<Col<R>> &cols) {
  // Names and parameters grow in one loop, so they stay in step: for inv_no and total the text
  // holds "(inv_no, total) values (:pinv_no, :ptotal)". Column names go into the text, record
  // values do not.
  QStringList names, params;
  for (const auto &c : cols) {
    names << QString::fromLatin1(c.name);
    params << QStringLiteral(":p") + QString::fromLatin1(c.name);
  }
  return QStringLiteral("insert into ") + QLatin1String(table) + QStringLiteral(" (") + names.join(", ") +
         QStringLiteral(") values (") + params.join(", ") + ')';
}

// Every column's value bound to its ":p" parameter.
template <class R>
void bindColumns(db::Query &q, const R &r, const std::vector<Col<R>> &cols) {
  for (const auto &c : cols) q.bind(QStringLiteral(":p") + QString::fromLatin1(c.name), valueOf(r, c));
}

// The header columns and their places in BillHeader, in insert order.
using HCol = Col<BillHeader>;
// HT(inv_no) becomes an HCol with the name "inv_no", the kind Text and &BillHeader::inv_no. Column
// and member must therefore share one name, and a macro that does not fit the member's type will
// not compile: HF on a QString member is refused.
#define HT(c) HCol{#c, HCol::Text, &BillHeader::c, nullptr, nullptr, nullptr}
#define HF(c) HCol{#c, HCol::Float, nullptr, &BillHeader::c, nullptr, nullptr}
#define HM(c) HCol{#c, HCol::Amount, nullptr, nullptr, &BillHeader::c, nullptr}
#define HI(c) HCol{#c, HCol::Int, nullptr, nullptr, nullptr, &BillHeader::c}
// A column added here goes into the insert, the update, the select and headerColumns() together,
// so the table must have it too. loadHeader() reads by position in this order.
const std::vector<HCol> &hcols() {
  static const std::vector<HCol> c = {
      HT(inv_no),     HT(of_no),     HT(ret_no),     HT(ref_bill),   HT(p_bill),     HT(inv_type),
      HT(inv_date),   HT(inv_time),  HT(accessory_no), HT(date_begin), HT(date_end), HT(time_begin),
      HF(time_all),   HT(time_end),  HT(warn_date),  HT(ret_date),   HT(cust_no),    HT(cust_name),
      HT(cust_card),  HT(cust_birth), HT(sale_no),   HT(sale_name),  HT(ref_order),  HF(tax_rate),
      HM(total),      HM(tax),       HM(sum_total),  HM(cash),       HT(due_date),   HT(get_bill),
      HI(fg_bill),    HT(get_money), HI(fg_money),   HT(money_ok),   HI(fg_ok),      HT(cust_cre),
      HM(cust_disc),  HM(earn),      HM(discount),   HF(cust_com),   HT(fp),         HT(fg_end),
      HT(fg_bye),     HT(fg_clear),  HT(fg_expire),  HT(fg_time),    HT(timer),      HI(pay_method),
      HT(pay_detail),
  };
  return c;
}
// Read-only columns that follow the 49 in the select.
const char *const kHeaderExtra[] = {"acc_index", "book_id", "rem"};

// The line columns and their places in BillLine, in insert order.
using LCol = Col<BillLine>;
#define LT(c) LCol{#c, LCol::Text, &BillLine::c, nullptr, nullptr, nullptr}
#define LF(c) LCol{#c, LCol::Float, nullptr, &BillLine::c, nullptr, nullptr}
#define LM(c) LCol{#c, LCol::Amount, nullptr, nullptr, &BillLine::c, nullptr}
#define LI(c) LCol{#c, LCol::Int, nullptr, nullptr, nullptr, &BillLine::c}
const std::vector<LCol> &lcols() {
  static const std::vector<LCol> c = {
      LT(of_no),     LT(inv_no),    LT(inv_date),   LT(inv_time),  LT(cust_no),    LT(pro_no),
      LT(pro_name),  LT(pro_group), LI(pro_type),   LT(accessory_no), LT(attrib),  LT(attrib2),
      LM(pro_qty),   LT(pro_unit),  LM(unit_price), LM(com_price), LF(earn),       LT(warn_date),
      LF(discount),  LT(v_status),  LM(price),      LM(s_price),   LI(fg_bill),    LT(p_bill),
      LF(tax_rate),  LM(tax),       LM(total),      LT(cut_stock), LF(stk_post),   LT(per_no),
      LT(fg_send),
  };
  return c;
}

QString headerSelectList() {
  QStringList cols;
  for (const auto &c : hcols()) cols << QString::fromLatin1(c.name);
  for (const char *e : kHeaderExtra) cols << QString::fromLatin1(e);
  return cols.join(QStringLiteral(", "));
}

} // namespace

BillHeader BillHeader::newBill() {
  BillHeader h;
  h.fg_clear = QStringLiteral("1");
  h.fg_expire = QStringLiteral("0");
  h.inv_type = QStringLiteral("2");
  return h;
}

QString BillLine::msend() const {
  if (fg_send == QLatin1String("0")) return QStringLiteral("สั่ง");
  if (fg_send == QLatin1String("1")) return QStringLiteral("ครัว");
  if (fg_send == QLatin1String("2")) return QStringLiteral("ส่ง");
  return {};
}

const QStringList &headerColumns() {
  static const QStringList l = [] {
    QStringList o;
    for (const auto &c : hcols()) o << QString::fromLatin1(c.name);
    return o;
  }();
  return l;
}
const QStringList &lineColumns() {
  static const QStringList l = [] {
    QStringList o;
    for (const auto &c : lcols()) o << QString::fromLatin1(c.name);
    return o;
  }();
  return l;
}

std::optional<BillHeader> loadHeader(db::Connection &conn, const QString &invNo) {
  static const QString sql = QStringLiteral("select ") + headerSelectList() +
                             QStringLiteral(" from invoice where inv_no = :pinv_no");
  db::Query q(conn, sql);
  q.bind(":pinv_no", invNo);
  q.open();
  if (q.eof()) return std::nullopt;
  BillHeader h;
  const auto &cols = hcols();
  for (int i = 0; i < int(cols.size()); ++i) setFrom(h, cols[i], q.value(i));
  const int base = int(cols.size());
  h.acc_index = i32(q.value(base));
  h.book_id = i32(q.value(base + 1));
  h.rem = t(q.value(base + 2));
  return h;
}

QString lineSelectList() {
  QStringList cols{QStringLiteral("auto")};
  for (const auto &c : lcols()) cols << QString::fromLatin1(c.name);
  return cols.join(QStringLiteral(", "));
}

BillLine lineFromValues(const std::function<QVariant(int)> &valueAt) {
  BillLine l;
  l.autoKey = valueAt(0).toLongLong();
  const auto &cols = lcols();
  // auto takes place 0, so column i sits at i + 1: of_no comes from valueAt(1) and fg_send, the
  // last of 31, from valueAt(31).
  for (int i = 0; i < int(cols.size()); ++i) setFrom(l, cols[i], valueAt(i + 1));
  return l;
}

std::vector<QVariant> lineValues(const BillLine &l) {
  std::vector<QVariant> v;
  v.reserve(lcols().size() + 1);
  v.emplace_back(l.autoKey);
  for (const auto &c : lcols()) v.push_back(valueOf(l, c));
  return v;
}

// The inner select gives each line's net, quantity times price less the percent discount: 2 at 50
// with 10 percent is 100 - 10 = 90. The outer select adds up the nets and the tax on them, and
// TotalsRule turns both sums and the bill discount into the header amounts. A NULL quantity or
// price counts as 0, and a NULL discount fails the > 0 test and takes nothing off.
StoredTotals storedTotals(db::Connection &conn, const QString &invNo, int billKind, shop::VatStyle vat,
                          shop::Money billDiscount) {
  // The shop's totals rule for each line, summed by the database. The VAT texts are fixed
  // fragments chosen by the kind and the VAT style.
  static const QString net = QStringLiteral(
      "coalesce(pro_qty, 0) * coalesce(unit_price, 0) - case when discount > 0 then "
      "coalesce(pro_qty, 0) * coalesce(unit_price, 0) * discount / 100.0 else 0 end");
  // Inside, the net already holds the tax: 107 at 7 percent gives 107 - 107 / 1.07 = 7. Otherwise
  // the tax comes on top: 100 at 7 percent gives 7. A kind without VAT sums a constant 0, and a
  // line with a zero or NULL rate adds none.
  const QString tax = !shop::isVatKind(billKind) ? QStringLiteral("0")
                      : vat == shop::VatStyle::Inside
                          ? QStringLiteral("case when l.tax_rate > 0 then l.net - l.net / ((100.0 + l.tax_rate) / 100.0) else 0 end")
                          : QStringLiteral("case when l.tax_rate > 0 then l.net * l.tax_rate / 100.0 else 0 end");
  db::Query q(conn, QStringLiteral("select count(*), sum(l.net), sum(") + tax + QStringLiteral(") from (select ") + net +
                        QStringLiteral(" as net, tax_rate from invoice1 where inv_no = :pinv_no) l"));
  q.bind(":pinv_no", invNo);
  q.open();
  shop::TotalsRule rule(billKind, vat, billDiscount);
  // For a bill with no lines count(*) is 0 but both sums are NULL, which f() reads as 0.
  rule.addSums(f(q.value(1)), f(q.value(2)));
  StoredTotals st;
  st.lines = q.value(0).toInt();
  st.totals = rule.result();
  return st;
}

std::vector<BillLine> loadLines(db::Connection &conn, const QString &invNo) {
  static const QString sql = QStringLiteral("select ") + lineSelectList() +
                             QStringLiteral(" from invoice1 where inv_no = :pinv_no order by auto");
  db::Query q(conn, sql);
  q.bind(":pinv_no", invNo);
  q.open();
  std::vector<BillLine> out;
  const auto valueAt = [&q](int i) { return q.value(i); };
  while (!q.eof()) {
    out.push_back(lineFromValues(valueAt));
    q.next();
  }
  return out;
}

// A missing row is not an error: found stays false and the fields stay empty or 0, so a bill whose
// staff code is gone still opens.
StaffInfo loadStaff(db::Connection &conn, const QString &saleNo) {
  db::Query q(conn, QStringLiteral("select sale_no, sale_name, sale_com from sale where sale_no = :psale_no"));
  q.bind(":psale_no", saleNo);
  q.open();
  StaffInfo s;
  if (q.eof()) return s;
  s.found = true;
  s.sale_no = t(q.value(0));
  s.sale_name = t(q.value(1));
  s.sale_com = f(q.value(2));
  return s;
}

CustomerInfo loadCustomer(db::Connection &conn, const QString &custNo) {
  db::Query q(conn, QStringLiteral(
                        "select cust_no, cust_name, cust_card, cust_birth, cust_group, cust_add1, cust_add2, "
                        "cust_add3, cust_add4, cust_zip, cust_tel, cust_cre, cust_disc, cust_com "
                        "from customer where cust_no = :pcust_no"));
  q.bind(":pcust_no", custNo);
  q.open();
  CustomerInfo c;
  if (q.eof()) return c;
  c.found = true;
  c.cust_no = t(q.value(0));
  c.cust_name = t(q.value(1));
  c.cust_card = t(q.value(2));
  c.cust_birth = t(q.value(3));
  c.cust_group = t(q.value(4));
  c.cust_add1 = t(q.value(5));
  c.cust_add2 = t(q.value(6));
  c.cust_add3 = t(q.value(7));
  c.cust_add4 = t(q.value(8));
  c.cust_zip = t(q.value(9));
  c.cust_tel = t(q.value(10));
  c.cust_cre = t(q.value(11));
  c.cust_disc = f(q.value(12));
  c.cust_com = f(q.value(13));
  return c;
}

BillTotals billTotals(const std::vector<BillLine> &lines, int billKind, shop::VatStyle vat, shop::Money billDiscount) {
  shop::TotalsRule rule(billKind, vat, billDiscount);
  for (const BillLine &l : lines) rule.add(l.pro_qty, l.unit_price, l.discount, l.tax_rate);
  return rule.result();
}

std::optional<OpenedBill> openBill(db::Connection &conn, const QString &invNo, int billKind,
                                   shop::VatStyle vat, bool withLines) {
  // The header comes first because sale_no, cust_no and the stored discount used below are read
  // from it. Without a header nothing else is queried.
  auto h = loadHeader(conn, invNo);
  if (!h) return std::nullopt;
  OpenedBill b;
  b.header = std::move(*h);
  if (withLines) b.lines = loadLines(conn, b.header.inv_no);
  b.staff = loadStaff(conn, b.header.sale_no);
  b.customer = loadCustomer(conn, b.header.cust_no);
  // billKind and vat come from the caller, not from the stored bill, so these amounts follow the
  // caller's settings; the stored total and tax stay as loaded in b.header.
  if (withLines) b.totals = billTotals(b.lines, billKind, vat, b.header.discount);
  return b;
}

void insertHeader(db::Connection &conn, const BillHeader &h) {
  static const QString sql = insertSql("invoice", hcols());
  db::Query q(conn, sql);
  bindColumns(q, h, hcols());
  q.exec();
}

// With requireFgClear a result of 0 means that no bill has the number or that its fg_clear is no
// longer the expected one, so the caller can tell that nothing was written.
int updateHeader(db::Connection &conn, const BillHeader &h, const std::optional<QString> &requireFgClear) {
  static const QString base = [] {
    QStringList sets;
    for (const auto &c : hcols()) {
      if (QLatin1String(c.name) == QLatin1String("inv_no")) continue;
      sets << QString::fromLatin1(c.name) + QStringLiteral(" = :p") + QString::fromLatin1(c.name);
    }
    return QStringLiteral("update invoice set ") + sets.join(", ") + QStringLiteral(" where inv_no = :pinv_no");
  }();
  db::Query q(conn, requireFgClear ? base + QStringLiteral(" and fg_clear = :pold_clear") : base);
  // Binds inv_no as well: it has no place in the set list, but its parameter is the where
  // condition.
  bindColumns(q, h, hcols());
  // A separate parameter from :pfg_clear, since the same statement may set fg_clear to a new value
  // while the condition checks the old one.
  if (requireFgClear) q.bind(":pold_clear", *requireFgClear);
  return q.exec();
}

qint64 insertLine(db::Connection &conn, const BillLine &l) {
  static const QString sql = insertSql("invoice1", lcols());
  // PostgreSQL hands back the key from the insert itself through "returning auto", so that branch
  // uses open() to get a row. The other branch asks SQLite's last_insert_rowid(), which is kept
  // per connection: no other insert may run on conn in between.
  const bool server = conn.engine() == db::Engine::PostgreSQL;
  db::Query q(conn, server ? sql + QStringLiteral(" returning auto") : sql);
  bindColumns(q, l, lcols());
  if (server) {
    q.open();
    return q.value(0).toLongLong();
  }
  q.exec();
  return conn.scalar(QStringLiteral("select last_insert_rowid()")).toLongLong();
}

int updateLine(db::Connection &conn, const BillLine &l) {
  static const QString sql = [] {
    QStringList sets;
    for (const auto &c : lcols()) {
      const QLatin1String n(c.name);
      // A line keeps the bill, date and time it was stored with. The binding loop below skips the
      // same three names; the two tests have to stay alike, so that what is bound matches the
      // parameters in the text.
      if (n == QLatin1String("inv_no") || n == QLatin1String("inv_date") || n == QLatin1String("inv_time")) continue;
      sets << QString::fromLatin1(c.name) + QStringLiteral(" = :p") + QString::fromLatin1(c.name);
    }
    return QStringLiteral("update invoice1 set ") + sets.join(", ") + QStringLiteral(" where auto = :pauto");
  }();
  db::Query q(conn, sql);
  for (const auto &c : lcols()) {
    const QLatin1String n(c.name);
    if (n == QLatin1String("inv_no") || n == QLatin1String("inv_date") || n == QLatin1String("inv_time")) continue;
    q.bind(QStringLiteral(":p") + QString::fromLatin1(c.name), valueOf(l, c));
  }
  q.bind(":pauto", l.autoKey);
  return q.exec();
}

int deleteLine(db::Connection &conn, qint64 autoKey) {
  return conn.exec(QStringLiteral("delete from invoice1 where auto = :pauto"), {{":pauto", autoKey}});
}

int writeTotals(db::Connection &conn, const QString &invNo, const BillTotals &tt) {
  return conn.exec(QStringLiteral("update invoice set total = :ptotal, discount = :pdiscount, tax = :ptax, "
                                  "sum_total = :psum_total where inv_no = :pinv_no"),
                   {{":ptotal", tt.total.value()}, {":pdiscount", tt.discount.value()}, {":ptax", tt.tax.value()},
                    {":psum_total", tt.sum_total.value()}, {":pinv_no", invNo}});
}

} // namespace front
