/*
 * Reads and writes the small SQLite file that maps an identifier to a text. Both functions open a
 * short-lived connection under a unique name, collect the first failure in a string, and throw
 * only after the connection is removed.
 */
#include "platform/control_file.h"
#include "platform/db.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace controlfile {

QString unreadableText(const QString &path) {
  return QStringLiteral("ไม่สามารถอ่านแฟ้มควบคุม ") + path +
         QStringLiteral(" ได้ แฟ้มอาจเสียหาย ไม่ครบ หรือถูกใช้งานอยู่ กรุณาแจ้งผู้ดูแลระบบ ...");
}

std::optional<QString> lookupProvider(const QString &path, const QString &installId) {
  if (!QFileInfo::exists(path))
    throw DbError(QStringLiteral("ไม่พบแฟ้ม ") + path, DbError::Kind::Connection);
  const QString name = db::uniqueConnectionName("d_prov");
  std::optional<QString> result;
  QString error;
  {
    // The database handle and the query live in this inner block because removeDatabase must not
    // run while either still exists.
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    d.setDatabaseName(path);
    d.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
    if (!d.open()) {
      error = d.lastError().text();
    } else {
      // Every step is checked: a file that is empty, not a database, cut short, locked or
      // without table provider fails its prepare, and the lookup must not run on.
      QSqlQuery q(d);
      if (!q.prepare(" select * from provider where prov_no = :pprov_no ")) {
        error = q.lastError().text();
      } else {
        q.bindValue(":pprov_no", installId);
        if (!q.exec()) {
          error = q.lastError().text();
        } else if (q.next()) {
          // indexOf ignores case, so the lower-case prov_name made by writeControlFile matches.
          const int field = q.record().indexOf(QStringLiteral("PROV_NAME"));
          if (field < 0) error = QStringLiteral("no column PROV_NAME");
          else result = q.value(field).toString();
        } else if (q.lastError().isValid()) {
          error = q.lastError().text();
        }
      }
      q.finish();
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  if (!error.isEmpty())
    throw DbError(unreadableText(path) + QStringLiteral("\n") + db::blankPasswords(error), DbError::Kind::Connection);
  return result;
}

void writeControlFile(const QString &path, const QList<QPair<QString, QString>> &rows) {
  // An existing file would already hold the table, and the create below would fail.
  QFile::remove(path);
  const QString name = db::uniqueConnectionName("d_prov_w");
  QString error;
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    d.setDatabaseName(path);
    if (!d.open()) {
      error = d.lastError().text();
    } else {
      QSqlQuery q(d);
      if (!q.exec("create table provider (prov_no varchar(1) primary key, prov_name varchar(400))"))
        error = q.lastError().text();
      for (const auto &r : rows) {
        // Also skips the inserts when the create failed. A repeated prov_no violates the primary
        // key and stops the loop, with the earlier rows already in the file.
        if (!error.isEmpty()) break;
        q.prepare("insert into provider (prov_no, prov_name) values (:pprov_no, :pprov_name)");
        q.bindValue(":pprov_no", r.first);
        q.bindValue(":pprov_name", r.second);
        if (!q.exec()) error = q.lastError().text();
      }
      q.finish();
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  if (!error.isEmpty()) throw DbError(error);
}

} // namespace controlfile
