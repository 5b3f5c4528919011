// The staff register, its envelope and the staff list report; the menu items of the registers.
#include "registers/staff_register.h"
#include "register_test_util.h"

#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/report/report.h"

#include <QTableView>

using namespace regtest;

namespace {

// Drives the staff register through its buttons and boxes, then reads the sale table directly, so
// a test sees both what the window shows and what was stored. Rows go in through addStaff, which
// builds the first address line from the code and takes the commission before the salary. Saving
// and deleting run on both engines; input checks, search, the envelope and the printed list run on
// SQLite only. Message boxes are answered and recorded by a script, and printed pages are caught
// as documents whose items are looked up by name.
void addStaff(TestShop &shop, const QString &no, const QString &name, const QString &tel = {}, double com = 0,
              double salary = 0) {
  shop.exec("insert into sale (sale_no, sale_name, sale_add1, sale_add2, sale_add4, sale_zip, sale_tel, salary, "
            "sale_com) values (:a, :b, :c, 'หมู่ 3', 'ลำปาง', '52000', :t, :s, :m)",
            {{":a", no}, {":b", name}, {":c", "บ้าน " + no}, {":t", tel}, {":s", salary}, {":m", com}});
}

int staffCount(TestShop &shop) { return shop.scalar("select count(*) from sale").toInt(); }

// A code that is not in the table gives an empty text, which the tests use as proof that a row is
// gone or was renamed. A row stored with an empty name would look the same, so the seeded rows all
// have names.
QString nameOf(TestShop &shop, const QString &no) {
  return shop.scalar("select sale_name from sale where sale_no = :n", {{":n", no}}).toString();
}

// ------------------------------------------------------------------ save and delete, both engines

// A shop on each engine with the staff member S01 and every box scripted.
class StaffRegisterTest : public ShopFixture {
protected:
  // With this one row in place the counts start at 1, so a successful add gives 2.
  void arrange() override { addStaff(*shop, "S01", "Anong"); }
  ScriptedDialogs d;
};

TEST_P(StaffRegisterTest, AddSavesTypedRowAndMovesToIt) {
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนพนักงาน"));
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_TRUE(box(w, "DBEdit1")->isReadOnly());

  click(w, "SpeedButton1");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(text(w, "DBEdit1"), "");
  // Both number boxes of a new row start at 0 and not empty; an empty salary is refused at the
  // save.
  EXPECT_EQ(text(w, "DBEdit8"), "0");
  EXPECT_EQ(text(w, "DBEdit7"), "0");
  EXPECT_EQ(focusName(), "DBEdit1");
  // Moving, the envelope and the search are off while a row is being typed, so the current row
  // cannot change under the typed text.
  EXPECT_FALSE(enabled(w, "DBNavigator1"));
  EXPECT_FALSE(enabled(w, "SpeedButton9"));
  EXPECT_FALSE(enabled(w, "BitBtn1"));

  type(w, "DBEdit1", "A07");
  // Enter also leaves the code box and so runs the check for a taken code. A07 is free: the focus
  // moves on and the save stays enabled.
  enter(w, "DBEdit1");
  EXPECT_EQ(focusName(), "DBEdit2");
  EXPECT_TRUE(enabled(w, "Button8"));
  type(w, "DBEdit2", QStringLiteral("สมหญิง ใจดี"));
  type(w, "DBEdit3", QStringLiteral("9 ถนนเจริญ"));
  type(w, "DBEdit6", QStringLiteral("ลำพูน"));
  type(w, "DBEdit11", "51000");
  type(w, "DBEdit9", "053-111222");
  // DBEdit8 is the salary and DBEdit7 the commission, the reverse of their numbering. The two
  // different values make a swap show up in the stored columns.
  type(w, "DBEdit8", "12500.5");
  type(w, "DBEdit7", "2.5");
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(staffCount(*shop), 2);
  EXPECT_EQ(nameOf(*shop, "A07"), QStringLiteral("สมหญิง ใจดี"));
  EXPECT_DOUBLE_EQ(shop->scalar("select salary from sale where sale_no = 'A07'").toDouble(), 12500.5);
  EXPECT_DOUBLE_EQ(shop->scalar("select sale_com from sale where sale_no = 'A07'").toDouble(), 2.5);
  EXPECT_EQ(shop->scalar("select sale_add4 from sale where sale_no = 'A07'").toString(), QStringLiteral("ลำพูน"));
  EXPECT_EQ(text(w, "DBEdit1"), "A07");   // the new row is current
  EXPECT_EQ(text(w, "DBEdit8"), "12500.5");
  EXPECT_TRUE(box(w, "DBEdit2")->isReadOnly());
  EXPECT_TRUE(enabled(w, "SpeedButton1"));
  EXPECT_TRUE(enabled(w, "DBNavigator1"));
  closeWindow(w);
}

TEST_P(StaffRegisterTest, EditWritesRememberedRowIncludingChangedCode) {
  addStaff(*shop, "S02", "Boon");
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(text(w, "DBEdit1"), "S01");   // the list opens on its first row
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_FALSE(box(w, "DBEdit1")->isReadOnly());
  // The code is the key of the row being edited, so the save has to find the row by the code it
  // had when editing began. Looking for the typed S09 would match nothing, as the table holds only
  // S01 and S02.
  type(w, "DBEdit1", "S09");
  type(w, "DBEdit2", "Anong K.");
  type(w, "DBEdit7", "3");
  click(w, "Button8");
  EXPECT_EQ(w->mode(), "normal");
  // Still two rows: S01 was renamed to S09, not kept beside a new row.
  EXPECT_EQ(staffCount(*shop), 2);
  EXPECT_EQ(nameOf(*shop, "S09"), "Anong K.");
  EXPECT_EQ(nameOf(*shop, "S01"), "");
  EXPECT_EQ(nameOf(*shop, "S02"), "Boon");
  EXPECT_DOUBLE_EQ(shop->scalar("select sale_com from sale where sale_no = 'S09'").toDouble(), 3.0);
  closeWindow(w);
}

TEST_P(StaffRegisterTest, DuplicateCodeIsRefusedAndNothingSaved) {
  addStaff(*shop, "S02", "Boon");
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  ASSERT_NE(w, nullptr);
  // Adding: leaving the code box finds the code and disables the save.
  click(w, "SpeedButton1");
  type(w, "DBEdit1", "S02");
  enter(w, "DBEdit1");
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  EXPECT_EQ(focusName(), "DBEdit1");
  EXPECT_FALSE(enabled(w, "Button8"));
  // A changed code may be saved again.
  type(w, "DBEdit1", "S03");
  EXPECT_TRUE(enabled(w, "Button8"));
  // Typed back to the taken code and saved straight away: refused at the save as well.
  type(w, "DBEdit1", "S02");
  type(w, "DBEdit2", "Other");
  // The check on leaving the code box has already shown the same text. Without clearing, that
  // older message would satisfy the next expectation even if the save said nothing.
  d.clear();
  // Calling the handler directly goes past the button, whether it is enabled or not, so the
  // refusal has to come from the save itself.
  w->Button8Click();
  EXPECT_EQ(d.last(), QStringLiteral("รหัสข้อมูลซ้ำ ..."));
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(staffCount(*shop), 2);
  EXPECT_EQ(nameOf(*shop, "S02"), "Boon");
  // Cancel lands on the last row, here S02. The step back to the first row is needed because
  // giving S02 its own code would be no clash.
  click(w, "SpeedButton6");
  // Editing: a code changed to a taken one is refused by the table's key.
  click(w, "nbFirst");
  click(w, "SpeedButton3");
  type(w, "DBEdit1", "S02");
  type(w, "DBEdit2", "Clash");
  d.clear();
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, "DBEdit2"), "Clash");
  EXPECT_EQ(nameOf(*shop, "S01"), "Anong");
  EXPECT_EQ(nameOf(*shop, "S02"), "Boon");
  closeWindow(w);
}

