#pragma once
// Looking at a window as a user would: whether every control can be read and reached (layout
// check), and going over every control with the mouse and the keys (exercise).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace wincheck {

// The controls whose size and place are checked: labels, boxes (line edits, combo boxes, spin,
// date and time boxes), buttons, radio buttons and check boxes.
bool isCheckedControl(const QWidget *w);

// A readable name of a control: its objectName path inside the window ("Panel8/Edit5").
QString pathOf(const QWidget *w, const QWidget *window);

// What is wrong with the layout of a shown window, one text per fault, empty when nothing is:
// - a control lower than its size hint (Thai needs the full line height: marks above and vowels
//   below are cut otherwise);
// - a control that does not lie inside its window, unless it lies inside the widget of a scroll
//   area that can scroll it into view;
// - two sibling controls that overlap.
// area is the part of the screen the window must fit in (the main window's MDI area, mapped to
// global coordinates); an empty rectangle skips that check.
QStringList layoutProblems(QWidget *window, const QRect &area = {});

// A left click at a point of a control, delivered through its top-level window as the platform
// delivers one (focus on press, then the press and the release).
void clickAt(QWidget *w, QPoint local);
void clickCentre(QWidget *w);

// Processes pending events and frees deleted widgets.
void settle();

} // namespace wincheck
