#include "widgets/activating_window.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace widgets {

ActivatingWindow::ActivatingWindow(QWidget *parent) : QWidget(parent) {}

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
}

void ActivatingWindow::changeEvent(QEvent *e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && !parentWidget() && isActiveWindow() && shownOnce_) FormActivate();
}

} // namespace widgets
