#include "widgets/boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QValidator>

namespace widgets {

void setComboText(QComboBox *box, const QString &text) {
  if (!box) return;
  if (box->isEditable()) box->setEditText(text);
  else box->setCurrentIndex(box->findText(text));
}

namespace {
class TypingLimit : public QValidator {
public:
  TypingLimit(QObject *parent, int length) : QValidator(parent), length_(length) {}
  State validate(QString &input, int &) const override { return input.size() <= length_ ? Acceptable : Invalid; }

private:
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