TEST_P(StaffRegisterTest, DeleteOnlyAfterYesAndThenTheLastRow) {
  addStaff(*shop, "S02", "Boon");
  // Three rows are needed to tell the two possible landing places apart: after S01 is deleted its
  // neighbour would be S02, while the last row is S03.
  addStaff(*shop, "S03", "Chai");
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  ASSERT_NE(w, nullptr);
  expectDeleteOnlyAfterYes(w, [&] { return staffCount(*shop); }, [&] { EXPECT_EQ(text(w, "DBEdit1"), "S01"); });
  EXPECT_EQ(nameOf(*shop, "S01"), "");
  EXPECT_EQ(text(w, "DBEdit1"), "S03");
  closeWindow(w);
}

TEST_P(StaffRegisterTest, EditOfRowDeletedElsewhereFailsAndStaysInEdit) {
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  ASSERT_NE(w, nullptr);
  // The delete empties the table, so the update runs without an error but matches no row, and that
  // has to count as a failed save. The count of 0 afterwards shows that the save did not put the
  // row back.
  expectEditOfDeletedRowRefused(*shop, w, "DBEdit2", "Anong 2", "delete from sale");
  EXPECT_EQ(staffCount(*shop), 0);
  closeWindow(w);
}

VELMORA_BOTH_ENGINES(StaffRegisterTest);

