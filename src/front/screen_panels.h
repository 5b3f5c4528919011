#pragma once
// The small panels of the ordering screen's main page: the supervisor login (`Panel20`) that a
// protected button opens without the edit permission, the time range of an order slip
// (`Panel18`), the confirmation page of reopening a closed bill (`status`) and the page of the
// bill's lines (`product_seek`). Each owns its controls; the screen handles their clicks through
// its own handlers, connected to the signals.
#include <QFrame>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
namespace widgets {
class RowList;
}

namespace front {

class SupervisorPanel : public QFrame {
  Q_OBJECT
public:
  explicit SupervisorPanel(QWidget *parent);

  // The login shown afresh: both boxes empty, the end button hidden; the name box focused when asked.
  void showLogin(bool focusName);
  QString userName() const;
  QString password() const;
  void clearPassword();
  void focusName();
  // The unlock granted: the boxes give way to the end button, focused.
  void showGranted();
  // The unlock ended: the boxes emptied and the panel hidden.
  void closeLogin();

Q_SIGNALS:
  void loginClicked();   // Button16 "เข้าใช้งาน"
  void endClicked();     // Button15

private:
  QLineEdit *Edit16 = nullptr, *Edit20 = nullptr;   // user name and password
  QPushButton *Button16 = nullptr, *Button15 = nullptr;
};

class SlipRangePanel : public QFrame {
  Q_OBJECT
public:
  explicit SlipRangePanel(QWidget *parent);

  // Shown with both times empty, the first focused.
  void start();
  void clearTimes();
  // The time of a line clicked in the lines grid goes to the time chosen (from or to).
  void takeTime(const QString &time);
  QString fromTime() const;
  QString toTime() const;

Q_SIGNALS:
  void printClicked();   // Button51 "พิมพ์"
  void closeClicked();   // Button52
  void clearClicked();   // Button53

private:
  QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;
  QLineEdit *Edit9 = nullptr, *Edit11 = nullptr;
  QPushButton *Button51 = nullptr, *Button52 = nullptr, *Button53 = nullptr;
};

class ReopenPage : public QWidget {
  Q_OBJECT
public:
  explicit ReopenPage(QWidget *parent);

Q_SIGNALS:
  void backClicked();    // Button18 "กลับหน้าหลัก"

private:
  QLabel *Label70 = nullptr;
  QPushButton *Button18 = nullptr;
};

class LinesPage : public QWidget {
  Q_OBJECT
public:
  // lines: the loaded bill's lines, shown in the page's grid.
  LinesPage(QWidget *parent, widgets::RowList *lines);

  // The caption over the lines (the place).
  void setCaption(const QString &text);

Q_SIGNALS:
  void backClicked();    // Button30 "กลับ"

private:
  QLabel *Label15 = nullptr;
  QTableView *DBGrid6 = nullptr;
  QPushButton *Button30 = nullptr;
};

} // namespace front
