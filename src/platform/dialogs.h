#pragma once
// Message boxes and input boxes. Every box of the program goes through these functions, so that
// tests can queue answers and read back what the user would have seen.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace dlg {

enum class MsgType { Information, Confirmation, Error, Warning };
enum Button { Ok = 1, Yes = 2, No = 4, Cancel = 8 };
using Buttons = int;

// ShowMessage: a plain box with OK.
void ShowMessage(const QString &text);
// MessageDlg: returns the button pressed (Ok, Yes, No or Cancel).
int MessageDlg(const QString &text, MsgType type, Buttons buttons);
// InputBox: returns the typed text, or the default when cancelled.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
// InputQuery: the same box, telling OK from Cancel: true with the typed text in value, false
// (value unchanged) when cancelled.
bool InputQuery(const QString &caption, const QString &prompt, QString &value);
// The standard error box for failures that a window does not handle itself. fault marks a box
// that no window asked for: a failed database statement or an unexpected exception.
void ShowError(const QString &text, bool fault = false);

// Test scripting. When scripting is on, no box is shown: every call is recorded, and its answer
// is taken from the queue (a box with no queued answer answers with its first button / default).
struct Record {
  QString kind;   // "message", "confirm", "info", "error", "warning", "input"
  QString text;   // the text shown (for input boxes: caption + "|" + prompt)
  bool fault = false;   // an error box of a failure that no window asked for (see ShowError)
};

class Script {
public:
  static void begin();            // turn scripting on and clear everything
  static void end();
  static bool active();
  static void queueButton(int button);
  static void queueInput(const QString &text);   // an input box answered with OK and this text
  static void queueInputCancel();
  static const std::vector<Record> &records();
  static QStringList texts();      // the texts of all records, in order
  static QString lastText();
  static void clearRecords();
  static int pendingAnswers();
};

} // namespace dlg
