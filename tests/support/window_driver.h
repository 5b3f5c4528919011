#pragma once
// The one driver of windows for the tests: message boxes scripted for the lifetime of an object,
// pending events and deferred deletes run, windows opened by class name and closed, text typed key
// by key as the staff type it, Enter pressed and buttons clicked as the staff do, controls found by
// object name, the focused control's name. Every step that hands the window an event settles
// after it, so a test sees what the staff would see next. The folder helpers (front, registers,
// settings) build their steps on these.
#include "core/window_registry.h"
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace drive {

// Scripted dialogs for the lifetime of the object.
struct Dialogs {
  Dialogs() { dlg::Script::begin(); }
  ~Dialogs() { dlg::Script::end(); }
  QStringList texts() const { return dlg::Script::texts(); }
  QString last() const { return dlg::Script::lastText(); }
  void clear() { dlg::Script::clearRecords(); }
  // The kinds of the boxes shown ("message", "error", ...).
  QStringList kinds() const {
    QStringList k;
    for (const auto &r : dlg::Script::records()) k << r.kind;
    return k;
  }
};

// Runs pending events and frees windows closed meanwhile.
inline void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control of that name (a test failure when there is none).
template <class T = QWidget>
T *child(QWidget *w, const QString &name) {
  T *c = w ? w->findChild<T *>(name) : nullptr;
  EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
  return c;
}

// Types text key by key into the target. Characters outside ASCII (Thai) arrive as key events
// that carry only their text, as an input method delivers them.
inline void typeText(QWidget *target, const QString &s) {
  for (QChar c : s) {
    if (c.unicode() >= 32 && c.unicode() < 127) {
      QTest::keyClick(target, c.toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &release);
    }
  }
}

// The object name of the focused control; the edit line of a combo box answers for its box.
inline QString focusName() {
  QWidget *f = QApplication::focusWidget();
  if (!f) return {};
  if (qobject_cast<QLineEdit *>(f) && qobject_cast<QComboBox *>(f->parentWidget())) return f->parentWidget()->objectName();
  return f->objectName();
}

// Creates the window by its class name, shows it and makes it the active window.
template <class T = QWidget>
T *open(const QString &className) {
  QWidget *w = windows::create(className);
  if (!w) return nullptr;
  w->show();
  w->activateWindow();
  (void)QTest::qWaitForWindowActive(w, 2000);
  return qobject_cast<T *>(w) ? qobject_cast<T *>(w) : dynamic_cast<T *>(w);
}

// Closes and frees a window (deleted at once).
inline void closeWindow(QWidget *w) {
  if (!w) return;
  QPointer<QWidget> p(w);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (p) delete p.data();
}

inline bool enabled(QWidget *w, const QString &name) {
  auto *c = child<QWidget>(w, name);
  return c && c->isEnabled();
}
inline bool shown(QWidget *w, const QString &name) {
  auto *c = child<QWidget>(w, name);
  return c && c->isVisibleTo(w);
}

// What a control shows: a box's text, a list's chosen text, a label's or a button's caption.
inline QString text(QWidget *w, const QString &name) {
  if (auto *e = w->findChild<QLineEdit *>(name)) return e->text();
  if (auto *c = w->findChild<QComboBox *>(name)) return c->currentText();
  if (auto *m = w->findChild<QPlainTextEdit *>(name)) return m->toPlainText();
  if (auto *l = w->findChild<QLabel *>(name)) return l->text();
  if (auto *b = w->findChild<QAbstractButton *>(name)) return b->text();
  ADD_FAILURE() << "no box " << name.toStdString();
  return {};
}

// Clicks a button as the user does: nothing happens when it is disabled or hidden.
inline void click(QWidget *w, const QString &name) {
  auto *b = child<QAbstractButton>(w, name);
  if (b && b->isEnabled() && b->isVisibleTo(w)) b->click();
  settle();
}

// Focuses the box (a line, the edit line of a list, a note) and replaces its text by typing; a
// read-only or disabled box takes nothing.
inline void type(QWidget *w, const QString &name, const QString &s) {
  QWidget *target = nullptr;
  if (auto *e = w->findChild<QLineEdit *>(name)) {
    e->setFocus(Qt::MouseFocusReason);
    settle();
    if (e->isReadOnly()) return;
    e->selectAll();
    e->del();
    target = e;
  } else if (auto *c = w->findChild<QComboBox *>(name)) {
    c->setFocus(Qt::MouseFocusReason);
    settle();
    if (!c->isEnabled() || !c->lineEdit()) return;
    c->lineEdit()->selectAll();
    c->lineEdit()->del();
    target = c->lineEdit();
  } else if (auto *m = w->findChild<QPlainTextEdit *>(name)) {
    m->setFocus(Qt::MouseFocusReason);
    settle();
    if (m->isReadOnly()) return;
    m->selectAll();
    m->textCursor().removeSelectedText();
    target = m;
  }
  if (!target) {
    ADD_FAILURE() << "no box " << name.toStdString();
    return;
  }
  typeText(target, s);
}

// Enter in the named box (in the edit line of a list).
inline void enter(QWidget *w, const QString &name) {
  QWidget *target = w->findChild<QWidget *>(name);
  if (!target) {
    ADD_FAILURE() << "no box " << name.toStdString();
    return;
  }
  if (auto *c = qobject_cast<QComboBox *>(target); c && c->lineEdit()) target = c->lineEdit();
  QTest::keyClick(target, Qt::Key_Return);
  settle();
}

// Types into the box and presses Enter in it, as a code or an amount is keyed in.
inline void typeEnter(QWidget *w, const QString &name, const QString &s) {
  type(w, name, s);
  enter(w, name);
}

} // namespace drive
