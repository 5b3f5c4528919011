#pragma once
// Trep_com_cust: the sale lines of a period whose document carries a customer commission percent
// (tour agents), with the commission of each line, for all such customers or one picked from the
// customer list.
#include "reports/report_frame.h"

class QLabel;
class QTableView;

class Trep_com_cust : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trep_com_cust(QWidget *parent = nullptr);
  report::Report QrPro1{"Trep_com_cust.QrPro1"};
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
  QWidget *Panel1 = nullptr;
  widgets::RowList *Query_List = nullptr;
  QString chosenName;
  reports::FixedSum qtyTotal, amountTotal, comTotal;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton1Click();
  void Edit1Enter();
  void Button2Click();
  void Edit2Enter();
  void Button1Click();

private:
  void openList();
  QTableView *DBGrid1 = nullptr;
  QLabel *l13_, *l15_, *l8_;
};
