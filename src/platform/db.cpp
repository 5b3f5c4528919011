#include "platform/db.h"
#include "platform/install_settings.h"
#include "platform/dialogs.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>

namespace db {

static bool looksLikeSqliteFile(const QString &s) {
  static const QRegularExpression re(QStringLiteral("\\.(s3db|sqlite|sqlite3|db)$"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(s.trimmed()).hasMatch();
}

static QString resolvePath(const QString &path, const QString &appPath) {
  QString p = path.trimmed();
  p.replace('\\', '/');
  if (QFileInfo(p).isAbsolute() || appPath.isEmpty()) return p;
  QString base = appPath;
  base.replace('\\', '/');
  return QDir(base).filePath(p);
}

static QMap<QString, QString> keyValues(const QString &s, QChar sep) {
  QMap<QString, QString> kv;
  for (const QString &part : s.split(sep, Qt::SkipEmptyParts)) {
    int eq = part.indexOf('=');
    if (eq <= 0) continue;
    kv.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
  }
  return kv;
}

ConnSpec parseConnString(const QString &connIn, const QString &appPath) {
  const QString conn = connIn.trimmed();
  ConnSpec cs;
  if (conn.isEmpty()) throw AppError(QStringLiteral("ไม่มีการกำหนดฐานข้อมูล (connection string ว่าง)"));
  if (conn.startsWith("sqlite:", Qt::CaseInsensitive)) {
    cs.engine = Engine::SQLite;
    cs.database = resolvePath(conn.mid(7), appPath);
    return cs;
  }
  if (conn.startsWith("postgresql://", Qt::CaseInsensitive) || conn.startsWith("postgres://", Qt::CaseInsensitive)) {
    QUrl url(conn);
    cs.engine = Engine::PostgreSQL;
    cs.host = QUrl::fromPercentEncoding(url.host().toUtf8());
    QString path = url.path();
    if (path.startsWith('/')) path = path.mid(1);
    cs.database = path;
    cs.port = url.port(-1);
    cs.user = url.userName();
    // A socket folder may be given as ?host=/path.
    const QString q = url.query();
    for (const QString &kv : q.split('&', Qt::SkipEmptyParts)) {
      if (kv.startsWith("host=")) cs.host = QUrl::fromPercentEncoding(kv.mid(5).toUtf8());
    }
    return cs;
  }
  if (conn.startsWith("pgsql:", Qt::CaseInsensitive)) {
    auto kv = keyValues(conn.mid(6), ';');
    if (kv.isEmpty()) kv = keyValues(conn.mid(6), ' ');
    cs.engine = Engine::PostgreSQL;
    cs.host = kv.value("host");
    cs.port = kv.value("port", "-1").toInt();
    cs.database = kv.value("dbname");
    cs.user = kv.value("user");
    return cs;
  }
  if (conn.startsWith("odbc:", Qt::CaseInsensitive)) {
    cs.engine = Engine::Odbc;
    cs.database = conn.mid(5);
    return cs;
  }
  if (conn.contains('=')) {
    auto kv = keyValues(conn, ';');
    const QString driver = kv.value("driver");
    const QString database = kv.value("database", kv.value("data source"));
    if (driver.contains("sqlite", Qt::CaseInsensitive) && !database.isEmpty()) {
      cs.engine = Engine::SQLite;
      cs.database = resolvePath(database, appPath);
      return cs;
    }
    cs.engine = Engine::Odbc;
    cs.database = conn;
    return cs;
  }
  if (looksLikeSqliteFile(conn)) {
    cs.engine = Engine::SQLite;
    cs.database = resolvePath(conn, appPath);
    return cs;
  }
  throw AppError(QStringLiteral("รูปแบบการเชื่อมต่อฐานข้อมูลไม่ถูกต้อง"));
}

QString blankPasswords(QString text) {
  static const QRegularExpression re(QStringLiteral("((?:password|pwd|passwd)\\s*=\\s*)([^;\\s]*)"),
                                     QRegularExpression::CaseInsensitiveOption);
  text.replace(re, QStringLiteral("\\1****"));
  static const QRegularExpression url(QStringLiteral("(://[^:/@\\s]+:)([^@\\s]*)@"));
  text.replace(url, QStringLiteral("\\1****@"));
  const QString pw = install::dbPassword();
  if (pw.size() >= 3) text.replace(pw, QStringLiteral("****"));
  return text;
}

QString uniqueConnectionName(const QString &owner) {
  static QAtomicInt counter;
  return QStringLiteral("%1#%2").arg(owner.isEmpty() ? QStringLiteral("conn") : owner).arg(counter.fetchAndAddRelaxed(1));
}

static DbError::Kind classify(const QSqlError &e, Engine engine) {
  const QString code = e.nativeErrorCode();
  const QString text = e.text().toLower();
  if (e.type() == QSqlError::ConnectionError) return DbError::Kind::Connection;
  if (engine == Engine::SQLite) {
    if (code == "5" || code == "6" || text.contains("database is locked") || text.contains("busy"))
      return DbError::Kind::Busy;
    if (code == "19" || text.contains("constraint")) return DbError::Kind::Constraint;
  } else if (engine == Engine::PostgreSQL) {
    if (code == "40001" || code == "40P01" || code == "55P03" || text.contains("lock"))
      return DbError::Kind::Busy;
    if (code.startsWith("23")) return DbError::Kind::Constraint;
  } else {
    if (text.contains("lock") || text.contains("deadlock")) return DbError::Kind::Busy;
    if (text.contains("constraint") || text.contains("duplicate")) return DbError::Kind::Constraint;
  }
  return DbError::Kind::Other;
}

static QString errText(const QSqlError &e) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty()) t = e.text().trimmed();
  if (!e.driverText().isEmpty() && !t.contains(e.driverText())) t = e.driverText() + "\n" + t;
  return blankPasswords(t);
}

Connection::Connection(const QString &connString, const QString &owner) { open(connString, owner); }

Connection::~Connection() { close(); }

void Connection::open(const QString &connString, const QString &owner) {
  close();
  spec_ = parseConnString(connString, install::appPathForResolving());
  name_ = uniqueConnectionName(owner);
  QString driver;
  switch (spec_.engine) {
  case Engine::SQLite: driver = "QSQLITE"; break;
  case Engine::PostgreSQL: driver = "QPSQL"; break;
  case Engine::Odbc: driver = "QODBC"; break;
  case Engine::None: break;
  }
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    const QString n = name_;
    name_.clear();
    throw DbError(QStringLiteral("ไม่พบตัวเชื่อมต่อฐานข้อมูล ") + driver + " (" + n + ")", DbError::Kind::Connection);
  }
  QSqlDatabase d = QSqlDatabase::addDatabase(driver, name_);
  if (spec_.engine == Engine::SQLite) {
    if (!QFileInfo::exists(spec_.database)) {
      QSqlDatabase::removeDatabase(name_);
      name_.clear();
      throw DbError(QStringLiteral("ไม่พบแฟ้มฐานข้อมูล ") + spec_.database, DbError::Kind::Connection);
    }
    d.setDatabaseName(spec_.database);
    d.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  } else if (spec_.engine == Engine::PostgreSQL) {
    d.setDatabaseName(spec_.database);
    if (!spec_.host.isEmpty()) d.setHostName(spec_.host);
    if (spec_.port > 0) d.setPort(spec_.port);
    if (!spec_.user.isEmpty()) d.setUserName(spec_.user);
    const QString pw = install::dbPassword();
    if (!pw.isEmpty()) d.setPassword(pw);
  } else {
    d.setDatabaseName(spec_.database);
    const QString pw = install::dbPassword();
    if (!pw.isEmpty()) d.setPassword(pw);
  }
  if (!d.open()) {
    const QString t = errText(d.lastError());
    d = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
    name_.clear();
    throw DbError(t, DbError::Kind::Connection);
  }
  if (spec_.engine == Engine::PostgreSQL) {
    QSqlQuery q(d);
    q.exec("set client_encoding to 'UTF8'");
    // A statement that waits for a row another workstation holds gives up after 5 s, as the
    // SQLite busy timeout does, so the save fails with the lock message instead of hanging.
    q.exec("set lock_timeout to 5000");
  }
}

