// The settings window: its checks, the settings row and app_cash.txt it writes, the counter
// reminder, and the end of the program after a save.
#include "settings/settings_test_util.h"

#include "platform/shell.h"
#include "platform/textfile.h"
#include "widgets/radio_group.h"
#include "settings/settings_window.h"
#include "support/window_check.h"
#include "support/opened_files.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace settest;

namespace {

// Each test starts from a shop that holds one staff member and one user. The bodies declare
// Dialogs before Main, so message boxes are already scripted while the program starts and stay
// scripted until Main's destructor has closed its windows.
class SettingsWindowTest : public ShopFixture {
protected:
  void arrange() override { prepare(*shop); }
  // Goes through the menu as a user does and then looks the window up by class name. The result is
  // null when no such window is open, so a test that relies on it asserts the pointer first.
  TRef_Sys_Sql *openSettings(Main &m) {
    m.choose("N46");
    return qobject_cast<TRef_Sys_Sql *>(windows::instance("TRef_Sys_Sql"));
  }
  // Logs in with the account that prepare stored. It ends by closing every window in the main
  // window, so it has to run before openSettings, and later counts of open windows start from
  // zero.
  void loginAdmin(TestShop &shop, Main &m) {
    m.choose("mmlogin1");
    QWidget *w = windows::instance("Tpasswd_full");
    type(w, "Edit1", "root");
    type(w, "Edit2", "root-pw");
    click(w, "Button1");
    m->mdiArea()->closeAllSubWindows();
    settle();
  }
  // The per_no of the user is the sale_no of the staff row, which ties the account to a person.
  // The password goes in hashed, because addUser's plain flag is left off.
  void prepare(TestShop &shop) {
    addStaff(shop, "S01", QStringLiteral("สมชาย"));
    addUser(shop, "root", "root-pw", 1, "S01");
  }
  // The settings row as text, column by column.
  QString row(TestShop &shop) {
    // Selecting every column lets a before and after comparison notice a change in any of them,
    // not just in those the window shows.
    db::Query q(shop.conn(), "select * from tavinsys");
    q.open();
    QStringList out;
    for (const QString &f : q.fieldNames()) out << f.toLower() + "=" + q.str(f);
    return out.join("|");
  }
  // The marker for an absent file differs from empty content, so a comparison also notices a file
  // that was created or removed.
  QByteArray cashFile(TestShop &shop) {
    QFile f(shop.file("App_Cash.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Buttons are found by group name and zero-based index: RadioGroup14 with 7 clicks
  // RadioGroup14_7. If child gives null nothing is clicked, and the check of the stored row then
  // shows the old value.
  void choose(QWidget *w, const QString &group, int index) {
    if (auto *b = child<QRadioButton>(w, group + QStringLiteral("_%1").arg(index))) b->click();
  }
};

TEST_P(SettingsWindowTest, TheWindowOpensLockedAndShowsTheRowAndTheDrawerFile) {
  // The codes for the three radio groups checked below differ (4, 2 and 1), so a group bound to
  // the wrong column would show.
  shop->exec("update tavinsys set prn_top = 12.5, prn_left = 3, line2 = '4', coupon = 2, have_vat = '1', "
             "accessory_name = :w",
             {{":w", QStringLiteral("ห้อง")}});
  // The leading blank and the line end must be trimmed for the box to read "3". The file is
  // written before Main is built because the program start reads it into cash_port_text.
  ASSERT_TRUE(textfile::writeCp874(shop->file("App_Cash.txt"), " 3\r\n"));
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  TRef_Sys_Sql *w = openSettings(m);
  ASSERT_NE(w, nullptr);
  // Nothing has been cleared since Dialogs was built, so this covers the start, the login and the
  // opening of the window.
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" ข้อมูลอ้างอิง ระบบ / สถานประกอบการ"));
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(text(w, "Edit1"), "3");
  EXPECT_EQ(globals().cash_port_text, "3");
  EXPECT_EQ(text(w, "Edit2"), "SALE");
  EXPECT_EQ(text(w, "Edit20"), "BILL");
  EXPECT_EQ(text(w, "Edit12"), "12.5");
  EXPECT_EQ(text(w, "Edit13"), "3");
  EXPECT_EQ(text(w, "Edit25"), QStringLiteral("ห้อง"));
  EXPECT_EQ(w->RadioGroup14->itemIndex(), 4);
  EXPECT_EQ(w->RadioGroup15->itemIndex(), 2);
  EXPECT_EQ(w->RadioGroup10->itemIndex(), 1);
  for (const char *b : {"Edit2", "Edit3", "Edit9", "Edit11", "Edit12", "Edit13"})
    EXPECT_TRUE(child<QLineEdit>(w, b)->isReadOnly()) << b;
  // In this window SpeedButton3 starts editing, SpeedButton8 saves, SpeedButton6 cancels and
  // SpeedButton2 closes. Save and cancel are available in edit mode only, close outside it.
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_FALSE(enabled(w, "SpeedButton6"));
  EXPECT_TRUE(enabled(w, "SpeedButton3"));
  click(w, "SpeedButton3");
  EXPECT_EQ(w->mode(), "edit");
  for (const char *b : {"Edit2", "Edit3", "Edit9", "Edit11", "Edit12", "Edit13"})
    EXPECT_FALSE(child<QLineEdit>(w, b)->isReadOnly()) << b;
  EXPECT_FALSE(enabled(w, "SpeedButton2"));
  EXPECT_TRUE(enabled(w, "SpeedButton8"));
  // Cancel reloads what is stored.
  type(w, "Edit2", "ZZZZ");
  click(w, "SpeedButton6");
  EXPECT_EQ(text(w, "Edit2"), "SALE");
  EXPECT_TRUE(child<QLineEdit>(w, "Edit2")->isReadOnly());
  // Opening, editing and cancelling must leave the program running; only a completed save ends it.
  EXPECT_EQ(m.ended, 0);
}

TEST_P(SettingsWindowTest, BadPrefixesAndMarginsAreRefusedAndNothingIsSaved) {
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  // Taken after the login, so anything written while starting or logging in does not count as a
  // change made by the refused save.
  const QString rowBefore = row(*shop);
  const QByteArray cashBefore = cashFile(*shop);
  TRef_Sys_Sql *w = openSettings(m);
  struct Case {
    const char *box;
    QString typed;
    bool prefix;   // refused with the prefix message, else with the error box
  };
  // A prefix needs exactly four characters, blanks included: "AB C D" holds four letters but is
  // six long and is refused. A margin needs a plain number with a decimal point, so "1,5" and an
  // empty box fail.
  const std::vector<Case> cases = {
      {"Edit2", "ABC", true},    {"Edit3", "ABCDE", true}, {"Edit9", "", true},      {"Edit11", "AB C D", true},
      {"Edit18", "TOR", true},   {"Edit19", "T", true},    {"Edit20", "BIL", true},  {"Edit22", "BILL2", true},
      {"Edit12", "12a", false},  {"Edit12", "", false},    {"Edit13", "1,5", false}, {"Edit13", "abc", false},
      // texts that read as a floating-point value but are no offset
      {"Edit12", "nan", false},  {"Edit13", "inf", false}, {"Edit13", "-Infinity", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.typed.toStdString());
    // Every round ends with a cancel, which leaves edit mode, so editing has to be started again.
    click(w, "SpeedButton3");
    ASSERT_EQ(w->mode(), "edit");
    // A valid new drawer port goes with each bad value. If the save wrote the drawer file before
    // checking the other boxes, the file comparison below would fail.
    type(w, "Edit1", "5");
    type(w, c.box, c.typed);
    d.clear();
    click(w, "SpeedButton8");
    if (c.prefix) {
      // The whole list is compared, so a second message after the refusal would fail too.
      EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก")});
    } else {
      EXPECT_EQ(d.kinds(), QStringList{"error"});
    }
    EXPECT_EQ(w->mode(), "edit");
    EXPECT_TRUE(enabled(w, "SpeedButton8"));
    // The refused text stays in its box for the user to correct.
    EXPECT_EQ(text(w, c.box), c.typed);
    EXPECT_EQ(row(*shop), rowBefore);
    EXPECT_EQ(cashFile(*shop), cashBefore);
    EXPECT_EQ(m.ended, 0);
    // Brings the stored values back. Without it the bad text would remain, and the next case could
    // be refused for the wrong box.
    click(w, "SpeedButton6");
  }
}

TEST_P(SettingsWindowTest, ASaveWritesTheRowAndTheDrawerFileAndEndsTheProgram) {
  // Sets up both outcomes for columns that no step below touches: line5 and line6 must be reset to
  // 0 by the save, while hide_date, pos_chk_stk and relay_port must come through unchanged.
  shop->exec("update tavinsys set line5 = '3', line6 = '4', hide_date = '0', pos_chk_stk = '1', relay_port = '7'");
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  TRef_Sys_Sql *w = openSettings(m);
  click(w, "SpeedButton3");
  type(w, "Edit20", "RS01");
  type(w, "Edit22", "RS02");
  type(w, "Edit18", "PO01");
  // Blanks around a margin are accepted; 7.25 is what gets stored.
  type(w, "Edit12", " 7.25 ");
  type(w, "Edit13", "2");
  type(w, "Edit1", "4");
  type(w, "Edit25", QStringLiteral("ห้องคาราโอเกะ"));
  choose(w, "RadioGroup2", 0);
  choose(w, "RadioGroup14", 7);
  choose(w, "RadioGroup3", 1);
  choose(w, "RadioGroup5", 1);
  choose(w, "RadioGroup4", 2);
  choose(w, "RadioGroup9", 1);
  choose(w, "RadioGroup15", 1);
  choose(w, "RadioGroup10", 1);
  choose(w, "RadioGroup6", 1);
  choose(w, "RadioGroup16", 1);
  choose(w, "RadioGroup13", 1);
  choose(w, "RadioGroup12", 1);
  d.clear();
  click(w, "SpeedButton8");
  // Only the bill prefixes and a purchase-order prefix changed: no counter reminder.
  EXPECT_EQ(d.texts(),
            QStringList{QStringLiteral("โปรแกรมจะปิดตัวเองโดยอัตโนมัติ เมื่อเปิดขึันมาใหม่ การตั้งค่าจึงจะมีผล... ")});
  // The terminate hook counts the request in place of ending the test process, which is why the
  // checks can go on after it.
  EXPECT_EQ(m.ended, 1);
  db::Query q(shop->conn(), "select * from tavinsys");
  q.open();
  const std::vector<std::pair<const char *, QString>> expected = {
      {"prefix1", "SALE"},     {"prefix5", "PO01"},     {"prefix11", "RS01"},   {"prefix12", "RS02"},
      {"line1", "0"},          {"line2", "7"},          {"line3", "1"},         {"line4", "1"},
      {"line5", "0"},          {"line6", "0"},          {"view1", "2"},         {"pos_print", "1"},
      {"have_vat", "1"},       {"type_vat", "1"},       {"fg_send", "1"},       {"timmer", "1"},
      {"fg_control", "1"},     {"com_port", "4"},       {"relay_port", "7"},    {"pos_chk_stk", "1"},
      {"skin_business", "0"},  {"hide_date", "0"},      {"accessory_name", QStringLiteral("ห้องคาราโอเกะ")},
  };
  for (const auto &[col, value] : expected) EXPECT_EQ(q.str(col), value) << col;
  // Margins and coupon are compared as numbers, so the way an engine writes them as text does not
  // matter.
  EXPECT_DOUBLE_EQ(q.num("prn_top"), 7.25);
  EXPECT_DOUBLE_EQ(q.num("prn_left"), 2.0);
  EXPECT_EQ(q.value("coupon").toInt(), 1);
  // The drawer port is also the only line of the start file.
  EXPECT_EQ(cashFile(*shop), QByteArray("4\r\n"));
  EXPECT_EQ(globals().cash_port_text, "4");
  // The window and every other one closed with the program.
  settle();
  EXPECT_EQ(m.openWindows(), 0);
  // The next start takes the new settings.
  d.clear();
  // A second start while the first Main still exists. Its constructor resets the globals, so the
  // values checked below can only come from the stored row and the drawer file.
  Main next;
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(globals().cash_port_text, "4");
  EXPECT_EQ(globals().cfg_have_vat, "1");
  EXPECT_EQ(globals().cfg_type_vat, "1");
  EXPECT_EQ(globals().cfg_accessory_name, QStringLiteral("ห้องคาราโอเกะ"));
}

// Unlike the prefixes changed in the save test (prefix5, prefix11 and prefix12), prefix2 and
// prefix3 call for the reminder. Changing both still gives one reminder, and it comes before the
// closing message.
TEST_P(SettingsWindowTest, AChangedDocumentPrefixRemindsOnceToRebuildTheCounters) {
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  TRef_Sys_Sql *w = openSettings(m);
  click(w, "SpeedButton3");
  type(w, "Edit3", "VAT1");
  type(w, "Edit9", "BUY1");
  d.clear();
  click(w, "SpeedButton8");
  EXPECT_EQ(d.texts(),
            (QStringList{QStringLiteral("ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... "),
                         QStringLiteral("โปรแกรมจะปิดตัวเองโดยอัตโนมัติ เมื่อเปิดขึันมาใหม่ การตั้งค่าจึงจะมีผล... ")}));
  EXPECT_EQ(m.ended, 1);
  EXPECT_EQ(shop->scalar("select prefix2 from tavinsys").toString(), "VAT1");
  EXPECT_EQ(shop->scalar("select prefix3 from tavinsys").toString(), "BUY1");
}

TEST_P(SettingsWindowTest, ARowWhoseBranchCodeChangedMeanwhileIsNotSavedAndTheProgramRunsOn) {
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  const QByteArray cashBefore = cashFile(*shop);
  TRef_Sys_Sql *w = openSettings(m);
  // The establishment window moves the branch code after the settings window opened.
  m.choose("moffice");
  QWidget *office = windows::instance("TRef_Office_Sql");
  ASSERT_NE(office, nullptr);
  click(office, "SpeedButton3");
  type(office, "Edit1", QStringLiteral("ร้านทดลอง"));
  type(office, "Edit11", "9");
  d.clear();
  click(office, "SpeedButton8");
  // The precondition of the test: unless the branch code really moved, the refusal below would
  // prove nothing, so the test stops here and prints what the office window said.
  ASSERT_EQ(shop->scalar("select of_no from tavinsys").toString(), "9") << d.texts().join("|").toStdString()
      << " " << text(office, "Edit11").toStdString() << enabled(office, "SpeedButton8");
  // Editing starts after the branch code moved and the save is still refused, so entering edit
  // mode does not by itself adopt the new code.
  click(w, "SpeedButton3");
  type(w, "Edit20", "RS01");
  type(w, "Edit1", "6");
  d.clear();
  click(w, "SpeedButton8");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(m.ended, 0);
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, "Edit20"), "RS01");
  EXPECT_EQ(shop->scalar("select prefix11 from tavinsys").toString(), "BILL");
  // The drawer file must stay as it was when the row cannot be updated, otherwise the two would
  // disagree after a failed save.
  EXPECT_EQ(cashFile(*shop), cashBefore);
  // The settings and establishment windows both stay open; loginAdmin had closed everything before
  // them.
  EXPECT_EQ(m.openWindows(), 2);
}

