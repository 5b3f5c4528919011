#pragma once
// The installation settings file: app_path + "velmora.ini", readable by the owner only. It holds
// what a shop must not type into the database: the server password (db_password), the control-file
// key (control_db_password), the serial device of each COM port, and where prints go on a machine
// without a printer. The environment variable VELMORA_DB_PASSWORD, when set, takes the place of
// db_password.
#include <QString>

namespace install {

void setAppPath(const QString &appPath);   // called by start-up once app_path is known
QString appPathForResolving();             // the application folder, with a trailing separator
QString settingsFilePath();

QString value(const QString &key, const QString &defaultValue = {});
void setValue(const QString &key, const QString &value);  // writes the file, owner-only

QString dbPassword();
QString controlDbPassword();
// The serial device for "COM1" to "COM8" (setting serial/COMn, default /dev/ttyS0 to /dev/ttyS7).
QString serialDevice(int comNumber);
// A folder into which prints are written as PDF files in place of the printer (empty: the printer).
QString printToPdfFolder();

} // namespace install
