#pragma once
// Trpay_com: the sale lines of product group 0 (the service staff themselves) of a period with
// the compensation owed per line, as a payment list or a receipt sheet with one line per person.
#include "reports/report_frame.h"

#include <array>

class QLabel;

class Trpay_com : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trpay_com(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trpay_com.QuickRep1"};
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
  QLineEdit *Edit1 = nullptr;
  std::array<shop::Money, 7> report_sums{};

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();
  void SpeedButton8Click() { exportCsv(QStringLiteral("รายการขาย.csv")); }

private:
  void preview(int kind);
  QString groupName() const;
  QLabel *l12_, *l8_, *l15_;
};
