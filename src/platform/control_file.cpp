#include "platform/control_file.h"
#include "platform/db.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace controlfile {

std::optional<QString> lookupProvider(const QString &path, const QString &installId) {
  if (!QFileInfo::exists(path))
    throw DbError(QStringLiteral("ไม่พบแฟ้ม ") + path, DbError::Kind::Connection);
  const QString name = db::uniqueConnectionName("d_prov");
  std::optional<QString> result;
  QString error;
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
    d.setDatabaseName(path);
    d.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
    if (!d.open()) {
      error = d.lastError().text();
    } else {
      QSqlQuery q(d);
      q.prepare(" select * from provider where prov_no = :pprov_no ");
      q.bindValue(":pprov_no", installId);
      if (!q.exec()) error = q.lastError().text();
      else if (q.next()) result = q.value("PROV_NAME").toString();
      q.finish();
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(name);
  if (!error.isEmpty()) throw DbError(db::blankPasswords(error));
  return result;
}

void writeControlFile(const QString &path, const QList<QPair<QString, QString>> &rows) {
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
