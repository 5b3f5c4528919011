// The ordering screen's item panel tools as the staff use them: the picture buttons of a group
// with their fallback pictures, the attribute page by type, the item keypad and the box it serves,
// cancelling an ordered item, hiding the panel and the lines page; the table choice (also a table
// already in use), the place's own charge after a timed bill has run out, the ticket of a line.
#include "food_wide_test_util.h"

#include "front/item_panel_tools.h"
#include "front/picture_buttons.h"
#include "front/front_messages.h"
#include "platform/report/report.h"

#include <QDateEdit>
#include <QDir>
#include <QTimeEdit>
#include <QFile>
#include <QImage>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace fwtest;

namespace {

const QString kNotFound = QStringLiteral("ไม่พบข้อมูลนี้...");

QString one(TestShop &s, const QString &sql) { return s.scalar(sql).toString(); }

front::ItemPanelTools *tools(Tfood_wide *w) { return w->findChild<front::ItemPanelTools *>(); }

QComboBox *tableBox(Tfood_wide *w) { return child<QComboBox>(w, "ComboBox2"); }

QString openBill(Tfood_wide *w, const QString &table) {
  click(w, "SpeedButton1");
  tableBox(w)->setEditText(table);
  typeEnter(w, "Edit2", "0000001");
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("สมชาย"));
  click(w, "Button88");
  return text(w, "DBEdit2");
}

void baseRows(TestShop &s) {
  addCustomer(s, "0000001", QStringLiteral("ลูกค้าทั่วไป"));
  addStaff(s, "S01", QStringLiteral("สมชาย"));
}

// The colour in the middle of the picture a label shows (invalid when it shows none).
QColor shownColour(QLabel *l) {
  const QPixmap pm = l->pixmap();
  if (pm.isNull()) return {};
  return pm.toImage().pixelColor(pm.width() / 2, pm.height() / 2);
}

void writePicture(TestShop &s, const QString &file, QColor c) {
  QImage img(82, 63, QImage::Format_RGB32);
  img.fill(c);
  ASSERT_TRUE(img.save(s.file(file), "JPG", 95)) << file.toStdString();
}

bool near(QColor a, QColor b) {
  return a.isValid() && std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
         std::abs(a.blue() - b.blue()) < 12;
}

// A pick of a group from the drop-down list, as the staff make it.
void chooseGroup(Tfood_wide *w, int g) {
  chooser(w)->setItemIndex(g);
  Q_EMIT chooser(w)->activated(g);
  settle();
}

void clickPicture(Tfood_wide *w, int n) {
  auto *img = child<QLabel>(w, QStringLiteral("Image%1").arg(n));
  ASSERT_NE(img, nullptr);
  QTest::mouseClick(img, Qt::LeftButton);
  settle();
}

// The screen's tests start on a shop with the walk-in customer and one staff member, the boxes
// scripted; each test lays in its own rows and then opens the screen.
template <class Base>
class PanelFixture : public ScreenFixture<Base> {
protected:
  void SetUp() override {
    ScreenFixture<Base>::SetUp();
    if (this->shop) baseRows(*this->shop);
  }
};
class Attributes : public PanelFixture<testing::Test> {};
class ItemKeypad : public PanelFixture<testing::Test> {};
class PanelTools : public PanelFixture<testing::Test> {};
class PictureButtons : public PanelFixture<testing::Test> {};
class ServiceTickets : public PanelFixture<testing::Test> {};
class TableChoice : public PanelFixture<testing::Test> {};

