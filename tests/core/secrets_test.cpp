// Secrets: the control file's shipped password is compiled into nothing, and a server that cannot
// be reached shows its error without the server password.
#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/control_file.h"
#include "platform/dialogs.h"
#include "platform/install_settings.h"
#include "support/test_shop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The password the shipped control files were made with, assembled here so that this source
// does not hold it either.
QByteArray shippedControlPassword() {
  const char reversed[] = "7183omev";
  QByteArray out;
  for (int i = int(sizeof reversed) - 2; i >= 0; --i) out += reversed[i];
  return out;
}

TEST(Secrets, TheControlFilePasswordIsInNoSourceAndNoProgram) {
  const QByteArray secret = shippedControlPassword();
  ASSERT_EQ(secret.size(), 8);
  int sources = 0;
  for (const char *folder : {"src", "tests", "db", "scripts"}) {
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR) + '/' + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
      EXPECT_FALSE(f.readAll().contains(secret)) << f.fileName().toStdString();
      ++sources;
    }
  }
  EXPECT_GT(sources, 100);
  // The test program itself, and the program and the initialisation tool next to it.
  const QDir testDir(QCoreApplication::applicationDirPath());
  for (const QString &binary : {QCoreApplication::applicationFilePath(), testDir.filePath("../velmora"),
                                testDir.filePath("../velmora-init")}) {
    QFile f(binary);
    if (!f.exists()) continue;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << binary.toStdString();
    EXPECT_FALSE(f.readAll().contains(secret)) << binary.toStdString();
  }
}

TEST(Secrets, AServerThatCannotBeReachedShowsItsErrorWithoutThePassword) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  const QString password = QStringLiteral("Zq9-not-shown-7");
  install::setAppPath(shop->appPath());
  install::setValue(QStringLiteral("db_password"), password);
  controlfile::writeControlFile(shop->file("data_control.abs"),
                                {{shop->installId(), QStringLiteral("postgresql://velmora@127.0.0.1:1/shop")}});
  resetGlobals();
  TMAIN::terminateHook() = [] {};
  dlg::Script::begin();
  {
    TMAIN main;
    ASSERT_FALSE(dlg::Script::records().empty());
    EXPECT_EQ(dlg::Script::records().back().kind, "error");
    for (const QString &t : dlg::Script::texts()) {
      EXPECT_FALSE(t.contains(password)) << t.toStdString();
      EXPECT_FALSE(t.contains(QStringLiteral("postgresql://"))) << t.toStdString();
    }
  }
  dlg::Script::end();
  // The settings file that holds the password is readable by its owner only.
  const auto perms = QFile::permissions(install::settingsFilePath());
  EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

} // namespace
