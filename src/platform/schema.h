#pragma once
// The main database's tables, indexes and shipped rows, read from the definition embedded in the
// program (db/schema.txt and db/seed.txt), and the DDL for each engine. Only the initialisation
// tool and the tests create or upgrade a database; the program itself never changes the schema.
#include "platform/db.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace schema {

enum class Type { Text, Float, Integer, SmallInt, AutoInc };

struct Column {
  QString name;
  Type type = Type::Text;
  int width = 0;          // text: the longest value written (0 = no width given)
  QVariant defaultValue;  // null when there is no default
  bool isNumeric() const { return type != Type::Text; }
};

struct Index {
  QString name;
  QString table;
  QStringList columns;
};

struct Table {
  QString name;
  QList<Column> columns;
  QStringList key;        // primary key columns (empty: none)
  QList<Index> indexes;
  const Column *column(const QString &name) const;  // case-insensitive; nullptr when absent
  const Column *autoColumn() const;                 // the autoinc column, or nullptr
};

// One shipped row: column names with their values, in the order written.
struct Row {
  QString table;
  QList<QPair<QString, QVariant>> values;
};

struct Definition {
  QList<Table> tables;
  QList<Row> rows;
  const Table *table(const QString &name) const;
};

// Parses a definition (raises AppError naming the line on a fault). seedText may be empty.
Definition parse(const QString &schemaText, const QString &seedText = {});

// The embedded definition, parsed once.
const Definition &definition();
const QList<Table> &tables();
const Table *table(const QString &name);
QStringList columnsOf(const QString &table);  // in table order; empty for an unknown table

// CREATE TABLE and CREATE INDEX statements, in definition order.
QStringList ddl(db::Engine engine, const Definition &def = definition());
QStringList tableDdl(db::Engine engine, const Table &t);

// Creates every table and index and inserts the shipped rows, in one transaction.
void create(db::Connection &conn, const Definition &def = definition());

// Adds to an existing database what the definition has and it lacks: missing columns (with their
// defaults, so existing rows get them), missing tables (with their shipped rows) and missing
// indexes. Never drops or renames. Returns "table.column" for each column added and "table" for
// each table created.
QStringList upgrade(db::Connection &conn, const Definition &def = definition());

} // namespace schema
