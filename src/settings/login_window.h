#pragma once
// Tpasswd_full: login and logout, "go to work", and (for level 1) the register of user accounts.
#include "platform/db.h"

#include "widgets/activating_window.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace widgets { class RadioGroup; }

class Tpasswd_full : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  Tpasswd_full();
  ~Tpasswd_full() override;

  // Register mode: "normal", "add" or "edit".
  QString mode() const { return mode_; }
  // The row of the register list that the boxes show (-1 for none).
  int currentRow() const { return current_; }
  int formHeight() const { return formHeight_; }

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9;
  QLabel *Label9, *Label14;
  QToolButton *Image2;
  QWidget *Panel2, *Panel3, *DBNavigator1;
  QPushButton *NavPrior, *NavNext;
  QTableWidget *DBGrid1, *DBGrid2;
  widgets::RadioGroup *DBRadioGroup1, *RadioGroup1;

public Q_SLOTS:
  void FormActivate() override;
  void Button1Click();   // Login
  void Button2Click();   // go to work
  void Button3Click();   // Logout
  void Button4Click();   // add
  void Button5Click();   // edit
  void Button6Click();   // save
  void Button7Click();   // cancel
  void Button8Click();   // staff search
  void Button9Click();   // close the search
  void RadioGroup1Click();
  void Edit8KeyEnter();
  void Image2Click();
  void Prior();
  void Next();

protected:

private:
  struct UserRow {
    QString usrname, name, per_no;
    int ac1 = 0;
  };
  struct StaffRow {
    QString sale_no, sale_name;
  };
  void openTable1();
  void showRow();
  void setFormHeight(int h);
  void buttonsNormal();
  void buttonsEditing();
  void openStaffList();
  void fillStaffGrid();
  QString staffNameOf(const QString &saleNo);
  void saveRow();

  db::Connection conn_;
  QString mode_ = QStringLiteral("normal");
  int formHeight_ = 337;
  std::vector<UserRow> rows_;
  int current_ = -1;
  QString editOldUsrname_;
  std::vector<StaffRow> staff_;
  int staffCurrent_ = -1;
  QString loginPerNo_;
};
