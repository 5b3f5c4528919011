// Passwords, the login window and the user register.
#include "settings/settings_test_util.h"

#include "platform/shell.h"
#include "widgets/radio_group.h"
#include "settings/login_window.h"
#include "settings/passwords.h"
#include "support/window_check.h"
#include "support/opened_files.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace settest;

namespace {

TEST(Passwords, AHashVerifiesItsPasswordOnlyAndAPlainRowStillVerifies) {
  const QString h = passwords::hash(QStringLiteral("รหัส-ลับ 1"));
  EXPECT_TRUE(h.startsWith("$argon2id$"));
  EXPECT_TRUE(passwords::isHashed(h));
  EXPECT_TRUE(passwords::verify(h, QStringLiteral("รหัส-ลับ 1")));
  EXPECT_FALSE(passwords::verify(h, QStringLiteral("รหัส-ลับ 2")));
  EXPECT_FALSE(passwords::verify(h, QString()));
  EXPECT_FALSE(passwords::needsUpgrade(h));
  // Two hashes of one password differ (salted) and both verify.
  const QString h2 = passwords::hash(QStringLiteral("รหัส-ลับ 1"));
  EXPECT_NE(h, h2);
  EXPECT_TRUE(passwords::verify(h2, QStringLiteral("รหัส-ลับ 1")));
  // A legacy row holds the password as typed.
  EXPECT_FALSE(passwords::isHashed("1234"));
  EXPECT_TRUE(passwords::needsUpgrade("1234"));
  EXPECT_TRUE(passwords::verify("1234", "1234"));
  EXPECT_FALSE(passwords::verify("1234", "12345"));
  EXPECT_FALSE(passwords::verify("1234", ""));
  EXPECT_TRUE(passwords::verify("", ""));
}

class PasswordCheckTest : public ShopFixture {};

TEST_P(PasswordCheckTest, AStoredPlainPasswordIsUpgradedAfterTheFirstGoodLogin) {
  addUser(*shop, "old", "1234", 2, "", QStringLiteral("คนเก่า"), /*plain=*/true);
  // A wrong password changes nothing.
  EXPECT_FALSE(passwords::checkUser(shop->conn(), "old", "4321"));
  EXPECT_EQ(storedPassword(*shop, "old"), "1234");
  const auto user = passwords::checkUser(shop->conn(), "old", "1234");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->ac1, 2);
  EXPECT_EQ(user->name, QStringLiteral("คนเก่า"));
  const QString stored = storedPassword(*shop, "old");
  EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
  EXPECT_TRUE(passwords::verify(stored, "1234"));
  // The upgraded row logs in again, and only with its password.
  EXPECT_TRUE(passwords::checkUser(shop->conn(), "old", "1234"));
  EXPECT_FALSE(passwords::checkUser(shop->conn(), "old", "stored"));
  EXPECT_FALSE(passwords::checkUser(shop->conn(), "old", stored));
  EXPECT_EQ(storedPassword(*shop, "old"), stored);
  EXPECT_FALSE(passwords::checkUser(shop->conn(), "nobody", "1234"));
}

VELMORA_BOTH_ENGINES(PasswordCheckTest);

// ---------------------------------------------------------------- the login window

Tpasswd_full *openLogin(Main &m) {
  m.choose("mmlogin1");
  return qobject_cast<Tpasswd_full *>(windows::instance("Tpasswd_full"));
}

void loginWith(Tpasswd_full *w, const QString &user, const QString &password) {
  type(w, "Edit1", user);
  type(w, "Edit2", password);
  click(w, "Button1");
}

class LoginWindowTest : public ShopFixture {};

