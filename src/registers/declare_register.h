#pragma once
// The quick-sale buttons TRef_declare (table declare_product): twenty shipped positions per product
// group; a product is assigned to a button, or the button made empty.
#include "widgets/kit.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

class TRef_declare : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit TRef_declare(QWidget *parent = nullptr);
  ~TRef_declare() override;

  widgets::RowList *list() const { return Table1; }
  widgets::RowList *products() const { return Query1; }
  const QStringList &groupNames() const { return groupNames_; }
  bool assigning() const;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();   // assign a product to the button
  void SpeedButton1Click();   // make the button empty
  void SpeedButton2Click();   // close
  void Button8Click();        // save
  void SpeedButton6Click();   // cancel
  void LoadGroupNames();
  void OpenGroupProducts();
  void ShowAssignPanel(const QString &kind);

private:
  void closePanel();

  db::Connection conn_;
  QStringList groupNames_;
  widgets::RowList *Table1, *Query1;
  QFrame *Panel1, *Panel2;
  QToolButton *SpeedButton3, *SpeedButton1, *SpeedButton2, *SpeedButton6;
  QLabel *Image3;
  QTableView *DBGrid1, *DBGrid2;
  QLineEdit *Edit1, *Edit2, *Edit3;
  QPushButton *Button8;
  widgets::EnterKeys *keys_;
  // The row being assigned.
  int rememberedPos_ = -1;
  QString rememberedAlias_, rememberedProNo_, rememberedProName_;
  QString rememberedNo_, rememberedGroup_, rememberedShow_, rememberedPict_;
};
