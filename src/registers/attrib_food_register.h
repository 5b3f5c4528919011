#pragma once
// The food attributes register TRef_Attrib_Food (table product1): the requests offered for the
// lines of each product group, each something left out, something added or a general remark.
#include "widgets/kit.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

class TRef_Attrib_Food : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit TRef_Attrib_Food(QWidget *parent = nullptr);
  ~TRef_Attrib_Food() override;

  QString mode() const { return mode_; }
  widgets::RowList *list() const { return Table1; }
  db::Connection &connection() { return conn_; }

public Q_SLOTS:
  void FormActivate() override;     // every activation
  void Button2Click();              // add
  void SpeedButton3Click();         // edit
  void SpeedButton4Click();         // delete
  void SpeedButton11Click();        // Refresh
  void SpeedButton2Click();         // close
  void Button8Click();              // save
  void Button6Click();              // cancel
  void LoadList();

private:
  void SetBrowseButtons();
  void SetEditButtons();
  void endEntry();

  db::Connection conn_;
  QString mode_ = QStringLiteral("normal");
  bool loading_ = false;
  widgets::RowList *Table1;
  QPushButton *Button2;
  QToolButton *SpeedButton3, *SpeedButton4, *SpeedButton11, *SpeedButton2;
  widgets::DbNavigator *DBNavigator1;
  widgets::RadioGroup *RadioGroup2, *RadioGroup1, *RadioGroup3;
  QTableView *DBGrid2;
  QFrame *Panel3;
  QLineEdit *Edit1;
  QPushButton *Button8, *Button6;
  widgets::EnterKeys *keys_;
  int rememberedPos_ = -1;
  QVariant rememberedItem_;
};
