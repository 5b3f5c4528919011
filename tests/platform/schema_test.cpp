/*
 * Builds the schema in a throwaway database and checks shipped rows, text handling, generated keys
 * and upgrades on SQLite and PostgreSQL, then checks the DDL text and the definition parser
 * without a database. SetUp gives each SchemaDb test an EmptyDb of its own, and the test has to
 * call schema::create before it touches a table. The PostgreSQL runs need VELMORA_TEST_PG to hold
 * the URL of a server on which databases may be created and dropped; without it they are skipped.
 */
#include "platform/schema.h"

#include "platform/db.h"
#include "platform/errors.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Eng { SQLite, PostgreSQL };

// A fresh, empty database on one engine: a temporary SQLite file, or a new database on the
// server named by VELMORA_TEST_PG, dropped again at the end.
class EmptyDb {
public:
  explicit EmptyDb(Eng e) : engine_(e) {
    if (e == Eng::SQLite) {
      QFile f(dir_.filePath("t.s3db"));  // an empty file is an empty database
      f.open(QIODevice::WriteOnly);
      f.close();
      conn_ = std::make_unique<db::Connection>("sqlite:" + f.fileName(), "schema_test");
      return;
    }
    const QString admin = qEnvironmentVariable("VELMORA_TEST_PG");
    // The random suffix keeps runs that share a server apart. The name has only lower-case
    // letters, digits and underscores, so it can stand unquoted in the SQL.
    name_ = QStringLiteral("vt_schema_%1").arg(QRandomGenerator::global()->generate());
    {
      db::Connection a(admin, "schema_test_admin");
      // template0 is the template that accepts an encoding and locale of its own. The Thai ICU
      // locale makes the database's default order a linguistic one, so the code point order tested
      // further down has to come from the columns' own collation.
      direct(a, "create database " + name_ +
                    " encoding 'UTF8' template template0 locale_provider icu icu_locale 'th-TH' locale 'C.UTF-8'");
    }
    // Only the path changes, so host, account and options of the admin URL carry over to the new
    // database.
    QUrl url(admin);
    url.setPath('/' + name_);
    adminUrl_ = admin;
    conn_ = std::make_unique<db::Connection>(url.toString(), "schema_test");
  }
  ~EmptyDb() {
    // Close first: the server will not drop a database that this connection still uses, and "with
    // (force)" ends other sessions left on it. An empty name_ means SQLite, where removing dir_ is
    // enough.
    conn_.reset();
    if (!name_.isEmpty()) {
      // Destructors are noexcept, so an exception that got out of here would end the whole test
      // program.
      try {
        db::Connection a(adminUrl_, "schema_test_admin");
        direct(a, "drop database if exists " + name_ + " with (force)");
      } catch (const AppError &) {
      }
    }
  }
  db::Connection &conn() { return *conn_; }
  // Server statements that cannot be prepared.
  static void direct(db::Connection &c, const QString &sql) {
    QSqlQuery q(c.qdb());
    // QSqlQuery reports failure by its return value only; the throw stops the constructor before
    // it connects to a database that was not created.
    if (!q.exec(sql)) throw DbError(q.lastError().text());
  }
  QVariant scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) {
    return conn_->scalar(sql, p);
  }

private:
  Eng engine_;
  // Declared before conn_, so it is destroyed after it and the folder outlives the connection to
  // the file inside.
  QTemporaryDir dir_;
  QString name_, adminUrl_;
  std::unique_ptr<db::Connection> conn_;
};

class SchemaDb : public ::testing::TestWithParam<Eng> {
protected:
  void SetUp() override {
    // The skip returns from SetUp before db_ is set, and gtest then does not run the test body, so
    // conn() is not reached with a null db_.
    if (GetParam() == Eng::PostgreSQL && qEnvironmentVariableIsEmpty("VELMORA_TEST_PG"))
      GTEST_SKIP() << "VELMORA_TEST_PG is not set";
    db_ = std::make_unique<EmptyDb>(GetParam());
  }
  db::Connection &conn() { return db_->conn(); }
  QVariant scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &p = {}) {
    return db_->scalar(sql, p);
  }
  std::unique_ptr<EmptyDb> db_;
};

// The embedded definition without one column or one table, as an older database had it.
schema::Definition without(const QString &table, const QString &column = {}) {
  // Works on a copy, so the embedded definition stays whole for the other tests. A table name that
  // is not found returns the copy unchanged.
  schema::Definition def = schema::definition();
  for (int i = 0; i < def.tables.size(); ++i) {
    if (def.tables[i].name != table) continue;
    if (column.isEmpty()) {
      def.tables.removeAt(i);
      // The seed rows go with the table, and below the seed values with the column; otherwise the
      // definition would fill something it no longer declares.
      def.rows.removeIf([&](const schema::Row &r) { return r.table == table; });
    } else {
      def.tables[i].columns.removeIf([&](const schema::Column &c) { return c.name == column; });
      for (schema::Row &r : def.rows)
        if (r.table == table) r.values.removeIf([&](const auto &v) { return v.first == column; });
    }
    break;
  }
  return def;
}