// A picture read once is kept for its frame, but a file replaced on disk is read anew and a file
// removed is no longer shown.
TEST(PictureFiles, AReplacedOrRemovedFileIsReadAnew) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("001.jpg");
  // Each file is stamped with its own time of change: two writes within one tick of the file
  // system's clock would otherwise carry the same time.
  auto write = [&](QColor c, int w, int secondsAgo) {
    QImage img(w, 30, QImage::Format_RGB32);
    img.fill(c);
    ASSERT_TRUE(img.save(path, "PNG"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
  };
  const QSize frame(58, 45);
  write(Qt::red, 40, 120);
  EXPECT_EQ(front::pictures::readPicture(path, frame).toImage().pixelColor(10, 10), QColor(Qt::red));
  write(Qt::blue, 41, 60);
  EXPECT_EQ(front::pictures::readPicture(path, frame).toImage().pixelColor(10, 10), QColor(Qt::blue));
  QFile::remove(path);
  EXPECT_TRUE(front::pictures::readPicture(path, frame).isNull());
}

TEST(PictureFiles, NamesFollowTheGroupAndThePosition) {
  namespace p = front::pictures;
  struct Case {
    int group, button;
    const char *file;
  };
  for (const Case &c : {Case{3, 1, "pict_button/061.jpg"}, Case{9, 20, "pict_button/200.jpg"},
                        Case{0, 7, "pict_button/007.jpg"}, Case{1, 20, "pict_button/040.jpg"}})
    EXPECT_EQ(p::buttonPictureFile(c.group, c.button), QString::fromLatin1(c.file)) << c.group << "/" << c.button;
  EXPECT_EQ(p::groupPictureFile(0), "pict_group/pict_group_food0.jpg");
  EXPECT_EQ(p::groupPictureFile(9), "pict_group/pict_group_food9.jpg");
  EXPECT_EQ(p::groupFallbackFile(), "pict_group/temp.jpg");
  EXPECT_EQ(p::buttonFallbackFile(), "pict_button/temp.jpg");
}

TEST_F(PictureButtons, OwnPicturesFallbacksAndTheProductsTheySell) {
  auto &s = shop;
  addProduct(*s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  addProduct(*s, "X09", QStringLiteral("ยำวุ้นเส้น"), "2", 70);   // moved to group 2 after being placed
  s->exec("update declare_product set de_pro_no = 'A01' where de_group = '1' and de_show = '1'");
  s->exec("update declare_product set de_pro_no = '' where de_group = '1' and de_show = '2'");
  s->exec("update declare_product set de_pro_no = 'X09' where de_group = '1' and de_show = '3'");
  s->exec("update declare_product set de_pro_no = 'X09' where de_group = '2' and de_show = '20'");
  // Group 1: its first button has a picture, the group none (its fallback shows).
  writePicture(*s, "pict_button/021.jpg", Qt::red);
  QFile::remove(s->file("pict_group/pict_group_food1.jpg"));
  writePicture(*s, "pict_group/temp.jpg", Qt::blue);
  writePicture(*s, "pict_button/temp.jpg", Qt::green);
  ASSERT_TRUE(open());
  front::ItemPanelTools *t = tools(w);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(chooser(w)->count(), 10);
  openBill(w, "3");
  click(w, "BitBtn1");
  ASSERT_TRUE(shown(w, "Panel8"));
  EXPECT_TRUE(near(shownColour(t->Image101), Qt::blue));   // group 0: the fallback group picture

  chooseGroup(w, 1);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_TRUE(near(shownColour(t->Image101), Qt::blue));
  EXPECT_TRUE(near(shownColour(t->Image[0]), Qt::red));
  for (int n = 2; n <= 20; ++n) EXPECT_TRUE(near(shownColour(t->Image[n - 1]), Qt::green)) << n;
  EXPECT_EQ(text(w, "DBEdit19"), "1");
  EXPECT_EQ(focusName(), "MaskEdit1");

  // Button 1 sells its product: quantity 1, discount 0, the focus in the quantity box.
  child<QLineEdit>(w, "Edit5")->setText("7");
  clickPicture(w, 1);
  EXPECT_EQ(text(w, "MaskEdit1"), "A01");
  EXPECT_EQ(text(w, "Edit5"), "1");
  EXPECT_EQ(text(w, "Edit6"), "0");
  EXPECT_EQ(text(w, "Edit10"), "60");
  EXPECT_EQ(focusName(), "Edit5");
  // An empty place and a product of another group are not found; the line keeps what it had.
  for (int n : {2, 3}) {
    d.clear();
    clickPicture(w, n);
    EXPECT_EQ(d.texts(), QStringList{kNotFound}) << n;
    EXPECT_EQ(text(w, "MaskEdit1"), "") << n;
    EXPECT_EQ(focusName(), "MaskEdit1") << n;
    EXPECT_EQ(text(w, "Edit10"), "60") << n;
  }
  // Searching by name, the button puts the product's name into the product box.
  radio(w, "RadioGroup1")->setItemIndex(1);
  settle();
  clickPicture(w, 1);
  EXPECT_EQ(text(w, "MaskEdit1"), QStringLiteral("ข้าวผัดกุ้ง"));
  click(w, "Button2");
  EXPECT_EQ(one(*s, "select pro_no from invoice1"), "A01");
  // A code typed from another group moves the chooser there, and the pictures follow it.
  radio(w, "RadioGroup1")->setItemIndex(0);
  settle();
  typeEnter(w, "MaskEdit1", "X09");
  EXPECT_EQ(chooser(w)->itemIndex(), 2);
  EXPECT_TRUE(near(shownColour(t->Image[0]), Qt::green));
  click(w, "Button2");
  radio(w, "RadioGroup1")->setItemIndex(1);
  settle();

  // With only the button fallback there, group 2 shows it on every button and still sells.
  d.clear();
  chooseGroup(w, 2);
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(near(shownColour(t->Image[n - 1]), Qt::green)) << n;
  clickPicture(w, 20);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(text(w, "MaskEdit1"), QStringLiteral("ยำวุ้นเส้น"));

  // A missing fallback: the error box, the reload stops there, the later pictures and the group
  // box stay as they were.
  writePicture(*s, "pict_button/061.jpg", Qt::yellow);
  writePicture(*s, "pict_button/062.jpg", Qt::yellow);
  chooseGroup(w, 3);
  ASSERT_TRUE(near(shownColour(t->Image[1]), Qt::yellow));
  QFile::remove(s->file("pict_button/temp.jpg"));
  QFile::remove(s->file("pict_button/021.jpg"));
  d.clear();
  chooseGroup(w, 1);
  ASSERT_EQ(d.texts().size(), 1);
  EXPECT_TRUE(d.texts().first().contains("temp.jpg")) << d.texts().first().toStdString();
  EXPECT_TRUE(near(shownColour(t->Image[1]), Qt::yellow));
  EXPECT_EQ(text(w, "DBEdit19"), "3");
  // The product list is already that of group 1.
  EXPECT_EQ(w->q_product->str("pro_no"), "A01");
}

TEST_F(PictureButtons, FewerGroupNamesStillGiveTenGroups) {
  auto &s = shop;
  s->exec("delete from menu_food where food_no >= 7");
  addProduct(*s, "B01", QStringLiteral("เบียร์"), "8", 90);
  ASSERT_TRUE(open());
  ASSERT_EQ(chooser(w)->count(), 10);
  EXPECT_EQ(chooser(w)->items().value(6), one(*s, "select food_name from menu_food where food_no = 6"));
  for (int g = 7; g <= 9; ++g) EXPECT_EQ(chooser(w)->items().value(g), "") << g;
  openBill(w, "3");
  click(w, "BitBtn1");
  chooseGroup(w, 8);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(w->q_product->count(), 1);
  EXPECT_EQ(w->q_product->str("pro_no"), "B01");
  EXPECT_FALSE(tools(w)->Image[0]->pixmap().isNull());
}

TEST_F(ItemKeypad, EachBoxStartsTheKeypadAndEnterMovesOn) {
  auto &s = shop;
  addProduct(*s, "101", QStringLiteral("ข้าวมันไก่"), "1", 120);
  addProduct(*s, "201", QStringLiteral("แกงส้ม"), "2", 80);
  ASSERT_TRUE(open());
  front::ItemPanelTools *t = tools(w);
  openBill(w, "3");
  click(w, "BitBtn1");
  chooseGroup(w, 1);
  auto keys = [&](const QString &presses) {
    static const QHash<QChar, QString> names = {{'1', "Button32"}, {'2', "Button33"}, {'3', "Button34"},
                                                {'4', "Button26"}, {'5', "Button27"}, {'6', "Button28"},
                                                {'7', "Button23"}, {'8', "Button24"}, {'9', "Button25"},
                                                {'0', "Button36"}, {'C', "Button35"}, {'E', "Button37"}};
    for (QChar c : presses) click(w, names.value(c));
  };
  EXPECT_EQ(t->keypadTarget(), 1);
  keys("101");
  EXPECT_EQ(text(w, "MaskEdit1"), "101");
  keys("E");
  EXPECT_EQ(focusName(), "Edit5");
  EXPECT_EQ(t->keypadTarget(), 2);
  EXPECT_EQ(text(w, "Edit10"), "120");
  // No digit: the quantity is 1. The price box then starts from the price shown.
  keys("E");
  EXPECT_EQ(text(w, "Edit5"), "1");
  EXPECT_EQ(focusName(), "Edit10");
  keys("5");
  EXPECT_EQ(text(w, "Edit10"), "1205");
  keys("C");
  EXPECT_EQ(text(w, "Edit10"), "");
  EXPECT_EQ(t->keypadText(), "");
  keys("90E");
  EXPECT_EQ(focusName(), "Edit6");
  keys("5");
  EXPECT_EQ(text(w, "Edit6"), "05");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  keys("E");   // the discount's ENTER accepts the line
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  ASSERT_EQ(one(*s, "select count(*) from invoice1"), "1");
  EXPECT_EQ(one(*s, "select pro_no from invoice1"), "101");
  EXPECT_EQ(s->scalar("select unit_price from invoice1").toDouble(), 90);
  EXPECT_EQ(s->scalar("select discount from invoice1").toDouble(), 5);
  EXPECT_EQ(s->scalar("select pro_qty from invoice1").toDouble(), 1);

  // The next line: a typed quantity, and a code of another group is not found.
  EXPECT_EQ(focusName(), "MaskEdit1");
  keys("201E");
  EXPECT_EQ(d.texts(), QStringList{kNotFound});
  EXPECT_EQ(text(w, "MaskEdit1"), "");
  EXPECT_EQ(focusName(), "MaskEdit1");
  d.clear();
  keys("101E3E");
  EXPECT_EQ(text(w, "Edit5"), "3");
  EXPECT_EQ(focusName(), "Edit10");
  // A box typed on the keyboard is served as well: the price box entered afresh starts from it.
  type(w, "Edit6", "");
  child<QLineEdit>(w, "Edit10")->setFocus();
  settle();
  EXPECT_EQ(t->keypadText(), text(w, "Edit10"));
}

TEST_F(Attributes, ListsByTypeAddedOneAfterAnotherAndDropped) {
  auto &s = shop;
  addProduct(*s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  struct Attr {
    const char *group, *type, *attrib;
  };
  for (const Attr &a : {Attr{"1", "0", "ไม่ใส่ผัก"}, Attr{"1", "1", "เพิ่มไข่ดาว"}, Attr{"1", "2", "ห่อกลับบ้าน"},
                        Attr{"1", "2", "แยกน้ำ"}, Attr{"2", "2", "ของกลุ่มอื่น"}})
    s->exec("insert into product1 (pro_group, pro_type, attrib) values (:g, :t, :a)",
            {{":g", a.group}, {":t", a.type}, {":a", QString::fromUtf8(a.attrib)}});
  ASSERT_TRUE(open());
  front::ItemPanelTools *t = tools(w);
  openBill(w, "3");
  click(w, "BitBtn1");
  chooseGroup(w, 1);
  typeEnter(w, "MaskEdit1", "A01");
  auto listed = [&] {
    QStringList out;
    for (int i = 0; i < t->q_attrib->count(); ++i) out << t->q_attrib->valueAt(i, "attrib").toString();
    return out;
  };
  auto sorted = [](QStringList l) {
    l.sort();
    return l;
  };

  click(w, "Button21");
  EXPECT_EQ(t->PageControl3->currentWidget(), t->Tab_free);
  EXPECT_EQ(listed(), sorted({QStringLiteral("ห่อกลับบ้าน"), QStringLiteral("แยกน้ำ")}));   // "ทั่วไป" first
  EXPECT_EQ(focusName(), "DBGrid5");
  // The item entry does not react meanwhile.
  for (const char *name : {"MaskEdit1", "Edit5", "Edit7", "Edit10", "Edit6", "RadioGroup5", "RadioGroup1", "Image1",
                           "Image20", "DBGrid3"})
    EXPECT_FALSE(enabled(w, name)) << name;
  clickPicture(w, 1);
  EXPECT_EQ(text(w, "MaskEdit1"), "A01");
  struct Type {
    const char *button;
    QStringList want;
  };
  for (const Type &ty : {Type{"btn_not_attrib", {QStringLiteral("ไม่ใส่ผัก")}},
                         Type{"btn_add_attrib", {QStringLiteral("เพิ่มไข่ดาว")}},
                         Type{"btn_attrib", sorted({QStringLiteral("ห่อกลับบ้าน"), QStringLiteral("แยกน้ำ")})}}) {
    click(w, ty.button);
    EXPECT_EQ(listed(), ty.want) << ty.button;
  }
  // A first and then a second request.
  t->q_attrib->moveTo(t->q_attrib->findRow("attrib", QStringLiteral("แยกน้ำ")));
  enter(w, "DBGrid5");
  EXPECT_EQ(focusName(), "Button44");
  click(w, "Button44");
  EXPECT_EQ(t->PageControl3->currentWidget(), t->Tab_Product);
  EXPECT_EQ(text(w, "DBEdit17"), QStringLiteral("แยกน้ำ"));
  EXPECT_TRUE(enabled(w, "Edit5"));
  EXPECT_TRUE(enabled(w, "Image1"));
  EXPECT_TRUE(enabled(w, "DBGrid3"));
  click(w, "Button21");
  click(w, "btn_not_attrib");
  click(w, "Button44");
  EXPECT_EQ(text(w, "DBEdit17"), QStringLiteral("แยกน้ำ-ไม่ใส่ผัก"));
  // Back without using the list, and a drop answered No: unchanged.
  click(w, "Button21");
  click(w, "Button31");
  EXPECT_EQ(text(w, "DBEdit17"), QStringLiteral("แยกน้ำ-ไม่ใส่ผัก"));
  EXPECT_TRUE(enabled(w, "MaskEdit1"));
  d.clear();
  dlg::Script::queueButton(dlg::No);
  click(w, "Button29");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยืนยันการลบรายการคุณสมบัติ .. ")});
  EXPECT_EQ(text(w, "DBEdit17"), QStringLiteral("แยกน้ำ-ไม่ใส่ผัก"));
  click(w, "Button2");
  EXPECT_EQ(one(*s, "select attrib from invoice1"), QStringLiteral("แยกน้ำ-ไม่ใส่ผัก"));
  // The next line's request dropped with Yes.
  typeEnter(w, "MaskEdit1", "A01");
  child<QLineEdit>(w, "DBEdit17")->setText(QStringLiteral("ไม่เผ็ด"));
  dlg::Script::queueButton(dlg::Yes);
  click(w, "Button29");
  EXPECT_EQ(text(w, "DBEdit17"), "");
  EXPECT_TRUE(enabled(w, "Edit6"));
}

TEST_F(PanelTools, CancelAnOrderHideAndShowThePanelTheLinesPageAndALinesRequest) {
  auto &s = shop;
  addProduct(*s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  ASSERT_TRUE(open());
  openBill(w, "3");
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "A01");
  child<QLineEdit>(w, "DBEdit17")->setText(QStringLiteral("ไม่เผ็ด"));
  click(w, "Button2");
  // "ยกเลิกการสั่ง": quantity 0, the request "ยกเลิก", served; "ตกลง" stores it.
  typeEnter(w, "MaskEdit1", "A01");
  click(w, "Button54");
  EXPECT_EQ(text(w, "Edit5"), "0");
  EXPECT_EQ(text(w, "DBEdit17"), QStringLiteral("ยกเลิก"));
  EXPECT_EQ(radio(w, "RadioGroup6")->itemIndex(), 2);
  EXPECT_EQ(focusName(), "Button2");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  db::Query q(s->conn(), "select pro_qty, attrib, fg_send from invoice1 order by auto");
  q.open();
  q.next();
  EXPECT_EQ(q.value("pro_qty").toDouble(), 0);
  EXPECT_EQ(q.str("attrib"), QStringLiteral("ยกเลิก"));
  EXPECT_EQ(q.str("fg_send"), "2");

  // Hiding the panel while a line is entered, and showing it again.
  EXPECT_FALSE(shown(w, "BitBtn7"));
  click(w, "BitBtn8");
  EXPECT_FALSE(shown(w, "Panel8"));
  EXPECT_TRUE(shown(w, "BitBtn7"));
  EXPECT_EQ(w->line_mode, "add");
  click(w, "BitBtn7");
  EXPECT_TRUE(shown(w, "Panel8"));
  click(w, "Button1");
  EXPECT_FALSE(shown(w, "BitBtn8"));
  click(w, "BitBtn7");   // nothing to show once the line is finished
  EXPECT_FALSE(shown(w, "Panel8"));

  // The lines page names the place.
  click(w, "BitBtn9");
  EXPECT_EQ(page(w), "product_seek");
  EXPECT_FALSE(shown(w, "Panel2"));
  EXPECT_EQ(text(w, "Label15"), QStringLiteral("โต๊ะที่ใช้งาน 3"));
  EXPECT_EQ(child<QTableView>(w, "DBGrid6")->model()->rowCount(), 2);
  click(w, "Button30");
  EXPECT_EQ(page(w), "TabSheet1");
  EXPECT_TRUE(shown(w, "Panel2"));

  // A double-click on a line shows its name and request; without a request the name alone.
  for (int row : {0, 1}) {
    d.clear();
    w->q_detail->moveTo(row);
    tools(w)->DBGrid2DblClick();
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้าวผัดกุ้ง \n\n") + (row == 0 ? QStringLiteral("ไม่เผ็ด")
                                                                                      : QStringLiteral("ยกเลิก"))});
  }
  s->exec("update invoice1 set attrib = ''");
  tableBox(w)->setEditText("3");
  enter(w, "ComboBox2");
  d.clear();
  tools(w)->DBGrid2DblClick();
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้าวผัดกุ้ง \n\n")});
}

