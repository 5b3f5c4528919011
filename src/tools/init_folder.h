#pragma once
// Lays out a working folder for a shop: the three start files, the control file with its provider
// rows, the main database with its tables and shipped rows, the picture and export folders, the
// administrator, and optionally a demo shop.
#include <QString>
#include <QStringList>

namespace initfolder {

struct Options {
  QString folder;            // the working folder (also the application folder)
  QString adminName = QStringLiteral("admin");
  QString adminPassword;     // empty: a password is generated and returned
  bool demo = false;         // products with pictures, customers, staff, tables in use
  QString serverConn;        // a postgresql://... string: the main database goes to that server
  bool force = false;        // lay out again over an existing folder
  bool createAdmin = true;   // false: no market row (tests add their own users)
};

struct Result {
  QString appPath;           // with its trailing separator
  QString connString;
  QString installId;
  QString adminPassword;     // the password set (generated or given)
  bool generatedPassword = false;
};

// Raises AppError (with a Thai text) when the folder cannot be laid out.
Result layOut(const Options &options);

// True when a connection string carries a password (a "password=" or "pwd=" key, or a URL's
// "user:password@"): such a string is refused, since the control file stores it as it stands.
bool connectionHoldsPassword(const QString &conn);

// Upgrades the main database of a working folder laid out earlier (found through its
// App_Database.txt and control file): adds the tables and columns it lacks, never dropping or
// renaming one. Returns what was added ("table" or "table.column").
QStringList upgradeFolder(const QString &folder);

// A random password of 12 letters and digits.
QString generatePassword();

// Demo rows for a shop already laid out (products with pictures, customers, staff).
void addDemoData(const QString &connString, const QString &appPath);

} // namespace initfolder