TEST_P(SchemaDb, CreatesEveryTableWithTheShippedRows) {
  schema::create(conn());
  // Some cases fold two facts into one number: 500 rows with min + max = 501 fit indexes 1 to 500,
  // and three coupons numbered 0, 1, 2 give 0 + 10 * 2 = 20.
  const struct { const char *sql; QVariant expected; } cases[] = {
      {"select count(*) from accessory_food", 500},
      {"select count(*) from accessory", 500},
      {"select count(*) from accessory_food where accessory_no <> cast(acc_index as varchar(10))", 0},
      {"select count(*) from accessory where accessory_no <> cast(acc_index as varchar(10))", 0},
      {"select min(acc_index) + max(acc_index) from accessory_food", 501},
      {"select count(*) from accessory_food where fg_use = '0' and fg_expire = '0'", 500},
      {"select accessory_name from accessory where acc_index = 500", QStringLiteral("ห้องพักทั่วไป")},
      {"select count(*) from menu_food", 10},
      {"select count(distinct food_no) from menu_food where food_no between 0 and 9", 10},
      {"select count(*) from coupon", 3},
      {"select min(cou_no) + 10 * max(cou_no) from coupon", 20},
      {"select count(*) from declare_product", 200},
      {"select de_pict from declare_product where de_group = '9' and de_show = '20'", "200.jpg"},
      {"select count(*) from que where que_id = 1 and que_srv_n = '0' and que_srv_v = '0'", 1},
      {"select count(*) from tavinsys", 1},
      {"select accessory_name from tavinsys", QStringLiteral("โต๊ะ")},
      {"select prefix11 || prefix12 || prefix1 || prefix2 || prefix3 || prefix4 from tavinsys", "BILLBILLSALESALEPURCPURC"},
      {"select have_vat || type_vat || view1 || com_port || timmer from tavinsys", "00000"},
      {"select count(*) from scale", 1},
  };
  // Compared as text, since the engines may hand back the same number in different integer types.
  for (const auto &c : cases) EXPECT_EQ(scalar(c.sql).toString(), c.expected.toString()) << c.sql;

  // Every table of the definition exists with its columns in order.
  for (const schema::Table &t : schema::tables()) {
    // The false condition fetches no rows but still yields the column names, and comparing lists
    // checks their order too.
    db::Query q(conn(), "select * from " + t.name + " where 1 = 0");
    q.open();
    QStringList got = q.fieldNames();
    for (QString &n : got) n = n.toLower();
    EXPECT_EQ(got, schema::columnsOf(t.name)) << t.name.toStdString();
  }
  // Readers of menu_food take the name from the second column.
  db::Query q(conn(), "select * from menu_food order by food_no");
  q.open();
  EXPECT_EQ(q.value(0).toInt(), 0);
  EXPECT_FALSE(q.value(1).toString().isEmpty());
}

TEST_P(SchemaDb, ThaiTextRoundTripsUnchangedAndWidthsNeverFailOnTheServer) {
  schema::create(conn());
  // Pads with U+0E01 or cuts, so the text is exactly 40 UTF-16 units whatever the length of the
  // literal.
  const QString forty = QStringLiteral("ร้านอาหารไทยสี่สิบตัวอักษรน้ำใจไมตรีก่ำ").leftJustified(40, QChar(0x0E01), true);
  ASSERT_EQ(forty.size(), 40);
  // tavinsys.accessory_name is declared text 10; the settings box takes more.
  EXPECT_EQ(conn().exec("update tavinsys set accessory_name = :paccessory_name", {{":paccessory_name", forty}}), 1);
  EXPECT_EQ(scalar("select accessory_name from tavinsys").toString(), forty);
  const QString marks = QStringLiteral("ผัดไทย ๆ กุ้งสด ฿๑๒๓ “ข้าว” – ก่ำ");
  conn().exec("insert into customer (cust_no, cust_name) values (:pcust_no, :pcust_name)",
              {{":pcust_no", "0000001"}, {":pcust_name", marks}});
  EXPECT_EQ(scalar("select cust_name from customer where cust_no = :pcust_no", {{":pcust_no", "0000001"}}).toString(), marks);
  EXPECT_EQ(scalar("select count(*) from customer where cust_name like :pname", {{":pname", QStringLiteral("ผัด%")}}).toInt(), 1);
}

