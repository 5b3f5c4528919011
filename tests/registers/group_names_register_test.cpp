// The edit-only registers of shipped rows: the product group names and the tables.
#include "registers/accessory_food_register.h"
#include "registers/group_names_register.h"
#include "register_test_util.h"

#include "core/program_globals.h"
#include "platform/shell.h"
#include "support/opened_files.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableView>

using namespace regtest;

namespace {

// What the two windows share, told apart by their configuration only.
struct EditOnlyCase {
  // Used both to open the window and as the tail of the generated test name, so it has to stay a
  // plain identifier.
  const char *cls;
  // The table and column names are spliced into SQL text with arg(), because identifiers cannot be
  // bound. They must stay fixed names from this list.
  const char *table;
  const char *keyColumn;
  const char *nameColumn;
  const char *nameBox;         // the box that edits the name
  // Kept apart from nameBox because the two windows check different boxes: the group window stops
  // on an empty name, the table window on an empty number.
  const char *emptyKeyBox;     // the box whose emptiness stops the save
  // The tests compare this with the list count and a count(*) on the table, and use it to find the
  // last index, so it has to match the shipped data exactly.
  int rows;                    // shipped rows
};

const EditOnlyCase kCases[] = {
    {"TRef_Table_Food", "menu_food", "food_no", "food_name", "Edit2", "Edit2", 10},
    {"TRef_Accessory_Food", "accessory_food", "acc_index", "accessory_name", "Edit2", "Edit1", 500},
};

// Reads straight from the database, past the window, so a test sees what was really written. Only
// the key is bound.
QString storedName(TestShop &shop, const EditOnlyCase &c, int key) {
  return shop.scalar(QStringLiteral("select %1 from %2 where %3 = :k").arg(c.nameColumn, c.table, c.keyColumn),
                     {{":k", key}})
      .toString();
}

// The case's window opened on a shop of the case's engine, every box scripted.
class EditOnlyRegisterTest : public ::testing::TestWithParam<std::tuple<TestEngine, EditOnlyCase>> {
protected:
  // A skip or a failed ASSERT in here also keeps the test body from running, which is why the
  // tests use w without checking it again. The shop goes into the globals before the window is
  // opened.
  void SetUp() override {
    shop = TestShop::make(std::get<0>(GetParam()));
    if (!shop) GTEST_SKIP() << "PostgreSQL not configured (VELMORA_TEST_PG)";
    shop->applyToGlobals();
    w = open<registers::EditOnlyRegister>(c().cls);
    ASSERT_NE(w, nullptr);
  }
  const EditOnlyCase &c() const { return std::get<1>(GetParam()); }
  // Members are destroyed in reverse order, so the shop outlives the scripted dialogs. The window
  // is a bare pointer that each test hands to closeWindow at its end.
  std::unique_ptr<TestShop> shop;
  ScriptedDialogs d;
  registers::EditOnlyRegister *w = nullptr;
};

// Saving writes the remembered row (the fourth), whatever row is current at the save.
TEST_P(EditOnlyRegisterTest, EditSavesOnlyTheRememberedRow) {
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(w->list()->count(), c().rows);
  EXPECT_EQ(w->list()->index(), 0);   // the first row is current
  EXPECT_TRUE(box(w, c().nameBox)->isReadOnly());
  EXPECT_FALSE(enabled(w, "Button8"));
  EXPECT_FALSE(child<QWidget>(w, "SpeedButton1")->isVisibleTo(w));
  EXPECT_FALSE(child<QWidget>(w, "SpeedButton4")->isVisibleTo(w));
  // Three steps from index 0 reach index 3. Group codes start at 0 and table numbers at 1, so the
  // key here is 3 for the groups and 4 for the tables, and is read from the list, not assumed.
  for (int i = 0; i < 3; ++i) click(w, "nbNext");
  const int key = w->list()->value(c().keyColumn).toInt();
  // key + 1 belongs to the row that becomes current in mid-edit, the one a save using the current
  // row would overwrite.
  const QString otherBefore = storedName(*shop, c(), key + 1);
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(focusName(), c().nameBox);
  // Navigation, a second edit and refuge in other buttons are closed while editing, so the
  // remembered row cannot be swapped through them.
  EXPECT_FALSE(enabled(w, "SpeedButton3"));
  EXPECT_FALSE(enabled(w, "SpeedButton2"));
  EXPECT_FALSE(enabled(w, "DBNavigator1"));
  // The apostrophes check that the name arrives as a value: pasted unescaped into the statement
  // they would end the SQL string early.
  type(w, c().nameBox, QStringLiteral("ชื่อใหม่ 'ก'"));
  w->list()->next();   // another row becomes current meanwhile (a grid click)
  EXPECT_EQ(text(w, c().nameBox), QStringLiteral("ชื่อใหม่ 'ก'"));
  click(w, "Button8");
  // A successful save shows no dialog. If one does appear, its text is printed with the failure.
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(storedName(*shop, c(), key), QStringLiteral("ชื่อใหม่ 'ก'"));
  EXPECT_EQ(storedName(*shop, c(), key + 1), otherBefore);
  // An unchanged count shows that the save updated a row and did not insert one.
  EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1").arg(c().table)).toInt(), c().rows);
  // Back on the remembered row, read-only again.
  EXPECT_EQ(w->list()->value(c().keyColumn).toInt(), key);
  EXPECT_EQ(text(w, c().nameBox), QStringLiteral("ชื่อใหม่ 'ก'"));
  EXPECT_TRUE(box(w, c().nameBox)->isReadOnly());
  EXPECT_TRUE(enabled(w, "DBNavigator1"));
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  closeWindow(w);
}

// A save that matches no row has to count as a failure. Otherwise the window would return to
// "normal" and the typed name would be lost without a message.
TEST_P(EditOnlyRegisterTest, EditOfRowDeletedElsewhereFailsAndStaysInEdit) {
  const int key = w->list()->value(c().keyColumn).toInt();
  // The statement and its key are passed to the shared helper as data. The count below, one less
  // than shipped (499 of 500 tables), confirms that exactly one row went.
  expectEditOfDeletedRowRefused(*shop, w, c().nameBox, "X",
                                QStringLiteral("delete from %1 where %2 = :k").arg(c().table, c().keyColumn), {{":k", key}});
  EXPECT_TRUE(enabled(w, "Button8"));
  EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1").arg(c().table)).toInt(), c().rows - 1);
  closeWindow(w);
}

TEST_P(EditOnlyRegisterTest, EmptyBoxIsRefusedAndNothingWritten) {
  const QString before = storedName(*shop, c(), w->list()->value(c().keyColumn).toInt());
  click(w, "SpeedButton3");
  // The QString wrapper makes this a comparison of text; two plain char pointers would be compared
  // by address. For the groups both boxes are Edit2, for the tables Edit1 differs from Edit2.
  if (QString(c().emptyKeyBox) == c().nameBox) type(w, c().nameBox, "");
  else box(w, c().emptyKeyBox)->clear();   // the table number cannot be typed; a row without one
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูลไม่ครบ ...."));
  EXPECT_EQ(w->mode(), "edit");
  // The refused save leaves the list on its row, so the key can be read from it again.
  EXPECT_EQ(storedName(*shop, c(), w->list()->value(c().keyColumn).toInt()), before);
  closeWindow(w);
}

// Two ways out of an edit without saving: the cancel button, and the window being activated again.
// Neither may write or ask anything.
TEST_P(EditOnlyRegisterTest, CancelAndActivationDropTheTypedName) {
  click(w, "nbNext");
  const QString stored = text(w, c().nameBox);
  click(w, "SpeedButton3");
  type(w, c().nameBox, "typed");
  click(w, "SpeedButton6");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_EQ(text(w, c().nameBox), stored);
  EXPECT_TRUE(enabled(w, "DBNavigator1"));
  // Switching to another window and back: "normal", the list re-read at its first row.
  click(w, "SpeedButton3");
  type(w, c().nameBox, "typed again");
  // Called directly in place of a real window switch. The edit began after a step to the second
  // row, so index 0 below shows that the list really went back to its start.
  w->FormActivate();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(w->list()->index(), 0);
  EXPECT_TRUE(box(w, c().nameBox)->isReadOnly());
  EXPECT_FALSE(enabled(w, "Button8"));
  // The pattern matches both "typed" and "typed again", so one query covers the cancelled and the
  // abandoned edit.
  EXPECT_EQ(shop->scalar(QStringLiteral("select count(*) from %1 where %2 like 'typed%'").arg(c().table, c().nameColumn))
                .toInt(),
            0);
  closeWindow(w);
}

TEST_P(EditOnlyRegisterTest, RefreshDoesNothingAndHelpOpensTheRoomVideo) {
  click(w, "nbLast");
  // Every row is changed, with no where clause, so a re-read of any row would bring "elsewhere"
  // into the box. The index check adds that the position stays too: 9 for the groups, 499 for the
  // tables.
  shop->exec(QStringLiteral("update %1 set %2 = 'elsewhere'").arg(c().table, c().nameColumn));
  click(w, "SpeedButton11");
  EXPECT_NE(text(w, c().nameBox), "elsewhere");
  EXPECT_EQ(w->list()->index(), c().rows - 1);
  {
    // The recorder lives only in this block and is gone before the window is closed.
    opened::Files opened(*shop);
    ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_ref_room.mp4"));
    Q_EMIT child<widgets::ClickLabel>(w, "Image2")->clicked();
    // A fatal check, because the next line indexes the list.
    ASSERT_EQ(opened.list.size(), 1);
    EXPECT_TRUE(opened.list[0].endsWith("help_Brenholm/bh_ref_room.mp4"));
  }
  closeWindow(w);
}

// Two engines times two windows give four runs of each test above.
INSTANTIATE_TEST_SUITE_P(Registers, EditOnlyRegisterTest,
                         ::testing::Combine(::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto &i) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, for example SQLite_TRef_Table_Food.
                           return std::string(std::get<0>(i.param) == TestEngine::SQLite ? "SQLite_" : "PostgreSQL_") +
                                  std::get<1>(i.param).cls;
                         });

