// Enter on a focused button presses it: where a window's Enter chain ends on a button, or the
// window puts the focus on one, the next Enter does what Space or a click does. One case per
// window: the keys that bring the focus there, and what the press then shows.
#include "front/status_boards.h"
#include "registers/declare_register.h"
#include "registers/register_test_util.h"
#include "reports/com_cust.h"
#include "trade/stock_reports.h"

#include "core/program_globals.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTableView>
#include <functional>

using namespace regtest;

namespace {

class EnterOnButton : public ShopFixture {
protected:
  ScriptedDialogs d;
};

struct Case {
  const char *window;
  std::function<void(TestShop &)> arrange;       // rows the window reads when it opens
  std::function<void(QWidget *)> toButton;       // the staff's keys up to the button
  const char *button;                            // the button that then has the focus
  std::function<void(TestShop &)> beforeEnter;   // a change that only the press shows
  std::function<void(TestShop &, QWidget *, const ScriptedDialogs &)> pressed;   // what the press did
};

void product(TestShop &s, const QString &no, const QString &name, const QString &group = QStringLiteral("1")) {
  s.exec("insert into product (pro_no, pro_name, pro_group, pro_total, cut_stock) values (:n, :m, :g, 0, '1')",
         {{":n", no}, {":m", name}, {":g", group}});
}

void boardPictures() {
  for (const auto &[name, colour] : {std::pair{"use.jpg", Qt::red}, {"no_use.jpg", Qt::green}, {"temp.jpg", Qt::gray}}) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(QDir::current().filePath(QString::fromLatin1(name)), "JPG"));
  }
}

QString declareName(TestShop &s, const QString &no, const QString &group) {
  db::Query q(s.conn(), "select de_aliase from declare_product where de_no = :n and de_group = :g");
  q.bind(":n", no).bind(":g", group);
  q.open();
  const QString name = q.eof() ? QString() : q.value(0).toString();
  q.close();
  return name;
}

