#include "platform/sqlite_backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>

namespace sqlitebackup {

namespace {

// "ok" from PRAGMA quick_check on an open connection; any other answer or a failure is damage.
bool quickCheckPasses(sqlite3 *db, QString *problem) {
  sqlite3_stmt *st = nullptr;
  int rc = sqlite3_prepare_v2(db, "pragma quick_check", -1, &st, nullptr);
  QStringList found;
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      found << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) {
    if (problem) *problem = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
  }
  if (found == QStringList{QStringLiteral("ok")}) return true;
  if (problem) *problem = found.join(QLatin1Char('\n'));
  return false;
}

// Temporary files of earlier backups into this folder that never finished (the program was
// killed or the machine lost power during the copy).
void removeLeftovers(const QString &folder) {
  const QDir dir(folder);
  for (const QString &name : dir.entryList({QStringLiteral("*") + QLatin1String(kTempSuffix)}, QDir::Files))
    QFile::remove(dir.filePath(name));
}

} // namespace

bool copyDatabase(const QString &source, const QString &target, QString *why, int busyTimeoutMs, Failure *failure) {
  Failure kind = Failure::Other;
  auto fail = [&](const QString &w) {
    if (why) *why = w;
    if (failure) *failure = kind;
    return false;
  };
  if (failure) *failure = Failure::None;
  if (!QFileInfo(source).isFile()) {
    kind = Failure::MissingSource;
    return fail(QStringLiteral("missing source"));
  }
  const QFileInfo tfi(target);
  if (!QDir().mkpath(tfi.absolutePath())) return fail(QStringLiteral("cannot create folder"));
  removeLeftovers(tfi.absolutePath());
  const QString temp = target + QLatin1String(kTempSuffix);
  {
    // Owner-only before SQLite writes a byte into it.
    QFile t(temp);
    if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(QStringLiteral("cannot create ") + temp);
    t.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  sqlite3 *src = nullptr;
  sqlite3 *dst = nullptr;
  bool damaged = false;
  QString problem;
  int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(src, busyTimeoutMs);
    // A malformed file must not replace the day's good copy.
    damaged = !quickCheckPasses(src, &problem);
    if (damaged && (problem.contains(QLatin1String("locked")) || problem.contains(QLatin1String("busy")))) {
      damaged = false;
      rc = SQLITE_BUSY;
    } else if (damaged) {
      rc = SQLITE_CORRUPT;
    }
  }
  if (rc == SQLITE_OK) rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dst, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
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
  // The copy itself is checked as well before it replaces anything.
  if (rc == SQLITE_OK && !quickCheckPasses(dst, &problem)) {
    damaged = true;
    rc = SQLITE_CORRUPT;
  }
  QString err = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errstr(rc));
  if (damaged && !problem.isEmpty()) err += QStringLiteral(": ") + problem;
  if (src) sqlite3_close(src);
  if (dst) sqlite3_close(dst);
  if (rc != SQLITE_OK) {
    QFile::remove(temp);
    if (damaged) kind = Failure::Damaged;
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
