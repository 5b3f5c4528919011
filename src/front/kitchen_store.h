#pragma once
// What the kitchen windows read and write, without the windows: the lines waiting on open bills
// of the ordering screen (invoice.inv_type "2", fg_clear "1") by kitchen group, state, table and
// date, the table filter, the group names, the count of waiting lines per group, and the sent
// mark written after the kitchen sheet. Every value is bound; only the dialect's date rebuild and
// the fixed sort columns are spliced.
//
// Kitchen states (invoice1.fg_send): "0" ordered, "1" sent to the kitchen, "2" served. A list
// state 0, 1 or 2 selects that state; any other selects every state.
#include "front/bill_lists.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Connection; struct Dialect; }

namespace front::kitchen {

// The first entry of the table filter.
inline const QString kAllTables = QStringLiteral("ทั้งหมด");
inline const QString kMarkFailed = QStringLiteral("ไม่สามารถดำเนินการได้...");
inline const QString kConfirmSent = QStringLiteral(
    "การพิมพ์ใบส่งรายการเข้าครัวถูกต้อง เรียบร้อยแล้ว จะบันทึกข้อมูลจริงแล้ว เมื่อบันทึกแล้ว สถานะจะเปลี่ยนเป็นส่งเข้าครัวทันที "
    "ยืนยันหรือไม่ ?");
inline const QString kSaved = QStringLiteral("บันทึกได้เรียบร้อย...");
inline const QString kNotSaved = QStringLiteral("คุณเลือกไม่บันทึก...");

// The window caption of a list mode (kitchen_list_mode).
QString modeCaption(int mode);
// The mode text of the kitchen sheet's heading ("" for a mode other than 0 to 2).
QString sheetModeText(int mode);

// Which lines a list asks for.
struct LineFilter {
  int state = 0;              // 0, 1, 2; any other: every state
  int group = -1;             // the kitchen group; -1: every group
  QString table;              // kAllTables (or empty): every table
  // Bill dates (Buddhist-era "dd/mm/yyyy"); both empty: any date.
  QString dateFrom, dateTo;
};

// The sort of the one-group and all-kitchens lists: 0 table, 1 item name, 2 order of entry,
// 3 kitchen group. The dated list: 0 table, 1 item name, any other order time.
enum class ListKind { OneGroup, AllGroups, Dated };

// The statement of a refresh. Ties keep the order of entry.
ListSql linesSql(const db::Dialect &d, ListKind kind, const LineFilter &f, int sort);

// The table filter's entries: kAllTables, then every distinct accessory_no of invoice1 (of any bill
// and state) in ascending order.
QStringList tableFilterEntries(db::Connection &conn);

// The number of lines of group n waiting to be sent (state "0") on open bills of the ordering
// screen: what the one-group list shows in state 0.
int waitingLines(db::Connection &conn, int group);

// Marks the lines of these auto keys sent ("1"), each only while it is still "0" (a line served
// or sent meanwhile keeps its state), in one transaction; the number of lines marked. Raises on a
// failure, after the rollback.
int markSent(db::Connection &conn, const QList<qlonglong> &autos);

} // namespace front::kitchen
