/*
 * Lays out a Letter page of thirty labels for one product and previews it in one of two
 * symbologies. build places empty, numbered elements from a geometry table, setProduct stores the
 * product's texts, and QuickRep2BeforePrint writes them into the elements at render time. The
 * numbering is the only link between build and the render step, so both must change together.
 * Preview checks the code first and disposes of the window at the end, so a caller must set the
 * product beforehand and not use the sheet afterwards.
 */
#include "printing/label_sheets.h"

#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_mask.h"

#include <QLocale>
#include <QPointer>
#include <cmath>

namespace printing {

namespace {

using report::Align;
using report::Font;

const QString kEan13Only = QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น");
const QString kCode39Chars = QStringLiteral(
    "รหัสนี้พิมพ์เป็นบาร์โค๊ดไม่ได้ ใช้ได้เฉพาะตัวเลข ตัวอักษรภาษาอังกฤษ ช่องว่าง และ - . $ / + % เท่านั้น ...");

// Positions are in millimetres. rows holds the barcode tops, and the eleven lines enclose the ten
// rows, so lines[i] lies above row i and lines[i + 1] below it. The tables fill this by position,
// so the field order matters.
struct SheetGeometry {
  double titleX;
  double cols[3];
  double rows[10];
  double barW, barH;
  double lineX, lineLen;
  double lines[11];
};

const SheetGeometry kEan13Sheet{11.9,
                                {11.4, 71.2, 131.0},
                                {22.2, 43.7, 65.1, 86.5, 108.0, 129.4, 150.8, 172.2, 193.9, 215.4},
                                29.9,
                                15.1,
                                8.7,
                                178.3,
                                {20.1, 41.5, 63.0, 84.4, 105.8, 127.3, 148.7, 170.1, 191.6, 213.3, 234.7}};

// The bars nearly fill a column: 4.5 + 58.7 = 63.2, with the next column at 68.3. The third column
// ends at 131.0 + 58.7 = 189.7, exactly where the separator lines end.
const SheetGeometry kCode39Sheet{4.5,
                                 {4.5, 68.3, 131.0},
                                 {24.3, 45.8, 67.2, 88.6, 110.1, 131.5, 152.9, 174.4, 196.1, 217.5},
                                 58.7,
                                 15.9,
                                 4.2,
                                 185.5,
                                 {19.3, 40.7, 62.2, 83.6, 105.0, 126.5, 147.9, 169.3, 190.8, 212.5, 233.9}};

// The price labels of the Code 39 sheet stand at their own column lefts.
const double kCode39PriceCols[3] = {33.3, 97.1, 159.8};

QString numbered(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// The labels overlap the barcodes, so they are opaque to keep their text readable over the bars.
// The text stays empty until the render fills it.
report::Label *opaqueLabel(report::Band *band, const QString &nm, const report::Box &box, const Font &font,
                           Align align, bool wrap) {
  auto *l = band->addLabel(nm, box, {}, font, align);
  l->setTransparent(false);
  l->setWordWrap(wrap);
  return l;
}

} // namespace

QString labelPriceText(double price) {
  return QStringLiteral("ราคา  ") + numfmt::formatFloat(price, QStringLiteral("###,###,##0.00"));
}

// The C locale without group separators accepts " 12.5 " but rejects "1,234.50", whatever the
// system's regional settings. The finite check is needed because the conversion can accept words
// such as "inf" and "nan". The error quotes the text as typed, before trimming.
double decimalNumber(const QString &text) {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double v = c.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) throw ConversionError(QStringLiteral("'%1' ไม่ใช่ตัวเลขที่ถูกต้อง").arg(text));
  return v;
}

// build picks its geometry by symbology_, so that member must be set before the body runs.
ProductLabelSheet::ProductLabelSheet(const QString &className, const QString &caption, barcode::Symbology symbology)
    : PrintHost(className), quickrep2(QStringLiteral("quickrep2")), symbology_(symbology) {
  setWindowTitle(caption);
  quickrep2.setCaption(caption);
  build();
  quickrep2.onBeforePrint([this] { QuickRep2BeforePrint(); });
  quickrep2.releaseWhenDone(this);
}

// Any symbology other than EAN-13 is treated as Code 39, here as in build and the render step, so
// adding a third means changing all of them.
QString ProductLabelSheet::badCodeMessage() const {
  return symbology_ == barcode::Symbology::Ean13 ? kEan13Only : kCode39Chars;
}

// The price is kept as typed and is not checked here; a bad one surfaces only when the sheet
// renders.
void ProductLabelSheet::setProduct(const QString &code, const QString &name, const QString &priceText) {
  code_ = code;
  name_ = name;
  priceText_ = priceText;
}

void ProductLabelSheet::build() {
  const bool ean = symbology_ == barcode::Symbology::Ean13;
  const SheetGeometry &g = ean ? kEan13Sheet : kCode39Sheet;
  auto &r = quickrep2;
  r.setUnits(report::Unit::Millimetres);
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 10, 10);
  // Letter paper is 279.4 mm high, which leaves 259.4 between the margins, so the band fits on one
  // page.
  auto *band = r.detail(240);

