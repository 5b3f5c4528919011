// Reports drawn: PDF files read back with pdftotext (Thai text less its combining marks, whose
// text layer the PDF writer does not keep whole) and rendered with pdftoppm (the marks in place
// on the page), pictures stretched into their boxes, dotted rules, prints sent to PDF files by
// the installation setting, and the preview window.
//
// Set VELMORA_REPORT_KEEP to a folder to keep the PDF and PNG files of these tests for a look.
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/install_settings.h"
#include "platform/report/preview_window.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report/pdf_check.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QFileInfo>
#include <gtest/gtest.h>

using report::Box;
using report::Font;
using report::Report;

namespace {

using reporttest::havePoppler;
using reporttest::withoutMarks;

QString run(const QString &program, const QStringList &args) { return reporttest::runTool(program, args); }

void keep(const QString &path) {
  const QString folder = qEnvironmentVariable("VELMORA_REPORT_KEEP");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
  QFile::remove(target);
  QFile::copy(path, target);
}

const QStringList kThaiTexts = {
    QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"),
    QStringLiteral("<หนึ่งร้อยเจ็ดบาทถ้วน>"),
    QStringLiteral("ราคาหลังหักส่วนลด"),
    QStringLiteral("** ได้รับสินค้าตามรายการข้างบนนี้แล้ว"),
    QStringLiteral("ผู้รับเงิน"),
    QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105551234567"),
    QStringLiteral("น้ำแข็ง ที่นี่ กุ้งผัดพริกเผ็ด"),
};

// A receipt-like page in the three Thai printer fonts and a Latin one.
void thaiReport(Report &r) {
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 12.5, 10);
  auto *h = r.pageHeader(60);
  h->addLabel("Title", {59.0, 2.4, 82.8, 0}, kThaiTexts[0], Font("EucrosiaUPC", 18, true), report::Align::Center);
  h->addLabel("Words", {7.7, 14, 137.1, 0}, kThaiTexts[1], Font("EucrosiaUPC", 14, false, true));
  h->addLabel("After", {7.7, 22, 80, 0}, kThaiTexts[2], Font("EucrosiaUPC", 16, true));
  h->addLabel("Notice", {7.7, 30, 120, 0}, kThaiTexts[3], Font("CordiaUPC", 14, true));
  h->addLabel("Cashier", {7.7, 38, 60, 0}, kThaiTexts[4], Font("JasmineUPC", 14));
  h->addLabel("TaxId", {7.7, 46, 150, 0}, kThaiTexts[5], Font("MS Sans Serif", 10));
  h->addLabel("Mix", {100, 38, 100, 0}, kThaiTexts[6], Font("CordiaUPC", 16));
  auto *d = r.detail(8);
  d->addField("Name", {10, 0, 60, 0}, "name", {}, Font("CordiaUPC", 14));
  d->addField("Amount", {150, 0, 40, 0}, "amount", "##,###,##0.00", Font("CordiaUPC", 14), report::Align::Right);
  report::RowSet rows({"name", "amount"});
  rows.addRow({QStringLiteral("ข้าวผัดกุ้ง"), 107.0});
  rows.addRow({QStringLiteral("ต้มยำน้ำใส"), 1234.5});
  r.setRows(rows);
}

