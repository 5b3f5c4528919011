/*
 * Turns a help file name into an absolute path, or takes a web address as given, and hands it to
 * the replaced opener if there is one, otherwise to the desktop.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace shell {
namespace {
// Filled on first use, so later changes of the working folder do not move it.
QString &startFolder() {
  static QString f = QDir::currentPath();
  return f;
}
Opener &opener() {
  static Opener o;
  return o;
}
} // namespace

void setStartFolder(const QString &folder) { startFolder() = folder; }
void setOpenerForTests(Opener o) { opener() = std::move(o); }

bool openHelpFile(const QString &relativeName) {
  QString rel = relativeName;
  rel.replace('\\', '/');
  if (rel.isEmpty() || rel.contains(QChar(0))) return false;
  const QFileInfo fi(QDir(startFolder()).filePath(rel));
  if (!fi.exists() || !fi.isFile()) return false;
  const QString path = fi.absoluteFilePath();
  if (opener()) return opener()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openFixedUrl(const QString &url) {
  if (opener()) return opener()(url);
  return QDesktopServices::openUrl(QUrl(url));
}

} // namespace shell