// ------------------------------------------------------------------ group names

TEST(GroupNamesRegister, ListsTheTenGroupsAndRenamesOneByEnterAndSave) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  ScriptedDialogs d;
  auto *w = open<TRef_Table_Food>("TRef_Table_Food");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("ตารางเมนู กลุ่มอาหาร / บริการ"));
  auto *grid = child<QTableView>(w, "DBGrid1");
  // Fatal, since the cells read below rely on these rows being there.
  ASSERT_EQ(grid->model()->rowCount(), 10);
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รหัส"));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ชื่อกลุ่มอาหาร"));
  // Row index and group code agree because the codes start at 0; that is why the query further
  // down can ask for food_no = 3 after three steps.
  EXPECT_EQ(grid->model()->index(3, 0).data().toString(), "3");
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("บริการ"));
  for (int i = 0; i < 3; ++i) click(w, "nbNext");
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("ยำ / สลัด"));
  click(w, "SpeedButton3");
  type(w, "Edit2", QStringLiteral("สลัด"));
  // While editing, Enter in the only name box leads to the save button, so a rename needs no
  // mouse.
  enter(w, "Edit2");
  EXPECT_EQ(focusName(), "Button8");
  click(w, "Button8");
  EXPECT_EQ(shop->scalar("select food_name from menu_food where food_no = 3").toString(), QStringLiteral("สลัด"));
  // Catches an update without a proper row condition, which would give several groups the new
  // name.
  EXPECT_EQ(shop->scalar("select count(*) from menu_food where food_name = 'สลัด'").toInt(), 1);
  EXPECT_EQ(w->list()->index(), 3);
  // The box holds the 30 characters of the column.
  click(w, "SpeedButton3");
  // 35 characters are typed and 30 remain: the box cuts the text before a save could meet the
  // column's limit.
  type(w, "Edit2", QString(35, QChar('g')));
  EXPECT_EQ(text(w, "Edit2").size(), 30);
  closeWindow(w);
}

