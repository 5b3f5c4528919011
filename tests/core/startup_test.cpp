// Start-up and shutdown of the main window on a laid-out working folder.
#include "core/main_window.h"
#include "core/program_globals.h"
#include "platform/control_file.h"
#include "platform/dialogs.h"
#include "platform/sqlite_backup.h"
#include "platform/textfile.h"
#include "support/test_shop.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// These are the names that expectLocked passes to item(). A name the window does not have gives a
// null action and is passed over there, so an entry counts as checked only when its spelling
// matches an item.
const char *kWorkingMenus[] = {"mmback", "mmfront", "mmroom", "mmfood", "mmkitchen", "mmall_food", "mmref",
                               "mmtools", "mmreport", "mminstock", "mmorder", "mmpbill", "mmrbill", "mmcash"};

// Owns the window that start() builds. The window is destroyed when the holding variable leaves
// its scope, so a test that uses it must keep this object alive.
struct Started {
  std::unique_ptr<TMAIN> main;
  int terminated = 0;
};

// Builds the main window the way the tests need it. Building it runs the whole start-up, including
// its message boxes, so the script must have begun and the shop's files must be in their final
// state before this is called.
Started start() {
  Started s;
  // The globals are shared by the whole test program. Without the reset, values from an earlier
  // test could pass for ones that this start has read.
  resetGlobals();
  // The hook is static, so it is replaced before the window exists; a request to terminate during
  // construction then lands in the empty function.
  TMAIN::terminateHook() = [] {};
  s.main = std::make_unique<TMAIN>();
  return s;
}

// Ends the program through `end` (the window's close or the exit item), the closing notice
// answered with Ok and the backup question with `answer`: the program ends once.
template <class End> void endAnswering(int answer, const End &end) {
  int ended = 0;
  TMAIN::terminateHook() = [&] { ++ended; };
  // Answers are queued before end() runs, because the boxes are shown inside that call. They are
  // used in order: first the closing notice, then the backup question.
  dlg::Script::queueButton(dlg::Ok);
  dlg::Script::queueButton(answer);
  end();
  EXPECT_EQ(ended, 1);
  // The hook above captures the local counter by reference, so it has to be replaced before this
  // function returns.
  TMAIN::terminateHook() = [] {};
}

// Locked means that the working menus are disabled while login and the about item stay usable, so
// that a user can still log in.
void expectLocked(TMAIN &m) {
  for (const char *n : kWorkingMenus)
    if (QAction *a = m.item(n)) EXPECT_FALSE(a->isEnabled()) << n;
  // A failed ASSERT leaves this helper, not the calling test. It guards the dereference in the
  // next line.
  ASSERT_NE(m.item("mmlogin1"), nullptr);
  EXPECT_TRUE(m.item("mmlogin1")->isEnabled());
  EXPECT_TRUE(m.item("mmabout")->isEnabled());
}

class StartupTest : public ShopFixture {};

