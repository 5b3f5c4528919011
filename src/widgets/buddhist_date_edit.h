#pragma once
// A date box that shows and takes the year in the Buddhist era, as every date text of the program
// is written: "dd/mm/yyyy" with the Christian year + 543 (7 March 2025 is 07/03/2568). It keeps a
// calendar date inside, so the windows read date() and set setDate() as from any date box; the up
// and down keys step the part under the cursor, and the calendar that drops down names the year
// in the Buddhist era too. A click chooses the part under the pointer for the digits typed next.
// A text that is no date (31/02/2568) is not taken: the box goes back to
// its last date when it is left.
#include <QDateEdit>

namespace widgets {

class BuddhistDateEdit : public QDateEdit {
  Q_OBJECT
public:
  explicit BuddhistDateEdit(QWidget *parent = nullptr);

  // The difference between the two eras' year numbers.
  static constexpr int kEraOffset = 543;
  // "dd/mm/yyyy" with the Buddhist-era year; the date of such a text (invalid when it is none).
  static QString textOf(const QDate &d);
  static QDate dateOf(const QString &text);

  QValidator::State validate(QString &input, int &pos) const override;
  void fixup(QString &input) const override;

protected:
  QString textFromDateTime(const QDateTime &dt) const override;
  QDateTime dateTimeFromText(const QString &text) const override;
  // A click in the box chooses the part under it (day, month or year), so that digits typed
  // next replace that part; with the whole text chosen, typing starts at the day.
  bool eventFilter(QObject *obj, QEvent *ev) override;
  void keyPressEvent(QKeyEvent *ev) override;

private:
  void nameCalendarYear();
  // A day typed before its month and year that the box had to shorten meanwhile (29 typed, then
  // month 02 while the year shown has no 29 February): given back once the year typed has it.
  mutable int wantedDay_ = 0;
  mutable int wantedMonth_ = 0;
};

} // namespace widgets
