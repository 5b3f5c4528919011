// The product register: saves and deletes, the stock on hand, the EAN-13 check digit, pictures,
// the copy-add, search, group windows from the menu and bad input.
#include "registers/product_register.h"
#include "register_test_util.h"

#include "core/main_window.h"
#include "core/program_globals.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTableView>

using namespace regtest;

namespace {

// Tests fill this by position, as in {"C02", "coffee", "6"}, so the order of the fields matters
// and new ones belong at the end. The total is a QVariant so that a test can store an empty
// opening stock.
struct Product {
  QString no, name;
  QString group = "1";
  QString cut = "1";
  QVariant total = 0.0;
  double price = 50;
  QString warn = "";
};

// The values fixed in the statement are relied on elsewhere: tax 7, buying price 30, commission 2
// and reorder level 5. One price goes into all five sale levels, so a test that expects another
// price there proves the window wrote it.
void addProduct(TestShop &shop, const Product &p) {
  shop.exec("insert into product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, pro_bprice, pro_sprice, "
            "pro_sp2, pro_sp3, pro_sp4, pro_sp5, pro_com, pro_rorder, warn_term, pro_total, f_vat) values (:a, :b, "
            "'ขวด', :g, 7, :c, 30, :p, :p, :p, :p, :p, 2, 5, :w, :t, '1')",
            {{":a", p.no}, {":b", p.name}, {":g", p.group}, {":c", p.cut}, {":p", p.price}, {":w", p.warn},
             {":t", p.total}});
}

// Adds one purchase or sale line, depending on the table. The table name is spliced in, so it must
// be a fixed name, while the values are bound.
void addLine(TestShop &shop, const QString &table, const QString &proNo, double qty, double stkPost,
             const QString &invNo = "BILL0100001") {
  shop.exec(QStringLiteral("insert into %1 (inv_no, pro_no, pro_qty, stk_post) values (:i, :p, :q, :s)").arg(table),
            {{":i", invNo}, {":p", proNo}, {":q", qty}, {":s", stkPost}});
}

int products(TestShop &shop) { return shop.scalar("select count(*) from product").toInt(); }
// Gives an invalid QVariant when the code does not exist. Tests compare with QVariant() to show
// that a row is gone, which an empty string would not prove.
QVariant col(TestShop &shop, const QString &column, const QString &proNo) {
  return shop.scalar(QStringLiteral("select %1 from product where pro_no = :p").arg(column), {{":p", proNo}});
}

// The group has to be in the globals before the window is opened, because the window takes it from
// there and keeps it. Groups match the codes in pro_group, while 15 opens the window over all
// products.
TRef_Part_Sql *openProducts(int group) {
  globals().part_group = group;
  return open<TRef_Part_Sql>("TRef_Part_Sql");
}

QComboBox *combo(QWidget *w, const QString &name) { return child<QComboBox>(w, name); }

// Paints one flat colour, so a single pixel tells which file was loaded. JPEG is lossy, and the
// tests therefore compare with thresholds, not exact values. The ASSERT leaves only this helper,
// not the calling test.
void writeJpeg(const QString &path, QColor color) {
  QImage img(8, 8, QImage::Format_RGB32);
  img.fill(color);
  ASSERT_TRUE(img.save(path, "JPG")) << path.toStdString();
}

// ------------------------------------------------------------------ saves and deletes, both engines

class ProductRegisterTest : public ShopFixture {
protected:
  ScriptedDialogs d;
};

TEST_P(ProductRegisterTest, AddTakesTheWindowsGroupAndStoresTheSalePriceInEveryLevel) {
  // A product of another group, with its own price and warranty text. It must not appear in the
  // window opened for group 3.
  addProduct(*shop, {"P1", "Other group", "1", "1", 0.0, 10, QStringLiteral("1 ป.")});
  auto *w = openProducts(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list()->count(), 0);   // a group with no products
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ยำ / สลัด"));
  click(w, "SpeedButton1");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(focusName(), "DBEdit6");
  // The new row starts in the window's group: the box holds the code as text, and the selector's
  // index equals that code.
  EXPECT_EQ(text(w, "DBEdit14"), "3");
  EXPECT_EQ(combo(w, "ComboBox1")->currentIndex(), 3);
  EXPECT_EQ(text(w, "Edit1"), "1");
  EXPECT_EQ(combo(w, "ComboBox2")->currentIndex(), 1);
  EXPECT_EQ(text(w, "DBEdit1"), "7");
  for (const char *b : {"DBEdit4", "DBEdit3", "DBEdit11"}) EXPECT_EQ(text(w, b), "0") << b;
  EXPECT_EQ(text(w, "Label21"), "TEMP.jpg");
  EXPECT_TRUE(child<QWidget>(w, "RadioGroup2")->isVisibleTo(w));
  EXPECT_FALSE(enabled(w, "Button1"));
  EXPECT_FALSE(enabled(w, "DBGrid1"));
  EXPECT_FALSE(enabled(w, "SpeedButton7"));

  type(w, "DBEdit6", "N100");
  // Enter leaves the code box, which is also the moment the code is looked up. An unused code lets
  // the focus go on.
  enter(w, "DBEdit6");
  EXPECT_EQ(focusName(), "DBEdit7");
  type(w, "DBEdit7", QStringLiteral("ยำวุ้นเส้น"));
  type(w, "DBEdit2", QStringLiteral("จาน"));
  // The label repeats the unit as it is typed, without waiting for a save.
  EXPECT_EQ(text(w, "Label5"), QStringLiteral("จาน"));
  type(w, "DBEdit4", "120");
  enter(w, "DBEdit4");
  // Leaving the price box carries the price over into DBEdit9.
  EXPECT_EQ(text(w, "DBEdit9"), "120");
  EXPECT_EQ(focusName(), "DBEdit3");   // no commission box outside group 0
  type(w, "DBEdit3", "4");
  // The selector's index is what gets stored: index 0 puts "0" into Edit1, and that ends up in
  // cut_stock.
  combo(w, "ComboBox2")->setCurrentIndex(0);
  EXPECT_EQ(text(w, "Edit1"), "0");
  click(w, "SpeedButton8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(col(*shop, "pro_name", "N100").toString(), QStringLiteral("ยำวุ้นเส้น"));
  EXPECT_EQ(col(*shop, "pro_group", "N100").toString(), "3");
  EXPECT_EQ(col(*shop, "cut_stock", "N100").toString(), "0");
  EXPECT_DOUBLE_EQ(col(*shop, "tax_rate", "N100").toDouble(), 7);
  // One typed price, 120, fills all five sale columns.
  for (const char *c : {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
    EXPECT_DOUBLE_EQ(col(*shop, c, "N100").toDouble(), 120) << c;
  EXPECT_DOUBLE_EQ(col(*shop, "pro_rorder", "N100").toDouble(), 4);
  // A new row starts with no buying price, unlike a copied one, which takes it from its source.
  EXPECT_DOUBLE_EQ(col(*shop, "pro_bprice", "N100").toDouble(), 0);
  EXPECT_EQ(text(w, "DBEdit6"), "N100");
  EXPECT_TRUE(box(w, "DBEdit6")->isReadOnly());
  EXPECT_FALSE(child<QWidget>(w, "RadioGroup2")->isVisibleTo(w));
  closeWindow(w);
}

// The code itself may be edited, so the update has to find the row by the code remembered at the
// start and not by the one in the box. Changing A1 to B2 must fail on the existing B2 and leave
// both rows alone.
TEST_P(ProductRegisterTest, EditWritesTheRememberedRowAndRefusesAnExistingCode) {
  addProduct(*shop, {"A1", "Alpha"});
  addProduct(*shop, {"B2", "Beta"});
  // Gives two columns that have no box here a value, so that a save which rewrites the whole row
  // would be noticed.
  shop->exec("update product set lot_default = 'LOT9', last_buy = '01/01/2568' where pro_no = 'A1'");
  auto *w = openProducts(1);
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  type(w, "DBEdit6", "B2");
  click(w, "SpeedButton8");
  EXPECT_EQ(d.last(), registers::kSaveFailed);
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(col(*shop, "pro_name", "A1").toString(), "Alpha");

  d.clear();
  // The same edit goes on after the refusal, with no new press of the edit button: a failed save
  // must leave the remembered row intact.
  type(w, "DBEdit6", "A9");
  type(w, "DBEdit7", "Alpha 9");
  type(w, "DBEdit4", "75.5");
  click(w, "SpeedButton8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  // The old code is gone, so the row was renamed and not copied.
  EXPECT_EQ(col(*shop, "pro_name", "A1"), QVariant());
  EXPECT_EQ(col(*shop, "pro_name", "A9").toString(), "Alpha 9");
  EXPECT_DOUBLE_EQ(col(*shop, "pro_sp5", "A9").toDouble(), 75.5);
  // Columns this window does not write stay as they were.
  EXPECT_EQ(col(*shop, "lot_default", "A9").toString(), "LOT9");
  EXPECT_EQ(col(*shop, "last_buy", "A9").toString(), "01/01/2568");
  EXPECT_EQ(col(*shop, "pro_name", "B2").toString(), "Beta");
  EXPECT_EQ(text(w, "DBEdit6"), "A9");

  // A row deleted elsewhere meanwhile: the save fails and the window stays in "edit".
  click(w, "SpeedButton3");
  type(w, "DBEdit7", "gone");
  shop->exec("delete from product where pro_no = 'A9'");
  click(w, "SpeedButton8");
  EXPECT_EQ(d.last(), registers::kSaveFailed);
  EXPECT_EQ(w->mode(), "edit");
  // Only B2 is left. The failed save did not bring A9 back as a new row.
  EXPECT_EQ(products(*shop), 1);
  closeWindow(w);
}

// Z9 belongs to group 5 and sorts after both rows of group 2, so it would show up if the window
// left its group after the delete.
TEST_P(ProductRegisterTest, DeleteOnlyAfterYesAndStaysInTheWindowsGroup) {
  addProduct(*shop, {"A1", "a", "2"});
  addProduct(*shop, {"A2", "b", "2"});
  addProduct(*shop, {"Z9", "other", "5"});
  auto *w = openProducts(2);
  ASSERT_NE(w, nullptr);
  // The helper gets a function instead of a number, so it can count the products at the moments it
  // needs.
  expectDeleteOnlyAfterYes(w, [&] { return products(*shop); });
  EXPECT_EQ(col(*shop, "pro_name", "A1"), QVariant());
  EXPECT_EQ(text(w, "DBEdit6"), "A2");   // the last row of the group, not Z9
  EXPECT_EQ(w->list()->count(), 1);
  closeWindow(w);
}

TEST_P(ProductRegisterTest, DuplicateCodeIsRefusedAlsoWhenTheCheckDigitCompletesIt) {
  addProduct(*shop, {"5901234123457", "Existing EAN"});
  addProduct(*shop, {"X1", "Existing"});
  auto *w = openProducts(15);
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton1");
  type(w, "DBEdit6", "X1");
  enter(w, "DBEdit6");
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  // The save button stays off while the code is a known duplicate, and the focus stays in the box
  // to be corrected.
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_EQ(focusName(), "DBEdit6");

  // Twelve digits with the check digit chosen: the completed code is the one looked up.
  d.clear();
  // Item 1 asks for the check digit. For 590123412345 the digits in odd places add up to 17 and
  // those in even places to 22; 17 + 3 x 22 = 83, and 7 is missing to 90. That gives
  // 5901234123457, which already exists, although the twelve typed digits do not.
  child<widgets::RadioGroup>(w, "RadioGroup2")->setItemIndex(1);
  type(w, "DBEdit6", "590123412345");
  enter(w, "DBEdit6");
  EXPECT_EQ(text(w, "DBEdit6"), "5901234123457");
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_EQ(products(*shop), 2);

  // A new code is accepted once the box is left again.
  d.clear();
  // With 6 as the last digit the sum is 17 + 3 x 23 = 86, so the check digit is 4 and the stored
  // code 5901234123464.
  type(w, "DBEdit6", "590123412346");
  enter(w, "DBEdit6");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  type(w, "DBEdit7", "New");
  click(w, "SpeedButton8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(col(*shop, "pro_name", "5901234123464").toString(), "New");
  EXPECT_EQ(col(*shop, "pro_group", "5901234123464").toString(), "0");   // the all-products window adds to group 0
  closeWindow(w);
}

// A parameterised suite runs nothing until it is instantiated, so the tests above depend on this
// line.
VELMORA_BOTH_ENGINES(ProductRegisterTest);

// ------------------------------------------------------------------ stock on hand

struct StockCase {
  const char *name;
  // "1" lets purchases and sales count; with "0" only the opening stock is shown.
  QString cut;
  QVariant total;
  // The number after the quantity decides whether a line counts at all, and which value counts
  // depends on the table.
  std::vector<std::tuple<const char *, double, double>> lines;   // table, quantity, stk_post
  QString shown;
};

class ProductStockTest : public ::testing::TestWithParam<StockCase> {};

// The figure is worked out for the row on display, so the test steps to a neighbour and back to
// see it follow. The neighbour has 100 and one counted sale of 7, hence 93; lines of one product
// must not leak into the other.
TEST_P(ProductStockTest, StockOnHandFollowsTheRule) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  ScriptedDialogs d;
  const StockCase &c = GetParam();
  addProduct(*shop, {"S1", "Stock item", "4", c.cut, c.total});
  addProduct(*shop, {"S2", "Neighbour", "4", "1", 100.0});
  for (const auto &[table, qty, post] : c.lines) addLine(*shop, table, "S1", qty, post);
  addLine(*shop, "invoice1", "S2", 7, 1);
  auto *w = openProducts(4);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit6"), "S1");
  EXPECT_EQ(text(w, "Label7"), c.shown);
  click(w, "nbNext");
  EXPECT_EQ(text(w, "Label7"), "93");
  click(w, "nbFirst");
  EXPECT_EQ(text(w, "Label7"), c.shown);
  EXPECT_TRUE(d.texts().isEmpty());
  closeWindow(w);
}

// Purchases in order1 count with stk_post 2, sales in invoice1 with stk_post 1. In the first case
// 10 + 5 + 3 - 4 = 14, while the lines of 9, 6, 8 and 2 carry other values and are left out. In
// the third, an empty opening stock reads as 0, so 0 + 2.5 - 4 = -1.5: the result may be negative
// and keeps its decimals.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProductStockTest,
    ::testing::Values(
        StockCase{"OpeningPurchasesSales", "1", 10.0,
                  {{"order1", 5, 2}, {"order1", 3, 2}, {"invoice1", 4, 1}, {"order1", 9, 0}, {"order1", 6, 1},
                   {"invoice1", 8, 2}, {"invoice1", 2, 0}},
                  "14"},
        StockCase{"NotCountedShowsOpeningStockOnly", "0", 10.0, {{"order1", 5, 2}, {"invoice1", 4, 1}}, "10"},
        StockCase{"EmptyOpeningStockReadsZero", "1", QVariant(), {{"order1", 2.5, 2}, {"invoice1", 4, 1}}, "-1.5"},
        StockCase{"NoLines", "1", 3.0, {}, "3"}),
    [](const ::testing::TestParamInfo<StockCase> &i) { return std::string(i.param.name); });

// ------------------------------------------------------------------ the window

class ProductRegisterUi : public SQLiteShopFixture {
protected:
  // Three products in group 6 and one in group 1 make four, the count several tests expect. "Coke"
  // and "coffee" differ in the case of their first letter for the search test, and C01 carries the
  // warranty text that the copy test looks for.
  void arrange() override {
    addProduct(*shop, {"C01", "Coke", "6", "1", 12.0, 15, QStringLiteral("30 ว.")});
    addProduct(*shop, {"C02", "coffee", "6"});
    addProduct(*shop, {"F01", "Fanta", "6"});
    addProduct(*shop, {"R01", "Rice", "1"});
  }
};

// Adding, copying and editing a row leave every box, the picture and the buttons where browsing
// showed them.
TEST_F(ProductRegisterUi, EnteringARowKeepsTheControlsInPlace) {
  auto *w = openProducts(15);
  ASSERT_NE(w, nullptr);
  const QStringList names = {"DBEdit6", "DBEdit7", "DBEdit2", "ComboBox1", "DBEdit4", "DBEdit3", "Label5", "Label21", "RadioGroup2", "Label7",
                             "Image1", "Button1", "Button2", "DBGrid1"};
  auto places = [&] {
    QStringList p;
    for (const QString &n : names) {
      QWidget *c = child(w, n);
      // Positions are mapped to the window and not taken from the direct parent, so a control also
      // counts as moved when the panel around it moves.
      const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
      // The name goes into the text with the numbers, so a failed comparison shows which control
      // moved.
      p << QStringLiteral("%1 %2,%3 %4x%5").arg(n).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    return p.join("; ").toStdString();
  };
  const std::string browsing = places();
  // Add, copy-add and edit in turn, each cancelled before the next one starts.
  for (const char *button : {"SpeedButton1", "SpeedButton7", "SpeedButton3"}) {
    click(w, button);
    // Without this check, a button that did nothing would pass the layout comparison trivially.
    ASSERT_NE(w->mode(), "normal") << button;
    EXPECT_TRUE(child(w, "RadioGroup2")->isVisible());
    EXPECT_EQ(places(), browsing) << button;
    click(w, "SpeedButton6");
    ASSERT_EQ(w->mode(), "normal") << button;
    EXPECT_EQ(places(), browsing) << button;
  }
}

TEST_F(ProductRegisterUi, CheckDigitIsCompletedOnlyWhenChosen) {
  struct Case {
    int choice;
    QString typed, result;
  };
  const Case cases[] = {
      {1, "590123412345", "5901234123457"},
      {1, "5901234123450", "5901234123457"},   // a wrong last digit is corrected
      {1, "12345", "12345"},                   // shorter codes stay
      {1, "ABCDEFGHIJKL", "ABCDEFGHIJKL"},     // not digits: unchanged
      {0, "590123412345", "590123412345"},
  };
  for (const Case &c : cases) {
    ScriptedDialogs d;
    auto *w = openProducts(6);
    click(w, "SpeedButton1");
    child<widgets::RadioGroup>(w, "RadioGroup2")->setItemIndex(c.choice);
    type(w, "DBEdit6", c.typed);
    enter(w, "DBEdit6");
    EXPECT_EQ(text(w, "DBEdit6"), c.result) << c.typed.toStdString();
    type(w, "DBEdit7", "x");
    click(w, "SpeedButton8");
    EXPECT_EQ(w->mode(), "normal") << c.typed.toStdString();
    EXPECT_EQ(col(*shop, "pro_name", c.result).toString(), "x");
    // The first two cases end in the same code, 5901234123457, so the second would be refused as a
    // duplicate if the first row stayed.
    shop->exec("delete from product where pro_name = 'x'");
    closeWindow(w);
  }
}

// Typing and saving without Enter must not get round the completion, or the twelve-digit code
// would be stored as it stands.
TEST_F(ProductRegisterUi, CheckDigitIsAlsoCompletedWhenSavingWithoutEnter) {
  ScriptedDialogs d;
  auto *w = openProducts(6);
  click(w, "SpeedButton1");
  child<widgets::RadioGroup>(w, "RadioGroup2")->setItemIndex(1);
  type(w, "DBEdit6", "590123412345");
  type(w, "DBEdit7", "y");
  click(w, "SpeedButton8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(col(*shop, "pro_name", "5901234123457").toString(), "y");
  closeWindow(w);
}

// Each of the ten inputs is tried from add and from edit, as the two save in different ways. A
// refused save leaves the mode, the typed text and the database as they were.
TEST_F(ProductRegisterUi, BadInputShowsItsMessageSavesNothingAndKeepsTheMode) {
  struct Case {
    const char *box;
    QString value;
    QString message;
  };
  const QString failed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
  const Case cases[] = {
      {"DBEdit4", "12a", failed},
      {"DBEdit4", "1,200", failed},
      {"DBEdit3", "สิบ", failed},
      {"DBEdit1", "7.0", QStringLiteral("อัตราภาษีผิด...")},
      {"DBEdit1", "07", QStringLiteral("อัตราภาษีผิด...")},
      {"DBEdit1", "10", QStringLiteral("อัตราภาษีผิด...")},
      {"DBEdit6", "", QStringLiteral("ข้อมูลไม่ครบ ....")},
      {"DBEdit6", "../../x", failed},
      {"DBEdit6", "..\\logo", failed},
      {"DBEdit6", "c:evil", failed},
  };
  for (const Case &c : cases) {
    for (const char *start : {"SpeedButton1", "SpeedButton3"}) {
      ScriptedDialogs d;
      auto *w = openProducts(6);
      click(w, start);
      const QString editing = w->mode();
      // An added row needs a code of its own, otherwise the empty code would stop the save before
      // the value under test. For the DBEdit6 cases the value typed below replaces it.
      if (editing == "add") type(w, "DBEdit6", "NEW1");
      type(w, "DBEdit7", "changed");
      type(w, c.box, c.value);
      click(w, "SpeedButton8");
      EXPECT_EQ(d.last(), c.message) << c.box << " " << c.value.toStdString() << " " << start;
      EXPECT_EQ(w->mode(), editing);
      EXPECT_EQ(text(w, c.box), c.value);
      EXPECT_EQ(products(*shop), 4);
      // C01 is the row being edited, so this would show the typed "changed" if part of the save
      // had gone through.
      EXPECT_EQ(col(*shop, "pro_name", "C01").toString(), "Coke");
      closeWindow(w);
    }
  }
}

// The limits are 13 characters for the code, 40 for the name and 10 for the unit, so
// "bottle-of-twelve" ends after its second hyphen.
TEST_F(ProductRegisterUi, OverlongCodeAndNameAreCutAtTheBoxLimits) {
  ScriptedDialogs d;
  auto *w = openProducts(6);
  click(w, "SpeedButton1");
  type(w, "DBEdit6", "12345678901234567");
  type(w, "DBEdit7", QString(50, QChar('n')));
  type(w, "DBEdit2", "bottle-of-twelve");
  EXPECT_EQ(text(w, "DBEdit6"), "1234567890123");
  EXPECT_EQ(text(w, "DBEdit7").size(), 40);
  EXPECT_EQ(text(w, "DBEdit2"), "bottle-of-");
  closeWindow(w);
}

// The limits apply to typing only. A plain maximum length on a Qt line edit also cuts text set by
// the program, and the next save would then store the shortened code and name.
TEST_F(ProductRegisterUi, LongerTextsStoredElsewhereAreShownWholeAndSavedBackUnchanged) {
  ScriptedDialogs d;
  const QString longCode = "123456789012345";   // the column holds 15, the box takes 13 typed
  const QString longName(50, QChar('L'));
  addProduct(*shop, {longCode, longName, "6"});
  auto *w = openProducts(6);
  EXPECT_EQ(text(w, "DBEdit6"), longCode);
  EXPECT_EQ(text(w, "DBEdit7"), longName);
  click(w, "SpeedButton3");
  type(w, "DBEdit4", "99");
  click(w, "SpeedButton8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(col(*shop, "pro_name", longCode).toString(), longName);
  EXPECT_DOUBLE_EQ(col(*shop, "pro_sprice", longCode).toDouble(), 99);
  // Four products from the fixture and the long one: the save found its row by the full code and
  // added none.
  EXPECT_EQ(products(*shop), 5);
  closeWindow(w);
}

// Each file has its own colour, so the pixel tells where a picture came from: red is the product's
// own, green the fallback and blue a file outside the folder.
TEST_F(ProductRegisterUi, PicturesComeFromThePictureFolderWithTheirFallback) {
  ScriptedDialogs d;
  QDir(shop->appPath()).mkpath("picture");
  writeJpeg(shop->file("picture/C01.jpg"), Qt::red);
  writeJpeg(shop->file("outside.jpg"), Qt::blue);
  // Inserted directly, since the window would refuse such a code. Joined to the folder without a
  // check, it would lead to outside.jpg.
  addProduct(*shop, {"../outside", "Sneaky", "6"});
  auto *w = openProducts(6);
  auto *image = child<QLabel>(w, "Image1");
  // "../outside" sorts first.
  EXPECT_EQ(text(w, "DBEdit6"), "../outside");
  EXPECT_EQ(text(w, "Label21"), QStringLiteral("ไม่พบรูป ..."));
  EXPECT_TRUE(image->pixmap().isNull());   // no temp.jpg yet, and never the file outside
  click(w, "nbNext");
  EXPECT_EQ(text(w, "Label21"), "C01.jpg");
  ASSERT_FALSE(image->pixmap().isNull());
  EXPECT_EQ(image->pixmap().toImage().pixelColor(4, 4).red() > 200, true);
  // Written while the window is open and used from the next row on, so the fallback is looked for
  // when a row is shown and not once at opening.
  writeJpeg(shop->file("picture/temp.jpg"), Qt::green);
  click(w, "nbNext");
  EXPECT_EQ(text(w, "DBEdit6"), "C02");
  // The label still reports that no picture was found, even though the fallback is now displayed.
  EXPECT_EQ(text(w, "Label21"), QStringLiteral("ไม่พบรูป ..."));
  ASSERT_FALSE(image->pixmap().isNull());
  EXPECT_GT(image->pixmap().toImage().pixelColor(4, 4).green(), 200);
  click(w, "nbFirst");
  ASSERT_FALSE(image->pixmap().isNull());
  EXPECT_GT(image->pixmap().toImage().pixelColor(4, 4).green(), 200);   // the fallback, not outside.jpg
  EXPECT_TRUE(d.texts().isEmpty());
  closeWindow(w);
}

// An empty result means the code is refused as a file name. The function only builds the path
// here: nothing has to exist in /shop/picture for C01 to be accepted.
TEST_F(ProductRegisterUi, PictureFileNeverLeavesItsFolder) {
  using registers::pictureFile;
  EXPECT_EQ(pictureFile("/shop/picture", "C01"), "/shop/picture/C01.jpg");
  // Three dots are an ordinary name once ".jpg" follows, so not every code with dots is turned
  // down.
  EXPECT_EQ(pictureFile("/shop/picture", "..."), "/shop/picture/....jpg");
  for (const char *bad : {".", "..", "../x", "a/../../x", "..\\x", "/etc/passwd", "c:x", "a\tb"})
    EXPECT_EQ(pictureFile("/shop/picture", bad), "") << bad;
}

// These codes are harmless as text, so checking characters is not enough: the link has to be
// followed, and its target compared with the folder.
TEST_F(ProductRegisterUi, PictureLinkLeadingOutOfTheFolderShowsTheFallback) {
  ScriptedDialogs d;
  QDir(shop->appPath()).mkpath("picture");
  writeJpeg(shop->file("picture/temp.jpg"), Qt::green);
  writeJpeg(shop->file("picture/C01.jpg"), Qt::red);
  writeJpeg(shop->file("outside.jpg"), Qt::blue);
  // L01.jpg leads out of the folder by a relative link, L02.jpg by an absolute one; L03.jpg is a
  // link to another picture of the folder.
  ASSERT_TRUE(QFile::link("../outside.jpg", shop->file("picture/L01.jpg")));
  ASSERT_TRUE(QFile::link(shop->file("outside.jpg"), shop->file("picture/L02.jpg")));
  ASSERT_TRUE(QFile::link("C01.jpg", shop->file("picture/L03.jpg")));
  for (const char *code : {"L01", "L02", "L03"}) addProduct(*shop, {code, "Linked", "6"});
  EXPECT_EQ(registers::pictureFile(shop->file("picture"), "L01"), "");
  EXPECT_EQ(registers::pictureFile(shop->file("picture"), "L02"), "");
  // A picture folder that is itself a link keeps its pictures.
  ASSERT_TRUE(QFile::link(shop->file("picture"), shop->file("linked_pictures")));
  // The folder has to be resolved as well as the file. Comparing a resolved picture with the
  // unresolved folder name would reject every picture here.
  EXPECT_NE(registers::pictureFile(shop->file("linked_pictures"), "C01"), "");
  EXPECT_NE(registers::pictureFile(shop->file("linked_pictures"), "L03"), "");
  EXPECT_EQ(registers::pictureFile(shop->file("linked_pictures"), "L01"), "");
  auto *w = openProducts(6);
  auto *image = child<QLabel>(w, "Image1");
  // Moves the window to the product and samples the picture shown. Without a picture it returns an
  // invalid colour, whose parts are all 0, so the comparisons with 200 fail instead of reading an
  // empty image.
  auto colourOf = [&](const char *code) -> QColor {
    w->list()->moveTo(w->list()->findExactNoCase("pro_no", code));
    EXPECT_EQ(text(w, "DBEdit6"), code);
    if (image->pixmap().isNull()) return {};
    return image->pixmap().toImage().pixelColor(4, 4);
  };
  for (const char *code : {"L01", "L02"}) {
    const QColor c = colourOf(code);
    EXPECT_EQ(text(w, "Label21"), QStringLiteral("ไม่พบรูป ...")) << code;
    EXPECT_GT(c.green(), 200) << code;   // temp.jpg, never outside.jpg
    EXPECT_LT(c.blue(), 100) << code;
  }
  EXPECT_GT(colourOf("L03").red(), 200);
  // Has to follow the call above, which makes L03 the current row.
  EXPECT_EQ(text(w, "Label21"), "L03.jpg");
  EXPECT_TRUE(d.texts().isEmpty());
  closeWindow(w);
}

// A copy starts in "add" with the source's values, including its code, so that code must be
// changed before the save can go through.
TEST_F(ProductRegisterUi, CopyAddKeepsTheRowAndCancelReturnsToTheRememberedRow) {
  ScriptedDialogs d;
  auto *w = openProducts(6);
  EXPECT_EQ(text(w, "DBEdit6"), "C01");
  click(w, "SpeedButton7");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(text(w, "DBEdit7"), "Coke");
  EXPECT_EQ(text(w, "DBEdit4"), "15");
  type(w, "DBEdit6", "C01");
  enter(w, "DBEdit6");
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  type(w, "DBEdit6", "C09");
  enter(w, "DBEdit6");
  click(w, "SpeedButton8");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(col(*shop, "pro_name", "C09").toString(), "Coke");
  EXPECT_DOUBLE_EQ(col(*shop, "pro_sp3", "C09").toDouble(), 15);
  // 30 and 5 come from addProduct by way of C01. A plain add would have given 0 for the buying
  // price.
  EXPECT_DOUBLE_EQ(col(*shop, "pro_bprice", "C09").toDouble(), 30);
  EXPECT_DOUBLE_EQ(col(*shop, "pro_rorder", "C09").toDouble(), 5);
  EXPECT_EQ(col(*shop, "warn_term", "C09").toString(), QStringLiteral("30 ว."));
  EXPECT_EQ(col(*shop, "pro_group", "C09").toString(), "6");
  EXPECT_EQ(text(w, "DBEdit6"), "C09");

  // A plain add keeps the warranty term of the row shown before it.
  d.clear();
  // Back to C01 first, because the warranty text is taken from the row on display when the add
  // begins.
  click(w, "nbFirst");
  click(w, "SpeedButton1");
  type(w, "DBEdit6", "W1");
  click(w, "SpeedButton8");
  EXPECT_EQ(col(*shop, "warn_term", "W1").toString(), QStringLiteral("30 ว."));

  // Cancel: no message, back on the row remembered when the edit began.
  d.clear();
  click(w, "nbFirst");
  // The second row is used on purpose: a cancel that simply jumped to the first row would
  // otherwise look correct.
  click(w, "nbNext");
  EXPECT_EQ(text(w, "DBEdit6"), "C02");
  click(w, "SpeedButton3");
  type(w, "DBEdit7", "typed");
  click(w, "SpeedButton6");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "DBEdit6"), "C02");
  EXPECT_EQ(text(w, "DBEdit7"), "coffee");
  closeWindow(w);
}

// The search panel lists all products, while the window holds only its group, so a hit in the
// panel is not necessarily a row the window can go to.
TEST_F(ProductRegisterUi, SearchByCodeOrNamePrefixCountsCaseAndStaysInTheGroup) {
  ScriptedDialogs d;
  auto *w = openProducts(6);
  auto *panel = child<QWidget>(w, "Panel7");
  click(w, "SpeedButton5");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(child<widgets::RadioGroup>(w, "RadioGroup1")->itemIndex(), 0);
  EXPECT_EQ(focusName(), "Edit5");
  type(w, "Edit5", "F");
  // Enter completes the prefix to the first match and moves on to the button that accepts it.
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit5"), "F01");
  EXPECT_EQ(focusName(), "Button12");
  click(w, "Button12");
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(text(w, "DBEdit6"), "F01");

  click(w, "SpeedButton5");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(1);
  // Names are sorted with case counted, so the capital C puts "Coke" before "coffee".
  EXPECT_EQ(w->findChild<widgets::RowList *>("List_Part")->valueAt(0, "pro_name").toString(), "Coke");
  // "co" passes over "Coke" and finds "coffee"; a search that ignored case would have stopped at
  // the first one.
  type(w, "Edit5", "co");
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit5"), "coffee");
  click(w, "Button12");
  EXPECT_EQ(text(w, "DBEdit6"), "C02");

  // Rice is listed by the panel, but it is not in this group's window: the row stays.
  click(w, "SpeedButton5");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(1);
  type(w, "Edit5", "Ri");
  enter(w, "Edit5");
  EXPECT_EQ(text(w, "Edit5"), "Rice");
  click(w, "Button12");
  EXPECT_EQ(text(w, "DBEdit6"), "C02");
  closeWindow(w);
}

TEST_F(ProductRegisterUi, EnterWalksTheBoxesAndTheSelectorsFollowTheMode) {
  ScriptedDialogs d;
  auto *w = openProducts(6);
  click(w, "SpeedButton3");
  // The commission box is missing from this walk, because it belongs to group 0 only.
  const QStringList order = {"DBEdit6", "DBEdit7", "DBEdit2", "ComboBox1", "DBEdit1", "ComboBox2", "DBEdit4", "DBEdit3",
                             "DBEdit6"};
  box(w, "DBEdit6")->setFocus();
  for (int i = 0; i + 1 < order.size(); ++i) {
    enter(w, order[i]);
    EXPECT_EQ(focusName(), order[i + 1]) << i;
  }
  // While editing, the selector writes its index into the group box. Cancelling brings back the 6
  // of the stored row.
  combo(w, "ComboBox1")->setCurrentIndex(8);
  EXPECT_EQ(text(w, "DBEdit14"), "8");
  click(w, "SpeedButton6");
  EXPECT_EQ(text(w, "DBEdit14"), "6");
  // In mode "normal" a selector goes back to the row's value.
  combo(w, "ComboBox1")->setCurrentIndex(2);
  // The selector stays usable in "normal" but jumps back at once, so browsing cannot show a group
  // that the row does not have.
  EXPECT_EQ(combo(w, "ComboBox1")->currentIndex(), 6);
  combo(w, "ComboBox2")->setCurrentIndex(0);
  EXPECT_EQ(combo(w, "ComboBox2")->currentIndex(), 1);
  EXPECT_EQ(text(w, "DBEdit14"), "6");
  closeWindow(w);
}

TEST_F(ProductRegisterUi, CommissionBelongsToGroupZeroAndIsChecked) {
  ScriptedDialogs d;
  // Group 6 comes first, to show that the box is hidden outside group 0.
  auto *other = openProducts(6);
  EXPECT_FALSE(child<QWidget>(other, "Edit2")->isVisibleTo(other));
  closeWindow(other);
  addProduct(*shop, {"SV1", "Massage", "0"});
  auto *w = openProducts(0);
  EXPECT_TRUE(child<QWidget>(w, "Edit2")->isVisibleTo(w));
  EXPECT_EQ(text(w, "Label24"), QStringLiteral("บริการ"));
  click(w, "SpeedButton3");
  type(w, "DBEdit4", "300");
  enter(w, "DBEdit4");
  EXPECT_EQ(focusName(), "Edit2");
  // A negative commission is reported and holds the focus, so Enter cannot move on past it.
  type(w, "Edit2", "-5");
  enter(w, "Edit2");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูลตัวเลขผิด..."));
  EXPECT_EQ(focusName(), "Edit2");
  type(w, "Edit2", "abc");
  // Leaving with Tab takes another path than Enter: text that is no number is replaced by "0".
  box(w, "DBEdit3")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(text(w, "Edit2"), "0");
  type(w, "Edit2", "25");
  click(w, "SpeedButton8");
  EXPECT_EQ(w->mode(), "normal");
  // addProduct stored a commission of 2, so 25 can only come from this save.
  EXPECT_DOUBLE_EQ(col(*shop, "pro_com", "SV1").toDouble(), 25);
  EXPECT_DOUBLE_EQ(col(*shop, "pro_sp4", "SV1").toDouble(), 300);
  closeWindow(w);
}

// One label button accepts nothing but a valid thirteen-digit code. 8850999320014 passes: 33 + 3 x
// 21 = 96, and 4 is missing to 100.
TEST_F(ProductRegisterUi, LabelButtonsCheckTheCodeAndPreviewTheirSheet) {
  ScriptedDialogs d;
  ReportCapture cap;
  addProduct(*shop, {"8850999320014", "EAN item", "6"});
  addProduct(*shop, {"885099932001", "Twelve", "6"});
  auto *w = openProducts(6);
  // Digits sort before letters: the twelve-digit code comes first.
  EXPECT_EQ(text(w, "DBEdit6"), "885099932001");
  click(w, "Button1");
  EXPECT_EQ(d.last(), QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"));
  d.clear();
  click(w, "nbNext");
  EXPECT_EQ(text(w, "DBEdit6"), "8850999320014");
  // The refused press must not have produced a sheet, so that the two counted below come from the
  // two presses that follow.
  EXPECT_TRUE(report::Capture::entries().empty());
  click(w, "Button1");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_EQ(text(w, "DBEdit6"), "8850999320014");
  ASSERT_EQ(report::Capture::entries().size(), 2u);
  EXPECT_EQ(report::Capture::entries()[0].document.text("QRLabel1"), "EAN item");
  // Objects released with deleteLater go only when their event is handled. Sending those events
  // here lets the next lines check that neither label window is left behind.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(windows::instance("Tpbarcode13"), nullptr);
  EXPECT_EQ(windows::instance("Tpbarcode128"), nullptr);
  closeWindow(w);
}

TEST_F(ProductRegisterUi, AttributesOfTheRowsGroupAreListed) {
  ScriptedDialogs d;
  // Empties the table first, so that the row counts below depend only on the three rows inserted
  // here.
  shop->exec("delete from product1");
  shop->exec("insert into product1 (pro_group, pro_type, attrib) values ('6', '0', 'no ice'), ('6', '0', 'less sugar'), "
             "('1', '0', 'spicy')");
  // The all-products window, so that moving from C01 in group 6 to R01 in group 1 changes the
  // attribute list within one window.
  auto *w = openProducts(15);
  auto *attribs = child<QTableView>(w, "DBGrid1");
  EXPECT_EQ(text(w, "DBEdit6"), "C01");
  EXPECT_EQ(attribs->model()->rowCount(), 2);
  click(w, "nbLast");
  EXPECT_EQ(text(w, "DBEdit6"), "R01");
  ASSERT_EQ(attribs->model()->rowCount(), 1);
  EXPECT_EQ(attribs->model()->index(0, 0).data().toString(), "spicy");
  closeWindow(w);
}

TEST_F(ProductRegisterUi, MenuItemsOpenOneWindowPerGroup) {
  ScriptedDialogs d;
  // Set before the main window exists, so the empty function is already in place for its whole
  // life.
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  main.mmmenu_food6Click();
  auto *drinks = qobject_cast<TRef_Part_Sql *>(windows::instance("TRef_Part_Sql"));
  ASSERT_NE(drinks, nullptr);
  main.N092Click();
  // The lookup by class name now finds the newer window, which is why the first pointer was
  // fetched before the second menu call.
  auto *all = qobject_cast<TRef_Part_Sql *>(windows::instance("TRef_Part_Sql"));
  ASSERT_NE(all, nullptr);
  ASSERT_NE(all, drinks);
  // Each window keeps the group it was opened for.
  EXPECT_EQ(drinks->partGroup(), 6);
  EXPECT_EQ(all->partGroup(), 15);
  // Both windows re-read their lists after the global group has moved on to 15. If they read the
  // global again, the drinks window would show 4 products instead of its 3.
  drinks->FormActivate();
  all->FormActivate();
  EXPECT_EQ(drinks->list()->count(), 3);
  EXPECT_EQ(all->list()->count(), 4);
  EXPECT_EQ(drinks->windowTitle(), QStringLiteral("เครื่องดื่ม"));
  EXPECT_EQ(all->windowTitle(), QStringLiteral(" ทะเบียน สินค้า อะไหล่ และค่าบริการ"));
  closeWindow(drinks);
  closeWindow(all);
}

} // namespace
