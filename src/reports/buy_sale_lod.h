#pragma once
// Trbuy_sale_lod: every line of the purchase documents (mode 0) or of the sale documents (mode 1)
// of a period, with line amounts, tax and the period's totals, in four layouts.
#include "reports/report_frame.h"

class QLabel;

class Trbuy_sale_lod : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trbuy_sale_lod(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trbuy_sale_lod.QuickRep1"};
  report::Report QuickRep2{"Trbuy_sale_lod.QuickRep2"};
  widgets::RadioGroup *RadioGroup2 = nullptr;
  // total, discount, after discount, tax, net of the last processing
  shop::Money sumTotal, sumDiscount, sumAfter, sumTax, sumNet;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();
  void SpeedButton8Click();

private:
  void showTotalsByVat();
  void preview(report::Report &r, int kind);
  reports::LineReportSpec spec1_, spec2_;
  shop::VatSystem haveVat_ = shop::VatSystem::Other;
  LineTotals totals_;
};
