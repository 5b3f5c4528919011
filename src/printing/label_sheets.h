#pragma once
// The label sheets of the product register: one Letter page of 30 price labels (3 columns x 10
// rows) of the product the register shows, each with the product name, the barcode and the price.
//   Tpbarcode13   EAN-13 symbols with their digits under the bars
//   Tpbarcode128  Code 39 symbols without digits, the code printed beside the price
// The register hands its code, name and price boxes over with setProduct() right after creating the
// sheet and then calls Preview(); the sheet prints what it was given, so a second register open
// meanwhile changes nothing. Every position always prints; there is no option.
//
// Element names in the page model (report quickrep2, one detail band):
//   QRLabel1            the title line: the product name
//   QrEan1..QrEan30     the barcodes, row by row from the top left
//   Tpbarcode13:  QRLabel32..61 the names, QRLabel2..31 the prices
//   Tpbarcode128: QRLabel62..91 the names, QRLabel2..31 the code texts, QRLabel32..61 the prices
//   QRShape1..QRShape11 the dotted separator lines
#include "platform/barcode.h"
#include "printing/print_header.h"

namespace printing {

// "ราคา  " + the price under "###,###,##0.00".
QString labelPriceText(double price);
// A decimal number typed into a box (blanks around it ignored); raises ConversionError for any
// other text, an empty box too.
double decimalNumber(const QString &text);

class ProductLabelSheet : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return quickrep2; }
  report::Report quickrep2;

  const QString &code() const { return code_; }
  const QString &name() const { return name_; }
  const QString &priceText() const { return priceText_; }
  barcode::Symbology symbology() const { return symbology_; }
  // The message shown for a code that cannot be drawn as this sheet's symbol.
  QString badCodeMessage() const;

public Q_SLOTS:
  // The register's code, name and price boxes.
  void setProduct(const QString &code, const QString &name, const QString &priceText);
  // Previews the sheet. A code that cannot be drawn as the sheet's symbol shows its message and
  // prints nothing; a price that is not a number shows the conversion error and prints nothing.
  // The window is released afterwards in every case. False when nothing was previewed.
  bool Preview();

protected:
  ProductLabelSheet(const QString &className, const QString &caption, barcode::Symbology symbology);
  void QuickRep2BeforePrint();

private:
  void build();
  barcode::Symbology symbology_;
  QString code_, name_, priceText_;
};

} // namespace printing

class Tpbarcode13 : public printing::ProductLabelSheet {
  Q_OBJECT
public:
  explicit Tpbarcode13(QWidget *parent = nullptr);
};

class Tpbarcode128 : public printing::ProductLabelSheet {
  Q_OBJECT
public:
  explicit Tpbarcode128(QWidget *parent = nullptr);
};
