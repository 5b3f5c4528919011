/*
 * Turns the port text into a COM number, sends one byte to the device behind it, and reports a
 * failure both in a message box and through lastError().
 */
#include "front/cash_drawer.h"

#include "platform/dialogs.h"
#include "platform/install_settings.h"

namespace front {

QString CashDrawer::failureText(int com, const QString &device, const QString &detail) {
  return QStringLiteral("ไม่สามารถเปิดลิ้นชักเก็บเงินที่พอร์ต COM%1 (%2) ได้\n%3\nกรุณาตรวจสอบการต่อลิ้นชักเก็บเงิน และค่าพอร์ตในการตั้งค่าระบบ")
      .arg(com)
      .arg(device, detail);
}

bool CashDrawer::kick(const QString &portText) {
  error_.clear();
  // error_ is already cleared, so false with an empty lastError() tells "no drawer" from a failed
  // port.
  if (portText == QLatin1String("0")) {
    dlg::ShowMessage(kNoCashDrawer);
    return false;
  }
  // Only the eight fixed choices select a port; any other text keeps the last one.
  static const QStringList choices = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const int choice = choices.indexOf(portText);
  // Text "3" is found at index 2 and gives COM3.
  if (choice >= 0) com_ = choice + 1;

  const QString device = install::serialDevice(com_);
  serial::Settings s;
  s.flow = flow_;
  try {
    serial::send(device, kDrawerByte, s);
  } catch (const serial::SerialError &e) {
    error_ = failureText(com_, device, e.text());
    dlg::MessageDlg(error_, dlg::MsgType::Warning, dlg::Ok);
    return false;
  }
  return true;
}

} // namespace front
