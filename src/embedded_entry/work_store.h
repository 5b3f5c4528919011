#pragma once
// The data side of the device document window Twork, on the embedded document file: the eight
// document kinds and their tables, the settings copied at first activation, devices, document
// lists, the header record and its save (numbered, with the counter and the device's use state in
// one transaction), delete with the rebuild of every counter, reopen, line saves and deletes with
// the header's totals, and the stock on hand. Window-free, so the window stays a set of handlers.
#include "front/bill_store.h"
#include "platform/db.h"
#include "shop/settings.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

namespace work {

// The tables and texts of one document kind (1 to 8).
struct KindInfo {
  QString header, lines, counter, partyTable;
  QString partyNoLabel, partyNameLabel, caption;
};
const KindInfo &kindInfo(int kind);   // kinds outside 1..8 read as 1
inline bool isVatKind(int kind) { return kind > 0 && kind % 2 == 0; }
// The kind the window works on: a base kind 1, 3, 5 or 7 becomes itself without VAT and the next
// even kind with VAT; any other base kind, or a have_vat outside "0" and "1", stays as passed.
int finalKind(int baseKind, shop::VatSystem vat);

// The settings row and scale row of the embedded file, copied once. The window uses prefix1 to
// prefix4, line5 (entryLayout), view1, have_vat, type_vat, pos_print, timmer, com_port and
// accessory_name of the row; scale holds the quantity thresholds of the price levels.
struct Settings : shop::Settings {
  std::array<shop::Money, 5> scale{};
};
Settings loadSettings(db::Connection &conn);
// The five-character head of a kind's numbers: prefix1..prefix4 + digit, "TORD5", "TORD6",
// "TQUO7", "TQUO8".
QString head(const Settings &s, int kind);

// Devices (acc_index of table accessory): state "0" free, "1" in use, other: all but hidden.
QStringList deviceList(db::Connection &conn, const QString &state);
QString deviceName(db::Connection &conn, const QString &device);
bool deviceExists(db::Connection &conn, const QString &device);

// The header record: the 43 columns of a header table, by lower-case name.
struct Header {
  QHash<QString, QVariant> v;
  QString str(const QString &c) const { return v.value(c).toString(); }
  double num(const QString &c) const;
  // An amount or quantity column (total, discount, tax, sum_total, cash, cust_disc).
  shop::Money money(const QString &c) const { return num(c); }
  void set(const QString &c, const QVariant &x) { v.insert(c, x); }
  bool exists = false;   // loaded from a stored row
};
const QStringList &headerColumns();   // in table order
// The stored header (exists false and every column empty when there is none).
Header loadHeader(db::Connection &conn, int kind, const QString &invNo);
std::vector<front::BillLine> loadLines(db::Connection &conn, int kind, const QString &invNo);

// The embedded date-time text "yyyy-MM-dd HH:mm:ss".
QString dateTimeText(const QDateTime &t);
QDateTime parseDateTime(const QString &text);
// Whole minutes between two moments (absolute), shown "##,##".
QString minutesText(const QDateTime &from, const QDateTime &to);

// Totals over lines (odd kinds: header discount applies; even kinds: VAT by typeVat).
front::BillTotals computeTotals(const std::vector<front::BillLine> &lines, int kind, const QString &typeVat,
                                shop::Money headerDiscount);

// Numbering, before the save's transaction.
struct NumberPlan {
  QString number;
  bool ok = false;
};
// The number after last for a five-character head: when last does not carry the head (no number
// yet) the first running number is asked for (input box) and checked, with its messages; else
// last's running number is counted on ("ยังไม่สามารถกำหนดเลขที่ใบสำคัญ..." when it cannot be).
NumberPlan numberAfter(const QString &last, const QString &head);
// Reads the kind's counter (first row of que) and builds the next number from it.
NumberPlan nextDocumentNumber(db::Connection &conn, const Settings &s, int kind);

// save_kind: 0 close the account, 1 save and mark the device in use, 2 keep the document's state.
struct SaveRequest {
  int kind = 1;
  int saveKind = 1;
  bool add = false;          // header_mode "add": insert with number, else update
  QString device;
  Header record;             // all 43 columns, already filled
};
// One transaction: the counter (add), the header insert or update (an update that changes no row
// fails), and the device's fg_use. Raises DbError on failure (rolled back).
void saveHeader(db::Connection &conn, const SaveRequest &r);

// Delete of a document without lines, its device freed and all eight counters rebuilt, in one
// transaction. Raises DbError.
void deleteDocument(db::Connection &conn, const Settings &s, int kind, const QString &invNo, const QString &device);
// A closed account back to open: device in use, fg_clear "1". Raises DbError.
void reopenDocument(db::Connection &conn, int kind, const QString &invNo, const QString &device);

// A line insert (autoKey 0) or update, with the header's four totals rewritten from the lines, in
// one transaction. Raises DbError.
void saveLine(db::Connection &conn, int kind, const front::BillLine &line, const QString &typeVat,
              shop::Money headerDiscount);
void deleteLine(db::Connection &conn, int kind, qint64 autoKey, const QString &invNo, const QString &typeVat,
                shop::Money headerDiscount);

// Received less sold (order1 stk_post 2 less invoice1 stk_post 1) of a product in the embedded file.
shop::Money stockBalance(db::Connection &conn, const QString &proNo);

// sale_no of the first staff row whose name equals the text ignoring case; "0" when none.
QString staffNoByName(db::Connection &conn, const QString &name);

// Messages of the window.
namespace msgs {
inline const QString confirmClose = QStringLiteral("ยืนยันการปิดบัญชี ?...");
inline const QString badDate = QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...");
inline const QString badTermEmpty = QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...");
inline const QString badStaff = QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ...");
inline const QString badTerm = QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้");
inline const QString noParty = QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ");
inline const QString cannotSave = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
inline const QString firstCaption = QStringLiteral("กำหนดเลขที่ใบสำคัญครั้งแรก");
inline const QString firstPrompt = QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001");
inline const QString firstNotNumber = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
inline const QString firstNotSix = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
inline const QString numberUnusable =
    QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
inline const QString noEdit = QStringLiteral("ไม่มีรายการให้แก้ไข...");
inline const QString confirmDelete1 = QStringLiteral(
    "การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
inline const QString hasLines = QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
inline const QString confirmDelete2 = QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
inline const QString lockOther =
    QStringLiteral("ไม่สามารถดำเนินการในขณะนี้ได้ อาจมี USER อื่นกำลัง Lock ข้อมูลอยู่ กรุณาลองใหม่...");
inline const QString noStatus = QStringLiteral("ไม่มีรายการให้ปรับสถานะ...");
inline const QString inUse = QStringLiteral("มีการใช้งานอยู่ ไม่สามารถทำรายการได้...");
inline const QString confirmReopen =
    QStringLiteral("ยืนยันการปรับสถานะ ปิดบัญชีไปแล้ว ให้เป็นสถานะ ยังใช้งานอยู่ .. ");
inline const QString notEnough = QStringLiteral("จำนวนไม่พอ...");
inline const QString noLineEdit = QStringLiteral("ไม่มีรายการแก้ไข...");
inline const QString noLineDelete = QStringLiteral("ไม่มีรายการลบ...");
inline const QString confirmLineDelete = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
inline const QString lineSaved = QStringLiteral("บันทึกข้อมูลเสร็จแล้ว...");
inline const QString badPaid = QStringLiteral("จำนวนเงินที่ชำระไม่ถูกต้อง...");
inline const QString partyNotFound = QStringLiteral("ไม่พบ รหัสลูกค้านี้..");
inline const QString noSupervisor = QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้...");
inline const QString unlocked =
    QStringLiteral("อนุญาติให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต...");
inline const QString noSet = QStringLiteral("ไม่มีเอกสารชุด สำหรับแบบพิมพ์นี้...");
} // namespace msgs

} // namespace work