TEST_P(LoginWindowTest, AGoodLoginGreetsTheUserAndGoToWorkSetsTheDutyStaff) {
  addStaff(*shop, "S07", QStringLiteral("สมหญิง ใจดี"));
  addUser(*shop, "anna", "pw-anna", 3, "S07", QStringLiteral("แอนนา"));
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" รหัสผ่าน"));
  EXPECT_EQ(w->formHeight(), 337);
  EXPECT_EQ(focusName(), "Edit1");
  EXPECT_FALSE(child<QWidget>(w, "Button2")->isVisible());
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_EQ(child<QLineEdit>(w, "Edit2")->echoMode(), QLineEdit::Password);
  // Enter moves from the name to the password to the Login button.
  enter(w, "Edit1");
  EXPECT_EQ(focusName(), "Edit2");
  enter(w, "Edit2");
  EXPECT_EQ(focusName(), "Button1");
  // Blanks around the name and the password are not part of them.
  loginWith(w, "  anna ", " pw-anna  ");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(globals().login_level, 3);
  EXPECT_EQ(child<QLabel>(w, "Label9")->text(), QStringLiteral("Hello แอนนา"));
  EXPECT_EQ(child<QLabel>(w, "Label14")->text(), QStringLiteral("S07 : สมหญิง ใจดี"));
  EXPECT_TRUE(child<QWidget>(w, "Button2")->isVisible());
  EXPECT_EQ(focusName(), "Button2");
  EXPECT_FALSE(child<QWidget>(w, "Panel2")->isVisible());
  EXPECT_TRUE(globals().duty_staff_name.isEmpty());
  QPointer<QWidget> alive(w);
  click(w, "Button2");
  settle();
  EXPECT_EQ(globals().duty_staff_name, QStringLiteral("สมหญิง ใจดี"));
  EXPECT_TRUE(alive.isNull());
  // Closing the window keeps the level and the menus.
  EXPECT_EQ(globals().login_level, 3);
  EXPECT_TRUE(reachable(*m.main, "mminstock"));
}

TEST_P(LoginWindowTest, AUserWithoutAStaffRowIsToldAndStillGetsTheLevel) {
  addUser(*shop, "kai", "pw", 2, "S99");
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  loginWith(w, "kai", "pw");
  EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ยังไม่ได้กำหนดพนักงาน...")});
  EXPECT_EQ(globals().login_level, 2);
  EXPECT_TRUE(reachable(*m.main, "N18"));
  EXPECT_FALSE(child<QWidget>(w, "Button2")->isVisible());
  EXPECT_TRUE(child<QLabel>(w, "Label9")->text().isEmpty());
  EXPECT_TRUE(child<QLabel>(w, "Label14")->text().isEmpty());
}

TEST_P(LoginWindowTest, WrongNamesAndPasswordsAreRefusedAndLogoutLocksAgain) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "boss", "right", 1, "S01");
  addUser(*shop, "zero", "right", 0, "S01");
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  const std::vector<std::pair<QString, QString>> wrong = {
      {"boss", "wrong"}, {"boss", "Right"}, {"Boss2", "right"}, {"", ""}, {"boss", ""}, {"bos", "right"}};
  for (const auto &[user, pw] : wrong) {
    d.clear();
    loginWith(w, user, pw);
    EXPECT_EQ(d.texts(), QStringList{QStringLiteral("ข้อมูลไม่ถูกต้อง... ")}) << user.toStdString();
    EXPECT_EQ(globals().login_level, 0);
    EXPECT_FALSE(reachable(*m.main, "mmpos"));
  }
  // A stored level 0 logs in but gets no working menu.
  d.clear();
  loginWith(w, "zero", "right");
  EXPECT_TRUE(d.texts().isEmpty());
  EXPECT_EQ(globals().login_level, 0);
  EXPECT_FALSE(reachable(*m.main, "mmpos"));
  EXPECT_FALSE(reachable(*m.main, "mmCheck_Head"));
  loginWith(w, "boss", "right");
  EXPECT_EQ(globals().login_level, 1);
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
  // Logout from a new window.
  Tpasswd_full *w2 = openLogin(m);
  QPointer<QWidget> alive(w2);
  click(w2, "Button3");
  settle();
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(globals().login_level, 0);
  EXPECT_FALSE(reachable(*m.main, "mmpos"));
  EXPECT_FALSE(reachable(*m.main, "mmCheck_Head"));
  EXPECT_TRUE(reachable(*m.main, "mmlogin1"));
}