TEST_F(TableChoice, ChoosingFromTheListLoadsTheBillAndATableInUseIsRefusedForANewBill) {
  auto &s = shop;
  ASSERT_TRUE(open());
  const QString bill3 = openBill(w, "3");
  const QString bill5 = openBill(w, "5");
  ASSERT_EQ(one(*s, "select count(*) from invoice"), "2");
  // Browsing: the in-use tables are listed; a pick loads that table's bill.
  const int at = tableBox(w)->findText("3");
  ASSERT_GE(at, 0);
  tableBox(w)->setCurrentIndex(at);
  Q_EMIT tableBox(w)->activated(at);
  settle();
  EXPECT_EQ(text(w, "DBEdit2"), bill3);
  EXPECT_EQ(focusName(), "Edit2");
  // A table with no bill loads none: the header is emptied and the close is off.
  tableBox(w)->setEditText("9");
  enter(w, "ComboBox2");
  EXPECT_EQ(text(w, "DBEdit2"), "");
  EXPECT_EQ(text(w, "ComboBox2"), "");
  EXPECT_FALSE(enabled(w, "Button12"));

  // A new bill offers the free tables only; a table in use typed into the box is refused.
  click(w, "SpeedButton1");
  EXPECT_EQ(tableBox(w)->findText("3"), -1);
  EXPECT_EQ(tableBox(w)->findText("5"), -1);
  tableBox(w)->setEditText("5");
  typeEnter(w, "Edit2", "0000001");
  child<QComboBox>(w, "ComboBox3")->setEditText(QStringLiteral("สมชาย"));
  d.clear();
  click(w, "Button88");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")});
  EXPECT_EQ(one(*s, "select count(*) from invoice"), "2");
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_EQ(one(*s, "select count(*) from invoice where accessory_no = '5'"), "1");
  // A free table picked from the list keeps the new bill and saves.
  const int free = tableBox(w)->findText("7");
  ASSERT_GE(free, 0);
  tableBox(w)->setCurrentIndex(free);
  Q_EMIT tableBox(w)->activated(free);
  settle();
  EXPECT_EQ(w->header_mode, "add");
  EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
  d.clear();
  click(w, "Button88");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  EXPECT_EQ(one(*s, "select count(*) from invoice where accessory_no = '7' and fg_clear = '1'"), "1");
  EXPECT_EQ(one(*s, "select fg_use from accessory_food where accessory_no = '7'"), "1");
  EXPECT_NE(text(w, "DBEdit2"), bill5);
}

