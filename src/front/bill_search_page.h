#pragma once
// The bill search page of the ordering screen (`Inv_Seek`): the state and field choices, the
// search box, the list of bills found and the button that goes back with the chosen bill. The
// page owns its controls; the screen handles its user events through its own handlers,
// connected to the signals.
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
namespace widgets {
class RadioGroup;
class RowList;
} // namespace widgets

namespace front {

class BillSearchPage : public QWidget {
  Q_OBJECT
public:
  // list: the screen's search result, shown in the page's grid.
  BillSearchPage(QWidget *parent, widgets::RowList *list);

  // The field searched (RadioGroup3: 0 bill number, 1 date, 2 name, 3 table), 0 when none is chosen.
  int column() const;
  // The bills listed (RadioGroup4: 0 closed, 1 open, 2 all), 2 when none is chosen.
  int stateChoice() const;
  // Every bill listed, without the choice's own event.
  void chooseAllStates();
  // A new search: the caption of the field, the box emptied and focused.
  void restart(const QString &caption);
  QString searchText() const;
  void setSearchText(const QString &text);
  void focusList();

Q_SIGNALS:
  void columnClicked();     // RadioGroup3
  void stateClicked();      // RadioGroup4
  void searchEntered();     // Enter in Edit15
  void rowClicked();        // DBGrid4
  void backClicked();       // Button6

private:
  widgets::RadioGroup *RadioGroup4 = nullptr, *RadioGroup3 = nullptr;
  QLabel *Label13 = nullptr;
  QLineEdit *Edit15 = nullptr;
  QTableView *DBGrid4 = nullptr;
  QPushButton *Button6 = nullptr;
};

} // namespace front
