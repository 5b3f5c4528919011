/*
 * Works out what a timed bill shows from second to second, and keeps the expiry mark of bills in
 * the invoice table. The mark goes round: scanExpired turns fg_expire from "0" to "1" once the
 * stored end has passed, expiredPlacesSql selects marked bills, and clearExpire sets "0" again so
 * that a new period can run out in its turn. startPeriod stores dates and times in the layout that
 * the scan's SQL takes apart, so the two must change together.
 */
#include "front/timed_use.h"

#include "core/orvyfunc.h"
#include "platform/db.h"

#include <QTime>
#include <cmath>

namespace front::timed {

namespace {

QString hms(qint64 seconds) {
  // addSecs wraps round midnight, so without this -1 would show as 23:59:59. The modulo below
  // drops whole days: 90000 seconds give 01:00:00.
  if (seconds < 0) seconds = 0;
  return QTime(0, 0).addSecs(int(seconds % 86400)).toString(QStringLiteral("HH:mm:ss"));
}

// A stored time as 8 characters: a legacy "8:42:10" gains its leading zero. The scan's end text
// is built in SQL with the same rule, with substr and || on every engine.
const QString kEndText = QStringLiteral(
    "substr(date_end, 7, 4) || substr(date_end, 4, 2) || substr(date_end, 1, 2) || "
    "(case when length(time_end) = 7 then '0' || time_end else time_end end)");

} // namespace

Tick tick(const QDateTime &now, const Period &p, bool adding) {
  Tick t;
  if (now >= p.start && now < p.end) {
    t.state = Tick::Running;
    if (adding) {
      t.gaugeValue = 0;
      t.remainingText = t.lengthText = QStringLiteral("00:00:00");
    } else {
      // From 10:00:00 to 11:00:00 at 10:15:00, whole is 3600 and left 2700, so the gauge gets the
      // 900 seconds used and the text is 00:45:00.
      const qint64 whole = p.start.secsTo(p.end), left = now.secsTo(p.end);
      t.gaugeValue = int(whole - left);
      t.remainingText = hms(left);
    }
    return t;
  }
  // The end itself already counts as over, since the running test excludes it.
  if (now >= p.end && !adding) {
    t.state = Tick::Over;
    t.checkExpire = true;
    t.gaugeValue = int(std::lround(p.timeAll));
    t.remainingText = QStringLiteral("--:--:--");
  }
  // Before the start, or in add mode outside the period, the state stays Waiting and the texts
  // stay empty.
  return t;
}

// Year first and fixed widths make text order the same as time order: "05/03/2567" at 08:42:10
// becomes "2567030508:42:10".
QString stamp(const QDateTime &now) {
  const QString d = DateToBuddhistText(now.date());
  return d.mid(6, 4) + d.mid(3, 2) + d.mid(0, 2) + now.time().toString(QStringLiteral("HH:mm:ss"));
}

QStringList scanExpired(db::Connection &conn, const QDateTime &now) {
  db::Query q(conn, QStringLiteral("select inv_no from invoice where fg_clear = :pfg_clear and fg_time = :pfg_time "
                                   "and fg_expire = :pfg_expire and ") +
                        kEndText + QStringLiteral(" < :pstamp"));
  q.bind(":pfg_clear", QStringLiteral("1"));
  q.bind(":pfg_time", QStringLiteral("1"));
  q.bind(":pfg_expire", QStringLiteral("0"));
  q.bind(":pstamp", stamp(now));
  q.open();
  QStringList due;
  while (!q.eof()) {
    due << q.str(QStringLiteral("inv_no"));
    q.next();
  }
  // The numbers are collected and the query closed before the updates, which change the very
  // column the select filters on.
  q.close();
  for (const QString &n : due)
    conn.exec(QStringLiteral("update invoice set fg_expire = :pfg_expire where inv_no = :pinv_no"),
              {{":pfg_expire", QStringLiteral("1")}, {":pinv_no", n}});
  return due;
}

ListSql expiredPlacesSql() {
  return {QStringLiteral("select accessory_no from invoice where fg_clear = :pfg_clear and fg_expire = :pfg_expire "
                         "and timer = :ptimer"),
          {{":pfg_clear", QStringLiteral("1")}, {":pfg_expire", QStringLiteral("1")}, {":ptimer", QStringLiteral("1")}}};
}

// Number and mark are matched together, relying on a null scalar when no row fits.
bool notYetExpired(db::Connection &conn, const QString &invNo) {
  return !conn.scalar(QStringLiteral("select inv_no from invoice where inv_no = :pinv_no and fg_expire = :pfg_expire"),
                      {{":pinv_no", invNo}, {":pfg_expire", QStringLiteral("0")}})
              .isNull();
}

// Leaves fg_expire alone: a bill still marked "1" would be passed over by the scan, hence
// clearExpire beforehand.
void startPeriod(db::Connection &conn, const QString &invNo, const QDateTime &start, const QDateTime &end,
                 double timeAll) {
  conn.exec(QStringLiteral("update invoice set date_begin = :pdate_begin, date_end = :pdate_end, "
                           "time_begin = :ptime_begin, time_all = :ptime_all, time_end = :ptime_end "
                           "where inv_no = :pinv_no"),
            {{":pdate_begin", DateToBuddhistText(start.date())},
             {":pdate_end", DateToBuddhistText(end.date())},
             {":ptime_begin", start.time().toString(QStringLiteral("HH:mm:ss"))},
             {":ptime_all", timeAll},
             {":ptime_end", end.time().toString(QStringLiteral("HH:mm:ss"))},
             {":pinv_no", invNo}});
}

void clearExpire(db::Connection &conn, const QString &invNo) {
  conn.exec(QStringLiteral("update invoice set fg_expire = :pfg_expire where inv_no = :pinv_no"),
            {{":pfg_expire", QStringLiteral("0")}, {":pinv_no", invNo}});
}

QString lengthText(qint64 seconds) { return hms(seconds); }

std::optional<qint64> periodSeconds(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Refuses signs, decimal points and digits other than 0 to 9, so no negative number gets past
  // here.
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  // ok is false when the digits overflow 64 bits; 2592000 is accepted and 2592001 refused.
  if (!ok || n > kLongestPeriod) return std::nullopt;
  return n;
}

} // namespace front::timed
