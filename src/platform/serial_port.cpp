/*
 * Sends a byte string through a port that lives only for one call. send() opens the device, sets
 * the line up, pushes the bytes out, runs the hook if one is set, and closes. Each failure leaves
 * as a SerialError whose kind tells the caller what went wrong. The hook is the one state kept
 * between calls.
 */
#include "platform/serial_port.h"

#include <QSerialPort>

namespace serial {

namespace {

std::function<void(const QString &)> &writtenHook() {
  static std::function<void(const QString &)> hook;
  return hook;
}

// Must run while the port still holds the error of the failed open, since the kind is chosen from
// port.error().
SerialError openError(const QSerialPort &port, const QString &device) {
  switch (port.error()) {
  case QSerialPort::DeviceNotFoundError:
    return {QStringLiteral("ไม่พบพอร์ตอนุกรม %1").arg(device), SerialError::Kind::NotFound};
  case QSerialPort::PermissionError:
    return {QStringLiteral("พอร์ตอนุกรม %1 กำลังถูกใช้งานอยู่ หรือไม่มีสิทธิ์เปิดใช้งาน").arg(device),
            SerialError::Kind::Busy};
  default:
    return {QStringLiteral("ไม่สามารถเปิดพอร์ตอนุกรม %1 ได้ (%2)").arg(device, port.errorString()),
            SerialError::Kind::Other};
  }
}

} // namespace

void setWrittenHook(std::function<void(const QString &device)> hook) { writtenHook() = std::move(hook); }

void send(const QString &device, const QByteArray &bytes, const Settings &settings) {
  if (device.trimmed().isEmpty())
    throw SerialError(QStringLiteral("ไม่ได้กำหนดพอร์ตอนุกรม"), SerialError::Kind::NotFound);
  QSerialPort port;
  port.setPortName(device);
  port.setReadBufferSize(settings.bufferSize);
  if (!port.open(QIODevice::ReadWrite)) throw openError(port, device);
  const bool configured = port.setBaudRate(settings.baudRate) && port.setDataBits(QSerialPort::Data8) &&
                          port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop) &&
                          port.setFlowControl(settings.flow == FlowControl::Software ? QSerialPort::SoftwareControl
                                                                                      : QSerialPort::NoFlowControl);
  if (!configured) {
    // Copied before close(), which resets the port's error string.
    const QString why = port.errorString();
    port.close();
    throw SerialError(QStringLiteral("ไม่สามารถตั้งค่าพอร์ตอนุกรม %1 ได้ (%2)").arg(device, why), SerialError::Kind::Other);
  }
  // write() may only queue the bytes, so the loop waits until none are pending. The time-out
  // applies to each wait, not to the whole transfer. Empty input counts as written and still runs
  // the hook.
  bool written = port.write(bytes) == bytes.size();
  while (written && port.bytesToWrite() > 0)
    if (!port.waitForBytesWritten(settings.writeTimeoutMs)) written = false;
  if (written && writtenHook()) writtenHook()(device);
  port.close();
  if (!written)
    throw SerialError(QStringLiteral("ไม่สามารถส่งข้อมูลไปยังพอร์ตอนุกรม %1 ได้").arg(device), SerialError::Kind::WriteFailed);
}

} // namespace serial
