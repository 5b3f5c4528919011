#pragma once
// The staff register TRef_Sale_Sql (table sale) and the staff list report TrepSale.
#include "registers/register_window.h"

#include "platform/db.h"

#include <memory>

namespace report { class Report; }

class TRef_Sale_Sql : public registers::RegisterWindow {
  Q_OBJECT
public:
  explicit TRef_Sale_Sql(QWidget *parent = nullptr);

public Q_SLOTS:
  void Button8Click() { SaveClick(); }
  // Leaving the code box while adding: a code already in the table disables the save.
  void DBEdit1Exit();

protected:
  void ShowRow() override;
  void fillAddDefaults() override;
  bool checkBoxes() override;

private:
  QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit6, *DBEdit11, *DBEdit9, *DBEdit8, *DBEdit7;
};

// The list of all staff, by name, previewed from the report menu. A hidden host of one report:
// it opens its own connection when the report prints and frees itself once the preview closes.
class TrepSale : public QWidget {
  Q_OBJECT
public:
  explicit TrepSale(QWidget *parent = nullptr);
  ~TrepSale() override;
  report::Report &QuickRep1() { return *rep_; }

public Q_SLOTS:
  void Preview();

private:
  void QuickRep1BeforePrint();
  void QuickRep1AfterPreview();

  std::unique_ptr<report::Report> rep_;
  db::Connection conn_;
  db::Query staff_{conn_};   // the report's rows, read as the pages are laid out
};
