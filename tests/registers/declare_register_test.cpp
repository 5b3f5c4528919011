// The quick-sale buttons register.
#include "registers/declare_register.h"
#include "register_test_util.h"

#include "core/program_globals.h"
#include "settings/settings_test_util.h"

#include <QTableView>

using namespace regtest;

namespace {

QVariantList buttonRow(TestShop &shop, const QString &no, const QString &group) {
  db::Query q(shop.conn(), "select de_aliase, de_pro_no, de_pro_name, de_show, de_pict from declare_product "
                           "where de_no = :n and de_group = :g");
  q.bind(":n", no).bind(":g", group);
  q.open();
  QVariantList out;
  if (!q.eof())
    for (int i = 0; i < 5; ++i) out << q.value(i).toString();
  q.close();
  return out;
}

void addProduct(TestShop &shop, const QString &no, const QString &name, const QString &group) {
  shop.exec("insert into product (pro_no, pro_name, pro_group) values (:a, :b, :c)",
            {{":a", no}, {":b", name}, {":c", group}});
}

// Moves the list to the button of that number and group.
void goTo(TRef_declare *w, const QString &no, const QString &group) {
  for (int r = 0; r < w->list()->count(); ++r)
    if (w->list()->valueAt(r, "de_no").toString() == no && w->list()->valueAt(r, "de_group").toString() == group) {
      w->list()->moveTo(r);
      return;
    }
  ADD_FAILURE() << "no button " << no.toStdString();
}

class DeclareRegisterTest : public ShopFixture {
protected:
  ScriptedDialogs d;
};

TEST_P(DeclareRegisterTest, AssignAProductFromTheGroupAndMakeAButtonEmpty) {
  addProduct(*shop, "P100", QStringLiteral("ข้าวผัดกุ้ง"), "1");
  addProduct(*shop, "P101", QStringLiteral("ผัดไทย"), "1");
  addProduct(*shop, "D200", QStringLiteral("ชาเย็น"), "6");
  auto *w = open<TRef_declare>("TRef_declare");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list()->count(), 200);
  goTo(w, "023", "1");   // group 1, position 3
  click(w, "SpeedButton3");
  EXPECT_TRUE(w->assigning());
  EXPECT_FALSE(child<QWidget>(w, "Panel1")->isVisible());
  EXPECT_EQ(focusName(), "Edit1");
  // Only the products of the button's group are offered.
  EXPECT_EQ(w->products()->count(), 2);
  auto *grid = child<QTableView>(w, "DBGrid2");
  Q_EMIT grid->clicked(grid->model()->index(1, 0));
  EXPECT_EQ(text(w, "Edit3"), "P101");
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("ผัดไทย"));
  type(w, "Edit1", QStringLiteral("ผัดไทย'พิเศษ"));
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_FALSE(w->assigning());
  EXPECT_EQ(buttonRow(*shop, "023", "1"),
            QVariantList({QStringLiteral("ผัดไทย'พิเศษ"), "P101", QStringLiteral("ผัดไทย"), "3", "023.jpg"}));
  EXPECT_EQ(buttonRow(*shop, "024", "1")[1], "");   // no other row changed
  // The list is back on the assigned row, and the toolbar works again.
  EXPECT_EQ(w->list()->str("de_no"), "023");
  EXPECT_TRUE(child<QWidget>(w, "Panel1")->isVisible());
  for (const char *b : {"SpeedButton3", "SpeedButton1", "SpeedButton2"}) EXPECT_TRUE(enabled(w, b)) << b;

  // Make-empty, then save with the boxes left empty.
  click(w, "SpeedButton1");
  EXPECT_EQ(text(w, "Edit1"), "");
  EXPECT_EQ(text(w, "Edit3"), "");
  EXPECT_EQ(text(w, "Edit2"), "");
  click(w, "Button8");
  EXPECT_EQ(buttonRow(*shop, "023", "1"), QVariantList({"", "", "", "3", "023.jpg"}));
  closeWindow(w);
}

TEST_P(DeclareRegisterTest, ButtonOfARowDeletedElsewhereIsNotSavedAndThePanelStays) {
  auto *w = open<TRef_declare>("TRef_declare");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  type(w, "Edit1", "X");
  shop->exec("delete from declare_product where de_no = '001' and de_group = '0'");
  click(w, "Button8");
  EXPECT_EQ(d.texts().size(), 1);
  EXPECT_EQ(dlg::Script::records().back().kind, "error");
  EXPECT_TRUE(w->assigning());
  EXPECT_EQ(text(w, "Edit1"), "X");
  EXPECT_EQ(shop->scalar("select count(*) from declare_product where de_aliase = 'X'").toInt(), 0);
  // Cancel closes the panel without writing, and the toolbar works again.
  click(w, "SpeedButton6");
  EXPECT_FALSE(w->assigning());
  EXPECT_TRUE(enabled(w, "SpeedButton2"));
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(DeclareRegisterTest);

class DeclareRegisterUi : public SQLiteShopFixture {
protected:
  void arrange() override {
    shop->exec("update declare_product set de_aliase = 'Cola', de_pro_no = 'D1', de_pro_name = 'โคล่า' "
               "where de_no = '125' and de_group = '6'");
  }
  ScriptedDialogs d;
};

TEST_F(DeclareRegisterUi, ListShowsGroupNamesInOrderOfGroupAndNumber) {
  shop->exec("update declare_product set de_group = 'x' where de_no = '200' and de_group = '9'");
  auto *w = open<TRef_declare>("TRef_declare");
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำหนด ปุ่มขายด่วน สำหรับสินค้า"));
  EXPECT_EQ(w->groupNames().size(), 10);
  auto *grid = child<QTableView>(w, "DBGrid1");
  QAbstractItemModel *m = grid->model();
  const QStringList titles = {QStringLiteral("กลุ่ม"),    QStringLiteral("ชื่อกลุ่มอาหาร"), QStringLiteral("ปุ่มที่"),
                              QStringLiteral("ชื่อปุ่ม"),  QStringLiteral("ชื่อแฟ้มรูปภาพ"), QStringLiteral("รหัสสินค้า"),
                              QStringLiteral("ชื่อสินค้า")};
  for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(m->headerData(i, Qt::Horizontal).toString(), titles[i]);
  EXPECT_EQ(m->index(0, 0).data().toString(), "0");
  EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("บริการ"));
  EXPECT_EQ(m->index(0, 2).data().toString(), "1");
  EXPECT_EQ(m->index(19, 2).data().toString(), "20");
  EXPECT_EQ(m->index(20, 1).data().toString(), QStringLiteral("อาหารจานเดียว"));
  EXPECT_EQ(m->index(124, 3).data().toString(), "Cola");
  EXPECT_EQ(m->index(124, 1).data().toString(), QStringLiteral("เครื่องดื่ม"));
  // A group outside "0" to "9" has no name; it sorts after the digits.
  EXPECT_EQ(m->index(199, 0).data().toString(), "x");
  EXPECT_EQ(m->index(199, 1).data().toString(), "");
  closeWindow(w);
}

