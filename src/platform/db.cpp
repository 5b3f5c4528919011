#include "platform/db.h"
#include "platform/db_values.h"
#include "platform/install_settings.h"
#include "platform/dialogs.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <cmath>

#include <unordered_map>

namespace db {

class StatementCache;

// A prepared statement kept by its connection. The record and the index of its field names are
// read once per result shape (the same text gives the same columns).
struct Statement {
  std::weak_ptr<StatementCache> owner;   // the connection's cache (gone once it closed)
  QString sql;
  bool select = false;
  bool streamed = false;           // a select whose rows come as they are read (see Query::setStreamed)
  std::unique_ptr<QSqlQuery> q;
  bool inUse = false;
  quint64 lastUse = 0;
  QStringList boundNames;          // the names bound at the last run, in order
  QSqlRecord record;
  QHash<QString, int> index;       // lower-case field name -> column
  bool haveRecord = false;
};

class StatementCache {
public:
  // Idle statements kept per connection; the least recently used is dropped beyond it.
  static constexpr int kMaxIdle = 256;
  std::unordered_map<QString, std::vector<std::shared_ptr<Statement>>> byText;
  quint64 clock = 0;
  int idle = 0;
  int prepared = 0;

  void dropOldestIdle() {
    std::vector<std::shared_ptr<Statement>> *bucket = nullptr;
    std::size_t at = 0;
    quint64 oldest = ~quint64(0);
    for (auto &[key, v] : byText)
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!v[i]->inUse && v[i]->lastUse < oldest) {
          oldest = v[i]->lastUse;
          bucket = &v;
          at = i;
        }
    if (!bucket) return;
    (*bucket)[at]->q.reset();
    bucket->erase(bucket->begin() + std::ptrdiff_t(at));
    --idle;
  }

  // Drops every kept statement. A statement in use stays with its Query until that closes it
  // (then it is freed), unless the connection closes (then it is freed now and the Query reads
  // as closed).
  void release(const std::shared_ptr<Statement> &st) {
    if (!st->inUse) return;
    st->inUse = false;
    if (!st->q) return;
    st->q->finish();
    const QString key = (st->streamed ? QLatin1Char('R') : st->select ? QLatin1Char('S') : QLatin1Char('X')) + st->sql;
    auto it = byText.find(key);
    if (it == byText.end() || std::find(it->second.begin(), it->second.end(), st) == it->second.end()) {
      st->q.reset();   // not kept (DDL, or dropped while in use)
      return;
    }
    // One idle copy per text is enough; a second one was only needed while both were open.
    int idleHere = 0;
    for (const auto &o : it->second)
      if (!o->inUse && o->q) ++idleHere;
    if (idleHere > 1) {
      st->q.reset();
      it->second.erase(std::find(it->second.begin(), it->second.end(), st));
      return;
    }
    ++idle;
    while (idle > kMaxIdle) dropOldestIdle();
  }