void Connection::close() {
  if (name_.isEmpty()) return;
  if (inTx_) rollback();
  {
    QSqlDatabase d = QSqlDatabase::database(name_, false);
    if (d.isOpen()) d.close();
  }
  QSqlDatabase::removeDatabase(name_);
  name_.clear();
}

bool Connection::isOpen() const { return !name_.isEmpty() && QSqlDatabase::database(name_, false).isOpen(); }

QSqlDatabase Connection::qdb() const {
  if (name_.isEmpty()) throw DbError(QStringLiteral("ยังไม่ได้เชื่อมต่อฐานข้อมูล"), DbError::Kind::Connection);
  return QSqlDatabase::database(name_, false);
}

void Connection::begin() {
  if (inTx_) throw DbError(QStringLiteral("transaction already open"));
  QSqlDatabase d = qdb();
  if (spec_.engine == Engine::SQLite) {
    QSqlQuery q(d);
    if (!q.exec("BEGIN IMMEDIATE")) throw DbError(errText(q.lastError()), classify(q.lastError(), spec_.engine));
  } else if (!d.transaction()) {
    throw DbError(errText(d.lastError()), classify(d.lastError(), spec_.engine));
  }
  inTx_ = true;
}

void Connection::commit() {
  if (!inTx_) return;
  QSqlDatabase d = qdb();
  bool ok;
  QSqlError err;
  if (spec_.engine == Engine::SQLite) {
    QSqlQuery q(d);
    ok = q.exec("COMMIT");
    err = q.lastError();
  } else {
    ok = d.commit();
    err = d.lastError();
  }
  if (!ok) {
    DbError e(errText(err), classify(err, spec_.engine));
    rollback();
    throw e;
  }
  inTx_ = false;
}

