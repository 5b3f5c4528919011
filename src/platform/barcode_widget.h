#pragma once
// The on-screen barcode of the product register and the sticker window: give it a code and a
// symbology and it shows the symbol fitted into the widget. For EAN-13 the code is completed with
// its check digit (barcode::completeEan13), and barcode() gives the completed text back.
#include "platform/barcode.h"

#include <QWidget>

namespace barcode {

class BarcodeWidget : public QWidget {
  Q_OBJECT
public:
  explicit BarcodeWidget(QWidget *parent = nullptr, Symbology symbology = Symbology::Ean13);

  void setSymbology(Symbology symbology);
  Symbology symbology() const { return symbology_; }
  // Sets the code text; EAN-13 codes are completed at once.
  void setBarcode(const QString &code);
  // The code as the widget holds it (completed for EAN-13).
  QString barcode() const { return symbol_.code; }
  const Symbol &symbol() const { return symbol_; }
  void setShowText(bool show);
  bool showText() const { return showText_; }
  void setTextFont(const QFont &font);

  QSize sizeHint() const override { return {160, 80}; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void rebuild();
  Symbology symbology_;
  QString input_;
  Symbol symbol_;
  bool showText_ = true;
  QFont textFont_;
};

} // namespace barcode
