#include "trade/trade_docs.h"

#include "core/program_globals.h"
#include "front/front_messages.h"
#include "front/header_save.h"
#include "shop/settings.h"
#include "shop/totals.h"
#include "platform/db.h"
#include "platform/db_values.h"
#include "widgets/kit.h"

#include <type_traits>
#include <variant>

namespace trade {

namespace {

const KindInfo kKinds[8] = {
    {"invoice", "invoice1", "customer", "que_inv_n", 1},   {"invoice", "invoice1", "customer", "que_inv_v", 1},
    {"order0", "order1", "supply", "que_ord_n", 2},        {"order0", "order1", "supply", "que_ord_v", 2},
    {"tmpord", "tmpord1", "supply", "que_quo2_n", 3},      {"tmpord", "tmpord1", "supply", "que_quo2_v", 3},
    {"quotation", "quotation1", "customer", "que_quo_n", 4}, {"quotation", "quotation1", "customer", "que_quo_v", 4},
};

// A column of a record: its name and the member that holds its value.
template <class R>
struct Field {
  const char *name;
  std::variant<QString R::*, shop::Money R::*, double R::*, int R::*> member;
};

// The header and line columns in the order of their insert statements.
const Field<Header> kHeaderFields[] = {
    {"inv_no", &Header::inv_no},       {"of_no", &Header::of_no},         {"ret_no", &Header::ret_no},
    {"ref_bill", &Header::ref_bill},   {"p_bill", &Header::p_bill},       {"inv_type", &Header::inv_type},
    {"inv_date", &Header::inv_date},   {"inv_time", &Header::inv_time},   {"warn_date", &Header::warn_date},
    {"ret_date", &Header::ret_date},   {"cust_no", &Header::cust_no},     {"cust_name", &Header::cust_name},
    {"sale_no", &Header::sale_no},     {"sale_name", &Header::sale_name}, {"ref_order", &Header::ref_order},
    {"tax_rate", &Header::tax_rate},   {"total", &Header::total},         {"tax", &Header::tax},
    {"sum_total", &Header::sum_total}, {"due_date", &Header::due_date},   {"get_bill", &Header::get_bill},
    {"fg_bill", &Header::fg_bill},     {"get_money", &Header::get_money}, {"fg_money", &Header::fg_money},
    {"money_ok", &Header::money_ok},   {"fg_ok", &Header::fg_ok},         {"cust_cre", &Header::cust_cre},
    {"cust_disc", &Header::cust_disc}, {"earn", &Header::earn},           {"discount", &Header::discount},
    {"fp", &Header::fp},               {"fg_end", &Header::fg_end},       {"fg_bye", &Header::fg_bye},
};

const Field<Line> kLineFields[] = {
    {"inv_no", &Line::inv_no},         {"of_no", &Line::of_no},       {"inv_date", &Line::inv_date},
    {"inv_time", &Line::inv_time},     {"cust_no", &Line::cust_no},   {"pro_no", &Line::pro_no},
    {"pro_name", &Line::pro_name},     {"attrib", &Line::attrib},     {"attrib2", &Line::attrib2},
    {"pro_qty", &Line::pro_qty},       {"pro_unit", &Line::pro_unit}, {"unit_price", &Line::unit_price},
    {"earn", &Line::earn},             {"warn_date", &Line::warn_date}, {"discount", &Line::discount},
    {"v_status", &Line::v_status},     {"price", &Line::price},       {"s_price", &Line::s_price},
    {"fg_bill", &Line::fg_bill},       {"p_bill", &Line::p_bill},     {"tax_rate", &Line::tax_rate},
    {"tax", &Line::tax},               {"total", &Line::total},       {"cut_stock", &Line::cut_stock},
    {"stk_post", &Line::stk_post},
};

template <class R, std::size_t N>
QStringList namesOf(const Field<R> (&fields)[N]) {
  QStringList out;
  for (const Field<R> &f : fields) out << QString::fromLatin1(f.name);
  return out;
}

// Texts read NULL as ""; numbers read NULL or a text that is no number as 0 (the marks as whole
// numbers).
template <class R, std::size_t N>
R recordFrom(const Field<R> (&fields)[N], const std::function<QVariant(const QString &)> &valueOf) {
  R r;
  for (const Field<R> &f : fields) {
    const QVariant v = valueOf(QString::fromLatin1(f.name));
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(r.*member)>;
          if constexpr (std::is_same_v<T, QString>) r.*member = db::textOf(v);
          else if constexpr (std::is_same_v<T, int>) r.*member = int(widgets::variantNumber(v));
          else r.*member = widgets::variantNumber(v);
        },
        f.member);
  }
  return r;
}

// The values as they are bound: numbers always as a number (never ''), amounts as their value.
template <class R, std::size_t N>
std::vector<QVariant> valuesOf(const Field<R> (&fields)[N], const R &r) {
  std::vector<QVariant> out;
  out.reserve(N);
  for (const Field<R> &f : fields) {
    std::visit(
        [&](auto member) {
          using T = std::remove_cvref_t<decltype(r.*member)>;
          if constexpr (std::is_same_v<T, shop::Money>) out.emplace_back((r.*member).value());
          else out.emplace_back(r.*member);
        },
        f.member);
  }
  return out;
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
  static const QStringList c = namesOf(kHeaderFields);
  return c;
}

