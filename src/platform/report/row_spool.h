#pragma once
// Rows of a long result kept out of memory: the rows are encoded in blocks as they arrive, held
// in memory up to a limit and beyond it in a temporary file, and read back a block at a time. A
// report window keeps the rows of its last processing here, so that a year of lines costs a few
// blocks of memory: the grid reads the blocks it shows, the report reads the rows in order.
//
//   report::RowSpool rows(query.fieldNames());
//   for (; !query.eof(); query.next()) rows.addRow({...});
//   rows.at(12345, rows.fieldIndex("pro_name"));           // one block decoded (and kept a while)
//   for (report::RowSpool::Reader r(rows); r.next();) use(r.values());
//
// Values come back as they went in: numbers bit for bit, texts, nulls with their type.
// Everything runs on the user-interface thread.
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace report {

class RowSet;

class RowSpool {
public:
  explicit RowSpool(const QStringList &fields = {});
  ~RowSpool();
  RowSpool(const RowSpool &) = delete;
  RowSpool &operator=(const RowSpool &) = delete;

  // The same rows and fields as a row set (small sets, rows read another way).
  static std::shared_ptr<RowSpool> fromRowSet(const RowSet &rows);

  const QStringList &fields() const;
  int fieldIndex(const QString &name) const;   // -1 when there is no such field (any case)
  int size() const;
  bool empty() const { return size() == 0; }

  // Adds a row, values in field order (missing ones are null). Raises AppError when the
  // temporary file cannot be written (a full disk).
  void addRow(const std::vector<QVariant> &values);
  // The same a value at a time: beginRow, addValue in field order, endRow (missing ones are null).
  void beginRow();
  void addValue(const QVariant &value);
  void endRow();
  // A value of a row (null for a row or field out of range).
  QVariant at(int row, int field) const;

  // Reads the rows in order, one block at a time, without disturbing what at() keeps.
  class Reader {
  public:
    explicit Reader(const RowSpool &spool);
    bool next();                                   // false after the last row
    const std::vector<QVariant> &values() const { return (*block_)[std::size_t(pos_)]; }
    int index() const { return row_; }

  private:
    const RowSpool &spool_;
    std::shared_ptr<const std::vector<std::vector<QVariant>>> block_;
    int row_ = -1;
    int pos_ = -1;
  };

  // Encoded bytes held in memory before the rows go to a temporary file (for the tests).
  static void setMemoryLimit(qint64 bytes);
  static qint64 memoryLimit();
  bool onDisk() const;

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

} // namespace report