// ------------------------------------------------------------------ tables

class TablesRegister : public SQLiteShopFixture {
protected:
  // Runs before each test opens its window. All five prices of table 2 differ, so a price written
  // to the wrong column would show, and table 3 gets the flag that marks it as hidden.
  void arrange() override {
    shop->exec("update accessory_food set acc_price1 = 50, acc_price2 = 60.5, acc_price3 = 70, acc_price4 = 80.25, "
               "acc_price5 = 90, accessory_detail = 'ริมหน้าต่าง' where acc_index = 2");
    shop->exec("update accessory_food set fg_use = '2' where acc_index = 3");
  }
  double price(int index, int n) {
    // n picks one of the five fixed price columns; the row is a bound value
    return shop->scalar(QStringLiteral("select acc_price%1 from accessory_food where acc_index = :i").arg(n),
                        {{":i", index}})
        .toDouble();
  }
};

// The save must write only what the user can edit here. The flag changes in the database after the
// window has read the row, so writing back the value read earlier would undo that change.
TEST_F(TablesRegister, SaveWritesNameDetailAndPricesButNeverTheUseFlag) {
  ScriptedDialogs d;
  auto *w = open<TRef_Accessory_Food>("TRef_Accessory_Food");
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ห้องอาหาร - โต๊ะ"));
  click(w, "nbNext");
  EXPECT_EQ(text(w, "Edit1"), "2");
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("โต๊ะทั่วไป"));
  EXPECT_EQ(text(w, "Memo1"), QStringLiteral("ริมหน้าต่าง"));
  EXPECT_EQ(text(w, "Edit3"), "50");
  EXPECT_EQ(text(w, "Edit4"), "60.5");
  EXPECT_EQ(text(w, "Edit5"), "70");
  // These two boxes are out of sight, yet their prices have to survive the save, as the checks on
  // columns 4 and 5 show.
  EXPECT_FALSE(box(w, "Edit6")->isVisibleTo(w));
  EXPECT_FALSE(box(w, "Edit7")->isVisibleTo(w));
  click(w, "SpeedButton3");
  EXPECT_TRUE(box(w, "Edit1")->isReadOnly());
  // A bill opens on the table meanwhile.
  shop->exec("update accessory_food set fg_use = '1' where acc_index = 2");
  type(w, "Edit2", QStringLiteral("โต๊ะวีไอพี"));
  type(w, "Memo1", QStringLiteral("ชั้น 2"));
  type(w, "Edit3", "120");
  // Prices are read as numbers, not copied as text: "1e2" is stored as 100, and the spaces around
  // " 75.5 " are ignored.
  type(w, "Edit4", "1e2");
  type(w, "Edit5", " 75.5 ");
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 2").toString(),
            QStringLiteral("โต๊ะวีไอพี"));
  EXPECT_EQ(shop->scalar("select accessory_detail from accessory_food where acc_index = 2").toString(),
            QStringLiteral("ชั้น 2"));
  EXPECT_DOUBLE_EQ(price(2, 1), 120);
  EXPECT_DOUBLE_EQ(price(2, 2), 100);
  EXPECT_DOUBLE_EQ(price(2, 3), 75.5);
  EXPECT_DOUBLE_EQ(price(2, 4), 80.25);   // the hidden prices keep their values
  EXPECT_DOUBLE_EQ(price(2, 5), 90);
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 2").toString(), "1");
  EXPECT_EQ(shop->scalar("select accessory_no from accessory_food where acc_index = 2").toString(), "2");
  EXPECT_EQ(text(w, "Edit1"), "2");
  closeWindow(w);
}