  void clear(bool inUseToo) {
    for (auto &[key, v] : byText)
      for (auto &st : v)
        if (!st->inUse || inUseToo) {
          if (st->q) st->q->finish();
          st->q.reset();
          st->inUse = false;
        }
    byText.clear();
    idle = 0;
  }
};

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
  // The SQLite driver reports every failed step (a busy file, a violated constraint) as a
  // connection error, so its codes are read first.
  if (engine == Engine::SQLite) {
    // Primary result codes (an extended code carries the primary one in its low byte).
    bool numeric = false;
    const int primary = code.toInt(&numeric) & 0xff;
    if ((numeric && primary == 13) || text.contains("database or disk is full")) return DbError::Kind::DiskFull;
    if ((numeric && primary == 8) || text.contains("readonly database")) return DbError::Kind::ReadOnly;
    if (numeric && (primary == 11 || primary == 26)) return DbError::Kind::Corrupt;
    if (code == "5" || code == "6" || text.contains("database is locked") || text.contains("busy"))
      return DbError::Kind::Busy;
    if (code == "19" || text.contains("constraint")) return DbError::Kind::Constraint;
  }
  if (e.type() == QSqlError::ConnectionError) return DbError::Kind::Connection;
  if (engine == Engine::SQLite) return DbError::Kind::Other;
  if (engine == Engine::PostgreSQL) {
    if (code == "53100" || text.contains("no space left on device")) return DbError::Kind::DiskFull;
    if (code == "25006") return DbError::Kind::ReadOnly;
    if (code == "XX001" || code == "XX002") return DbError::Kind::Corrupt;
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

Connection::Connection() = default;
Connection::Connection(const QString &connString, const QString &owner) { open(connString, owner); }

static bool isDdl(const QString &sql) {
  static const QRegularExpression re(QStringLiteral("^\\s*(create|alter|drop|truncate|vacuum|analyze|reindex)\\b"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(sql).hasMatch();
}

std::shared_ptr<Statement> Connection::acquireStatement(const QString &sql, bool select, bool streamed) {
  streamed = streamed && select;
  QSqlDatabase d = qdb();
  if (!cache_) cache_ = std::make_shared<StatementCache>();
  StatementCache &c = *cache_;
  const QString key = (streamed ? QLatin1Char('R') : select ? QLatin1Char('S') : QLatin1Char('X')) + sql;
  auto &bucket = c.byText[key];
  for (auto &st : bucket) {
    if (!st->inUse && st->q) {
      st->inUse = true;
      st->lastUse = ++c.clock;
      --c.idle;
      return st;
    }
  }
  auto st = std::make_shared<Statement>();
  st->owner = cache_;
  st->sql = sql;
  st->select = select;
  st->streamed = streamed;
  st->q = std::make_unique<QSqlQuery>(d);
  // Selects are read forward only: on SQLite the rows are stepped as they are read. On
  // PostgreSQL a forward-only result is fetched row by row and lost when another statement runs
  // on the connection before the last row was read, so a select there holds its whole result
  // and queries may nest as they do on SQLite. A streamed select is read forward only there too.
  st->q->setForwardOnly(select && (spec_.engine != Engine::PostgreSQL || streamed));
  if (!st->q->prepare(sql)) {
    const QSqlError e = st->q->lastError();
    st->q.reset();
    if (bucket.empty()) c.byText.erase(key);
    throw DbError(errText(e), classify(e, spec_.engine));
  }
  ++c.prepared;
  st->inUse = true;
  st->lastUse = ++c.clock;
  // DDL is prepared afresh each time (and drops the kept statements once it has run).
  if (!isDdl(sql)) bucket.push_back(st);
  else if (bucket.empty()) c.byText.erase(key);
  return st;
}

void Connection::releaseStatement(const std::shared_ptr<Statement> &st) {
  if (!st) return;
  if (auto c = st->owner.lock()) c->release(st);
  else if (st->q) st->q.reset();
  st->inUse = false;
}

void Connection::clearStatements() {
  if (cache_) cache_->clear(false);
}

int Connection::statementsPrepared() const { return cache_ ? cache_->prepared : 0; }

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
    // Our session settings go in one round trip (one text of two statements, sent unprepared).
    // A statement that waits for a row another workstation holds gives up after 5 s, as the
    // SQLite busy timeout does, so the save fails with the lock message instead of hanging.
    QSqlQuery q(d);
    q.exec("set client_encoding to 'UTF8'; set lock_timeout to 5000");
  }
}

void Connection::close() {
  if (name_.isEmpty()) return;
  if (inTx_) rollback();
  // Kept statements go before the connection does (a Query still holding one sees it closed).
  if (cache_) cache_->clear(true);
  cache_.reset();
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
  clearStatements();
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
Query::~Query() { close(); }

QSqlQuery *Query::q() const { return st_ ? st_->q.get() : nullptr; }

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
  // No infinite or undefined number is ever stored: it would show as "INF" and break every sum.
  if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) && !std::isfinite(value.toDouble()))
    throw DbError(QStringLiteral("ตัวเลขไม่ถูกต้อง ") + name);
  QString n = name.startsWith(':') ? name : ':' + name;
  for (auto &b : binds_)
    if (b.first == n) { b.second = value; return *this; }
  binds_.emplace_back(n, value);
  return *this;
}

static void bindAll(Statement &st, const std::vector<std::pair<QString, QVariant>> &binds) {
  QSqlQuery &sq = *st.q;
  // A statement kept from an earlier run holds that run's values: a placeholder this run does
  // not bind must read as NULL, as on a fresh statement.
  bool sameNames = int(binds.size()) == st.boundNames.size();
  for (std::size_t i = 0; sameNames && i < binds.size(); ++i) sameNames = binds[i].first == st.boundNames[int(i)];
  if (!sameNames) {
    for (const QString &old : std::as_const(st.boundNames)) {
      bool still = false;
      for (const auto &b : binds) still = still || b.first == old;
      if (!still) sq.bindValue(old, QVariant());
    }
    st.boundNames.clear();
    for (const auto &b : binds) st.boundNames << b.first;
  }
  for (const auto &b : binds) {
    // An empty QString must reach the database as '' rather than NULL.
    if (b.second.typeId() == QMetaType::QString && b.second.toString().isNull()) sq.bindValue(b.first, QString(""));
    else sq.bindValue(b.first, b.second);
  }
}

