#pragma once
// The small control makers of the ordering screen and its pages: every control is created with
// its object name, by which the states table, the tests and the run-time tools find it.
#include "widgets/boxes.h"
#include "widgets/tool_button.h"

#include <QBoxLayout>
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

using widgets::label;

inline QLineEdit *edit(QWidget *parent, const QString &name) { return widgets::lineBox(parent, name); }

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
  // Enter on a button that has the focus presses it (the boxes' Enter moves on to the next
  // button, as on the item panel's price, discount and "ตกลง").
  return widgets::pushButton(parent, name, text, widgets::EnterOnButton::Presses);
}

inline QToolButton *tool(QWidget *parent, const QString &name, const QString &caption) {
  return widgets::tabToolButton(parent, name, caption);
}

// The box layout that holds w (searched from root down), and w's place in it; nullptr when w is
// in none or in another kind of layout.
QBoxLayout *layoutHolding(QLayout *root, QWidget *w, int *at);

// Puts w into the box layout of holder that holds anchor, right before it (after it with after);
// at the end of holder's layout when no box layout holds anchor.
void placeBeside(QWidget *holder, QWidget *anchor, QWidget *w, bool after);

// The yellow highlight of a box being entered, on or off (off: the base colour of its parent).
using widgets::setEntryHighlight;

} // namespace fw