TEST_P(StartupTest, GoodFilesFillTheGlobalsAndLockTheMenus) {
  // The settings have to be in the database before start(), since the window copies them into the
  // globals while it is built.
  shop->exec("update tavinsys set of_name = :n, of_add1 = :a, accessory_name = :w, have_vat = '1'",
             {{":n", QStringLiteral("ร้านทดสอบ")}, {":a", QStringLiteral("เลขที่ 5 ถนนหลวง")}, {":w", QStringLiteral("โต๊ะ")}});
  shop->exec("update menu_food set food_name = :n where food_no = :k", {{":n", QStringLiteral("อาหาร")}, {":k", 0}});
  // A trailing line break in app_path.txt changes nothing.
  ASSERT_TRUE(textfile::writeCp874(shop->file("app_path.txt"), shop->appPath() + "\r\n\r\n"));
  dlg::Script::begin();
  auto s = start();
  // A good start shows no box at all. If one appears, its text is printed with the failure.
  EXPECT_TRUE(dlg::Script::records().empty()) << dlg::Script::texts().join("|").toStdString();
  const auto &g = globals();
  EXPECT_EQ(g.app_path, shop->appPath());
  EXPECT_EQ(g.install_id, shop->installId());
  EXPECT_EQ(g.conn_string, shop->connString());
  EXPECT_EQ(g.cash_port_text, "0");
  EXPECT_EQ(g.cfg_of_name, QStringLiteral("ร้านทดสอบ"));
  // The first word of the address goes into a global of its own: "เลขที่ 5 ถนนหลวง" gives
  // "เลขที่", the part before the first space.
  EXPECT_EQ(g.cfg_of_add1_word, QStringLiteral("เลขที่"));
  EXPECT_EQ(g.cfg_have_vat, "1");
  EXPECT_EQ(g.cfg_accessory_name, QStringLiteral("โต๊ะ"));
  // One column, accessory_name, is expected in two globals, here and in cfg_accessory_name above.
  EXPECT_EQ(g.print_place_word, QStringLiteral("โต๊ะ"));
  EXPECT_EQ(g.msg_lang, "0");
  EXPECT_EQ(g.embedded_max_connections, 5);
  EXPECT_TRUE(g.cfg_of_fax.isEmpty());
  EXPECT_EQ(g.login_level, 0);
  if (QAction *a = s.main->item("mmmenu_food0")) EXPECT_EQ(a->text(), QStringLiteral("อาหาร"));
  if (QAction *a = s.main->item("mmcom_price")) EXPECT_EQ(a->text(), QStringLiteral("จ่ายค่าตอบแทนอาหาร"));
  expectLocked(*s.main);
  dlg::Script::end();
}

TEST_P(StartupTest, GroupCaptionsTakeTheFirstTenRowsAndLeaveMissingOnesEmpty) {
  // Groups 0 to 2 remain, so items 0 to 2 must have a caption and items 3 to 9 an empty one.
  shop->exec("delete from menu_food where food_no >= 3");
  dlg::Script::begin();
  {
    // The inner block destroys this window before the rows change and the second one is built.
    auto s = start();
    for (int i = 0; i < 10; ++i)
      if (QAction *a = s.main->item(QStringLiteral("mmmenu_food%1").arg(i))) {
        if (i >= 3) EXPECT_TRUE(a->text().isEmpty()) << i;
        else EXPECT_FALSE(a->text().isEmpty()) << i;
      }
  }
  // Adds groups 3 to 11, which makes twelve rows for ten captions. The last caption, number 9,
  // must come from row 9 and not from one of the two surplus rows.
  for (int i = 3; i < 12; ++i)
    shop->exec("insert into menu_food (food_no, food_name) values (:k, :n)", {{":k", i}, {":n", QStringLiteral("กลุ่ม%1").arg(i)}});
  auto s = start();
  if (QAction *a = s.main->item("mmmenu_food9")) EXPECT_EQ(a->text(), QStringLiteral("กลุ่ม9"));
  dlg::Script::end();
}

TEST_P(StartupTest, UnknownInstallationShowsItsMessageAndTheWindowOpensLocked) {
  // The number in App_Database.txt selects the installation. The control file has no entry for 7,
  // and the message begins with that number.
  ASSERT_TRUE(textfile::writeCp874(shop->file("App_Database.txt"), "7"));
  dlg::Script::begin();
  auto s = start();
  const auto texts = dlg::Script::texts();
  // Stops the test before the indexing below if fewer than two boxes were shown.
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(texts[0], QStringLiteral("7   ระบบมีปัญหา ติดต่อ Holvarin ..."));
  EXPECT_EQ(dlg::Script::records()[1].kind, "error");
  // With no matching installation there is no database to connect to, so the connection string
  // stays empty.
  EXPECT_TRUE(globals().conn_string.isEmpty());
  expectLocked(*s.main);
  dlg::Script::end();
}

// The working folder always holds a database file, but only a main database in that file is
// backed up: with the main database on a server the copy would hold none of the shop's data, so
// the user is told that no backup was made.
TEST_P(StartupTest, YesBacksUpOnlyAMainDatabaseThatIsTheWorkingFoldersFile) {
  const bool server = GetParam() == TestEngine::PostgreSQL;
  // The file is there for both engines, so a missing backup on the server engine cannot be put
  // down to a missing source.
  ASSERT_TRUE(QFile::exists(shop->file("Velmora.s3db")));
  dlg::Script::begin();
  auto s = start();
  const QString target = s.main->backupTargetPath();
  // Clears a copy from before, so that the check after closing sees what this shutdown did.
  QFile::remove(target);
  endAnswering(dlg::Yes, [&] { s.main->close(); });
  EXPECT_EQ(QFile::exists(target), !server);
  const QString last = dlg::Script::lastText();
  // Compares two truth values: the failure notice must appear with PostgreSQL and must be absent
  // with SQLite.
  EXPECT_EQ(last.startsWith(QStringLiteral("ไม่สามารถดำเนินการได้...")), server) << last.toStdString();
  if (server) EXPECT_TRUE(last.contains(target));
  dlg::Script::end();
}

