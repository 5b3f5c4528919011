// The status boards: the table board's modes, its picture pages (a picture stands for the table of
// its number; a hidden table shows temp.jpg and the next one keeps its place), the print of the
// page or of the list, the refresh choice and its timer, a missing picture; the room list's modes
// and sorts. On SQLite and PostgreSQL; a refresh while another workstation's change is still open
// shows the committed state.
#include "front/status_boards.h"

#include "core/program_globals.h"
#include "registers/register_test_util.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTimer>

namespace {

using namespace regtest;
namespace boards = front::boards;
using boards::Picture;

// Saves a 20 x 20 picture of one colour into the current folder, replacing a file of the same
// name. It returns nothing because ASSERT_TRUE leaves the function with a plain return, so a
// failed save is recorded but the calling test goes on.
void writePicture(const QString &name, Qt::GlobalColor c) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(c);
  ASSERT_TRUE(img.save(QDir::current().filePath(name), "JPG"));
}

// The three files have clearly different colours, so a test can tell from a single pixel which one
// a place shows. The tests call it before they open a board, since opening the picture page
// already needs the files.
void pictures() {
  writePicture("use.jpg", Qt::red);
  writePicture("no_use.jpg", Qt::green);
  writePicture("temp.jpg", Qt::gray);
}

// Reads one field of the rows in the order they are listed, so comparing the result checks both
// the sort and the content. An empty list gives an empty result.
QStringList column(boards::Board *w, const QString &field) {
  QStringList out;
  for (int r = 0; r < w->list()->count(); ++r) out << w->list()->valueAt(r, field).toString();
  return out;
}

// Both ends of the range are included: 52 to 53 sets two rows, 4 to 498 sets 495. The table name
// is joined into the text because SQL cannot bind a name; the values are bound.
void setUse(TestShop &shop, const QString &table, int from, int to, const QString &use) {
  shop.exec("update " + table + " set fg_use = :u where acc_index between :a and :b", {{":u", use}, {":a", from}, {":b", to}});
}

class StatusBoards : public ShopFixture {
protected:
  // Collects the texts of the message boxes. Most tests end by checking that it is empty, so an
  // unexpected error box fails them.
  ScriptedDialogs d;
};

// The mode goes into the global before the window is opened, because the board takes its mode from
// there when it opens. A class other than TTable_Food_Status sets the room list's mode.
template <class T>
T *openBoard(const QString &cls, const QString &mode) {
  if (cls == "TTable_Food_Status") globals().table_list_mode = mode;
  else globals().room_list_mode = mode;
  return open<T>(cls);
}

TEST_P(StatusBoards, AllTablesShowPicturePagesByTableNumber) {
  ReportCapture cap;
  pictures();
  setUse(*shop, "accessory_food", 52, 53, "1");
  setUse(*shop, "accessory_food", 57, 57, "2");   // hidden
  auto *w = openBoard<TTable_Food_Status>("TTable_Food_Status", "2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายชื่อโต๊ะทั้งหมด..."));
  EXPECT_TRUE(w->picturesShown());
  EXPECT_EQ(w->timer()->interval(), 3000);
  EXPECT_TRUE(w->timer()->isActive());
  EXPECT_FALSE(w->automatic());
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  EXPECT_TRUE(enabled(w, "SpeedButton11"));
  auto *pages = child<QComboBox>(w, "ComboBox1");
  // 500 tables at 50 to a page make 10 pages; entry i starts at table 50 x i + 1, so entry 9 is
  // "451-500".
  ASSERT_EQ(pages->count(), 10);
  EXPECT_EQ(pages->itemText(1), "51-100");
  EXPECT_EQ(pages->itemText(9), "451-500");
  EXPECT_EQ(w->list()->count(), 50);
  EXPECT_EQ(text(w, "Label50"), "50");

  pages->setCurrentIndex(1);
  w->ComboBox1Change();
  // Page 51-100 has 50 places, but the hidden table 57 is not listed: 49 rows. The labels and
  // places still run to 100.
  EXPECT_EQ(w->list()->count(), 49);
  EXPECT_EQ(w->list()->valueAt(0, "acc_index").toInt(), 51);
  EXPECT_EQ(text(w, "Label1"), "51");
  EXPECT_EQ(text(w, "Label50"), "100");
  EXPECT_EQ(w->shownPicture(0), Picture::Free);
  EXPECT_EQ(w->shownPicture(1), Picture::InUse);
  EXPECT_EQ(w->shownPicture(2), Picture::InUse);
  EXPECT_EQ(w->shownPicture(6), Picture::Other);   // table 57 hidden: temp.jpg
  EXPECT_EQ(w->shownPicture(7), Picture::Free);    // table 58 keeps place 8
  // Place index 1 is table 52, in use, so its pixel must come from the red use.jpg. JPG does not
  // keep colours exactly, hence a threshold and not an equal value.
  EXPECT_EQ(w->picture(1)->pixmap().toImage().pixelColor(5, 5).red() > 200, true);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();

  // The print of the picture page lists that page's tables only.
  click(w, "SpeedButton1");
  const report::Document doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("Title"), QStringLiteral("โต๊ะทั้งหมด"));
  const auto nos = doc.findAll("No");
  ASSERT_EQ(nos.size(), 49u);
  EXPECT_EQ(nos.front()->text, "51");
  EXPECT_EQ(nos.back()->text, "100");
  EXPECT_TRUE(doc.hasText(QStringLiteral("ไม่ว่าง")));

  // The text page lists every table of the mode, the page choice hidden.
  child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
  EXPECT_FALSE(w->picturesShown());
  EXPECT_FALSE(child<QComboBox>(w, "ComboBox1")->isVisible());
  // 500 tables less the hidden table 57, no longer limited to the chosen page.
  EXPECT_EQ(w->list()->count(), 499);
  closeWindow(w);
}

