/*
 * Turns laid-out pages, whose items are boxes in millimetres, into drawing calls on a QPainter.
 * paintPage hands each item to the drawer for its kind together with k, the device dots per
 * millimetre, and the drawers scale the item's box by it. pageImage paints one page into an image,
 * while PageStream keeps a single painter open over a paged device and starts a new sheet for each
 * further page. PdfFile stacks a PageStream on a QPdfWriter on a QFile; they are released in that
 * order, top first, before the file is closed or removed.
 */
#include "platform/report/render.h"

#include "platform/errors.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace report::render {

namespace {

QFont drawFont(const Font &f) { return fonts::layoutFont(f.family, f.size, f.bold, f.italic, f.underline); }

// A high-resolution device for measuring (metrics scale linearly without hinting).
QImage &measureDevice() {
  // The image is never drawn on; it only lends its resolution to font metrics. 1200 dpi is 1200 /
  // 0.0254 = 47244 dots per metre, the unit QImage takes.
  static QImage img(8, 8, QImage::Format_RGB32);
  static bool init = false;
  if (!init) {
    img.setDotsPerMeterX(int(std::lround(1200 / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(1200 / 0.0254)));
    init = true;
  }
  return img;
}

QRectF toDevice(const QRectF &mm, double k) {
  return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
}

Qt::Alignment hAlign(Align a) {
  switch (a) {
  case Align::Center: return Qt::AlignHCenter;
  case Align::Right: return Qt::AlignRight;
  case Align::Left: break;
  }
  return Qt::AlignLeft;
}

// The font of a layout font for the painter's device, made once per font and resolution (a
// report names a handful of fonts; each text of it would otherwise resolve its font afresh).
const QFont &deviceFont(const Font &f, QPaintDevice *device) {
  struct Made {
    Font font;
    int dpiX, dpiY;
    QFont qfont;
  };
  static std::vector<Made> made;
  const int dx = device ? device->logicalDpiX() : 0, dy = device ? device->logicalDpiY() : 0;
  for (const Made &m : made)
    if (m.dpiX == dx && m.dpiY == dy && m.font == f) return m.qfont;
  // The cache is emptied once it holds more than 256 fonts. This, or growth of the vector, ends
  // the life of references returned before, so a caller copies the font at once, as drawText does.
  if (made.size() > 256) made.clear();
  made.push_back({f, dx, dy, device ? QFont(drawFont(f), device) : drawFont(f)});
  return made.back().qfont;
}

void drawText(QPainter &p, const Item &it, double k) {
  const QRectF r = toDevice(it.rect, k);
  // The background is filled before the test for empty text, so an opaque field without text still
  // covers what lies under it.
  if (it.opaque) p.fillRect(r, it.background);
  if (it.text.isEmpty()) return;
  const QFont font = deviceFont(it.font, p.device());
  p.setFont(font);
  p.setPen(it.color);
  const Qt::Alignment align = hAlign(it.align) | Qt::AlignTop;
  // Wrapped text is cut off at its box; the single line below is not clipped.
  if (it.wordWrap) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, int(align) | Qt::TextWordWrap, it.text);
    p.restore();
    return;
  }
  // A single line is shaped once: its width decides the place (and the condensing of a line
  // wider than its box, down to three quarters; beyond that it runs over, away from its
  // alignment edge), and the same shaped line is drawn.
  QTextLayout layout(it.text, font);
  QTextOption opt;
  opt.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(opt);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const double w = line.naturalTextWidth();
  double sx = 1.0;
  // A text 100 wide in a box of 90 is drawn at 0.9; one 200 wide would need 0.45 and stops at
  // 0.75.
  if (r.width() > 0 && w > r.width()) sx = std::max(0.75, r.width() / w);
  // The box measured in units before condensing, since the painter scales x too. With a box of 90
  // at 0.75 it is 120, so a right-aligned text of 200 starts at -80, drawn 60 left of the box, and
  // ends on its right edge.
  const double boxW = r.width() / sx;
  double x = 0;
  if (it.align == Align::Center) x = (boxW - w) / 2;
  else if (it.align == Align::Right) x = boxW - w;
  if (sx != 1.0) {
    p.save();
    p.translate(r.left(), r.top());
    p.scale(sx, 1.0);
    layout.draw(&p, QPointF(x, 0));
    p.restore();
    return;
  }
  layout.draw(&p, QPointF(r.left() + x, r.top()));
}