// A timed bill runs out, its place is picked from the expired list, and the use of the place is
// charged through the device line: after a product with no stock, and for two periods.
class TimedCharge : public PanelFixture<ShopTest> {};

TEST_P(TimedCharge, ATimedBillFromStartToExpiryThenItsChargeThroughTheDeviceLine) {
  auto &s = shop;
  s->exec("update tavinsys set timmer = '1'");
  s->exec("update accessory_food set acc_price1 = 150, accessory_name = :n where accessory_no = '7'",
          {{":n", QStringLiteral("ห้องวีไอพี")}});
  addProduct(*s, "B01", QStringLiteral("เบียร์"), "8", 90, "1", 0);   // kept in stock, none left
  ASSERT_TRUE(open());
  const QString bill = openBill(w, "7");
  ASSERT_FALSE(bill.startsWith("TEMP"));
  EXPECT_FALSE(enabled(w, "Button49"));   // only for a new line on the open panel

  // A period of 1 hour 30 minutes from a start two hours ago, through the timing dialog.
  const QDateTime start = QDateTime::currentDateTime().addSecs(-7200);
  child<QDateEdit>(w, "DateTimePicker1")->setDate(start.date());
  child<QTimeEdit>(w, "DateTimePicker3")->setTime(start.time());
  click(w, "Button43");
  QWidget *dialog = windows::instance("Tinput_time");
  ASSERT_NE(dialog, nullptr);
  click(dialog, "Button14");
  click(dialog, "Button6");
  click(dialog, "Button2");
  settle();
  // Back to the screen from the timing dialog's own window.
  m->main->activateWindow();
  QTest::qWait(1);
  EXPECT_EQ(s->scalar("select time_all from invoice").toDouble(), 5400);
  EXPECT_EQ(text(w, "Edit19"), "01:30:00");
  w->Timer2Timer();
  EXPECT_EQ(one(*s, "select fg_expire from invoice"), "1");
  w->Timer1Timer();
  ASSERT_EQ(w->query_expire->count(), 1);
  EXPECT_EQ(text(w, "Label67"), "--:--:--");

  // The expired place picked from its list, while browsing another table.
  tableBox(w)->setEditText("");
  enter(w, "ComboBox2");
  ASSERT_EQ(text(w, "DBEdit2"), "");
  w->query_expire->moveTo(0);
  tools(w)->DBGrid8CellClick();
  EXPECT_EQ(text(w, "DBEdit2"), bill);
  EXPECT_EQ(text(w, "ComboBox2"), "7");

  // Right after a product with no stock, the place's charge.
  click(w, "BitBtn1");
  typeEnter(w, "MaskEdit1", "B01");
  EXPECT_EQ(text(w, "Edit1"), "0");
  ASSERT_TRUE(enabled(w, "Button49"));
  click(w, "Button49");
  const QString name = QStringLiteral("ใช้งาน โต๊ะ  7 จำนวน : 01:30:00");
  EXPECT_EQ(text(w, "Label34"), name);
  EXPECT_TRUE(shown(w, "Label34"));
  EXPECT_EQ(text(w, "MaskEdit1"), QStringLiteral("ห้องวีไอพี"));
  EXPECT_EQ(radio(w, "RadioGroup1")->itemIndex(), 1);
  EXPECT_EQ(text(w, "Edit1"), "1");
  EXPECT_EQ(text(w, "Edit5"), "1");
  EXPECT_EQ(text(w, "Edit7"), QStringLiteral("ห้อง"));
  EXPECT_EQ(text(w, "Edit10"), "150");
  EXPECT_EQ(text(w, "Edit6"), "0");
  EXPECT_EQ(text(w, "DBEdit19"), "");
  EXPECT_FALSE(enabled(w, "DBGrid3"));
  EXPECT_EQ(focusName(), "Button2");
  d.clear();
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  // Two periods on the next device line.
  click(w, "Button49");
  type(w, "Edit5", "2");
  click(w, "Button2");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  click(w, "Button1");

  db::Query q(s->conn(), "select pro_no, pro_name, pro_group, pro_type, pro_qty, pro_unit, unit_price, total, "
                         "stk_post, cut_stock, tax_rate, accessory_no from invoice1 where inv_no = :n order by auto");
  q.bind(":n", bill);
  q.open();
  for (double qty : {1.0, 2.0}) {
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.str("pro_no"), "7");
    EXPECT_EQ(q.str("pro_name"), name);
    EXPECT_EQ(q.str("pro_group"), "99");
    EXPECT_EQ(q.value("pro_type").toInt(), 1);
    EXPECT_EQ(q.value("pro_qty").toDouble(), qty);
    EXPECT_EQ(q.str("pro_unit"), QStringLiteral("ห้อง"));
    EXPECT_EQ(q.value("unit_price").toDouble(), 150);
    EXPECT_EQ(q.value("total").toDouble(), 150 * qty);
    EXPECT_EQ(q.value("stk_post").toInt(), 0);
    EXPECT_EQ(q.str("cut_stock"), "");
    EXPECT_EQ(q.value("tax_rate").toDouble(), 7);
    EXPECT_EQ(q.str("accessory_no"), "7");
    q.next();
  }
  EXPECT_TRUE(q.eof());
  EXPECT_EQ(s->scalar("select total from invoice where inv_no = :n", {{":n", bill}}).toDouble(), 450);
  EXPECT_EQ(text(w, "Panel3"), "450.00");
}

