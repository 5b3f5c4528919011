#pragma once
// The payment page of the ordering screen (`close_bill` with `TabSheet2`): the amount to pay,
// the amount received and the change, cash, card or cheque, the keypad, the banknotes, pay now
// and back. The page owns its controls; the screen keeps the payment's values and handles the
// page's user events through its own handlers, connected to the signals.
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace widgets {
class ClickLabel;
}

namespace front {

class PaymentPage : public QWidget {
  Q_OBJECT
public:
  explicit PaymentPage(QWidget *parent);

  // A new payment of the amount shown: cash chosen, nothing received yet, the received box focused.
  void start(const QString &amountText);
  // The received amount and the change shown (cash) or hidden (card, cheque).
  void showCashBoxes(bool shown);
  bool cashChosen() const;
  // The card or cheque detail line; empty text clears it.
  void setDetail(const QString &detail);
  QString receivedText() const;
  void setReceivedText(const QString &text);
  // The received box focused; only while it is shown for focusReceivedIfShown.
  void focusReceived();
  void focusReceivedIfShown();
  void setChangeText(const QString &text);
  void focusPay();

Q_SIGNALS:
  void cashClicked();                       // RadioButton1
  void cardClicked();                       // RadioButton2
  void chequeClicked();                     // RadioButton3
  void receivedEntered();                   // Enter in Edit21
  void digitClicked(const QString &digit);  // btn_num0 .. btn_num9, btn_num_temp
  void clearClicked();                      // btn_num_clear
  void keypadEnterClicked();                // btn_num_enter
  void noteClicked(double value);           // pct1000 .. pct025
  void payClicked();                        // Button42
  void backClicked();                       // Button40

private:
  QWidget *TabSheet2 = nullptr;
  QLineEdit *Edit22 = nullptr, *Edit21 = nullptr;
  QLabel *Label61 = nullptr, *Label49 = nullptr, *Label59 = nullptr, *Label60 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
  QPushButton *btn_num[10] = {};
  QPushButton *btn_num_temp = nullptr, *btn_num_clear = nullptr, *btn_num_enter = nullptr,
              *btn_num_back = nullptr, *Button42 = nullptr, *Button40 = nullptr;
};

} // namespace front
