#pragma once
// Blocks of bytes kept in memory up to a limit and beyond it in a temporary file (removed with
// the spool), read back by number. The row spool and the page spool of the reports keep their
// encoded blocks here.
#include <QByteArray>
#include <QString>
#include <cstring>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace report {

class ByteSpool {
public:
  explicit ByteSpool(qint64 memoryLimit);
  ~ByteSpool();
  ByteSpool(const ByteSpool &) = delete;
  ByteSpool &operator=(const ByteSpool &) = delete;

  // Adds a block; raises AppError when the temporary file cannot be written (a full disk).
  void add(QByteArray bytes);
  // A block added before (AppError when the file cannot be read).
  QByteArray get(int index) const;
  int count() const { return int(memory_.size() + file_.size()); }
  bool onDisk() const { return bool(tmp_); }
  // The folder of the temporary files (empty: the system's temporary folder; for the tests).
  static void setFolder(const QString &folder);

private:
  void write(const QByteArray &bytes);
  [[noreturn]] void fail(const QString &why) const;
  qint64 limit_;
  qint64 held_ = 0;
  std::vector<QByteArray> memory_;                 // while under the limit
  std::unique_ptr<QTemporaryFile> tmp_;
  std::vector<std::pair<qint64, qint32>> file_;    // offset and length of each block in the file
};

// Raw values in and out of encoded blocks.
namespace bytes {
template <class T> void put(QByteArray &out, const T &v) { out.append(reinterpret_cast<const char *>(&v), sizeof v); }
template <class T> T take(const char *&p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  p += sizeof v;
  return v;
}
void putText(QByteArray &out, const QString &s);
QString takeText(const char *&p);
} // namespace bytes

} // namespace report