const QStringList &lineColumns() {
  static const QStringList c = namesOf(kLineFields);
  return c;
}

Header headerFrom(const std::function<QVariant(const QString &)> &valueOf) { return recordFrom(kHeaderFields, valueOf); }
Line lineFrom(const std::function<QVariant(const QString &)> &valueOf) { return recordFrom(kLineFields, valueOf); }
std::vector<QVariant> headerValues(const Header &h) { return valuesOf(kHeaderFields, h); }
std::vector<QVariant> lineValues(const Line &l) { return valuesOf(kLineFields, l); }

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
  return headerFrom([&](const QString &c) { return q.value(c); });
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
    Line l = lineFrom([&](const QString &c) { return q.value(c); });
    l.autoKey = qint64(widgets::variantNumber(q.value("auto")));
    out.push_back(l);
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
    h.inv_no = number;
    h.p_bill = front::billingKey(h.due_date, h.due_date, number, h.cust_no);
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
    q.bind(":pkey", h.inv_no);
  }
  const std::vector<QVariant> values = headerValues(h);
  for (int i = 0; i < cols.size(); ++i) q.bind(":p" + cols[i], values[i]);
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

shop::Money batchStock(db::Connection &conn, const QString &proNo, const QString &batch) {
  const std::vector<std::pair<QString, QVariant>> in = {{":ppro_no", proNo}, {":pattrib", batch}, {":pstk_post", 2}};
  const std::vector<std::pair<QString, QVariant>> out = {{":ppro_no", proNo}, {":pattrib", batch}, {":pstk_post", 1}};
  const shop::Money bought = widgets::variantNumber(conn.scalar(
      "select sum(pro_qty) from order1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post", in));
  const shop::Money sold = widgets::variantNumber(conn.scalar(
      "select sum(pro_qty) from invoice1 where pro_no = :ppro_no and attrib = :pattrib and stk_post = :pstk_post", out));
  return bought - sold;
}

shop::Money batchPurchasePrice(db::Connection &conn, const QString &proNo, const QString &batch) {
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

front::BillTotals totalsOf(const std::vector<Line> &lines, int kind, const QString &typeVat, shop::Money billDiscount) {
  shop::TotalsRule rule(kind, shop::vatStyleOf(typeVat), billDiscount);
  for (const Line &l : lines) rule.add(l.pro_qty, l.unit_price, l.discount, l.tax_rate);
  return rule.result();
}

namespace {
// The totals of the stored lines, reading only the four values the rule needs.
front::BillTotals storedTotals(db::Connection &conn, int kind, const QString &invNo, const QString &typeVat,
                               shop::Money billDiscount) {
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
  const std::vector<QVariant> values = lineValues(line);
  db::Query q(conn);
  if (how.add) {
    QStringList params;
    for (const QString &c : cols) params << ":p" + c;
    q.add(QStringLiteral("insert into ") + k.lines + QStringLiteral(" (") + cols.join(", ") + QStringLiteral(")"));
    q.add(QStringLiteral(" values (") + params.join(", ") + QStringLiteral(")"));
    for (int i = 0; i < cols.size(); ++i) q.bind(":p" + cols[i], values[i]);
  } else {
    QStringList sets;
    for (const QString &c : cols)
      if (c != "inv_no") sets << c + "=:p" + c;
    q.add(QStringLiteral("update ") + k.lines + QStringLiteral(" set ") + sets.join(", "));
    q.add(" where auto = :pauto ");
    for (int i = 0; i < cols.size(); ++i)
      if (cols[i] != "inv_no") q.bind(":p" + cols[i], values[i]);
    q.bind(":pauto", line.autoKey);
  }
  if (q.exec() == 0) throw front::ChangedElsewhere();
  if (how.add && isPurchaseKind(kind) && !how.lotDefault.isNull())
    conn.exec("update product set lot_default = :plot_default where pro_no = :ppro_no",
              {{":plot_default", how.lotDefault}, {":ppro_no", line.pro_no}});
  const front::BillTotals t = storedTotals(conn, kind, line.inv_no, how.typeVat, how.billDiscount);
  writeHeaderTotals(conn, kind, line.inv_no, t);
  return t;
}

front::BillTotals deleteLine(db::Connection &conn, int kind, const Line &line, shop::Money billDiscount,
                             const QString &typeVat) {
  if (conn.exec(QStringLiteral("delete from ") + kindInfo(kind).lines + QStringLiteral(" where auto = :pauto"),
                {{":pauto", line.autoKey}}) == 0)
    throw front::ChangedElsewhere();
  const front::BillTotals t = storedTotals(conn, kind, line.inv_no, typeVat, billDiscount);
  writeHeaderTotals(conn, kind, line.inv_no, t);
  return t;
}

} // namespace trade
