#pragma once
// The one driver of windows for the tests: message boxes scripted for the lifetime of an object,
// pending events and deferred deletes run, text typed key by key as the staff type it, controls
// found by object name, the focused control's name. The folder helpers (front, registers,
// settings) build their steps on these.
#include "platform/dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

} // namespace drive
