// The coupon sheets and their chooser: the design index handed to the sheet, the cards of each
// design with their pictures and (empty) texts, a missing coupon row, a missing picture, and a PDF
// of each sheet. On SQLite and PostgreSQL (the sheets read the design's coupon row).
#include "printing/coupon_sheets.h"

#include "core/program_globals.h"
#include "platform/report/pdf_check.h"
#include "registers/register_test_util.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace regtest;
using report::Document;

void writeCouponPicture(const QString &path, QColor colour) {
  QImage img(480, 190, QImage::Format_RGB32);
  img.fill(colour);
  QPainter p(&img);
  p.setPen(Qt::white);
  p.drawRect(img.rect().adjusted(8, 8, -9, -9));
  p.end();
  ASSERT_TRUE(img.save(path, "JPG")) << path.toStdString();
}

// A shop on each engine with the three designs' pictures in its working folder.
class CouponSheets : public ShopFixture {
protected:
  void arrange() override {
    writeCouponPicture(shop->file("coupon1.jpg"), QColor(178, 34, 34));
    writeCouponPicture(shop->file("coupon2.jpg"), QColor(30, 110, 170));
    writeCouponPicture(shop->file("coupon3.jpg"), QColor(40, 140, 60));
  }
  // The sheet the chooser previews for a design (empty when nothing was previewed).
  Document print(QWidget *chooser, int design) {
    child<QAbstractButton>(chooser, "RadioGroup1_" + QString::number(design))->click();
    report::Capture::clear();
    click(chooser, "Button1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return report::Capture::entries().empty() ? Document{} : report::Capture::last().document;
  }
};

TEST_P(CouponSheets, EachDesignPrintsItsCards) {
  ScriptedDialogs d;
  ReportCapture cap;
  // The coupon texts print on no sheet.
  shop->exec("update coupon set desc_1 = 'ส่วนลด 10 บาท', foot_1 = 'หมดเขต'");
  auto *w = open("Tcupon");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("พิมพ์คูปอง"));
  struct Expect {
    int cards, texts;
    double frameW;
    QList<double> lefts;
  };
  const QList<Expect> expect = {{5, 3, 123.6, {10.1}}, {2, 2, 123.6, {10.1}}, {10, 0, 79.4, {10.1, 89.7}}};
  for (int design = 0; design < 3; ++design) {
    SCOPED_TRACE(design);
    const Expect &e = expect[design];
    const Document doc = print(w, design);
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
    EXPECT_EQ(globals().coupon_print_key, design);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(report::Capture::last().report, "quickrept1");
    EXPECT_EQ(doc.paperMm, QSizeF(210, 297));
    int frames = 0, images = 0, texts = 0;
    for (const report::Item &it : doc.pages[0].items) {
      if (it.kind == report::ItemKind::Rect) {
        ++frames;
        EXPECT_NEAR(it.rect.width(), e.frameW, 1e-9);
        EXPECT_NEAR(it.rect.height(), 50.0, 1e-9);
        bool inColumn = false;
        for (double x : e.lefts) inColumn = inColumn || std::abs(it.rect.left() - 9.9 - x) < 1e-9;
        EXPECT_TRUE(inColumn) << it.rect.left();
      } else if (it.kind == report::ItemKind::Picture) {
        ++images;
        EXPECT_FALSE(it.image.isNull());
        EXPECT_TRUE(it.stretch);
      } else if (it.kind == report::ItemKind::Text) {
        ++texts;
        EXPECT_EQ(it.text, "");
      }
    }
    EXPECT_EQ(frames, e.cards);
    EXPECT_EQ(images, e.cards);
    EXPECT_EQ(texts, e.texts);
    EXPECT_FALSE(doc.hasText(QStringLiteral("ส่วนลด 10 บาท")));
    // The first card's frame at the top left of the band (margin 9.9 + 10.1, 9.9 + 10.3).
    EXPECT_NEAR(doc.find("QRShape1")->rect.left(), 20.0, 1e-9);
    EXPECT_NEAR(doc.find("QRShape1")->rect.top(), 20.2, 1e-9);
  }
  // Design 3: ten cards, five rows of two.
  const Document ten = print(w, 2);
  EXPECT_NEAR(ten.find("QRShape2")->rect.left() - ten.find("QRShape1")->rect.left(), 79.6, 1e-9);
  EXPECT_NEAR(ten.find("QRShape10")->rect.top(), 9.9 + 211.4, 1e-9);
  // The chooser stays open and prints again; "เลิก" closes it.
  EXPECT_EQ(print(w, 0).pageCount(), 1);
  QPointer<QWidget> alive(w);
  click(w, "Button2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(!alive || !alive->isVisible());
  if (alive) closeWindow(alive);
}

TEST_P(CouponSheets, MissingRowPrintsTheCardsAndAMissingPictureNothing) {
  ScriptedDialogs d;
  ReportCapture cap;
  shop->exec("delete from coupon");
  auto *w = open("Tcupon");
  ASSERT_NE(w, nullptr);
  for (int design = 0; design < 3; ++design) EXPECT_EQ(print(w, design).pageCount(), 1) << design;
  EXPECT_TRUE(d.texts().isEmpty());

  QFile::remove(shop->file("coupon3.jpg"));
  EXPECT_TRUE(print(w, 2).isEmpty());
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_EQ(dlg::Script::records()[0].kind, "error");
  EXPECT_TRUE(d.last().contains("coupon3.jpg")) << d.last().toStdString();
  EXPECT_EQ(windows::instance("Tcoupon3"), nullptr);
  closeWindow(w);
}

TEST_P(CouponSheets, SheetReadsTheRowOfItsDesignIndex) {
  // A design index the chooser cannot give: the sheet still prints its cards, and the index is
  // bound to the query as a number.
  globals().coupon_print_key = 7;
  std::unique_ptr<QWidget> w(windows::create("Tcoupon1"));
  auto *sheet = dynamic_cast<printing::CouponSheet *>(w.get());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->designIndex(), 7);
  const Document doc = sheet->quickrept1.prepare();
  EXPECT_EQ(doc.findAll("QRImage5").size(), 1u);
  EXPECT_EQ(printing::couponDesign(3), nullptr);
  EXPECT_EQ(printing::couponDesign(-1), nullptr);
}

