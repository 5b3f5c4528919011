#pragma once
// What the program asks the desktop to open (help videos, pages), recorded in place of opening it.
#include "platform/shell.h"
#include "support/test_shop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace opened {

// Records every file or address the shell is asked to open while it lives; the shell's start
// folder is the shop's working folder.
struct Files {
  QStringList list;
  explicit Files(const TestShop &shop) {
    shell::setStartFolder(shop.appPath());
    shell::setOpenerForTests([this](const QString &p) {
      list << p;
      return true;
    });
  }
  ~Files() { shell::setOpenerForTests({}); }
  Files(const Files &) = delete;
  Files &operator=(const Files &) = delete;
};

// Writes an empty file (a help video) at that path below the shop's working folder.
inline bool addFile(const TestShop &shop, const QString &relative) {
  QDir().mkpath(QFileInfo(shop.file(relative)).absolutePath());
  QFile f(shop.file(relative));
  return f.open(QIODevice::WriteOnly);
}

} // namespace opened
