#pragma once
// Small helpers of the boxes of the windows.
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace widgets {

// Puts a text into a combo box: its edit text when it is editable, else the item of that text
// (none when there is no such item).
void setComboText(QComboBox *box, const QString &text);

// Limits what can be typed into a box to length characters, while a text put there by the
// program (a stored row) is shown whole, so that saving it back does not cut it short.
void limitTyping(QLineEdit *box, int length);

// Loads a picture file into a label; false when the file cannot be read as a picture.
bool loadPicture(QLabel *label, const QString &path);

} // namespace widgets
