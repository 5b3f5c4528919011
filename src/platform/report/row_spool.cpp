/*
 * Writes rows as tagged bytes into one growing buffer, hands that buffer to a ByteSpool after 256
 * rows, and turns blocks back into QVariants on demand. A row goes in through beginRow, addValue
 * and endRow; endRow pads short rows, so decoding simply counts values and needs no row marks.
 * Random reads pass through a small cache of decoded blocks, while a Reader loads its blocks
 * itself. Rows after the last full block are decoded from the live buffer, and again once their
 * number has changed.
 */
#include "platform/report/row_spool.h"

#include "platform/report/byte_spool.h"
#include "platform/report/report.h"

#include <QDataStream>
#include <QIODevice>
#include <QHash>
#include <algorithm>
#include <cstring>

namespace report {

namespace {

// Row r sits in block r / 256 at position r % 256: row 1000 is row 232 of block 3.
constexpr int kBlockRows = 256;
constexpr std::size_t kCachedBlocks = 12;
// Read when an Impl is constructed, so a change reaches spools made afterwards.
qint64 gMemoryLimit = 16 * 1024 * 1024;

using Block = std::vector<std::vector<QVariant>>;

enum Tag : char { Null = 0, Double = 1, Long = 2, Text = 3, Int = 4, Bool = 5, Other = 6 };


using bytes::take;

// Encoded values are written straight into a buffer that grows by doubling.
struct Out {
  QByteArray bytes;
  qsizetype used = 0;
  // The pointer holds until the next call, which may move the buffer. An empty buffer asked for 5
  // bytes grows to 5 + 4096 = 4101.
  char *room(qsizetype n) {
    if (used + n > bytes.size()) bytes.resize(std::max<qsizetype>(bytes.size() * 2, used + n + 4096));
    char *p = bytes.data() + used;
    used += n;
    return p;
  }
  template <class T> void put(char tag, const T &v) {
    char *p = room(1 + qsizetype(sizeof v));
    *p = tag;
    std::memcpy(p + 1, &v, sizeof v);
  }
};

void encode(Out &out, const QVariant &v) {
  const int type = v.metaType().id();
  // Tested before the switch, whose cases read a real value. The type id goes along so that decode
  // can rebuild a null of the same type; 0 stands for a QVariant without a type.
  if (v.isNull()) {
    out.put<qint32>(Null, type);
    return;
  }
  switch (type) {
  case QMetaType::Double: out.put<double>(Double, *static_cast<const double *>(v.constData())); return;
  case QMetaType::LongLong: out.put<qint64>(Long, *static_cast<const qlonglong *>(v.constData())); return;
  case QMetaType::Int: out.put<qint32>(Int, *static_cast<const int *>(v.constData())); return;
  case QMetaType::Bool: out.put<char>(Bool, *static_cast<const bool *>(v.constData()) ? 1 : 0); return;
  case QMetaType::QString: {
    const QString &s = *static_cast<const QString *>(v.constData());
    const qsizetype n = s.size() * 2;
    // The count is in UTF-16 units, not bytes: "abc" takes 1 + 4 + 6 = 11 bytes with its tag.
    out.put<qint32>(Text, qint32(s.size()));
    std::memcpy(out.room(n), s.utf16(), std::size_t(n));
    return;
  }
  default: {
    QByteArray b;
    QDataStream ds(&b, QIODevice::WriteOnly);
    ds << v;
    out.put<qint32>(Other, qint32(b.size()));
    std::memcpy(out.room(b.size()), b.constData(), std::size_t(b.size()));
    return;
  }
  }
}

// Moves p past one value. Nothing marks the end of the data, so the caller must ask for exactly as
// many values as were encoded.
QVariant decode(const char *&p) {
  const char tag = *p++;
  switch (tag) {
  case Null: {
    const int type = take<qint32>(p);
    return type ? QVariant(QMetaType(type)) : QVariant();
  }
  case Double: return take<double>(p);
  case Long: return QVariant::fromValue(take<qint64>(p));
  case Int: return take<qint32>(p);
  case Bool: return bool(*p++);
  case Text: return bytes::takeText(p);
  default: {
    const int n = take<qint32>(p);
    QByteArray b = QByteArray::fromRawData(p, n);
    p += n;
    QDataStream ds(b);
    QVariant v;
    ds >> v;
    return v;
  }
  }
}

} // namespace

struct RowSpool::Impl {
  QStringList fields;
  QHash<QString, int> index;
  int rows = 0;
  // The rows after the last full block, encoded as they came.
  Out part;
  int partRows = 0;
  qsizetype rowValues = 0;                  // values of the row being added
  ByteSpool blocks{gMemoryLimit};           // the full blocks, encoded
  // Decoded blocks that at() read lately, the latest last; the part block decoded as it stood.
  mutable std::vector<std::pair<int, std::shared_ptr<const Block>>> cache;
  mutable std::shared_ptr<const Block> partDecoded;

  int fullBlocks() const { return blocks.count(); }

  std::shared_ptr<const Block> decodeBlock(const char *p, int count) const {
    auto out = std::make_shared<Block>(std::size_t(count));
    const int n = int(fields.size());
    for (auto &row : *out) {
      row.reserve(std::size_t(n));
      for (int f = 0; f < n; ++f) row.push_back(decode(p));
    }
    return out;
  }

