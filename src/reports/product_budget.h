#pragma once
// TRproduct_Budget: every product of the embedded document file with the quantity bought and
// sold, the balance, the cost of its purchases, its sales and their difference, over all dates.
#include "reports/report_frame.h"

class QLabel;

class TRproduct_Budget : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit TRproduct_Budget(QWidget *parent = nullptr);
  report::Report qProc{"TRproduct_Budget.qProc"};
  widgets::RadioGroup *RadioGroup2 = nullptr;
  reports::FixedSum costTotal, salesTotal;
  shop::Money difference;   // sales less cost

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();
};