TEST(ReportPdf, ThaiTextReadsBackLessItsCombiningMarks) {
  if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdftoppm are not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("thai_receipt.pdf");
  Report r("Receipt");
  thaiReport(r);
  const report::Document doc = r.writePdf(pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  keep(pdf);
  // The page model holds the texts whole.
  for (const QString &t : kThaiTexts) EXPECT_TRUE(doc.hasText(t)) << t.toStdString();
  const QString text = reporttest::pdfText(pdf);
  ASSERT_FALSE(text.isEmpty());
  for (const QString &t : kThaiTexts + QStringList{QStringLiteral("ข้าวผัดกุ้ง"), QStringLiteral("ต้มยำน้ำใส"), "107.00", "1,234.50"})
    EXPECT_TRUE(reporttest::pdfHas(pdf, t)) << "missing " << t.toStdString() << "\nread: " << text.toStdString();
  // The page is exactly Letter.
  const QString info = run("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains("612 x 792 pts")) << info.toStdString();
}

// The top row of ink in the image within the box (pixels), or -1.
int topInk(const QImage &img, const QRect &box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (qGray(img.pixel(x, y)) < 140) return y;
  return -1;
}

// Columns with ink in the rows [y0, y1) of the box.
std::pair<int, int> inkColumns(const QImage &img, const QRect &box, int y0, int y1) {
  int left = -1, right = -1;
  for (int x = box.left(); x <= box.right(); ++x)
    for (int y = y0; y < y1; ++y)
      if (qGray(img.pixel(x, y)) < 140) {
        if (left < 0) left = x;
        right = x;
        break;
      }
  return {left, right};
}

TEST(ReportPdf, RenderedPageShowsTheMarksAboveTheirConsonants) {
  if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdftoppm are not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("thai_marks.pdf");
  // Two words side by side in one font: one without marks, one with a tone mark over its first
  // consonant, and one with an above vowel and a tone mark stacked over it.
  Report r("Marks");
  r.setPaper(report::Paper::mm(120, 40));
  r.setMargins(0, 0, 0, 0);
  auto *d = r.detail(40);
  const Font big("EucrosiaUPC", 40);
  d->addLabel("Plain", {5, 5, 35, 25}, QStringLiteral("รอย"), big);
  d->addLabel("Tone", {45, 5, 35, 25}, QStringLiteral("ร้อย"), big);
  d->addLabel("Stack", {85, 5, 30, 25}, QStringLiteral("ที่"), big);
  const report::Document doc = r.writePdf(pdf);
  keep(pdf);
  const QString base = dir.filePath("thai_marks");
  const QImage page = reporttest::pdfPage(pdf, 1, 200, base);
  ASSERT_FALSE(page.isNull());
  keep(base + ".png");
  const double k = 200 / 25.4;
  auto box = [&](const char *name) {
    const QRectF mm = doc.find(name)->rect;
    return QRect(int(mm.left() * k), int(mm.top() * k), int(mm.width() * k), int(mm.height() * k));
  };
  const QRect plain = box("Plain"), tone = box("Tone"), stack = box("Stack");
  const int plainTop = topInk(page, plain), toneTop = topInk(page, tone), stackTop = topInk(page, stack);
  ASSERT_GE(plainTop, 0);
  ASSERT_GE(toneTop, 0);
  ASSERT_GE(stackTop, 0);
  // The tone mark stands clearly above the consonants' tops...
  EXPECT_LT(toneTop, plainTop - 8) << toneTop << " " << plainTop;
  // ... over the first consonant, not beside the word or over its end.
  const auto [markLeft, markRight] = inkColumns(page, tone, toneTop, plainTop - 2);
  const auto [wordLeft, wordRight] = inkColumns(page, tone, plainTop, tone.bottom());
  ASSERT_GE(markLeft, 0);
  EXPECT_GE(markLeft, wordLeft - 2);
  EXPECT_LT(markRight, wordLeft + (wordRight - wordLeft) / 2) << markLeft << "-" << markRight << " in " << wordLeft
                                                              << "-" << wordRight;
  // The vowel and the tone mark stack above one consonant: ink higher still than one mark alone.
  EXPECT_LT(stackTop, toneTop);
  // The PDF page and our own drawing of the page agree on where the ink is.
  const QImage own = report::render::pageImage(doc.pages[0], 200);
  EXPECT_NEAR(topInk(own, tone), toneTop, 6);
  EXPECT_NEAR(topInk(own, plain), plainTop, 6);
}

// --- Pictures and shapes ---------------------------------------------------------------------

TEST(ReportDrawing, PicturesFromBmpAndJpegFilesAreStretchedIntoTheirBoxes) {
  QTemporaryDir dir;
  QImage src(8, 4, QImage::Format_RGB32);
  src.fill(QColor(200, 0, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) src.setPixel(x, y, qRgb(0, 0, 200));
  ASSERT_TRUE(src.save(dir.filePath("logo.bmp"), "BMP"));
  ASSERT_TRUE(src.save(dir.filePath("P001.jpg"), "JPEG", 100));
  QFile junk(dir.filePath("broken.jpg"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();

  Report r("Pictures");
  r.setPaper(report::Paper::mm(100, 50));
  r.setMargins(0, 0, 0, 0);
  auto *d = r.detail(50);
  auto *bmp = d->addPicture("Logo", {10, 10, 40, 20});
  auto *jpg = d->addPicture("Product", {60, 10, 30, 30});
  bmp->load(dir.filePath("logo.bmp"));
  jpg->load(dir.filePath("P001.jpg"));
  EXPECT_THROW(d->addPicture("X", {0, 0, 1, 1})->load(dir.filePath("broken.jpg")), AppError);
  EXPECT_THROW(d->addPicture("Y", {0, 0, 1, 1})->load(dir.filePath("missing.bmp")), AppError);
  const QImage img = report::render::pageImage(r.prepare().pages[0], 254);   // 10 pixels per mm
  // The 8 x 4 picture fills 40 x 20 mm: red on the left half, blue on the right, to the edges.
  auto colour = [&](double xmm, double ymm) { return img.pixelColor(int(xmm * 10), int(ymm * 10)); };
  EXPECT_GT(colour(10.5, 10.5).red(), 150);
  EXPECT_GT(colour(27.5, 29).red(), 150);
  EXPECT_GT(colour(32.5, 11).blue(), 150);
  EXPECT_GT(colour(49.5, 29.5).blue(), 150);
  EXPECT_EQ(colour(9, 9), QColor(Qt::white));
  EXPECT_EQ(colour(51, 31), QColor(Qt::white));
  // The JPEG stretched into a square: its left half red, right half blue.
  EXPECT_GT(colour(62, 38).red(), 150);
  EXPECT_GT(colour(88, 12).blue(), 150);
}

TEST(ReportDrawing, DottedRulesHaveGapsAndSolidOnesNone) {
  Report r("Rules");
  r.setPaper(report::Paper::mm(100, 30));
  r.setMargins(0, 0, 0, 0);
  auto *d = r.detail(30);
  d->addHLine("Dotted", 10, 10, 80)->setDotted(true);
  d->addHLine("Solid", 10, 20, 80);
  auto *v = d->addVLine("VDotted", 95, 2, 26);
  v->setDotted(true);
  const QImage img = report::render::pageImage(r.prepare().pages[0], 254);
  auto darkAlong = [&](int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += qGray(img.pixel(x, y)) < 160;
    return n;
  };
  const int dotted = darkAlong(100, 110, 890), solid = darkAlong(200, 110, 890);
  EXPECT_GT(solid, 770);
  EXPECT_GT(dotted, 100);
  EXPECT_LT(dotted, 600);
  int vertical = 0;
  for (int y = 30; y < 270; ++y) vertical += qGray(img.pixel(950, y)) < 160;
  EXPECT_GT(vertical, 30);
  EXPECT_LT(vertical, 200);
}

TEST(ReportDrawing, BarcodesOnTheReportPage) {
  Report r("Sticker");
  r.setPaper(report::Paper::mm(60, 30));
  r.setMargins(0, 0, 0, 0);
  auto *d = r.detail(30);
  d->addBarcode("WithText", {2, 2, 29.9, 15.1}, barcode::Symbology::Ean13)->setCode("885000000011");
  auto *plain = d->addBarcode("Plain", {32, 2, 26, 15.1}, barcode::Symbology::Code128);
  plain->setCode("P-0001");
  plain->setShowText(false);
  const report::Document doc = r.prepare();
  EXPECT_EQ(doc.text("WithText"), "8850000000119");
  const QImage img = report::render::pageImage(doc.pages[0], 600);
  const double k = 600 / 25.4;
  auto darkRow = [&](double ymm, double x0, double x1) {
    int n = 0;
    for (int x = int(x0 * k); x < int(x1 * k); ++x) n += qGray(img.pixel(x, int(ymm * k))) < 128;
    return n;
  };
  EXPECT_GT(darkRow(5, 2, 31.9), 100);       // bars
  EXPECT_GT(darkRow(16.5, 32, 58), 100);     // no text: the bars reach the bottom of the box
  EXPECT_LT(darkRow(16.8, 8, 30), darkRow(5, 8, 30) / 2);   // text under the EAN-13 bars
}

// --- Prints to PDF files by the installation setting -------------------------------------------

TEST(ReportPrint, APrintGoesToANewPdfFileWhenTheSettingNamesAFolder) {
  if (!havePoppler()) GTEST_SKIP() << "pdfinfo is not installed";
  QTemporaryDir dir;
  install::setAppPath(dir.path() + '/');
  struct Restore {
    ~Restore() {
      report::Capture::end();
      install::setAppPath(QString());
    }
  } restore;
  install::setValue("print/pdf_folder", "prints");
  EXPECT_EQ(Report::pdfFolder(), QDir::cleanPath(dir.filePath("prints")));
  Report r("TfPrnDO8");
  r.setPaper(report::Paper::mm(215.9, 165.1));
  r.detail(10)->addLabel("L", {0, 0, 50, 0}, QStringLiteral("ทดสอบ"));
  int afterPrint = 0;
  r.onAfterPrint([&] { ++afterPrint; });
  r.print();
  r.print();
  EXPECT_EQ(afterPrint, 2);
  const QStringList files = QDir(dir.filePath("prints")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 2);
  EXPECT_TRUE(files[0].startsWith("TfPrnDO8_"));
  EXPECT_EQ(QFileInfo(r.lastOutputFile()).dir().absolutePath(), QDir(dir.filePath("prints")).absolutePath());
  // The slip paper as it stands: 8.5 in wide and 6.5 in long.
  const QString info = run("pdfinfo", {r.lastOutputFile()});
  EXPECT_TRUE(info.contains("612 x 468 pts")) << info.toStdString();
  // While tests capture, the print is recorded with its file.
  report::Capture::begin();
  r.print();
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_TRUE(QFile::exists(report::Capture::last().file));
  report::Capture::end();
  // A report name cannot lead the file out of the folder.
  Report odd("../../x/y");
  odd.detail(5);
  odd.print();
  EXPECT_EQ(QFileInfo(odd.lastOutputFile()).dir().absolutePath(), QDir(dir.filePath("prints")).absolutePath());
  EXPECT_TRUE(QFileInfo(odd.lastOutputFile()).fileName().startsWith("xy_"));
  install::setValue("print/pdf_folder", "");
  EXPECT_TRUE(Report::pdfFolder().isEmpty());
}

TEST(ReportPrint, ThePrinterGetsTheExactPaperTurnedOnlyForLandscape) {
  if (!havePoppler()) GTEST_SKIP() << "pdfinfo is not installed";
  // The printer path draws the same way onto a QPrinter; its PDF output shows the page it set.
  QTemporaryDir dir;
  struct Case {
    report::Paper paper;
    report::Orientation orientation;
    const char *size;
  } cases[] = {{report::Paper::mm(215.9, 165.1), report::Orientation::Portrait, "612 x 468 pts"},
               {report::Paper::mm(76.2, 279.4), report::Orientation::Portrait, "216 x 792 pts"},
               {report::Paper::letter(), report::Orientation::Landscape, "792 x 612 pts"}};
  int n = 0;
  for (const Case &c : cases) {
    Report r("Printer");
    r.setPaper(c.paper);
    r.setOrientation(c.orientation);
    r.detail(10)->addLabel("L", {5, 5, 60, 0}, QStringLiteral("ทดสอบเครื่องพิมพ์"));
    const report::Document doc = r.prepare();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("printer%1.pdf").arg(++n));
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    report::render::paintDocument(printer, doc);
    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QString::fromLatin1(c.size))) << c.size << "\n" << info.toStdString();
    EXPECT_TRUE(reporttest::pdfHas(path, QStringLiteral("ทดสอบเครื่องพิมพ์")));
  }
}

TEST(ReportPrint, AnUnwritablePdfIsAClearError) {
  Report r("Doc");
  r.detail(5);
  try {
    r.writePdf("/nonexistent-folder/x.pdf");
    ADD_FAILURE() << "no error";
  } catch (const AppError &e) {
    EXPECT_TRUE(e.text().contains("/nonexistent-folder/x.pdf"));
  }
  // A file that opens but cannot take the writes (a full disk) is an error too, not a PDF done.
  if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
    try {
      r.writePdf("/dev/full");
      ADD_FAILURE() << "a failed write was reported as written";
    } catch (const AppError &e) {
      EXPECT_TRUE(e.text().contains("/dev/full")) << e.text().toStdString();
    }
  }
}

// --- The preview window ----------------------------------------------------------------------

TEST(ReportPreview, PagesZoomAndPrintButton) {
  Report r("List");
  r.setPaper(report::Paper::mm(100, 60));
  r.setMargins(10, 10, 10, 10);
  report::RowSet rows({"n"});
  for (int i = 0; i < 12; ++i) rows.addRow({i});
  r.setRows(rows);
  r.detail(10)->addField("N", {0, 0, 20, 0}, "n");
  const report::Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 3);
  int prints = 0;
  report::PreviewWindow w(doc, QStringLiteral("รายงาน"), [&] { ++prints; });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("รายงาน"));
  auto *label = w.findChild<QLabel *>("PreviewPageLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("หน้า 1 / 3"));
  w.findChild<QToolButton *>("PreviewNext")->click();
  EXPECT_EQ(w.currentPage(), 1);
  w.findChild<QToolButton *>("PreviewLast")->click();
  w.nextPage();
  EXPECT_EQ(w.currentPage(), 2);
  EXPECT_EQ(label->text(), QStringLiteral("หน้า 3 / 3"));
  w.findChild<QToolButton *>("PreviewFirst")->click();
  EXPECT_EQ(w.currentPage(), 0);
  w.setZoom(2.0);
  const QSize two = w.findChild<QLabel *>("PreviewPage")->size();
  w.setZoom(1.0);
  const QSize one = w.findChild<QLabel *>("PreviewPage")->size();
  EXPECT_NEAR(double(two.width()) / one.width(), 2.0, 0.02);
  w.findChild<QToolButton *>("PreviewPrint")->click();
  EXPECT_EQ(prints, 1);
  // From the keyboard: Enter on the button that has the focus presses it.
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const char *name : {"PreviewNext", "PreviewPrint"}) {
    auto *b = w.findChild<QToolButton *>(name);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Return);
  }
  EXPECT_EQ(w.currentPage(), 1);
  EXPECT_EQ(prints, 2);
}

