#pragma once
// Trepcust: the customer register searched seven ways, listed in a chosen order, printed with one
// address line per customer and exported.
#include "reports/report_frame.h"

class QPlainTextEdit;

class Trepcust : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trepcust(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trepcust.QuickRep1"};
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
  QLineEdit *Edit1 = nullptr;
  QPlainTextEdit *Memo1 = nullptr;

public Q_SLOTS:
  void FormActivate() override;
  void Button1Click();
  void DBGrid2CellClick(int column);
  void Button2Click() { exportCsv(QStringLiteral("รายการทะเบียนลูกค้า.csv")); }
};
