#pragma once
// The in-memory list of a query with a current row (also the model of the grids), its grid and
// the navigator.
#include "platform/db.h"
#include "widgets/numbers.h"
#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

class QTableView;
class QToolButton;

namespace widgets {

using Binds = std::vector<std::pair<QString, QVariant>>;

// All rows of one select, kept in memory, with a current row. The grids show it directly.
class RowList : public QAbstractTableModel {
  Q_OBJECT
public:
  struct Column {
    QString field;
    QString title;
  };
  explicit RowList(QObject *parent = nullptr);

  void setColumns(const QList<Column> &columns);

  // Runs the select and keeps its rows; the first row becomes current. Raises DbError.
  void open(db::Connection &conn, const QString &sql, const Binds &binds = {});
  // Re-runs the last select.
  void reopen(db::Connection &conn);
  // One row read afresh by a select of the list's own columns (a line just saved): it replaces
  // row `row`, or is added at the end when row is count(). The current row stays (no rowChanged).
  // False when the select gives no row. Raises DbError.
  bool readRow(db::Connection &conn, const QString &sql, const Binds &binds, int row);
  // The same with the row's values given, in the order of the list's fields (a line just written,
  // as it was written). False when their number is not that of the fields.
  bool putRow(int row, std::vector<QVariant> values);
  void removeRow(int row);
  // The first row whose field holds value (compared as text), or -1.
  int findRow(const QString &field, const QVariant &value) const;
  void close();
  bool isOpen() const { return open_; }
  QString lastSql() const { return sql_; }
  const QStringList &fieldNames() const { return fields_; }

  int count() const { return int(rows_.size()); }
  bool isEmpty() const { return rows_.empty(); }
  int index() const { return index_; }   // -1 when there is no current row
  bool atFirst() const { return index_ <= 0; }
  bool atLast() const { return index_ < 0 || index_ >= count() - 1; }

  // Values of the current row (NULL when there is none); field names ignore case.
  QVariant value(const QString &field) const;
  QVariant valueAt(int row, const QString &field) const;
  // The value of a row by the position of its field in the select (NULL outside the list).
  QVariant cell(int row, int field) const;
  QString str(const QString &field) const { return value(field).toString(); }
  double num(const QString &field) const { return variantNumber(value(field)); }
  bool hasField(const QString &field) const;

  void first();
  void prior();
  void next();
  void last();
  // Makes row the current row (clamped to the list); false on an empty list.
  bool moveTo(int row);

  // The first row whose field equals text ignoring letter case, or -1.
  int findExactNoCase(const QString &field, const QString &text) const;
  // The first row whose field begins with text, letter case counting, or -1.
  int findPrefix(const QString &field, const QString &text) const;

  // Model
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &idx, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

Q_SIGNALS:
  // Every change of the current row, re-opening included.
  void rowChanged();

private:
  int fieldIndex(const QString &field) const;
  QList<Column> columns_;
  QStringList fields_;
  QHash<QString, int> fieldIndex_;
  std::vector<std::vector<QVariant>> rows_;
  int index_ = -1;
  bool open_ = false;
  QString sql_;
  Binds binds_;
};

// A read-only, row-select grid over a RowList; choosing a row makes it the list's current row.
QTableView *makeGrid(QWidget *parent, const QString &name, RowList *list);
// Keeps every shown column of a grid at least as wide as its title, so that no title is cut:
// when the grid shows, when a title changes and when its model is reset. A wider column (set by
// the window or by the user) stays as it is.
void keepColumnTitlesWhole(QTableView *view);
// Gives a grid the height of its titles and `rows` rows as its least height, so that a panel
// holding it makes its window grow when it shows rather than squeezing the grid to a row or two.
void keepRowsInView(QTableView *view, int rows);

// First, prior, next, last (buttons nbFirst, nbPrior, nbNext, nbLast).
class DbNavigator : public QWidget {
  Q_OBJECT
public:
  DbNavigator(QWidget *parent, const QString &name);
  void setList(RowList *list);
  RowList *list() const { return list_; }
  QToolButton *button(const QString &name) const;

private:
  QPointer<RowList> list_;
  QToolButton *first_, *prior_, *next_, *last_;
};

} // namespace widgets
