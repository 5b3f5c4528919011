/*
 * Builds the table definition of the embedded SQLite file from a resource text and uses it to
 * create, upgrade and open that file. The text is read in two passes: its include lines name
 * tables taken from the main schema, and the rest is parsed as tables of the file's own. The
 * merged definition is made once and shared by creation and upgrade. Opening resolves the path,
 * creates a missing file when the caller allows it, filling it from the main database if one is
 * configured, and then connects.
 */
#include "embedded_entry/embedded_db.h"
#include "core/program_globals.h"
#include "platform/install_settings.h"
#include "settings/passwords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace embedded {

namespace {

QString readText(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw AppError(QStringLiteral("cannot read ") + path);
  return QString::fromUtf8(f.readAll());
}

// The tables that the embedded file takes over from the main database's definition, in file order.
QStringList includedTables(const QString &text) {
  QStringList out;
  for (const QString &line : text.split('\n')) {
    const QString t = line.trimmed();
    // The prefix is eight characters with its blank, so mid(8) leaves the table name: "include
    // market" gives "market".
    if (t.startsWith(QStringLiteral("include "))) out << t.mid(8).trimmed();
  }
  return out;
}

QString withoutIncludes(const QString &text) {
  QStringList keep;
  // An include line becomes an empty line instead of being dropped, so the other lines keep their
  // numbers when the text is parsed.
  for (const QString &line : text.split('\n'))
    keep << (line.trimmed().startsWith(QStringLiteral("include ")) ? QString() : line);
  return keep.join('\n');
}

const QStringList &copiedTables() {
  static const QStringList t = includedTables(readText(QStringLiteral(":/db/embedded_schema.txt")));
  return t;
}

// The counters row every new file gets.
schema::Row queRow() {
  schema::Row r;
  r.table = QStringLiteral("que");
  r.values = {{"que_id", 1}, {"que_srv_n", QStringLiteral("0")}, {"que_srv_v", QStringLiteral("0")}};
  return r;
}

// The rows of one table of the main database, as shipped rows of the embedded file (only the
// columns the embedded table has).
QList<schema::Row> rowsFrom(db::Connection &source, const schema::Table &t) {
  QList<schema::Row> out;
  db::Query q(source, QStringLiteral(" select * from ") + t.name + ' ');
  q.open();
  const QStringList fields = q.fieldNames();
  while (!q.eof()) {
    schema::Row r;
    r.table = t.name;
    for (int i = 0; i < fields.size(); ++i) {
      const schema::Column *c = t.column(fields[i]);
      if (!c) continue;
      QVariant v = q.value(i);
      // A password already hashed is copied as it is, because hashing it again would give a value
      // the password no longer matches. Null stays null.
      if (t.name == QLatin1String("market") && c->name == QLatin1String("passwd") && !v.isNull() &&
          !passwords::isHashed(v.toString()))
        v = passwords::hash(v.toString());
      r.values.append({c->name, v});
    }
    out << r;
    q.next();
  }
  q.close();
  return out;
}

} // namespace

const schema::Definition &definition() {
  static const schema::Definition def = [] {
    const QString text = readText(QStringLiteral(":/db/embedded_schema.txt"));
    schema::Definition own = schema::parse(withoutIncludes(text));
    schema::Definition d;
    for (const QString &name : includedTables(text)) {
      const schema::Table *t = schema::table(name);
      // An include that names an unknown table stops the whole definition. As the static is then
      // not set, the next call tries again.
      if (!t) throw AppError(QStringLiteral("embedded schema: no main table ") + name);
      d.tables << *t;
    }
    d.tables << own.tables;
    d.rows << queRow();
    // Without a main database to copy from, the settings, scale and devices of a new shop.
    for (const schema::Row &r : schema::definition().rows)
      if (r.table == QLatin1String("tavinsys") || r.table == QLatin1String("scale") ||
          r.table == QLatin1String("accessory"))
        d.rows << r;
    return d;
  }();
  return def;
}

