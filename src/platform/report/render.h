#pragma once
// Drawing the page model: one page onto any painter (preview image, printer, PDF writer), a whole
// document into a PDF file or onto a printer.
#include "platform/report/page_model.h"

#include <QImage>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace report::render {

// Draws the page with the painter's device origin at the paper's top left corner, at dotsPerMm
// device pixels per millimetre (the device's own resolution, so that point sizes come out right).
void paintPage(QPainter &painter, const Page &page, double dotsPerMm);

// The page as an image at the given resolution (white paper).
QImage pageImage(const Page &page, double dpi);

// Sets the paged device (printer or PDF writer) to the document's exact paper, full page, no
// margins, and draws every page on it. Raises AppError when the device cannot be painted on.
void paintDocument(QPagedPaintDevice &device, const Document &doc);

// Writes the document as a PDF file (replacing it). Raises AppError when it cannot be written.
void writePdf(const Document &doc, const QString &path);

// Pages drawn onto a paged device (a printer, a PDF writer) one by one as they are laid out, so
// that a long report is never held whole. The first page sets the device to the document's
// paper and begins painting (AppError when it cannot).
class PageStream {
public:
  explicit PageStream(QPagedPaintDevice &device);
  ~PageStream();
  PageStream(const PageStream &) = delete;
  PageStream &operator=(const PageStream &) = delete;
  void add(const Document &info, const Page &page);
  void finish();
  int pages() const { return pages_; }

private:
  QPagedPaintDevice &device_;
  QPainter *painter_ = nullptr;
  double k_ = 0;
  int pages_ = 0;
};

// A PDF file written page by page. The file is created with the first page (a document without
// pages writes none); every write is checked, and a failure (a full disk, a lost folder) raises
// AppError and removes the partial file, as does a file left unfinished.
class PdfFile {
public:
  PdfFile(const QString &path, const QString &title);
  ~PdfFile();
  PdfFile(const PdfFile &) = delete;
  PdfFile &operator=(const PdfFile &) = delete;
  void add(const Document &info, const Page &page);
  void finish();
  int pages() const;

private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};

// The height of one line of text in the font, in millimetres.
double lineHeightMm(const Font &font);

} // namespace report::render
