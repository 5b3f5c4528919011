#pragma once
// Trbuy_sale_attrib: the sale lines of a period by their detail text, one given text or all.
#include "reports/report_frame.h"

class QLabel;

class Trbuy_sale_attrib : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trbuy_sale_attrib(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trbuy_sale_attrib.QuickRep1"};
  widgets::RadioGroup *RadioGroup1 = nullptr;
  QLineEdit *Edit1 = nullptr;
  shop::Money T, V;   // the lines' amounts and their VAT

public Q_SLOTS:
  void FormActivate() override;
  void RunQuery();
  void SpeedButton8Click() { exportCsv(QStringLiteral("รายการขาย.csv")); }

private:
  QLabel *l12_, *l6_, *l8_;
};
