// The label sheets of the product register: 30 labels of the register's product on a Letter page,
// EAN-13 symbols with the corrected check digit or Code 39 symbols of any code, read back by a
// real barcode reader at the printed size; the price mask, a price or code that cannot print, and
// the sheet printing the product of the register that asked for it.
#include "printing/label_sheets.h"

#include "core/program_globals.h"
#include "platform/report/pdf_check.h"
#include "printing/barcode_reader.h"
#include "registers/product_register.h"
#include "registers/register_test_util.h"

#include <QTemporaryDir>

namespace {

using namespace regtest;
using report::Document;

void addProduct(TestShop &shop, const QString &no, const QString &name, double price, const QString &group = "6") {
  shop.exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_bprice, pro_sprice, "
            "pro_sp2, pro_sp3, pro_sp4, pro_sp5, pro_com, pro_rorder, warn_term, pro_total, f_vat) values (:a, :b, "
            "'ชิ้น', :g, 7, '0', 1, :p, :p, :p, :p, :p, 0, 0, 'สด', 0, '1')",
            {{":a", no}, {":b", name}, {":g", group}, {":p", price}});
}

class LabelSheets : public SQLiteShopFixture {
protected:
  TRef_Part_Sql *openProducts(int group = 6) {
    globals().part_group = group;
    return open<TRef_Part_Sql>("TRef_Part_Sql");
  }
  // The sheet a label button previewed (the last capture), with the release done.
  Document clickLabel(QWidget *reg, const QString &button) {
    report::Capture::clear();
    click(reg, button);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return report::Capture::entries().empty() ? Document{} : report::Capture::last().document;
  }
};

QStringList texts(const Document &d, const QString &prefix, int from, int to) {
  QStringList out;
  for (int n = from; n <= to; ++n) out << d.text(prefix + QString::number(n));
  return out;
}

TEST(LabelPrice, MaskOfThePriceLabels) {
  EXPECT_EQ(printing::labelPriceText(1234.5), QStringLiteral("ราคา  1,234.50"));
  EXPECT_EQ(printing::labelPriceText(0), QStringLiteral("ราคา  0.00"));
  EXPECT_EQ(printing::labelPriceText(1234567.125), QStringLiteral("ราคา  1,234,567.13"));
  EXPECT_DOUBLE_EQ(printing::decimalNumber(" 12.5 "), 12.5);
  for (const char *bad : {"", "12a", "1,000", "inf"}) EXPECT_THROW(printing::decimalNumber(bad), ConversionError) << bad;
}

TEST_F(LabelSheets, Ean13SheetPrintsThirtyLabelsWithTheCorrectedCheckDigit) {
  ScriptedDialogs d;
  ReportCapture cap;
  // The last digit should be 4: the labels print the symbol with its check digit, the register
  // keeps the code as typed.
  addProduct(*shop, "8850999320019", QStringLiteral("น้ำดื่มตราช้าง 600 มล."), 1234.5);
  auto *w = openProducts();
  ASSERT_NE(w, nullptr);
  const Document doc = clickLabel(w, "Button1");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_EQ(report::Capture::last().kind, "preview");
  EXPECT_EQ(report::Capture::last().report, "quickrep2");
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(doc.paperMm, QSizeF(215.9, 279.4));

  EXPECT_EQ(doc.text("QRLabel1"), QStringLiteral("น้ำดื่มตราช้าง 600 มล."));
  for (int n = 1; n <= 30; ++n) {
    const report::Item *bc = doc.find("QrEan" + QString::number(n));
    ASSERT_NE(bc, nullptr) << n;
    ASSERT_TRUE(bc->barcode && bc->barcode->symbol.ok) << n;
    EXPECT_EQ(bc->barcode->symbol.symbology, barcode::Symbology::Ean13);
    EXPECT_EQ(bc->barcode->symbol.code, "8850999320014");
    EXPECT_TRUE(bc->barcode->showText);
  }
  EXPECT_EQ(texts(doc, "QRLabel", 2, 31), QStringList(30, QStringLiteral("ราคา  1,234.50")));
  EXPECT_EQ(texts(doc, "QRLabel", 32, 61), QStringList(30, QStringLiteral("น้ำดื่มตราช้าง 600 มล.")));
  EXPECT_EQ(doc.findAll("QRShape1").size() + doc.findAll("QRShape11").size(), 2u);
  // Position 1 at its place (margin 10 + 11.4, 10 + 22.2), position 30 at the third column of row 10.
  EXPECT_NEAR(doc.find("QrEan1")->rect.left(), 21.4, 1e-9);
  EXPECT_NEAR(doc.find("QrEan1")->rect.top(), 32.2, 1e-9);
  EXPECT_NEAR(doc.find("QrEan30")->rect.left(), 141.0, 1e-9);
  EXPECT_NEAR(doc.find("QrEan30")->rect.top(), 225.4, 1e-9);
  EXPECT_EQ(text(w, "DBEdit6"), "8850999320019");
  EXPECT_EQ(shop->scalar("select count(*) from product where pro_no = '8850999320019'").toInt(), 1);

  // A scanner reads the printed symbols: three labels of the page drawn at 300 dpi.
  if (!bctest::haveZbar()) GTEST_SKIP() << "zbarimg not installed";
  QTemporaryDir dir;
  const QImage page = report::render::pageImage(doc.pages[0], 300);
  for (const char *name : {"QrEan1", "QrEan14", "QrEan30"})
    EXPECT_EQ(bctest::readItem(doc.pages[0], *doc.find(name), 300, dir.path(), &page), QStringList{"EAN-13:8850999320014"})
        << name;
  closeWindow(w);
}

