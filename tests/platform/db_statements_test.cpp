// Statements kept by their connection: prepared once per text and run many times, on SQLite and
// PostgreSQL, with nested queries, transactions, failures and DDL behaving as on fresh statements.
#include "platform/db.h"
#include "platform/errors.h"
#include "support/test_shop.h"

#include <gtest/gtest.h>

namespace {

class DbStatements : public ShopFixture {
protected:
  void fill(db::Connection &c) {
    c.execDirect("create table t_keep (k integer primary key, name varchar(20), qty float)");
    for (int k = 1; k <= 5; ++k)
      c.exec("insert into t_keep (k, name, qty) values (:k, :n, :q)",
             {{":k", k}, {":n", QStringLiteral("ชื่อ %1").arg(k)}, {":q", k * 1.5}});
  }
  static QStringList names(db::Query &q) {
    QStringList out;
    for (; !q.eof(); q.next()) out << q.str("name");
    return out;
  }
};

TEST_P(DbStatements, OneTextIsPreparedOnceAndRunsWithEachRunsValues) {
  db::Connection c(shop->connString(), "keep");
  fill(c);
  const int before = c.statementsPrepared();
  double sum = 0;
  for (int k = 1; k <= 5; ++k) {
    db::Query q(c, "select qty from t_keep where k = :k");
    q.bind(":k", k);
    q.open();
    ASSERT_FALSE(q.eof());
    sum += q.num("QTY");   // field names without regard to case
  }
  EXPECT_DOUBLE_EQ(sum, 22.5);
  EXPECT_EQ(c.statementsPrepared(), before + 1);

  // A placeholder left unbound in a later run reads as NULL, not as the earlier run's value.
  db::Query w(c, "update t_keep set name = :n where k = :k");
  w.bind(":n", "เดิม").bind(":k", 1);
  EXPECT_EQ(w.exec(), 1);
  db::Query w2(c, "update t_keep set name = :n where k = :k");
  w2.bind(":k", 2);
  EXPECT_EQ(w2.exec(), 1);
  EXPECT_TRUE(c.scalar("select name from t_keep where k = 2").isNull());
  EXPECT_EQ(c.scalar("select name from t_keep where k = 1").toString(), "เดิม");
}

TEST_P(DbStatements, QueriesNestOnTheSameTextAndBetweenRows) {
  db::Connection c(shop->connString(), "keep");
  fill(c);
  const QString sql = "select k, name from t_keep where k >= :k order by k";
  db::Query outer(c, sql);
  outer.bind(":k", 1);
  outer.open();
  QStringList seen;
  int inner = 0;
  for (; !outer.eof(); outer.next()) {
    seen << outer.str("name");
    // The same text while the outer query reads, and another statement between its rows.
    db::Query same(c, sql);
    same.bind(":k", outer.value(0).toInt());
    same.open();
    inner += int(names(same).size());
    c.exec("update t_keep set qty = qty + 1 where k = :k", {{":k", outer.value(0)}});
  }
  EXPECT_EQ(seen, (QStringList{"ชื่อ 1", "ชื่อ 2", "ชื่อ 3", "ชื่อ 4", "ชื่อ 5"}));
  EXPECT_EQ(inner, 5 + 4 + 3 + 2 + 1);
  EXPECT_DOUBLE_EQ(c.scalar("select sum(qty) from t_keep").toDouble(), 27.5);
  // first() reads the rows again from the start.
  outer.first();
  EXPECT_EQ(names(outer).size(), 5);
}

TEST_P(DbStatements, FailuresAndRollbacksLeaveKeptStatementsWorking) {
  db::Connection c(shop->connString(), "keep");
  fill(c);
  const QString ins = "insert into t_keep (k, name, qty) values (:k, :n, 0)";
  // A statement first prepared inside a transaction that rolls back stays usable.
  c.begin();
  c.exec(ins, {{":k", 10}, {":n", "a"}});
  c.rollback();
  EXPECT_EQ(c.exec(ins, {{":k", 10}, {":n", "b"}}), 1);
  // A constraint failure inside a transaction: the whole transaction rolls back, and the same
  // texts run again afterwards.
  const bool ok = [&] {
    try {
      db::Transaction t(c);
      c.exec(ins, {{":k", 11}, {":n", "c"}});
      c.exec(ins, {{":k", 10}, {":n", "dup"}});
      t.commit();
      return true;
    } catch (const DbError &e) {
      EXPECT_EQ(e.kind(), DbError::Kind::Constraint);
      return false;
    }
  }();
  EXPECT_FALSE(ok);
  EXPECT_FALSE(c.inTransaction());
  EXPECT_EQ(c.scalar("select count(*) from t_keep where k = 11").toInt(), 0);
  EXPECT_EQ(c.exec(ins, {{":k", 11}, {":n", "d"}}), 1);
  EXPECT_EQ(c.scalar("select name from t_keep where k = :k", {{":k", 11}}).toString(), "d");
}

TEST_P(DbStatements, TableChangesAreSeenByKeptTexts) {
  db::Connection c(shop->connString(), "keep");
  fill(c);
  const QString all = "select * from t_keep where k = :k";
  db::Query q(c, all);
  q.bind(":k", 1);
  q.open();
  EXPECT_EQ(q.fieldCount(), 3);
  q.close();
  c.execDirect("alter table t_keep add column extra varchar(5)");
  q.open();
  EXPECT_EQ(q.fieldCount(), 4);
  EXPECT_TRUE(q.fieldNames().contains("extra", Qt::CaseInsensitive));
}

TEST_P(DbStatements, AQueryOutlivingItsConnectionReadsAsClosed) {
  auto c = std::make_unique<db::Connection>(shop->connString(), "keep");
  fill(*c);
  db::Query q(*c, "select name from t_keep order by k");
  q.open();
  ASSERT_FALSE(q.eof());
  c->close();
  q.next();
  EXPECT_TRUE(q.eof());
  EXPECT_FALSE(q.value(0).isValid());
  q.close();
}

TEST_P(DbStatements, FieldsOfAJoinStayRightAcrossReconnectsAndBetweenRows) {
  db::Connection c(shop->connString(), "keep");
  fill(c);
  c.execDirect("create table t_other (k integer primary key, name varchar(20))");
  for (int k = 1; k <= 3; ++k) c.exec("insert into t_other (k, name) values (:k, :n)", {{":k", k}, {":n", QString("o%1").arg(k)}});
  // Two tables with the same column names: the names come back as the select gives them.
  const QString join = "select a.k, a.name, b.name as other, a.qty from t_keep a join t_other b on b.k = a.k order by a.k";
  for (int session = 0; session < 2; ++session) {
    if (session == 1) c.open(shop->connString(), "keep");   // a fresh connection on the same object
    db::Query q(c, join);
    q.open();
    EXPECT_EQ(q.fieldNames(), (QStringList{"k", "name", "other", "qty"}));
    QStringList rows;
    for (; !q.eof(); q.next()) {
      rows << QString("%1 %2 %3").arg(q.value("K").toInt()).arg(q.str("name"), q.str("other"));
      // Other statements between the rows leave the rest of the result readable.
      EXPECT_EQ(c.scalar("select count(*) from t_other where k <= :k", {{":k", q.value(0)}}).toInt(), q.value(0).toInt());
    }
    EXPECT_EQ(rows, (QStringList{"1 ชื่อ 1 o1", "2 ชื่อ 2 o2", "3 ชื่อ 3 o3"}));
    q.first();
    EXPECT_DOUBLE_EQ(q.num("qty"), 1.5);
  }
  // The session settings of a new connection (one round trip on PostgreSQL).
  if (c.engine() == db::Engine::PostgreSQL) {
    EXPECT_EQ(c.scalar("select current_setting('lock_timeout')").toString(), "5s");
    EXPECT_EQ(c.scalar("select current_setting('client_encoding')").toString(), "UTF8");
  }
}

VELMORA_BOTH_ENGINES(DbStatements);

} // namespace
