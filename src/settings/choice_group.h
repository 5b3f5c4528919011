#pragma once
// A titled group of radio buttons whose choice is an item index, as the settings and login
// windows keep their codes: setItemIndex clamps to -1 ... count-1, and -1 means no choice.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace settings {

class ChoiceGroup : public QGroupBox {
  Q_OBJECT
public:
  ChoiceGroup(const QString &objectName, const QString &title, const QStringList &items, int columns,
              QWidget *parent);
  int itemIndex() const;
  void setItemIndex(int index);
  int count() const { return int(buttons_.size()); }
  QStringList items() const;

Q_SIGNALS:
  // A click of the user on one of the buttons.
  void itemClicked(int index);

private:
  QButtonGroup *group_ = nullptr;
  QList<QRadioButton *> buttons_;
};

} // namespace settings