TEST_F(LabelSheets, Code39SheetPrintsAnyCodeWithItsTextAndPrice) {
  ScriptedDialogs d;
  ReportCapture cap;
  addProduct(*shop, "SV-2024-0001", QStringLiteral("ค่าบริการล้างแอร์ แบบติดผนัง ทุกขนาดไม่เกิน 24000 BTU"), 0);
  auto *w = openProducts();
  ASSERT_NE(w, nullptr);
  const Document doc = clickLabel(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  ASSERT_EQ(doc.pageCount(), 1);
  for (int n = 1; n <= 30; ++n) {
    const report::Item *bc = doc.find("QrEan" + QString::number(n));
    ASSERT_TRUE(bc && bc->barcode && bc->barcode->symbol.ok) << n;
    EXPECT_EQ(bc->barcode->symbol.symbology, barcode::Symbology::Code39);
    EXPECT_FALSE(bc->barcode->showText);
  }
  EXPECT_EQ(texts(doc, "QRLabel", 2, 31), QStringList(30, "SV-2024-0001"));
  EXPECT_EQ(texts(doc, "QRLabel", 32, 61), QStringList(30, QStringLiteral("ราคา  0.00")));
  EXPECT_EQ(texts(doc, "QRLabel", 62, 91),
            QStringList(30, QStringLiteral("ค่าบริการล้างแอร์ แบบติดผนัง ทุกขนาดไม่เกิน 24000 BTU")));
  // A long name wraps inside its box and is cut at the box's height.
  const report::Item *name = doc.find("QRLabel62");
  EXPECT_TRUE(name->wordWrap);
  EXPECT_TRUE(name->opaque);
  EXPECT_NEAR(name->rect.height(), 5.6, 1e-9);
  // Names of rows 1 to 5 stand above the bars, those of rows 6 to 10 over their lower part.
  EXPECT_NEAR(doc.find("QRLabel62")->rect.top(), doc.find("QrEan1")->rect.top() - 1.3, 1e-9);
  EXPECT_NEAR(doc.find("QRLabel91")->rect.top(), doc.find("QrEan30")->rect.top() + 8.7, 1e-9);
  EXPECT_NEAR(doc.find("QRLabel91")->rect.left(), doc.find("QrEan30")->rect.left() + 10, 1e-9);

  if (!bctest::haveZbar()) GTEST_SKIP() << "zbarimg not installed";
  QTemporaryDir dir;
  const QImage page = report::render::pageImage(doc.pages[0], 300);
  for (const char *nm : {"QrEan1", "QrEan17", "QrEan30"})
    EXPECT_EQ(bctest::readItem(doc.pages[0], *doc.find(nm), 300, dir.path(), &page), QStringList{"CODE-39:SV-2024-0001"})
        << nm;
  closeWindow(w);
}

TEST_F(LabelSheets, CodePriceOrLengthThatCannotPrintShowsItsMessageAndPrintsNothing) {
  ScriptedDialogs d;
  ReportCapture cap;
  struct Case {
    QString code, price, button, message;
  };
  const QString ean = QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น");
  const QList<Case> cases = {
      {"885099932001", "10", "Button1", ean},      // twelve characters: the register refuses
      {"ABCDEFGHIJKLM", "10", "Button1", ean},     // thirteen characters, but no EAN-13 symbol
      {QStringLiteral("กาแฟ01"), "10", "Button2", QStringLiteral("รหัสนี้พิมพ์เป็นบาร์โค๊ดไม่ได้")},
      {"8850999320014", "", "Button1", QStringLiteral("'' ไม่ใช่ตัวเลขที่ถูกต้อง")},
      {"C39", "12a", "Button2", QStringLiteral("'12a' ไม่ใช่ตัวเลขที่ถูกต้อง")},
  };
  auto *w = openProducts();
  ASSERT_NE(w, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code.toStdString() + " / " + c.price.toStdString());
    d.clear();
    // The boxes as the register shows a stored row (a price box edited to a bad value included).
    box(w, "DBEdit6")->setText(c.code);
    box(w, "DBEdit7")->setText(QStringLiteral("สินค้า"));
    box(w, "DBEdit4")->setText(c.price);
    const Document doc = clickLabel(w, c.button);
    EXPECT_TRUE(report::Capture::entries().empty());
    ASSERT_EQ(d.texts().size(), 1);
    EXPECT_TRUE(d.last().startsWith(c.message)) << d.last().toStdString();
    EXPECT_EQ(windows::instance("Tpbarcode13"), nullptr);
    EXPECT_EQ(windows::instance("Tpbarcode128"), nullptr);
  }
  closeWindow(w);
}