TEST_P(StatusBoards, FreeAndInUseModesListTheirTablesOnTheTextPageOnly) {
  pictures();
  setUse(*shop, "accessory_food", 3, 5, "1");
  setUse(*shop, "accessory_food", 6, 6, "2");
  auto *free = openBoard<TTable_Food_Status>("TTable_Food_Status", "0");
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->windowTitle(), QStringLiteral("รายชื่อโต๊ะว่าง..."));
  EXPECT_FALSE(free->picturesShown());
  EXPECT_FALSE(child<QTabWidget>(free, "PageControl1")->isTabVisible(0));
  EXPECT_FALSE(child<QComboBox>(free, "ComboBox1")->isVisible());
  // 500 tables less three in use (3 to 5) and one hidden (6).
  EXPECT_EQ(free->list()->count(), 496);
  // The filter matches parts of a text. The word for free is itself contained in the word for in
  // use, so the check looks for the longer one.
  EXPECT_EQ(column(free, "state").filter(QStringLiteral("ไม่ว่าง")).size(), 0);
  EXPECT_FALSE(column(free, "acc_index").contains("6"));

  auto *used = openBoard<TTable_Food_Status>("TTable_Food_Status", "1");
  EXPECT_EQ(used->windowTitle(), QStringLiteral("รายชื่อโต๊ะที่ไม่ว่าง..."));
  EXPECT_EQ(column(used, "accessory_no"), (QStringList{"3", "4", "5"}));
  EXPECT_EQ(column(used, "state").filter(QStringLiteral("ไม่ว่าง")).size(), 3);
  // A later menu click does not change an open board.
  globals().table_list_mode = "0";
  // The refresh reads the list again. Had the board followed the global, now "0", it would list
  // hundreds of free tables and not the same three.
  click(used, "SpeedButton11");
  EXPECT_EQ(used->list()->count(), 3);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  closeWindow(free);
  closeWindow(used);
}