TEST_P(SettingsWindowTest, ASettingThatHoldsNoNumberIsReportedWhenTheControlsAreLoaded) {
  // line2 feeds a radio group by number, so a letter cannot be turned into an index.
  shop->exec("update tavinsys set line2 = 'x'");
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  // The start reads the same row, so its messages are dropped and only those from opening the
  // window are counted.
  d.clear();
  TRef_Sys_Sql *w = openSettings(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  // Edit reloads the row, fails the same way and offers nothing to save.
  d.clear();
  click(w, "SpeedButton3");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_FALSE(enabled(w, "SpeedButton8"));
  EXPECT_TRUE(child<QLineEdit>(w, "Edit2")->isReadOnly());
  // The unreadable code stays as stored; loading does not replace it with a default.
  EXPECT_EQ(shop->scalar("select line2 from tavinsys").toString(), "x");
  EXPECT_EQ(m.ended, 0);
}

TEST_P(SettingsWindowTest, TheHelpPictureOpensItsVideoOnlyWhenThereAndCloseCloses) {
  // Declared before Main so that the recording opener stays installed until the main window is
  // gone.
  opened::Files opened(*shop);
  Dialogs d;
  Main m;
  loginAdmin(*shop, m);
  TRef_Sys_Sql *w = openSettings(m);
  click(w, "Image2");
  EXPECT_TRUE(opened.list.isEmpty());
  // An empty file is enough, since the click depends only on the video being there.
  ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_ref_sys.mp4"));
  click(w, "Image2");
  ASSERT_EQ(opened.list.size(), 1);
  EXPECT_TRUE(opened.list[0].endsWith("help_Brenholm/bh_ref_sys.mp4"));
  click(w, "SpeedButton2");
  // Lets pending events run, so a window that is closing has left the registry before the lookup.
  settle();
  EXPECT_EQ(windows::instance("TRef_Sys_Sql"), nullptr);
  EXPECT_EQ(m.ended, 0);
}

// The TEST_P bodies above run only once the suite is instantiated.
VELMORA_BOTH_ENGINES(SettingsWindowTest);

// In a main window of 1024 x 768 the whole settings window shows, as it opens and maximised, with
// no scroll; Tab goes down the first column before it reaches the second.
TEST(SettingsWindowLayout, AllOfItShowsWithoutAScrollAt1024x768) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  Dialogs d;
  Main m;
  // Replaces the 1000 x 700 that Main sets, before the window opens, so it is laid out for the
  // size under test.
  m->resize(1024, 768);
  settle();
  m.choose("N46");
  auto *w = qobject_cast<TRef_Sys_Sql *>(windows::instance("TRef_Sys_Sql"));
  ASSERT_NE(w, nullptr);
  auto *scroll = w->findChild<QScrollArea *>();
  ASSERT_NE(scroll, nullptr);
  // The opening state has to be checked first, because the window stays maximised afterwards.
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "as it opens");
    if (maximised) qobject_cast<QMdiSubWindow *>(w->parentWidget())->showMaximized();
    settle();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroll->widget()->height(), scroll->viewport()->height());
    // The area is given in global coordinates: the part of the main window where inner windows can
    // show, without menu and frame.
    QWidget *vp = m->mdiArea()->viewport();
    const QStringList problems = wincheck::layoutProblems(w, QRect(vp->mapToGlobal(QPoint(0, 0)), vp->size()));
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
  }
  // Tab order: the prefixes, then the boxes under them, then the first group of the next column.
  QWidget *next = child<QWidget>(w, "Edit22")->nextInFocusChain();
  while (next && next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
  EXPECT_EQ(next, child<QWidget>(w, "Edit12"));
}

} // namespace
