#pragma once
// The control file data_control.abs: an SQLite file with table provider (PROV_NO, PROV_NAME) that
// maps the installation identifier to the connection string of the main database. It is opened
// read-only and closed again right after the lookup.
#include <QString>
#include <optional>

namespace controlfile {

// The PROV_NAME of the provider row whose prov_no is installId; nullopt when there is no such row.
// Raises DbError when the file cannot be opened or read.
std::optional<QString> lookupProvider(const QString &path, const QString &installId);

// Creates (or replaces) a control file holding the given rows (used by the initialisation tool).
void writeControlFile(const QString &path, const QList<QPair<QString, QString>> &rows);

} // namespace controlfile
