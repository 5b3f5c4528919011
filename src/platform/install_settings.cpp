/*
 * Keeps the application path in one process-wide string and works out the place of the ini file
 * from it anew at every read and write. The path has to be set before the first lookup, since with
 * an empty one the file is sought in the current directory.
 */
#include "platform/install_settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace install {
namespace {
QString &appPathRef() {
  static QString p;
  return p;
}
} // namespace

void setAppPath(const QString &appPath) { appPathRef() = appPath; }

QString appPathForResolving() {
  QString p = appPathRef();
  p.replace('\\', '/');
  // "C:\shop" becomes "C:/shop/". An empty path stays empty, so that settingsFilePath can tell it
  // from a real folder.
  if (!p.isEmpty() && !p.endsWith('/')) p += '/';
  return p;
}

QString settingsFilePath() {
  const QString base = appPathForResolving();
  return (base.isEmpty() ? QDir::currentPath() + '/' : base) + QStringLiteral("velmora.ini");
}

QString value(const QString &key, const QString &defaultValue) {
  const QString path = settingsFilePath();
  if (!QFile::exists(path)) return defaultValue;
  QSettings s(path, QSettings::IniFormat);
  return s.value(key, defaultValue).toString();
}

void setValue(const QString &key, const QString &v) {
  const QString path = settingsFilePath();
  {
    // The inner block ends the QSettings object before the permissions are set, so they apply to a
    // file already written.
    QSettings s(path, QSettings::IniFormat);
    s.setValue(key, v);
    s.sync();
  }
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString dbPassword() {
  const QByteArray env = qgetenv("VELMORA_DB_PASSWORD");
  if (!env.isEmpty()) return QString::fromUtf8(env);
  return value(QStringLiteral("db_password"));
}

QString controlDbPassword() { return value(QStringLiteral("control_db_password")); }

QString serialDevice(int comNumber) {
  if (comNumber < 1 || comNumber > 8) return {};
  // COM numbers start at 1 and ttyS numbers at 0: COM3 gives /dev/ttyS2.
  return value(QStringLiteral("serial/COM%1").arg(comNumber), QStringLiteral("/dev/ttyS%1").arg(comNumber - 1));
}

QString printToPdfFolder() { return value(QStringLiteral("print/pdf_folder")); }

} // namespace install
