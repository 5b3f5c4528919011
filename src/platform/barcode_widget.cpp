/*
 * Keeps the raw input beside the encoded symbol: setters that change the code or symbology encode
 * again, the others only repaint.
 */
#include "platform/barcode_widget.h"

#include "platform/fonts.h"

#include <QPainter>

namespace barcode {

BarcodeWidget::BarcodeWidget(QWidget *parent, Symbology symbology)
    : QWidget(parent), symbology_(symbology), textFont_(fonts::layoutFont(QStringLiteral("MS Sans Serif"), 8)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  rebuild();
}

void BarcodeWidget::setSymbology(Symbology symbology) {
  symbology_ = symbology;
  rebuild();
}

void BarcodeWidget::setBarcode(const QString &code) {
  // Stored uncompleted, so a later change of symbology starts from the text given here.
  input_ = code;
  rebuild();
}

void BarcodeWidget::setShowText(bool show) {
  showText_ = show;
  update();
}

void BarcodeWidget::setTextFont(const QFont &font) {
  textFont_ = font;
  update();
}

void BarcodeWidget::rebuild() {
  symbol_ = encode(symbology_, input_);
  if (symbol_.code.isEmpty()) symbol_.code = input_;
  update();
}

void BarcodeWidget::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // WA_OpaquePaintEvent stops Qt from erasing the background, so the 4-pixel margin outside the
  // symbol's box must be filled here.
  p.fillRect(rect(), Qt::white);
  PaintOptions o;
  o.showText = showText_;
  o.textFont = textFont_;
  paint(p, QRectF(rect()).adjusted(4, 4, -4, -4), symbol_, o);
}

} // namespace barcode
