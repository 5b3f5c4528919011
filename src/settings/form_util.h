#pragma once
// Small helpers shared by the windows of this folder.
#include <QString>

class QWidget;
class QLineEdit;

namespace settings {

// Closes a window: inside the main window its frame closes (and frees it with the window).
void closeForm(QWidget *w);
// A number typed in a box: blanks around it allowed, '.' as the decimal point, nothing else.
// Raises ConversionError with the standard number message when the text is not a number.
double numberOf(const QString &text);
// A settings code held as text, as a whole number; raises ConversionError when it is none.
int codeOf(const QString &text, const QString &column);

} // namespace settings
