#pragma once
// The main-database layer: one connection per window, named parameters, checked execution that
// raises DbError with the driver's text, and transactions that roll back whole.
//
// Accepted connection strings (the PROV_NAME of the control file's provider row):
//   sqlite:<path>                  an SQLite file; a relative path is taken from the application folder
//   <path>.s3db | .sqlite | .db    the same, written as a bare file name or path
//   Driver=...SQLite...;Database=<path>   an SQLite ODBC string of an older installation: opened natively
//   postgresql://[user@]host[:port]/dbname   a PostgreSQL server (host may be a socket folder)
//   pgsql:host=..;port=..;dbname=..;user=..  the same, as key=value pairs
//   odbc:<connection string>       any other ODBC connection string, passed through
//   DSN=... | Driver=...           the same without the prefix
// A password is never part of the string: server passwords come from the installation setting
// db_password (see platform/install_settings.h).
#include "platform/errors.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace db {

struct Statement;
class StatementCache;

enum class Engine { None, SQLite, PostgreSQL, Odbc };

struct ConnSpec {
  Engine engine = Engine::None;
  QString database;   // file path for SQLite, database name for PostgreSQL, the ODBC string for ODBC
  QString host;
  int port = -1;
  QString user;
};

// Parses a connection string; raises AppError for an empty or unknown one.
ConnSpec parseConnString(const QString &conn, const QString &appPath);
// Removes password values from a driver or connection text before it is shown.
QString blankPasswords(QString text);

class Connection {
public:
  Connection();
  // Opens at once; owner names the window, for the connection's unique name.
  Connection(const QString &connString, const QString &owner);
  ~Connection();
  Connection(const Connection &) = delete;
  Connection &operator=(const Connection &) = delete;

  void open(const QString &connString, const QString &owner);
  void close();
  bool isOpen() const;
  Engine engine() const { return spec_.engine; }
  const ConnSpec &connSpec() const { return spec_; }
  QSqlDatabase qdb() const;
  QString name() const { return name_; }

  // Transactions. On SQLite a write transaction starts with BEGIN IMMEDIATE (busy timeout 5 s).
  void begin();
  void commit();
  void rollback() noexcept;
  bool inTransaction() const { return inTx_; }

  // Runs one statement with named parameters; returns the rows affected.
  int exec(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params = {});
  // Runs a statement without preparing it (DDL and administration, never with outside text).
  void execDirect(const QString &sql);
  // Runs a query and returns the first column of the first row (null when there is no row).
  QVariant scalar(const QString &sql, const std::vector<std::pair<QString, QVariant>> &params = {});

  // Statements are prepared once per connection and SQL text and kept for the next Query with
  // the same text (on PostgreSQL a kept statement is one EXECUTE per run, no PREPARE or
  // DEALLOCATE). A text in use by an open Query is prepared once more for a second Query, so
  // queries may nest. DDL through execDirect or a Query drops every kept statement.
  std::shared_ptr<Statement> acquireStatement(const QString &sql, bool select, bool streamed = false);
  static void releaseStatement(const std::shared_ptr<Statement> &st);
  void clearStatements();
  // Statements prepared since the connection opened (for the benchmarks and tests).
  int statementsPrepared() const;

private:
  ConnSpec spec_;
  QString name_;
  bool inTx_ = false;
  std::shared_ptr<StatementCache> cache_;
};

// A query whose SQL text may be rebuilt line by line, as the windows do.
class Query {
public:
  explicit Query(Connection &conn, const QString &sql = {});
  ~Query();

  Query &clear();                 // empties the SQL text and the bindings
  Query &add(const QString &line); // appends one line of SQL text
  Query &setSql(const QString &sql);
  QString sql() const { return sql_; }
  Query &bind(const QString &name, const QVariant &value);
  // A select that is read once from its first row to its last with no other statement on the
  // connection meanwhile: on PostgreSQL its rows then come from the server as they are read
  // instead of all at once (a long report's rows are never held whole). Kept over clear().
  Query &setStreamed(bool on) { streamed_ = on; return *this; }
  bool streamed() const { return streamed_; }

  void open();                    // runs a select and moves to the first row
  int exec();                     // runs a statement; returns rows affected
  void close();

  bool isActive() const { return active_; }
  bool eof() const { return eof_; }
  void next();
  void first();                   // reruns the select, back at the first row (forward-only)
  int fieldCount() const;
  QStringList fieldNames() const;

  QVariant value(const QString &field) const;
  QVariant value(int index) const;
  QString str(const QString &field) const { return value(field).toString(); }
  double num(const QString &field) const;
  int rowsAffected() const { return rows_; }

  // All rows as lists of values (for small result sets and tests).
  std::vector<std::vector<QVariant>> fetchAll();

private:
  void run(bool select);
  QSqlQuery *q() const;
  Connection &conn_;
  QString sql_;
  std::vector<std::pair<QString, QVariant>> binds_;
  std::shared_ptr<Statement> st_;
  bool active_ = false;
  bool eof_ = true;
  int rows_ = 0;
  bool streamed_ = false;
};

// A write transaction that rolls back unless committed.
class Transaction {
public:
  explicit Transaction(Connection &conn) : conn_(conn) { conn_.begin(); }
  ~Transaction() { if (!done_) conn_.rollback(); }
  void commit() { conn_.commit(); done_ = true; }
  void rollback() { conn_.rollback(); done_ = true; }
private:
  Connection &conn_;
  bool done_ = false;
};

// Runs fn in one transaction. On a database failure it rolls back, shows failText (the lock
// message by default) and returns false; other errors are rolled back and passed on.
bool runTransaction(Connection &conn, const std::function<void()> &fn, const QString &failText = msg::lockWork);

// The SQL fragments that differ between installations (install_id "1" to "4"). Only these fixed
// fragments are ever spliced into a statement; every value is bound.
struct Dialect {
  QString id;
  explicit Dialect(const QString &installId) : id(installId.trimmed()) {}
  // substring(expr, start, length)
  QString substr(const QString &expr, int start, int length) const;
  // expr1 joined to expr2 (and further)
  QString concat(const QStringList &parts) const;
  // The clause that picks one row at the offset bound to the named parameter.
  QString rowAtOffset(const QString &offsetParam) const;
  // A "dd/mm/yyyy" text column as its yyyymmdd key, which compares in date order.
  QString dateKey(const QString &column) const;
};

// The yyyymmdd key of a "dd/mm/yyyy" text, as Dialect::dateKey gives it in the SQL.
inline QString dateKeyOf(const QString &dmy) { return dmy.mid(6, 4) + dmy.mid(3, 2) + dmy.left(2); }

// A fresh unique name for connections opened by a window.
QString uniqueConnectionName(const QString &owner);

} // namespace db
