#include "trade/trade_docs.h"

#include "core/program_globals.h"
#include "front/front_messages.h"
#include "front/header_save.h"
#include "shop/settings.h"
#include "shop/totals.h"
#include "platform/db.h"
#include "platform/db_values.h"
#include "widgets/kit.h"

#include <QSet>

namespace trade {

namespace {

const KindInfo kKinds[8] = {
    {"invoice", "invoice1", "customer", "que_inv_n", 1},   {"invoice", "invoice1", "customer", "que_inv_v", 1},
    {"order0", "order1", "supply", "que_ord_n", 2},        {"order0", "order1", "supply", "que_ord_v", 2},
    {"tmpord", "tmpord1", "supply", "que_quo2_n", 3},      {"tmpord", "tmpord1", "supply", "que_quo2_v", 3},
    {"quotation", "quotation1", "customer", "que_quo_n", 4}, {"quotation", "quotation1", "customer", "que_quo_v", 4},
};

const QSet<QString> &numericColumns() {
  static const QSet<QString> s = {"tax_rate", "total",   "tax",     "sum_total", "fg_bill", "fg_money", "fg_ok",
                                  "cust_disc", "earn",   "discount", "pro_qty",  "unit_price", "price", "s_price",
                                  "stk_post",  "auto"};
  return s;
}

// A value as it is bound: numeric columns always get a number (never ''), texts an empty text
// rather than NULL.
QVariant bindValue(const QString &col, const QVariant &v) {
  if (numericColumns().contains(col)) {
    if (col == "fg_bill" || col == "fg_money" || col == "fg_ok") return int(widgets::variantNumber(v));
    return widgets::variantNumber(v);
  }
  return db::textOf(v);
}

Record readRecord(const db::Query &q, const QStringList &cols) {
  Record r;
  for (const QString &c : cols) {
    const QVariant v = q.value(c);
    r.v.insert(c, numericColumns().contains(c) ? QVariant(widgets::variantNumber(v))
                                               : QVariant(db::textOf(v)));
  }
  return r;
}

QString keyCondition(const QString &installId) {
  return db::Dialect(installId).substr(QStringLiteral("inv_no"), 1, 5) + QStringLiteral(" = :phead");
}

} // namespace

const KindInfo &kindInfo(int kind) { return kKinds[(kind >= 1 && kind <= 8 ? kind : 8) - 1]; }

int finalKind(int seed, const QString &haveVat) {
  if ((seed == 1 || seed == 3 || seed == 5 || seed == 7) && haveVat == QLatin1String("1")) return seed + 1;
  return seed;
}

QString kindHead(const shop::Prefixes &p, int kind) { return shop::head(p, shop::kindFamily(kind)); }

const QStringList &headerColumns() {
  static const QStringList c = {"inv_no",   "of_no",     "ret_no",    "ref_bill",  "p_bill",   "inv_type", "inv_date",
                                "inv_time", "warn_date", "ret_date",  "cust_no",   "cust_name", "sale_no", "sale_name",
                                "ref_order", "tax_rate", "total",     "tax",       "sum_total", "due_date", "get_bill",
                                "fg_bill",  "get_money", "fg_money",  "money_ok",  "fg_ok",    "cust_cre", "cust_disc",
                                "earn",     "discount",  "fp",        "fg_end",    "fg_bye"};
  return c;
}

const QStringList &lineColumns() {
  static const QStringList c = {"inv_no",  "of_no",    "inv_date", "inv_time",  "cust_no", "pro_no",   "pro_name",
                                "attrib",  "attrib2",  "pro_qty",  "pro_unit",  "unit_price", "earn",  "warn_date",
                                "discount", "v_status", "price",   "s_price",   "fg_bill", "p_bill",   "tax_rate",
                                "tax",     "total",    "cut_stock", "stk_post"};
  return c;
}

double Record::n(const QString &c) const { return widgets::variantNumber(v.value(c)); }

int countDocuments(db::Connection &conn, int kind, const QString &head) {
  // Dialect fragments only; the head is bound.
  db::Query q(conn);
  q.add(QStringLiteral("select count(*) from ") + kindInfo(kind).header);
  q.add(QStringLiteral(" where ") + keyCondition(globals().install_id));
  q.bind(":phead", head);
  q.open();
  return q.eof() ? 0 : q.value(0).toInt();
}

std::optional<QString> documentAt(db::Connection &conn, int kind, const QString &head, int position) {
  const db::Dialect d(globals().install_id);
  db::Query q(conn);
  q.add(QStringLiteral("select inv_no, inv_date, cust_name from ") + kindInfo(kind).header);
  q.add(QStringLiteral(" where ") + keyCondition(d.id));
  q.add(" order by inv_no ");
  q.add(d.rowAtOffset(":poffset"));
  q.bind(":phead", head);
  q.bind(":poffset", qMax(0, position));
  q.open();
  if (q.eof()) return std::nullopt;
  return q.str("inv_no");
}

int positionOf(db::Connection &conn, int kind, const QString &head, const QString &invNo) {
  db::Query q(conn);
  q.add(QStringLiteral("select count(*) from ") + kindInfo(kind).header);
  q.add(QStringLiteral(" where ") + keyCondition(globals().install_id) + QStringLiteral(" and inv_no < :pinv_no"));
  q.bind(":phead", head);
  q.bind(":pinv_no", invNo);
  q.open();
  return q.eof() ? 0 : q.value(0).toInt();
}

std::optional<Header> loadHeader(db::Connection &conn, int kind, const QString &invNo) {
  db::Query q(conn);
  q.add(QStringLiteral("select ") + headerColumns().join(", ") + QStringLiteral(" from ") + kindInfo(kind).header);
  q.add(" where inv_no = :pinv_no ");
  q.bind(":pinv_no", invNo);
  q.open();
  if (q.eof()) return std::nullopt;
  return readRecord(q, headerColumns());
}

std::vector<Line> loadLines(db::Connection &conn, int kind, const QString &invNo) {
  QStringList cols = lineColumns();
  cols.prepend("auto");
  db::Query q(conn);
  q.add(QStringLiteral("select ") + cols.join(", ") + QStringLiteral(" from ") + kindInfo(kind).lines);
  q.add(" where inv_no = :pinv_no order by auto ");
  q.bind(":pinv_no", invNo);
  q.open();
  std::vector<Line> out;
  while (!q.eof()) {
    out.push_back(readRecord(q, cols));
    q.next();
  }
  return out;
}

std::optional<Party> loadParty(db::Connection &conn, int kind, const QString &code) {
  db::Query q(conn);
  q.add(QStringLiteral("select cust_no, cust_name, cust_card, cust_birth, cust_group, cust_cre, cust_disc, cust_add1, "
                       "cust_add2, cust_add4, cust_zip, cust_tel, cust_fax from ") +
        kindInfo(kind).party);
  q.add(" where cust_no = :pcust_no ");
  q.bind(":pcust_no", code);
  q.open();
  if (q.eof()) return std::nullopt;
  Party p;
  p.cust_no = q.str("cust_no");
  p.cust_name = q.str("cust_name");
  p.cust_card = q.str("cust_card");
  p.cust_birth = q.str("cust_birth");
  p.cust_group = q.str("cust_group");
  p.cust_cre = q.str("cust_cre");
  p.cust_disc = widgets::variantNumber(q.value("cust_disc"));
  p.cust_add1 = q.str("cust_add1");
  p.cust_add2 = q.str("cust_add2");
  p.cust_add4 = q.str("cust_add4");
  p.cust_zip = q.str("cust_zip");
  p.cust_tel = q.str("cust_tel");
  p.cust_fax = q.str("cust_fax");
  return p;
}

QString staffNoOf(db::Connection &conn, const QString &name) {
  db::Query q(conn, "select sale_no, sale_name from sale");
  q.open();
  while (!q.eof()) {
    if (q.str("sale_name").compare(name, Qt::CaseInsensitive) == 0) return q.str("sale_no");
    q.next();
  }
  return {};
}

void saveHeader(db::Connection &conn, int kind, Header &header, bool add, const front::NumberPlan &plan) {
  const KindInfo &k = kindInfo(kind);
  const QStringList &cols = headerColumns();
  Header h = header;
  if (add) {
    const QString number = front::takeNumber(conn, plan, k.counter);
    h.set("inv_no", number);
    h.set("p_bill", front::billingKey(h.s("due_date"), h.s("due_date"), number, h.s("cust_no")));
  }
  db::Query q(conn);
  if (add) {
    QStringList params;
    for (const QString &c : cols) params << ":p" + c;
    q.add(QStringLiteral("insert into ") + k.header + QStringLiteral(" (") + cols.join(", ") + QStringLiteral(")"));
    q.add(QStringLiteral(" values (") + params.join(", ") + QStringLiteral(")"));
  } else {
    QStringList sets;
    for (const QString &c : cols) sets << c + "=:p" + c;
    q.add(QStringLiteral("update ") + k.header + QStringLiteral(" set ") + sets.join(", "));
    q.add(" where inv_no = :pkey ");
    q.bind(":pkey", h.s("inv_no"));
  }
  for (const QString &c : cols) q.bind(":p" + c, bindValue(c, h.v.value(c)));
  // An edit of a document that another workstation deleted meanwhile changes no row: no success.
  if (q.exec() == 0) throw front::ChangedElsewhere();
  header = h;
}

void deleteHeader(db::Connection &conn, int kind, const QString &invNo) {
  conn.exec(QStringLiteral("delete from ") + kindInfo(kind).header + QStringLiteral(" where inv_no = :pinv_no"),
            {{":pinv_no", invNo}});
}

void rebuildCounters(db::Connection &conn, const shop::Prefixes &p, const QString &installId) {
  QString found[9];
  for (int kind = 1; kind <= 8; ++kind) {
    db::Query q(conn);
    q.add(QStringLiteral("select inv_no from ") + kindInfo(kind).header);
    q.add(QStringLiteral(" where ") + keyCondition(installId));
    q.add(" order by inv_no desc ");
    q.bind(":phead", kindHead(p, kind));
    q.open();
    found[kind] = q.eof() ? QString() : q.str("inv_no");
  }
  db::Query u(conn);
  u.add(" update que set que_srv_n=:pque_srv_n, que_srv_v=:pque_srv_v, ");
  u.add(" que_ord_n=:pque_ord_n, que_ord_v=:pque_ord_v, que_quo_n=:pque_quo_n, que_quo_v=:pque_quo_v, ");
  u.add(" que_inv_n=:pque_inv_n, que_inv_v=:pque_inv_v, que_quo2_n=:pque_quo2_n, que_quo2_v=:pque_quo2_v ");
  u.add(" where que_id = :pque_id ");
  u.bind(":pque_srv_n", QStringLiteral("0"));
  u.bind(":pque_srv_v", QStringLiteral("0"));
  for (int kind = 1; kind <= 8; ++kind) u.bind(":p" + kindInfo(kind).counter, found[kind]);
  u.bind(":pque_id", 1);
  u.exec();
}

double batchStock(db::Connection &conn, const QString &proNo, const QString &batch) {
  const std::vector<std::pair<QString, QVariant>> in = {{":ppro_no", proNo}, {":pattrib", batch}, {":pstk_post", 2}};
  const std::vector<std::pair<QString, QVariant>> out = {{":ppro_no", proNo}, {":pattrib", batch}, {":pstk_post", 1}};
  const double bought = widgets::variantNumber(conn.scalar(
      "select sum(pro_qty) from order1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post", in));
  const double sold = widgets::variantNumber(conn.scalar(
      "select sum(pro_qty) from invoice1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post", out));
  return bought - sold;
}

double batchPurchasePrice(db::Connection &conn, const QString &proNo, const QString &batch) {
  db::Query q(conn);
  q.add("select unit_price from order1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post");
  q.add(" order by auto ");
  q.bind(":ppro_no", proNo);
  q.bind(":pattrib", batch);
  q.bind(":pstk_post", 2);
  q.open();
  return q.eof() ? 0.0 : widgets::variantNumber(q.value(0));
}

bool batchExists(db::Connection &conn, const QString &proNo, const QString &batch) {
  return !conn
              .scalar("select inv_no from order1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post",
                      {{":ppro_no", proNo}, {":pattrib", batch}, {":pstk_post", 2}})
              .isNull();
}

front::BillTotals totalsOf(const std::vector<Line> &lines, int kind, const QString &typeVat, double billDiscount) {
  shop::TotalsRule rule(kind, shop::vatStyleOf(typeVat), billDiscount);
  for (const Line &l : lines) rule.add(l.n("pro_qty"), l.n("unit_price"), l.n("discount"), l.n("tax_rate"));
  return rule.result();
}

namespace {
// The totals of the stored lines, reading only the four values the rule needs.
front::BillTotals storedTotals(db::Connection &conn, int kind, const QString &invNo, const QString &typeVat,
                               double billDiscount) {
  shop::TotalsRule rule(kind, shop::vatStyleOf(typeVat), billDiscount);
  db::Query q(conn);
  q.add(QStringLiteral("select pro_qty, unit_price, discount, tax_rate from ") + kindInfo(kind).lines);
  q.add(" where inv_no = :pinv_no order by auto ");
  q.bind(":pinv_no", invNo);
  q.open();
  while (!q.eof()) {
    rule.add(widgets::variantNumber(q.value(0)), widgets::variantNumber(q.value(1)), widgets::variantNumber(q.value(2)),
             widgets::variantNumber(q.value(3)));
    q.next();
  }
  return rule.result();
}

void writeHeaderTotals(db::Connection &conn, int kind, const QString &invNo, const front::BillTotals &t) {
  const int n = conn.exec(QStringLiteral("update ") + kindInfo(kind).header +
                              QStringLiteral(" set total=:ptotal, discount=:pdiscount, tax=:ptax, sum_total=:psum_total "
                                             "where inv_no=:pinv_no"),
                          {{":ptotal", t.total.value()},
                           {":pdiscount", t.discount.value()},
                           {":ptax", t.tax.value()},
                           {":psum_total", t.sum_total.value()},
                           {":pinv_no", invNo}});
  // The header was deleted on another workstation: the line must not stay without it.
  if (n == 0) throw front::ChangedElsewhere();
}
} // namespace

front::BillTotals saveLine(db::Connection &conn, int kind, Line &line, const LineSave &how) {
  const KindInfo &k = kindInfo(kind);
  const QStringList &cols = lineColumns();
  db::Query q(conn);
  if (how.add) {
    QStringList params;
    for (const QString &c : cols) params << ":p" + c;
    q.add(QStringLiteral("insert into ") + k.lines + QStringLiteral(" (") + cols.join(", ") + QStringLiteral(")"));
    q.add(QStringLiteral(" values (") + params.join(", ") + QStringLiteral(")"));
    for (const QString &c : cols) q.bind(":p" + c, bindValue(c, line.v.value(c)));
  } else {
    QStringList sets;
    for (const QString &c : cols)
      if (c != "inv_no") sets << c + "=:p" + c;
    q.add(QStringLiteral("update ") + k.lines + QStringLiteral(" set ") + sets.join(", "));
    q.add(" where auto = :pauto ");
    for (const QString &c : cols)
      if (c != "inv_no") q.bind(":p" + c, bindValue(c, line.v.value(c)));
    q.bind(":pauto", line.autoKey());
  }
  if (q.exec() == 0) throw front::ChangedElsewhere();
  if (how.add && isPurchaseKind(kind) && !how.lotDefault.isNull())
    conn.exec("update product set lot_default = :plot_default where pro_no = :ppro_no",
              {{":plot_default", how.lotDefault}, {":ppro_no", line.s("pro_no")}});
  const front::BillTotals t = storedTotals(conn, kind, line.s("inv_no"), how.typeVat, how.billDiscount);
  writeHeaderTotals(conn, kind, line.s("inv_no"), t);
  return t;
}

front::BillTotals deleteLine(db::Connection &conn, int kind, const Line &line, double billDiscount,
                             const QString &typeVat) {
  if (conn.exec(QStringLiteral("delete from ") + kindInfo(kind).lines + QStringLiteral(" where auto = :pauto"),
                {{":pauto", line.autoKey()}}) == 0)
    throw front::ChangedElsewhere();
  const front::BillTotals t = storedTotals(conn, kind, line.s("inv_no"), typeVat, billDiscount);
  writeHeaderTotals(conn, kind, line.s("inv_no"), t);
  return t;
}

} // namespace trade
