#pragma once
// Trep_sale_restaurant (sales by table), Trep_sale_room (sales and services by room) and
// Trep_restaurant_only (food sales income): the lines of the sale bills of a period with one
// totals panel that follows the VAT mode, two report forms in a detail and a summary variant and
// one CSV file. The room and food windows differ only in their choices and conditions.
#include "reports/report_frame.h"

class QLabel;

class Trep_sale_restaurant : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trep_sale_restaurant(QWidget *parent = nullptr)
      : Trep_sale_restaurant(QStringLiteral("Trep_sale_restaurant"), parent) {}
  report::Report QuickRep1{"QuickRep1"};
  report::Report QuickRep2{"QuickRep2"};
  widgets::RadioGroup *RadioGroup1 = nullptr;
  QLineEdit *Edit1 = nullptr;
  shop::Money A, V, D;   // the lines' amounts, their VAT and the bills' discounts

public Q_SLOTS:
  void FormActivate() override;
  void SpeedButton3Click() { RunQuery(); }
  void SpeedButton8Click() { exportCsv(QStringLiteral("  รายการขาย บริการ ตามห้องพัก.csv")); }
  void RunQuery();
  void ShowTotalsByVat();

protected:
  Trep_sale_restaurant(const QString &className, QWidget *parent);
  // The window's own choices and their conditions, after the period and kind conditions.
  virtual void buildChoices();
  virtual void addConditions(db::Query &q);
  // The choice of all places or one, whose number is typed in Edit1, and its condition.
  void addPlaceChoice(const QString &title, const QString &one, const QString &caption);
  void addPlaceCondition(db::Query &q);
  virtual bool selectsInvType() const { return true; }
  virtual QString title() const { return QStringLiteral("  รายการขาย บริการ ตามโต๊ะ "); }
  virtual QString placeTitle() const { return QStringLiteral("โต๊ะ"); }
  void build();
  void preview(report::Report &r, int kind);
  void updateReportButtons();
  shop::VatSystem haveVat = shop::VatSystem::Other;
  QList<QWidget *> reportButtons_;
  reports::LineReportSpec spec1_, spec2_;
  LineTotals totals_;
};

class Trep_sale_room : public Trep_sale_restaurant {
  Q_OBJECT
public:
  explicit Trep_sale_room(QWidget *parent = nullptr) : Trep_sale_restaurant(QStringLiteral("Trep_sale_room"), parent) {
    build();
  }
  widgets::RadioGroup *RadioGroup2 = nullptr;

public Q_SLOTS:
  void FormActivate() override;

protected:
  void buildChoices() override;
  void addConditions(db::Query &q) override;
  bool selectsInvType() const override { return false; }
  QString title() const override { return QStringLiteral("  รายการขาย บริการ ตามห้องพัก"); }
  QString placeTitle() const override { return QStringLiteral("ห้องพัก"); }
};

class Trep_restaurant_only : public Trep_sale_restaurant {
  Q_OBJECT
public:
  explicit Trep_restaurant_only(QWidget *parent = nullptr)
      : Trep_sale_restaurant(QStringLiteral("Trep_restaurant_only"), parent) {
    build();
  }

protected:
  void buildChoices() override;
  void addConditions(db::Query &q) override;
  QString title() const override { return QStringLiteral("  รายได้จากการขายอาหาร"); }
};
