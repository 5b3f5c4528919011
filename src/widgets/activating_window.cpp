#include "widgets/activating_window.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace widgets {

namespace {
// A box entered from the keyboard (Tab, Enter moving on, a shortcut) shows its text chosen, so
// that what is typed replaces it, as staff keying in a quantity or a price expect; a click still
// puts the cursor where it lands.
class AutoSelect : public QObject {
public:
  bool eventFilter(QObject *obj, QEvent *ev) override {
    if (ev->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent *>(ev)->reason();
      auto *edit = qobject_cast<QLineEdit *>(obj);
      if (edit && reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason && !edit->isReadOnly()) {
        QPointer<QLineEdit> e(edit);
        QTimer::singleShot(0, edit, [e] {
          if (e && e->hasFocus()) e->selectAll();
        });
      }
    }
    return false;
  }
};
} // namespace

ActivatingWindow::ActivatingWindow(QWidget *parent) : QWidget(parent) {
  // The window fills its own background, so that a change inside it repaints only the window
  // and not the MDI frame, the area and the main window behind it.
  setAutoFillBackground(true);
  static AutoSelect *autoSelect = nullptr;
  if (!autoSelect && qApp) {
    autoSelect = new AutoSelect;
    autoSelect->setParent(qApp);
    qApp->installEventFilter(autoSelect);
  }
}

void ActivatingWindow::setPlacement(Placement p, QPoint topLeft) {
  placement_ = p;
  topLeft_ = topLeft;
}

void ActivatingWindow::hookFrame() {
  if (hooked_) return;
  auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
  if (!sub) return;
  hooked_ = true;
  if (borderless_) sub->setWindowFlags(sub->windowFlags() | Qt::FramelessWindowHint);
  QMdiArea *area = sub->mdiArea();
  if (!area) return;
  quietFocusMoves(sub);
  if (placement_ == Placement::TopLeft) {
    sub->move(topLeft_);
  } else if (placement_ == Placement::Centred) {
    const QSize a = area->viewport()->size();
    const QSize s = sub->sizeHint().expandedTo(sub->size());
    sub->move(std::max(0, (a.width() - s.width()) / 2), std::max(0, (a.height() - s.height()) / 2));
  }
  // A child window is activated when another child was active before it (as the main window's
  // MDI area does it); a return from a message box is no new activation.
  auto active = std::make_shared<bool>(true);
  QPointer<QMdiSubWindow> mine(sub);
  connect(area, &QMdiArea::subWindowActivated, this, [this, active, mine](QMdiSubWindow *w) {
    if (!w) return;
    if (w == mine) {
      if (!*active) {
        *active = true;
        FormActivate();
      }
    } else {
      *active = false;
    }
  });
}

void ActivatingWindow::quietFocusMoves(QMdiSubWindow *sub) {
  // The MDI frame follows every focus change of the program and repaints its whole title bar and
  // border at each one that lands inside it, also while it is the active frame already: on a
  // screen where every Enter moves the focus that is most of the painting of a keystroke. Focus
  // that comes from outside the frame, or lands on the frame itself, still goes to it.
  if (!QObject::disconnect(qApp, SIGNAL(focusChanged(QWidget*,QWidget*)), sub,
                           SLOT(_q_processFocusChanged(QWidget*,QWidget*))))
    return;
  QPointer<QMdiSubWindow> frame(sub);
  connect(qApp, &QApplication::focusChanged, sub, [frame](QWidget *old, QWidget *now) {
    if (!frame || !now || (now != frame && !frame->isAncestorOf(now))) return;
    const bool active = frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame &&
                        frame->windowState().testFlag(Qt::WindowActive);
    if (active && now != frame && old && old != frame && frame->isAncestorOf(old)) return;
    QMetaObject::invokeMethod(frame, "_q_processFocusChanged", Qt::DirectConnection, Q_ARG(QWidget *, old),
                              Q_ARG(QWidget *, now));
  });
}

void ActivatingWindow::showEvent(QShowEvent *e) {
  QWidget::showEvent(e);
  if (shownOnce_) return;
  shownOnce_ = true;
  hookFrame();
  if (!parentWidget() && placement_ == Placement::TopLeft) move(topLeft_);
  if (!parentWidget() && placement_ == Placement::Centred) {
    if (QScreen *s = screen()) {
      const QRect r = s->availableGeometry();
      move(r.center() - QPoint(width() / 2, height() / 2));
    }
  }
  FormActivate();
  // After the layouts have taken in what the first activation filled in.
  QTimer::singleShot(0, this, [this] { openWithRoom(); });
}

void ActivatingWindow::openWithRoom() {
  // What the first activation filled in (the items of a choice, a list) asks for more room than
  // the frame took when it was made: inside the main window the frame opens at the size the
  // window asks for, within the client area, where it still stands wholly.
  auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
  if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized()) return;
  const QSize room = sub->mdiArea()->viewport()->size();
  const QSize border = sub->size() - size();
  const QSize target = (sizeHint() + border).expandedTo(sub->size()).boundedTo(room);
  if (target == sub->size()) return;
  sub->resize(target);
  QPoint p = sub->pos();
  if (placement_ == Placement::Centred)
    p = QPoint(std::max(0, (room.width() - target.width()) / 2), std::max(0, (room.height() - target.height()) / 2));
  p.setX(std::max(0, std::min(p.x(), room.width() - target.width())));
  p.setY(std::max(0, std::min(p.y(), room.height() - target.height())));
  if (p != sub->pos()) sub->move(p);
}

bool ActivatingWindow::event(QEvent *e) {
  const bool done = QWidget::event(e);
  if (e->type() == QEvent::LayoutRequest && shownOnce_) fitFrame();
  return done;
}

void ActivatingWindow::fitFrame() {
  // The frame (the MDI child window, or the window itself standing alone) and the room it has.
  auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
  QWidget *frame = sub ? static_cast<QWidget *>(sub) : (isWindow() ? this : nullptr);
  if (!frame || frame->isMaximized() || frame->isMinimized() || frame->isFullScreen()) return;
  QRect room;
  if (sub) {
    if (!sub->mdiArea()) return;
    room = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
  } else if (QScreen *s = screen()) {
    room = s->availableGeometry();
  } else {
    return;
  }
  const QRect outer = sub ? sub->geometry() : frameGeometry();
  const QSize border = outer.size() - size();
  const QSize need = minimumSizeHint().expandedTo(minimumSize()) + border;
  QSize target = outer.size();
  if (need.width() > target.width() || need.height() > target.height()) {
    if (!grownFrom_.isValid()) grownFrom_ = outer.size();
    target = target.expandedTo(need);
  } else if (grownFrom_.isValid() && need.width() <= grownFrom_.width() && need.height() <= grownFrom_.height()) {
    target = grownFrom_;
    grownFrom_ = QSize();
  }
  target = target.boundedTo(room.size());
  if (target != outer.size()) {
    if (sub) sub->resize(target);
    else resize(target - border);
  }
  const QSize now = sub ? sub->size() : frameGeometry().size();
  QPoint p = sub ? sub->pos() : frameGeometry().topLeft();
  p.setX(std::max(room.left(), std::min(p.x(), room.right() + 1 - now.width())));
  p.setY(std::max(room.top(), std::min(p.y(), room.bottom() + 1 - now.height())));
  if (p != (sub ? sub->pos() : frameGeometry().topLeft())) frame->move(p);
}

void ActivatingWindow::changeEvent(QEvent *e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && shownOnce_) FormActivate();
}

} // namespace widgets
