#include "platform/sqlite_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>

namespace sqlitebackup {

bool copyDatabase(const QString &source, const QString &target, QString *why, int busyTimeoutMs) {
  auto fail = [&](const QString &w) {
    if (why) *why = w;
    return false;
  };
  if (!QFileInfo(source).isFile()) return fail(QStringLiteral("missing source"));
  const QFileInfo tfi(target);
  if (!QDir().mkpath(tfi.absolutePath())) return fail(QStringLiteral("cannot create folder"));
  const QString temp = target + QStringLiteral(".tmp");
  QFile::remove(temp);

  sqlite3 *src = nullptr;
  sqlite3 *dst = nullptr;
  int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dst,
                                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(src, busyTimeoutMs);
    sqlite3_backup *b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) rc = sqlite3_errcode(dst);
    else {
      // A file that another workstation keeps locked fails the copy once the busy timeout has
      // passed a few times over, instead of holding the program forever. A copy that other
      // workstations keep restarting by writing between its steps takes the rest in one step.
      int busyInARow = 0;
      int restarts = 0;
      int pagesPerStep = 256;
      int lastRemaining = -1;
      for (;;) {
        rc = sqlite3_backup_step(b, pagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
          if (++busyInARow >= 3) break;
          sqlite3_sleep(50);
          continue;
        }
        busyInARow = 0;
        if (rc != SQLITE_OK) break;
        const int remaining = sqlite3_backup_remaining(b);
        if (lastRemaining >= 0 && remaining > lastRemaining && ++restarts >= 3) pagesPerStep = -1;
        lastRemaining = remaining;
      }
      sqlite3_backup_finish(b);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
  }
  QString err = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
  if (src) sqlite3_close(src);
  if (dst) sqlite3_close(dst);
  if (rc != SQLITE_OK) {
    QFile::remove(temp);
    return fail(err);
  }
  // rename() replaces the older copy in one step, so a failed replace keeps it.
  if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(temp);
    return fail(QStringLiteral("cannot replace target"));
  }
  return true;
}

} // namespace sqlitebackup
