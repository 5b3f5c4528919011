#include "support/window_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace wincheck {

namespace {

// Parts of another control (a combo box's edit field, a spin box's edit, an item view's editor)
// are checked as that control.
bool insideAnotherControl(const QWidget *w, const QWidget *window) {
  for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    if (isCheckedControl(p) || qobject_cast<const QAbstractItemView *>(p)) return true;
    if (p->isWindow()) return true;
  }
  return false;
}

QString describe(const QWidget *w, const QWidget *window) {
  return pathOf(w, window) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
         QStringLiteral(")");
}

QString rectText(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The height a control needs to show its whole text.
int neededHeight(const QWidget *w) {
  if (w->hasHeightForWidth()) return std::max(w->heightForWidth(w->width()), 0);
  return w->sizeHint().height();
}

bool scrollsFreely(const QScrollArea *area) {
  return area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
         area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

} // namespace

bool isCheckedControl(const QWidget *w) {
  return qobject_cast<const QLabel *>(w) || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
         qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractButton *>(w);
}

QString pathOf(const QWidget *w, const QWidget *window) {
  QStringList parts;
  for (const QWidget *p = w; p && p != window; p = p->parentWidget()) {
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
      parts.prepend(p->objectName());
  }
  if (parts.isEmpty()) {
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    const auto *l = qobject_cast<const QLabel *>(w);
    parts << (b ? QStringLiteral("\"%1\"").arg(b->text()) : l ? QStringLiteral("\"%1\"").arg(l->text()) : QStringLiteral("?"));
  }
  return parts.join('/');
}

QStringList layoutProblems(QWidget *window, const QRect &area) {
  QStringList out;
  if (!window || !window->isVisible()) return out;
  if (!area.isEmpty()) {
    QWidget *frame = window->parentWidget() && window->parentWidget()->inherits("QMdiSubWindow") ? window->parentWidget() : window;
    const QRect g = frame->isWindow() ? frame->frameGeometry() : QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    if (!area.contains(g))
      out << QStringLiteral("the window (%1) does not fit in the space it opens in (%2)").arg(rectText(g), rectText(area));
  }
  // The caption in the frame's title bar: drawn in bold beside the frame's buttons, shortened
  // with an ellipsis when the bar is too narrow for it.
  auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  if (sub && !sub->isMaximized() && !(sub->windowFlags() & Qt::FramelessWindowHint)) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.text = sub->windowTitle();
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.subControls = QStyle::SC_All;
    opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const int room = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub).width();
    QFont bold = sub->font();
    bold.setBold(true);
    const int need = QFontMetrics(bold).horizontalAdvance(opt.text.trimmed()) + 16;
    if (!opt.text.trimmed().isEmpty() && room < need)
      out << QStringLiteral("the caption \"%1\" has %2 px in the title bar, it needs %3").arg(opt.text).arg(room).arg(need);
  }
  const QList<QWidget *> all = window->findChildren<QWidget *>();
  QList<QWidget *> controls;
  for (QWidget *w : all) {
    if (!w->isVisible() || w->isWindow() || !isCheckedControl(w) || insideAnotherControl(w, window)) continue;
    controls << w;
    // Height.
    const auto *label = qobject_cast<const QLabel *>(w);
    const bool picture = label && (!label->pixmap().isNull() || label->hasScaledContents());
    if (!picture) {
      const int need = neededHeight(w);
      if (w->height() < need)
        out << QStringLiteral("%1 is %2 px high, its text needs %3").arg(describe(w, window)).arg(w->height()).arg(need);
    }
    // Place: inside every parent up to the window, or inside a scroll area's contents.
    QRect r = w->rect();
    const QWidget *child = w;
    for (const QWidget *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
      r.translate(child->pos());
      const auto *scroll = p->parentWidget() ? qobject_cast<const QScrollArea *>(p->parentWidget()) : nullptr;
      if (scroll && scroll->viewport() == p) {
        // The contents scroll: reachable when inside the scrolled widget and the bars may show.
        if (!scrollsFreely(scroll))
          out << QStringLiteral("%1 lies in a scroll area that cannot scroll").arg(describe(w, window));
        r = QRect(QPoint(0, 0), p->size()).intersected(r);
        if (r.isEmpty()) r = QRect(QPoint(0, 0), QSize(1, 1));
      } else if (!QRect(QPoint(0, 0), p->size()).contains(r)) {
        out << QStringLiteral("%1 at %2 lies outside %3 (%4x%5)")
                   .arg(describe(w, window), rectText(r), p == window ? QStringLiteral("its window") : describe(p, window))
                   .arg(p->width())
                   .arg(p->height());
        break;
      }
      if (p == window) break;
    }
  }
  // Column titles: every shown section of a shown header is wide enough for its title.
  for (QHeaderView *h : window->findChildren<QHeaderView *>()) {
    if (!h->isVisible() || h->orientation() != Qt::Horizontal || !h->model()) continue;
    for (int i = 0; i < h->count(); ++i) {
      if (h->isSectionHidden(i)) continue;
      const int need = h->sectionSizeHint(i);
      if (h->sectionSize(i) < need)
        out << QStringLiteral("the title \"%1\" of %2 is %3 px wide, it needs %4")
                   .arg(h->model()->headerData(i, Qt::Horizontal).toString(), describe(h->parentWidget(), window))
                   .arg(h->sectionSize(i))
                   .arg(need);
    }
  }
  // Overlapping siblings.
  for (int i = 0; i < controls.size(); ++i) {
    for (int j = i + 1; j < controls.size(); ++j) {
      QWidget *a = controls[i], *b = controls[j];
      if (a->parentWidget() != b->parentWidget()) continue;
      if (a->geometry().intersects(b->geometry()))
        out << QStringLiteral("%1 at %2 overlaps %3 at %4")
                   .arg(describe(a, window), rectText(a->geometry()), describe(b, window), rectText(b->geometry()));
    }
  }
  return out;
}

void settle() {
  // A handled event may post others (a shown panel asks its window for a new layout, which may
  // move and resize the frame): a few rounds deliver what the first ones posted.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

void clickAt(QWidget *w, QPoint local) {
  QWidget *top = w->window();
  QWindow *handle = top->windowHandle();
  const QPoint p = w->mapTo(top, local);
  // Through the window when the point shows this control; otherwise (a control hidden under
  // another or clipped) straight to the control.
  QWidget *hit = top->childAt(p);
  if (handle && (hit == w || (hit && w->isAncestorOf(hit)))) QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, p);
  else QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, local);
  settle();
}

void clickCentre(QWidget *w) { clickAt(w, w->rect().center()); }

} // namespace wincheck
