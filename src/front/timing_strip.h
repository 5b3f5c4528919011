#pragma once
// The timing strip of the ordering screen's main page, one row under the header: the timing page
// (`time`: start and end of the period, the progress of the period and "ตั้งเวลา") or, when the
// shop times no use, the brand picture (`notime`), both in PageControl2; the time remaining, the
// use boxes and the length of the period; the captions and list of the places whose period is
// over. The strip owns its controls (found by name as before: PageControl2, DateTimePicker1-4,
// Gauge1, Button43, Button14, brandImage, Label67, Label68, Label63, Label29, Edit17-19, DBGrid8);
// the screen and the item panel's tools handle its user events through their own handlers,
// connected to the signals.
#include <QDateTime>
#include <QString>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimeEdit;
namespace widgets {
class RowList;
}

namespace front {

class TimingStrip : public QWidget {
  Q_OBJECT
public:
  // expired: the places whose timed bill is over, for the list.
  TimingStrip(QWidget *parent, widgets::RowList *expired);

  // The captions of the expired list name the place ("โต๊ะ", "ห้อง", ...).
  void setPlaceWord(const QString &word);
  // The caption over the places ("<word>ที่ใช้งาน").
  QString placeCaption() const;
  // Timed use on: the timing page, the length and the expired list; off: the brand picture.
  void showTimed(bool timed);
  void showBrand(const QString &path);

  // The period's pickers.
  QDate beginDate() const;
  QDate endDate() const;
  QTime beginTime() const;
  QTime endTime() const;
  void setBeginDate(const QDate &d);
  void setEndDate(const QDate &d);
  void setBeginTime(const QTime &t);
  void setEndTime(const QTime &t);
  // Start and end of the period as the pickers show them.
  QDateTime start() const;
  QDateTime end() const;

  // The time remaining (Label67), the use boxes (Edit17, Edit18) and the length (Edit19).
  void setRemaining(const QString &text);
  void clearUseBoxes();
  QString lengthText() const;
  void setLength(const QString &text);
  void clearLength();

  // The progress of the period.
  void setGaugeRange(int maximum);
  void setGaugeMinimumZero();
  // The value, kept within the range.
  void setGaugeValue(int value);

Q_SIGNALS:
  void setTimeClicked();    // Button43 "ตั้งเวลา"
  void startClicked();      // Button14 "START"
  void expiredClicked();    // DBGrid8 clicked

private:
  QStackedWidget *PageControl2 = nullptr;
  QWidget *time = nullptr, *notime = nullptr;
  QLabel *brandImage = nullptr;
  QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
  QTimeEdit *DateTimePicker3 = nullptr, *DateTimePicker4 = nullptr;
  QProgressBar *Gauge1 = nullptr;
  QPushButton *Button43 = nullptr, *Button14 = nullptr;
  QLabel *Label63 = nullptr, *Label29 = nullptr, *Label67 = nullptr, *Label68 = nullptr;
  QLineEdit *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr;
  QTableView *DBGrid8 = nullptr;
};

} // namespace front
