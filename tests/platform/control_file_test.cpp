// The control file data_control.abs: a damaged file (empty, not a database, cut short, without
// table provider, or locked by another program) says that the control file cannot be read and
// names it, instead of an error of the driver's own.
#include "platform/control_file.h"
#include "platform/db.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The assertion returns from this helper alone, so after a failed open the calling test records
// the failure and runs on. Truncate matters for the empty case: writing no bytes still leaves a
// file of length zero on disk.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A file that cannot be opened reads as an empty array, the same result as an empty file; the size
// check on the good file catches both.
QByteArray readBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ControlFile, ADamagedFileSaysItCannotBeReadAndNamesIt) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.abs");
  QList<QPair<QString, QString>> rows;
  // The provider text has 19 characters, so 40 copies make 760 and nine rows hold 6,840 bytes of
  // names. That pushes the good file past 4,096 bytes, which the cut at 4,196 needs in order to
  // remove anything.
  for (int i = 1; i <= 9; ++i) rows << qMakePair(QString::number(i), QStringLiteral("sqlite:Velmora.s3db").repeated(40));
  controlfile::writeControlFile(good, rows);
  ASSERT_EQ(controlfile::lookupProvider(good, "3").value_or(""), QStringLiteral("sqlite:Velmora.s3db").repeated(40));
  const QByteArray whole = readBytes(good);
  // Without this check, left() on a shorter file would hand back the whole content, and the "cut
  // short" case would test an undamaged file.
  ASSERT_GT(whole.size(), 4096);

  // Two of the makers capture by reference and read the good file's bytes, so the table must not
  // outlive this test body.
  struct Case { const char *what; std::function<void(const QString &)> make; };
  const Case cases[] = {
      {"empty", [](const QString &p) { writeBytes(p, {}); }},
      {"garbage", [](const QString &p) { writeBytes(p, QByteArray("garbage garbage garbage garbage").repeated(200)); }},
      {"cut short", [&](const QString &p) { writeBytes(p, whole.left(4096 + 100)); }},
      {"header cut short", [&](const QString &p) { writeBytes(p, whole.left(60)); }},
      {"no table provider", [](const QString &p) {
         // This case is a sound SQLite database with the expected columns under another table
         // name. Opening it succeeds, so the error has to come from reading the table.
         sqlite3 *db = nullptr;
         sqlite3_open(QFile::encodeName(p).constData(), &db);
         sqlite3_exec(db, "create table other (prov_no text, prov_name text)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case &c : cases) {
    // Every case gets a file of its own, named after it: "cut short" becomes
    // data_control_cut_short.abs. The message under test names the path, so a mix-up between cases
    // would show.
    const QString path = dir.filePath(QStringLiteral("data_control_%1.abs").arg(QString::fromLatin1(c.what).replace(' ', '_')));
    c.make(path);
    try {
      controlfile::lookupProvider(path, "3");
      ADD_FAILURE() << c.what << ": read without an error";
    } catch (const DbError &e) {
      // Only the beginning is compared, because what follows the common text may differ from one
      // kind of damage to the next.
      EXPECT_TRUE(e.text().startsWith(controlfile::unreadableText(path))) << c.what << ": " << e.text().toStdString();
    }
  }
}

TEST(ControlFile, AFileLockedByAnotherProgramSaysItCannotBeRead) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data_control.abs");
  controlfile::writeControlFile(path, {{"3", "sqlite:Velmora.s3db"}});
  sqlite3 *holder = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &holder), SQLITE_OK);
  // An exclusive transaction takes the lock at once and shuts out readers too. SQLite applies its
  // locks between connections of one process as well, so a second handle can stand in for the
  // other program. The update writes each name back unchanged.
  ASSERT_EQ(sqlite3_exec(holder, "begin exclusive; update provider set prov_name = prov_name", nullptr, nullptr, nullptr),
            SQLITE_OK);
  try {
    controlfile::lookupProvider(path, "3");
    ADD_FAILURE() << "read a locked file";
  } catch (const DbError &e) {
    EXPECT_TRUE(e.text().startsWith(controlfile::unreadableText(path))) << e.text().toStdString();
  }
  // Giving the lock back and reading again shows that the lock alone caused the error and that the
  // failed read did no lasting harm.
  sqlite3_exec(holder, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(controlfile::lookupProvider(path, "3").value_or(""), "sqlite:Velmora.s3db");
}
