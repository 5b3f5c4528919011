#pragma once
// Small builders shared by the windows of the embedded entry: named boxes, labels, buttons,
// panels and coloured marks.
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace embeddedui {

inline QLineEdit *edit(QWidget *parent, const QString &name, int width = 0) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  if (width > 0) e->setFixedWidth(width);
  return e;
}

inline QLabel *label(QWidget *parent, const QString &name, const QString &text) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

inline QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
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

} // namespace embeddedui
