/*
 * Registering files an action under the box's pointer and installs this object as the box's event
 * filter; the filter then looks the action up by the object receiving the event. Enter is
 * consumed, while a focus loss still reaches the box after its action.
 */
#include "widgets/enter_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace widgets {

void EnterKeys::on(QWidget *box, std::function<void()> action) {
  enter_.insert(box, action);
  box->installEventFilter(this);
  if (auto *cb = qobject_cast<QComboBox *>(box); cb && cb->lineEdit()) {
    enter_.insert(cb->lineEdit(), action);
    cb->lineEdit()->installEventFilter(this);
  }
}

void EnterKeys::chain(const QList<QWidget *> &order) {
  // With boxes A, B, C, Enter goes from A to B and B to C; C gets no action here, and a list
  // shorter than two registers nothing.
  for (int i = 0; i + 1 < order.size(); ++i) {
    QWidget *to = order[i + 1];
    on(order[i], [to] { to->setFocus(Qt::TabFocusReason); });
  }
}

void EnterKeys::onExit(QWidget *box, std::function<void()> action) {
  exit_.insert(box, action);
  box->installEventFilter(this);
}

bool EnterKeys::eventFilter(QObject *obj, QEvent *ev) {
  if (ev->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(ev);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && enter_.contains(obj)) {
      // Runs a copy, so an action that registers a new one for this box does not destroy itself
      // midway.
      auto action = enter_.value(obj);
      action();
      return true;
    }
  } else if (ev->type() == QEvent::FocusOut && !exitsStopped_ && exit_.contains(obj)) {
    auto *f = static_cast<QFocusEvent *>(ev);
    // Focus moving into the box's own popup (a combo box's list) is no leaving of the box.
    bool intoOwnPopup = false;
    for (QObject *o = QApplication::focusWidget(); o && !intoOwnPopup; o = o->parent()) intoOwnPopup = o == obj;
    if (f->reason() != Qt::ActiveWindowFocusReason && f->reason() != Qt::PopupFocusReason && !intoOwnPopup) {
      auto action = exit_.value(obj);
      action();
    }
  }
  return QObject::eventFilter(obj, ev);
}

} // namespace widgets