TEST_P(SchemaDb, TextsSortByCodePointOnEveryEngine) {
  schema::create(conn());
  // The codes go in unsorted, and the one bound value fills both columns, so cust_name can be used
  // for the max() check below.
  for (const char *code : {"a", "B", "ข", "ก", "0000041", "-5", "9.5"})
    conn().exec("insert into customer (cust_no, cust_name) values (:pcust_no, :pcust_no)", {{":pcust_no", QString::fromUtf8(code)}});
  QStringList order;
  db::Query q(conn(), "select cust_no from customer order by cust_no");
  for (q.open(); !q.eof(); q.next()) order << q.str("cust_no");
  // By code point: - is 2D, 0 is 30, 9 is 39, B is 42, a is 61, then the Thai letters 0E01 and
  // 0E02. A linguistic order would put a before B.
  EXPECT_EQ(order, QStringList({"-5", "0000041", "9.5", "B", "a", QStringLiteral("ก"), QStringLiteral("ข")}));
  EXPECT_EQ(scalar("select max(cust_name) from customer").toString(), QStringLiteral("ข"));
}

TEST_P(SchemaDb, InsertsWithoutKeysGetKeysAfterTheShippedRows) {
  schema::create(conn());
  // The cases run in order and build on each other: the second invoice1 line gets 2 because the
  // first took 1. In PostgreSQL a row inserted with an explicit key does not advance an identity
  // counter, so shipped keys must be allowed for when the schema is created.
  const struct { const char *insert; const char *key; int expected; } cases[] = {
      {"insert into coupon (desc_1) values ('x')", "select max(cou_no) from coupon", 3},
      {"insert into scale (scale1) values (1)", "select max(auto) from scale", 2},
      {"insert into invoice1 (inv_no, pro_no) values ('BILL1000001', 'P1')", "select max(auto) from invoice1", 1},
      {"insert into invoice1 (inv_no, pro_no) values ('BILL1000001', 'P2')", "select max(auto) from invoice1", 2},
      {"insert into order1 (inv_no) values ('PURC3000001')", "select max(auto) from order1", 1},
  };
  for (const auto &c : cases) {
    EXPECT_NO_THROW(conn().exec(c.insert)) << c.insert;
    EXPECT_EQ(scalar(c.key).toInt(), c.expected) << c.insert;
  }
  // Columns a short insert leaves out take their defaults: numbers 0, the kitchen state served.
  EXPECT_EQ(scalar("select pro_type + pro_qty + com_price + stk_post from invoice1 where pro_no = 'P1'").toDouble(), 0.0);
  // In SQL, || with a null operand gives null, so a result that ends in the bar shows accessory_no
  // defaults to an empty text, not to null.
  EXPECT_EQ(scalar("select fg_send || per_no || '|' || accessory_no from invoice1 where pro_no = 'P1'").toString(), "200001|");
  // A header key is unique.
  conn().exec("insert into invoice (inv_no) values ('BILL1000001')");
  EXPECT_THROW(conn().exec("insert into invoice (inv_no) values ('BILL1000001')"), DbError);
}

TEST_P(SchemaDb, UpgradeAddsWhatAnOlderDatabaseLacks) {
  // The old database lacks one column and one whole table. without() always starts from the full
  // definition, so the second removal is made here by hand, rows included.
  schema::Definition old = without("accessory_food", "fg_expire");
  old.tables.removeIf([](const schema::Table &t) { return t.name == "coupon"; });
  old.rows.removeIf([](const schema::Row &r) { return r.table == "coupon"; });
  schema::create(conn(), old);
  // Stands for data changed by the shop; the upgrade must add the column beside it without writing
  // the shipped value back.
  conn().exec("update accessory_food set fg_use = '1' where acc_index = 7");

  const QStringList added = schema::upgrade(conn());
  // Added columns are reported as table.column and added tables by name alone, in this order.
  EXPECT_EQ(added, (QStringList{"accessory_food.fg_expire", "coupon"}));
  EXPECT_EQ(scalar("select count(*) from accessory_food where fg_expire = '0'").toInt(), 500);
  EXPECT_EQ(scalar("select fg_use from accessory_food where acc_index = 7").toString(), "1");
  EXPECT_EQ(scalar("select count(*) from coupon").toInt(), 3);
  // The header save writes fg_expire with fg_use.
  EXPECT_EQ(conn().exec("update accessory_food set fg_use = '0', fg_expire = '0' where acc_index = 7"), 1);
  // A current database needs nothing.
  EXPECT_TRUE(schema::upgrade(conn()).isEmpty());
}

// The generator puts the engine's name in the test name, so a filter can pick one engine.
INSTANTIATE_TEST_SUITE_P(Engines, SchemaDb, ::testing::Values(Eng::SQLite, Eng::PostgreSQL),
                         [](const auto &info) { return info.param == Eng::SQLite ? "SQLite" : "PostgreSQL"; });