TEST_P(LoginWindowTest, APlainStoredPasswordIsHashedByTheFirstLogin) {
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "legacy", "abc123", 4, "S01", {}, /*plain=*/true);
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  loginWith(w, "legacy", "abc124");
  EXPECT_EQ(storedPassword(*shop, "legacy"), "abc123");
  loginWith(w, "legacy", "abc123");
  EXPECT_EQ(globals().login_level, 4);
  EXPECT_TRUE(storedPassword(*shop, "legacy").startsWith("$argon2id$"));
  loginWith(w, "legacy", "abc123");
  EXPECT_EQ(globals().login_level, 4);
}

TEST_P(LoginWindowTest, TheHelpPictureOpensItsVideoOnlyWhenThere) {
  opened::Files opened(*shop);
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  click(w, "Image2");
  EXPECT_TRUE(opened.list.isEmpty());
  ASSERT_TRUE(opened::addFile(*shop, "help_Brenholm/bh_add_user.mp4"));
  click(w, "Image2");
  ASSERT_EQ(opened.list.size(), 1);
  EXPECT_TRUE(opened.list[0].endsWith("help_Brenholm/bh_add_user.mp4"));
  // By keys: Enter on the focused picture opens it too.
  enter(w, "Image2");
  EXPECT_EQ(opened.list.size(), 2);
}

VELMORA_BOTH_ENGINES(LoginWindowTest);

// ---------------------------------------------------------------- the user register

class UserRegisterTest : public ShopFixture {
protected:
  void arrange() override { prepare(*shop); }
  // Logs in as an administrator; the register panel shows.
  Tpasswd_full *admin(Main &m) {
    Tpasswd_full *w = openLogin(m);
    loginWith(w, "root", "root-pw");
    EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
    return w;
  }
  void prepare(TestShop &shop) {
    addStaff(shop, "S01", QStringLiteral("สมชาย"));
    addStaff(shop, "S02", QStringLiteral("สมศรี"));
    addStaff(shop, "T10", QStringLiteral("ทองดี"));
    addUser(shop, "root", "root-pw", 1, "S01", QStringLiteral("ผู้ดูแล"));
    addUser(shop, "manager", "m-pw", 2, "S02");
  }
  int users(TestShop &shop) { return shop.scalar("select count(*) from market").toInt(); }
  void chooseLevel(Tpasswd_full *w, int level) {
    auto *b = child<QRadioButton>(w, QStringLiteral("DBRadioGroup1_%1").arg(level - 1));
    if (b) b->click();
  }
  void selectUser(Tpasswd_full *w, const QString &usrname) {
    auto *grid = child<QTableWidget>(w, "DBGrid1");
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 0)->text() == usrname) grid->setCurrentCell(r, 0);
  }
};

