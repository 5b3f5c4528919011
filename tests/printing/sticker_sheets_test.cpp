// The six barcode sticker sheets: paper and margins, the positions that the flags choose (a full
// sheet, a sheet starting at position n, none), the names and their alignment, the separator
// lines, symbols read back by a real barcode reader at the printed size, and a PDF of each sheet.
#include "printing/sticker_sheets.h"

#include "core/program_globals.h"
#include "core/window_registry.h"
#include "platform/report/pdf_check.h"
#include "printing/barcode_reader.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using printing::StickerSheet;
using report::Document;

const QStringList kSheets = {"Tbarcode_a4_ean13", "Tbarcode_a4_128",    "Tbarcode_a9_ean13",
                             "Tbarcode_a9_128",   "Tbarcode_a10_ean13", "Tbarcode_a10_128"};

bool isEan(const QString &cls) { return cls.endsWith("ean13"); }
bool isA10(const QString &cls) { return cls.contains("a10"); }

// The sticker values as the sticker window leaves them.
void stickers(const QString &code, const QString &name, int fromPosition = 1, int printName = 1, int lines = 1,
              int align = 1, double top = 2, double left = 6) {
  auto &g = globals();
  g.label_code = code;
  g.label_name = name;
  for (int i = 0; i < 30; ++i) g.label_slots[std::size_t(i)] = i + 1 >= fromPosition;
  g.label_print_name = printName;
  g.label_lines = lines;
  g.label_name_align = align;
  g.label_top_mm = top;
  g.label_left_mm = left;
}

std::unique_ptr<StickerSheet> sheet(const QString &cls) {
  std::unique_ptr<QWidget> w(windows::create(cls));
  auto *s = dynamic_cast<StickerSheet *>(w.get());
  if (!s) return nullptr;
  w.release();
  return std::unique_ptr<StickerSheet>(s);
}

Document render(const QString &cls) {
  auto s = sheet(cls);
  return s ? s->quickrep1.prepare() : Document{};
}

QString codeFor(const QString &cls) { return isEan(cls) ? "8850999320019" : "AB12cd34"; }

class StickerSheets : public ::testing::Test {
protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override { resetGlobals(); }
};

TEST_F(StickerSheets, FullSheetOfEveryLayout) {
  struct Expect {
    QSizeF paper;
    double top, left, bottom, right;
    int positions, lines;
  };
  const QList<Expect> expect = {
      {{215.9, 279.4}, 10, 10, 10, 10, 30, 11}, {{210, 297}, 10, 10, 10, 10, 30, 10},
      {{160, 220}, 4.5, 0, 0, 1, 30, 9},        {{160, 220}, 4.5, 0, 1, 1, 30, 9},
      {{160, 220}, 4.5, 0, 1, 1, 24, 7},        {{160, 220}, 4.5, 0, 0, 1, 24, 7},
  };
  for (int i = 0; i < kSheets.size(); ++i) {
    const QString &cls = kSheets[i];
    const Expect &e = expect[i];
    SCOPED_TRACE(cls.toStdString());
    // Margins 4.5 and 0 typed in the sticker window: only the A9 and A10 sheets take them.
    stickers(codeFor(cls), QStringLiteral("ขนมปังกรอบ"), 1, 1, 1, 1, 4.5, 0);
    auto s = sheet(cls);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), s->layout().caption);
    const Document d = s->quickrep1.prepare();
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.paperMm, e.paper);
    EXPECT_DOUBLE_EQ(s->quickrep1.topMargin(), e.top);
    EXPECT_DOUBLE_EQ(s->quickrep1.leftMargin(), e.left);
    EXPECT_DOUBLE_EQ(s->quickrep1.bottomMargin(), e.bottom);
    EXPECT_DOUBLE_EQ(s->quickrep1.rightMargin(), e.right);
    int barcodes = 0, names = 0, lines = 0;
    for (const report::Item &it : d.pages[0].items) {
      if (it.kind == report::ItemKind::Barcode) {
        ++barcodes;
        ASSERT_TRUE(it.barcode->symbol.ok) << it.name.toStdString();
        EXPECT_TRUE(it.barcode->showText);
        EXPECT_EQ(it.barcode->symbol.symbology, isEan(cls) ? barcode::Symbology::Ean13 : barcode::Symbology::Code128);
        // EAN-13 codes print with their check digit; Code 128 texts unchanged, letter case too.
        EXPECT_EQ(it.barcode->symbol.code, isEan(cls) ? "8850999320014" : "AB12cd34");
      } else if (it.kind == report::ItemKind::HLine) {
        ++lines;
        EXPECT_TRUE(it.dotted);
      } else if (it.name.startsWith("QRLabel")) {
        ++names;
        EXPECT_EQ(it.text, QStringLiteral("ขนมปังกรอบ"));
        EXPECT_EQ(it.align, report::Align::Center);
        EXPECT_TRUE(it.opaque);
        EXPECT_TRUE(it.wordWrap);
      }
    }
    EXPECT_EQ(barcodes, e.positions);
    EXPECT_EQ(names, e.positions);
    EXPECT_EQ(lines, e.lines);
    EXPECT_EQ(d.find("QrEan31"), nullptr);
    // Position 1 stands at the top left of the printable area plus its place on the sheet.
    const auto &l = s->layout();
    EXPECT_NEAR(d.find("QrEan1")->rect.left(), e.left + l.cols[0][0], 1e-9);
    EXPECT_NEAR(d.find("QrEan1")->rect.top(), e.top + l.rowTops[0], 1e-9);
    EXPECT_NEAR(d.find("QRLabel1")->rect.top(), e.top + l.rowTops[0] + l.nameDy, 1e-9);
  }
}

