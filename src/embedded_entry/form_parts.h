#pragma once
// Small builders shared by the windows of the embedded entry: named boxes, labels, buttons,
// panels and coloured marks.
#include "widgets/boxes.h"

#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace embeddedui {

inline QLineEdit *edit(QWidget *parent, const QString &name, int width = 0) {
  QLineEdit *e = widgets::lineBox(parent, name);
  if (width > 0) e->setFixedWidth(width);
  return e;
}

using widgets::label;

// Enter on a button that has the focus presses it: the Enter keys of the boxes end on buttons.
inline QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
  return widgets::pushButton(parent, name, text, widgets::EnterOnButton::Presses);
}

inline QFrame *shape(QWidget *parent, const QString &name, int w, int h) {
  auto *f = new QFrame(parent);
  f->setObjectName(name);
  f->setFixedSize(w, h);
  return f;
}

inline QFrame *panel(QWidget *parent, const QString &name) {
  auto *f = new QFrame(parent);
  f->setObjectName(name);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setAutoFillBackground(true);
  return f;
}

// A mark's colour (kept in the property "brush" for the tests).
inline void colour(QFrame *shape, const QColor &c) {
  shape->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid #555; }").arg(shape->objectName(), c.name()));
  shape->setProperty("brush", c);
}

// A mouse click on a box runs an action.
class ClickFilter : public QObject {
public:
  ClickFilter(QWidget *box, std::function<void()> fn) : QObject(box), fn_(std::move(fn)) { box->installEventFilter(this); }

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::MouseButtonRelease) fn_();
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> fn_;
};

// The box being entered by the user runs an action; coming back from another window or from a
// popup is no entering of the box.
class FocusInFilter : public QObject {
public:
  FocusInFilter(QWidget *box, std::function<void()> fn) : QObject(box), fn_(std::move(fn)) { box->installEventFilter(this); }

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent *>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fn_();
    }
    return QObject::eventFilter(o, e);
  }

private:
  std::function<void()> fn_;
};

// Moves the focus once the focus change under way is done (a box that passes its focus on when
// it is entered).
inline void focusLater(QWidget *to) {
  QPointer<QWidget> t(to);
  QTimer::singleShot(0, to, [t] {
    if (t) t->setFocus(Qt::OtherFocusReason);
  });
}

// The yellow of a box being entered, back to white when it is left.
inline void entryHighlight(QWidget *box, bool on) { widgets::setEntryHighlight(box, on, Qt::white); }

// Enter in a line grid: the selected column moves one to the right over the first columns and
// from the last of them back to the first, on the same row.
inline void stepColumn(QAbstractItemView *grid, int columns) {
  const QModelIndex i = grid->currentIndex();
  const int row = i.isValid() ? i.row() : 0;
  const int col = i.isValid() && i.column() + 1 < columns ? i.column() + 1 : 0;
  if (!grid->model() || grid->model()->rowCount() == 0) return;
  grid->setCurrentIndex(grid->model()->index(row, col));
}

} // namespace embeddedui
