#pragma once
// Reading printed barcodes back with a real reader: a page of the page model drawn at a printer's
// resolution (or a page of a PDF file rendered by pdftoppm), cut around one symbol with its quiet
// zone, and decoded by zbarimg (Debian's zbar-tools). Results read "EAN-13:8850999320014",
// "CODE-128:AB12", "CODE-39:P-001".
#include "platform/report/page_model.h"
#include "platform/report/render.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace bctest {

inline bool haveZbar() { return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(); }

// Every symbol zbarimg finds in the image, as "TYPE:data" lines (empty when it finds none).
inline QStringList decode(const QImage &image, const QString &path) {
  if (!image.save(path, "PNG")) return {QStringLiteral("cannot write ") + path};
  QProcess p;
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), path});
  if (!p.waitForFinished(30000)) return {QStringLiteral("zbarimg did not finish")};
  QStringList out;
  for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
    out << line.trimmed();
  return out;
}

// The part of a page image at dpi that shows rectMm (millimetres from the paper's corner), widened
// by marginMm on every side for the quiet zone.
inline QImage cut(const QImage &page, double dpi, const QRectF &rectMm, double marginMm = 3.0) {
  const double k = dpi / 25.4;
  const QRectF r = rectMm.adjusted(-marginMm, -marginMm, marginMm, marginMm);
  return page.copy(QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k).toAlignedRect());
}

// The symbols zbarimg reads in the place of the page model's item, drawn at dpi.
inline QStringList readItem(const report::Page &page, const report::Item &item, double dpi, const QString &dir,
                            const QImage *pageImage = nullptr) {
  const QImage img = pageImage ? *pageImage : report::render::pageImage(page, dpi);
  return decode(cut(img, dpi, item.rect), QDir(dir).filePath(item.name + QStringLiteral(".png")));
}

} // namespace bctest
