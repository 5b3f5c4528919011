/*
 * Builds toolbar buttons and clickable labels. Buttons are made in toolButton, where the focus
 * choice either bars focus altogether or adds the Enter handling; tabToolButton fixes that choice
 * and leaves placing the button to its caller. helpPicture puts a text on a ClickLabel, which
 * reports clicks through its own signal.
 */
#include "widgets/tool_button.h"

#include "platform/enter_presses.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

namespace widgets {

ClickLabel::ClickLabel(QWidget *parent, const QString &name) : QLabel(parent) { setObjectName(name); }

void ClickLabel::mouseReleaseEvent(QMouseEvent *e) {
  QLabel::mouseReleaseEvent(e);
  // The label that took the press also gets the release, even with the pointer moved off it, so
  // dragging away before letting go cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT clicked();
}

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &caption, QBoxLayout *bar,
                        ButtonFocus focus) {
  auto *b = new QToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  // A button without a caption shows its picture.
  b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
  if (focus == ButtonFocus::None) b->setFocusPolicy(Qt::NoFocus);
  else buttons::pressOnEnter(b);
  if (bar) bar->addWidget(b);
  return b;
}

QToolButton *tabToolButton(QWidget *parent, const QString &name, const QString &caption) {
  return toolButton(parent, name, caption, nullptr, ButtonFocus::Tab);
}

ClickLabel *helpPicture(QWidget *parent, const QString &name, QBoxLayout *bar) {
  auto *help = new ClickLabel(parent, name);
  help->setText(QStringLiteral("(?)"));
  help->setCursor(Qt::PointingHandCursor);
  // Unlike in toolButton, bar must not be null here.
  bar->addWidget(help);
  return help;
}

} // namespace widgets
