// Test entry: a QApplication, then every GoogleTest case. The platform is Qt's offscreen one
// unless VELMORA_TEST_QPA names another. With VELMORA_TEST_QPA=xcb and no DISPLAY the process
// starts its own Xvfb server (see startXvfb) for its lifetime, so that window tests on a real X
// server run in parallel without sharing a display, its focus or its grabs.
// VELMORA_TEST_SCREEN=WxH gives the screen that size (offscreen: 800 x 600 otherwise; Xvfb:
// 1024 x 768 otherwise).
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

pid_t g_xvfb = 0;

void stopXvfb() {
  if (g_xvfb > 0) {
    kill(g_xvfb, SIGTERM);
    waitpid(g_xvfb, nullptr, 0);
    g_xvfb = 0;
  }
}

// Runs a program to its end; true when it exited with 0.
bool run(const std::vector<QByteArray> &args) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    std::vector<char *> argv;
    for (const QByteArray &a : args) argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A private Xvfb server. It chooses a free display number itself (-displayfd) and writes it once
// it accepts connections, so no number is guessed and nothing waits on a clock. Clients are
// admitted by a fresh cookie in a private authority file; the server ends with this process.
bool startXvfb(const QByteArray &size, QTemporaryDir &dir) {
  QByteArray cookie;
  {
    QFile random(QStringLiteral("/dev/urandom"));
    if (!random.open(QIODevice::ReadOnly)) return false;
    cookie = random.read(16).toHex();
  }
  const QByteArray serverAuth = QFile::encodeName(dir.filePath("server.auth"));
  const QByteArray clientAuth = QFile::encodeName(dir.filePath("client.auth"));
  const bool haveAuth = run({"xauth", "-q", "-f", serverAuth, "add", ":0", ".", cookie});
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);   // never outlives the tests, even when they crash
    close(fds[0]);
    const QByteArray fd = QByteArray::number(fds[1]);
    const QByteArray screen = size + "x24";
    const int devnull = ::open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    if (haveAuth)
      execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(), "-nolisten", "tcp",
             "-auth", serverAuth.constData(), static_cast<char *>(nullptr));
    else
      execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(), "-nolisten", "tcp",
             static_cast<char *>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  g_xvfb = pid;
  QByteArray number;
  char c = 0;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.isEmpty()) {
    stopXvfb();
    return false;
  }
  const QByteArray display = ":" + number.trimmed();
  if (haveAuth) {
    if (!run({"xauth", "-q", "-f", clientAuth, "add", display, ".", cookie})) return false;
    qputenv("XAUTHORITY", clientAuth);
  }
  qputenv("DISPLAY", display);
  return true;
}

// Only the names of the tests are asked for: no server is needed.
bool listingOnly(int argc, char **argv) {
  for (int i = 1; i < argc; ++i)
    if (QByteArray(argv[i]) == "--gtest_list_tests") return true;
  return false;
}

} // namespace

int main(int argc, char **argv) {
  QByteArray platform = qgetenv("VELMORA_TEST_QPA");
  if (platform.isEmpty()) platform = "offscreen";
  const QByteArray screen = qgetenv("VELMORA_TEST_SCREEN");
  std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/velmora-qpa-XXXXXX");
  if (platform == "offscreen" && !screen.isEmpty()) {
    const QList<QByteArray> wh = screen.split('x');
    if (wh.size() == 2) {
      const QString path = dir->filePath("screen.json");
      QFile f(path);
      if (f.open(QIODevice::WriteOnly)) {
        f.write("{\"screens\": [{\"name\": \"Screen1\", \"x\": 0, \"y\": 0, \"width\": " + wh[0] +
                ", \"height\": " + wh[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        f.close();
        platform += ":configfile=" + QFile::encodeName(path);
      }
    }
  } else if (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY") && !listingOnly(argc, argv)) {
    if (!startXvfb(screen.isEmpty() ? QByteArray("1024x768") : screen, *dir)) {
      std::fprintf(stderr, "Could not start Xvfb for the xcb platform\n");
      return 1;
    }
  }
  if (platform == "xcb" && listingOnly(argc, argv)) platform = "offscreen";
  qputenv("QT_QPA_PLATFORM", platform);
  int rc = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    rc = RUN_ALL_TESTS();
  }
  stopXvfb();
  return rc;
}
