#pragma once
// Barcode symbols (EAN-13, Code 128, Code 39), encoded with libzint and drawn by us into a box
// of any size: on screen (barcode::BarcodeWidget, barcode_widget.h) and on report pages.
//
// EAN-13 codes are completed as the product register and the sticker sheets rely on: a code of
// 12 characters gets its check digit as a 13th character; in a code of 13 or more characters the
// 13th character is replaced by the check digit of the first twelve (characters after the 13th
// stay in the text but are not encoded); shorter codes stay as they are (and draw no symbol).
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace barcode {

enum class Symbology { Ean13, Code128, Code39 };

// The GS1 check digit of the first twelve characters (weights 1 and 3 from the left); -1 when one
// of them is not a digit or there are fewer than twelve.
int ean13CheckDigit(const QString &code);
// The completion rule above. A code whose first twelve characters are not all digits is returned
// unchanged.
QString completeEan13(const QString &code);

// One encoded symbol.
struct Symbol {
  Symbology symbology = Symbology::Ean13;
  bool ok = false;              // false: nothing can be drawn (errorText says why)
  QString errorText;
  QString code;                 // the code text after completion (what the component reports back)
  QString humanText;            // the digits or characters printed under the bars
  QString modules;              // one character per module, '1' bar, '0' space, no quiet zones
  std::vector<bool> longBar;    // per module: a guard bar that reaches into the text (EAN-13)
};

// Encodes code in the symbology (EAN-13 codes are completed first).
Symbol encode(Symbology symbology, const QString &code);

struct PaintOptions {
  bool showText = true;        // the human-readable text under the bars
  QFont textFont;              // font of that text (a point size relative to the paint device)
  bool longGuards = true;      // EAN-13 start, centre and stop guards drawn into the text
  bool opaque = true;          // fill the box with white first
};

// Draws the symbol fitted into box (device coordinates of the painter): bars black on white,
// scaled to the box's width (keeping whole device pixels per module where the device is coarse),
// the text under them when asked. Nothing is drawn for a symbol that is not ok.
void paint(QPainter &painter, const QRectF &box, const Symbol &symbol, const PaintOptions &options);

} // namespace barcode
