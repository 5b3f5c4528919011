// The sticker window: the first activation, the product search and the grid click, the check digit
// option, the code checks of the six print buttons, the positions and options it hands to the
// sheets, and what it refuses (no position chosen, a margin that is not a number).
#include "printing/print_barcode.h"

#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/barcode_widget.h"
#include "printing/sticker_sheets.h"
#include "registers/register_test_util.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTableView>

namespace {

using namespace regtest;
using report::Document;

const QString kEan13Only = QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
const QString kEvenOnly =
    QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
const QString kNoPosition = QStringLiteral("กรุณาเลือกตำแหน่งที่พิมพ์ อย่างน้อย 1 ตำแหน่ง ...");

void addProduct(TestShop &shop, const QString &no, const QString &name) {
  shop.exec("insert into product (pro_no, pro_name, pro_group, pro_sprice) values (:a, :b, '1', 10)",
            {{":a", no}, {":b", name}});
}

class StickerWindow : public SQLiteShopFixture {
protected:
  void arrange() override {
    addProduct(*shop, "885099932001", QStringLiteral("ข้าวสาร"));      // twelve digits
    addProduct(*shop, "4006381333931", QStringLiteral("ปากกา"));
    addProduct(*shop, "AB12", QStringLiteral("กาแฟ"));
    addProduct(*shop, "ABC", QStringLiteral("ขนม"));
    addProduct(*shop, "ZZ01", QStringLiteral("กาแฟ"));                // a second product of that name
  }
  Tprint_barcode *openWindow() {
    auto *w = open<Tprint_barcode>("Tprint_barcode");
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Presses a print button; the captured sheet (empty when nothing was previewed).
  Document press(QWidget *w, const QString &button) {
    report::Capture::clear();
    auto *b = child<QAbstractButton>(w, button);
    if (b) b->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return report::Capture::entries().empty() ? Document{} : report::Capture::last().document;
  }
  void choose(Tprint_barcode *w, const QString &code) {
    const int row = w->list()->findExactNoCase("pro_no", code);
    ASSERT_GE(row, 0) << code.toStdString();
    w->DBGrid1CellClick(row);
  }
  ScriptedDialogs d;
};

TEST_F(StickerWindow, FirstActivationTicksEveryPositionAndListsByName) {
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
  EXPECT_EQ(child<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
  EXPECT_EQ(w->positions(0).size(), 30);
  EXPECT_EQ(w->positions(1).size(), 30);
  EXPECT_EQ(w->positions(2).size(), 24);
  for (int p = 0; p < 3; ++p)
    for (QCheckBox *b : w->positions(p)) EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
  EXPECT_EQ(w->positions(0).front()->objectName(), "CheckBox55");
  EXPECT_EQ(w->positions(2).back()->objectName(), "CheckBox54");
  // Name order: กาแฟ (AB12) comes first; the previews wait for a choice.
  EXPECT_EQ(text(w, "Edit1"), "AB12");
  EXPECT_EQ(text(w, "Edit4"), QStringLiteral("กาแฟ"));
  EXPECT_EQ(focusName(), "Edit5");
  EXPECT_TRUE(box(w, "Edit1")->isReadOnly());
  EXPECT_EQ(text(w, "Edit2"), "2");
  EXPECT_EQ(text(w, "Edit3"), "6");
  EXPECT_EQ(box(w, "Edit2")->maxLength(), 3);

  // Unticking on one page leaves the others; a later activation ticks nothing again.
  w->positions(0)[4]->setChecked(false);
  w->FormActivate();
  EXPECT_FALSE(w->positions(0)[4]->isChecked());
  EXPECT_TRUE(w->positions(1)[4]->isChecked());
  closeWindow(w);
}

TEST_F(StickerWindow, SearchAndClickChooseTheProduct) {
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  // By name: the first product in name order that begins with the text.
  type(w, "Edit5", QStringLiteral("ปา"));
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit1"), "4006381333931");
  EXPECT_EQ(text(w, "Edit4"), QStringLiteral("ปากกา"));
  EXPECT_EQ(w->findChild<barcode::BarcodeWidget *>("Ean1")->barcode(), "4006381333931");
  EXPECT_EQ(w->findChild<barcode::BarcodeWidget *>("Ean2")->barcode(), "4006381333931");
  // No match keeps the current row.
  type(w, "Edit5", QStringLiteral("ไม่มี"));
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit1"), "4006381333931");

  // By code: the list reopens in code order and the first product is taken.
  child<QAbstractButton>(w, "RadioGroup6_0")->click();
  EXPECT_EQ(text(w, "Edit1"), "4006381333931");
  EXPECT_EQ(w->list()->valueAt(0, "pro_no").toString(), "4006381333931");
  type(w, "Edit5", "AB");
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit1"), "AB12");

  // Of two products of one name, the clicked one is chosen; the search box takes the clicked text.
  child<QAbstractButton>(w, "RadioGroup6_1")->click();
  auto *grid = child<QTableView>(w, "DBGrid1");
  const int zz = w->list()->findExactNoCase("pro_no", "ZZ01");
  ASSERT_GT(zz, w->list()->findExactNoCase("pro_no", "AB12"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(zz, 0)).center());
  EXPECT_EQ(text(w, "Edit1"), "ZZ01");
  EXPECT_EQ(text(w, "Edit5"), QStringLiteral("กาแฟ"));
  closeWindow(w);
}

TEST_F(StickerWindow, CheckDigitOptionAndTheCodeChecksOfTheSixButtons) {
  ReportCapture cap;
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  const QStringList ean = {"Button1", "Button2", "Button3"}, c128 = {"Button6", "Button7", "Button4"};

  // Twelve digits without the option: the EAN-13 buttons refuse, Code 128 takes them.
  choose(w, "885099932001");
  EXPECT_EQ(text(w, "Edit1"), "885099932001");
  for (const QString &b : ean) {
    d.clear();
    EXPECT_TRUE(press(w, b).isEmpty()) << b.toStdString();
    EXPECT_EQ(d.texts(), QStringList{kEan13Only}) << b.toStdString();
  }
  for (const QString &b : c128) EXPECT_EQ(press(w, b).pageCount(), 1) << b.toStdString();

  // With "กำหนด" the code box takes the check digit: thirteen characters, EAN-13 only.
  child<QAbstractButton>(w, "RadioGroup2_1")->click();
  choose(w, "885099932001");
  EXPECT_EQ(text(w, "Edit1"), "8850999320014");
  d.clear();
  for (const QString &b : ean) EXPECT_EQ(press(w, b).pageCount(), 1) << b.toStdString();
  for (const QString &b : c128) {
    d.clear();
    EXPECT_TRUE(press(w, b).isEmpty()) << b.toStdString();
    EXPECT_EQ(d.texts(), QStringList{kEvenOnly}) << b.toStdString();
  }

  // Odd lengths, fourteen characters and codes that make no symbol are refused with the button's
  // message, and nothing is handed over.
  child<QAbstractButton>(w, "RadioGroup2_0")->click();
  globals().label_code = "unchanged";
  for (const auto &[code, okEan, ok128] : std::vector<std::tuple<QString, bool, bool>>{
           {"ABC", false, false},
           {"88509993200145", false, false},
           {"ABCDEFGHIJKLM", false, false},                 // thirteen letters: no EAN-13 symbol
           {QStringLiteral("กาแฟ"), false, false},           // four Thai letters: no Code 128 symbol
           {"AB12", false, true},
           {"4006381333932", true, false}}) {               // a wrong check digit passes, corrected
    SCOPED_TRACE(code.toStdString());
    box(w, "Edit1")->setText(code);
    d.clear();
    EXPECT_EQ(press(w, "Button1").isEmpty(), !okEan);
    EXPECT_EQ(press(w, "Button6").isEmpty(), !ok128);
    QStringList messages;
    if (!okEan) messages << kEan13Only;
    if (!ok128) messages << kEvenOnly;
    EXPECT_EQ(d.texts(), messages);
  }
  box(w, "Edit1")->setText("4006381333932");
  const Document sheet = press(w, "Button1");
  EXPECT_EQ(sheet.find("QrEan1")->barcode->symbol.code, "4006381333931");
  closeWindow(w);
}

TEST_F(StickerWindow, PrintHandsTheOptionsAndPositionsToItsSheet) {
  ReportCapture cap;
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  choose(w, "AB12");
  struct Case {
    QString button, sheet;
    int page;
  };
  const QList<Case> cases = {
      {"Button1", "Tbarcode_a4_ean13", 0}, {"Button6", "Tbarcode_a4_128", 0},  {"Button2", "Tbarcode_a9_ean13", 1},
      {"Button7", "Tbarcode_a9_128", 1},   {"Button3", "Tbarcode_a10_ean13", 2}, {"Button4", "Tbarcode_a10_128", 2},
  };
  // A sheet starting at position 5 on every page; options: lines, names, right-aligned.
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 4; ++i) w->positions(p)[i]->setChecked(false);
  child<QAbstractButton>(w, "RadioGroup1_1")->click();
  child<QAbstractButton>(w, "RadioGroup3_1")->click();
  child<QAbstractButton>(w, "RadioGroup4_2")->click();
  type(w, "Edit2", "0");
  type(w, "Edit3", "3.5");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.button.toStdString());
    const bool ean = c.sheet.endsWith("ean13");
    box(w, "Edit1")->setText(ean ? "4006381333931" : "AB12");
    d.clear();
    const Document doc = press(w, c.button);
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
    ASSERT_EQ(report::Capture::entries().size(), 1u);
    EXPECT_EQ(report::Capture::last().kind, "preview");
    const auto *layout = printing::stickerLayoutOf(c.sheet);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(doc.paperMm, QSizeF(layout->paper.widthMm, layout->paper.heightMm));
    const auto &g = globals();
    EXPECT_EQ(g.label_code, ean ? "4006381333931" : "AB12");
    EXPECT_EQ(g.label_name, QStringLiteral("กาแฟ"));
    EXPECT_DOUBLE_EQ(g.label_top_mm, 0);
    EXPECT_DOUBLE_EQ(g.label_left_mm, 3.5);
    EXPECT_EQ(g.label_lines, 1);
    EXPECT_EQ(g.label_print_name, 1);
    EXPECT_EQ(g.label_name_align, 2);
    const int positions = c.page == 2 ? 24 : 30;
    EXPECT_EQ(int(doc.findAll("QrEan1").size() + doc.findAll("QrEan4").size()), 0);
    int printed = 0;
    for (int n = 1; n <= positions; ++n) printed += doc.find("QrEan" + QString::number(n)) ? 1 : 0;
    EXPECT_EQ(printed, positions - 4);
    EXPECT_EQ(doc.find("QRLabel5")->align, report::Align::Right);
    // The typed margins move the A9 and A10 sheets only.
    EXPECT_NEAR(doc.find("QrEan5")->rect.left(), (c.page == 0 ? 10.0 : 3.5) + layout->cols[0][1], 1e-9);
  }
  // The A10 buttons leave flags 25 to 30 as the last print of another page left them.
  w->positions(1)[27]->setChecked(false);
  press(w, "Button7");
  EXPECT_FALSE(globals().label_slots[27]);
  w->positions(2)[0]->setChecked(true);
  press(w, "Button4");
  EXPECT_TRUE(globals().label_slots[0]);
  EXPECT_FALSE(globals().label_slots[27]);
  EXPECT_TRUE(globals().label_slots[28]);
  closeWindow(w);
}

