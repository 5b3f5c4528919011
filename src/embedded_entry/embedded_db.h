#pragma once
// The embedded document file: a second SQLite file in the working folder (data.abs by default)
// that holds the documents of the device window, the goods receipts from purchase orders and the
// period cut, with its own copies of the settings row, the scale, the devices and the registers.
// Its tables are those of db/embedded_schema.txt. The windows of the embedded entry never touch
// the main database; they open this file through open() below.
//
//   db::Connection Database1;
//   embedded::open(Database1, "Twork");          // creates the file first when it is missing
//   const shop::Settings settings = shop::Settings::read(Database1);
#include "platform/db.h"
#include "platform/schema.h"

#include <QString>
#include <QStringList>

namespace embedded {

// The file name used when the installation setting embedded_db_file names none.
inline constexpr const char *defaultFileName = "data.abs";

// The full path of the embedded file: the program-wide embedded_db_file when start-up set it, else
// the installation setting embedded_db_file (velmora.ini), else app_path + "data.abs". A relative
// name is taken from the application folder.
QString filePath();

// The connection string of a file path ("sqlite:" + path).
QString connString(const QString &path);

// The tables, indexes and shipped rows of the embedded file.
const schema::Definition &definition();

// Creates the file at path with every table, the counters row (que_id 1, que_srv_n and que_srv_v
// "0", counters empty) and, from the main database source, copies of the settings row, the scale,
// the devices (accessory) and the registers (product, customer, supply, sale, market; passwords
// stored as hashes only). Without a source the shipped rows of the main database are used for the
// settings, the scale and the devices. The file is written under a temporary name and put in place
// whole, so a failure leaves no half-made file. Raises AppError (Thai text) on failure, and when
// the file already exists.
void createFile(const QString &path, db::Connection *source);

// Adds to an existing embedded file the tables, columns and indexes it lacks (never drops or
// renames). Returns "table" or "table.column" for each addition.
QStringList upgradeFile(const QString &path);

// For the initialisation tool: the embedded file of a working folder (appPath + "data.abs"),
// created from the folder's main database. replace: an existing file is replaced (a folder laid
// out again); otherwise an existing file is upgraded. Returns what was added, as upgradeFile
// does, or "created" when the file was created.
QStringList layOutFolderFile(const QString &appPath, const QString &mainConnString, bool replace);

enum class Missing { Create, Refuse };

// Opens the embedded file into conn (closing it first when open). A missing file is created from
// the main database (globals().conn_string) with Missing::Create, or refused with
// Missing::Refuse. Raises AppError with a Thai message naming the file when it is missing and
// refused, cannot be created or cannot be opened.
void open(db::Connection &conn, const QString &owner, Missing missing = Missing::Create);

// The message of a missing embedded file.
QString missingFileText(const QString &path);

} // namespace embedded
