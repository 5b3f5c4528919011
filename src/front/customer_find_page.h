#pragma once
// The customer find page of the ordering screen (`fine_cust_mobile`): the search by code or by
// name, the customer list and the buttons that take the customer found or go back. The page
// owns its controls; the screen reads and moves them through the calls below and handles the
// page's user events through its own handlers, connected to the signals.
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;
namespace widgets {
class RadioGroup;
class RowList;
} // namespace widgets

namespace front {

class CustomerFindPage : public QWidget {
  Q_OBJECT
public:
  // list: the screen's customer list, shown in the page's grid.
  CustomerFindPage(QWidget *parent, widgets::RowList *list);

  // The search is by name ("ชื่อ"), not by code.
  bool byName() const;
  // The list's field the search box matches: cust_name or cust_no.
  QString searchField() const;
  QString searchText() const;
  void setSearchText(const QString &text);
  // The search box emptied and focused, ready for a new search.
  void restartSearch();
  void focusSearch();
  void focusUse();
  // The cancel button dark (it stays so: nothing turns it on again).
  void disableCancel();

Q_SIGNALS:
  void searchByClicked();   // RadioGroup2
  void searchEntered();     // Enter in Edit26
  void rowClicked();        // DBGrid1
  void rowEntered();        // Enter in DBGrid1
  void useClicked();        // Button7
  void cancelClicked();     // Button3

private:
  widgets::RadioGroup *RadioGroup2 = nullptr;
  QLineEdit *Edit26 = nullptr;
  QTableView *DBGrid1 = nullptr;
  QPushButton *Button7 = nullptr, *Button3 = nullptr;
};

} // namespace front
