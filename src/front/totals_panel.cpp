/*
 * Shows the amounts of a bill in a column of labels, computing nothing itself. startScreen sets
 * which rows are visible for the bill kind, showAmounts fills in finished totals, and netText
 * reads the net amount back from its label.
 */
#include "front/totals_panel.h"

#include "front/screen_controls.h"
#include "shop/money.h"
#include "shop/totals.h"

#include <QGridLayout>

namespace front {

TotalsPanel::TotalsPanel(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TotalsPanel"));
  auto *right = new QGridLayout(this);
  right->setContentsMargins(0, 0, 0, 0);
  right->setVerticalSpacing(0);
  Panel1 = fw::label(this, "Panel1", QStringLiteral("0.00"));
  auto *lTotal = fw::label(this, "Label54", QStringLiteral("รวม"));
  Label55 = fw::label(this, "Label55", QString());
  Label50 = fw::label(this, "Label50", QStringLiteral("ส่วนลดรวม"));
  Label19 = fw::label(this, "Label19", QString());
  Label44 = fw::label(this, "Label44", QStringLiteral("ภาษี"));
  Label16 = fw::label(this, "Label16", QString());
  auto *lNet = fw::label(this, "Label56", QStringLiteral("รวมสุทธิ"));
  Panel3 = fw::label(this, "Panel3", QString());
  QFont big = Panel3->font();
  big.setPointSize(big.pointSize() * 2);
  Panel3->setFont(big);
  for (QLabel *l : {Panel1, Label55, Label19, Label16, Panel3}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  right->addWidget(Panel1, 0, 0, 1, 2);
  right->addWidget(lTotal, 1, 0);
  right->addWidget(Label55, 1, 1);
  right->addWidget(Label50, 2, 0);
  right->addWidget(Label19, 2, 1);
  right->addWidget(Label44, 3, 0);
  right->addWidget(Label16, 3, 1);
  right->addWidget(lNet, 4, 0, 1, 2);
  right->addWidget(Panel3, 5, 0, 1, 2);
  right->setRowStretch(6, 1);
  right->setColumnMinimumWidth(1, 80);
}

void TotalsPanel::startScreen(int billKind) {
  // Label44 can come back through showVatLine; Label50 and Label19 are not shown again by this
  // class.
  if (billKind != 1)
    for (QWidget *x : std::initializer_list<QWidget *>{Label50, Label19, Label44}) x->hide();
  Panel3->clear();
  Panel3->show();
}

// Call clearAmounts before this, not after, as it also empties Label19 and would wipe out the "0"
// set here.
void TotalsPanel::startNewBill() {
  Label19->setText(QStringLiteral("0"));
  Panel1->setText(QStringLiteral("0.00"));
}

void TotalsPanel::clearAmounts() {
  for (QLabel *l : {Label19, Label55, Label16, Panel3}) l->clear();
}

// Hidden labels are filled too, so a row shown later already has its figure. Panel1 is not
// touched.
void TotalsPanel::showAmounts(const shop::BillTotals &t) {
  Label55->setText(shop::Money(t.total).text());
  Label19->setText(shop::Money(t.discount).text());
  Label16->setText(shop::Money(t.tax).text());
  Panel3->setText(shop::Money(t.sum_total).text());
}

void TotalsPanel::showVatLine(bool shown) {
  Label44->setVisible(shown);
  Label16->setVisible(shown);
}

// Empty after startScreen or clearAmounts, until showAmounts runs, so callers must not expect a
// number at all times.
QString TotalsPanel::netText() const { return Panel3->text(); }

} // namespace front
