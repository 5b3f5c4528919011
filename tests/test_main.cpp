// Test entry: a QApplication, then every GoogleTest case. The platform is Qt's offscreen one
// unless VELMORA_TEST_QPA names another (the window tests also run on xcb under Xvfb).
// VELMORA_TEST_SCREEN=WxH gives the offscreen screen that size (800 x 600 otherwise).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char **argv) {
  QByteArray platform = qgetenv("VELMORA_TEST_QPA");
  if (platform.isEmpty()) platform = "offscreen";
  std::unique_ptr<QTemporaryDir> configDir;
  const QByteArray screen = qgetenv("VELMORA_TEST_SCREEN");
  if (platform == "offscreen" && !screen.isEmpty()) {
    const QList<QByteArray> wh = screen.split('x');
    if (wh.size() == 2) {
      configDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velmora-qpa-XXXXXX");
      const QString path = configDir->filePath("screen.json");
      QFile f(path);
      if (f.open(QIODevice::WriteOnly)) {
        f.write("{\"screens\": [{\"name\": \"Screen1\", \"x\": 0, \"y\": 0, \"width\": " + wh[0] +
                ", \"height\": " + wh[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        f.close();
        platform += ":configfile=" + QFile::encodeName(path);
      }
    }
  }
  qputenv("QT_QPA_PLATFORM", platform);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
