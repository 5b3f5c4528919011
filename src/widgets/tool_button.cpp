#include "widgets/tool_button.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace widgets {

namespace {
// Enter on a button that has the focus presses it, as Space does (a tool button has no Enter of
// its own).
class EnterPresses : public QObject {
public:
  explicit EnterPresses(QAbstractButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
  bool eventFilter(QObject *obj, QEvent *ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    auto *k = static_cast<QKeyEvent *>(ev);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto *b = static_cast<QAbstractButton *>(obj);
    if (b->isEnabled()) b->click();
    return true;
  }
};
} // namespace

ClickLabel::ClickLabel(QWidget *parent, const QString &name) : QLabel(parent) { setObjectName(name); }

void ClickLabel::mouseReleaseEvent(QMouseEvent *e) {
  QLabel::mouseReleaseEvent(e);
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
  else new EnterPresses(b);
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
  bar->addWidget(help);
  return help;
}

} // namespace widgets
