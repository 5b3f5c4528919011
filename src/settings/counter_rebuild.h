#pragma once
// Tcheck_head: shows eight document-number counters of table que and sets each back to the
// highest document number that exists for its family.
#include "platform/db.h"
#include "shop/document_heads.h"

#include "widgets/activating_window.h"
#include "widgets/boxes.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class Tcheck_head : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  Tcheck_head();
  ~Tcheck_head() override;

  QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
  QPushButton *Button1, *Button2;

public Q_SLOTS:
  void FormActivate() override;
  void Button2Click();   // rebuild
  void Button1Click();   // close

protected:

private:
  void showCounters();

  db::Connection conn_;
  shop::Prefixes prefixes_;
};
