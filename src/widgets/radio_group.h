#pragma once
// The radio group of the windows: a titled group of exclusive choices with an item index (-1 when
// nothing is chosen). The items run down each column first; their buttons are named
// objectName + "_" + index.
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace widgets {

class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(QWidget *parent, const QString &name, const QString &title, const QStringList &items,
             int columns = 1);
  int itemIndex() const;
  int count() const { return int(radios_.size()); }
  // Chooses an item; an index outside the items chooses none. changed() follows when the index
  // differs.
  void setItemIndex(int index);
  // Chooses an item, an index past the end choosing the last item and one below -1 none (as the
  // settings windows set a group from a stored code).
  void setClampedIndex(int index);
  void setItems(const QStringList &items);
  QStringList items() const;
  QRadioButton *radio(int index) const;

Q_SIGNALS:
  // Every click on a button and every change of the index by the program.
  void changed(int index);
  // A click of the user on one of the buttons.
  void itemClicked(int index);

private:
  QButtonGroup *group_;
  QGridLayout *grid_;
  QList<QRadioButton *> radios_;
  int columns_ = 1;
  bool silent_ = false;
};

} // namespace widgets