TEST_P(EnterOnButton, EnterOnTheFocusedButtonPressesIt) {
  const Case cases[] = {
      // Product register report: Enter in the search box moves to "ประมวลผล", the next Enter searches.
      {"Texport_product", [](TestShop &s) { product(s, "K1", QStringLiteral("กาแฟ")); },
       [](QWidget *w) {
         auto *t = static_cast<Texport_product *>(w);
         t->RadioGroup1->setItemIndex(5);   // "6. ทั้งหมด"
         click(w, "Button3");
         ASSERT_EQ(t->model()->rowCount(), 1);
         t->RadioGroup1->setItemIndex(2);   // "3. รหัส"
         type(w, "Edit1", "ZZZ");
         enter(w, "Edit1");
       },
       "Button3", {},
       [](TestShop &, QWidget *w, const ScriptedDialogs &) {
         EXPECT_EQ(static_cast<Texport_product *>(w)->model()->rowCount(), 0);
       }},
      // Commission report: a customer found by code in the list panel, then "กลับ".
      {"Trep_com_cust",
       [](TestShop &s) {
         s.exec("insert into customer (cust_no, cust_name) values ('0000003', 'Tour Co'), ('0000004', 'Ann')");
       },
       [](QWidget *w) {
         auto *t = static_cast<Trep_com_cust *>(w);
         t->RadioGroup2->setItemIndex(1);   // "เฉพาะราย"
         click(w, "Button2");
         t->RadioGroup1->setItemIndex(0);   // "รหัส"
         type(w, "Edit2", "0000003");
         enter(w, "Edit2");
       },
       "Button1", {},
       [](TestShop &, QWidget *w, const ScriptedDialogs &d) {
         EXPECT_FALSE(child<QWidget>(w, "Panel1")->isVisible());
         EXPECT_EQ(text(w, "Edit1"), "Tour Co");
         EXPECT_EQ(d.last(), QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."));   // the process that follows
       }},
      // Cash drawer: the window's one button has the focus from the start.
      {"TPoke", [](TestShop &s) { s.setSetting("com_port", "0"); }, [](QWidget *) {}, "Button1", {},
       [](TestShop &, QWidget *, const ScriptedDialogs &d) {
         EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...")});
       }},
      // Table board: the window puts the focus on "Refresh"; a table taken meanwhile shows after Enter.
      {"TTable_Food_Status",
       [](TestShop &) {
         boardPictures();
         globals().table_list_mode = "1";
       },
       [](QWidget *) {}, "SpeedButton11",
       [](TestShop &s) { s.exec("update accessory_food set fg_use = '1' where acc_index = 3"); },
       [](TestShop &, QWidget *w, const ScriptedDialogs &) {
         EXPECT_EQ(static_cast<front::boards::Board *>(w)->list()->count(), 1);
       }},
      // Quick-sale buttons: Enter from name to code to product name ends on "บันทึก", which saves.
      {"TRef_declare", [](TestShop &s) { product(s, "D1", QStringLiteral("โคล่า"), "6"); },
       [](QWidget *w) {
         auto *t = static_cast<TRef_declare *>(w);
         for (int r = 0; r < t->list()->count(); ++r)
           if (t->list()->valueAt(r, "de_no").toString() == "125" && t->list()->valueAt(r, "de_group").toString() == "6")
             t->list()->moveTo(r);
         click(w, "SpeedButton3");
         type(w, "Edit1", QStringLiteral("โค้ก"));
         enter(w, "Edit1");
         type(w, "Edit3", "D1");
         enter(w, "Edit3");
         enter(w, "Edit2");
       },
       "Button8", {},
       [](TestShop &s, QWidget *w, const ScriptedDialogs &) {
         EXPECT_FALSE(static_cast<TRef_declare *>(w)->assigning());
         EXPECT_EQ(declareName(s, "125", "6"), QStringLiteral("โค้ก"));
       }},
      // Supplier register: Enter in the grade box (the last of the chain) moves to the save.
      {"TRef_Supply_Sql", [](TestShop &) {},
       [](QWidget *w) {
         click(w, "SpeedButton1");
         type(w, "DBEdit1", "S09");
         type(w, "DBEdit2", QStringLiteral("ร้านส่งเร็ว"));
         type(w, "DBEdit7", "A");
         enter(w, "DBEdit7");
       },
       "Button8", {},
       [](TestShop &s, QWidget *, const ScriptedDialogs &) {
         EXPECT_EQ(s.scalar("select cust_name from supply where cust_no = 'S09'").toString(), QStringLiteral("ร้านส่งเร็ว"));
       }},
      // Attributes register: Enter in the remark moves to "บันทึก".
      {"TRef_Attrib_Food", [](TestShop &) {},
       [](QWidget *w) {
         click(w, "Button2");
         type(w, "Edit1", QStringLiteral("ไม่ใส่น้ำแข็ง"));
         enter(w, "Edit1");
       },
       "Button8", {},
       [](TestShop &s, QWidget *, const ScriptedDialogs &) {
         EXPECT_EQ(s.scalar("select count(*) from product1 where attrib = 'ไม่ใส่น้ำแข็ง'").toInt(), 1);
       }},
      // Product register: the record-move buttons take Enter like the others ("|<" has the focus
      // when the register opens).
      {"TRef_Part_Sql",
       [](TestShop &s) {
         product(s, "0A1", QStringLiteral("กาแฟ"));
         product(s, "0A2", QStringLiteral("ชาเย็น"));
         globals().part_group = 1;   // the register lists one group's products
       },
       [](QWidget *w) {
         drive::settle();
         EXPECT_EQ(text(w, "DBEdit6"), "0A1");
         w->findChild<QWidget *>("nbNext")->setFocus();
       },
       "nbNext", {},
       [](TestShop &, QWidget *w, const ScriptedDialogs &) { EXPECT_EQ(text(w, "DBEdit6"), "0A2"); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.window);
    d.clear();
    c.arrange(*shop);
    QWidget *w = open(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    c.toButton(w);
    ASSERT_EQ(focusName().toStdString(), c.button);
    d.clear();
    if (c.beforeEnter) c.beforeEnter(*shop);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    drive::settle();
    c.pressed(*shop, w, d);
    closeWindow(w);
  }
}

VELMORA_BOTH_ENGINES(EnterOnButton);

} // namespace
