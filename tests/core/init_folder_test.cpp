// The initialisation tool: what it writes into a new working folder.
#include "platform/errors.h"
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

} // namespace
