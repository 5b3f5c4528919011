// The initialisation tool: what it writes into a new working folder.
#include "platform/db.h"
#include "platform/errors.h"
#include "platform/schema.h"
#include "tools/init_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file of the folder, read whole, contains none of the given texts.
void expectNowhereInFolder(const QString &folder, const QByteArray &secret) {
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    EXPECT_FALSE(f.readAll().contains(secret)) << f.fileName().toStdString();
  }
}

TEST(InitFolder, AGeneratedAdministratorPasswordIsReturnedOnceAndStoredNowhereInTheClear) {
  QTemporaryDir tmp;
  initfolder::Options o;
  o.folder = tmp.path() + "/shop";
  const auto r = initfolder::layOut(o);
  EXPECT_TRUE(r.generatedPassword);
  EXPECT_EQ(r.adminPassword.size(), 12);
  expectNowhereInFolder(o.folder, r.adminPassword.toUtf8());
  // A second folder gets another password.
  initfolder::Options o2;
  o2.folder = tmp.path() + "/shop2";
  EXPECT_NE(initfolder::layOut(o2).adminPassword, r.adminPassword);
}

TEST(InitFolder, AServerConnectionStringWithAPasswordIsRefusedAndNothingIsStored) {
  struct Case { const char *conn; bool refused; };
  const Case cases[] = {
      {"postgresql://velmora:Secr3tPw@localhost:5432/shop", true},
      {"postgres://velmora:Secr3tPw@/shop?host=/tmp", true},
      {"pgsql:host=localhost;dbname=shop;user=velmora;password=Secr3tPw", true},
      {"pgsql:host=localhost;dbname=shop;user=velmora; PWD = Secr3tPw", true},
      {"odbc:DSN=shop;UID=velmora;Pwd=Secr3tPw", true},
      {"postgresql://velmora@localhost/shop?password=Secr3tPw", true},
      {"postgresql://velmora@/shop?host=/tmp&password=Secr3tPw", true},
      {"postgresql://velmora@localhost:5432/shop", false},
      {"postgresql://velmora@/postgres?host=/tmp/velmora-devpg", false},
      {"pgsql:host=localhost;dbname=shop;user=velmora", false},
      {"", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.conn);
    EXPECT_EQ(initfolder::connectionHoldsPassword(QString::fromUtf8(c.conn)), c.refused);
  }
  QTemporaryDir tmp;
  initfolder::Options o;
  o.folder = tmp.path() + "/shop";
  o.serverConn = QStringLiteral("postgresql://velmora:Secr3tPw@localhost:5432/shop");
  try {
    initfolder::layOut(o);
    ADD_FAILURE() << "a connection string with a password was accepted";
  } catch (const AppError &e) {
    EXPECT_FALSE(e.text().contains(QStringLiteral("Secr3tPw")));
  }
  EXPECT_FALSE(QFile::exists(o.folder + "/data_control.abs"));
  if (QDir(o.folder).exists()) expectNowhereInFolder(o.folder, "Secr3tPw");
}

// A new folder, plain or demo, has the stock card count received lines as received and issued
// lines as issued (pack "1"); an upgrade leaves a folder's own choice as it is.
TEST(InitFolder, NewFoldersCountStockCardLinesByDirectionAndUpgradesKeepTheirOwn) {
  QTemporaryDir tmp;
  for (const bool demo : {false, true}) {
    SCOPED_TRACE(demo ? "demo" : "plain");
    initfolder::Options o;
    o.folder = tmp.path() + (demo ? "/demo" : "/plain");
    o.demo = demo;
    o.createAdmin = false;
    initfolder::layOut(o);
    const QString conn = "sqlite:" + o.folder + "/Velmora.s3db";
    {
      db::Connection c(conn, "pack_new");
      EXPECT_EQ(c.scalar("select pack from tavinsys").toString(), "1");
      c.exec("update tavinsys set pack = '0'");
    }
    initfolder::upgradeFolder(o.folder);
    db::Connection c(conn, "pack_kept");
    EXPECT_EQ(c.scalar("select pack from tavinsys").toString(), "0");
  }
}

// A database made before fg_expire and the coupon table existed gains both, keeps its rows, and
// a second upgrade finds nothing to add.
TEST(InitFolder, UpgradeAddsWhatAnOlderFolderDatabaseLacks) {
  QTemporaryDir tmp;
  initfolder::Options o;
  o.folder = tmp.path() + "/shop";
  o.createAdmin = false;
  initfolder::layOut(o);
  const QString file = o.folder + "/Velmora.s3db";
  ASSERT_TRUE(QFile::remove(file));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  schema::Definition old = schema::definition();
  for (schema::Table &t : old.tables)
    if (t.name == "accessory_food") t.columns.removeIf([](const schema::Column &c) { return c.name == "fg_expire"; });
  for (schema::Row &r : old.rows)
    if (r.table == "accessory_food") r.values.removeIf([](const auto &v) { return v.first == "fg_expire"; });
  old.tables.removeIf([](const schema::Table &t) { return t.name == "coupon"; });
  old.rows.removeIf([](const schema::Row &r) { return r.table == "coupon"; });
  {
    db::Connection c("sqlite:" + file, "old");
    schema::create(c, old);
    c.exec("update accessory_food set fg_use = '1' where acc_index = 7");
  }
  EXPECT_EQ(initfolder::upgradeFolder(o.folder), (QStringList{"accessory_food.fg_expire", "coupon"}));
  {
    db::Connection c("sqlite:" + file, "check");
    EXPECT_EQ(c.scalar("select count(*) from accessory_food where fg_expire = '0'").toInt(), 500);
    EXPECT_EQ(c.scalar("select fg_use from accessory_food where acc_index = 7").toString(), "1");
    EXPECT_EQ(c.exec("update accessory_food set fg_use = '0', fg_expire = '0' where acc_index = 7"), 1);
  }
  EXPECT_TRUE(initfolder::upgradeFolder(o.folder).isEmpty());
  // A folder without its start files is refused.
  EXPECT_THROW(initfolder::upgradeFolder(tmp.path() + "/none"), AppError);
}

} // namespace
