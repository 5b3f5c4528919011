/*
 * Turns a plain Enter press on a button into a click, through an event filter that the button owns
 * as its child.
 */
#include "platform/enter_presses.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace buttons {

namespace {
class EnterPresses : public QObject {
public:
  explicit EnterPresses(QAbstractButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    auto *k = static_cast<QKeyEvent *>(ev);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter is passed on.
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *b = static_cast<QAbstractButton *>(obj);
    if (b->isEnabled()) b->click();
    // The press is used up even when the button is disabled.
    return true;
  }
};
} // namespace

void pressOnEnter(QAbstractButton *button) {
  if (button) new EnterPresses(button);
}

} // namespace buttons
