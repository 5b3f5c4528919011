/*
 * Lays out exclusive radio buttons in a grid and exposes the choice as a number. Button id,
 * position in buttons_ and item order are the same index, which itemIndex() and setItemIndex()
 * rely on.
 */
#include "settings/choice_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace settings {

ChoiceGroup::ChoiceGroup(const QString &objectName, const QString &title, const QStringList &items, int columns,
                         QWidget *parent)
    : QGroupBox(title, parent) {
  setObjectName(objectName);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  auto *grid = new QGridLayout(this);
  if (columns < 1) columns = 1;
  // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 starts the second column.
  const int rows = (int(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto *b = new QRadioButton(items[i], this);
    b->setObjectName(objectName + QStringLiteral("_%1").arg(i));
    group_->addButton(b, i);
    buttons_ << b;
    // Items run down each column first.
    grid->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
  }
  // idClicked follows user clicks only, so setItemIndex() does not emit itemClicked.
  connect(group_, &QButtonGroup::idClicked, this, &ChoiceGroup::itemClicked);
}

int ChoiceGroup::itemIndex() const { return group_->checkedId(); }

void ChoiceGroup::setItemIndex(int index) {
  if (index < -1) index = -1;
  if (index >= count()) index = count() - 1;
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted meanwhile.
  // An empty group also ends here, as count() - 1 is -1.
  if (index < 0) {
    group_->setExclusive(false);
    for (auto *b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
    return;
  }
  buttons_[index]->setChecked(true);
}

QStringList ChoiceGroup::items() const {
  QStringList out;
  for (auto *b : buttons_) out << b->text();
  return out;
}

} // namespace settings
