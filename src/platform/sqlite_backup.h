#pragma once
// Copies an SQLite database file with SQLite's online backup API: a consistent copy even while
// other workstations use the file. The copy goes to a temporary file first and then replaces the
// target; the target's folder is created when missing. A source that stays locked by another
// connection fails the copy after a few busy timeouts (busyTimeoutMs each).
#include <QString>

namespace sqlitebackup {
bool copyDatabase(const QString &source, const QString &target, QString *why = nullptr, int busyTimeoutMs = 5000);
}
