#pragma once
// The ordering screen's product-group chooser: a drop-down list of the ten group names whose item
// index is the group number (-1 when none is chosen), ten lines tall. It answers as the windows'
// radio groups do: changed() on every change of the index, itemClicked() when the staff pick an
// entry from the list (also the one already shown).
#include <QComboBox>
#include <QStringList>

namespace front {

class GroupChooser : public QComboBox {
  Q_OBJECT
public:
  GroupChooser(QWidget *parent, const QString &name, const QStringList &items);
  int itemIndex() const { return currentIndex(); }
  // An index outside the items chooses none.
  void setItemIndex(int index);
  void setItems(const QStringList &items);
  QStringList items() const;

Q_SIGNALS:
  void changed(int index);
  void itemClicked(int index);

private:
  bool silent_ = false;
};

} // namespace front