TEST_F(StickerWindow, NoPositionOrABadMarginPrintsNothing) {
  ReportCapture cap;
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  choose(w, "AB12");
  for (QCheckBox *b : w->positions(1)) b->setChecked(false);
  globals().label_code = "before";
  EXPECT_TRUE(press(w, "Button7").isEmpty());
  EXPECT_EQ(d.texts(), QStringList{kNoPosition});
  EXPECT_EQ(globals().label_code, "before");
  // The A4 page still has its positions.
  d.clear();
  EXPECT_EQ(press(w, "Button6").pageCount(), 1);

  for (const char *bad : {"", "a", "1,5"}) {
    SCOPED_TRACE(bad);
    d.clear();
    globals().label_code = "before";
    type(w, "Edit2", bad);
    EXPECT_TRUE(press(w, "Button6").isEmpty());
    ASSERT_EQ(dlg::Script::records().size(), 1u);
    EXPECT_EQ(dlg::Script::records()[0].kind, "error");
    EXPECT_EQ(globals().label_code, "before");
  }
  // An empty product table: the boxes stay empty and every button refuses on length.
  shop->exec("delete from product");
  closeWindow(w);
  w = openWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "Edit1"), "");
  d.clear();
  for (const char *b : {"Button1", "Button6", "Button2", "Button7", "Button3", "Button4"}) press(w, b);
  EXPECT_EQ(d.texts(), (QStringList{kEan13Only, kEvenOnly, kEan13Only, kEvenOnly, kEan13Only, kEvenOnly}));
  EXPECT_TRUE(report::Capture::entries().empty());
  closeWindow(w);
}

TEST_F(StickerWindow, EnterInTheCodeBoxLeadsToTheFirstPrintButton) {
  auto *w = openWindow();
  ASSERT_NE(w, nullptr);
  box(w, "Edit1")->setFocus(Qt::TabFocusReason);
  enter(w, "Edit1");
  EXPECT_EQ(child<QTabWidget>(w, "PageControl1")->currentIndex(), 1);
  EXPECT_EQ(focusName(), "Button1");
  closeWindow(w);
}

TEST_F(StickerWindow, MenuItemsOpenTheStickerAndCouponWindows) {
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  main.mmprint_barcodeClick();
  QPointer<QWidget> first = windows::instance("Tprint_barcode");
  ASSERT_NE(first, nullptr);
  main.mmprint_barcodeClick();
  QPointer<QWidget> second = windows::instance("Tprint_barcode");
  EXPECT_NE(first, second);   // a new window on every click
  main.N54Click();
  QPointer<QWidget> coupons = windows::instance("Tcupon");
  EXPECT_NE(coupons, nullptr);
  for (QWidget *w : {first.data(), second.data(), coupons.data()}) closeWindow(w);
}

} // namespace