QString filePath() {
  const auto &g = globals();
  QString name = g.embedded_db_file.trimmed();
  if (name.isEmpty()) name = install::value(QStringLiteral("embedded_db_file")).trimmed();
  if (name.isEmpty()) name = QString::fromLatin1(defaultFileName);
  if (QDir::isAbsolutePath(name)) return QDir::cleanPath(name);
  // The base folder falls back from app_path to the installation's lookup and then to the current
  // directory. With app_path "/shop" and the name "data.abs" the result is "/shop/data.abs".
  QString base = g.app_path.isEmpty() ? install::appPathForResolving() : g.app_path;
  if (base.isEmpty()) base = QDir::currentPath();
  return QDir::cleanPath(QDir(base).absoluteFilePath(name));
}

QString connString(const QString &path) { return QStringLiteral("sqlite:") + QFileInfo(path).absoluteFilePath(); }

QString missingFileText(const QString &path) {
  return QStringLiteral("ไม่พบแฟ้มข้อมูลเอกสาร ") + path + QStringLiteral(" ไม่สามารถทำรายการได้...");
}

void createFile(const QString &path, db::Connection *source) {
  if (QFileInfo::exists(path)) throw AppError(QStringLiteral("มีแฟ้มข้อมูลเอกสารอยู่แล้ว: ") + path);
  const QString cannot = QStringLiteral("ไม่สามารถสร้างแฟ้มข้อมูลเอกสาร ") + path;
  // A copy, since the rows are replaced below and the shared definition must keep its shipped
  // ones.
  schema::Definition def = definition();
  if (source) {
    // The shipped rows go first; otherwise the settings, scale and devices copied from the source
    // would stand beside them.
    def.rows.clear();
    def.rows << queRow();
    for (const QString &name : copiedTables())
      if (const schema::Table *t = def.table(name)) def.rows << rowsFrom(*source, *t);
  }
  // The temporary name lies in the target's folder, so the final rename stays on one file system.
  // The random number keeps two runs from sharing a name.
  const QString temp = path + QStringLiteral(".new%1").arg(QRandomGenerator::global()->bounded(1000000));
  QFile::remove(temp);
  {
    // The empty file is made before the connection so that its permissions are set before any data
    // is written. SQLite takes an empty file as a new database.
    QFile f(temp);
    if (!f.open(QIODevice::WriteOnly)) throw AppError(cannot);
    // Owner-only, as the main database: it holds the users' password hashes.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  try {
    db::Connection c(connString(temp), "embedded_create");
    schema::create(c, def);
  } catch (const AppError &e) {
    QFile::remove(temp);
    throw AppError(cannot + "\n" + e.text());
  }
  // QFile::rename does not overwrite: if a file has appeared at path meanwhile, it stays and the
  // temporary one is removed.
  if (!QFile::rename(temp, path)) {
    QFile::remove(temp);
    throw AppError(cannot);
  }
}

QStringList upgradeFile(const QString &path) {
  if (!QFileInfo::exists(path)) throw AppError(missingFileText(path));
  db::Connection c(connString(path), "embedded_upgrade");
  return schema::upgrade(c, definition());
}

QStringList layOutFolderFile(const QString &appPath, const QString &mainConnString, bool replace) {
  const QString path = QDir(appPath).absoluteFilePath(QString::fromLatin1(defaultFileName));
  if (QFileInfo::exists(path)) {
    if (!replace) return upgradeFile(path);
    // createFile refuses an existing path, so the old file has to go first.
    if (!QFile::remove(path)) throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้มข้อมูลเอกสาร ") + path);
  }
  db::Connection main(mainConnString, "embedded_layout");
  createFile(path, &main);
  return {QStringLiteral("created")};
}

void open(db::Connection &conn, const QString &owner, Missing missing) {
  conn.close();
  const QString path = filePath();
  if (!QFileInfo::exists(path)) {
    if (missing == Missing::Refuse) throw AppError(missingFileText(path));
    const auto &g = globals();
    if (!g.conn_string.isEmpty()) {
      // The suffix keeps this connection's name apart from the owner's: "Twork" gives
      // "Twork_main".
      db::Connection main(g.conn_string, owner + "_main");
      createFile(path, &main);
    } else {
      createFile(path, nullptr);
    }
  }
  try {
    conn.open(connString(path), owner);
  } catch (const DbError &e) {
    throw AppError(QStringLiteral("ไม่สามารถเปิดแฟ้มข้อมูลเอกสาร ") + path + "\n" + e.text());
  }
}

} // namespace embedded
