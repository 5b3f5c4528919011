#pragma once
// The barcode sticker sheets: one page of stickers of one product, the same code and name in every
// chosen position of a sheet of 30 (A4 and A9 sheets, 3 columns x 10 rows) or 24 (A10 sheets,
// 3 columns x 8 rows) stickers, in EAN-13 or Code 128:
//   Tbarcode_a4_ean13   Letter page, 10 mm margins       Tbarcode_a4_128    A4 page, 10 mm margins
//   Tbarcode_a9_ean13   160 x 220 mm, the typed margins  Tbarcode_a9_128    160 x 220 mm
//   Tbarcode_a10_ean13  160 x 220 mm, 24 stickers        Tbarcode_a10_128   160 x 220 mm, 24 stickers
// Each is created by a print button of the sticker window (Tprint_barcode) right after it has set
// the sticker values of the program-wide state (label_code, label_name, label_slots,
// label_top_mm, label_left_mm, label_lines, label_print_name, label_name_align); the sheet copies
// them when it is created and reads nothing else, no table either.
//
// Element names in the page model (report quickrep1, one detail band):
//   QrEan1..QrEan30 (A10: ..24)      the barcodes, row by row from the top left
//   QRLabel1..QRLabel30 (A10: ..24)  the name boxes, numbered like their barcode
//   QRShape1..                       the dotted separator lines
// A position whose flag is off prints neither its barcode nor its name (the place stays blank).
#include "platform/barcode.h"
#include "printing/print_header.h"

#include <array>

namespace printing {

// The sticker values as a sheet copies them.
struct StickerValues {
  QString code;
  QString name;
  std::array<bool, 30> slots{};
  double topMm = 0, leftMm = 0;
  int lines = 0;        // 0: no separator lines
  int printName = 0;    // 0: no name
  int nameAlign = 0;    // 0 left, 1 centre, 2 right
  static StickerValues fromGlobals();
};

enum class StickerSheetKind { A4Ean13, A4Code128, A9Ean13, A9Code128, A10Ean13, A10Code128 };

// What tells the six sheets apart.
struct StickerLayout {
  QString className;
  QString caption;
  report::Paper paper;
  bool typedMargins;           // A9 and A10: top and left margins from the sticker values
  double bottom, right;        // fixed bottom and right margins
  barcode::Symbology symbology;
  int rows;                    // 10 or 8
  std::vector<double> rowTops;
  double barW, barH;
  double cols[2][3];           // column lefts: rows before splitRow, rows from splitRow
  int splitRow;                // the row (0-based) from which the second set of columns holds
  double nameW;
  // The name box's top relative to its barcode's top: at the same top (5.1 mm above on the A10
  // EAN-13 sheet, 2.1 mm above on the A10 Code 128 sheet), lifted 0.2 mm so that no sliver of the
  // bars shows above the opaque box.
  double nameDy;
  std::vector<double> lineTops;
  double lineX, lineLen;
  report::Font digits;
  int smallNamesFromRow;       // the name boxes of this row (0-based) on are 11 pt, above it 12 pt
  int narrowPosition;          // a position whose barcode box is narrower (0: none)
  double narrowW;
  int positions() const { return rows * 3; }
};

const StickerLayout &stickerLayout(StickerSheetKind kind);
// The sheet of a sticker window print button's class name (nullptr for any other name).
const StickerLayout *stickerLayoutOf(const QString &className);

class StickerSheet : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return quickrep1; }
  report::Report quickrep1;
  const StickerLayout &layout() const { return layout_; }
  const StickerValues &values() const { return values_; }

protected:
  StickerSheet(StickerSheetKind kind);

private:
  void build();
  void QuickRep1BeforePrint();
  const StickerLayout &layout_;
  StickerValues values_;
};

} // namespace printing

class Tbarcode_a4_ean13 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a4_ean13(QWidget *parent = nullptr);
};
class Tbarcode_a4_128 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a4_128(QWidget *parent = nullptr);
};
class Tbarcode_a9_ean13 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a9_ean13(QWidget *parent = nullptr);
};
class Tbarcode_a9_128 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a9_128(QWidget *parent = nullptr);
};
class Tbarcode_a10_ean13 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a10_ean13(QWidget *parent = nullptr);
};
class Tbarcode_a10_128 : public printing::StickerSheet {
  Q_OBJECT
public:
  explicit Tbarcode_a10_128(QWidget *parent = nullptr);
};
