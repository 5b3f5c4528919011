#pragma once
// Tinput_time " กำหนดเวลา": the timing dialog of the ordering screen. The staff build a period by
// pressing hour and minute buttons (the presses add up); "กลับ / ใช้งาน" gives the bill on screen
// the period from the start its pickers show, clears the bill's expiry mark and starts the timed
// use (the screen's START). A window of its own, not inside the main window; it works on the
// ordering screen open when it was created and does nothing once that screen is gone.
//
// The box Edit1 shows the running sum; a number typed into it sets only the gauge's maximum, the
// sum being the period, as the buttons build it. A box that is no whole number of seconds, or a
// period beyond 30 days, is refused and nothing is written.
//
// Controls: Edit1 (with Label1 "จำนวนเวลา" and Label2 "วินาที"), Label3 (the length), Button14
// "1 ชม." .. Button5 "6 ชม.", Button6 "30 นาที" .. Button11 "1 นาที", Button1 "Clear", Button12
// "ยกเลิก", Button2 "กลับ / ใช้งาน".
#include "widgets/kit.h"

#include <QDateTime>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
namespace db { class Connection; }

namespace front::timed {

// What the timing dialog needs of the ordering screen.
class TimingTarget {
public:
  virtual ~TimingTarget() = default;
  // The start its pickers show (date of DateTimePicker1, time of DateTimePicker3).
  virtual QDateTime timingStart() const = 0;
  // Writes a period: the end pickers, time_all and the length box Edit19; with writeStart also
  // the start pickers.
  virtual void setTimingPeriod(const QDateTime &start, qint64 seconds, bool writeStart) = 0;
  virtual void setTimingGauge(qint64 maximum) = 0;
  // The number of the bill on screen (DBEdit2).
  virtual QString timingBill() const = 0;
  virtual db::Connection &timingConnection() = 0;
  // START: stores the period in the bill.
  virtual void startTimedUse() = 0;
};

} // namespace front::timed

class Tinput_time : public widgets::ActivatingWindow {
  Q_OBJECT
public:
  explicit Tinput_time(QWidget *parent = nullptr);
  double sum() const { return sum_; }
  // The screen the dialog works on (the open ordering screen when it was created).
  void serve(QWidget *opener) { opener_ = opener; }

public Q_SLOTS:
  void FormActivate() override;
  void AddSeconds(int seconds);   // the hour and minute buttons
  void Button1Click();            // Clear
  void Button12Click();           // ยกเลิก
  void Button2Click();            // กลับ / ใช้งาน

private:
  QPointer<QWidget> opener_;
  front::timed::TimingTarget *target() const;
  double sum_ = 0;
  bool placed_ = false;
  QLineEdit *Edit1;
  QLabel *Label3;
  QPushButton *Button1, *Button12, *Button2;
};
