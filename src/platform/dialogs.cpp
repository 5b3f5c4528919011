/*
 * Shows the program's message and input boxes or, while scripting is on, opens none, records the
 * call and answers it from a queue. Each box function tests the shared state first, and the Script
 * methods fill and read that same state. Without scripting, a box runs modally over the window
 * that parentWindow finds, and a BackToWindow guard gives that window its activation back.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include "platform/window_activation.h"

namespace dlg {
namespace {
// A message box uses up only an entry with isInput false and leaves an input entry at the front;
// an input box takes whichever entry comes first. With the text "5" and then Yes queued, a Yes/No
// box answers Yes by default and leaves both, the next input box gets "5", and a second Yes/No box
// takes the queued Yes.
struct Answer {
  bool isInput = false;
  int button = Ok;
  QString text;
  bool cancelled = false;
};
struct State {
  bool active = false;
  std::deque<Answer> answers;
  std::vector<Record> records;
};
State &st() {
  static State s;
  return s;
}
// The window a box is shown over: the active one, else the program's main window (a box that
// follows another before the activation came back).
QWidget *parentWindow() {
  if (QWidget *w = QApplication::activeWindow()) return w;
  for (QWidget *t : QApplication::topLevelWidgets())
    if (t->isVisible() && t->inherits("QMainWindow")) return t;
  return nullptr;
}

// The window a box was shown over takes its activation back when the box closes.
class BackToWindow : public ActivationBack {
public:
  // The window is looked up here, so the guard must exist before its box opens: after that the box
  // itself could be the active window.
  BackToWindow() : ActivationBack(parentWindow()) {}
};

// Tests the bits in the fixed order Ok, Yes, No, Cancel: Yes|No is 6, 6 & 1 is 0 and 6 & 2 is 2,
// so Yes is returned. An empty mask gives Ok.
int firstButton(Buttons b) {
  for (int x : {Ok, Yes, No, Cancel})
    if (b & x) return x;
  return Ok;
}
} // namespace

void Script::begin() { st() = State{}; st().active = true; }
void Script::end() { st() = State{}; }
bool Script::active() { return st().active; }
void Script::queueButton(int button) { st().answers.push_back({false, button, {}, false}); }
void Script::queueInput(const QString &text) { st().answers.push_back({true, Ok, text, false}); }
void Script::queueInputCancel() { st().answers.push_back({true, Cancel, {}, true}); }
// Refers to the live list: a further box can move its elements, and begin, end or clearRecords
// empties it.
const std::vector<Record> &Script::records() { return st().records; }
QStringList Script::texts() {
  QStringList out;
  for (const auto &r : st().records) out << r.text;
  return out;
}
QString Script::lastText() { return st().records.empty() ? QString() : st().records.back().text; }
void Script::clearRecords() { st().records.clear(); }
int Script::pendingAnswers() { return int(st().answers.size()); }

static QString kindOf(MsgType t) {
  switch (t) {
  case MsgType::Information: return "info";
  case MsgType::Confirmation: return "confirm";
  case MsgType::Error: return "error";
  case MsgType::Warning: return "warning";
  }
  return "info";
}

void ShowMessage(const QString &text) {
  if (st().active) {
    st().records.push_back({"message", text});
    if (!st().answers.empty() && !st().answers.front().isInput) st().answers.pop_front();
    return;
  }
  // Declared before the box, so it is destroyed after it, once the box is gone.
  const BackToWindow back;
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, back.window());
  box.exec();
}

int MessageDlg(const QString &text, MsgType type, Buttons buttons) {
  if (st().active) {
    st().records.push_back({kindOf(type), text});
    if (!st().answers.empty() && !st().answers.front().isInput) {
      int b = st().answers.front().button;
      st().answers.pop_front();
      return b;
    }
    return firstButton(buttons);
  }
  QMessageBox::Icon icon = QMessageBox::Information;
  if (type == MsgType::Confirmation) icon = QMessageBox::Question;
  if (type == MsgType::Error) icon = QMessageBox::Critical;
  if (type == MsgType::Warning) icon = QMessageBox::Warning;
  QMessageBox::StandardButtons sb;
  if (buttons & Ok) sb |= QMessageBox::Ok;
  if (buttons & Yes) sb |= QMessageBox::Yes;
  if (buttons & No) sb |= QMessageBox::No;
  if (buttons & Cancel) sb |= QMessageBox::Cancel;
  const BackToWindow back;
  QMessageBox box(icon, QApplication::applicationDisplayName(), text, sb, back.window());
  int r = box.exec();
  switch (r) {
  case QMessageBox::Yes: return Yes;
  case QMessageBox::No: return No;
  case QMessageBox::Cancel: return Cancel;
  default: return Ok;
  }
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue) {
  if (st().active) {
    st().records.push_back({"input", caption + "|" + prompt});
    if (!st().answers.empty()) {
      Answer a = st().answers.front();
      st().answers.pop_front();
      // A queued button counts as a cancel here and is used up all the same.
      if (!a.isInput || a.cancelled) return defaultValue;
      return a.text;
    }
    return defaultValue;
  }
  bool ok = false;
  const BackToWindow back;
  QString s = QInputDialog::getText(back.window(), caption, prompt, QLineEdit::Normal, defaultValue, &ok);
  return ok ? s : defaultValue;
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value) {
  if (st().active) {
    st().records.push_back({"input", caption + "|" + prompt});
    if (!st().answers.empty()) {
      Answer a = st().answers.front();
      st().answers.pop_front();
      if (!a.isInput || a.cancelled) return false;
      value = a.text;
    }
    // An empty queue acts as OK on the unchanged value, so the caller sees true.
    return true;
  }
  bool ok = false;
  const BackToWindow back;
  const QString s = QInputDialog::getText(back.window(), caption, prompt, QLineEdit::Normal, value, &ok);
  if (ok) value = s;
  return ok;
}

void ShowError(const QString &text, bool fault) {
  if (st().active) {
    const std::size_t before = st().records.size();
    MessageDlg(text, MsgType::Error, Ok);
    // MessageDlg has just added its record at the back, so the mark lands on that one.
    if (st().records.size() > before) st().records.back().fault = fault;
    return;
  }
  MessageDlg(text, MsgType::Error, Ok);
}

} // namespace dlg