TEST(SchemaDdl, FollowsEachEngine) {
  const QString sqlite = schema::ddl(db::Engine::SQLite).join('\n');
  const QString pg = schema::ddl(db::Engine::PostgreSQL).join('\n');
  // ddl is a reference, so sqlite and pg must outlive this array.
  const struct { const QString &ddl; const char *fragment; bool present; } cases[] = {
      {sqlite, "auto integer primary key autoincrement", true},
      {sqlite, "inv_no varchar(11) not null", true},
      {sqlite, "total real default 0", true},
      {sqlite, "fg_expire varchar(1) default '0'", true},
      {pg, "auto integer generated by default as identity primary key", true},
      {pg, "inv_no text collate \"C\" not null", true},
      {pg, "total double precision default 0", true},
      {pg, "varchar", false},
      {pg, "primary key (de_no, de_group)", true},
      {pg, "create index invoice1_inv_no on invoice1 (inv_no)", true},
      {pg, "create index invoice1_pro_stk on invoice1 (pro_no, stk_post)", true},
      {pg, "create index order1_pro_stk on order1 (pro_no, stk_post)", true},
  };
  for (const auto &c : cases) EXPECT_EQ(c.ddl.contains(c.fragment), c.present) << c.fragment;
  // Everything but the collation name must be lower case. remove() changes its string, hence the
  // copies of the const pg.
  EXPECT_EQ(QString(pg).remove(QStringLiteral("collate \"C\"")), QString(pg).remove(QStringLiteral("collate \"C\"")).toLower());
  EXPECT_EQ(schema::tables().size(), 25);
}

TEST(SchemaDefinition, KeepsTheOrdersReadersRelyOn) {
  EXPECT_EQ(schema::columnsOf("menu_food"), (QStringList{"food_no", "food_name"}));
  const QStringList inv = schema::columnsOf("invoice");
  // ASSERT, not EXPECT, because the fixed indexes below would run past a shorter list. With 52
  // columns, index 48 is followed by exactly the three that mid(49) returns.
  ASSERT_EQ(inv.size(), 52);
  EXPECT_EQ(inv.first(), "inv_no");
  EXPECT_EQ(inv[48], "pay_detail");
  EXPECT_EQ(inv.mid(49), (QStringList{"acc_index", "book_id", "rem"}));
  const QStringList lines = schema::columnsOf("invoice1");
  EXPECT_EQ(lines.mid(0, 3), (QStringList{"auto", "of_no", "inv_no"}));
  EXPECT_EQ(lines[31], "fg_send");
  EXPECT_TRUE(schema::columnsOf("nosuchtable").isEmpty());
  EXPECT_EQ(schema::table("ACCESSORY_FOOD")->column("FG_EXPIRE")->defaultValue.toString(), "0");
}

TEST(SchemaDefinition, RejectsFaultyDefinitions) {
  // Valid by itself, as the last parse in this test shows, so a case built on it fails because of
  // the line or seed text it adds.
  const QString base = "table t\n  a text 5 key\n  n float default 0\n";
  const struct { QString schemaText, seedText; } bad[] = {
      {"table t\n  a textual\n", ""},
      {"table t\n  a text 5\n  a float\n", ""},
      {base + "index t_x on t (x)\n", ""},
      {base + "index t_a on u (a)\n", ""},
      {"table t\n  a autoinc\n  b text key\n", ""},
      {"  a text\n", ""},
      {base, "row t b=\"1\"\n"},
      {base, "row u a=\"1\"\n"},
      {base, "row t n=\"1\"\n"},
      {base, "row t a=1\n"},
      {base, "rows t a=\"{i}\"\n"},
      {base, "rows t i=1..3 a=\"{j}\"\n"},
      {base, "row t a=\"unterminated\n"},
  };
  for (const auto &c : bad) EXPECT_THROW(schema::parse(c.schemaText, c.seedText), AppError) << c.schemaText.toStdString() << c.seedText.toStdString();

  // The first range varies slowest: (g,p) runs (0,1), (0,2), (1,1), (1,2). For (1,1), (1*2+1) % 3
  // = 0 is padded to "00" and n is 2. "01" comes twice in the key column, so parse does not check
  // that keys are unique.
  const schema::Definition def = schema::parse(base, "rows t g=0..1 p=1..2\n  a=\"{(g*2+p) % 3:02}\" n={g+p}\n");
  ASSERT_EQ(def.rows.size(), 4);
  QStringList got;
  for (const schema::Row &r : def.rows) got << r.values[0].second.toString() + '/' + r.values[1].second.toString();
  EXPECT_EQ(got, (QStringList{"01/1", "02/2", "00/2", "01/3"}));
}

} // namespace
