#pragma once
// The cash drawer: it hangs on a serial port and opens when the byte "0" (0x30) arrives. The
// settings column com_port chooses the port: "0" no drawer, "1" to "8" COM1 to COM8. Each COM
// port maps to a device of this machine through the installation settings (serial/COM1 to
// serial/COM8, by default /dev/ttyS0 to /dev/ttyS7), never through the text itself.
//
// Callers: the ordering screen's PulseCashDrawer when a cash amount is confirmed (no flow control)
// and the drawer window TPoke (XON/XOFF). Never call it inside an open transaction: a failure
// shows a message box.
#include "platform/serial_port.h"

#include <QString>

namespace front {

inline const QString kNoCashDrawer = QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน...");
inline const QByteArray kDrawerByte = QByteArrayLiteral("0");

class CashDrawer {
public:
  explicit CashDrawer(serial::FlowControl flow = serial::FlowControl::None) : flow_(flow) {}

  // The kick with the port text: "0" shows kNoCashDrawer and opens nothing; "1" to "8" choose
  // COM1 to COM8; any other text keeps the port chosen last (COM1 at first). Then the port is
  // opened at 9600 baud 8N1, the byte 0x30 sent and the port closed. A port that does not exist,
  // is busy or cannot be written shows a message naming it and returns false; nothing else is
  // touched, so the caller's work (a paid bill) stands. True when the byte was sent.
  bool kick(const QString &portText);

  int comPort() const { return com_; }         // the COM number chosen last
  QString lastError() const { return error_; } // the text shown for the last failed kick

  // The message shown when the drawer's port fails.
  static QString failureText(int com, const QString &device, const QString &detail);

private:
  serial::FlowControl flow_;
  int com_ = 1;
  QString error_;
};

} // namespace front