VELMORA_BOTH_ENGINES(StartupTest);

// Runs one damage at a time on a fresh shop. The last box must be an error that names the cause,
// the window must open locked, and the database file must keep its size.
TEST(Startup, MissingOrBrokenStartFilesShowTheErrorBoxAndLock) {
  // The damage function runs after the shop is laid out and before the window is built; expectIn
  // is text that the last box has to contain.
  struct Case { const char *what; std::function<void(TestShop &)> damage; QString expectIn; };
  const std::vector<Case> cases = {
      {"no app_path.txt", [](TestShop &s) { QFile::remove(s.file("app_path.txt")); }, "app_path.txt"},
      {"no App_Database.txt", [](TestShop &s) { QFile::remove(s.file("App_Database.txt")); }, "App_Database.txt"},
      {"no App_Cash.txt", [](TestShop &s) { QFile::remove(s.file("App_Cash.txt")); }, "App_Cash.txt"},
      {"no control file", [](TestShop &s) { QFile::remove(s.file("data_control.abs")); }, "data_control.abs"},
      {"control file is not a database",
       [](TestShop &s) { textfile::writeCp874(s.file("data_control.abs"), "garbage garbage garbage garbage"); },
       QStringLiteral("ไม่สามารถอ่านแฟ้มควบคุม ")},
      {"app_path.txt is a FIFO",
       [](TestShop &s) {
         // mkfifo fails on an existing name, so the file goes first. Opening a FIFO for reading
         // normally blocks until a writer appears, so a start that simply opened it would hang
         // here.
         QFile::remove(s.file("app_path.txt"));
         ASSERT_EQ(::mkfifo(QFile::encodeName(s.file("app_path.txt")).constData(), 0600), 0);
       },
       "app_path.txt"},
      {"App_Database.txt links to /dev/zero",
       [](TestShop &s) {
         // Reading /dev/zero has no end, so a start that read this file to its end would not
         // return.
         QFile::remove(s.file("App_Database.txt"));
         ASSERT_TRUE(QFile::link("/dev/zero", s.file("App_Database.txt")));
       },
       "App_Database.txt"},
      {"App_Cash.txt of a megabyte",
       [](TestShop &s) { textfile::writeCp874(s.file("App_Cash.txt"), QString(1 << 20, QLatin1Char('0'))); },
       "App_Cash.txt"},
      {"empty control file", [](TestShop &s) { textfile::writeCp874(s.file("data_control.abs"), ""); },
       QStringLiteral("ไม่สามารถอ่านแฟ้มควบคุม ")},
      {"database file missing", [](TestShop &s) { QFile::remove(s.file("Velmora.s3db")); }, "Velmora.s3db"},
      {"settings table missing", [](TestShop &s) { s.exec("drop table tavinsys"); }, "tavinsys"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    auto shop = TestShop::make();
    c.damage(*shop);
    // Taken after the damage. A missing file has size 0, so in that case the later comparison
    // fails if the start put a filled database in its place.
    const qint64 before = QFileInfo(shop->file("Velmora.s3db")).size();
    dlg::Script::begin();
    auto s = start();
    ASSERT_FALSE(dlg::Script::records().empty());
    EXPECT_EQ(dlg::Script::records().back().kind, "error");
    if (!c.expectIn.isEmpty()) EXPECT_TRUE(dlg::Script::lastText().contains(c.expectIn)) << dlg::Script::lastText().toStdString();
    EXPECT_FALSE(dlg::Script::lastText().contains("password", Qt::CaseInsensitive));
    expectLocked(*s.main);
    EXPECT_EQ(QFileInfo(shop->file("Velmora.s3db")).size(), before);
    dlg::Script::end();
  }
}

TEST(Shutdown, YesCopiesTodaysBackupAndNoCopiesNothingBothEnd) {
  auto shop = TestShop::make();
  QDir(shop->appPath()).rmdir("backup");  // the folder is created when missing
  // The day has no leading zero: on the 5th the name is backup/Velmora5.s3db. Next month's copy of
  // the same day therefore has the same name.
  const QString target = shop->file(QStringLiteral("backup/Velmora%1.s3db").arg(QDate::currentDate().day()));
  // No comes first, while the target does not exist yet; after Yes the file would be there and
  // prove nothing about No.
  for (int answer : {dlg::No, dlg::Yes}) {
    dlg::Script::begin();
    auto s = start();
    endAnswering(answer, [&] { s.main->close(); });
    const auto texts = dlg::Script::texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("วันนี้คุณ.. สำรองข้อมูล หรือยัง")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("c:\\Velmora50\\backup\\Velmoraxx.s3db")));
    EXPECT_EQ(QFile::exists(target), answer == dlg::Yes);
    dlg::Script::end();
  }
  // The copy is a whole database.
  db::Connection c("sqlite:" + target, "check");
  EXPECT_EQ(c.scalar("select count(*) from accessory_food").toInt(), 500);
}

