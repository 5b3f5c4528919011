/*
 * Lays out radio buttons whose ids in the button group equal their positions in radios_, so the
 * checked id serves directly as the item index. A click arrives through idClicked and emits
 * itemClicked, then changed. setItemIndex checks the buttons itself and emits changed once at its
 * end. setItems rebuilds the buttons with none chosen and emits neither signal.
 */
#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace widgets {

RadioGroup::RadioGroup(QWidget *parent, const QString &name, const QString &title, const QStringList &items,
                       int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)),
      columns_(columns < 1 ? 1 : columns) {
  setObjectName(name);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
    Q_EMIT itemClicked(id);
    if (!silent_) Q_EMIT changed(id);
  });
  setItems(items);
}

void RadioGroup::setItems(const QStringList &items) {
  for (auto *r : radios_) {
    group_->removeButton(r);
    delete r;
  }
  radios_.clear();
  // Rounds up: five items in two columns give three rows, so items 0 to 2 fill the first column
  // and 3 and 4 the second.
  const int rows = (int(items.size()) + columns_ - 1) / columns_;
  for (int i = 0; i < items.size(); ++i) {
    auto *r = new QRadioButton(items[i], this);
    r->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
    group_->addButton(r, i);
    grid_->addWidget(r, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
    radios_ << r;
  }
}

QStringList RadioGroup::items() const {
  QStringList out;
  for (auto *r : radios_) out << r->text();
  return out;
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index == itemIndex()) return;
  silent_ = true;
  if (index < 0 || index >= radios_.size()) {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared.
    group_->setExclusive(false);
    for (auto *r : radios_) r->setChecked(false);
    group_->setExclusive(true);
  } else {
    radios_[index]->setChecked(true);
  }
  silent_ = false;
  Q_EMIT changed(itemIndex());
}

void RadioGroup::setClampedIndex(int index) {
  if (index < -1) index = -1;
  // With three items 7 becomes 2; in an empty group this gives -1, which chooses none.
  if (index >= count()) index = count() - 1;
  setItemIndex(index);
}

// An index outside the items gives nullptr.
QRadioButton *RadioGroup::radio(int index) const { return radios_.value(index); }

} // namespace widgets
