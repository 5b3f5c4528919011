#pragma once
// The control file data_control.abs: an SQLite file with table provider (PROV_NO, PROV_NAME) that
// maps the installation identifier to the connection string of the main database. It is opened
// read-only and closed again right after the lookup.
#include <QString>
#include <optional>

namespace controlfile {

// The PROV_NAME of the provider row whose prov_no is installId; nullopt when there is no such row.
// Raises DbError when the file cannot be opened or read (empty, not a database, cut short, locked,
// no table provider): its text is unreadableText(path) with the driver's reason on a second line.
std::optional<QString> lookupProvider(const QString &path, const QString &installId);
// "The control file <path> cannot be read" in Thai.
QString unreadableText(const QString &path);

// Creates (or replaces) a control file holding the given rows (used by the initialisation tool).
void writeControlFile(const QString &path, const QList<QPair<QString, QString>> &rows);

} // namespace controlfile