void Connection::rollback() noexcept {
  if (!inTx_) return;
  inTx_ = false;
  if (name_.isEmpty()) return;
  QSqlDatabase d = QSqlDatabase::database(name_, false);
  if (spec_.engine == Engine::SQLite) {
    QSqlQuery q(d);
    q.exec("ROLLBACK");
  } else {
    d.rollback();
  }
}

int Connection::exec(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params) {
  Query q(*this, sql);
  for (const auto &p : params) q.bind(p.first, p.second);
  return q.exec();
}

void Connection::execDirect(const QString &sql) {
  QSqlQuery q(qdb());
  if (!q.exec(sql)) throw DbError(errText(q.lastError()), classify(q.lastError(), spec_.engine));
}

QVariant Connection::scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params) {
  Query q(*this, sql);
  for (const auto &p : params) q.bind(p.first, p.second);
  q.open();
  if (q.eof()) return {};
  return q.value(0);
}

// ---------------------------------------------------------------- Query

Query::Query(Connection &conn, const QString &sql) : conn_(conn), sql_(sql) {}
Query::~Query() = default;

Query &Query::clear() {
  close();
  sql_.clear();
  binds_.clear();
  return *this;
}
Query &Query::add(const QString &line) {
  if (!sql_.isEmpty()) sql_ += '\n';
  sql_ += line;
  return *this;
}
Query &Query::setSql(const QString &sql) {
  close();
  sql_ = sql;
  binds_.clear();
  return *this;
}
Query &Query::bind(const QString &name, const QVariant &value) {
  QString n = name.startsWith(':') ? name : ':' + name;
  for (auto &b : binds_)
    if (b.first == n) { b.second = value; return *this; }
  binds_.emplace_back(n, value);
  return *this;
}

