/*
 * Holds blocks in memory until the next one would pass the limit, then moves them all to a
 * temporary file and writes there from then on. Once that switch is done only the file's index is
 * in use, and a block's number is its position in it, as it was in memory before. Reads and writes
 * share one file position, so both seek first.
 */
#include "platform/report/byte_spool.h"

#include "platform/errors.h"

#include <QDir>
#include <QTemporaryFile>

namespace report {

namespace {
QString gFolder;
} // namespace

void ByteSpool::setFolder(const QString &folder) { gFolder = folder; }

ByteSpool::ByteSpool(qint64 memoryLimit) : limit_(memoryLimit) {}
ByteSpool::~ByteSpool() = default;

void ByteSpool::fail(const QString &why) const {
  throw AppError(QStringLiteral("ไม่สามารถเก็บหน้าและรายการของรายงานไว้ในแฟ้มชั่วคราวได้ (%1)").arg(why));
}

void ByteSpool::write(const QByteArray &bytes) {
  const qint64 at = tmp_->size();
  if (!tmp_->seek(at) || tmp_->write(bytes) != bytes.size()) fail(tmp_->errorString());
  file_.emplace_back(at, qint32(bytes.size()));
}

void ByteSpool::add(QByteArray bytes) {
  if (!tmp_ && held_ + bytes.size() <= limit_) {
    held_ += bytes.size();
    memory_.push_back(std::move(bytes));
    return;
  }
  if (!tmp_) {
    // Past the limit: everything held so far goes to the file first, so that blocks keep their order.
    tmp_ = std::make_unique<QTemporaryFile>((gFolder.isEmpty() ? QDir::tempPath() : gFolder) +
                                            QStringLiteral("/velmora-report-XXXXXX"));
    if (!tmp_->open()) fail(tmp_->errorString());
    for (const QByteArray &b : memory_) write(b);
    memory_.clear();
    held_ = 0;
  }
  write(bytes);
}

QByteArray ByteSpool::get(int index) const {
  // An unknown number gives an empty array, which PageSpool::page turns into an empty page.
  if (index < 0 || index >= count()) return {};
  if (!tmp_) return memory_[std::size_t(index)];
  const auto [at, len] = file_[std::size_t(index)];
  if (!tmp_->seek(at)) fail(tmp_->errorString());
  QByteArray b = tmp_->read(len);
  if (b.size() != len) fail(tmp_->errorString());
  return b;
}

namespace bytes {
void putText(QByteArray &out, const QString &s) {
  // The length counts UTF-16 units, not bytes: two Thai letters take 4 bytes for the length and 4
  // for the text. takeText must double it in the same way.
  put<qint32>(out, qint32(s.size()));
  out.append(reinterpret_cast<const char *>(s.utf16()), qsizetype(s.size()) * 2);
}
QString takeText(const char *&p) {
  const int n = take<qint32>(p);
  QString s(reinterpret_cast<const QChar *>(p), n);
  p += qsizetype(n) * 2;
  return s;
}
} // namespace bytes

} // namespace report