TEST(Shutdown, AFailedCopyNamesTheTargetAndTheProgramStillEnds) {
  auto shop = TestShop::make();
  dlg::Script::begin();
  auto s = start();
  // Removed after the start, so start-up succeeds and just the copy at the end finds its source
  // gone.
  QFile::remove(shop->file("Velmora.s3db"));
  endAnswering(dlg::Yes, [&] { s.main->mmexitClick(); });
  EXPECT_TRUE(dlg::Script::lastText().startsWith(QStringLiteral("ไม่สามารถดำเนินการได้...")));
  EXPECT_TRUE(dlg::Script::lastText().contains(s.main->backupTargetPath()));
  dlg::Script::end();
}

// A main database in another file than the working folder's is not backed up by copying the
// working folder's file.
TEST(Shutdown, AMainDatabaseInAnotherFileIsNotBackedUpFromTheWorkingFolder) {
  auto shop = TestShop::make();
  dlg::Script::begin();
  auto s = start();
  ASSERT_TRUE(QFile::copy(shop->file("Velmora.s3db"), shop->file("elsewhere.s3db")));
  // Changed after the window was built: the decision to back up has to follow the connection
  // string as it is at the end of the program.
  globals().conn_string = QStringLiteral("sqlite:elsewhere.s3db");
  const QString target = s.main->backupTargetPath();
  QFile::remove(target);
  endAnswering(dlg::Yes, [&] { s.main->close(); });
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_TRUE(dlg::Script::lastText().startsWith(QStringLiteral("ไม่สามารถดำเนินการได้...")));
  EXPECT_TRUE(dlg::Script::lastText().contains(target));
  dlg::Script::end();
}

// A database file that another connection keeps locked fails the copy after the busy timeout
// instead of holding the program at its end; the day's older copy stays as it was.
TEST(Shutdown, ADatabaseKeptLockedFailsTheCopyAndKeepsTheOlderOne) {
  auto shop = TestShop::make();
  const QString source = shop->file("Velmora.s3db");
  const QString target = shop->file("backup/Velmora-test.s3db");
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older copy");
  }
  {
    db::Connection holder("sqlite:" + source, "holder");
    // The exclusive transaction keeps the lock until the ROLLBACK below, so the copy attempt in
    // between cannot read the source.
    holder.execDirect("BEGIN EXCLUSIVE");
    QElapsedTimer clock;
    clock.start();
    QString why;
    EXPECT_FALSE(sqlitebackup::copyDatabase(source, target, &why, 100));
    // A generous upper bound in milliseconds, so a slow machine passes while a copy that waits for
    // the lock to go away does not.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(why.isEmpty());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older copy"));
    // A failed copy must also clear away its temporary file, which is named after the target plus
    // the suffix.
    EXPECT_FALSE(QFile::exists(target + sqlitebackup::kTempSuffix));
    holder.execDirect("ROLLBACK");
  }
  // Once the lock is gone the copy is made.
  ASSERT_TRUE(sqlitebackup::copyDatabase(source, target, nullptr, 100));
  db::Connection c("sqlite:" + target, "check");
  EXPECT_EQ(c.scalar("select count(*) from accessory_food").toInt(), 500);
}

