#pragma once
// The toolbar of the ordering screen (`Panel2`): new bill, edit header, delete, the bill list's
// navigator, search, the two print buttons, the two order-slip buttons and exit. The toolbar owns
// its buttons; the screen's button states reach them by name, and the screen handles their clicks
// through its own handlers, connected to the signals.
#include <QFrame>

class QLabel;
class QToolButton;
namespace widgets {
class DbNavigator;
class RowList;
} // namespace widgets

namespace front {

class ScreenToolbar : public QFrame {
  Q_OBJECT
public:
  explicit ScreenToolbar(QWidget *parent);

  // The navigator moves through the list (the bills of the chosen table).
  void setList(widgets::RowList *list);
  // The print buttons' captions for the document kind: the receipt of kind 2 is also the tax invoice.
  void setPrintCaptions(int billKind);
  // A control attached at run time, placed before the exit button.
  void addBeforeExit(QWidget *w);
  // The clock before the exit button.
  void showClock(const QString &text);
  QString clockText() const;

Q_SIGNALS:
  void newBillClicked();       // SpeedButton1
  void editClicked();          // SpeedButton4
  void deleteClicked();        // SpeedButton3
  void searchClicked();        // SpeedButton5
  void invoiceClicked();       // SpeedButton9
  void receiptClicked();       // SpeedButton10
  void slipRangeClicked();     // SpeedButton8
  void slipAllClicked();       // SpeedButton11
  void exitClicked();          // SpeedButton2

private:
  QToolButton *SpeedButton1 = nullptr, *SpeedButton4 = nullptr, *SpeedButton3 = nullptr, *SpeedButton5 = nullptr,
              *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton8 = nullptr, *SpeedButton11 = nullptr,
              *SpeedButton2 = nullptr;
  widgets::DbNavigator *DBNavigator1 = nullptr;
  QLabel *Label31 = nullptr;   // the clock
};

} // namespace front