void drawShape(QPainter &p, const Item &it, double k) {
  QPen pen(it.color);
  pen.setWidthF(std::max(0.5, it.penWidth * k));
  pen.setStyle(it.dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QRectF r = toDevice(it.rect, k);
  switch (it.kind) {
  case ItemKind::Rect: p.drawRect(r); break;
  case ItemKind::HLine: p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top())); break;
  case ItemKind::VLine: p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom())); break;
  default: break;
  }
}

void drawPicture(QPainter &p, const Item &it, double k) {
  if (it.image.isNull()) return;
  const QRectF r = toDevice(it.rect, k);
  if (it.stretch) {
    p.drawImage(r, it.image);
    return;
  }
  // Natural size: the picture's own resolution (96 per inch when it has none), clipped to the box.
  const double dpmX = it.image.dotsPerMeterX() > 0 ? it.image.dotsPerMeterX() / 1000.0 : 96 / 25.4;
  const double dpmY = it.image.dotsPerMeterY() > 0 ? it.image.dotsPerMeterY() / 1000.0 : 96 / 25.4;
  // 300 pixels stored at 11811 dots per metre give 11.811 per millimetre and so a width of 25.4
  // mm, whatever the device.
  const QRectF natural(r.left(), r.top(), it.image.width() / dpmX * k, it.image.height() / dpmY * k);
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.drawImage(natural, it.image);
  p.restore();
}

void drawBarcode(QPainter &p, const Item &it, double k) {
  if (!it.barcode) return;
  barcode::PaintOptions o;
  o.showText = it.barcode->showText;
  o.textFont = drawFont(it.barcode->textFont);
  barcode::paint(p, toDevice(it.rect, k), it.barcode->symbol, o);
}

QPageLayout layoutFor(const Document &doc) {
  // The paper as it stands in portrait (a custom slip 215.9 wide and 165.1 long stays so), turned
  // for a landscape report.
  const double w = doc.paperMm.width(), h = doc.paperMm.height();
  // paperMm is already turned for landscape (297 x 210 for A4), so the sides are swapped back to
  // 210 x 297 and the layout's orientation turns them once. ExactMatch below keeps a custom size
  // from becoming a nearby standard one.
  const QSizeF portrait = doc.landscape ? QSizeF(h, w) : QSizeF(w, h);
  const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  return QPageLayout(size, doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

} // namespace

double lineHeightMm(const Font &font) {
  static QHash<QString, double> cache;
  const QString key = font.family + '|' + QString::number(font.size) + (font.bold ? "b" : "") + (font.italic ? "i" : "");
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  const QFontMetricsF fm(drawFont(font), &measureDevice());
  // Ascent plus descent without leading: 472.4 units at 1200 dpi are 10 mm.
  const double mm = (fm.ascent() + fm.descent()) * 25.4 / 1200.0;
  cache.insert(key, mm);
  return mm;
}

// Items are painted in list order, so a later one covers an earlier one. The save and restore
// around the loop give the caller its pen, font and hints back.
void paintPage(QPainter &p, const Page &page, double k) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (const Item &it : page.items) {
    switch (it.kind) {
    case ItemKind::Text: drawText(p, it, k); break;
    case ItemKind::Rect:
    case ItemKind::HLine:
    case ItemKind::VLine: drawShape(p, it, k); break;
    case ItemKind::Picture: drawPicture(p, it, k); break;
    case ItemKind::Barcode: drawBarcode(p, it, k); break;
    }
  }
  p.restore();
}

QImage pageImage(const Page &page, double dpi) {
  const double k = dpi / 25.4;
  // Rounding up keeps the last part of a pixel: 210 mm at 96 dpi is 793.7 and gives 794. The floor
  // of 1 leaves an image that can be painted on when the page has no size.
  QImage img(std::max(1, int(std::ceil(page.sizeMm.width() * k))), std::max(1, int(std::ceil(page.sizeMm.height() * k))),
             QImage::Format_RGB32);
  img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
  img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
  img.fill(Qt::white);
  QPainter p(&img);
  paintPage(p, page, k);
  p.end();
  return img;
}

PageStream::PageStream(QPagedPaintDevice &device) : device_(device) {}

PageStream::~PageStream() {
  if (painter_) {
    painter_->end();
    delete painter_;
  }
}

void PageStream::add(const Document &info, const Page &page) {
  // The paper is set before painting begins, from the first page's info alone; newPage is called
  // only for later pages, as begin already provides the first sheet.
  if (!painter_) {
    device_.setPageLayout(layoutFor(info));
    painter_ = new QPainter;
    if (!painter_->begin(&device_)) {
      delete painter_;
      painter_ = nullptr;
      throw AppError(QStringLiteral("ไม่สามารถเริ่มพิมพ์ได้"));
    }
    // One scale, taken from the horizontal resolution, serves both axes: 1200 dpi gives 47.24 dots
    // per millimetre.
    k_ = device_.logicalDpiX() / 25.4;
  } else {
    device_.newPage();
  }
  paintPage(*painter_, page, k_);
  ++pages_;
}

