#pragma once
// Trbuy_sale_name: the sale lines of the documents made between a start date and time and an end
// date and time, for one staff member or all, with the header discounts of the dates.
#include "reports/report_frame.h"

#include <array>

class QLabel;

class Trbuy_sale_name : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trbuy_sale_name(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trbuy_sale_name.QuickRep1"};
  report::Report QuickRep2{"Trbuy_sale_name.QuickRep2"};
  widgets::RadioGroup *RadioGroup1 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
  // The window's sums: 0 lines, 2 discounts, 3 after discount, 4 tax, 6 net.
  std::array<shop::Money, 7> report_sums{};

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();
  void RadioGroup1Click();
  void Button_CSVClick();

private:
  void preview(report::Report &r, int kind);
  reports::LineReportSpec spec1_, spec2_;
  LineTotals totals_;
};