TEST_P(StatusBoards, AutomaticRefreshFollowsOtherWorkstationsAndManualDoesNot) {
  pictures();
  auto *w = openBoard<TTable_Food_Status>("TTable_Food_Status", "1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->list()->count(), 0);
  setUse(*shop, "accessory_food", 9, 9, "1");
  w->Timer1Timer();   // manual: the list stays as it is
  EXPECT_EQ(w->list()->count(), 0);

  child<QAbstractButton>(w, "RadioGroup2_1")->click();
  EXPECT_TRUE(w->automatic());
  EXPECT_FALSE(enabled(w, "SpeedButton1"));
  EXPECT_FALSE(enabled(w, "SpeedButton11"));
  w->Timer1Timer();
  EXPECT_EQ(column(w, "accessory_no"), QStringList{"9"});

  // Another workstation's change not yet committed: the board shows what is committed, no error.
  {
    // The change needs a connection of its own, as a connection sees its own uncommitted writes.
    // The transaction stays open across the timer call, so the board reads while table 10 is
    // changed but not committed.
    db::Connection other(shop->connString(), "board-other");
    db::Transaction t(other);
    other.exec("update accessory_food set fg_use = '1' where acc_index = 10");
    w->Timer1Timer();
    EXPECT_EQ(column(w, "accessory_no"), QStringList{"9"});
    t.commit();
  }
  w->Timer1Timer();
  EXPECT_EQ(column(w, "accessory_no"), (QStringList{"9", "10"}));

  child<QAbstractButton>(w, "RadioGroup2_0")->click();
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  EXPECT_TRUE(enabled(w, "SpeedButton11"));
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  closeWindow(w);
}

TEST_P(StatusBoards, AMissingPictureStopsTheRefreshWithAnErrorBox) {
  pictures();
  QFile::remove(QDir::current().filePath("temp.jpg"));
  // Flag 2 hides table 1, and a hidden table is drawn with temp.jpg, the file just removed.
  // Without such a table on the page the missing file would not be needed.
  setUse(*shop, "accessory_food", 1, 1, "2");   // place 1 needs temp.jpg
  auto *w = openBoard<TTable_Food_Status>("TTable_Food_Status", "2");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(d.texts().size(), 1u);
  EXPECT_TRUE(d.texts()[0].contains("temp.jpg")) << d.last().toStdString();
  // Tried again at the next refresh, and shown once the picture is back.
  d.clear();
  click(w, "SpeedButton11");
  EXPECT_EQ(d.texts().size(), 1);
  // The file is written again while the board stays open, so the next refresh has to read it from
  // the disk and not keep the earlier failure.
  writePicture("temp.jpg", Qt::gray);
  d.clear();
  click(w, "SpeedButton11");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_EQ(w->shownPicture(0), Picture::Other);
  closeWindow(w);
}

TEST_P(StatusBoards, RoomListByModeAndSort) {
  ReportCapture cap;
  // Gives room 2 the first letter, room 1 the second and the others the third. Order by name then
  // starts 2, 1 and order by number 1, 2, so the two sorts cannot be mistaken for each other.
  shop->exec("update accessory set accessory_name = 'ห้อง ' || case when acc_index = 2 then 'ก' when acc_index = 1 "
             "then 'ข' else 'ค' end");
  // Rooms 4 to 498 are in use and 499 is hidden, which leaves 1, 2, 3 and 500 free.
  setUse(*shop, "accessory", 4, 498, "1");
  setUse(*shop, "accessory", 499, 499, "2");
  auto *w = openBoard<TTable_Status>("TTable_Status", "0");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("รายชื่อห้องพักว่าง..."));
  EXPECT_EQ(column(w, "accessory_no"), (QStringList{"2", "1", "3", "500"}));   // by name
  child<QAbstractButton>(w, "RadioGroup1_0")->click();
  EXPECT_EQ(column(w, "accessory_no"), (QStringList{"1", "2", "3", "500"}));
  click(w, "SpeedButton1");
  const report::Document doc = report::Capture::last().document;
  EXPECT_EQ(doc.text("Title"), QStringLiteral("ห้องพักว่าง"));
  EXPECT_EQ(doc.findAll("State").size(), 4u);
  EXPECT_EQ(doc.text("HeadState"), QStringLiteral("สถานะห้องพัก"));

  auto *all = openBoard<TTable_Status>("TTable_Status", "2");
  EXPECT_EQ(all->windowTitle(), QStringLiteral("รายชื่อห้องพักทั้งหมด..."));
  // All 500 rooms less the hidden 499; the in-use list below has 498 - 4 + 1 = 495.
  EXPECT_EQ(all->list()->count(), 499);
  EXPECT_FALSE(column(all, "acc_index").contains("499"));
  auto *used = openBoard<TTable_Status>("TTable_Status", "1");
  EXPECT_EQ(used->list()->count(), 495);
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join('|').toStdString();
  for (QWidget *x : {(QWidget *)w, (QWidget *)all, (QWidget *)used}) closeWindow(x);
}

VELMORA_BOTH_ENGINES(StatusBoards);

TEST(StatusBoardPictures, APictureStandsForTheTableOfItsNumber) {
  EXPECT_EQ(boards::pictureFile(Picture::InUse), "use.jpg");
  EXPECT_EQ(boards::pictureFile(Picture::Free), "no_use.jpg");
  EXPECT_EQ(boards::pictureFile(Picture::Other), "temp.jpg");
  EXPECT_EQ(boards::modeOf("0"), boards::Mode::Free);
  EXPECT_EQ(boards::modeOf("1"), boards::Mode::InUse);
  // A mode text that is neither "0" nor "1" falls back to all tables.
  EXPECT_EQ(boards::modeOf("x"), boards::Mode::All);
  EXPECT_EQ(boards::stateText("0"), QStringLiteral("ว่าง"));
  EXPECT_EQ(boards::stateText("3"), QStringLiteral("ไม่ว่าง"));
  // Pages count from 0, so page 2 is the third: 2 x 50 + 1 = 101 up to 150.
  const front::ListSql l = boards::boardSql("accessory_food", boards::Mode::All, 2, false);
  EXPECT_TRUE(l.sql.contains("between :pfirst and :plast"));
  // Put into a map to look the values up by name, whatever their order in the list. A missing name
  // would read as 0 and fail the checks below.
  std::map<QString, QVariant> binds(l.params.begin(), l.params.end());
  EXPECT_EQ(binds[":pfirst"].toInt(), 101);
  EXPECT_EQ(binds[":plast"].toInt(), 150);
}

} // namespace