// Shown, the preview draws the page across the width of its area ("พอดีความกว้าง"), not at the
// size the area had before the window was laid out; it follows the window when it is resized.
TEST(ReportPreview, OpensWithThePageFittingTheWidthOfItsWindow) {
  Report r("List");
  r.setPaper(report::Paper::mm(210, 297));
  r.detail(10)->addLabel("L", {0, 0, 20, 5}, "x");
  const report::Document doc = r.prepare();
  report::PreviewWindow w(doc, QStringLiteral("ใบเสร็จรับเงิน"), [] {});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  auto *area = w.findChild<QScrollArea *>("PreviewArea");
  auto *page = w.findChild<QLabel *>("PreviewPage");
  ASSERT_TRUE(area && page);
  EXPECT_EQ(w.findChild<QComboBox *>("PreviewZoom")->currentText(), QStringLiteral("พอดีความกว้าง"));
  auto fitting = [&] {
    const int room = area->viewport()->width() - 24;
    return page->width() >= room - 2 && page->width() <= room + 1;
  };
  auto fits = [&] { return QTest::qWaitFor(fitting, 5000); };
  EXPECT_TRUE(fits()) << page->width() << " in " << area->viewport()->width();
  EXPECT_GT(page->height(), page->width());   // a whole A4 page, upright
  const int before = page->width();
  w.resize(w.width() + 150, w.height());
  EXPECT_TRUE(fits()) << page->width() << " in " << area->viewport()->width();
  EXPECT_GT(page->width(), before);
}