// Damages the file past its first page: every page but the first gets garbage at its start.
void damageDatabase(const QString &path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // The first page holds the SQLite header. Leaving it intact keeps the file recognisable as a
  // database, so the damage shows when the later pages are read.
  const qint64 pageSize = 4096;
  // The bound keeps the writes inside the file, so its size does not grow. With 12288 bytes, the
  // pages at 4096 and 8192 are hit and the loop stops at 12288.
  for (qint64 at = pageSize; at + 64 < f.size(); at += pageSize) {
    f.seek(at);
    f.write(QByteArray(64, char(0xA5)));
  }
}

// Tests the read and write bits of group and others: mode 0600 passes, 0640 does not. Execute bits
// are not looked at.
bool ownerOnly(const QString &path) {
  const auto p = QFileInfo(path).permissions();
  return (p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)) == 0;
}

// At shutdown a damaged database is checked before anything is copied: the day's good copy stays,
// the user is told so in Thai, and the program ends as usual.
TEST(Shutdown, ADamagedDatabaseIsNotBackedUpOverTheGoodCopy) {
  auto shop = TestShop::make();
  dlg::Script::begin();
  auto s = start();
  const QString target = s.main->backupTargetPath();
  ASSERT_TRUE(sqlitebackup::copyDatabase(shop->file("Velmora.s3db"), target));
  // Keeps the good copy's bytes for the comparison after shutdown. A failed open gives an empty
  // array, which the next assertion rejects, so two empty results cannot count as equal.
  const QByteArray good = [&] {
    QFile f(target);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  ASSERT_FALSE(good.isEmpty());
  // The shop's own connection is closed before the file is overwritten beneath it. The window
  // started earlier, on the intact file.
  shop->conn().close();
  damageDatabase(shop->file("Velmora.s3db"));

  endAnswering(dlg::Yes, [&] { s.main->mmexitClick(); });
  const QString said = dlg::Script::lastText();
  EXPECT_TRUE(said.contains(QStringLiteral("เสียหาย"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("สำเนาเดิมยังเก็บไว้ที่ ") + target)) << said.toStdString();
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), good);
  EXPECT_TRUE(QDir(QFileInfo(target).absolutePath()).entryList({"*" + QString(sqlitebackup::kTempSuffix)}).isEmpty());
  dlg::Script::end();

  QString why;
  // Starts as None, so Damaged below can only have been set by the call. This tells damage apart
  // from other reasons for a failed copy.
  sqlitebackup::Failure failure = sqlitebackup::Failure::None;
  EXPECT_FALSE(sqlitebackup::copyDatabase(shop->file("Velmora.s3db"), target, &why, 100, &failure));
  EXPECT_EQ(failure, sqlitebackup::Failure::Damaged) << why.toStdString();
}

// A backup killed halfway leaves its temporary file; the next backup, of whatever day, removes it.
// The database file and its copies are the owner's only.
TEST(Shutdown, AKilledBackupsTemporaryFileGoesAtTheNextBackupAndCopiesAreOwnerOnly) {
  auto shop = TestShop::make();
  EXPECT_TRUE(ownerOnly(shop->file("Velmora.s3db")));
  EXPECT_TRUE(ownerOnly(shop->file("data.abs")));
  // The leftover belongs to day 3 and the copy below is for day 5, so clearing just the new
  // target's own temporary name would not be enough.
  const QString leftover = shop->file(QStringLiteral("backup/Velmora3.s3db") + sqlitebackup::kTempSuffix);
  {
    QFile f(leftover);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(10000, 'x'));
  }
  const QString other = shop->file("backup/notes.tmp");   // not ours: stays
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString target = shop->file("backup/Velmora5.s3db");
  ASSERT_TRUE(sqlitebackup::copyDatabase(shop->file("Velmora.s3db"), target));
  EXPECT_FALSE(QFile::exists(leftover));
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_TRUE(ownerOnly(target));
  db::Connection c("sqlite:" + target, "check");
  EXPECT_EQ(c.scalar("select count(*) from accessory_food").toInt(), 500);
}

} // namespace
