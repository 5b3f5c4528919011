/*
 * Reads and writes the sales, purchase, order and quotation documents kept in the embedded file. A
 * kind from 1 to 8 picks tables, counter column and number head through kindInfo and head, and the
 * SQL text is put together from those names. A new document first gets its number from
 * nextDocumentNumber, which may ask the user, and saveHeader then stores header, counter and
 * device state together. Line changes go through saveLine or deleteLine, which recompute the
 * header's totals from the stored lines before committing. The functions that write raise DbError
 * when the document row they aim at is not there, and leave without a commit.
 */
#include "embedded_entry/work_store.h"
#include "core/orvyfunc.h"
#include "embedded_entry/embedded_db.h"
#include "front/numbering.h"
#include "shop/document_heads.h"
#include "shop/stock.h"
#include "shop/totals.h"
#include "platform/dialogs.h"

#include <cmath>

namespace work {

namespace {

// Digit text is bound as a number and other text as trimmed text, so " 07 " becomes 7 and "A1"
// stays "A1". The device lookups and updates below go through here, so one device is matched by
// the same key everywhere.
QVariant deviceKey(const QString &device) {
  bool ok = false;
  const qlonglong n = device.trimmed().toLongLong(&ok);
  return ok ? QVariant(n) : QVariant(device.trimmed());
}

// Checks character by character because toLongLong is too lenient: "+01007" converts to a number
// but is refused here, while "001007" passes. Digits outside ASCII are refused as well.
bool sixDigits(const QString &t) {
  if (t.size() != 6) return false;
  for (QChar c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

} // namespace

const KindInfo &kindInfo(int kind) {
  static const QString cust = QStringLiteral("customer"), supp = QStringLiteral("supply");
  static const QString custNo = QStringLiteral("รหัสลูกค้า"), custName = QStringLiteral("ชื่อลูกค้า");
  static const QString suppNo = QStringLiteral("รหัสผู้ขาย"), suppName = QStringLiteral("ชื่อผู้ขาย");
  static const QString buyNo = QStringLiteral("รหัสผู้ซื้อ"), buyName = QStringLiteral("ชื่อผู้ซื้อ");
  // Slot 0 is empty so that the kind itself is the index. The two kinds of a pair share header and
  // lines tables and differ in the counter column. Table and column names cannot be bound as SQL
  // parameters, so callers splice these strings into statements; they must stay plain identifiers.
  static const KindInfo k[9] = {
      {},
      {"invoice", "invoice1", "que_inv_n", cust, custNo, custName,
       QStringLiteral("ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER")},
      {"invoice", "invoice1", "que_inv_v", cust, custNo, custName, QStringLiteral("ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ")},
      {"order0", "order1", "que_ord_n", supp, suppNo, suppName, QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ")},
      {"order0", "order1", "que_ord_v", supp, suppNo, suppName, QStringLiteral("ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม")},
      {"tmpord", "tmpord1", "que_quo2_n", supp, suppNo, suppName, QStringLiteral("ใบสั่งซื้อสินค้า")},
      {"tmpord", "tmpord1", "que_quo2_v", supp, suppNo, suppName, QStringLiteral("ใบสั่งซื้อสินค้า")},
      {"quotation", "quotation1", "que_quo_n", cust, buyNo, buyName, QStringLiteral("ใบเสนอราคา")},
      {"quotation", "quotation1", "que_quo_v", cust, buyNo, buyName, QStringLiteral("ใบเสนอราคา")},
  };
  return k[(kind >= 1 && kind <= 8) ? kind : 1];
}

// Example: base kind 3 with VAT gives 4, without VAT it stays 3. An even kind is returned as it
// is, so passing a result back in does not shift it again.
int finalKind(int baseKind, shop::VatSystem vat) {
  if (baseKind != 1 && baseKind != 3 && baseKind != 5 && baseKind != 7) return baseKind;
  return vat == shop::VatSystem::With ? baseKind + 1 : baseKind;
}

Settings loadSettings(db::Connection &conn) {
  Settings s;
  // Assigns only the base part of s; the scale belongs to the derived type and is filled
  // separately by the next statement.
  static_cast<shop::Settings &>(s) = shop::Settings::read(conn);
  s.scale = shop::loadPriceLevels(conn).scale;
  return s;
}

QString head(const Settings &s, int kind) {
  // Unlike kindInfo there is no fallback to kind 1: the head is empty, and numberAfter then
  // refuses whatever first number is typed, because it wants a head of five characters.
  if (kind < 1 || kind > 8) return {};
  // The embedded file's own heads: its prefix1 to prefix4, and the fixed "TORD" and "TQUO".
  shop::Prefixes p;
  for (int i = 1; i <= 4; ++i) p.prefix[i] = s.prefixes.prefix[i];
  p.prefix[5] = p.prefix[6] = QStringLiteral("TORD");
  p.prefix[7] = QStringLiteral("TQUO");
  return shop::head(p, shop::kindFamily(kind));
}

QStringList deviceList(db::Connection &conn, const QString &state) {
  db::Query q(conn);
  q.add(" select acc_index from accessory ");
  // "0" and "1" select exactly that state; other text, including an empty one, lists everything
  // but state "2". A row whose fg_use is NULL matches neither form, since SQL comparisons with
  // NULL are not true.
  if (state == QLatin1String("0") || state == QLatin1String("1"))
    q.add(" where fg_use = :pfg_use ").bind(":pfg_use", state);
  else
    q.add(" where fg_use <> :pfg_use ").bind(":pfg_use", QStringLiteral("2"));
  q.add(" order by acc_index ");
  q.open();
  QStringList out;
  for (; !q.eof(); q.next()) out << q.value(0).toString();
  return out;
}

QString deviceName(db::Connection &conn, const QString &device) {
  if (device.trimmed().isEmpty()) return {};
  return conn.scalar(" select accessory_name from accessory where acc_index = :paccessory_no ",
                     {{":paccessory_no", deviceKey(device)}})
      .toString();
}

bool deviceExists(db::Connection &conn, const QString &device) {
  if (device.trimmed().isEmpty()) return false;
  return conn.scalar(" select count(*) from accessory where acc_index = :pacc_index ", {{":pacc_index", deviceKey(device)}})
             .toInt() > 0;
}

// A column that is missing, NULL or not readable as a number counts as 0, so money() gives 0 for
// it too. Use v directly where empty and zero must be told apart.
double Header::num(const QString &c) const {
  bool ok = false;
  const double d = v.value(c).toDouble(&ok);
  return ok ? d : 0.0;
}

const QStringList &headerColumns() {
  // Taken once from the definition of table invoice and used for the header tables of all kinds,
  // so order0, tmpord and quotation must have these columns as well. A column added to invoice
  // alone would break loading and saving of the others.
  static const QStringList cols = [] {
    QStringList out;
    for (const schema::Column &c : embedded::definition().table("invoice")->columns) out << c.name;
    return out;
  }();
  return cols;
}

Header loadHeader(db::Connection &conn, int kind, const QString &invNo) {
  Header h;
  db::Query q(conn);
  q.add(QStringLiteral(" select * from %1 where inv_no = :p_inv_no ").arg(kindInfo(kind).header)).bind(":p_inv_no", invNo);
  q.open();
  // Without a row the keys are still inserted, with empty values, so a new record already holds
  // the full set of columns that saveHeader binds.
  for (const QString &c : headerColumns()) h.v.insert(c, q.eof() ? QVariant() : q.value(c));
  h.exists = !q.eof();
  return h;
}

// The order by auto gives the lines a stable order from one load to the next.
std::vector<front::BillLine> loadLines(db::Connection &conn, int kind, const QString &invNo) {
  std::vector<front::BillLine> out;
  db::Query q(conn);
  q.add(QStringLiteral(" select * from %1 where inv_no = :m_inv_no order by auto ").arg(kindInfo(kind).lines))
      .bind(":m_inv_no", invNo);
  q.open();
  for (; !q.eof(); q.next()) {
    front::BillLine l;
    // saveLine decides by this key: 0 inserts a new row, any other value updates the stored row.
    // Copying a loaded line to make a new one therefore needs the key set back to 0.
    l.autoKey = q.value("auto").toLongLong();
    l.inv_no = q.str("inv_no");
    l.cust_no = q.str("cust_no");
    l.pro_no = q.str("pro_no");
    l.pro_name = q.str("pro_name");
    l.pro_type = q.value("pro_type").toInt();
    l.accessory_no = q.str("accessory_no");
    l.attrib = q.str("attrib");
    l.attrib2 = q.str("attrib2");
    l.pro_qty = q.num("pro_qty");
    l.pro_unit = q.str("pro_unit");
    l.unit_price = q.num("unit_price");
    l.earn = q.num("earn");
    l.warn_date = q.str("warn_date");
    l.discount = q.num("discount");
    l.v_status = q.str("v_status");
    l.price = q.num("price");
    l.s_price = q.num("s_price");
    l.fg_bill = q.value("fg_bill").toInt();
    l.p_bill = q.str("p_bill");
    l.tax_rate = q.num("tax_rate");
    l.tax = q.num("tax");
    l.total = q.num("total");
    l.cut_stock = q.str("cut_stock");
    l.stk_post = q.num("stk_post");
    l.per_no = q.str("per_no");
    l.fg_send = q.str("fg_send");
    out.push_back(l);
  }
  return out;
}

QString dateTimeText(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Tries the stored form first, then ISO, so "2024-01-05T10:30:00" is read too. Text that fits
// neither gives an invalid time, which minutesText turns into empty text.
QDateTime parseDateTime(const QString &text) {
  QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!t.isValid()) t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
  return t;
}

QString minutesText(const QDateTime &from, const QDateTime &to) {
  if (!from.isValid() || !to.isValid()) return {};
  // Part minutes are dropped: 119 seconds give 1. The English locale adds the thousands comma
  // whatever the system locale is, so 90000 seconds show as "1,500".
  const qint64 minutes = std::llabs(from.secsTo(to)) / 60;
  return QLocale(QLocale::English).toString(minutes);
}

// Only quantity, unit price, discount and tax rate of each line go into the rule. The price, tax
// and total stored on the line are not read, so a stale amount there cannot reach the header.
front::BillTotals computeTotals(const std::vector<front::BillLine> &lines, int kind, const QString &typeVat,
                                shop::Money headerDiscount) {
  shop::TotalsRule rule(kind, shop::vatStyleOf(typeVat), headerDiscount);
  for (const front::BillLine &l : lines) rule.add(l.pro_qty, l.unit_price, l.discount, l.tax_rate);
  return rule.result();
}

// May open an input box and messages, so call it with no transaction open; otherwise the file
// would stay locked while the user types.
NumberPlan numberAfter(const QString &last, const QString &h) {
  NumberPlan p;
  // Also taken when the counter carries another head, for instance after the prefix settings
  // changed: the running number then starts afresh from what the user types.
  if (last.left(5) != h || last.size() < 5) {
    const QString typed = dlg::InputBox(msgs::firstCaption, msgs::firstPrompt, QStringLiteral("000001"));
    bool integer = false;
    typed.toLongLong(&integer);
    const bool digits = sixDigits(typed);
    // The two checks are separate and can both speak: "12a" brings both messages, "12345" only the
    // one about length, "+12345" only the one about digits.
    if (!digits && (!integer || typed.contains('+') || typed.contains('-'))) dlg::ShowMessage(msgs::firstNotNumber);
    if (typed.size() != 6) dlg::ShowMessage(msgs::firstNotSix);
    // number is filled in even when ok is false, so callers must test ok before using it. With
    // head "ABCD1" and "001007" typed, the result is "ABCD1001007".
    p.ok = digits && h.size() == 5;
    p.number = h + typed;
    return p;
  }
  p.number = front::incrementNumber(last);
  p.ok = !p.number.isEmpty();
  if (!p.ok) dlg::ShowMessage(msgs::numberUnusable);
  return p;
}

// Only reads the counter; nothing is reserved. The counter moves when saveHeader stores the new
// document, so asking again before that save starts from the same value.
NumberPlan nextDocumentNumber(db::Connection &conn, const Settings &s, int kind) {
  const QString counter = conn.scalar(QStringLiteral(" select %1 from que ").arg(kindInfo(kind).counter)).toString();
  return numberAfter(counter, head(s, kind));
}

void saveHeader(db::Connection &conn, const SaveRequest &r) {
  const KindInfo &k = kindInfo(r.kind);
  const QStringList &cols = headerColumns();
  db::Transaction t(conn);
  if (r.add) {
    // The counter holds the full number of the last document, head included, which is what
    // numberAfter compares and counts on from.
    conn.exec(QStringLiteral(" update que set %1 = :pno where que_srv_n = :psrv ").arg(k.counter),
              {{":pno", r.record.str("inv_no")}, {":psrv", QStringLiteral("0")}});
    QStringList params;
    for (const QString &c : cols) params << ":p" + c;
    db::Query q(conn);
    q.add(QStringLiteral(" insert into %1 (%2) ").arg(k.header, cols.join(", ")))
        .add(QStringLiteral(" values (%1) ").arg(params.join(", ")));
    for (const QString &c : cols) q.bind(":p" + c, r.record.v.value(c));
    q.exec();
  } else {
    QStringList sets;
    // inv_no is the key of the update and is left out of the set list. The loop below still binds
    // it, since ":p" + "inv_no" is the very parameter the where clause uses.
    for (const QString &c : cols)
      if (c != QLatin1String("inv_no")) sets << c + " = :p" + c;
    db::Query q(conn);
    q.add(QStringLiteral(" update %1 set %2 ").arg(k.header, sets.join(", "))).add(" where inv_no = :pinv_no ");
    for (const QString &c : cols) q.bind(":p" + c, r.record.v.value(c));
    if (q.exec() == 0) throw DbError(QStringLiteral("no header row ") + r.record.str("inv_no"));
  }
  // Kind 2 copies the document's own fg_clear to the device, so editing a document leaves its
  // device in the state the document records.
  QString use;
  if (r.saveKind == 0) use = QStringLiteral("0");
  else if (r.saveKind == 1) use = QStringLiteral("1");
  else use = r.record.str("fg_clear");
  const int n = conn.exec(" update accessory set fg_use = :pfg_use where acc_index = :pacc_index ",
                          {{":pfg_use", use}, {":pacc_index", deviceKey(r.device)}});
  // Thrown before the commit, so an unknown device also undoes the header row and the counter
  // written above.
  if (n == 0) throw DbError(QStringLiteral("no device ") + r.device);
  t.commit();
}

// Removes the header row only; the caller must first make sure that the document has no lines
// left, or they would stay behind without a header.
void deleteDocument(db::Connection &conn, const Settings &s, int kind, const QString &invNo, const QString &device) {
  db::Transaction t(conn);
  conn.exec(" update accessory set fg_use = :pfg_use where acc_index = :pacc_index ",
            {{":pfg_use", QStringLiteral("0")}, {":pacc_index", deviceKey(device)}});
  if (conn.exec(QStringLiteral(" delete from %1 where inv_no = :pinv_no ").arg(kindInfo(kind).header), {{":pinv_no", invNo}}) == 0)
    throw DbError(QStringLiteral("no header row ") + invNo);
  QStringList sets;
  std::vector<std::pair<QString, QVariant>> binds;
  // Runs after the delete so that the removed number no longer counts. Each counter falls back to
  // the highest number left under its head: when ABCD1000007 goes and ABCD1000006 remains, 000007
  // is issued again. Descending text order finds the highest because running numbers have a fixed
  // width with leading zeros. With none left the counter becomes empty and numberAfter asks for a
  // first number.
  for (int k = 1; k <= 8; ++k) {
    const KindInfo &ki = kindInfo(k);
    db::Query q(conn);
    q.add(QStringLiteral(" select inv_no from %1 where substr(inv_no, 1, 5) = :head_bill order by inv_no desc ").arg(ki.header))
        .bind(":head_bill", head(s, k));
    q.open();
    const QString last = q.eof() ? QString() : q.str("inv_no");
    sets << ki.counter + " = :p" + ki.counter;
    binds.push_back({":p" + ki.counter, last});
  }
  // saveHeader finds its counter row by que_srv_n = "0", so this value has to be in place for the
  // next new document.
  binds.push_back({":psrv_n", QStringLiteral("0")});
  binds.push_back({":psrv_v", QStringLiteral("0")});
  conn.exec(QStringLiteral(" update que set que_srv_n = :psrv_n, que_srv_v = :psrv_v, %1 ").arg(sets.join(", ")), binds);
  t.commit();
}

// Device and document are set to "1" together, so a later saveHeader with save kind 2 keeps the
// device in use.
void reopenDocument(db::Connection &conn, int kind, const QString &invNo, const QString &device) {
  db::Transaction t(conn);
  conn.exec(" update accessory set fg_use = :pfg_use where acc_index = :pacc_index ",
            {{":pfg_use", QStringLiteral("1")}, {":pacc_index", deviceKey(device)}});
  if (conn.exec(QStringLiteral(" update %1 set fg_clear = :pfg_clear where inv_no = :pinv_no ").arg(kindInfo(kind).header),
                {{":pfg_clear", QStringLiteral("1")}, {":pinv_no", invNo}}) == 0)
    throw DbError(QStringLiteral("no header row ") + invNo);
  t.commit();
}

namespace {

// Opens no transaction of its own: it runs inside the caller's, on the same connection, and must
// come after the line change so that loadLines already sees it.
void rewriteHeaderTotals(db::Connection &conn, int kind, const QString &invNo, const QString &typeVat,
                         shop::Money headerDiscount) {
  const front::BillTotals tot = work::computeTotals(loadLines(conn, kind, invNo), kind, typeVat, headerDiscount);
  conn.exec(QStringLiteral(" update %1 set total = :ptotal, discount = :pdiscount, tax = :ptax, sum_total = :psum_total "
                           " where inv_no = :pinv_no ")
                .arg(kindInfo(kind).header),
            {{":ptotal", tot.total.value()}, {":pdiscount", tot.discount.value()}, {":ptax", tot.tax.value()},
             {":psum_total", tot.sum_total.value()}, {":pinv_no", invNo}});
}

} // namespace

void saveLine(db::Connection &conn, int kind, const front::BillLine &l, const QString &typeVat, shop::Money headerDiscount) {
  // cols and vals are matched by position, so a new column must go into both lists at the same
  // place. inv_no has to stay first, because the update form skips index 0.
  static const QStringList cols = {"inv_no",   "pro_no",   "pro_name", "accessory_no", "attrib",    "attrib2",
                                   "pro_qty",  "pro_unit", "unit_price", "earn",       "warn_date", "discount",
                                   "v_status", "price",    "s_price",  "fg_bill",      "p_bill",    "tax_rate",
                                   "tax",      "total",    "cut_stock", "stk_post",    "per_no",    "fg_send"};
  const QVariantList vals = {l.inv_no,   l.pro_no,   l.pro_name,  l.accessory_no, l.attrib,   l.attrib2,
                             l.pro_qty.value(), l.pro_unit, l.unit_price.value(), l.earn, l.warn_date, l.discount,
                             l.v_status, l.price.value(), l.s_price.value(), l.fg_bill, l.p_bill, l.tax_rate,
                             l.tax.value(), l.total.value(), l.cut_stock, l.stk_post, l.per_no, l.fg_send};
  const QString table = kindInfo(kind).lines;
  db::Transaction t(conn);
  db::Query q(conn);
  if (l.autoKey == 0) {
    QStringList params;
    for (const QString &c : cols) params << ":p" + c;
    q.add(QStringLiteral(" insert into %1 (%2) values (%3) ").arg(table, cols.join(", "), params.join(", ")));
  } else {
    QStringList sets;
    // An update leaves inv_no out, so a stored line cannot move to another document. The bind loop
    // skips index 0 for the same reason: the statement then has no such parameter.
    for (const QString &c : cols.mid(1)) sets << c + " = :p" + c;
    q.add(QStringLiteral(" update %1 set %2 where auto = :pauto ").arg(table, sets.join(", "))).bind(":pauto", l.autoKey);
  }
  for (int i = 0; i < cols.size(); ++i)
    if (l.autoKey == 0 || i > 0) q.bind(":p" + cols[i], vals[i]);
  if (q.exec() == 0) throw DbError(QStringLiteral("no line row"));
  // The header is found through l.inv_no, so the line must carry its document's number on an
  // update too, although it is not written then.
  rewriteHeaderTotals(conn, kind, l.inv_no, typeVat, headerDiscount);
  t.commit();
}

// The row is deleted by autoKey alone; invNo serves only to find the header whose totals are
// recomputed, so both must belong to the same document.
void deleteLine(db::Connection &conn, int kind, qint64 autoKey, const QString &invNo, const QString &typeVat,
                shop::Money headerDiscount) {
  db::Transaction t(conn);
  if (conn.exec(QStringLiteral(" delete from %1 where auto = :q_inv_id ").arg(kindInfo(kind).lines), {{":q_inv_id", autoKey}}) == 0)
    throw DbError(QStringLiteral("no line row"));
  rewriteHeaderTotals(conn, kind, invNo, typeVat, headerDiscount);
  t.commit();
}

shop::Money stockBalance(db::Connection &conn, const QString &proNo) { return shop::stockMovement(conn, proNo); }

// Names are compared here rather than in SQL because SQLite's built-in case folding covers only
// ASCII letters. The text is not trimmed, and with two equal names the first row returned wins;
// the query sets no order.
QString staffNoByName(db::Connection &conn, const QString &name) {
  db::Query q(conn, " select sale_no, sale_name from sale ");
  q.open();
  for (; !q.eof(); q.next())
    if (q.str("sale_name").compare(name, Qt::CaseInsensitive) == 0) return q.str("sale_no");
  return QStringLiteral("0");
}

} // namespace work