  std::shared_ptr<const Block> load(int block) const {
    if (block >= fullBlocks()) {
      // A differing row count shows that rows came in since the last decoding. A row still being
      // added is left out, because partRows counts finished rows.
      if (!partDecoded || int(partDecoded->size()) != partRows) partDecoded = decodeBlock(part.bytes.constData(), partRows);
      return partDecoded;
    }
    const QByteArray in = blocks.get(block);
    return decodeBlock(in.constData(), kBlockRows);
  }

  std::shared_ptr<const Block> cached(int block) const {
    // The part block stays out of the cache, as its content changes until it is full.
    if (block >= fullBlocks()) return load(block);
    for (std::size_t i = cache.size(); i-- > 0;) {
      if (cache[i].first == block) {
        // A hit moves to the end, so the front is the block unused for longest and the one dropped
        // when twelve are held.
        if (i + 1 != cache.size()) {
          auto hit = std::move(cache[i]);
          cache.erase(cache.begin() + qsizetype(i));
          cache.push_back(std::move(hit));
        }
        return cache.back().second;
      }
    }
    auto b = load(block);
    if (cache.size() >= kCachedBlocks) cache.erase(cache.begin());
    cache.emplace_back(block, b);
    return b;
  }
};

RowSpool::RowSpool(const QStringList &fields) : d_(std::make_unique<Impl>()) {
  for (const QString &f : fields) {
    const QString key = f.toLower();
    if (d_->index.contains(key)) continue;
    d_->index.insert(key, int(d_->fields.size()));
    d_->fields << f;
  }
}

// Defined here because unique_ptr needs the complete Impl to delete it.
RowSpool::~RowSpool() = default;

std::shared_ptr<RowSpool> RowSpool::fromRowSet(const RowSet &rows) {
  auto out = std::make_shared<RowSpool>(rows.fields());
  const int n = int(rows.fields().size());
  for (int r = 0; r < rows.size(); ++r) {
    std::vector<QVariant> values;
    values.reserve(std::size_t(n));
    for (int f = 0; f < n; ++f) values.push_back(rows.at(r, f));
    out->addRow(std::move(values));
  }
  return out;
}

const QStringList &RowSpool::fields() const { return d_->fields; }
int RowSpool::fieldIndex(const QString &name) const {
  auto it = d_->index.constFind(name);
  if (it != d_->index.constEnd()) return *it;
  return d_->index.value(name.toLower(), -1);
}
int RowSpool::size() const { return d_->rows; }
bool RowSpool::onDisk() const { return d_->blocks.onDisk(); }

void RowSpool::beginRow() {
  Impl &d = *d_;
  // A first guess that spares early growth: 10 fields give 256 * 136 = 34816 bytes.
  if (d.part.bytes.isEmpty()) d.part.bytes.resize(qsizetype(kBlockRows) * (d.fields.size() * 12 + 16));
  d.rowValues = 0;
}

void RowSpool::addValue(const QVariant &value) {
  Impl &d = *d_;
  // Surplus values are dropped; one too many would shift the decoding of the rows that follow.
  if (d.rowValues >= d.fields.size()) return;
  encode(d.part, value);
  ++d.rowValues;
}

void RowSpool::addRow(const std::vector<QVariant> &values) {
  beginRow();
  for (const QVariant &v : values) addValue(v);
  endRow();
}

void RowSpool::endRow() {
  Impl &d = *d_;
  static const QVariant null;
  for (; d.rowValues < d.fields.size(); ++d.rowValues) encode(d.part, null);
  ++d.rows;
  if (++d.partRows == kBlockRows) {
    d.part.bytes.truncate(d.part.used);
    d.blocks.add(std::move(d.part.bytes));
    d.part = Out();
    d.partRows = 0;
    // Without this, a new part block reaching the same row count would be answered with the old
    // block's rows.
    d.partDecoded.reset();
  }
}

QVariant RowSpool::at(int row, int field) const {
  if (row < 0 || row >= d_->rows || field < 0 || field >= d_->fields.size()) return {};
  return (*d_->cached(row / kBlockRows))[std::size_t(row % kBlockRows)][std::size_t(field)];
}

void RowSpool::setMemoryLimit(qint64 bytes) { gMemoryLimit = bytes; }
qint64 RowSpool::memoryLimit() { return gMemoryLimit; }

RowSpool::Reader::Reader(const RowSpool &spool) : spool_(spool) {}

bool RowSpool::Reader::next() {
  const Impl &d = *spool_.d_;
  if (row_ + 1 >= d.rows) {
    // Parks the reader past the end, so further calls return false too.
    row_ = d.rows;
    return false;
  }
  ++row_;
  ++pos_;
  // With 300 rows, the 257th call reaches row 256, loads block 1 and restarts pos_ at 0. Calling
  // load() rather than cached() keeps a long pass from pushing out the blocks at() uses.
  if (!block_ || pos_ >= kBlockRows) {
    const int block = row_ / kBlockRows;
    pos_ = row_ % kBlockRows;
    block_ = d.load(block);
  }
  return true;
}

} // namespace report