// In the main window at 1024 x 768 the borderless window grows when the assign panel shows, so
// that the product list has room for several rows, and takes its size back when the panel hides.
TEST_F(DeclareRegisterUi, TheAssignPanelOpensWithRoomForTheGroupsProducts) {
  for (int i = 1; i <= 8; ++i)
    addProduct(*shop, QStringLiteral("P%1").arg(i), QStringLiteral("ข้าวผัด %1").arg(i), "1");
  settest::Main m;
  m->resize(1024, 768);
  drive::settle();
  m->item("mmref")->setEnabled(true);
  m->item("N80")->setEnabled(true);
  m.choose("N80");
  auto *w = qobject_cast<TRef_declare *>(windows::instance("TRef_declare"));
  ASSERT_NE(w, nullptr);
  drive::settle();
  auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  const QSize browsing = frame->size();
  goTo(w, "023", "1");
  click(w, "SpeedButton3");
  drive::settle();
  ASSERT_TRUE(w->assigning());
  auto *grid = child<QTableView>(w, "DBGrid2");
  EXPECT_EQ(w->products()->count(), 8);
  const int rowsShown = grid->viewport()->height() / grid->rowHeight(0);
  EXPECT_GE(rowsShown, 5) << "grid " << grid->height() << " px";
  // The list above keeps rows in view too, and all of it lies inside the main window's area.
  auto *list = child<QTableView>(w, "DBGrid1");
  EXPECT_GE(list->viewport()->height() / list->rowHeight(0), 2);
  EXPECT_TRUE(QRect(QPoint(0, 0), m->mdiArea()->viewport()->size()).contains(frame->geometry()));
  click(w, "SpeedButton6");
  drive::settle();
  EXPECT_FALSE(w->assigning());
  EXPECT_EQ(frame->size(), browsing);
}

TEST_F(DeclareRegisterUi, NewButtonNameKeepsTheProductAndATypedCodeNeedsNoProduct) {
  auto *w = open<TRef_declare>("TRef_declare");
  goTo(w, "125", "6");
  // A double click on the row opens the panel like the assign button.
  auto *grid = child<QTableView>(w, "DBGrid1");
  Q_EMIT grid->doubleClicked(grid->model()->index(w->list()->index(), 3));
  ASSERT_TRUE(w->assigning());
  EXPECT_EQ(text(w, "Edit1"), "Cola");
  EXPECT_EQ(text(w, "Edit3"), "D1");
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("โคล่า"));
  // Enter moves name → code → product name → save.
  enter(w, "Edit1");
  EXPECT_EQ(focusName(), "Edit3");
  enter(w, "Edit3");
  EXPECT_EQ(focusName(), "Edit2");
  enter(w, "Edit2");
  EXPECT_EQ(focusName(), "Button8");
  type(w, "Edit1", QStringLiteral("โค้ก"));
  click(w, "Button8");
  EXPECT_EQ(buttonRow(*shop, "125", "6"), QVariantList({QStringLiteral("โค้ก"), "D1", QStringLiteral("โคล่า"), "5", "125.jpg"}));
  // A code typed by hand is stored as typed, whether a product has it or not.
  click(w, "SpeedButton3");
  type(w, "Edit3", "NOPE-99");
  click(w, "Button8");
  EXPECT_EQ(buttonRow(*shop, "125", "6")[1], "NOPE-99");
  // The boxes hold the widths of their columns.
  click(w, "SpeedButton3");
  type(w, "Edit1", QString(20, QChar('a')));
  type(w, "Edit3", QString(20, QChar('1')));
  type(w, "Edit2", QString(50, QChar('b')));
  EXPECT_EQ(text(w, "Edit1").size(), 15);
  EXPECT_EQ(text(w, "Edit3").size(), 15);   // a product code
  EXPECT_EQ(text(w, "Edit2").size(), 40);
  click(w, "SpeedButton6");
  EXPECT_EQ(buttonRow(*shop, "125", "6")[0], QStringLiteral("โค้ก"));
  closeWindow(w);
}

TEST_F(DeclareRegisterUi, MissingHelpPictureLeavesTheWindowWorking) {
  auto *w = open<TRef_declare>("TRef_declare");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->list()->count(), 200);
  EXPECT_TRUE(child<QLabel>(w, "Image3")->pixmap().isNull());
  closeWindow(w);
}

} // namespace
