/*
 * Encodes laid-out pages into byte blocks and rebuilds them on demand. Numbers and item texts go
 * into the block itself, while names, font families, pictures and barcodes stay in tables in
 * memory and the block holds their index. A block can therefore be read only by the spool that
 * wrote it. add and page must put and take the same fields in the same order and widths, because
 * the bytes carry no field marks.
 */
#include "platform/report/page_spool.h"

#include "platform/report/byte_spool.h"

namespace report {

namespace {
qint64 gPageMemoryLimit = 16 * 1024 * 1024;
constexpr std::size_t kCachedPages = 4;

using bytes::put;
using bytes::take;

// One bit for each yes/no property, packed into a single byte: a bold, stretched item stores 1 +
// 64 = 65. A new flag has to be handled in both add and page.
enum Flags : quint8 { Bold = 1, Italic = 2, Underline = 4, WordWrap = 8, Opaque = 16, Dotted = 32, Stretch = 64 };

// The place of a value in a page's store, the value stored at the end on its first use.
template <class Key, class Value>
qint32 storedAt(QHash<Key, int> &index, std::vector<Value> &store, const Key &key, const Value &value) {
  auto found = index.constFind(key);
  if (found != index.constEnd()) return *found;
  const int at = int(store.size());
  store.push_back(value);
  index.insert(key, at);
  return at;
}
} // namespace

// The limit is read here once, so setMemoryLimit affects only spools created after it.
PageSpool::PageSpool() : bytes_(std::make_unique<ByteSpool>(gPageMemoryLimit)) {}
PageSpool::~PageSpool() = default;

void PageSpool::setMemoryLimit(qint64 b) { gPageMemoryLimit = b; }
int PageSpool::count() const { return bytes_->count(); }
bool PageSpool::onDisk() const { return bytes_->onDisk(); }

int PageSpool::textIndex(const QString &s) {
  auto it = textIndex_.constFind(s);
  if (it != textIndex_.constEnd()) return *it;
  const int i = int(texts_.size());
  texts_ << s;
  textIndex_.insert(s, i);
  return i;
}

void PageSpool::add(const Page &page) {
  QByteArray out;
  out.reserve(qsizetype(page.items.size()) * 96);
  put<qint32>(out, page.number);
  put<double>(out, page.sizeMm.width());
  put<double>(out, page.sizeMm.height());
  put<qint32>(out, qint32(page.items.size()));
  for (const Item &it : page.items) {
    put<quint8>(out, quint8(it.kind));
    put<quint8>(out, quint8(it.band));
    put<qint32>(out, textIndex(it.name));
    put<double>(out, it.rect.x());
    put<double>(out, it.rect.y());
    put<double>(out, it.rect.width());
    put<double>(out, it.rect.height());
    bytes::putText(out, it.text);
    put<qint32>(out, textIndex(it.font.family));
    put<double>(out, it.font.size);
    quint8 f = 0;
    if (it.font.bold) f |= Bold;
    if (it.font.italic) f |= Italic;
    if (it.font.underline) f |= Underline;
    if (it.wordWrap) f |= WordWrap;
    if (it.opaque) f |= Opaque;
    if (it.dotted) f |= Dotted;
    if (it.stretch) f |= Stretch;
    put<quint8>(out, f);
    put<quint8>(out, quint8(it.align));
    put<QRgb>(out, it.color.rgba());
    put<QRgb>(out, it.background.rgba());
    put<double>(out, it.penWidth);
    // An item without a picture stores -1. Otherwise the cache key finds copies of the same image,
    // so a logo repeated on 500 pages is kept once.
    put<qint32>(out, it.image.isNull() ? -1 : storedAt(imageIndex_, images_, it.image.cacheKey(), it.image));
    // The address can serve as the key because barcodes_ shares ownership: the object stays alive,
    // and its address cannot pass to another barcode.
    put<qint32>(out, it.barcode ? storedAt(barcodeIndex_, barcodes_, static_cast<const void *>(it.barcode.get()), it.barcode)
                                : -1);
  }
  bytes_->add(std::move(out));
}

Page PageSpool::page(int index) const {
  // Cached pages never go stale, as add only appends and a block is not changed afterwards.
  for (const auto &[i, p] : cache_)
    if (i == index) return p;
  Page page;
  const QByteArray in = bytes_->get(index);
  if (in.isEmpty()) return page;
  const char *p = in.constData();
  page.number = take<qint32>(p);
  // Width and height are taken in separate statements because the order in which function
  // arguments are evaluated is not fixed, and the two could be swapped.
  const double w = take<double>(p);
  const double h = take<double>(p);
  page.sizeMm = QSizeF(w, h);
  const int n = take<qint32>(p);
  page.items.resize(std::size_t(n));
  for (Item &it : page.items) {
    it.kind = ItemKind(take<quint8>(p));
    it.band = BandType(take<quint8>(p));
    it.name = texts_.value(take<qint32>(p));
    // Declarators in one declaration run from left to right, so the four values are taken in the
    // order they were put.
    const double x = take<double>(p), y = take<double>(p), rw = take<double>(p), rh = take<double>(p);
    it.rect = QRectF(x, y, rw, rh);
    it.text = bytes::takeText(p);
    it.font.family = texts_.value(take<qint32>(p));
    it.font.size = take<double>(p);
    const quint8 f = take<quint8>(p);
    it.font.bold = f & Bold;
    it.font.italic = f & Italic;
    it.font.underline = f & Underline;
    it.wordWrap = f & WordWrap;
    it.opaque = f & Opaque;
    it.dotted = f & Dotted;
    it.stretch = f & Stretch;
    it.align = Align(take<quint8>(p));
    it.color = QColor::fromRgba(take<QRgb>(p));
    it.background = QColor::fromRgba(take<QRgb>(p));
    it.penWidth = take<double>(p);
    const int image = take<qint32>(p);
    if (image >= 0) it.image = images_[std::size_t(image)];
    const int code = take<qint32>(p);
    if (code >= 0) it.barcode = barcodes_[std::size_t(code)];
  }
  // The page decoded earliest makes room for the new one; finding a page in the cache does not
  // move it back in the queue.
  if (cache_.size() >= kCachedPages) cache_.erase(cache_.begin());
  cache_.emplace_back(index, page);
  return page;
}

} // namespace report