TEST_F(StickerSheets, SheetStartingAtPositionNPrintsOnlyFromThere) {
  for (const QString &cls : kSheets) {
    SCOPED_TRACE(cls.toStdString());
    // A sheet whose first eleven stickers were used before.
    stickers(codeFor(cls), QStringLiteral("ชาไทย"), 12);
    const Document d = render(cls);
    const int last = isA10(cls) ? 24 : 30;
    for (int n = 1; n <= last; ++n) {
      const bool on = n >= 12;
      EXPECT_EQ(d.find("QrEan" + QString::number(n)) != nullptr, on) << n;
      EXPECT_EQ(d.find("QRLabel" + QString::number(n)) != nullptr, on) << n;
    }
    // The A10 sheets read flags 1 to 24 only.
    EXPECT_EQ(d.find("QrEan25") != nullptr, !isA10(cls));
  }
}

TEST_F(StickerSheets, NamesLinesAndAlignmentFollowTheOptions) {
  // No names, no lines: only the chosen barcodes.
  stickers("4006381333931", QStringLiteral("ปากกา"), 1, 0, 0);
  globals().label_slots[1] = false;
  Document d = render("Tbarcode_a9_ean13");
  EXPECT_EQ(d.find("QRLabel1"), nullptr);
  EXPECT_EQ(d.find("QRShape1"), nullptr);
  EXPECT_EQ(d.find("QrEan2"), nullptr);
  EXPECT_NE(d.find("QrEan3"), nullptr);
  for (const auto &[align, expect] : std::vector<std::pair<int, report::Align>>{
           {0, report::Align::Left}, {1, report::Align::Center}, {2, report::Align::Right}}) {
    stickers("4006381333931", QStringLiteral("ปากกา"), 1, 1, 1, align);
    d = render("Tbarcode_a10_128");
    EXPECT_EQ(d.find("QRLabel24")->align, expect) << align;
  }
  // Nothing chosen: a blank page, with the separator lines when asked for.
  stickers("4006381333931", QStringLiteral("ปากกา"), 31, 1, 1);
  d = render("Tbarcode_a4_ean13");
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.pages[0].items.size(), 11u);
  stickers("4006381333931", QStringLiteral("ปากกา"), 31, 1, 0);
  EXPECT_TRUE(render("Tbarcode_a4_ean13").pages.at(0).items.empty());
  // The A4 Code 128 sheet: position 22 is narrower, and the names of rows 3 to 10 are 11 points.
  stickers("12345678", QStringLiteral("ปากกา"));
  d = render("Tbarcode_a4_128");
  EXPECT_NEAR(d.find("QrEan22")->rect.width(), 21.2, 1e-9);
  EXPECT_NEAR(d.find("QrEan21")->rect.width(), 31.8, 1e-9);
  EXPECT_EQ(d.find("QRLabel6")->font.size, 12);
  EXPECT_EQ(d.find("QRLabel7")->font.size, 11);
}

