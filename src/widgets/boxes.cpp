#include "widgets/boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace widgets {

QLineEdit *lineBox(QWidget *parent, const QString &name) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text) {
  auto *l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

void setEntryHighlight(QWidget *box, bool on, const QColor &off) {
  if (!box) return;
  QPointer<QWidget> target(box);
  QTimer::singleShot(0, box, [target, on, off] {
    if (!target) return;
    QWidget *w = target;
    if (auto *combo = qobject_cast<QComboBox *>(target.data()); combo && combo->lineEdit()) w = combo->lineEdit();
    QPalette p = w->palette();
    const QColor base = on ? QColor(Qt::yellow) : off.isValid() ? off : target->parentWidget()->palette().color(QPalette::Base);
    if (p.color(QPalette::Base) == base) return;
    p.setColor(QPalette::Base, base);
    w->setPalette(p);
  });
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, EnterOnButton enter) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(enter == EnterOnButton::Presses);
  return b;
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Without a cursor left to restore (an error box restored them all) this does nothing.
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void setComboText(QComboBox *box, const QString &text) {
  if (!box) return;
  if (box->isEditable()) box->setEditText(text);
  else box->setCurrentIndex(box->findText(text));
}

namespace {
// Typing into a full box is refused; a paste (or a typed run) longer than the room left is cut to
// the room, so the box never loses what it held. A value the window sets (a stored row shown while
// the box has no focus) is shown whole, and a longer one may still be shortened.
class TypingLimit : public QValidator {
public:
  TypingLimit(QLineEdit *box, int length) : QValidator(box), box_(box), last_(box->text()), length_(length) {
    // The box's text before an edit: while an edit is validated the box already reports the new one.
    connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { last_ = t; });
  }
  State validate(QString &input, int &pos) const override {
    if (input.size() <= length_) return Acceptable;
    const QString old = last_;
    if (input.size() <= old.size()) return Acceptable;
    if (!box_ || !(box_->hasFocus() || QApplication::activePopupWidget())) return Invalid;
    // The edit replaced a part of the old text with the run that ends at the cursor.
    int head = 0;
    while (head < old.size() && head < input.size() && old[head] == input[head]) ++head;
    head = std::min(head, int(pos));
    int tail = 0;
    while (tail < old.size() - head && tail < input.size() - head &&
           old[old.size() - 1 - tail] == input[input.size() - 1 - tail])
      ++tail;
    const QString run = input.mid(head, input.size() - head - tail);
    const int room = length_ - (input.size() - int(run.size()));
    if (room <= 0) return Invalid;
    input = input.left(head) + run.left(room) + input.right(tail);
    pos = head + std::min(room, int(run.size()));
    return Acceptable;
  }

private:
  QPointer<QLineEdit> box_;
  QString last_;
  int length_;
};
} // namespace

void limitTyping(QLineEdit *box, int length) {
  if (!box) return;
  box->setMaxLength(32767);
  box->setValidator(new TypingLimit(box, length));
}

bool loadPicture(QLabel *label, const QString &path) {
  QPixmap pm;
  if (path.isEmpty() || !pm.load(path)) {
    label->clear();
    return false;
  }
  label->setPixmap(pm);
  return true;
}

} // namespace widgets
