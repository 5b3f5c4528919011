#pragma once
// A serial port opened for one short write: open, send, wait until the bytes have left, close.
// Used by the cash drawer, which takes one byte at 9600 baud, 8 data bits, no parity, 1 stop bit.
#include "platform/errors.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace serial {

enum class FlowControl { None, Software };   // Software: XON/XOFF

struct Settings {
  int baudRate = 9600;          // 8 data bits, no parity, 1 stop bit
  FlowControl flow = FlowControl::None;
  int bufferSize = 4096;        // read buffer
  int writeTimeoutMs = 100;
};

// A port that could not be opened or written. The text is in Thai and names the device.
class SerialError : public AppError {
public:
  enum class Kind { NotFound, Busy, WriteFailed, Other };
  SerialError(const QString &text, Kind kind) : AppError(text), kind_(kind) {}
  Kind kind() const { return kind_; }
private:
  Kind kind_;
};

// Opens the device (a path such as /dev/ttyS0, or a name the platform knows), sends the bytes and
// closes it again. Raises SerialError when the port does not exist, is in use, cannot be
// configured, or the bytes are not written within the write time-out.
void send(const QString &device, const QByteArray &bytes, const Settings &settings = {});

// Tests: runs after the bytes have been written, while the port is still open with the settings
// it was given (empty: nothing runs).
void setWrittenHook(std::function<void(const QString &device)> hook);

} // namespace serial