TEST_F(StickerSheets, TheValuesAreTakenWhenTheSheetIsCreated) {
  stickers("8850999320014", QStringLiteral("ก่อน"));
  auto s = sheet("Tbarcode_a9_ean13");
  stickers("4006381333931", QStringLiteral("หลัง"), 30, 1, 0, 0, 9, 9);
  const Document d = s->quickrep1.prepare();
  EXPECT_EQ(d.findAll("QrEan1").size(), 1u);
  EXPECT_EQ(d.text("QRLabel1"), QStringLiteral("ก่อน"));
  EXPECT_DOUBLE_EQ(s->quickrep1.topMargin(), 2);
}

// A scanner reads every symbol kind of the sheets at the printed size, the narrow box of
// position 22 included; a blank position reads nothing.
TEST_F(StickerSheets, PrintedSymbolsScanBack) {
  if (!bctest::haveZbar()) GTEST_SKIP() << "zbarimg not installed";
  QTemporaryDir dir;
  struct Case {
    QString cls, code, read;
    QStringList positions;
  };
  const QList<Case> cases = {
      {"Tbarcode_a4_ean13", "885099932001", "EAN-13:8850999320014", {"2", "15", "30"}},
      {"Tbarcode_a4_128", "AB12cd34", "CODE-128:AB12cd34", {"4", "22", "30"}},
      {"Tbarcode_a4_128", "885099932001", "CODE-128:885099932001", {"22"}},
      {"Tbarcode_a9_ean13", "4006381333931", "EAN-13:4006381333931", {"2", "29"}},
      {"Tbarcode_a9_128", "P-0001", "CODE-128:P-0001", {"3", "28"}},
      {"Tbarcode_a10_ean13", "9780201379624", "EAN-13:9780201379624", {"5", "24"}},
      {"Tbarcode_a10_128", "A1B2C3D4E5F6", "CODE-128:A1B2C3D4E5F6", {"6", "23"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.cls.toStdString() + " " + c.code.toStdString());
    stickers(c.code, QStringLiteral("ข้าวสาร หอมมะลิ ตราฉัตร 5 กก."), 2);
    const Document d = render(c.cls);
    const QImage page = report::render::pageImage(d.pages[0], 300);
    for (const QString &p : c.positions) {
      const report::Item *bc = d.find("QrEan" + p);
      ASSERT_NE(bc, nullptr) << p.toStdString();
      EXPECT_EQ(bctest::readItem(d.pages[0], *bc, 300, dir.path(), &page), QStringList{c.read}) << p.toStdString();
    }
  }
  // Position 1 was left out: its place scans as nothing.
  stickers("885099932001", QStringLiteral("x"), 1);
  const QRectF first = render("Tbarcode_a4_ean13").find("QrEan1")->rect;
  stickers("885099932001", QStringLiteral("x"), 2);
  const QImage page = report::render::pageImage(render("Tbarcode_a4_ean13").pages.at(0), 300);
  EXPECT_TRUE(bctest::decode(bctest::cut(page, 300, first), dir.filePath("blank.png")).isEmpty());
}

TEST_F(StickerSheets, PdfOfEverySheet) {
  if (!reporttest::havePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir dir;
  for (const QString &cls : kSheets) {
    SCOPED_TRACE(cls.toStdString());
    stickers(codeFor(cls), QStringLiteral("ขนมปังกรอบ"), 1);
    auto s = sheet(cls);
    const QString pdf = dir.filePath(cls + ".pdf");
    const Document d = s->quickrep1.writePdf(pdf);
    ASSERT_EQ(d.pageCount(), 1);
    const QString text = reporttest::pdfText(pdf);
    EXPECT_EQ(text.count(QStringLiteral("\f")), 1);
    EXPECT_TRUE(reporttest::pdfHas(pdf, QStringLiteral("ขนมปังกรอบ")));
    // The human-readable code under the bars.
    EXPECT_TRUE(text.contains(isEan(cls) ? "850999" : "AB12cd34")) << text.left(300).toStdString();
    if (!bctest::haveZbar()) continue;
    const QImage page = reporttest::pdfPage(pdf, 1, 300, dir.filePath(cls));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), d.paperMm.width() / 25.4 * 300, 3);   // the PDF page is in whole points
    const QString expect = isEan(cls) ? "EAN-13:8850999320014" : "CODE-128:AB12cd34";
    EXPECT_EQ(bctest::decode(bctest::cut(page, 300, d.find("QrEan8")->rect), dir.filePath(cls + "8.png")),
              QStringList{expect});
  }
}

} // namespace