// A login by the keys alone: the name, Enter, the password, Enter (to "Login"), Enter.
TEST(LoginByKeys, EnterMovesThroughTheBoxesAndPressesLogin) {
  auto shop = TestShop::make();
  ASSERT_TRUE(shop);
  shop->applyToGlobals();
  addStaff(*shop, "S01", QStringLiteral("สมชาย"));
  addUser(*shop, "root", "root-pw", 1, "S01", QStringLiteral("ผู้ดูแล"));
  Dialogs d;
  Main m;
  Tpasswd_full *w = openLogin(m);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
  QWidget *name = child<QWidget>(w, "Edit1");
  name->setFocus();
  QTest::keyClicks(name, "root");
  QTest::keyClick(name, Qt::Key_Return);
  QWidget *password = QApplication::focusWidget();
  ASSERT_EQ(password, child<QWidget>(w, "Edit2"));
  QTest::keyClicks(password, "root-pw");
  QTest::keyClick(password, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), child<QWidget>(w, "Button1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(globals().login_level, 1);
  EXPECT_TRUE(child<QWidget>(w, "Panel2")->isVisible());
}

// The register as an administrator sees it, in a main window of 1024 x 768 and in one of 682 x 512
// (what the main window gets where nothing maximises it), with and without the staff search: the
// window lies inside the main window's client area, the list shows rows and every control has its
// full height inside its frame.
TEST(UserRegisterLayout, TheRegisterFitsTheMainWindowWithRowsAndAWholeLevelChoice) {
  struct Case {
    QSize main;
    bool search;
  };
  const Case cases[] = {{{1024, 768}, false}, {{1024, 768}, true}, {{682, 512}, false}, {{682, 512}, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.main.width() << "x" << c.main.height() << (c.search ? " with the search" : ""));
    auto shop = TestShop::make();
    ASSERT_TRUE(shop);
    shop->applyToGlobals();
    addStaff(*shop, "S01", QStringLiteral("สมชาย"));
    addStaff(*shop, "S02", QStringLiteral("สมศรี"));
    addUser(*shop, "root", "root-pw", 1, "S01", QStringLiteral("ผู้ดูแล"));
    addUser(*shop, "manager", "m-pw", 2, "S02");
    Dialogs d;
    Main m;
    m->resize(c.main);
    wincheck::settle();
    Tpasswd_full *w = openLogin(m);
    ASSERT_NE(w, nullptr);
    loginWith(w, "root", "root-pw");
    if (c.search) {
      click(w, "Button5");
      click(w, "Button8");
      EXPECT_TRUE(child<QWidget>(w, "Panel3")->isVisible());
    }
    wincheck::settle();
    QWidget *vp = m->mdiArea()->viewport();
    const QStringList problems = wincheck::layoutProblems(w, QRect(vp->mapToGlobal(QPoint(0, 0)), vp->size()));
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
    for (const char *name : {"DBGrid1", "DBGrid2"}) {
      auto *grid = child<QTableWidget>(w, name);
      if (!grid->isVisible()) continue;
      EXPECT_GE(grid->viewport()->height(), 2 * grid->verticalHeader()->defaultSectionSize()) << name;
    }
    auto *levels = child<QWidget>(w, "DBRadioGroup1");
    for (int i = 0; i < 5; ++i) {
      auto *b = child<QRadioButton>(w, QStringLiteral("DBRadioGroup1_%1").arg(i));
      EXPECT_TRUE(levels->contentsRect().contains(b->geometry())) << i;
    }
  }
}

TEST_P(UserRegisterTest, TheRegisterRefusesPrefixNamesMismatchedPasswordsAndIgnoresAnEmptyName) {
  Dialogs d;
  Main m;
  Tpasswd_full *w = admin(m);
  d.clear();
  click(w, "Button4");
  EXPECT_EQ(w->mode(), "add");
  EXPECT_EQ(focusName(), "Edit7");
  EXPECT_EQ(w->DBRadioGroup1->itemIndex(), 4);
  EXPECT_FALSE(enabled(w, "Button4"));
  EXPECT_FALSE(enabled(w, "DBNavigator1"));
  EXPECT_TRUE(enabled(w, "Button8"));
  EXPECT_TRUE(text(w, "Edit4").isEmpty());
  EXPECT_TRUE(text(w, "Edit5").isEmpty());
  // The staff number of the row shown before (root's S01) is not kept.
  EXPECT_TRUE(text(w, "Edit7").isEmpty());
  EXPECT_TRUE(text(w, "Edit9").isEmpty());
  struct Case {
    QString name, pw, confirm, message;
  };
  const std::vector<Case> refused = {
      // The beginning of an existing name.
      {"man", "x1", "x1", QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่...")},
      {"manager", "x1", "x1", QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่...")},
      {" ro ", "x1", "x1", QStringLiteral("มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่...")},
      {"newbie", "x1", "x2", QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง")},
      {"newbie", "x1", "", QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง")},
      // Nothing at all for an empty name.
      {"", "x1", "x1", QString()},
      {"   ", "x1", "x1", QString()},
  };
  for (const Case &c : refused) {
    SCOPED_TRACE(c.name.toStdString() + "/" + c.confirm.toStdString());
    d.clear();
    type(w, "Edit4", c.name);
    type(w, "Edit5", c.pw);
    type(w, "Edit6", c.confirm);
    click(w, "Button6");
    if (c.message.isEmpty()) EXPECT_TRUE(d.texts().isEmpty());
    else EXPECT_EQ(d.texts(), QStringList{c.message});
    if (c.message == QStringLiteral("รหัสไม่เหมือนกัน ลองอีกครั้ง")) EXPECT_EQ(focusName(), "Edit5");
    EXPECT_EQ(w->mode(), "add");
    EXPECT_EQ(users(*shop), 2);
  }
  // A name that only begins like another one is its own name.
  d.clear();
  type(w, "Edit4", "managers");
  type(w, "Edit5", "x1");
  type(w, "Edit6", "x1");
  click(w, "Button6");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(users(*shop), 3);
  EXPECT_EQ(shop->scalar("select per_no from market where usrname = 'managers'").toString(), "");
  // Cancel leaves nothing behind.
  click(w, "Button4");
  type(w, "Edit4", "ghost");
  click(w, "Button7");
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(users(*shop), 3);
}

TEST_P(UserRegisterTest, AnAddedUserIsStoredTrimmedAndHashedAndLogsIn) {
  Dialogs d;
  Main m;
  Tpasswd_full *w = admin(m);
  d.clear();
  click(w, "Button4");
  // The staff number comes from the staff search.
  click(w, "Button8");
  EXPECT_EQ(w->formHeight(), 513);
  EXPECT_FALSE(enabled(w, "Button6"));
  EXPECT_FALSE(enabled(w, "Button8"));
  child<QRadioButton>(w, "RadioGroup1_1")->click();
  EXPECT_EQ(focusName(), "Edit8");
  type(w, "Edit8", QStringLiteral("ทอง"));
  enter(w, "Edit8");
  EXPECT_EQ(focusName(), "Button9");
  click(w, "Button9");
  EXPECT_EQ(w->formHeight(), 337);
  EXPECT_EQ(text(w, "Edit7"), "T10");
  EXPECT_EQ(text(w, "Edit9"), QStringLiteral("ทองดี"));
  EXPECT_TRUE(enabled(w, "Button6"));
  type(w, "Edit4", " anna ");
  enter(w, "Edit4");
  EXPECT_EQ(focusName(), "Edit5");
  type(w, "Edit5", " pw-1 ");
  enter(w, "Edit5");
  EXPECT_EQ(focusName(), "Edit6");
  type(w, "Edit6", " pw-1 ");
  chooseLevel(w, 3);
  click(w, "Button6");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(shop->scalar("select count(*) from market where usrname = 'anna'").toInt(), 1);
  EXPECT_EQ(shop->scalar("select ac1 from market where usrname = 'anna'").toInt(), 3);
  EXPECT_EQ(shop->scalar("select per_no from market where usrname = 'anna'").toString(), "T10");
  EXPECT_EQ(shop->scalar("select name from market where usrname = 'anna'").toString(), "");
  const QString stored = storedPassword(*shop, "anna");
  EXPECT_TRUE(stored.startsWith("$argon2id$"));
  EXPECT_TRUE(passwords::verify(stored, "pw-1"));
  // The new user logs in from a new window, greeted without a name.
  Tpasswd_full *w2 = openLogin(m);
  loginWith(w2, "anna", "pw-1");
  EXPECT_EQ(globals().login_level, 3);
  EXPECT_EQ(child<QLabel>(w2, "Label9")->text(), QStringLiteral("Hello "));
  EXPECT_EQ(child<QLabel>(w2, "Label14")->text(), QStringLiteral("T10 : ทองดี"));
}

TEST_P(UserRegisterTest, AnEditKeepsThePasswordUnlessANewOneIsTypedAndWritesTheRowItBegan) {
  const QString before = storedPassword(*shop, "manager");
  Dialogs d;
  Main m;
  Tpasswd_full *w = admin(m);
  d.clear();
  selectUser(w, "manager");
  EXPECT_EQ(text(w, "Edit4"), "manager");
  EXPECT_EQ(text(w, "Edit7"), "S02");
  EXPECT_EQ(text(w, "Edit9"), QStringLiteral("สมศรี"));
  // The stored password is never shown.
  EXPECT_TRUE(text(w, "Edit5").isEmpty());
  EXPECT_EQ(w->DBRadioGroup1->itemIndex(), 1);
  click(w, "Button5");
  EXPECT_EQ(w->mode(), "edit");
  chooseLevel(w, 4);
  type(w, "Edit4", "mgr");
  click(w, "Button6");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(shop->scalar("select count(*) from market where usrname = 'manager'").toInt(), 0);
  EXPECT_EQ(shop->scalar("select ac1 from market where usrname = 'mgr'").toInt(), 4);
  EXPECT_EQ(storedPassword(*shop, "mgr"), before);
  // A new password is hashed; the old one no longer logs in.
  selectUser(w, "mgr");
  click(w, "Button5");
  type(w, "Edit5", "new-pw");
  type(w, "Edit6", "new-pw");
  click(w, "Button6");
  EXPECT_TRUE(passwords::verify(storedPassword(*shop, "mgr"), "new-pw"));
  EXPECT_FALSE(passwords::checkUser(shop->conn(), "mgr", "m-pw"));
  EXPECT_EQ(users(*shop), 2);
}

// A user whose stored level is outside 1 to 5 has no working menus. Its row shows no level, and
// an edit that chooses none (here, a new password) leaves the stored level as it was instead of
// raising the user to level 5.
TEST_P(UserRegisterTest, AnEditOfAUserWithoutAValidLevelKeepsThatLevel) {
  addUser(*shop, "nolevel", "n-pw", 9, "S02");
  Dialogs d;
  Main m;
  Tpasswd_full *w = admin(m);
  d.clear();
  selectUser(w, "nolevel");
  ASSERT_EQ(text(w, "Edit4"), "nolevel");
  EXPECT_EQ(w->DBRadioGroup1->itemIndex(), -1);
  click(w, "Button5");
  type(w, "Edit5", "new-pw");
  type(w, "Edit6", "new-pw");
  click(w, "Button6");
  EXPECT_TRUE(d.texts().isEmpty()) << d.texts().join("|").toStdString();
  EXPECT_EQ(w->mode(), "normal");
  EXPECT_EQ(shop->scalar("select ac1 from market where usrname = 'nolevel'").toInt(), 9);
  EXPECT_TRUE(passwords::verify(storedPassword(*shop, "nolevel"), "new-pw"));
  // A level chosen in the edit is written.
  selectUser(w, "nolevel");
  click(w, "Button5");
  chooseLevel(w, 3);
  click(w, "Button6");
  EXPECT_EQ(shop->scalar("select ac1 from market where usrname = 'nolevel'").toInt(), 3);
}

TEST_P(UserRegisterTest, AFailedSaveShowsTheErrorAndTheRowStaysInEditing) {
  Dialogs d;
  Main m;
  Tpasswd_full *w = admin(m);
  selectUser(w, "manager");
  click(w, "Button5");
  // Another workstation deletes the user meanwhile.
  shop->exec("delete from market where usrname = 'manager'");
  d.clear();
  type(w, "Edit4", "manager2");
  click(w, "Button6");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(w->mode(), "edit");
  EXPECT_EQ(text(w, "Edit4"), "manager2");
  EXPECT_TRUE(enabled(w, "Button6"));
  EXPECT_EQ(shop->scalar("select count(*) from market where usrname = 'manager2'").toInt(), 0);
  // A database failure on an add: the same.
  click(w, "Button7");
  shop->conn().execDirect("alter table market rename to market_away");
  click(w, "Button4");
  type(w, "Edit4", "zed");
  d.clear();
  click(w, "Button6");
  EXPECT_EQ(d.kinds(), QStringList{"error"});
  EXPECT_EQ(w->mode(), "add");
  shop->conn().execDirect("alter table market_away rename to market");
}

VELMORA_BOTH_ENGINES(UserRegisterTest);

} // namespace
