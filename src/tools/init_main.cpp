// velmora-init: lays out a working folder for a shop.
//   velmora-init --folder DIR [--admin NAME] [--admin-password PW] [--demo] [--server postgresql://user@host:port/db] [--force]
//   velmora-init --folder DIR --upgrade
// Without --admin-password a password is generated and printed once.
#include "platform/errors.h"
#include "tools/init_folder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
  // The platform has to be set before QGuiApplication is constructed, because the constructor
  // reads it. A value already in the environment is kept; an unset or empty one becomes offscreen,
  // so the tool also runs where there is no display.
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  QCommandLineParser p;
  p.setApplicationDescription("Lays out a Velmora working folder.");
  p.addHelpOption();
  p.addOption({"folder", "The working folder.", "dir"});
  p.addOption({"admin", "The administrator's user name (default admin).", "name", "admin"});
  p.addOption({"admin-password", "The administrator's password (default: generated).", "password"});
  p.addOption({"demo", "Add a demo shop (products with pictures, customers, staff)."});
  p.addOption({"server", "Put the main database on a PostgreSQL server: postgresql://user@host:port/db.", "conn"});
  p.addOption({"force", "Lay out again over an existing folder."});
  p.addOption({"upgrade", "Add the tables and columns that the folder's existing database lacks."});
  // process() ends the program itself for --help and for an unknown option, so the code below sees
  // only a command line that parsed.
  p.process(app);
  initfolder::Options o;
  o.folder = p.value("folder");
  o.adminName = p.value("admin");
  o.adminPassword = p.value("admin-password");
  o.demo = p.isSet("demo");
  o.serverConn = p.value("server");
  o.force = p.isSet("force");
  // Exit codes: 2 for a missing folder, 1 for an AppError, 0 for success.
  if (o.folder.isEmpty()) {
    std::fprintf(stderr, "velmora-init: --folder is required\n");
    return 2;
  }
  try {
    // The upgrade returns before layOut, so apart from the folder the options gathered above have
    // no effect with it.
    if (p.isSet("upgrade")) {
      const QStringList added = initfolder::upgradeFolder(o.folder);
      if (added.isEmpty()) std::printf("The database is up to date.\n");
      for (const QString &a : added) std::printf("Added %s\n", qPrintable(a));
      return 0;
    }
    const auto r = initfolder::layOut(o);
    std::printf("Working folder: %s\n", qPrintable(r.appPath));
    std::printf("Database: %s\n", qPrintable(r.connString));
    if (r.generatedPassword)
      std::printf("Administrator %s, password (shown once): %s\n", qPrintable(o.adminName), qPrintable(r.adminPassword));
    else
      std::printf("Administrator %s set.\n", qPrintable(o.adminName));
  } catch (const AppError &e) {
    // The text can be Thai, so it is written as UTF-8 explicitly; qPrintable would convert it to
    // the local encoding.
    std::fprintf(stderr, "velmora-init: %s\n", e.text().toUtf8().constData());
    return 1;
  }
  return 0;
}
