// Saves that fail for a reason other than a lock say what happened: a full disk, a database that
// can only be read, and (in the workstation and bill tests) a bill that moved on elsewhere. The
// lock text stays for a real lock. Nothing is stored in any of them.
//
// On SQLite the full disk is a small tmpfs filled to the last byte, mounted in this test process's
// own mount namespace (when the test may mount; otherwise the file is limited to its present size,
// which SQLite reports with the same error); the read-only database is that tmpfs remounted
// read-only (or, without mounting, a file without write permission). On PostgreSQL the server's
// own error codes are raised: a trigger fails with "disk full" (53100), and a database whose
// transactions are read-only refuses the write (25006).
#include "front_data_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace front;
using namespace fronttest;

namespace {

// A private mount namespace for this process (root only).
bool privateMounts() {
  static const bool ok = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

// The shop's database copied into folder; returns the connection string of the copy.
QString copyDatabase(TestShop &shop, const QString &folder) {
  const QString target = folder + "/Velmora.s3db";
  EXPECT_TRUE(QFile::copy(shop.file("Velmora.s3db"), target));
  return "sqlite:" + target;
}

// Writes to the file until the disk takes no more.
void fillDisk(const QString &path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  const QByteArray block(4096, 'x');
  while (f.write(block) == block.size() && f.flush()) {
  }
  f.close();
}

class SaveFaults : public SeededShop {
protected:
  // The settings, a bill on table 3 and the database the saves go to (conn): on SQLite a copy of
  // the shop's in dir, on a tmpfs of that size where this process may mount one (mounted).
  void arrangeSaves(const char *tmpfsSize) {
    s = settingsFor(*shop, 1);
    bill = openBillOn(shop->conn(), s, "3");
    conn = shop->connString();
    if (shop->engine() == TestEngine::SQLite) {
      mounted = privateMounts() &&
                ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0, tmpfsSize) == 0;
      conn = copyDatabase(*shop, dir.path());
    }
  }
  ScreenSettings s;
  BillHeader bill;
  QTemporaryDir dir;
  QString conn;
  bool mounted = false;
};

} // namespace

TEST_P(SaveFaults, AFullDiskIsToldApartFromALockAndStoresNothing) {
  arrangeSaves("size=4m");
  if (shop->engine() == TestEngine::SQLite) {
    if (mounted) fillDisk(dir.filePath("filler"));
  } else {
    shop->conn().execDirect("create function disk_full() returns trigger as $$ begin raise exception "
                            "'could not extend file: No space left on device' using errcode = '53100'; end $$ "
                            "language plpgsql");
    shop->conn().execDirect("create trigger disk_full before insert or update on invoice1 for each row "
                            "execute procedure disk_full()");
    shop->conn().execDirect("create trigger disk_full before insert or update on invoice for each row "
                            "execute procedure disk_full()");
  }
  {
    db::Connection ws(conn, "faults-ws");
    if (shop->engine() == TestEngine::SQLite && !mounted) {
      // Without a tmpfs: the file may not grow past its present pages.
      const int pages = ws.scalar("pragma page_count").toInt();
      ws.execDirect(QStringLiteral("pragma max_page_count = %1").arg(pages));
    }
    // Lines until the disk refuses one (at once on a full tmpfs or on the server).
    LineSaveResult r;
    int stored = 0;
    for (int i = 0; i < 2000; ++i) {
      r = acceptItem(ws, freeLine(QStringLiteral("รายการยาวพอสมควรเพื่อให้เต็มหน้า %1").arg(i), "1", "10"),
                     lineBillOf(bill), s);
      if (r.outcome != SaveResult::Saved) break;
      ++stored;
    }
    EXPECT_EQ(r.outcome, SaveResult::Failed);
    EXPECT_EQ(r.messages, QStringList{msg::diskFull});
    EXPECT_FALSE(r.billMoved);
    EXPECT_EQ(ws.scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toInt(), stored);
    EXPECT_DOUBLE_EQ(ws.scalar("select total from invoice where inv_no = :n", {{":n", bill.inv_no}}).toDouble(),
                     10.0 * stored);
    // A new bill: the same message, no number taken (a file only limited in pages may still
    // find room for one row).
    if (shop->engine() == TestEngine::SQLite && !mounted) return;
    const QString counter = ws.scalar("select que_res_n from que").toString();
    const HeaderSaveResult h = saveHeader(ws, newBillRecord(1), newBillInput("4"), s);
    EXPECT_EQ(h.outcome, SaveResult::Failed);
    EXPECT_EQ(h.messages, QStringList{msg::diskFull});
    EXPECT_EQ(ws.scalar("select que_res_n from que").toString(), counter);
  }
  if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
}

TEST_P(SaveFaults, AReadOnlyDatabaseIsToldApartFromALockAndStoresNothing) {
  arrangeSaves("size=8m");
  if (shop->engine() == TestEngine::SQLite) {
    if (mounted) {
      ASSERT_EQ(::mount(nullptr, QFile::encodeName(dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else {
      QFile::setPermissions(dir.filePath("Velmora.s3db"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
      QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
  } else {
    const QString name = db::parseConnString(conn, {}).database;
    shop->conn().execDirect("alter database " + name + " set default_transaction_read_only = on");
  }
  {
    db::Connection ws(conn, "faults-ws");
    const LineSaveResult r = acceptItem(ws, freeLine(QStringLiteral("ต้มยำ"), "1", "10"), lineBillOf(bill), s);
    EXPECT_EQ(r.outcome, SaveResult::Failed);
    EXPECT_EQ(r.messages, QStringList{msg::readOnly});
    const HeaderSaveResult h = saveHeader(ws, newBillRecord(1), newBillInput("4"), s);
    EXPECT_EQ(h.outcome, SaveResult::Failed);
    EXPECT_EQ(h.messages, QStringList{msg::readOnly});
    EXPECT_EQ(ws.scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toInt(), 0);
    EXPECT_EQ(ws.scalar("select count(*) from invoice").toInt(), 1);
  }
  if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
  else QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (shop->engine() == TestEngine::PostgreSQL) {
    const QString name = db::parseConnString(shop->connString(), {}).database;
    shop->conn().execDirect("alter database " + name + " reset default_transaction_read_only");
  }
}

VELMORA_BOTH_ENGINES(SaveFaults);
