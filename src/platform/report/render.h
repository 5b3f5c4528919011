#pragma once
// Drawing the page model: one page onto any painter (preview image, printer, PDF writer), a whole
// document into a PDF file or onto a printer.
#include "platform/report/page_model.h"

#include <QImage>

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

// The height of one line of text in the font, in millimetres.
double lineHeightMm(const Font &font);

} // namespace report::render