// ------------------------------------------------------------------ checks, search, keys, envelope

class StaffRegisterUi : public SQLiteShopFixture {
protected:
  // The rows are chosen for their differences. Somchai and somsak differ in the case of the first
  // letter, for the prefix search. The code a04 is in lower case, so it sorts after the S codes
  // and is the last row. The commission 0.1 + 0.2 has no short decimal text.
  void arrange() override {
    addStaff(*shop, "S01", "Somchai", "081", 5, 9000);
    addStaff(*shop, "S02", "somsak", "082", 0.1 + 0.2, 0);
    addStaff(*shop, "S03", "Anan", "083", 2, 0);
    addStaff(*shop, "a04", "Somchai Two", "084", 1, 0);
  }
};

TEST_F(StaffRegisterUi, BadInputShowsItsMessageKeepsModeAndSavesNothing) {
  struct Case {
    const char *box;
    QString value;
    QString message;
  };
  const Case cases[] = {
      {"DBEdit1", "", QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ")},
      {"DBEdit8", "12,000", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")},
      {"DBEdit8", "", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")},   // an empty salary fails
      {"DBEdit7", "5%", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")},
      {"DBEdit7", "abc", QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")},
  };
  for (const Case &c : cases) {
    // Each of the five bad values is tried both in a new row and in an edited one, ten rounds in
    // all.
    for (const char *start : {"SpeedButton1", "SpeedButton3"}) {
      // A fresh script for each round, so that the last message cannot be left over from the round
      // before.
      ScriptedDialogs d;
      auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
      ASSERT_NE(w, nullptr);
      click(w, start);
      const QString editing = w->mode();
      // A new row has no code yet, and saving it so could bring up the missing-code message
      // instead of the one under test. For the empty-code case the box is blanked again by the
      // typing of c.value below.
      if (editing == "add") type(w, "DBEdit1", "N01");
      type(w, "DBEdit2", QStringLiteral("ชื่อใหม่"));
      type(w, c.box, c.value);
      click(w, "Button8");
      EXPECT_EQ(d.last(), c.message) << c.box << " " << start;
      EXPECT_EQ(w->mode(), editing);
      EXPECT_FALSE(enabled(w, "DBNavigator1"));
      EXPECT_EQ(text(w, c.box), c.value);
      if (QString(c.box) == "DBEdit1") EXPECT_EQ(focusName(), "DBEdit1");
      EXPECT_EQ(staffCount(*shop), 4);
      EXPECT_EQ(nameOf(*shop, "S01"), "Somchai");
      closeWindow(w);
    }
  }
}

TEST_F(StaffRegisterUi, ToolbarAndLabelsCarryTheirCaptions) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ทะเบียนพนักงาน"));
  // The & marks the shortcut letter and is part of the compared caption, so moving a shortcut to
  // another letter fails here too.
  const std::pair<const char *, const char *> buttons[] = {
      {"SpeedButton1", "เ&พิ่ม"}, {"SpeedButton3", "แ&ก้ไข"}, {"SpeedButton4", "ล&บ"},   {"SpeedButton11", "Refresh"},
      {"SpeedButton6", "&ยกเลิก"}, {"SpeedButton2", "เ&ลิก"},  {"SpeedButton9", "ซอง จม."}, {"Button8", "บันทึก"},
      {"BitBtn1", "?"}};
  for (const auto &b : buttons) EXPECT_EQ(text(w, b.first), QString::fromUtf8(b.second)) << b.first;
  closeWindow(w);
}

// The limits act on typing only. A longer value already in the table must still be shown whole,
// which LongerStoredValuesAreShownWholeAndSavedBackUnchanged checks.
TEST_F(StaffRegisterUi, BoxesCutOverlongTextAtTheirLimits) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  click(w, "SpeedButton1");
  type(w, "DBEdit1", "ABCDEFG");
  EXPECT_EQ(text(w, "DBEdit1"), "ABCDE");   // a sixth character cannot be typed
  type(w, "DBEdit11", "1234567");
  EXPECT_EQ(text(w, "DBEdit11"), "12345");
  type(w, "DBEdit2", QString(85, QChar('n')));
  EXPECT_EQ(text(w, "DBEdit2").size(), 80);
  closeWindow(w);
}

TEST_F(StaffRegisterUi, RowsShowNumbersAsTheirShortestText) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  EXPECT_EQ(text(w, "DBEdit8"), "9000");
  EXPECT_EQ(text(w, "DBEdit7"), "5");
  click(w, "nbNext");
  EXPECT_EQ(text(w, "DBEdit2"), "somsak");
  // 0.1 + 0.2 is not the same double as 0.3, so the text needs all seventeen digits. A shorter one
  // would read back as another number and change the row at the next save.
  EXPECT_EQ(text(w, "DBEdit7"), "0.30000000000000004");
  closeWindow(w);
}

TEST_F(StaffRegisterUi, LargeAndSmallNumbersShowInPlainDecimalsAndSaveBackUnchanged) {
  ScriptedDialogs d;
  addStaff(*shop, "S09", "Big", "089", 0.00001, 150000);
  addStaff(*shop, "S10", "Bigger", "090", 2.5, 1000000);
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  // The list is moved directly, without the search panel, and the boxes follow its current row.
  w->list()->moveTo(w->list()->findExactNoCase("sale_no", "S09"));
  EXPECT_EQ(text(w, "DBEdit8"), "150000");
  EXPECT_EQ(text(w, "DBEdit7"), "0.00001");
  w->list()->moveTo(w->list()->findExactNoCase("sale_no", "S10"));
  EXPECT_EQ(text(w, "DBEdit8"), "1000000");
  click(w, "SpeedButton3");
  // Only the name is typed. The salary is left as the window filled it in, so 1000000 has to
  // survive being shown and saved without anyone touching it.
  type(w, "DBEdit2", "Bigger B.");
  click(w, "Button8");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(nameOf(*shop, "S10"), "Bigger B.");
  EXPECT_DOUBLE_EQ(shop->scalar("select salary from sale where sale_no = 'S10'").toDouble(), 1000000);
  EXPECT_EQ(text(w, "DBEdit8"), "1000000");
  closeWindow(w);
}

TEST_F(StaffRegisterUi, LongerStoredValuesAreShownWholeAndSavedBackUnchanged) {
  ScriptedDialogs d;
  // A code of seven characters and a commission of six, written by another program.
  addStaff(*shop, "Z000001", "Zed", "085", 12.375, 0);
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  w->list()->moveTo(w->list()->findExactNoCase("sale_no", "Z000001"));
  EXPECT_EQ(text(w, "DBEdit1"), "Z000001");
  EXPECT_EQ(text(w, "DBEdit7"), "12.375");
  // The stored code has seven characters while typing stops at five. If editing cut it to the
  // limit, the save would rename the row to Z0000 and the lookup by Z000001 below would come back
  // empty.
  click(w, "SpeedButton3");
  type(w, "DBEdit2", "Zed Z.");
  click(w, "Button8");
  EXPECT_EQ(nameOf(*shop, "Z000001"), "Zed Z.");
  EXPECT_DOUBLE_EQ(shop->scalar("select sale_com from sale where sale_no = 'Z000001'").toDouble(), 12.375);
  closeWindow(w);
}

TEST_F(StaffRegisterUi, SearchByCodeIgnoresCaseAndByNamePrefixCountsCase) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  click(w, "BitBtn1");
  auto *panel = child<QWidget>(w, "Panel3");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(child<widgets::RadioGroup>(w, "RadioGroup1")->itemIndex(), 1);
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("ชื่อที่ต้องการค้นหา"));
  EXPECT_EQ(focusName(), "Edit101");
  // By name, a prefix with case counting: the first row in code order.
  type(w, "Edit101", "som");
  enter(w, "Edit101");
  // S01, Somchai, comes earlier in code order, so a search that ignored case would have stopped
  // there. Only somsak begins with a small s.
  EXPECT_EQ(text(w, "DBEdit1"), "S02");
  EXPECT_FALSE(panel->isVisible());
  click(w, "BitBtn1");
  type(w, "Edit101", "Som");
  click(w, "BitBtn4");
  // Som fits both S01 and a04, and the first in code order wins. BitBtn4 starts the same search as
  // Enter.
  EXPECT_EQ(text(w, "DBEdit1"), "S01");
  // Nothing found: the row stays.
  click(w, "BitBtn1");
  type(w, "Edit101", "Zz");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit1"), "S01");
  // By code, exact without regard to case.
  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  EXPECT_EQ(text(w, "Label45"), QStringLiteral("รหัสที่ต้องการค้นหา"));
  type(w, "Edit101", "A04");
  enter(w, "Edit101");
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai Two");
  // A click on a grid row copies its code into the box.
  click(w, "BitBtn1");
  child<widgets::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
  auto *grid = child<QTableView>(w, "DBGrid1");
  Q_EMIT grid->clicked(grid->model()->index(2, 0));
  // Row index 2 is the third row in code order, S03. The click only fills the search box; the
  // register moves to Anan when BitBtn4 runs the search.
  EXPECT_EQ(text(w, "Edit101"), "S03");
  click(w, "BitBtn4");
  EXPECT_EQ(text(w, "DBEdit2"), "Anan");
  EXPECT_TRUE(enabled(w, "SpeedButton2"));
  EXPECT_TRUE(enabled(w, "DBNavigator1"));
  closeWindow(w);
}

