/*
 * Gives bills their numbers from a counter kept in table que, in two passes: a plan read without a
 * lock, then the binding number taken inside the save's transaction. planNumber and
 * takeFirstNumber fill a NumberPlan; takeNumber reads the counter afresh and uses the plan only
 * for its head and its typed first number. Both passes rely on the first five characters of the
 * counter being the head and on incrementNumber for the step.
 */
#include "front/numbering.h"

#include "front/front_messages.h"
#include "platform/db.h"
#include "platform/db_values.h"
#include "shop/document_heads.h"
#include "widgets/numbers.h"

#include <QRandomGenerator>

namespace front {

namespace {

// The row lock is added for PostgreSQL only and lasts until the transaction ends, so a second
// workstation waits here until the first has committed or rolled back its number.
QString counterSql(const db::Connection &conn, const QString &column) {
  QString sql = QStringLiteral("select ") + column + QStringLiteral(" from que order by que_id");
  if (conn.engine() == db::Engine::PostgreSQL) sql += QStringLiteral(" limit 1 for update");
  return sql;
}

QString readCounter(db::Connection &conn, const QString &column, bool lock) {
  db::Query q(conn, lock ? counterSql(conn, column)
                         : QStringLiteral("select ") + column + QStringLiteral(" from que order by que_id"));
  q.open();
  if (q.eof()) return {};
  return db::textOf(q.value(0));
}

} // namespace

QString newTempBillNo() {
  return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

QString billHead(const shop::Prefixes &prefixes, int billKind) {
  return shop::head(prefixes, shop::billFamily(billKind));
}

QString counterColumn(int billKind) {
  return billKind == 2 ? QStringLiteral("que_res_v") : QStringLiteral("que_res_n");
}

QString readNumberCounter(db::Connection &conn, int billKind) {
  return readCounter(conn, counterColumn(billKind), false);
}

// Splits at the fifth character: "ABCD1000041" gives head "ABCD1" and running part "000041", hence
// "ABCD1000042". The size checks run before toInt, and 999999 is turned away because one more
// would need a seventh digit.
QString incrementNumber(const QString &counter) {
  const QString running = counter.mid(5);
  if (counter.size() < 5 || running.size() != 6 || !widgets::isAsciiDigits(running)) return {};
  const int n = running.toInt();
  if (n >= 999999) return {};
  return counter.left(5) + QString::number(n + 1).rightJustified(6, QLatin1Char('0'));
}

NumberPlan planNumber(db::Connection &conn, const QString &head, const QString &column) {
  NumberPlan p;
  p.head = head;
  const QString counter = readCounter(conn, column, false);
  if (counter.left(5) != head || counter.size() < 5) {
    p.needs_first_number = true;
    return p;
  }
  p.next_number = incrementNumber(counter);
  p.number_ok = !p.next_number.isEmpty();
  if (!p.number_ok) p.messages << msgs::numberUnusable;
  return p;
}

// "12a" collects all three messages, while "123" gets only the six-digit one; number_ok is false
// for both, and takeNumber then does not use the typed number.
void takeFirstNumber(NumberPlan &p, const QString &typed) {
  p.needs_first_number = false;
  p.first_number_asked = true;
  p.first_number = typed;
  const bool integer = widgets::isAsciiDigits(p.first_number);
  if (!integer) p.messages << msgs::firstNumberNotNumber;
  if (p.first_number.size() != 6) p.messages << msgs::firstNumberNotSix;
  p.next_number = p.head + p.first_number;
  p.number_ok = integer && p.first_number.size() == 6;
  if (!integer) p.messages << msgs::numberUnusable;
}

QString takeNumber(db::Connection &conn, const NumberPlan &plan, int billKind) {
  return takeNumber(conn, plan, counterColumn(billKind));
}

QString takeNumber(db::Connection &conn, const NumberPlan &plan, const QString &column) {
  const QString counter = readCounter(conn, column, true);
  QString number;
  // A counter that carries the head by now wins over a typed first number: another save has
  // started the series meanwhile, and using the typed number could repeat one already given.
  if (counter.size() >= 5 && counter.left(5) == plan.head) {
    number = incrementNumber(counter);
    if (number.isEmpty()) throw NumberExhausted();
  } else if (plan.first_number_asked && plan.number_ok) {
    number = plan.head + plan.first_number;
  } else {
    // The counter left the head since it was read (a settings change or a rebuild elsewhere).
    throw ChangedElsewhere(ChangedElsewhere::What::Counter);
  }
  conn.exec(QStringLiteral("update que set ") + column +
                QStringLiteral(" = :pnumber where que_srv_n = :psrv"),
            {{":pnumber", number}, {":psrv", QStringLiteral("0")}});
  return number;
}

} // namespace front