TEST(ReportPreview, AFailedPrintFromThePreviewShowsTheErrorBoxAndKeepsThePreview) {
  Report r("List");
  r.detail(10)->addLabel("L", {0, 0, 20, 5}, "x");
  const report::Document doc = r.prepare();
  dlg::Script::begin();
  report::PreviewWindow w(doc, {}, [] { throw AppError(QStringLiteral("ไม่พบเครื่องพิมพ์")); });
  w.show();
  EXPECT_NO_THROW(w.findChild<QToolButton *>("PreviewPrint")->click());
  EXPECT_EQ(dlg::Script::lastText(), QStringLiteral("ไม่พบเครื่องพิมพ์"));
  EXPECT_TRUE(w.isVisible());
  dlg::Script::end();
}

TEST(ReportFonts, LayoutFontsMapOntoInstalledThaiFonts) {
  const QStringList installed = QFontDatabase::families();
  for (const char *name : {"EucrosiaUPC", "CordiaUPC", "JasmineUPC", "MS Sans Serif", "Microsoft Sans Serif", "Arial"}) {
    const fonts::Mapping m = fonts::mapLayoutFamily(QString::fromLatin1(name));
    EXPECT_TRUE(installed.contains(m.family, Qt::CaseInsensitive)) << name << " -> " << m.family.toStdString();
    EXPECT_GT(m.sizeFactor, 0.5);
    EXPECT_LE(m.sizeFactor, 1.0);
    EXPECT_TRUE(QFontDatabase::writingSystems(m.family).contains(QFontDatabase::Thai)) << m.family.toStdString();
  }
  // The UPC fonts draw small for their size: a mapped one is drawn smaller, so texts keep to
  // their boxes; CordiaUPC is narrower than EucrosiaUPC.
  EXPECT_LT(fonts::mapLayoutFamily("CordiaUPC").sizeFactor, fonts::mapLayoutFamily("EucrosiaUPC").sizeFactor);
  const QFont f = fonts::layoutFont("EucrosiaUPC", 14, true);
  EXPECT_TRUE(f.bold());
  EXPECT_NEAR(f.pointSizeF(), 14 * fonts::mapLayoutFamily("EucrosiaUPC").sizeFactor, 0.01);
  // Captions that the layouts size to their text keep to the widths they were designed with.
  QImage fine(8, 8, QImage::Format_RGB32);
  fine.setDotsPerMeterX(int(1200 / 0.0254));
  fine.setDotsPerMeterY(int(1200 / 0.0254));
  struct Caption {
    double size;
    const char *text;
    double designMm;
  } captions[] = {{14, "รหัสลูกค้า", 15.1}, {14, "ชื่อลูกค้า", 12.7}, {14, "พนักงานขาย", 18.0},
                  {14, "วันครบกำหนด", 22.5}, {16, "ส่วนลด", 11.9}, {16, "ราคาหลังหักส่วนลด", 35.2},
                  {16, "รวมเงินทั้งสิ้น", 22.2}, {14, "ชำระเงินโดย", 19.1}};
  for (const Caption &c : captions) {
    const QFontMetricsF fm(fonts::layoutFont("EucrosiaUPC", c.size, true), &fine);
    const double mm = fm.horizontalAdvance(QString::fromUtf8(c.text)) * 25.4 / 1200;
    EXPECT_LT(mm, c.designMm * 1.08) << c.text;
    EXPECT_GT(mm, c.designMm * 0.8) << c.text;
  }
  // One line of EucrosiaUPC 14 is about the 6 mm that the layouts give it.
  EXPECT_GT(report::render::lineHeightMm(Font("EucrosiaUPC", 14)), 4.0);
  EXPECT_LT(report::render::lineHeightMm(Font("EucrosiaUPC", 14)), 6.6);
}

} // namespace