TEST_F(StaffRegisterUi, EnterWalksTheBoxesAndEndsOnSaveOnlyWhileEditing) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  click(w, "SpeedButton3");
  const QStringList order = {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit6", "DBEdit11",
                             "DBEdit9", "DBEdit8", "DBEdit7", "Button8"};
  box(w, "DBEdit1")->setFocus();
  // Nine steps through ten names, the last of which is only arrived at. The first step also shows
  // that leaving the code box with the row's own unchanged code S01 is not taken as a duplicate.
  for (int i = 0; i + 1 < order.size(); ++i) {
    enter(w, order[i]);
    EXPECT_EQ(focusName(), order[i + 1]) << i;
  }
  // After the cancel nothing is being edited, so Enter in the last box must leave the focus where
  // it is and not move it to the save button.
  click(w, "SpeedButton6");
  box(w, "DBEdit7")->setFocus();
  enter(w, "DBEdit7");
  EXPECT_EQ(focusName(), "DBEdit7");
  closeWindow(w);
}

TEST_F(StaffRegisterUi, CancelShowsMessageRestoresStoredValuesAndGoesToLastRow) {
  ScriptedDialogs d;
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  click(w, "SpeedButton3");
  type(w, "DBEdit2", "typed");
  click(w, "SpeedButton6");
  EXPECT_EQ(d.last(), QStringLiteral("ข้อมูล ถูกยกเลิก... "));
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "DBEdit1"), "a04");   // the last row in code order
  EXPECT_EQ(text(w, "DBEdit2"), "Somchai Two");
  // The window now shows a04, so its boxes say nothing about the edited row. Reading S01 from the
  // table proves that the typed name was not stored.
  EXPECT_EQ(nameOf(*shop, "S01"), "Somchai");
  EXPECT_TRUE(box(w, "DBEdit2")->isReadOnly());
  closeWindow(w);
}