  band->addLabel(QStringLiteral("QRLabel1"), {g.titleX, 13.0, 100.5, 6.3}, {}, Font(QStringLiteral("EucrosiaUPC"), 14));
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col) {
      // Counts across each row: row 2, column 1 gives 2 * 3 + 1 + 1 = 8, and the last position
      // gives 30.
      const int n = row * 3 + col + 1;
      auto *bc = band->addBarcode(numbered("QrEan", n), {g.cols[col], g.rows[row], g.barW, g.barH}, symbology_);
      bc->setShowText(ean);
    }
  for (int i = 0; i < 11; ++i) band->addHLine(numbered("QRShape", i + 1), g.lineX, g.lines[i], g.lineLen)->setDotted(true);

  const Font price(QStringLiteral("CordiaUPC"), 11);
  // A second pass, so that all barcodes are on the band before the labels that overlap them. The
  // label offsets 1, 31 and 61 are thirty apart, which keeps the names unique and leaves QRLabel1
  // to the title.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col) {
      const int n = row * 3 + col + 1;
      const double x = g.cols[col], y = g.rows[row];
      if (ean) {
        opaqueLabel(band, numbered("QRLabel", 31 + n), {x, y - 0.2, 31.0, 4.5}, Font(QStringLiteral("EucrosiaUPC"), 9),
                    Align::Center, true);
        opaqueLabel(band, numbered("QRLabel", 1 + n), {x, y + 14.3, 29.9, 5.6}, price, Align::Right, false);
      } else {
        // Rows 1 to 5 carry the name above the bars, rows 6 to 10 over their lower part.
        const report::Box nameBox = row < 5 ? report::Box{x, y - 1.3, 58.7, 5.6} : report::Box{x + 10.0, y + 8.7, 58.7, 5.6};
        opaqueLabel(band, numbered("QRLabel", 61 + n), nameBox, Font(QStringLiteral("EucrosiaUPC"), 11), Align::Center, true);
        opaqueLabel(band, numbered("QRLabel", 1 + n), {x, y + 11.0, 29.6, 5.3}, Font(QStringLiteral("EucrosiaUPC"), 11),
                    Align::Left, false);
        // The price box starts 28.8 mm into the column, slightly inside the code box, which is
        // 29.6 wide. The code is aligned left and the price right, which keeps the two texts
        // apart.
        opaqueLabel(band, numbered("QRLabel", 31 + n), {kCode39PriceCols[col], y + 11.0, 29.9, 5.6}, price, Align::Right,
                    false);
      }
    }
}

void ProductLabelSheet::QuickRep2BeforePrint() {
  const bool ean = symbology_ == barcode::Symbology::Ean13;
  auto &r = quickrep2;
  // The price is converted before any element is touched, so a ConversionError leaves the page
  // unchanged.
  const QString price = labelPriceText(decimalNumber(priceText_));
  setText(QStringLiteral("QRLabel1"), name_);
  for (int n = 1; n <= 30; ++n) {
    if (auto *bc = r.get<report::BarcodeBox>(numbered("QrEan", n))) {
      bc->setCode(code_);
      bc->setShowText(ean);
    }
    // The same label numbers carry different content on the two sheets: QRLabel2 is the first
    // price with EAN-13 but the first code text with Code 39.
    if (ean) {
      setText(numbered("QRLabel", 1 + n), price);
      setText(numbered("QRLabel", 31 + n), name_);
    } else {
      setText(numbered("QRLabel", 1 + n), code_);
      setText(numbered("QRLabel", 31 + n), price);
      setText(numbered("QRLabel", 61 + n), name_);
    }
  }
}

// The preview may already have released the window when guardEvent returns, so from there on only
// locals are used, and the QPointer tells whether the object still exists. deleteLater postpones
// the deletion until this method has finished.
bool ProductLabelSheet::Preview() {
  QPointer<ProductLabelSheet> self(this);
  bool shown = false;
  guardEvent([&] {
    if (!barcode::encode(symbology_, code_).ok) {
      dlg::ShowMessage(badCodeMessage());
      return;
    }
    quickrep2.preview();
    // Reached only if preview returns normally, so a failed render leaves the result false.
    shown = true;
  });
  // A refused code or a failed render never reached the release of the preview.
  if (self) self->deleteLater();
  return shown;
}

} // namespace printing

Tpbarcode13::Tpbarcode13(QWidget *parent)
    : ProductLabelSheet(QStringLiteral("Tpbarcode13"), QStringLiteral(" พิมพ์ Barcode EAN 13"), barcode::Symbology::Ean13) {
  if (parent) setParent(parent);
}

// The symbology passed is Code 39 in spite of the 128 in the class name, so the Code 39 character
// set decides which codes are accepted.
Tpbarcode128::Tpbarcode128(QWidget *parent)
    : ProductLabelSheet(QStringLiteral("Tpbarcode128"), QStringLiteral(" พิมพ์ Barcode"), barcode::Symbology::Code39) {
  if (parent) setParent(parent);
}

VELMORA_REGISTER_WINDOW(Tpbarcode13)
VELMORA_REGISTER_WINDOW(Tpbarcode128)
