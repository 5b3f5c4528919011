#pragma once
// Enter on a button that has the focus presses it, as Space does. A push button outside a dialog
// and a tool button have no Enter of their own; the windows' buttons that take the focus get this.
class QAbstractButton;

namespace buttons {

void pressOnEnter(QAbstractButton *button);

} // namespace buttons