void PageStream::finish() {
  if (!painter_) return;
  painter_->end();
  delete painter_;
  painter_ = nullptr;
}

void paintDocument(QPagedPaintDevice &device, const Document &doc) {
  PageStream stream(device);
  for (const Page &page : doc.pages) stream.add(doc, page);
  if (doc.pages.empty()) {
    // Nothing laid out: the device still gets its paper and one blank page, as before.
    device.setPageLayout(layoutFor(doc));
    QPainter p;
    if (!p.begin(&device)) throw AppError(QStringLiteral("ไม่สามารถเริ่มพิมพ์ได้"));
    p.end();
  }
  stream.finish();
}

// The PDF writer draws straight into the file; QFile records a failed write (a full disk) and
// the file is checked once more when it is finished.
struct PdfFile::Impl {
  QString path;
  QString title;
  // Members are destroyed in reverse order: the stream ends its painter, then the writer goes,
  // then the file it writes into.
  QFile file;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<PageStream> stream;
  // Set on success and on failure alike; it stops the destructor from removing a finished file.
  bool done = false;
  int pages = 0;

  [[noreturn]] void fail() {
    stream.reset();
    writer.reset();
    file.close();
    if (QFileInfo(path).isFile()) QFile::remove(path);
    done = true;
    throw AppError(QStringLiteral("ไม่สามารถบันทึกแฟ้ม ") + path);
  }
};

PdfFile::PdfFile(const QString &path, const QString &title) : d_(new Impl) {
  d_->path = path;
  d_->title = title;
}

PdfFile::~PdfFile() {
  if (d_->done || !d_->writer) return;
  // Left unfinished (the layout failed): no partial file stays.
  d_->stream.reset();
  d_->writer.reset();
  d_->file.close();
  if (QFileInfo(d_->path).isFile()) QFile::remove(d_->path);
}

int PdfFile::pages() const { return d_->pages; }

void PdfFile::add(const Document &info, const Page &page) {
  // Nothing at the path is touched before the first page. If opening fails there is still no
  // writer, so the destructor leaves the path alone.
  if (!d_->writer) {
    d_->file.setFileName(d_->path);
    if (!d_->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้ม ") + d_->path);
    d_->writer = std::make_unique<QPdfWriter>(&d_->file);
    d_->writer->setResolution(1200);
    d_->writer->setCreator(QStringLiteral("Velmora"));
    d_->writer->setTitle(d_->title);
    d_->stream = std::make_unique<PageStream>(*d_->writer);
  }
  try {
    d_->stream->add(info, page);
    ++d_->pages;
  } catch (...) {
    d_->stream.reset();
    d_->writer.reset();
    d_->file.close();
    if (QFileInfo(d_->path).isFile()) QFile::remove(d_->path);
    d_->done = true;
    throw;
  }
  if (d_->file.error() != QFileDevice::NoError) d_->fail();
}

void PdfFile::finish() {
  if (d_->done) return;
  if (!d_->writer) {
    d_->done = true;
    return;
  }
  d_->stream->finish();
  d_->stream.reset();
  d_->writer.reset();   // writes the trailer
  // Flushing brings out a write error still held back in the buffer, before the file is taken as
  // complete.
  if (d_->file.error() != QFileDevice::NoError || !d_->file.flush() || d_->file.size() == 0) d_->fail();
  d_->file.close();
  if (d_->file.error() != QFileDevice::NoError) d_->fail();
  d_->done = true;
}

void writePdf(const Document &doc, const QString &path) {
  PdfFile pdf(path, doc.name);
  if (doc.pages.empty()) {
    // A document without pages still makes a (blank) file, as a written PDF always did.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้ม ") + path);
    bool ok;
    {
      // The writer lives in its own scope: its destructor completes the PDF before the file's
      // error and flush are checked.
      QPdfWriter writer(&file);
      writer.setResolution(1200);
      writer.setCreator(QStringLiteral("Velmora"));
      writer.setTitle(doc.name);
      paintDocument(writer, doc);
    }
    ok = file.error() == QFileDevice::NoError && file.flush();
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
      QFile::remove(path);
      throw AppError(QStringLiteral("ไม่สามารถบันทึกแฟ้ม ") + path);
    }
    return;
  }
  for (const Page &page : doc.pages) pdf.add(doc, page);
  pdf.finish();
}

} // namespace report::render
