#pragma once
// A shop for tests: a temporary working folder laid out by the initialisation tool, with its main
// database on SQLite or (when VELMORA_TEST_PG names a server) on a fresh PostgreSQL database that
// is dropped afterwards. Also makes the current directory the working folder and sets the
// program-wide values as start-up would.
#include "platform/db.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

enum class TestEngine { SQLite, PostgreSQL };

class TestShop {
public:
  struct Options {
    bool demo = false;
    bool admin = false;       // an administrator "admin" with password adminPassword
    QString adminPassword = QStringLiteral("test-admin-pw");
  };
  // nullptr when the engine is not available (PostgreSQL without VELMORA_TEST_PG).
  static std::unique_ptr<TestShop> make(TestEngine engine = TestEngine::SQLite);
  static std::unique_ptr<TestShop> make(TestEngine engine, const Options &options);
  static bool postgresAvailable();
  // A connection string to a new, empty PostgreSQL database (dropped by dropPostgresDatabase).
  static QString createPostgresDatabase(QString *dbName);
  static void dropPostgresDatabase(const QString &dbName);

  ~TestShop();

  TestEngine engine() const { return engine_; }
  QString appPath() const { return appPath_; }   // with a trailing "/"
  QString connString() const { return conn_; }
  QString installId() const { return engine_ == TestEngine::SQLite ? "3" : "4"; }
  QString file(const QString &relative) const { return appPath_ + relative; }
  // A connection of the test itself, for fixture rows and checks.
  db::Connection &conn();
  // Runs a statement on the test's connection.
  int exec(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params = {});
  QVariant scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params = {});
  // Sets one column of the settings row; the column is named by the test itself.
  void setSetting(const QString &column, const QVariant &value);
  // Resets the program-wide values and sets them as start-up would for this shop.
  void applyToGlobals();

private:
  TestShop() = default;
  TestEngine engine_ = TestEngine::SQLite;
  QTemporaryDir dir_;
  QString appPath_;
  QString conn_;
  QString pgName_;
  QString oldCwd_;
  std::unique_ptr<db::Connection> conn__;
};

// Runs a parameterised suite on both engines:
//   class MyTest : public ShopTest {};  TEST_P(MyTest, Case) { auto shop = makeShop(); ... }
//   VELMORA_BOTH_ENGINES(MyTest);
class ShopTest : public ::testing::TestWithParam<TestEngine> {
protected:
  std::unique_ptr<TestShop> makeShop(const TestShop::Options &o = {}) {
    auto s = TestShop::make(GetParam(), o);
    if (!s) return nullptr;
    s->applyToGlobals();
    return s;
  }
};
// A suite whose every test starts on a shop of its engine: SetUp makes it (the test is skipped
// when the engine is not available), then arrange() adds what all the suite's tests share.
class ShopFixture : public ShopTest {
protected:
  void SetUp() override {
    shop = makeShop();
    if (!shop) GTEST_SKIP() << "PostgreSQL not configured (VELMORA_TEST_PG)";
    arrange();
  }
  virtual void arrange() {}
  std::unique_ptr<TestShop> shop;
};
// The same on SQLite alone, for suites whose tests do not depend on the engine.
class SQLiteShopFixture : public ::testing::Test {
protected:
  void SetUp() override {
    shop = TestShop::make(TestEngine::SQLite);
    ASSERT_TRUE(shop);
    shop->applyToGlobals();
    arrange();
  }
  virtual void arrange() {}
  std::unique_ptr<TestShop> shop;
};
#define SHOP_OR_SKIP(var, ...)                                                                    \
  auto var = makeShop(__VA_ARGS__);                                                               \
  if (!var) GTEST_SKIP() << "PostgreSQL not configured (VELMORA_TEST_PG)"
#define VELMORA_BOTH_ENGINES(Suite)                                                               \
  INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                        \
                           ::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL),         \
                           [](const ::testing::TestParamInfo<TestEngine> &i) {                   \
                             return i.param == TestEngine::SQLite ? "SQLite" : "PostgreSQL";      \
                           })
