/*
 * Parses two text resources into a Definition of tables, indexes and seed rows, and uses it to
 * create a database or bring an existing one up to date. The schema text is parsed before the seed
 * text, because seed rows are checked against the tables and column types. Names are stored in
 * lower case, which later exact comparisons rely on. Both create and upgrade turn the Definition
 * into SQL for the connection's engine and work inside one transaction, committed as the last
 * step. Errors in the texts raise AppError with the line; a failing DDL statement raises DbError
 * with its SQL.
 */
#include "platform/schema.h"

#include "platform/errors.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <climits>
#include <functional>

namespace schema {

// ---------------------------------------------------------------- lookups

const Column *Table::column(const QString &n) const {
  // The result points into columns, so appending a column can invalidate it.
  for (const Column &c : columns)
    if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const Column *Table::autoColumn() const {
  for (const Column &c : columns)
    if (c.type == Type::AutoInc) return &c;
  return nullptr;
}

const Table *Definition::table(const QString &n) const {
  for (const Table &t : tables)
    if (t.name.compare(n, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// ---------------------------------------------------------------- parsing

namespace {

struct Statement {
  // Counted from 1; for a joined statement, errors in a continuation line are reported here too.
  int line = 0;      // first line, for messages
  QString text;      // the statement with its continuation lines joined by blanks
};

[[noreturn]] void fail(const QString &file, int line, const QString &what) {
  throw AppError(QStringLiteral("%1 line %2: %3").arg(file).arg(line).arg(what));
}

// Splits a text into statements. A statement starts at the first column; with joinIndented the
// indented lines that follow continue it, otherwise each indented line is a statement of its own,
// flagged by one leading blank.
QList<Statement> statements(const QString &text, bool joinIndented) {
  QList<Statement> out;
  const QStringList lines = text.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString l = lines[i];
    if (l.endsWith('\r')) l.chop(1);
    const QString t = l.trimmed();
    // A # opens a comment at the start of a line, indented or not; after other text it is part of
    // the statement.
    if (t.isEmpty() || t.startsWith('#')) continue;
    const bool indented = l.at(0).isSpace();
    // With nothing before it to continue, an indented line becomes a statement of its own even
    // when joining.
    if (indented && joinIndented && !out.isEmpty()) {
      out.last().text += ' ' + t;
    } else {
      out.append({i + 1, indented ? ' ' + t : t});
    }
  }
  return out;
}

// Splits on blanks, keeping "quoted texts" (with \" and \\ escapes) inside one token.
QStringList tokens(const QString &s, const QString &file, int line) {
  QStringList out;
  QString cur;
  // any tells whether a token has begun, so a run of blanks yields no empty tokens.
  bool inQuote = false, any = false;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (inQuote) {
      // Quotes and backslashes stay in the token: callers tell "5" from 5 by the leading quote,
      // and unquote resolves the escapes later. So name="a b" is a single token, quotes included.
      if (c == '\\' && i + 1 < s.size()) { cur += c; cur += s.at(++i); continue; }
      if (c == '"') inQuote = false;
      cur += c;
    } else if (c.isSpace()) {
      if (any) out << cur;
      cur.clear();
      any = false;
    } else {
      if (c == '"') inQuote = true;
      cur += c;
      any = true;
    }
  }
  if (inQuote) fail(file, line, QStringLiteral("unterminated quote"));
  if (any) out << cur;
  return out;
}

// Expects a token that starts and ends with a quote, since the first and last characters are
// dropped unseen. A backslash is removed and the character after it kept.
QString unquote(const QString &tok) {
  QString out;
  for (int i = 1; i + 1 < tok.size(); ++i) {
    if (tok.at(i) == '\\' && i + 2 < tok.size()) ++i;
    out += tok.at(i);
  }
  return out;
}

// Takes the narrowest fit: 12 gives an int, 3000000000 a 64-bit integer, 1.5 a double. On failure
// ok is false and the result is a null QVariant.
QVariant numberValue(const QString &tok, bool *ok) {
  bool isInt = false;
  const qlonglong n = tok.toLongLong(&isInt);
  if (isInt) { *ok = true; return n >= INT_MIN && n <= INT_MAX ? QVariant(int(n)) : QVariant(n); }
  const double d = tok.toDouble(ok);
  return *ok ? QVariant(d) : QVariant();
}

// Accepts ASCII letters, digits and underscores, with no digit first. Names that pass are later
// written unquoted into SQL and into bind placeholders, so widening this set affects both.
bool isName(const QString &s) {
  if (s.isEmpty() || !(s.at(0).isLetter() || s.at(0) == '_')) return false;
  for (QChar c : s)
    if (!(c.isLetterOrNumber() || c == '_') || c.unicode() > 127) return false;
  return true;
}

// A list "(a, b, c)" written as the rest of a statement.
QStringList nameList(QString rest, const QString &file, int line) {
  rest = rest.trimmed();
  if (!rest.startsWith('(') || !rest.endsWith(')')) fail(file, line, QStringLiteral("expected (columns)"));
  QStringList out;
  // An empty list or a stray comma produces an empty name, which isName rejects.
  for (QString n : rest.mid(1, rest.size() - 2).split(',')) {
    n = n.trimmed().toLower();
    if (!isName(n)) fail(file, line, QStringLiteral("bad column name '%1'").arg(n));
    out << n;
  }
  return out;
}

// Integer expressions of the seed's {...} placeholders.
class Expr {
public:
  // A recursive descent parser: sum calls product, product calls atom, and atom calls sum again
  // for parentheses, which gives the usual precedence. The variables are held by reference and
  // must outlive the object.
  Expr(const QString &s, const QHash<QString, qint64> &vars, const QString &file, int line)
      : s_(s), vars_(vars), file_(file), line_(line) {}
  qint64 eval() {
    const qint64 v = sum();
    skip();
    // Leftover text is an error: in "1 2" the parser stops after the 1.
    if (p_ != s_.size()) bad();
    return v;
  }
private:
  [[noreturn]] void bad() { fail(file_, line_, QStringLiteral("bad expression '%1'").arg(s_)); }
  void skip() { while (p_ < s_.size() && s_.at(p_).isSpace()) ++p_; }
  bool eat(QChar c) { skip(); if (p_ < s_.size() && s_.at(p_) == c) { ++p_; return true; } return false; }
  // Looping rather than recursing makes the operators group from the left: 10-3-2 is 5, not 9.
  qint64 sum() {
    qint64 v = product();
    for (;;) {
      if (eat('+')) v += product();
      else if (eat('-')) v -= product();
      else return v;
    }
  }
  qint64 product() {
    qint64 v = atom();
    for (;;) {
      // Division is between integers and drops the fraction, so 7/2 is 3; a zero divisor is
      // reported instead of being carried out.
      if (eat('*')) v *= atom();
      else if (eat('/')) { const qint64 d = atom(); if (d == 0) bad(); v /= d; }
      else if (eat('%')) { const qint64 d = atom(); if (d == 0) bad(); v %= d; }
      else return v;
    }
  }
  qint64 atom() {
    if (eat('(')) { const qint64 v = sum(); if (!eat(')')) bad(); return v; }
    if (eat('-')) return -atom();
    skip();
    const int start = p_;
    while (p_ < s_.size() && (s_.at(p_).isLetterOrNumber() || s_.at(p_) == '_')) ++p_;
    const QString w = s_.mid(start, p_ - start);
    if (w.isEmpty()) bad();
    bool ok = false;
    // The number test comes first, so a word such as 12ab falls through and is looked up as a
    // variable. The lookup is case-sensitive, and parseSeed stores range names in lower case, so
    // placeholders must spell them that way.
    const qint64 n = w.toLongLong(&ok);
    if (ok) return n;
    if (!vars_.contains(w)) fail(file_, line_, QStringLiteral("unknown variable '%1'").arg(w));
    return vars_.value(w);
  }
  QString s_;
  const QHash<QString, qint64> &vars_;
  QString file_;
  int line_;
  int p_ = 0;
};

// Replaces every {expression[:0N]} of a text.
QString expand(const QString &text, const QHash<QString, qint64> &vars, const QString &file, int line) {
  // With n = 7, "A{n+1:03}" becomes A008: the expression gives 8 and is padded with zeros to three
  // characters. A number longer than the width is not cut, and text without braces passes
  // unchanged.
  QString out;
  int i = 0;
  while (i < text.size()) {
    const int open = text.indexOf('{', i);
    if (open < 0) { out += text.mid(i); break; }
    const int close = text.indexOf('}', open);
    if (close < 0) fail(file, line, QStringLiteral("unterminated {"));
    out += text.mid(i, open - i);
    QString e = text.mid(open + 1, close - open - 1);
    int pad = 0;
    const int colon = e.indexOf(':');
    if (colon >= 0) {
      bool ok = false;
      pad = e.mid(colon + 1).toInt(&ok);
      if (!ok || pad < 0) fail(file, line, QStringLiteral("bad format in {%1}").arg(e));
      e = e.left(colon);
    }
    out += QString::number(Expr(e, vars, file, line).eval()).rightJustified(pad, '0');
    i = close + 1;
  }
  return out;
}

void parseSchema(const QString &text, Definition &def) {
  const QString file = QStringLiteral("schema.txt");
  // The table whose indented lines are being read. It points into def.tables, which grows only at
  // a table statement, where the pointer is set anew.
  Table *cur = nullptr;
  QSet<QString> indexNames;
  for (const Statement &st : statements(text, false)) {
    const bool indented = st.text.startsWith(' ');
    const QString body = st.text.trimmed();
    const QStringList tok = tokens(body, file, st.line);
    if (!indented) {
      // An unindented statement closes the current table, so columns written after an index line
      // fail as being outside a table.
      cur = nullptr;
      if (tok.value(0) == "table") {
        if (tok.size() != 2 || !isName(tok[1])) fail(file, st.line, QStringLiteral("expected: table <name>"));
        const QString name = tok[1].toLower();
        if (def.table(name)) fail(file, st.line, QStringLiteral("table %1 defined twice").arg(name));
        def.tables.append(Table{name, {}, {}, {}});
        // Taken after the append, which may move the list's elements.
        cur = &def.tables.last();
      } else if (tok.value(0) == "index") {
        // index <name> on <table> (<cols>)
        if (tok.size() < 5 || tok[2] != "on" || !isName(tok[1]) || !isName(tok[3]))
          fail(file, st.line, QStringLiteral("expected: index <name> on <table> (<columns>)"));
        const QString name = tok[1].toLower();
        // The list is cut from the whole statement, because tokens would have split "(a, b)" at
        // its blank.
        const int paren = body.indexOf('(');
        Index ix{name, tok[3].toLower(), nameList(body.mid(paren), file, st.line)};
        Table *t = nullptr;
        // The table and its columns must already be defined, so an index line has to follow them.
        for (Table &x : def.tables)
          if (x.name == ix.table) t = &x;
        if (!t) fail(file, st.line, QStringLiteral("index on unknown table %1").arg(ix.table));
        for (const QString &c : ix.columns)
          if (!t->column(c)) fail(file, st.line, QStringLiteral("index on unknown column %1").arg(c));
        // Names must be unique across all tables, not just within one: upgrade looks for an
        // existing index by name alone.
        if (indexNames.contains(name)) fail(file, st.line, QStringLiteral("index %1 defined twice").arg(name));
        indexNames.insert(name);
        t->indexes.append(ix);
      } else {
        fail(file, st.line, QStringLiteral("unknown statement '%1'").arg(tok.value(0)));
      }
      continue;
    }
    if (!cur) fail(file, st.line, QStringLiteral("column outside a table"));
    // Handles a key line such as "key (a, b)", whose columns must stand above it. For this reason
    // no column can be declared with the name key.
    if (tok.value(0) == "key") {
      if (!cur->key.isEmpty()) fail(file, st.line, QStringLiteral("second key of %1").arg(cur->name));
      cur->key = nameList(body.mid(3), file, st.line);
      for (const QString &c : cur->key)
        if (!cur->column(c)) fail(file, st.line, QStringLiteral("key on unknown column %1").arg(c));
      continue;
    }
    if (tok.size() < 2 || !isName(tok[0])) fail(file, st.line, QStringLiteral("expected: <column> <type> ..."));
    Column c;
    c.name = tok[0].toLower();
    if (cur->column(c.name)) fail(file, st.line, QStringLiteral("column %1 defined twice").arg(c.name));
    const QString type = tok[1].toLower();
    if (type == "text") c.type = Type::Text;
    else if (type == "float") c.type = Type::Float;
    else if (type == "integer") c.type = Type::Integer;
    else if (type == "smallint") c.type = Type::SmallInt;
    else if (type == "autoinc") c.type = Type::AutoInc;
    else fail(file, st.line, QStringLiteral("unknown type '%1'").arg(type));
    // An autoinc column is its table's key without saying so; a further key, in either notation,
    // is then refused as a second one.
    bool isKey = c.type == Type::AutoInc;
    for (int i = 2; i < tok.size(); ++i) {
      bool ok = false;
      if (tok[i] == "key") {
        isKey = true;
      } else if (tok[i] == "default") {
        // Steps on to the value, so the loop does not read it as another attribute.
        if (++i >= tok.size()) fail(file, st.line, QStringLiteral("default without a value"));
        if (tok[i].startsWith('"')) {
          if (c.type != Type::Text) fail(file, st.line, QStringLiteral("text default on a number column"));
          c.defaultValue = unquote(tok[i]);
        } else {
          c.defaultValue = numberValue(tok[i], &ok);
          if (!ok || c.type == Type::Text) fail(file, st.line, QStringLiteral("bad default '%1'").arg(tok[i]));
        }
      } else if (c.type == Type::Text && c.width == 0 && tok[i].toInt(&ok) > 0 && ok) {
        // The first positive number after the type is the width. A second one finds width already
        // set and is refused as unexpected; 0 means no limit.
        c.width = tok[i].toInt();
      } else {
        fail(file, st.line, QStringLiteral("unexpected '%1'").arg(tok[i]));
      }
    }
    if (isKey) {
      if (!cur->key.isEmpty()) fail(file, st.line, QStringLiteral("second key of %1").arg(cur->name));
      cur->key = {c.name};
    }
    cur->columns.append(c);
  }
  for (const Table &t : def.tables) {
    // Can be checked only now, since a table's columns arrive on the lines after its name.
    if (t.columns.isEmpty()) throw AppError(QStringLiteral("%1: table %2 has no columns").arg(file, t.name));
    const Column *a = t.autoColumn();
    if (a && t.key != QStringList{a->name})
      throw AppError(QStringLiteral("%1: table %2: an autoinc column must be the only key").arg(file, t.name));
  }
}

// Handles "row item code=..." for one row and "rows item n=1..3 code=..." for a row per value of
// n. With code="A{n:02}" the second form gives A01, A02 and A03.
void parseSeed(const QString &text, Definition &def) {
  const QString file = QStringLiteral("seed.txt");
  for (const Statement &st : statements(text, true)) {
    const QStringList tok = tokens(st.text, file, st.line);
    const bool many = tok.value(0) == "rows";
    if ((!many && tok.value(0) != "row") || tok.size() < 2) fail(file, st.line, QStringLiteral("expected: row <table> ..."));
    const Table *t = def.table(tok[1]);
    if (!t) fail(file, st.line, QStringLiteral("unknown table %1").arg(tok[1]));

    struct Range { QString var; qint64 first, last; };
    QList<Range> ranges;
    QList<QPair<QString, QString>> assigns;  // column, raw value
    for (int i = 2; i < tok.size(); ++i) {
      // The first equals sign separates name and value, so a value may contain further ones.
      const int eq = tok[i].indexOf('=');
      if (eq <= 0) fail(file, st.line, QStringLiteral("expected name=value, not '%1'").arg(tok[i]));
      const QString name = tok[i].left(eq).toLower();
      const QString value = tok[i].mid(eq + 1);
      const int dots = value.indexOf("..");
      // Something like n=1..3 is a range only in a rows statement, unquoted, and when the table
      // has no column of that name; otherwise it is read as a column value.
      if (many && !value.startsWith('"') && dots > 0 && !t->column(name)) {
        bool ok1 = false, ok2 = false;
        Range r{name, value.left(dots).toLongLong(&ok1), value.mid(dots + 2).toLongLong(&ok2)};
        // A range must hold at least one value: 3..3 gives one row, 3..2 is an error.
        if (!ok1 || !ok2 || r.last < r.first) fail(file, st.line, QStringLiteral("bad range '%1'").arg(tok[i]));
        ranges.append(r);
        continue;
      }
      if (!t->column(name)) fail(file, st.line, QStringLiteral("%1 has no column %2").arg(t->name, name));
      for (const auto &a : assigns)
        if (a.first == name) fail(file, st.line, QStringLiteral("column %1 given twice").arg(name));
      assigns.append({name, value});
    }
    if (many && ranges.isEmpty()) fail(file, st.line, QStringLiteral("rows without a range"));

    QHash<QString, qint64> vars;
    // Nests one loop per range by calling itself with the next level, so the last range varies
    // fastest: a=1..2 b=1..3 gives six rows, starting (1,1), (1,2), (1,3), (2,1). Being able to
    // call itself is why it is a std::function. A row statement has no ranges and comes straight
    // to the part that builds one row.
    std::function<void(int)> emit = [&](int level) {
      if (level < ranges.size()) {
        for (qint64 v = ranges[level].first; v <= ranges[level].last; ++v) {
          vars[ranges[level].var] = v;
          emit(level + 1);
        }
        return;
      }
      Row row{t->name, {}};
      for (const auto &a : assigns) {
        const Column *c = t->column(a.first);
        QVariant v;
        if (a.second.startsWith('"')) {
          if (c->isNumeric()) fail(file, st.line, QStringLiteral("text for number column %1").arg(c->name));
          // The quotes and escapes go first, so a backslash does not keep a brace from being
          // expanded.
          v = expand(unquote(a.second), vars, file, st.line);
        } else if (a.second == "null") {
          // An explicit null is sent with the insert. A column left out of the statement is
          // missing from the insert, and its default applies.
          v = QVariant();
        } else {
          bool ok = false;
          // Placeholders are replaced before the number is read: with n = 3, {n*10} becomes the
          // text 30 and then the integer 30.
          v = numberValue(expand(a.second, vars, file, st.line), &ok);
          if (!ok) fail(file, st.line, QStringLiteral("bad number '%1'").arg(a.second));
          if (!c->isNumeric()) fail(file, st.line, QStringLiteral("number for text column %1").arg(c->name));
        }
        row.values.append({c->name, v});
      }
      def.rows.append(row);
    };
    emit(0);
  }
}

QString readResource(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw AppError(QStringLiteral("cannot read %1").arg(path));
  return QString::fromUtf8(f.readAll());
}

} // namespace

Definition parse(const QString &schemaText, const QString &seedText) {
  Definition def;
  parseSchema(schemaText, def);
  parseSeed(seedText, def);
  return def;
}

const Definition &definition() {
  // Read on the first call and kept until the program ends, so pointers from tables() and table()
  // stay usable. If parsing throws, the static remains uninitialised and the next call tries
  // again.
  static const Definition def = parse(readResource(QStringLiteral(":/db/schema.txt")),
                                      readResource(QStringLiteral(":/db/seed.txt")));
  return def;
}

const QList<Table> &tables() { return definition().tables; }

const Table *table(const QString &name) { return definition().table(name); }

QStringList columnsOf(const QString &name) {
  // Names come in definition order; an unknown table gives an empty list.
  QStringList out;
  if (const Table *t = table(name))
    for (const Column &c : t->columns) out << c.name;
  return out;
}

// ---------------------------------------------------------------- DDL

namespace {

// Writes a default value as SQL. Quotes inside a text are doubled, so it's becomes 'it''s', and
// doubles get 17 significant digits, enough to read back the same value.
QString literal(const QVariant &v) {
  if (v.typeId() == QMetaType::QString) return '\'' + v.toString().replace('\'', "''") + '\'';
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
  return v.toString();
}

// The column's type and default, without any key clause.
QString columnType(db::Engine engine, const Column &c) {
  const bool pg = engine == db::Engine::PostgreSQL;
  QString s;
  switch (c.type) {
  // On a server, texts compare by code point as they do in the SQLite file, whatever the
  // server's own collation (a Thai collation sorts "-5" after "0000041" and "a" before "B").
  case Type::Text:
    // The width counts only on the other engines; PostgreSQL columns are unlimited texts whatever
    // the schema says.
    s = pg ? QStringLiteral("text collate \"C\"")
           : c.width == 0 ? QStringLiteral("text") : QStringLiteral("varchar(%1)").arg(c.width);
    break;
  case Type::Float: s = pg ? QStringLiteral("double precision") : QStringLiteral("real"); break;
  case Type::Integer: s = QStringLiteral("integer"); break;
  case Type::SmallInt: s = QStringLiteral("smallint"); break;
  case Type::AutoInc: s = QStringLiteral("integer"); break;
  }
  // A null default stands for a column declared without one.
  if (!c.defaultValue.isNull()) s += QStringLiteral(" default ") + literal(c.defaultValue);
  return s;
}

QString indexDdl(const Index &ix, bool ifNotExists) {
  return QStringLiteral("create index %1%2 on %3 (%4)")
      .arg(ifNotExists ? QStringLiteral("if not exists ") : QString(), ix.name, ix.table, ix.columns.join(", "));
}

void execDirect(db::Connection &conn, const QString &sql) {
  QSqlQuery q(conn.qdb());
  if (!q.exec(sql)) {
    const QSqlError e = q.lastError();
    QString t = e.databaseText().trimmed();
    // Falls back to the general error text when the database itself supplied none.
    if (t.isEmpty()) t = e.text().trimmed();
    throw DbError(t + QStringLiteral("\n") + sql);
  }
}

// Inserts the rows. On a server several go in one statement where consecutive rows fill the same
// columns (one round trip each); SQLite is fastest one row to a statement.
void insertRows(db::Connection &conn, const QList<Row> &rows, const QString &onlyTable = {}) {
  const int batch = conn.engine() == db::Engine::PostgreSQL ? 100 : 1;
  // Points into rows, which must stay unchanged until the last flush.
  QList<const Row *> pending;
  auto flush = [&]() {
    if (pending.isEmpty()) return;
    const Row &first = *pending.first();
    QStringList cols, tuples;
    // The column list comes from the first row alone, so the rows of a batch must share table,
    // columns and column order, as sameShape checks.
    for (const auto &v : first.values) cols << v.first;
    std::vector<std::pair<QString, QVariant>> binds;
    for (int n = 0; n < pending.size(); ++n) {
      QStringList params;
      for (const auto &v : pending[n]->values) {
        // The row number keeps placeholders apart within one statement: column code gives :pcode_0
        // for the first row and :pcode_1 for the second.
        const QString p = QStringLiteral(":p%1_%2").arg(v.first).arg(n);
        params << p;
        binds.emplace_back(p, v.second);
      }
      tuples << '(' + params.join(", ") + ')';
    }
    conn.exec(QStringLiteral("insert into %1 (%2) values %3").arg(first.table, cols.join(", "), tuples.join(", ")), binds);
    pending.clear();
  };
  auto sameShape = [](const Row &a, const Row &b) {
    if (a.table != b.table || a.values.size() != b.values.size()) return false;
    for (int i = 0; i < a.values.size(); ++i)
      if (a.values[i].first != b.values[i].first) return false;
    return true;
  };
  for (const Row &r : rows) {
    if (!onlyTable.isEmpty() && r.table != onlyTable) continue;
    // Flushes before the row is added, when the batch is full or the shape changes, so rows go in
    // in their listed order. On PostgreSQL, 250 rows of one shape go out as 100, 100 and 50.
    if (!pending.isEmpty() && (pending.size() == batch || !sameShape(*pending.first(), r))) flush();
    pending.append(&r);
  }
  // Sends the last, usually unfilled batch; with nothing pending it does nothing.
  flush();
}

// After rows with explicit keys, moves a PostgreSQL identity past the highest key.
void resetIdentity(db::Connection &conn, const Table &t) {
  if (conn.engine() != db::Engine::PostgreSQL) return;  // SQLite keeps sqlite_sequence itself
  const Column *a = t.autoColumn();
  if (!a) return;
  // Explicit keys do not advance the identity, so without this the next generated key could
  // collide with a seeded one. The false makes the given number itself the next key: 8 after a
  // highest key of 7, or 1 for an empty table.
  execDirect(conn, QStringLiteral("select setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%2), 0) + 1, false) from %1")
                       .arg(t.name, a->name));
}

bool hasRowsFor(const Definition &def, const QString &table) {
  for (const Row &r : def.rows)
    if (r.table == table) return true;
  return false;
}

// Column names of an existing table, lower case; empty when the table does not exist.
QSet<QString> existingColumns(db::Connection &conn, const QString &table) {
  QSet<QString> out;
  if (conn.engine() == db::Engine::SQLite) {
    db::Query q(conn, QStringLiteral("select name from pragma_table_info(:ptable)"));
    q.bind(":ptable", table);
    for (q.open(); !q.eof(); q.next()) out.insert(q.value(0).toString().toLower());
  } else if (conn.engine() == db::Engine::PostgreSQL) {
    // Limited to the current schema, where unqualified create statements put their tables, so a
    // table of the same name elsewhere does not count.
    db::Query q(conn, QStringLiteral("select column_name from information_schema.columns "
                                     "where table_schema = current_schema() and table_name = :ptable"));
    q.bind(":ptable", table);
    for (q.open(); !q.eof(); q.next()) out.insert(q.value(0).toString().toLower());
  } else {
    const QSqlRecord rec = conn.qdb().record(table);
    for (int i = 0; i < rec.count(); ++i) out.insert(rec.fieldName(i).toLower());
  }
  return out;
}

// Index names of the database, lower case.
QSet<QString> existingIndexes(db::Connection &conn) {
  // Stays empty for engines other than SQLite and PostgreSQL. To upgrade every index then looks
  // missing, which is why it adds "if not exists" for Odbc.
  QSet<QString> out;
  QString sql;
  if (conn.engine() == db::Engine::SQLite)
    sql = QStringLiteral("select name from sqlite_master where type = 'index'");
  else if (conn.engine() == db::Engine::PostgreSQL)
    sql = QStringLiteral("select indexname from pg_indexes where schemaname = current_schema()");
  else
    return out;
  db::Query q(conn, sql);
  for (q.open(); !q.eof(); q.next()) out.insert(q.value(0).toString().toLower());
  return out;
}

} // namespace

QStringList tableDdl(db::Engine engine, const Table &t) {
  const bool pg = engine == db::Engine::PostgreSQL;
  QStringList defs;
  for (const Column &c : t.columns) {
    // The key clause must be part of the column here, as SQLite accepts autoincrement only after
    // integer primary key. On PostgreSQL "by default" lets seed rows bring their own keys.
    if (c.type == Type::AutoInc) {
      defs << c.name + (pg ? QStringLiteral(" integer generated by default as identity primary key")
                           : QStringLiteral(" integer primary key autoincrement"));
    } else {
      // The not null is spelled out because SQLite otherwise allows nulls in most primary key
      // columns.
      defs << c.name + ' ' + columnType(engine, c) + (t.key.contains(c.name) ? QStringLiteral(" not null") : QString());
    }
  }
  // Left out with an autoinc column, which already carries the primary key; a table cannot have
  // two.
  if (!t.key.isEmpty() && !t.autoColumn()) defs << QStringLiteral("primary key (%1)").arg(t.key.join(", "));
  QStringList out{QStringLiteral("create table %1 (\n  %2\n)").arg(t.name, defs.join(",\n  "))};
  for (const Index &ix : t.indexes) out << indexDdl(ix, false);
  return out;
}

QStringList ddl(db::Engine engine, const Definition &def) {
  QStringList out;
  for (const Table &t : def.tables) out << tableDdl(engine, t);
  return out;
}

// Expects a database without these tables, since the statements carry no "if not exists". Rows
// follow once all tables exist, and identities are moved after the rows because their new value
// comes from the highest key.
void create(db::Connection &conn, const Definition &def) {
  db::Transaction tx(conn);
  for (const QString &sql : ddl(conn.engine(), def)) execDirect(conn, sql);
  insertRows(conn, def.rows);
  for (const Table &t : def.tables)
    if (hasRowsFor(def, t.name)) resetIdentity(conn, t);
  tx.commit();
}

// Adds what is missing and neither drops nor retypes anything. The result lists new tables as
// "table" and new columns as "table.column"; added indexes are not reported.
QStringList upgrade(db::Connection &conn, const Definition &def) {
  QStringList added;
  db::Transaction tx(conn);
  const QSet<QString> indexes = existingIndexes(conn);
  for (const Table &t : def.tables) {
    const QSet<QString> have = existingColumns(conn, t.name);
    // No columns means no table: it is created in full with its indexes and seed rows. A table
    // that already exists gets no seed rows, even if it is empty.
    if (have.isEmpty()) {
      for (const QString &sql : tableDdl(conn.engine(), t)) execDirect(conn, sql);
      insertRows(conn, def.rows, t.name);
      if (hasRowsFor(def, t.name)) resetIdentity(conn, t);
      added << t.name;
      continue;
    }
    for (const Column &c : t.columns) {
      if (have.contains(c.name)) continue;
      // A new key column would need a distinct value in the rows already there, so the upgrade
      // stops with an error before the commit.
      if (t.key.contains(c.name))
        throw AppError(QStringLiteral("table %1 lacks its key column %2; it cannot be added").arg(t.name, c.name));
      execDirect(conn, QStringLiteral("alter table %1 add column %2 %3").arg(t.name, c.name, columnType(conn.engine(), c)));
      added << t.name + '.' + c.name;
    }
    // Comes after the columns, because a new index may cover one just added. Only the name is
    // compared, so an existing index with other columns is left as it is.
    for (const Index &ix : t.indexes)
      if (!indexes.contains(ix.name)) execDirect(conn, indexDdl(ix, conn.engine() == db::Engine::Odbc));
  }
  tx.commit();
  return added;
}

} // namespace schema