TEST_F(StaffRegisterUi, DeletingEveryRowLeavesEmptyBoxesAndEditActsOnNothing) {
  ScriptedDialogs d;
  shop->exec("delete from sale where sale_no <> 'S01'");
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  // The answer has to be queued before the click, because the question comes up while the click is
  // being handled.
  dlg::Script::queueButton(dlg::Yes);
  click(w, "SpeedButton4");
  EXPECT_EQ(staffCount(*shop), 0);
  EXPECT_EQ(text(w, "DBEdit1"), "");
  // Edit can be started with no current row. The save then has no stored row to match and is
  // refused; it must not turn into an insert of Z1.
  click(w, "SpeedButton3");
  type(w, "DBEdit1", "Z1");
  click(w, "Button8");
  EXPECT_EQ(d.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
  EXPECT_EQ(staffCount(*shop), 0);
  closeWindow(w);
}

TEST_F(StaffRegisterUi, EnvelopeAddressesCurrentStaffWithTheEstablishmentAsSender) {
  ScriptedDialogs d;
  // The blanks around the name and the address line made only of blanks are deliberate: the first
  // must be trimmed and the second dropped without leaving a double blank in the joined address.
  shop->exec("update tavinsys set of_name = ' ร้านเวลโมรา ', of_add1 = '12 ถนนหลวง', of_add2 = '  ', "
             "of_add4 = 'ลำปาง', of_zip = '52000'");
  auto *w = open<TRef_Sale_Sql>("TRef_Sale_Sql");
  // Moves to S02, so an envelope that used the first row instead of the current one would fail.
  click(w, "nbNext");
  report::Document doc;
  {
    ReportCapture cap;
    // An ASSERT inside the helper only returns from the helper. The wrapper stops this test as
    // well, so the checks below never run on a document that was not filled. The helper copies the
    // document into doc, which therefore outlives cap.
    ASSERT_NO_FATAL_FAILURE(previewEnvelope(w, doc));
  }
  EXPECT_EQ(doc.text("sender_name"), QStringLiteral("ร้านเวลโมรา"));
  // Blank lines are left out, the others joined by one blank.
  EXPECT_EQ(doc.text("sender_address"), QStringLiteral("12 ถนนหลวง ลำปาง 52000"));
  EXPECT_EQ(doc.text("title"), QStringLiteral("กรุณาส่ง"));
  EXPECT_EQ(doc.text("recipient_name"), "somsak");
  EXPECT_EQ(doc.text("recipient_line1"), QStringLiteral("บ้าน S02"));
  EXPECT_EQ(doc.text("recipient_line2"), QStringLiteral("หมู่ 3"));
  EXPECT_EQ(doc.text("recipient_line3"), QStringLiteral("ลำปาง 52000"));
  ASSERT_NE(doc.find("title"), nullptr);
  EXPECT_TRUE(doc.find("title")->font.bold);
  EXPECT_TRUE(doc.find("title")->font.italic);
  // Sizes of the layout in screen pixels: 19 px and 16 px.
  EXPECT_NEAR(doc.find("title")->font.size, 19 * 0.75, 0.01);
  // A pixel at 96 to the inch is 0.75 point, so 19 px gives 14.25 points and 16 px gives 12.
  EXPECT_NEAR(doc.find("recipient_name")->font.size, 16 * 0.75, 0.01);
  EXPECT_NEAR(doc.find("recipient_line3")->rect.left(), 10 + 48.4, 0.01);
  EXPECT_NEAR(doc.find("recipient_line3")->rect.top(), 10 + 62.2, 0.01);
  closeWindow(w);
}

// ------------------------------------------------------------------ staff list report

TEST_F(StaffRegisterUi, StaffListListsEveryoneByNameWithLineNumbers) {
  ScriptedDialogs d;
  ReportCapture cap;
  // The QPointer turns null when the report object is deleted, which the last check of this test
  // relies on.
  QPointer<TrepSale> rep = new TrepSale;
  rep->Preview();
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  const report::Capture::Entry &e = report::Capture::last();
  EXPECT_EQ(e.kind, "preview");
  EXPECT_EQ(e.report, "TrepSale");
  const report::Document &doc = e.document;
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_NEAR(doc.paperMm.width(), 215.9, 0.01);
  EXPECT_NEAR(doc.paperMm.height(), 279.4, 0.01);
  EXPECT_EQ(doc.text("QRLabel1"), QStringLiteral("รายงานพนักงาน"));
  for (const char *t : {"ที่", "รหัส", "ชื่อ", "โทรศัพท์", "คอมมิสขั่น"}) EXPECT_TRUE(doc.hasText(QString::fromUtf8(t))) << t;
  // Ordered by name (text order): Anan, Somchai, Somchai Two, somsak.
  QStringList names, codes, numbers, coms, tels;
  for (const report::Item *i : doc.findAll("QRDBText2")) names << i->text;
  for (const report::Item *i : doc.findAll("QRDBText1")) codes << i->text;
  for (const report::Item *i : doc.findAll("QRSysData1")) numbers << i->text;
  for (const report::Item *i : doc.findAll("QRDBText3")) tels << i->text;
  for (const report::Item *i : doc.findAll("QRDBText4")) coms << i->text;
  EXPECT_EQ(names, QStringList({"Anan", "Somchai", "Somchai Two", "somsak"}));
  EXPECT_EQ(codes, QStringList({"S03", "S01", "a04", "S02"}));
  EXPECT_EQ(numbers, QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(tels, QStringList({"083", "081", "084", "082"}));
  EXPECT_EQ(coms[1], "5");
  const report::Item *code = doc.find("QRDBText1");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->align, report::Align::Center);
  EXPECT_EQ(doc.find("QRDBText4")->align, report::Align::Center);
  EXPECT_TRUE(doc.find("QRLabel1")->font.bold);
  EXPECT_EQ(doc.text("QRSysData2"), QStringLiteral("หน้า 1"));
  // Margins of 10 mm: the page header starts 10 mm from the paper's top and left edges.
  EXPECT_GE(doc.find("QRLabel1")->rect.top(), 10.0);
  EXPECT_NEAR(doc.find("QRSysData1")->rect.left(), 10.0, 0.01);
  // The host frees itself once the preview has closed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(rep.isNull());
}

TEST_F(StaffRegisterUi, StaffListRunsOnToASecondPageAndNumbersIt) {
  ScriptedDialogs d;
  ReportCapture cap;
  // The padding to two digits gives X00 to X59 and Zed 00 to Zed 59. With the four seeded rows
  // that makes 64 lines, too many for one page.
  for (int i = 0; i < 60; ++i) addStaff(*shop, QString("X%1").arg(i, 2, 10, QChar('0')), QString("Zed %1").arg(i, 2, 10, QChar('0')));
  auto *rep = new TrepSale;
  rep->Preview();
  const report::Document &doc = report::Capture::last().document;
  ASSERT_GE(doc.pageCount(), 2);
  EXPECT_EQ(doc.pages[1].text("QRSysData2"), QStringLiteral("หน้า 2"));
  EXPECT_EQ(doc.findAll("QRDBText2").size(), 64u);
  // The line number runs on across the page break: the last line is 64 and does not restart on the
  // second page.
  EXPECT_EQ(doc.findAll("QRSysData1").back()->text, "64");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(StaffRegisterUi, StaffListOfAnEmptyTableStillShowsItsHeadings) {
  ScriptedDialogs d;
  ReportCapture cap;
  shop->exec("delete from sale");
  auto *rep = new TrepSale;
  rep->Preview();
  const report::Document &doc = report::Capture::last().document;
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_EQ(doc.text("QRLabel1"), QStringLiteral("รายงานพนักงาน"));
  EXPECT_TRUE(doc.findAll("QRDBText2").empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(StaffRegisterUi, StaffListThatCannotReadTheTableShowsTheErrorAndFreesItself) {
  ScriptedDialogs d;
  ReportCapture cap;
  // Without the table the query fails. The report must then show one error box, capture no page
  // and still delete itself, as no preview is left whose closing could do it.
  shop->exec("drop table sale");
  QPointer<TrepSale> rep = new TrepSale;
  rep->Preview();
  EXPECT_TRUE(report::Capture::entries().empty());
  ASSERT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_EQ(dlg::Script::records().back().kind, "error");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(rep.isNull());
}

// ------------------------------------------------------------------ menu items

TEST(RegisterMenuTest, EachItemOpensItsRegister) {
  auto shop = TestShop::make();
  shop->applyToGlobals();
  ScriptedDialogs d;
  resetGlobals();
  // Set before the main window is built, so that a call of the hook during the test does nothing.
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  struct Case {
    void (TMAIN::*handler)();
    const char *cls;
  };
  const Case cases[] = {
      {&TMAIN::N28Click, "TRef_Sale_Sql"},       {&TMAIN::N35Click, "TRef_Table_Food"},
      {&TMAIN::N80Click, "TRef_declare"},        {&TMAIN::N59Click, "TRef_Accessory_Food"},
      {&TMAIN::N53Click, "TRef_Attrib_Food"},    {&TMAIN::N86Click, "TRef_Attrib_Food"},
      {&TMAIN::mmcouponClick, "TRef_Coupon"},
  };
  for (const Case &c : cases) {
    (main.*c.handler)();
    QPointer<QWidget> w = windows::instance(c.cls);
    ASSERT_FALSE(w.isNull()) << c.cls;
    EXPECT_EQ(w->objectName(), c.cls);
    EXPECT_TRUE(d.texts().isEmpty()) << c.cls << " " << d.texts().join("|").toStdString();
    // N53Click and N86Click open the same class. If the first window stayed open, the lookup after
    // the second click would find it and pass whatever that click did.
    closeWindow(w);
  }
  // The staff list report is previewed from the report menu.
  ReportCapture cap;
  // The capture begins after the registers are closed, so the single entry can only come from this
  // menu item.
  main.mmrep_saleClick();
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_EQ(report::Capture::last().report, "TrepSale");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