// Qt's default number format keeps six significant digits: 1000000 would show as 1e+06, and
// 12345678 as 1.23457e+07, which reads back as 12345700. Only the name is typed here, so any
// changed price comes from showing and saving it.
TEST_F(TablesRegister, LargePricesShowInPlainDecimalsAndSaveBackUnchanged) {
  ScriptedDialogs d;
  shop->exec("update accessory_food set acc_price1 = 250000, acc_price2 = 1000000, acc_price3 = 0.00005, "
             "acc_price4 = 100000, acc_price5 = 12345678 where acc_index = 1");
  auto *w = open<TRef_Accessory_Food>("TRef_Accessory_Food");
  EXPECT_EQ(text(w, "Edit1"), "1");
  EXPECT_EQ(text(w, "Edit3"), "250000");
  EXPECT_EQ(text(w, "Edit4"), "1000000");
  EXPECT_EQ(text(w, "Edit5"), "0.00005");
  EXPECT_EQ(text(w, "Edit6"), "100000");
  click(w, "SpeedButton3");
  type(w, "Edit2", QStringLiteral("ห้องใหญ่"));
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(price(1, 1), 250000);
  EXPECT_DOUBLE_EQ(price(1, 2), 1000000);
  EXPECT_DOUBLE_EQ(price(1, 3), 0.00005);
  EXPECT_DOUBLE_EQ(price(1, 4), 100000);
  EXPECT_DOUBLE_EQ(price(1, 5), 12345678);
  closeWindow(w);
}