// The columns of an executed select. Only their names and order are used. The PostgreSQL driver
// looks up the table of each column in the catalogue (one "select relname from pg_class" per
// table the select reads, on every new connection) unless the result reads forward only, so on
// PostgreSQL the record is read in that mode and the mode put back at once: the rows already
// fetched and the next fetches are untouched (the mode only chooses how a statement is sent and
// whether the driver looks up those tables).
static QSqlRecord fieldsOf(QSqlQuery &sq, Engine engine) {
  if (engine != Engine::PostgreSQL || sq.isForwardOnly()) return sq.record();
  sq.setForwardOnly(true);
  QSqlRecord r = sq.record();
  sq.setForwardOnly(false);
  return r;
}

void Query::run(bool select) {
  close();
  st_ = conn_.acquireStatement(sql_, select, streamed_);
  bindAll(*st_, binds_);
  bool ok = st_->q->exec();
  if (!ok && conn_.engine() == Engine::PostgreSQL && !conn_.inTransaction() &&
      st_->q->lastError().nativeErrorCode() == QLatin1String("0A000")) {
    // "cached plan must not change result type": a table was changed since the statement was
    // prepared. Outside a transaction it is prepared afresh and run once more.
    conn_.releaseStatement(st_);
    conn_.clearStatements();
    st_ = conn_.acquireStatement(sql_, select, streamed_);
    bindAll(*st_, binds_);
    ok = st_->q->exec();
  }
  QSqlQuery &sq = *st_->q;
  if (!ok) {
    const QSqlError e = sq.lastError();
    conn_.releaseStatement(st_);
    st_.reset();
    throw DbError(errText(e), classify(e, conn_.engine()));
  }
  if (isDdl(sql_)) {
    // Kept statements may name what the DDL changed.
    conn_.releaseStatement(st_);
    st_.reset();
    conn_.clearStatements();
    rows_ = 0;
    active_ = false;
    eof_ = true;
    return;
  }
  rows_ = sq.numRowsAffected();
  active_ = true;
  const bool isSel = sq.isSelect();
  // The columns of a text stay as they were, unless another program changed a table that a
  // select * reads (SQLite prepares such a statement again by itself; its record is cheap there).
  if (isSel && (!st_->haveRecord || (conn_.engine() == Engine::SQLite && sq.record().count() != st_->record.count()))) {
    st_->record = fieldsOf(sq, conn_.engine());
    st_->index.clear();
    for (int i = st_->record.count(); i-- > 0;) st_->index.insert(st_->record.fieldName(i).toLower(), i);
    st_->haveRecord = true;
  }
  eof_ = !(isSel && sq.next());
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
  if (st_) {
    Connection::releaseStatement(st_);
    st_.reset();
  }
  active_ = false;
  eof_ = true;
}
void Query::next() {
  QSqlQuery *sq = q();
  if (!sq || eof_) { eof_ = true; return; }
  eof_ = !sq->next();
}
void Query::first() { run(true); }
int Query::fieldCount() const { return q() && st_->haveRecord ? st_->record.count() : (q() ? q()->record().count() : 0); }
QStringList Query::fieldNames() const {
  QStringList out;
  if (!q()) return out;
  const QSqlRecord r = st_->haveRecord ? st_->record : q()->record();
  for (int i = 0; i < r.count(); ++i) out << r.fieldName(i);
  return out;
}
QVariant Query::value(const QString &field) const {
  QSqlQuery *sq = q();
  if (!sq || eof_) return {};
  int i = -1;
  if (st_->haveRecord) {
    auto it = st_->index.constFind(field.toLower());
    if (it != st_->index.constEnd()) i = *it;
  } else {
    i = sq->record().indexOf(field);
  }
  if (i < 0) throw DbError(QStringLiteral("ไม่พบฟิลด์ ") + field);
  return sq->value(i);
}
QVariant Query::value(int index) const {
  QSqlQuery *sq = q();
  if (!sq || eof_) return {};
  return sq->value(index);
}
double Query::num(const QString &field) const {
  return numberOf(value(field));
}
std::vector<std::vector<QVariant>> Query::fetchAll() {
  std::vector<std::vector<QVariant>> rows;
  QSqlQuery *sq = q();
  const int n = fieldCount();
  while (!eof_ && sq) {
    std::vector<QVariant> row;
    row.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) row.push_back(sq->value(i));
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
  } catch (const DbError &e) {
    conn.rollback();
    dlg::ShowMessage(msg::failureText(e, failText));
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

QString Dialect::dateKey(const QString &column) const {
  return concat({substr(column, 7, 4), substr(column, 4, 2), substr(column, 1, 2)});
}

QString Dialect::rowAtOffset(const QString &offsetParam) const {
  const QString p = offsetParam.startsWith(':') ? offsetParam : ':' + offsetParam;
  if (id == "2") return QStringLiteral(" offset ") + p + QStringLiteral(" rows fetch next 1 rows only ");
  if (id == "1") return QStringLiteral(" limit ") + p + QStringLiteral(", 1 ");
  return QStringLiteral(" limit 1 offset ") + p + ' ';
}

} // namespace db