VELMORA_BOTH_ENGINES(TimedCharge);

TEST_F(ServiceTickets, TheTicketButtonFollowsAFoodLineAndTheLayoutAndViewSettings) {
  auto &s = shop;
  addProduct(*s, "M01", QStringLiteral("นวดแผนไทย"), "0", 300);
  addProduct(*s, "A01", QStringLiteral("ข้าวผัดกุ้ง"), "1", 60);
  ASSERT_TRUE(open());
  openBill(w, "3");
  for (const char *code : {"M01", "A01"}) {
    click(w, "BitBtn1");
    typeEnter(w, "MaskEdit1", code);
    click(w, "Button2");
    click(w, "Button1");
  }
  auto *grid = child<QTableView>(w, "DBGrid2");
  auto clickRow = [&](int row) {
    const QModelIndex idx = grid->model()->index(row, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(idx).center());
    settle();
  };
  clickRow(1);
  EXPECT_EQ(w->q_detail->str("pro_no"), "A01");
  EXPECT_FALSE(enabled(w, "Button50"));
  clickRow(0);
  EXPECT_EQ(w->q_detail->str("pro_no"), "M01");
  ASSERT_TRUE(enabled(w, "Button50"));
  const qlonglong key = w->q_detail->value("auto").toLongLong();

  struct Case {
    const char *line3, *view1;
    int prints;
    const char *kind;   // what the capture records, and the element only that ticket has
    const char *element;
  };
  for (const Case &c : {Case{"0", "0", 1, "preview", "CapReceiver"}, Case{"1", "0", 1, "preview", "PeriodFrom"},
                        Case{"0", "1", 1, "print", "CapReceiver"}, Case{"2", "0", 0, "", ""},
                        Case{"0", "2", 0, "", ""}}) {
    SCOPED_TRACE(std::string(c.line3) + "/" + c.view1);
    s->exec("update tavinsys set line3 = :l, view1 = :v", {{":l", c.line3}, {":v", c.view1}});
    w->cfg = shop::Settings::read(s->conn());
    report::Capture::begin();
    d.clear();
    click(w, "Button50");
    EXPECT_EQ(int(report::Capture::entries().size()), c.prints);
    EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
    if (c.prints) {
      EXPECT_EQ(report::Capture::last().kind, QString::fromLatin1(c.kind));
      EXPECT_FALSE(report::Capture::last().document.findAll(QString::fromLatin1(c.element)).empty());
      EXPECT_EQ(report::Capture::last().document.text("ProName"), QStringLiteral("นวดแผนไทย"));
    }
    if (c.prints) {
      EXPECT_EQ(globals().coupon_print_key, key);
    }
    report::Capture::end();
  }
  // A new bill turns the button off.
  click(w, "SpeedButton1");
  EXPECT_FALSE(enabled(w, "Button50"));
}

} // namespace
