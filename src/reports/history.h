#pragma once
// Trep_history_pro and Trep_history_na: every purchase or sale line of a period with its product,
// document and party, for all products (or parties) or one picked from the list itself.
#include "reports/report_frame.h"

class QLabel;

class Trep_history_pro : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trep_history_pro(QWidget *parent = nullptr) : Trep_history_pro(QStringLiteral("Trep_history_pro"), parent) {}
  report::Report QrPro1{"QrPro1"};
  widgets::RadioGroup *group1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
  QLineEdit *Edit1 = nullptr;
  QString picked;   // the picked product number (by name: the party name)
  reports::FixedSum qtyTotal, amountTotal;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton1Click();
  void group1Click();
  void RadioGroup2Click();
  void DBGrid4CellClick();
  void Button_CSVClick();

protected:
  Trep_history_pro(const QString &className, QWidget *parent);
  bool byName() const { return objectName() == QLatin1String("Trep_history_na"); }
  QString title() const;
  QLabel *l13_, *l15_;
};

class Trep_history_na : public Trep_history_pro {
  Q_OBJECT
public:
  explicit Trep_history_na(QWidget *parent = nullptr) : Trep_history_pro(QStringLiteral("Trep_history_na"), parent) {}
};
