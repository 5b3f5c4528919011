/*
 * Builds a throwaway shop in a temporary folder for a test, on a SQLite file or a PostgreSQL
 * database created for it. make lays out the folder and then points the working directory and the
 * install path at it; the destructor closes the connection, restores the directory and drops the
 * database. The query helpers share one connection that opens on first use. Since the working
 * directory and the globals belong to the whole process, shops should not overlap in time.
 */
#include "support/test_shop.h"

#include "shop/settings.h"
#include "core/program_globals.h"
#include "platform/dialogs.h"
#include "platform/install_settings.h"
#include "tools/init_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QUrl>

bool TestShop::postgresAvailable() { return !qgetenv("VELMORA_TEST_PG").isEmpty(); }

static QString serverConnFor(const QString &dbName) {
  const QString base = QString::fromUtf8(qgetenv("VELMORA_TEST_PG"));
  const db::ConnSpec s = db::parseConnString(base, {});
  QString out = QStringLiteral("postgresql://");
  if (!s.user.isEmpty()) out += s.user + '@';
  const bool socket = s.host.startsWith('/');
  if (!socket) out += s.host;
  if (!socket && s.port > 0) out += ':' + QString::number(s.port);
  out += '/' + dbName;
  if (socket) out += QStringLiteral("?host=") + s.host;
  return out;
}

QString TestShop::createPostgresDatabase(QString *dbName) {
  // Process id plus a random number keeps test processes running side by side from choosing the
  // same name.
  const QString name = QStringLiteral("vt_%1_%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QRandomGenerator::global()->generate() % 1000000000u);
  {
    db::Connection admin(QString::fromUtf8(qgetenv("VELMORA_TEST_PG")), "test_pg_admin");
    // A Thai server: its own collation orders texts unlike the SQLite file, so a list that
    // relied on it would show in another order here.
    try {
      admin.execDirect(QStringLiteral("create database ") + name +
                       QStringLiteral(" encoding 'UTF8' template template0 locale_provider icu icu_locale 'th-TH' locale 'C.UTF-8'"));
    } catch (const AppError &) {
      // Taken when the server refuses the ICU options; the database then keeps the server's
      // default ordering.
      admin.execDirect(QStringLiteral("create database ") + name + QStringLiteral(" encoding 'UTF8' template template0"));
    }
  }
  if (dbName) *dbName = name;
  return serverConnFor(name);
}

void TestShop::dropPostgresDatabase(const QString &dbName) {
  try {
    db::Connection admin(QString::fromUtf8(qgetenv("VELMORA_TEST_PG")), "test_pg_admin");
    // The force option ends sessions still connected, which would otherwise block the drop. Errors
    // stop here because the destructor calls this, and an exception leaving a destructor ends the
    // process.
    admin.execDirect(QStringLiteral("drop database if exists ") + dbName + QStringLiteral(" with (force)"));
  } catch (...) {
  }
}

std::unique_ptr<TestShop> TestShop::make(TestEngine engine) { return make(engine, Options{}); }

std::unique_ptr<TestShop> TestShop::make(TestEngine engine, const Options &o) {
  // Null means the engine is not configured, so the caller has to test the result.
  if (engine == TestEngine::PostgreSQL && !postgresAvailable()) return nullptr;
  std::unique_ptr<TestShop> s(new TestShop);
  s->engine_ = engine;
  s->oldCwd_ = QDir::currentPath();
  initfolder::Options io;
  io.folder = s->dir_.path();
  io.demo = o.demo;
  io.createAdmin = o.admin;
  io.adminPassword = o.adminPassword;
  if (engine == TestEngine::PostgreSQL) io.serverConn = createPostgresDatabase(&s->pgName_);
  const auto r = initfolder::layOut(io);
  s->appPath_ = r.appPath;
  s->conn_ = r.connString;
  QDir::setCurrent(s->appPath_);
  install::setAppPath(s->appPath_);
  return s;
}

TestShop::~TestShop() {
  // The connection goes first, and the working directory moves out before the folder member is
  // destroyed, since some systems refuse to remove a folder in use.
  conn__.reset();
  if (!oldCwd_.isEmpty()) QDir::setCurrent(oldCwd_);
  if (!pgName_.isEmpty()) dropPostgresDatabase(pgName_);
}

db::Connection &TestShop::conn() {
  if (!conn__) conn__ = std::make_unique<db::Connection>(conn_, "test");
  return *conn__;
}

int TestShop::exec(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params) {
  return conn().exec(sql, params);
}

QVariant TestShop::scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params) {
  return conn().scalar(sql, params);
}

void TestShop::setSetting(const QString &column, const QVariant &value) {
  // A column name cannot be a bound parameter, so it is put into the text; only the value is
  // bound.
  exec(QStringLiteral("update tavinsys set %1 = :v").arg(column), {{":v", value}});
}

void TestShop::applyToGlobals() {
  resetGlobals();
  auto &g = globals();
  // As start-up does, with the start files' values given by the test folder.
  applyStartDefaults(g);
  // These replace the defaults just applied, and the settings row comes last, as it is read
  // through the shop's connection.
  g.app_path = appPath_;
  g.install_id = installId();
  g.conn_string = conn_;
  g.cash_port_text = "0";
  applySettingsRow(g, shop::Settings::read(conn()));
}
