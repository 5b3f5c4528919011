#pragma once
// Trep_sale_com: the sale documents of a period with their staff member's commission rate and
// the commission earned, for all staff or one, by document date or due date.
#include "reports/report_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;

class Trep_sale_com : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trep_sale_com(QWidget *parent = nullptr);
  report::Report qMak{"Trep_sale_com.qMak"};
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
  QComboBox *ComboBox1 = nullptr;
  reports::FixedSum salesTotal, comTotal;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click();
  void RadioGroup1Click();
  void RadioGroup2Click();
  void DBGrid1CellClick();
  void Button2Click() { exportCsv(QStringLiteral("รายการผลงานพนักงาน.csv")); }

private:
  // The select of the documents and their staff rows, before its conditions.
  QString select() const;
  bool hasRows_ = false;
  QGroupBox *GroupBox1 = nullptr;
  QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
};
