#pragma once
// Trepbooking_lock (booking history) and Trep_room_status (room usage history): the bookings of
// h_booking_detail, or the bills with a room-charge line, by a date condition, for every room or
// one, in a chosen order, with each room's name, a print and a CSV file.
#include "reports/report_frame.h"

#include <QLineEdit>

class QLabel;

class Trepbooking_lock : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trepbooking_lock(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trepbooking_lock.QuickRep1"};
  widgets::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup5 = nullptr;
  QLineEdit *Edit1 = nullptr;

public Q_SLOTS:
  void FormActivate() override;
  void Button12Click() { RunQuery(Edit1->text()); }
  void RunQuery(const QString &room);
  void SpeedButton7Click();
  void SpeedButton8Click() { exportCsv(QStringLiteral("รายงานการจองห้องพัก.csv")); }

private:
  void showDates();
};

class Trep_room_status : public reports::ReportWindow {
  Q_OBJECT
public:
  explicit Trep_room_status(QWidget *parent = nullptr);
  report::Report QuickRep1{"Trep_room_status.QuickRep1"};
  widgets::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup5 = nullptr;
  QLineEdit *Edit1 = nullptr;

public Q_SLOTS:
  void FormActivate() override;
  void Button12Click() { RunQuery(Edit1->text()); }
  void RunQuery(const QString &room);
  void SpeedButton8Click() { exportCsv(QStringLiteral("รายงานประวัติการใช้งานห้องพัก.csv")); }
};

namespace reports {
// The room's name: the first room of that shown number in display order (empty when none).
QString roomNameExpr(const QString &installId, const QString &roomColumn);
// A date text yyyy/mm/dd (Buddhist era) of a picker.
QString slashDate(const QDate &d);
} // namespace reports
