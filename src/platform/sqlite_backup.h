#pragma once
// Copies an SQLite database file with SQLite's online backup API: a consistent copy even while
// other workstations use the file. The source is checked first (PRAGMA quick_check): a damaged
// file is never copied, so the older copy stays. The copy goes to a temporary file first (owner-
// only, as the database is) and then replaces the target in one step; the target's folder is
// created when missing, and temporary files that a killed earlier backup left in it are removed.
// A source that stays locked by another connection fails the copy after a few busy timeouts
// (busyTimeoutMs each).
#include <QString>

namespace sqlitebackup {

enum class Failure { None, MissingSource, Damaged, Other };

// true when the copy replaced the target. On false, *why holds the reason and *failure its kind.
bool copyDatabase(const QString &source, const QString &target, QString *why = nullptr, int busyTimeoutMs = 5000,
                  Failure *failure = nullptr);

// The suffix of the temporary file beside the target ("Velmora5.s3db" + suffix).
inline const char *const kTempSuffix = ".backup-tmp";

} // namespace sqlitebackup
