#pragma once
// A pseudo-terminal standing in for a serial port in the front tests.
#include "platform/install_settings.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace fwtest {

// A pseudo-terminal: the program opens its slave side as the serial device, the test reads what
// arrives on the master side.
struct Pty {
  int master = -1, slave = -1;
  QString path;
  Pty() {
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
    path = QString::fromLocal8Bit(name);
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    tcsetattr(slave, TCSANOW, &t);
  }
  ~Pty() {
    if (master >= 0) close(master);
    if (slave >= 0) close(slave);
  }
  bool ok() const { return master >= 0 && !path.isEmpty(); }
  // Everything that arrives within the wait.
  QByteArray read(int waitMs = 500) {
    QByteArray out;
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, out.isEmpty() ? waitMs : 50) > 0 && (p.revents & POLLIN)) {
      char buf[64];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, int(n));
    }
    return out;
  }
  termios settings() const {
    termios t{};
    tcgetattr(slave, &t);
    return t;
  }
};

// Maps the workstation's serial port COMn to a device path, as its install settings do.
inline void mapPort(int com, const QString &device) {
  install::setValue(QStringLiteral("serial/COM%1").arg(com), device);
}

} // namespace fwtest
