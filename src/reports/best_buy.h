#pragma once
// TBest_Buy: the products of a period ranked by the quantity or the amount bought (mode 0) or
// sold (mode 1).
#include "reports/report_frame.h"

class TBest_Buy : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit TBest_Buy(QWidget *parent = nullptr);
  report::Report QuickRep1{"TBest_Buy.QuickRep1"};
  widgets::RadioGroup *RadioGroup1 = nullptr;
  shop::Money grandTotal;   // the amounts of the ranked products

public Q_SLOTS:
  void SpeedButton3Click();
  void Button_CSVClick();
};
