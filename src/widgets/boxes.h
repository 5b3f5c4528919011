#pragma once
// Small helpers of the boxes of the windows.
#include <QColor>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace widgets {

// Puts a text into a combo box: its edit text when it is editable, else the item of that text
// (none when there is no such item).
void setComboText(QComboBox *box, const QString &text);

// Limits what can be typed into a box to length characters, while a text put there by the
// program (a stored row) is shown whole, so that saving it back does not cut it short.
void limitTyping(QLineEdit *box, int length);

// Loads a picture file into a label; false when the file cannot be read as a picture.
bool loadPicture(QLabel *label, const QString &path);

// A line box with its object name (the name the window's handlers, states and tests use).
QLineEdit *lineBox(QWidget *parent, const QString &name);

// A label with its object name (none for an empty name: a caption no handler or test looks up).
QLabel *label(QWidget *parent, const QString &name, const QString &text);

// The yellow of a box being entered, on or off, in its edit field only (an editable combo box's
// list keeps its own colours). It is set once the event that asked for it has been handled, so
// that a focus handler never changes a box while its popup is being opened and the box's own
// focus handling does not undo it. Off gives the field the colour off, or without one the base
// colour of the box's parent.
void setEntryHighlight(QWidget *box, bool on, const QColor &off = QColor());

// How Enter acts on a push button that has the focus.
enum class EnterOnButton {
  Presses,   // Enter presses the button, as Space does (where the Enter chain of the boxes ends)
  Ignored,   // Enter is left to the window
};
// A push button with its object name. Enter on it while it has the focus presses it, as the
// staff expect where the window has just moved the focus there.
QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption,
                        EnterOnButton enter = EnterOnButton::Presses);

// The hourglass for as long as the object lives (long work of one user event). An error box of
// guardEvent restores the normal cursor first; the end of the scope then changes nothing.
class WaitCursor {
public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor &) = delete;
  WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace widgets
