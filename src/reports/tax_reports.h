#pragma once
// TsTax and TbTax: the VAT documents of one month (sales with VAT, purchases with VAT) with their
// value, VAT and totals, and a reference copy of the month's tax ledger.
#include "reports/report_frame.h"

class QComboBox;
class QLabel;

class TsTax : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit TsTax(QWidget *parent = nullptr) : TsTax(QStringLiteral("TsTax"), parent) {}
  report::Report qTAX{"qTAX"};
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
  reports::FixedSum value, vat;

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton2Click();

protected:
  TsTax(const QString &className, QWidget *parent);
  bool sales() const { return objectName() == QLatin1String("TsTax"); }
  bool processed_ = false;
  QLabel *l4_, *l1_, *l6_;
  QString ofName_, ofTaxId_;
};

class TbTax : public TsTax {
  Q_OBJECT
public:
  explicit TbTax(QWidget *parent = nullptr) : TsTax(QStringLiteral("TbTax"), parent) {}
};
