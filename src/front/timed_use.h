#pragma once
// Timed use of a table or room, without the window: the period of the bill on screen and what the
// one-second tick shows of it, the ten-second expiry scan, the period written by START, the list
// of expired places, and the running sum of the timing dialog.
//
// Times are "HH:mm:ss" (24 hours) and dates Buddhist-era "dd/mm/yyyy". The scan compares the
// stored end, rebuilt as yyyymmdd followed by the time, with the same text of now; a legacy time
// of 7 characters ("8:42:10") is read as padded. The timers and START write single statements
// without a transaction, as marking is idempotent and every workstation runs the scan.
#include "front/bill_lists.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace db { class Connection; }

namespace front::timed {

inline const QString kExpiredCaption = QStringLiteral("ที่หมดเวลา");
inline const QString kNoSupervisor = QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...");
// The timing dialog: a period that is no whole number of seconds, or beyond the longest one.
inline const QString kBadPeriod = QStringLiteral(
    "จำนวนเวลาไม่ถูกต้อง ต้องเป็นตัวเลขจำนวนเต็มของวินาที ตั้งแต่ 0 ถึง 2592000 (30 วัน)...");
// The longest period a place may be let for at once: 30 days.
constexpr qint64 kLongestPeriod = 30LL * 24 * 3600;

// The period of the bill on screen: its start and end pickers, and the length in seconds.
struct Period {
  QDateTime start, end;
  double timeAll = 0;
};

// What the one-second tick shows.
struct Tick {
  enum State { Waiting, Running, Over } state = Waiting;
  int gaugeValue = 0;
  // Label67: the remaining time; empty when the tick leaves it as it is.
  QString remainingText;
  // Edit19 in add mode ("00:00:00"); empty otherwise.
  QString lengthText;
  // The period is over and the bill on screen should be looked at (not in add mode).
  bool checkExpire = false;
};
Tick tick(const QDateTime &now, const Period &p, bool adding);

// The scan's text of a moment: Buddhist-era yyyymmdd followed by "HH:mm:ss".
QString stamp(const QDateTime &now);

// Marks every open timed bill whose end lies before now with fg_expire "1", one statement each;
// the numbers marked.
QStringList scanExpired(db::Connection &conn, const QDateTime &now);

// The places whose timed bill is over (query_expire): accessory_no of open bills with fg_expire
// "1" and timer "1".
ListSql expiredPlacesSql();

// The bill has fg_expire "0" (tick step 4: the screen's copy then becomes "1").
bool notYetExpired(db::Connection &conn, const QString &invNo);

// START: writes the period into the bill (date_begin, date_end, time_begin, time_all, time_end).
void startPeriod(db::Connection &conn, const QString &invNo, const QDateTime &start, const QDateTime &end,
                 double timeAll);
// The timing dialog's confirmation clears the expiry mark of the bill first.
void clearExpire(db::Connection &conn, const QString &invNo);

// The length of a period as a time of day: the hours beyond whole days only ("HH:mm:ss").
QString lengthText(qint64 seconds);
// The whole number of seconds of the dialog's box, or nullopt for any other text or a period
// outside 0 to kLongestPeriod.
std::optional<qint64> periodSeconds(const QString &text);

} // namespace front::timed
