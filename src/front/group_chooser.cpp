/*
 * Wraps a combo box so that a change of index is reported once through changed(), with silent_
 * holding back the signals of intermediate steps.
 */
#include "front/group_chooser.h"

namespace front {

GroupChooser::GroupChooser(QWidget *parent, const QString &name, const QStringList &items) : QComboBox(parent) {
  setObjectName(name);
  setMaxVisibleItems(10);
  setItems(items);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!silent_) Q_EMIT changed(i);
  });
  connect(this, &QComboBox::activated, this, [this](int i) { Q_EMIT itemClicked(i); });
}

void GroupChooser::setItemIndex(int index) {
  if (index < 0 || index >= count()) index = -1;
  if (index == currentIndex()) return;
  silent_ = true;
  setCurrentIndex(index);
  silent_ = false;
  Q_EMIT changed(currentIndex());
}

// Emits no changed(), even if the index moves. The old index is read before clear() loses it: 7
// stays 7 among ten items, but becomes -1 among five.
void GroupChooser::setItems(const QStringList &items) {
  const int was = currentIndex();
  silent_ = true;
  clear();
  addItems(items);
  setCurrentIndex(was < count() ? was : -1);
  silent_ = false;
}

QStringList GroupChooser::items() const {
  QStringList out;
  for (int i = 0; i < count(); ++i) out << itemText(i);
  return out;
}

} // namespace front
