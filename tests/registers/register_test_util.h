#pragma once
// Driving register windows as a user would: open by class name, type into boxes, press Enter,
// click buttons, with every message box scripted.
#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "platform/report/report.h"
#include "support/test_shop.h"
#include "support/window_driver.h"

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

namespace regtest {

using ScriptedDialogs = drive::Dialogs;
using drive::child;
using drive::focusName;
using drive::typeText;

// Captured report previews and prints for the lifetime of the object.
struct ReportCapture {
  ReportCapture() { report::Capture::begin(); }
  ~ReportCapture() { report::Capture::end(); }
};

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

inline QLineEdit *box(QWidget *w, const QString &name) { return child<QLineEdit>(w, name); }
inline QString text(QWidget *w, const QString &name) {
  if (auto *e = w->findChild<QLineEdit *>(name)) return e->text();
  if (auto *c = w->findChild<QComboBox *>(name)) return c->currentText();
  if (auto *m = w->findChild<QPlainTextEdit *>(name)) return m->toPlainText();
  if (auto *l = w->findChild<QLabel *>(name)) return l->text();
  if (auto *b = w->findChild<QAbstractButton *>(name)) return b->text();
  ADD_FAILURE() << "no box " << name.toStdString();
  return {};
}

// Clicks a button (nothing happens when it is disabled, as for the user).
inline void click(QWidget *w, const QString &name) {
  auto *b = child<QAbstractButton>(w, name);
  if (b && b->isEnabled() && b->isVisibleTo(w)) b->click();
}
inline bool enabled(QWidget *w, const QString &name) {
  auto *b = child<QWidget>(w, name);
  return b && b->isEnabled();
}

// Focuses the box, replaces its text by typing.
inline void type(QWidget *w, const QString &name, const QString &s) {
  QWidget *target = nullptr;
  if (auto *e = w->findChild<QLineEdit *>(name)) {
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    if (e->isReadOnly()) return;
    e->del();
    target = e;
  } else if (auto *c = w->findChild<QComboBox *>(name)) {
    c->setFocus(Qt::MouseFocusReason);
    if (!c->isEnabled() || !c->lineEdit()) return;
    c->lineEdit()->selectAll();
    c->lineEdit()->del();
    target = c->lineEdit();
  } else if (auto *m = w->findChild<QPlainTextEdit *>(name)) {
    m->setFocus(Qt::MouseFocusReason);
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

// Enter in the focused box (or in the named one).
inline void enter(QWidget *w, const QString &name) {
  QWidget *target = w->findChild<QWidget *>(name);
  if (!target) {
    ADD_FAILURE() << "no box " << name.toStdString();
    return;
  }
  if (auto *c = qobject_cast<QComboBox *>(target); c && c->lineEdit()) target = c->lineEdit();
  QTest::keyClick(target, Qt::Key_Return);
}


} // namespace regtest