TEST_F(TablesRegister, PriceThatIsNoNumberIsRefusedAndTheRowKeepsItsValues) {
  // An empty box is not taken as 0, a thousands separator is not skipped, and "nan" is refused
  // although number parsers commonly accept it.
  for (const QString bad : {"12a", "", "1,000", "nan", "--5"}) {
    // Dialogs and window are new for each value, so a message left from one round cannot satisfy
    // the next.
    ScriptedDialogs d;
    auto *w = open<TRef_Accessory_Food>("TRef_Accessory_Food");
    click(w, "nbNext");
    click(w, "SpeedButton3");
    // A valid new name next to the bad price shows that the save is all or nothing: the name must
    // not reach the table either.
    type(w, "Edit2", QStringLiteral("ชื่อที่ไม่ถูกบันทึก"));
    type(w, "Edit5", bad);
    click(w, "Button8");
    EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")) << bad.toStdString();
    EXPECT_EQ(w->mode(), "edit");
    EXPECT_EQ(text(w, "Edit5"), bad);
    EXPECT_EQ(text(w, "Edit2"), QStringLiteral("ชื่อที่ไม่ถูกบันทึก"));
    EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 2").toString(),
              QStringLiteral("โต๊ะทั่วไป"));
    EXPECT_DOUBLE_EQ(price(2, 3), 70);
    closeWindow(w);
  }
}

TEST_F(TablesRegister, SearchPanelMovesTheRowAndHiddenTablesAreListed) {
  ScriptedDialogs d;
  auto *w = open<TRef_Accessory_Food>("TRef_Accessory_Food");
  auto *panel = child<QWidget>(w, "Panel2");
  EXPECT_FALSE(panel->isVisible());
  click(w, "Button1");
  EXPECT_TRUE(panel->isVisible());
  auto *grid = child<QTableView>(w, "DBGrid1");
  EXPECT_EQ(grid->model()->rowCount(), 500);
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("รหัส"));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ชื่อ"));
  // Choosing a cell moves the window's own row: index 2 is table 3, since the numbers start at 1.
  grid->setCurrentIndex(grid->model()->index(2, 1));   // the hidden table 3
  EXPECT_EQ(text(w, "Edit1"), "3");
  click(w, "Button2");
  EXPECT_FALSE(panel->isVisible());
  // While editing table 3, moving in the grid does not change the row that is saved.
  click(w, "SpeedButton3");
  type(w, "Edit2", QStringLiteral("โต๊ะสาม"));
  click(w, "Button1");
  // Index 9 is table 10. Its name is checked after the save, because it would be the victim if the
  // grid's row were saved.
  grid->setCurrentIndex(grid->model()->index(9, 1));
  EXPECT_EQ(text(w, "Edit2"), QStringLiteral("โต๊ะสาม"));
  click(w, "Button8");
  EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 3").toString(),
            QStringLiteral("โต๊ะสาม"));
  EXPECT_EQ(shop->scalar("select accessory_name from accessory_food where acc_index = 10").toString(),
            QStringLiteral("โต๊ะทั่วไป"));
  EXPECT_EQ(shop->scalar("select fg_use from accessory_food where acc_index = 3").toString(), "2");
  // Activation hides the panel again.
  w->FormActivate();
  EXPECT_FALSE(panel->isVisible());
  closeWindow(w);
}

TEST_F(TablesRegister, EnterWalksTheBoxesAndEndsOnSaveOnlyWhileEditing) {
  ScriptedDialogs d;
  auto *w = open<TRef_Accessory_Food>("TRef_Accessory_Food");
  box(w, "Edit1")->setFocus();
  // Edit1 stands at both ends because Enter wraps around in "normal"; seven names make six steps.
  const QStringList order = {"Edit1", "Edit2", "Memo1", "Edit3", "Edit4", "Edit5", "Edit1"};
  for (int i = 0; i + 1 < order.size(); ++i) {
    enter(w, order[i]);
    EXPECT_EQ(focusName(), order[i + 1]) << i;
  }
  click(w, "SpeedButton3");
  box(w, "Edit5")->setFocus();
  // The same key on the same box now goes to the save button instead of wrapping back to Edit1.
  enter(w, "Edit5");
  EXPECT_EQ(focusName(), "Button8");
  // The description box takes no line break from Enter and holds at most 250 characters.
  type(w, "Memo1", QString(260, QChar('d')));
  EXPECT_EQ(text(w, "Memo1").size(), 250);
  EXPECT_EQ(text(w, "Edit2").size() <= 40, true);
  closeWindow(w);
}

} // namespace