TEST_P(CouponSheets, PdfOfEachSheet) {
  if (!reporttest::havePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir dir;
  for (int design = 0; design < 3; ++design) {
    SCOPED_TRACE(design);
    globals().coupon_print_key = design;
    std::unique_ptr<QWidget> w(windows::create(printing::couponDesign(design)->className));
    auto *sheet = dynamic_cast<printing::CouponSheet *>(w.get());
    ASSERT_NE(sheet, nullptr);
    const QString pdf = dir.filePath(QStringLiteral("coupon%1.pdf").arg(design + 1));
    ASSERT_EQ(sheet->quickrept1.writePdf(pdf).pageCount(), 1);
    const QImage page = reporttest::pdfPage(pdf, 1, 50, dir.filePath(QStringLiteral("c%1").arg(design)));
    ASSERT_FALSE(page.isNull());
    // The first card's picture is drawn in its colour inside its frame.
    const double k = 50 / 25.4;
    const QColor inside = page.pixelColor(int((20.0 + 30) * k), int((20.2 + 25) * k));
    const QColor expect = design == 0 ? QColor(178, 34, 34) : design == 1 ? QColor(30, 110, 170) : QColor(40, 140, 60);
    EXPECT_NEAR(inside.red(), expect.red(), 40);
    EXPECT_NEAR(inside.green(), expect.green(), 40);
    EXPECT_NEAR(inside.blue(), expect.blue(), 40);
  }
}

VELMORA_BOTH_ENGINES(CouponSheets);

} // namespace
