#pragma once
// The small control makers of the ordering screen and its pages: every control is created with
// its object name, by which the states table, the tests and the run-time tools find it.
#include "widgets/tool_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QToolButton>

namespace fw {

template <class T>
T *named(T *w, const QString &name) {
  w->setObjectName(name);
  return w;
}

inline QLabel *label(QWidget *parent, const QString &name, const QString &text) {
  return named(new QLabel(text, parent), name);
}

inline QLineEdit *edit(QWidget *parent, const QString &name) { return named(new QLineEdit(parent), name); }

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
  // Enter on a button that has the focus presses it (the boxes' Enter moves on to the next
  // button, as on the item panel's price, discount and "ตกลง").
  auto *b = named(new QPushButton(text, parent), name);
  b->setAutoDefault(true);
  return b;
}

inline QToolButton *tool(QWidget *parent, const QString &name, const QString &caption) {
  return widgets::toolButton(parent, name, caption, nullptr, widgets::ButtonFocus::Tab);
}

} // namespace fw
