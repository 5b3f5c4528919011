/*
 * Builds and fills one page of product stickers, with the six sheets differing only in the data of
 * kLayouts. The constructor picks the sheet's StickerLayout, copies the sticker values out of the
 * program-wide state and places every barcode, separator line and name box once.
 * QuickRep1BeforePrint then puts the code, name, margins and visibility on those same elements
 * before printing. Both steps find an element by its numbered name, so the names and the count of
 * positions must agree between them. The state must hold its values before a sheet is created,
 * because later changes do not reach its copy.
 */
#include "printing/sticker_sheets.h"

#include "core/program_globals.h"
#include "core/window_registry.h"

#include <algorithm>

namespace printing {

namespace {

using report::Align;
using report::Font;
using report::Paper;
using barcode::Symbology;

// The two shared fonts stand above kLayouts because the table copies them while it is initialised,
// and objects of one file are initialised in the order they are written.
const Font kMsSans(QStringLiteral("MS Sans Serif"), 10);
const Font kArial(QStringLiteral("Arial"), 10);

// One description a sheet, in the order of StickerLayout: class name, caption, paper, typed
// margins, bottom and right margins; symbology, rows and their tops; barcode width and height, the
// column lefts (rows before the split, rows from it), the split row, the name box's width and its
// top against its barcode's; the separator lines' tops, left and length, the digits' font, the
// first row of 11 pt names, the narrow position and its width (mm throughout).
const StickerLayout kLayouts[] = {
    {QStringLiteral("Tbarcode_a4_ean13"), QStringLiteral(" พิมพ์ Barcode EAN 13"), Paper::letter(), false, 10, 10,
     Symbology::Ean13, 10, {10.6, 32.0, 53.4, 74.9, 96.3, 117.7, 139.2, 160.6, 182.3, 203.7},
     29.9, 15.1, {{6.9, 66.7, 126.5}, {6.9, 66.7, 126.5}}, 10, 30.2, -0.2,
     {5.8, 27.3, 48.7, 70.1, 91.5, 113.0, 134.4, 155.8, 177.3, 199.0, 220.4}, 4.2, 178.3, kMsSans, 10, 0, 0},
    {QStringLiteral("Tbarcode_a4_128"), QStringLiteral(" พิมพ์ Barcode A4 code 128"), Paper::a4(), false, 10, 10,
     Symbology::Code128, 10, {1.1, 22.5, 43.9, 65.4, 86.8, 107.7, 129.1, 150.5, 172.2, 193.7},
     31.8, 13.2, {{1.3, 61.1, 120.9}, {1.3, 61.1, 120.9}}, 10, 32.0, -0.2,
     {17.2, 38.6, 60.1, 81.5, 102.7, 124.1, 145.5, 166.7, 188.1, 209.3}, 1.0, 178.3, kMsSans, 2, 22, 21.2},
    {QStringLiteral("Tbarcode_a9_ean13"), QStringLiteral(" พิมพ์ Barcode A9 EAN 13"), Paper::mm(160, 220), true, 0, 1,
     Symbology::Ean13, 10, {2.4, 24.1, 46.6, 68.8, 90.8, 113.0, 134.9, 157.4, 179.4, 201.1},
     29.9, 14.6, {{4.8, 59.0, 113.2}, {4.8, 59.0, 113.2}}, 10, 30.2, -0.2,
     {19.3, 41.0, 63.8, 85.2, 107.4, 129.6, 152.1, 173.8, 197.1}, 1.0, 144.5, kArial, 10, 0, 0},
    {QStringLiteral("Tbarcode_a9_128"), QStringLiteral(" พิมพ์ Barcode  A9  128"), Paper::mm(160, 220), true, 1, 1,
     Symbology::Code128, 10, {2.4, 24.1, 46.0, 68.3, 90.0, 112.7, 134.9, 156.4, 178.9, 201.1},
     31.8, 14.6, {{4.8, 57.9, 112.4}, {4.8, 57.9, 112.4}}, 10, 32.0, -0.2,
     {18.8, 41.0, 64.0, 85.5, 108.0, 129.9, 152.1, 173.8, 197.1}, 1.0, 144.5, kArial, 10, 0, 0},
    {QStringLiteral("Tbarcode_a10_ean13"), QStringLiteral(" พิมพ์ Barcode A10  EAN 13"), Paper::mm(160, 220), true, 1, 1,
     Symbology::Ean13, 8, {7.7, 34.9, 63.2, 91.0, 118.8, 147.6, 175.7, 202.9},
     29.9, 14.3, {{6.1, 59.4, 112.8}, {6.1, 58.2, 111.7}}, 4, 30.2, -5.3,
     {25.4, 53.4, 81.5, 109.0, 137.1, 165.9, 194.2}, 1.0, 144.5, Font(QStringLiteral("EucrosiaUPC"), 14), 8, 0, 0},
    {QStringLiteral("Tbarcode_a10_128"), QStringLiteral(" พิมพ์ Barcode A10  128"), Paper::mm(160, 220), true, 0, 1,
     Symbology::Code128, 8, {5.3, 32.8, 60.9, 87.8, 116.4, 144.5, 174.1, 199.8},
     31.8, 15.1, {{6.1, 59.3, 112.7}, {6.1, 59.3, 112.7}}, 8, 32.0, -2.3,
     {25.1, 53.2, 81.2, 108.7, 137.1, 165.6, 193.9}, 1.0, 144.5, kArial, 8, 0, 0},
};

// Joins prefix and number into an element name, numbered("QrEan", 8) giving "QrEan8". build()
// names elements with it and QuickRep1BeforePrint looks them up with it, both counting from 1.
QString numbered(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// Any value other than 1 or 2 falls back to left, so an unexpected setting still gives a usable
// alignment.
Align alignOf(int nameAlign) {
  switch (nameAlign) {
  case 1: return Align::Center;
  case 2: return Align::Right;
  default: return Align::Left;
  }
}

} // namespace

StickerValues StickerValues::fromGlobals() {
  const auto &g = globals();
  StickerValues v;
  v.code = g.label_code;
  v.name = g.label_name;
  v.slots = g.label_slots;
  v.topMm = g.label_top_mm;
  v.leftMm = g.label_left_mm;
  v.lines = g.label_lines;
  v.printName = g.label_print_name;
  v.nameAlign = g.label_name_align;
  return v;
}

// The enum value is the index into the table, so StickerSheetKind and kLayouts must keep the same
// order; a new sheet goes to the same place in both.
const StickerLayout &stickerLayout(StickerSheetKind kind) { return kLayouts[int(kind)]; }

const StickerLayout *stickerLayoutOf(const QString &className) {
  for (const StickerLayout &l : kLayouts)
    if (l.className == className) return &l;
  return nullptr;
}

// layout_ refers to the table entry itself, which lives as long as the program, while values_ is a
// copy of this sheet's own. Both are set before build() runs, which reads layout_.
StickerSheet::StickerSheet(StickerSheetKind kind)
    : PrintHost(stickerLayout(kind).className), quickrep1(QStringLiteral("quickrep1")), layout_(stickerLayout(kind)),
      values_(StickerValues::fromGlobals()) {
  setWindowTitle(layout_.caption);
  quickrep1.setCaption(layout_.caption);
  build();
  quickrep1.onBeforePrint([this] { QuickRep1BeforePrint(); });
  quickrep1.releaseWhenDone(this);
}

void StickerSheet::build() {
  const StickerLayout &l = layout_;
  auto &r = quickrep1;
  r.setUnits(report::Unit::Millimetres);
  r.setPaper(l.paper);
  r.setMargins(10, 10, l.bottom, l.right);
  // The band must reach below the lowest barcode and the lowest line. On the A4 EAN-13 sheet the
  // last barcode ends at 203.7 + 15.1 = 218.8 mm and the last line needs 220.4 + 1 = 221.4 mm, so
  // the band is 221.4 mm high.
  double height = 0;
  for (double y : l.rowTops) height = std::max(height, y + l.barH);
  for (double y : l.lineTops) height = std::max(height, y + 1);
  auto *band = r.detail(height);

  for (int row = 0; row < l.rows; ++row)
    for (int col = 0; col < 3; ++col) {
      // Positions count from 1 along each row: row 2, column 1 is position 2 * 3 + 1 + 1 = 8,
      // which reads slots[7] later.
      const int n = row * 3 + col + 1;
      // Only the A10 EAN-13 sheet moves its columns: rows 0 to 3 start the second column at 59.4
      // mm, rows 4 to 7 at 58.2 mm. On the other sheets the split row equals the row count, so the
      // first set serves every row.
      const double x = l.cols[row < l.splitRow ? 0 : 1][col];
      // A narrowPosition of 0 matches nothing, as n starts at 1. On the A4 Code 128 sheet position
      // 22, the first of row 7, is 21.2 mm wide in place of 31.8 mm.
      const double w = n == l.narrowPosition ? l.narrowW : l.barW;
      auto *bc = band->addBarcode(numbered("QrEan", n), {x, l.rowTops[std::size_t(row)], w, l.barH}, l.symbology);
      bc->setShowText(true);
      bc->setTextFont(l.digits);
    }
  for (std::size_t i = 0; i < l.lineTops.size(); ++i)
    band->addHLine(numbered("QRShape", int(i) + 1), l.lineX, l.lineTops[i], l.lineLen)->setDotted(true);
  // The names are added in a second pass, after all barcodes and lines, because a box can overlap
  // its bars. With nameDy -0.2 the 5.3 mm box reaches 5.1 mm into the barcode; with -5.3 it ends
  // exactly at the barcode's top.
  for (int row = 0; row < l.rows; ++row)
    for (int col = 0; col < 3; ++col) {
      const int n = row * 3 + col + 1;
      const double x = l.cols[row < l.splitRow ? 0 : 1][col];
      const Font font(QStringLiteral("EucrosiaUPC"), row < l.smallNamesFromRow ? 12 : 11);
      auto *name = band->addLabel(numbered("QRLabel", n), {x, l.rowTops[std::size_t(row)] + l.nameDy, l.nameW, 5.3}, {},
                                  font, Align::Center);
      name->setTransparent(false);
      name->setWordWrap(true);
    }
}

void StickerSheet::QuickRep1BeforePrint() {
  const StickerLayout &l = layout_;
  const StickerValues &v = values_;
  auto &r = quickrep1;
  // Top and left come from the copied values on the A9 and A10 sheets, while bottom and right stay
  // those of the layout.
  if (l.typedMargins) {
    r.setUnits(report::Unit::Millimetres);
    r.setPaperSize(160, 220);
    r.setMargins(v.topMm, v.leftMm, l.bottom, l.right);
  } else {
    r.setMargins(10, 10, l.bottom, l.right);
  }
  // An A10 sheet stops at 24, so the last six of the 30 flags are not read there.
  for (int n = 1; n <= l.positions(); ++n) {
    const bool on = v.slots[std::size_t(n - 1)];
    if (auto *bc = r.get<report::BarcodeBox>(numbered("QrEan", n))) {
      bc->setCode(v.code);
      bc->setVisible(on);
    }
    if (auto *name = r.get<report::Label>(numbered("QRLabel", n))) {
      name->setText(v.name);
      name->setAlignment(alignOf(v.nameAlign));
      // The name needs its position switched on and printName equal to exactly 1.
      name->setVisible(on && v.printName == 1);
    }
  }
  // The lines are switched together for the whole sheet, whatever positions are chosen; their
  // number varies from 7 to 11 with the layout.
  for (std::size_t i = 0; i < l.lineTops.size(); ++i)
    if (auto *line = r.element(numbered("QRShape", int(i) + 1))) line->setVisible(v.lines != 0);
}

} // namespace printing

// Defines the constructor of one window class and registers the class. The base constructor takes
// only the kind, so a parent is attached afterwards.
#define STICKER_SHEET_CTOR(Class, Kind)                                                            \
  Class::Class(QWidget *parent) : printing::StickerSheet(printing::StickerSheetKind::Kind) {      \
    if (parent) setParent(parent);                                                                 \
  }                                                                                                \
  VELMORA_REGISTER_WINDOW(Class)

STICKER_SHEET_CTOR(Tbarcode_a4_ean13, A4Ean13)
STICKER_SHEET_CTOR(Tbarcode_a4_128, A4Code128)
STICKER_SHEET_CTOR(Tbarcode_a9_ean13, A9Ean13)
STICKER_SHEET_CTOR(Tbarcode_a9_128, A9Code128)
STICKER_SHEET_CTOR(Tbarcode_a10_ean13, A10Ean13)
STICKER_SHEET_CTOR(Tbarcode_a10_128, A10Code128)
