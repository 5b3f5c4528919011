#pragma once
// The totals beside the ordering screen's lines: the total, the bill discount, the VAT and the
// net amount of the bill shown. The panel owns its labels (found by name as before: Panel1,
// Label55, Label19, Label16, Panel3 and their captions).
#include <QString>
#include <QWidget>

namespace shop {
struct BillTotals;
}

class QLabel;

namespace front {



class TotalsPanel : public QWidget {
  Q_OBJECT
public:
  explicit TotalsPanel(QWidget *parent);

  // At the first activation: no amounts yet; a VAT bill shows no bill discount (nor, until its
  // first totals, the VAT line's caption).
  void startScreen(int billKind);
  // A new bill: the discount and the figure at the top at zero, the amounts empty.
  void startNewBill();
  void clearAmounts();
  void showAmounts(const shop::BillTotals &t);
  // The VAT line, shown for kind 2 bills.
  void showVatLine(bool shown);
  // The net amount as shown ("##,###,##0.00").
  QString netText() const;

private:
  QLabel *Panel1 = nullptr, *Label55 = nullptr, *Label50 = nullptr, *Label19 = nullptr, *Label44 = nullptr,
         *Label16 = nullptr, *Panel3 = nullptr;
};

} // namespace front
