// The food attributes register.
#include "registers/attrib_food_register.h"
#include "register_test_util.h"

#include "core/program_globals.h"

#include <QTableView>

using namespace regtest;

namespace {

// Drives the TRef_Attrib_Food window through its buttons and radio groups and checks the product1
// rows behind it. The tests seed rows with addAttrib, open the window, then compare the window's
// list and mode with the table as read back through shop. RadioGroup2 picks the group, RadioGroup1
// filters the list by type (3 lists all types), and RadioGroup3 holds the type that a save writes.
// Adding and editing share Panel3 and Button8, and mode() tells which one is running. Rows meant
// to be listed at the start must be inserted before the window opens, because the list does not
// see later inserts until it is reread.
void addAttrib(TestShop &shop, const QString &group, const QString &type, const QString &text) {
  shop.exec("insert into product1 (pro_group, pro_type, attrib) values (:g, :t, :a)",
            {{":g", group}, {":t", type}, {":a", text}});
}

// Counts the whole table, whatever group or type the window lists, so a row saved outside the
// current filter still shows up here.
int attribCount(TestShop &shop) { return shop.scalar("select count(*) from product1").toInt(); }

widgets::RadioGroup *group(QWidget *w, const char *name) { return child<widgets::RadioGroup>(w, name); }

class AttribRegisterTest : public ShopFixture {
protected:
  // Lives as long as the test and keeps the texts of the dialogs shown, so an empty texts() proves
  // that a save raised no message.
  ScriptedDialogs d;
};

TEST_P(AttribRegisterTest, AddEditAndDeleteInTheChosenGroup) {
  addAttrib(*shop, "1", "0", QStringLiteral("ไม่ใส่ผัก"));
  addAttrib(*shop, "1", "1", QStringLiteral("เพิ่มไข่"));
  addAttrib(*shop, "2", "2", QStringLiteral("ห่อกลับบ้าน"));
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(group(w, "RadioGroup2")->itemIndex(), 0);
  EXPECT_EQ(group(w, "RadioGroup1")->itemIndex(), 3);
  // The seeds are in groups 1 and 2, so the opening choice, group 0, lists nothing.
  EXPECT_EQ(w->list()->count(), 0);
  group(w, "RadioGroup2")->setItemIndex(1);
  EXPECT_EQ(w->list()->count(), 2);

  // Add: a general remark of group 1, stored whatever type filter is on.
  group(w, "RadioGroup1")->setItemIndex(1);
  EXPECT_EQ(w->list()->count(), 1);
  click(w, "Button2");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
  // The type for a new row starts at 2 and does not follow the filter, which stands at 1 here.
  EXPECT_EQ(group(w, "RadioGroup3")->itemIndex(), 2);
  // The group choice, the edit button and the navigator are locked while a row is being added, so
  // the target group cannot change before the save.
  EXPECT_FALSE(group(w, "RadioGroup2")->isEnabled());
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  EXPECT_FALSE(enabled(w, "DBNavigator1"));
  EXPECT_EQ(focusName(), "Edit1");
  type(w, "Edit1", QStringLiteral("ไม่ใส่น้ำแข็ง"));
  group(w, "RadioGroup3")->setItemIndex(0);
  enter(w, "Edit1");
  EXPECT_EQ(focusName(), "Button8");
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
  EXPECT_EQ(focusName(), "Button2");
  EXPECT_EQ(attribCount(*shop), 4);
  EXPECT_EQ(shop->scalar("select pro_group from product1 where attrib = 'ไม่ใส่น้ำแข็ง'").toString(), "1");
  // The stored type is 0 from RadioGroup3, not 1 from the RadioGroup1 filter.
  EXPECT_EQ(shop->scalar("select pro_type from product1 where attrib = 'ไม่ใส่น้ำแข็ง'").toString(), "0");
  // Under the filter "ขอเพิ่ม" the new "ไม่เอา" row is saved but not listed.
  EXPECT_EQ(w->list()->count(), 1);
  EXPECT_EQ(w->list()->str("attrib"), QStringLiteral("เพิ่มไข่"));

  // Edit: the remembered row is written, even after another row became current.
  group(w, "RadioGroup1")->setItemIndex(3);
  ASSERT_EQ(w->list()->count(), 3);
  w->list()->first();
  // The three texts are read from the list instead of being written out, so the checks below do
  // not depend on how an engine sorts Thai text.
  const QString first = w->list()->str("attrib");
  const QString second = w->list()->valueAt(1, "attrib").toString();
  const QString third = w->list()->valueAt(2, "attrib").toString();
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, "Edit1"), first);
  EXPECT_EQ(group(w, "RadioGroup3")->itemIndex(), w->list()->str("pro_type").toInt());
  type(w, "Edit1", QStringLiteral("ไม่ใส่น้ำตาล"));
  group(w, "RadioGroup3")->setItemIndex(1);
  // Moves the current row from the first to the third while the edit is open; a save that used the
  // current row would overwrite third.
  w->list()->last();
  click(w, "Button8");
  EXPECT_EQ(attribCount(*shop), 4);
  EXPECT_EQ(shop->scalar("select count(*) from product1 where attrib = :a", {{":a", first}}).toInt(), 0);
  EXPECT_EQ(shop->scalar("select pro_type from product1 where attrib = 'ไม่ใส่น้ำตาล'").toString(), "1");
  // Neither of the rows that were not being edited may be changed or lost.
  for (const QString &other : {second, third})
    EXPECT_EQ(shop->scalar("select count(*) from product1 where attrib = :a", {{":a", other}}).toInt(), 1);
  EXPECT_EQ(w->list()->index(), 0);   // back at the remembered position

  // Delete: nothing after No, the current row after Yes.
  w->list()->first();
  const QString victim = w->list()->str("attrib");
  expectDeleteOnlyAfterYes(w, [&] { return attribCount(*shop); });
  EXPECT_EQ(shop->scalar("select count(*) from product1 where attrib = :a", {{":a", victim}}).toInt(), 0);
  EXPECT_EQ(w->list()->count(), 2);
  // Three rows were listed and the first was deleted, so index 1 is the end of the remaining two,
  // not the place of the deleted row.
  EXPECT_EQ(w->list()->index(), 1);   // the last row
  // The group 2 row was never listed, and must survive both the edit and the delete.
  EXPECT_EQ(shop->scalar("select count(*) from product1 where pro_group = '2'").toInt(), 1);
  closeWindow(w);
}

