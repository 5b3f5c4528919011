#pragma once
// Whole text files at the edges of the system (start files, app_cash.txt, CSV exports) are in
// code page 874 with CR LF line ends; inside the program every text is a QString.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// Code page 874 (Windows Thai). Characters that the code page lacks become "?".
QByteArray toCp874(const QString &text);
QString fromCp874(const QByteArray &bytes);

// Reads a whole file; nullopt when it is missing or unreadable.
std::optional<QString> readCp874(const QString &path);
// The text of a start file with the blanks and line breaks around it removed; raises AppError
// with a Thai message naming the file when it cannot be read, is not a regular file (a FIFO, a
// device, a link to one) or is longer than kStartFileLimit bytes.
inline constexpr qint64 kStartFileLimit = 4096;
QString readStartFile(const QString &path);
// Writes (replacing) the file as code page 874; every line ends with CR LF, the last one too.
// The folder is not created. Returns false when the file could not be written (an old file stays).
bool writeCp874Lines(const QString &path, const QStringList &lines);
// Writes the text as it is (no line ends added).
bool writeCp874(const QString &path, const QString &text);

// Joins the application folder (with its trailing separator, "\" or "/") and a relative name
// written with "\" as the start files of older installations are.
QString appFile(const QString &appPath, const QString &relative);

} // namespace textfile