void Query::run(bool select) {
  close();
  q_ = std::make_unique<QSqlQuery>(conn_.qdb());
  if (select) q_->setForwardOnly(true);
  if (!q_->prepare(sql_)) {
    QSqlError e = q_->lastError();
    q_.reset();
    throw DbError(errText(e), classify(e, conn_.engine()));
  }
  for (const auto &b : binds_) {
    QVariant v = b.second;
    // An empty QString must reach the database as '' rather than NULL.
    if (v.typeId() == QMetaType::QString && v.toString().isNull()) v = QString("");
    q_->bindValue(b.first, v);
  }
  if (!q_->exec()) {
    QSqlError e = q_->lastError();
    q_.reset();
    throw DbError(errText(e), classify(e, conn_.engine()));
  }
  rows_ = q_->numRowsAffected();
  active_ = true;
  eof_ = !(q_->isSelect() && q_->next());
}

void Query::open() { run(true); }
int Query::exec() {
  run(false);
  int n = rows_;
  close();
  rows_ = n;
  return n;
}
void Query::close() {
  if (q_) { q_->finish(); q_.reset(); }
  active_ = false;
  eof_ = true;
}
void Query::next() {
  if (!q_ || eof_) { eof_ = true; return; }
  eof_ = !q_->next();
}
void Query::first() { run(true); }
int Query::fieldCount() const { return q_ ? q_->record().count() : 0; }
QStringList Query::fieldNames() const {
  QStringList out;
  if (!q_) return out;
  QSqlRecord r = q_->record();
  for (int i = 0; i < r.count(); ++i) out << r.fieldName(i);
  return out;
}
QVariant Query::value(const QString &field) const {
  if (!q_ || eof_) return {};
  QSqlRecord r = q_->record();
  int i = r.indexOf(field);
  if (i < 0) throw DbError(QStringLiteral("ไม่พบฟิลด์ ") + field);
  return q_->value(i);
}
QVariant Query::value(int index) const {
  if (!q_ || eof_) return {};
  return q_->value(index);
}
double Query::num(const QString &field) const {
  QVariant v = value(field);
  bool ok = false;
  double d = v.toDouble(&ok);
  return ok ? d : 0.0;
}
std::vector<std::vector<QVariant>> Query::fetchAll() {
  std::vector<std::vector<QVariant>> rows;
  int n = fieldCount();
  while (!eof_) {
    std::vector<QVariant> row;
    for (int i = 0; i < n; ++i) row.push_back(q_->value(i));
    rows.push_back(std::move(row));
    next();
  }
  return rows;
}

bool runTransaction(Connection &conn, const std::function<void()> &fn, const QString &failText) {
  try {
    Transaction t(conn);
    fn();
    t.commit();
    return true;
  } catch (const DbError &) {
    conn.rollback();
    dlg::ShowMessage(failText);
    return false;
  }
}

// ---------------------------------------------------------------- Dialect

QString Dialect::substr(const QString &expr, int start, int length) const {
  const QString fn = (id == "3" || id == "4") ? QStringLiteral("substr") : QStringLiteral("substring");
  return QStringLiteral("%1(%2,%3,%4)").arg(fn, expr).arg(start).arg(length);
}

QString Dialect::concat(const QStringList &parts) const {
  if (id == "2") return parts.join(QStringLiteral(" + "));
  if (id == "3" || id == "4") return parts.join(QStringLiteral(" || "));
  return QStringLiteral("concat(") + parts.join(QStringLiteral(", ")) + ')';
}

QString Dialect::rowAtOffset(const QString &offsetParam) const {
  const QString p = offsetParam.startsWith(':') ? offsetParam : ':' + offsetParam;
  if (id == "2") return QStringLiteral(" offset ") + p + QStringLiteral(" rows fetch next 1 rows only ");
  if (id == "1") return QStringLiteral(" limit ") + p + QStringLiteral(", 1 ");
  return QStringLiteral(" limit 1 offset ") + p + ' ';
}

} // namespace db
