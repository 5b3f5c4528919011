#pragma once
// Thai fonts: the Windows fonts that the layouts name are mapped onto the installed Thai fonts.
//
// The print layouts name the Thai printer fonts EucrosiaUPC, CordiaUPC and JasmineUPC and the
// Latin fonts MS Sans Serif, Microsoft Sans Serif and Arial. Each maps onto an installed family
// (Debian's fonts-thai-tlwg) with a size factor: the UPC fonts draw small for their point size, so
// a mapped font is drawn at size x factor to fill the boxes as the layouts were designed.
#include <QFont>
#include <QString>

namespace fonts {

// Sets a Thai-capable application font for the windows.
void installApplicationFont();

struct Mapping {
  QString family;       // the installed family that is drawn
  double sizeFactor;    // drawn point size = layout point size x sizeFactor
};

// The mapping of a family named by a layout (case-insensitive; unknown names map like the
// UPC fonts when they end in "UPC" or " New", else like MS Sans Serif).
Mapping mapLayoutFamily(const QString &layoutFamily);

// The font to draw for a layout's family, point size and style, on screen or on a page. Hinting
// is off so that a text measures the same in the preview, on the printer and in a PDF file.
QFont layoutFont(const QString &layoutFamily, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace fonts