TEST_P(AttribRegisterTest, EditOfRowDeletedElsewhereFailsWithThePanelOpen) {
  // Group 0 is the one the window opens on, so this row is current without touching the radio
  // groups.
  addAttrib(*shop, "0", "2", QStringLiteral("เสิร์ฟก่อน"));
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  ASSERT_NE(w, nullptr);
  click(w, "SpeedButton3");
  type(w, "Edit1", "X");
  // Removes the row behind the window's back, so the update that follows finds nothing to write.
  shop->exec("delete from product1");
  click(w, "Button8");
  // One error is shown, and the typed text stays in the open panel. The count of 0 below shows
  // that the failed edit did not insert the row again.
  ASSERT_EQ(d.texts().size(), 1);
  EXPECT_EQ(dlg::Script::records().back().kind, "error");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
  EXPECT_EQ(text(w, "Edit1"), "X");
  EXPECT_EQ(attribCount(*shop), 0);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(AttribRegisterTest);

class AttribRegisterUi : public SQLiteShopFixture {
protected:
  // Inserted as B, A, C with types 0, 1, 2, so sorting by attrib gives an order that neither
  // insertion nor type would give. D in group 3 must stay out of the opening list.
  void arrange() override {
    addAttrib(*shop, "0", "0", "B");
    addAttrib(*shop, "0", "1", "A");
    addAttrib(*shop, "0", "2", "C");
    addAttrib(*shop, "3", "1", "D");
  }
  ScriptedDialogs d;
};

TEST_F(AttribRegisterUi, OpensOnGroupZeroAllTypesAtTheLastRowInAttribOrder) {
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ตารางคุณสมบัติ  "));
  EXPECT_EQ(group(w, "RadioGroup2")->items().value(0), QStringLiteral("บริการ"));
  EXPECT_EQ(group(w, "RadioGroup2")->items().size(), 10);
  EXPECT_EQ(group(w, "RadioGroup1")->items(),
            QStringList({QStringLiteral("0 )   ไม่เอา"), QStringLiteral("1 )   ขอเพิ่ม"), QStringLiteral("2 )   ทั่วไป"),
                         QStringLiteral("3)   ทั้งหมด")}));
  auto *grid = child<QTableView>(w, "DBGrid2");
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ประเภท"));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("คุณสมบัติ"));
  ASSERT_EQ(w->list()->count(), 3);
  EXPECT_EQ(w->list()->valueAt(0, "attrib").toString(), "A");
  // str() reads the current row, so C, the last of A, B, C, shows where the window placed itself.
  EXPECT_EQ(w->list()->str("attrib"), "C");
  group(w, "RadioGroup1")->setItemIndex(0);
  ASSERT_EQ(w->list()->count(), 1);
  EXPECT_EQ(w->list()->str("attrib"), "B");
  closeWindow(w);
}

TEST_F(AttribRegisterUi, EditOnEmptyListSaysSoAndCancelWritesNothing) {
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  // No seed belongs to group 5, which gives an empty list to edit.
  group(w, "RadioGroup2")->setItemIndex(5);
  EXPECT_EQ(w->list()->count(), 0);
  click(w, "SpeedButton3");
  EXPECT_EQ(d.last(), QStringLiteral("ไม่มีรายการ..."));
  EXPECT_EQ(w->mode(), "normal");
  // Adding works from an empty list, unlike editing; Button6 then drops the typed text and the
  // table keeps its four seeds.
  click(w, "Button2");
  type(w, "Edit1", "typed");
  click(w, "Button6");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
  EXPECT_TRUE(group(w, "RadioGroup2")->isEnabled());
  EXPECT_EQ(attribCount(*shop), 4);
  // The text box holds the 40 characters of the column; an empty text is saved as it is.
  click(w, "Button2");
  type(w, "Edit1", QString(45, QChar('z')));
  EXPECT_EQ(text(w, "Edit1").size(), 40);
  type(w, "Edit1", "");
  click(w, "Button8");
  EXPECT_EQ(attribCount(*shop), 5);
  // The new row takes group 5 from the choice in RadioGroup2, and its text is stored as an empty
  // string, not as null.
  EXPECT_EQ(shop->scalar("select count(*) from product1 where pro_group = '5' and attrib = ''").toInt(), 1);
  closeWindow(w);
}

TEST_F(AttribRegisterUi, ActivationDropsAnOpenEditAndSelectsGroupZeroAgain) {
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  group(w, "RadioGroup2")->setItemIndex(3);
  ASSERT_EQ(w->list()->count(), 1);
  click(w, "SpeedButton3");
  type(w, "Edit1", "changed");
  // Called directly on the open window, in the middle of an edit, to stand for the window being
  // activated again.
  w->FormActivate();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(group(w, "RadioGroup2")->itemIndex(), 0);
  EXPECT_EQ(w->list()->count(), 3);
  EXPECT_EQ(w->list()->str("attrib"), "C");
  EXPECT_FALSE(child<QWidget>(w, "Panel3")->isVisible());
  EXPECT_TRUE(enabled(w, "Button2"));
  EXPECT_TRUE(group(w, "RadioGroup2")->isEnabled());
  // The text "changed" was typed but not saved, so the row in group 3 still reads D.
  EXPECT_EQ(shop->scalar("select attrib from product1 where pro_group = '3'").toString(), "D");
  // A click in the group choice while editing does not reload the list.
  click(w, "SpeedButton3");
  group(w, "RadioGroup2")->setItemIndex(3);
  // Still the three rows of group 0; a reload for group 3 would list one.
  EXPECT_EQ(w->list()->count(), 3);
  click(w, "Button6");
  closeWindow(w);
}

TEST_F(AttribRegisterUi, RefreshRereadsTheListedRows) {
  auto *w = open<TRef_Attrib_Food>("TRef_Attrib_Food");
  addAttrib(*shop, "0", "1", "AA");
  // The insert went straight to the database, so the open list keeps its three rows until
  // SpeedButton11 rereads them.
  EXPECT_EQ(w->list()->count(), 3);
  click(w, "SpeedButton11");
  EXPECT_EQ(w->list()->count(), 4);
  closeWindow(w);
}

} // namespace