TEST_F(LabelSheets, EachRegisterPrintsItsOwnProduct) {
  ScriptedDialogs d;
  ReportCapture cap;
  addProduct(*shop, "8850999320014", QStringLiteral("น้ำดื่ม"), 7, "6");
  addProduct(*shop, "4006381333931", QStringLiteral("ปากกา"), 15, "7");
  auto *older = openProducts(6);
  auto *newer = openProducts(7);
  ASSERT_TRUE(older && newer);
  EXPECT_EQ(text(newer, "DBEdit6"), "4006381333931");
  Document doc = clickLabel(older, "Button1");
  EXPECT_EQ(doc.text("QRLabel1"), QStringLiteral("น้ำดื่ม"));
  EXPECT_EQ(doc.find("QrEan1")->barcode->symbol.code, "8850999320014");
  EXPECT_EQ(doc.text("QRLabel2"), QStringLiteral("ราคา  7.00"));
  doc = clickLabel(newer, "Button2");
  EXPECT_EQ(doc.text("QRLabel2"), "4006381333931");
  EXPECT_EQ(doc.text("QRLabel32"), QStringLiteral("ราคา  15.00"));
  closeWindow(newer);
  closeWindow(older);
}

TEST_F(LabelSheets, PdfOfBothSheets) {
  if (!reporttest::havePoppler()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir dir;
  for (const QString cls : {"Tpbarcode13", "Tpbarcode128"}) {
    SCOPED_TRACE(cls.toStdString());
    std::unique_ptr<QWidget> w(windows::create(cls));
    auto *sheet = dynamic_cast<printing::ProductLabelSheet *>(w.get());
    ASSERT_NE(sheet, nullptr);
    sheet->setProduct("5901234123457", QStringLiteral("สบู่ก้อน"), "25");
    const QString pdf = dir.filePath(cls + ".pdf");
    const Document doc = sheet->quickrep2.writePdf(pdf);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(reporttest::pdfHas(pdf, QStringLiteral("ราคา 25.00"))) << reporttest::pdfText(pdf).toStdString();
    EXPECT_TRUE(reporttest::pdfHas(pdf, QStringLiteral("สบู่ก้อน")));
    if (!bctest::haveZbar()) continue;
    // The PDF's own page, rasterised at 300 dpi, scans as the product code.
    const QImage page = reporttest::pdfPage(pdf, 1, 300, dir.filePath(cls));
    ASSERT_FALSE(page.isNull());
    const QString expect = cls == "Tpbarcode13" ? "EAN-13:5901234123457" : "CODE-39:5901234123457";
    EXPECT_EQ(bctest::decode(bctest::cut(page, 300, doc.find("QrEan5")->rect), dir.filePath(cls + "5.png")),
              QStringList{expect});
  }
}

} // namespace
