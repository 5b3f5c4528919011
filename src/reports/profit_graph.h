#pragma once
// TRep_profit_Graph: purchases against room and service income and restaurant income of a
// period, with the difference, drawn as a pie.
#include "reports/report_frame.h"

class QChartView;
class QLabel;
class QPieSeries;

class TRep_profit_Graph : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit TRep_profit_Graph(QWidget *parent = nullptr);
  QPieSeries *Series1 = nullptr;
  shop::Money Buy, Sale, Food, Difference;   // purchases, room and restaurant income, income less purchases

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();

private:
  QChartView *Chart1 = nullptr;
  QLabel *l7_, *l6_, *l14_, *l8_;
};
