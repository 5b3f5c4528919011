/*
 * Turns a code text into a row of bar and space modules and draws that row into a box. The two
 * halves share only the Symbol value: encode fills it through zint, and paint reads it without
 * calling the library, so one symbol can be redrawn at other sizes. A failed encode leaves ok
 * false with an error text, and paint then draws at most a white box. EAN-13 takes its own path in
 * both halves, for the check digit, the long guards and the split digits.
 */
#include "platform/barcode.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>
#include <memory>
#include <zint.h>

namespace barcode {

// For 590123412345 the digits of weight 1 add up to 17 and the others to 22, so the sum is 17 + 66
// = 83 and the check digit is 7.
int ean13CheckDigit(const QString &code) {
  if (code.size() < 12) return -1;
  int sum = 0;
  for (int i = 0; i < 12; ++i) {
    const QChar c = code[i];
    if (c < '0' || c > '9') return -1;
    sum += (c.unicode() - '0') * ((i % 2 == 0) ? 1 : 3);
  }
  // The outer % 10 gives 0 instead of 10 when the sum is a multiple of ten.
  return (10 - sum % 10) % 10;
}

QString completeEan13(const QString &code) {
  const int check = ean13CheckDigit(code);
  // Catches short codes too, so index 12 below is either the append position or an existing
  // character.
  if (check < 0) return code;
  const QChar digit = QChar('0' + check);
  if (code.size() == 12) return code + digit;
  QString out = code;
  out[12] = digit;
  return out;
}

namespace {

struct ZintDeleter {
  void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

bool moduleSet(const zint_symbol *s, int row, int col) {
  // Eight modules share a byte, lowest bit first: column 10 is bit 2 of byte 1.
  return ((s->encoded_data[row][col >> 3] >> (col & 7)) & 1) != 0;
}

} // namespace

Symbol encode(Symbology symbology, const QString &code) {
  Symbol out;
  out.symbology = symbology;
  QString data = code;
  if (symbology == Symbology::Ean13) {
    out.code = completeEan13(code);
    // A long enough code with a letter among its first twelve comes back from completeEan13
    // unchanged, so size alone does not prove it valid.
    if (out.code.size() < 13 || ean13CheckDigit(out.code) < 0) {
      out.errorText = QStringLiteral("EAN-13 ต้องเป็นตัวเลข 12 หรือ 13 หลัก");
      return out;
    }
    data = out.code.left(12);   // the library adds the check digit itself
    out.humanText = out.code.left(13);
  } else {
    out.code = code;
    out.humanText = symbology == Symbology::Code39 ? code.toUpper() : code;
  }
  if (data.isEmpty()) {
    out.errorText = QStringLiteral("ไม่มีรหัสบาร์โค้ด");
    return out;
  }
  // toLatin1 cannot represent characters above 0xFF, so they are refused here rather than encoded
  // as something else.
  for (QChar c : data) {
    if (c.unicode() > 0xFF) {
      out.errorText = QStringLiteral("รหัสบาร์โค้ดมีอักขระที่ใช้ไม่ได้");
      return out;
    }
  }
  const QByteArray bytes = data.toLatin1();

  std::unique_ptr<zint_symbol, ZintDeleter> s(ZBarcode_Create());
  if (!s) {
    out.errorText = QStringLiteral("ไม่สามารถสร้างบาร์โค้ดได้");
    return out;
  }
  switch (symbology) {
  case Symbology::Ean13: s->symbology = BARCODE_EANX; break;
  case Symbology::Code128: s->symbology = BARCODE_CODE128; break;
  case Symbology::Code39: s->symbology = BARCODE_CODE39; break;
  }
  s->input_mode = DATA_MODE;
  const int err = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
  // Codes below ZINT_ERROR are warnings, and the symbol is still used.
  if (err >= ZINT_ERROR) {
    out.errorText = QString::fromLatin1(s->errtxt);
    return out;
  }
  out.modules.reserve(s->width);
  for (int col = 0; col < s->width; ++col) out.modules += moduleSet(s.get(), 0, col) ? QLatin1Char('1') : QLatin1Char('0');
  out.longBar.assign(std::size_t(s->width), false);
  // 95 modules are 3 start, 42 left, 5 centre, 42 right and 3 stop. The spaces inside the guards
  // are marked as well, but paint looks at bars only.
  if (symbology == Symbology::Ean13 && s->width == 95) {
    for (int col : {0, 1, 2, 45, 46, 47, 48, 49, 92, 93, 94}) out.longBar[std::size_t(col)] = true;
    const QString zintText = QString::fromLatin1(reinterpret_cast<const char *>(s->text));
    // Compares zint's own check digit with ours. On a mismatch modules is already filled, and only
    // ok staying false keeps it from being drawn.
    if (!zintText.startsWith(out.humanText)) {
      out.errorText = QStringLiteral("เลขตรวจสอบ EAN-13 ไม่ตรงกัน");
      return out;
    }
  }
  out.ok = true;
  return out;
}

void paint(QPainter &painter, const QRectF &box, const Symbol &symbol, const PaintOptions &options) {
  if (box.width() <= 0 || box.height() <= 0) return;
  painter.save();
  if (options.opaque) painter.fillRect(box, Qt::white);
  if (!symbol.ok || symbol.modules.isEmpty()) {
    painter.restore();
    return;
  }
  const bool ean = symbol.symbology == Symbology::Ean13 && symbol.modules.size() == 95;
  // Room left of the bars for the first digit, which makes the row 102 modules wide instead of 95.
  const int leadModules = (ean && options.showText) ? 7 : 0;
  const int totalModules = leadModules + int(symbol.modules.size());

  // Whole device pixels per module on coarse devices (screens), exact widths on fine ones.
  double moduleW = box.width() / totalModules;
  const QPaintDevice *dev = painter.device();
  const double dpi = dev ? dev->logicalDpiX() : 96.0;
  // A box 250 pixels wide gives 250 / 102 = 2.45, floored to 2; the 204-pixel symbol is then
  // centred with 23 pixels on either side. Widths below 1 stay fractional, as flooring them would
  // give 0.
  if (dpi < 300 && moduleW >= 1.0) moduleW = std::floor(moduleW);
  const double symbolW = moduleW * totalModules;
  const double x0 = box.left() + (box.width() - symbolW) / 2.0;
  const double barsX = x0 + leadModules * moduleW;

  QFont font = options.textFont;
  double textH = 0.0;
  if (options.showText) {
    QFontMetricsF fm(font, const_cast<QPaintDevice *>(dev));
    // Shrink the text when it is wider than its place under the bars.
    const double place = ean ? 42.0 * moduleW : symbolW;
    const QString widest = ean ? symbol.humanText.mid(1, 6) : symbol.humanText;
    double w = fm.horizontalAdvance(widest);
    if (w > place && w > 0 && font.pointSizeF() > 0) {
      font.setPointSizeF(std::max(1.0, font.pointSizeF() * place / w));
      fm = QFontMetricsF(font, const_cast<QPaintDevice *>(dev));
    }
    textH = fm.ascent() + fm.descent();
    // The text row may take at most about half the box, so that bars remain above it; the 1-point
    // minimum can exceed that.
    if (textH > box.height() * 0.5) {
      font.setPointSizeF(std::max(1.0, font.pointSizeF() * box.height() * 0.5 / textH));
      fm = QFontMetricsF(font, const_cast<QPaintDevice *>(dev));
      textH = fm.ascent() + fm.descent();
    }
  }
  const double barsBottom = box.bottom() - textH;
  const double guardBottom = ean && options.longGuards ? barsBottom + textH / 2.0 : barsBottom;

  painter.setPen(Qt::NoPen);
  const int n = int(symbol.modules.size());
  // Neighbouring bar modules become one rectangle, so no seam shows between them at fractional
  // widths. A run also ends where longBar changes, because its bottom edge differs.
  for (int i = 0; i < n;) {
    if (symbol.modules[i] != '1') { ++i; continue; }
    int j = i;
    const bool isLong = symbol.longBar[std::size_t(i)];
    while (j < n && symbol.modules[j] == '1' && symbol.longBar[std::size_t(j)] == isLong) ++j;
    const double bottom = isLong ? guardBottom : barsBottom;
    painter.fillRect(QRectF(barsX + i * moduleW, box.top(), (j - i) * moduleW, bottom - box.top()), Qt::black);
    i = j;
  }

  if (options.showText && textH > 0) {
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF textRow(box.left(), barsBottom, box.width(), textH);
    if (ean) {
      const QString t = symbol.humanText;
      // Positions count in modules from the first bar, so -7 is the lead space, and 3 and 50 are
      // where the two digit halves start.
      auto draw = [&](double fromModule, double modules, const QString &s) {
        painter.drawText(QRectF(barsX + fromModule * moduleW, textRow.top(), modules * moduleW, textH),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, s);
      };
      draw(-7, 7, t.left(1));
      draw(3, 42, t.mid(1, 6));
      draw(50, 42, t.mid(7, 6));
    } else {
      painter.drawText(QRectF(barsX, textRow.top(), n * moduleW, textH),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, symbol.humanText);
    }
  }
  painter.restore();
}

} // namespace barcode
