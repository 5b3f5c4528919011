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
#include <algorithm>
#include <cmath>

namespace report::render {

namespace {

QFont drawFont(const Font &f) { return fonts::layoutFont(f.family, f.size, f.bold, f.italic, f.underline); }

// A high-resolution device for measuring (metrics scale linearly without hinting).
QImage &measureDevice() {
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

void drawText(QPainter &p, const Item &it, double k) {
  const QRectF r = toDevice(it.rect, k);
  if (it.opaque) p.fillRect(r, it.background);
  if (it.text.isEmpty()) return;
  const QFont font = drawFont(it.font);
  p.setFont(font);
  p.setPen(it.color);
  const Qt::Alignment align = hAlign(it.align) | Qt::AlignTop;
  if (it.wordWrap) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.drawText(r, int(align) | Qt::TextWordWrap, it.text);
    p.restore();
    return;
  }
  // A single line wider than its box is condensed (down to three quarters) so that it keeps to
  // the box as the layout meant; beyond that it runs over, away from its alignment edge.
  const QFontMetricsF fm(font, p.device());
  const double w = fm.horizontalAdvance(it.text);
  if (r.width() > 0 && w > r.width()) {
    const double sx = std::max(0.75, r.width() / w);
    p.save();
    p.translate(r.left(), r.top());
    p.scale(sx, 1.0);
    p.drawText(QRectF(0, 0, r.width() / sx, r.height()), int(align) | Qt::TextSingleLine | Qt::TextDontClip, it.text);
    p.restore();
    return;
  }
  p.drawText(r, int(align) | Qt::TextSingleLine | Qt::TextDontClip, it.text);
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
  const double mm = (fm.ascent() + fm.descent()) * 25.4 / 1200.0;
  cache.insert(key, mm);
  return mm;
}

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

void paintDocument(QPagedPaintDevice &device, const Document &doc) {
  device.setPageLayout(layoutFor(doc));
  QPainter p;
  if (!p.begin(&device)) throw AppError(QStringLiteral("ไม่สามารถเริ่มพิมพ์ได้"));
  const double k = device.logicalDpiX() / 25.4;
  bool first = true;
  for (const Page &page : doc.pages) {
    if (!first) device.newPage();
    first = false;
    paintPage(p, page, k);
  }
  p.end();
}

void writePdf(const Document &doc, const QString &path) {
  // The file is written whole from memory and every write is checked, so that a full disk or a
  // lost network folder is an error and never a print reported done.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw AppError(QStringLiteral("ไม่สามารถสร้างแฟ้ม ") + path);
  auto fail = [&] {
    file.close();
    if (QFileInfo(path).isFile()) QFile::remove(path);
    throw AppError(QStringLiteral("ไม่สามารถบันทึกแฟ้ม ") + path);
  };
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  try {
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Velmora"));
    writer.setTitle(doc.name);
    paintDocument(writer, doc);
  } catch (...) {
    file.close();
    if (QFileInfo(path).isFile()) QFile::remove(path);
    throw;
  }
  const QByteArray &bytes = buffer.data();
  if (bytes.isEmpty() || file.write(bytes) != bytes.size() || !file.flush()) fail();
  file.close();
  if (file.error() != QFileDevice::NoError) fail();
}

} // namespace report::render
