#pragma once
// The bill tables of the ordering screen: the header record (table invoice) and the line record
// (table invoice1), and the statements that read and write them.
//
// How the screen uses it:
//   - A new bill starts from BillHeader::newBill() (every column reset, fg_clear "1"), and the
//     screen fills what the new-bill routine sets (inv_no := the temporary number, inv_date,
//     inv_type "2", fg_time "1", timer, tax_rate). Nothing of a bill shown before carries over.
//   - Loading a bill: openBill() reads the header, its lines (auto order), the staff row and the
//     customer row in one go and computes the totals to show; or loadHeader()/loadLines() alone.
//   - The header save (header_save.h) and the line save (line_save.h) call insertHeader(),
//     updateHeader(), insertLine(), updateLine() and writeTotals() inside their transactions;
//     the screen does not call them itself.
//   - insertHeader() writes all 49 columns of the header (so an insert resets every column the
//     record does not fill); updateHeader() writes the same columns but inv_no back from the
//     record, that is, what was loaded plus what the save changed.
// Every value is a bound parameter.
#include "shop/totals.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace front {

// One value per column of invoice, in the order of the insert statement.
struct BillHeader {
  QString inv_no;
  QString of_no;
  QString ret_no;
  QString ref_bill;
  QString p_bill;
  QString inv_type;
  QString inv_date;
  QString inv_time;
  QString accessory_no;
  QString date_begin;
  QString date_end;
  QString time_begin;
  double time_all = 0;         // seconds
  QString time_end;
  QString warn_date;
  QString ret_date;
  QString cust_no;
  QString cust_name;
  QString cust_card;
  QString cust_birth;
  QString sale_no;
  QString sale_name;
  QString ref_order;
  double tax_rate = 0;         // percent
  shop::Money total;
  shop::Money tax;
  shop::Money sum_total;
  shop::Money cash;
  QString due_date;
  QString get_bill;
  int fg_bill = 0;
  QString get_money;
  int fg_money = 0;
  QString money_ok;
  int fg_ok = 0;
  QString cust_cre;
  shop::Money cust_disc;
  shop::Money earn;
  shop::Money discount;
  double cust_com = 0;         // percent
  QString fp;
  QString fg_end;
  QString fg_bye;
  QString fg_clear;
  QString fg_expire;
  QString fg_time;
  QString timer;
  int pay_method = 0;
  QString pay_detail;
  // Read with the row, never written by the screen.
  int acc_index = 0;
  int book_id = 0;
  QString rem;

  // A new bill: every column empty or zero, fg_clear "1", fg_expire "0", inv_type "2".
  static BillHeader newBill();
  bool operator==(const BillHeader &) const = default;
};

// One value per column of invoice1 that the screen writes, plus the key.
struct BillLine {
  qint64 autoKey = 0;   // column auto; 0 for a line not stored yet
  QString of_no;
  QString inv_no;
  QString inv_date;
  QString inv_time;
  QString cust_no;
  QString pro_no;
  QString pro_name;
  QString pro_group;
  int pro_type = 0;
  QString accessory_no;
  QString attrib;
  QString attrib2;
  shop::Money pro_qty;
  QString pro_unit;
  shop::Money unit_price;
  shop::Money com_price;
  double earn = 0;             // 1 on every line the screen adds
  QString warn_date;
  double discount = 0;         // percent
  QString v_status;
  shop::Money price;
  shop::Money s_price;
  int fg_bill = 0;
  QString p_bill;
  double tax_rate = 0;         // percent
  shop::Money tax;
  shop::Money total;
  QString cut_stock;
  double stk_post = 0;         // stock direction code: 1 sold, 0 none
  QString per_no;
  QString fg_send;

  // The grid's kitchen-state text: "สั่ง", "ครัว", "ส่ง", or empty.
  QString msend() const;
  bool operator==(const BillLine &) const = default;
};

// The columns of the header insert (49) and of the line insert (31), in statement order.
const QStringList &headerColumns();
const QStringList &lineColumns();

// The four header amounts that every line change rewrites (the shop's totals rule).
using BillTotals = shop::BillTotals;
// The header amounts of the lines by the shop's totals rule, in the lines' order.
BillTotals billTotals(const std::vector<BillLine> &lines, int billKind, shop::VatStyle vat, shop::Money billDiscount);

// The same header amounts summed by the database over the stored lines of the bill (the line
// save and delete and the header save, inside their transaction): one row read, however long the
// bill; with the number of lines.
struct StoredTotals {
  BillTotals totals;
  int lines = 0;
};
StoredTotals storedTotals(db::Connection &conn, const QString &invNo, int billKind, shop::VatStyle vat,
                          shop::Money billDiscount);

// Reading.
std::optional<BillHeader> loadHeader(db::Connection &conn, const QString &invNo);
std::vector<BillLine> loadLines(db::Connection &conn, const QString &invNo);   // ordered by auto

// The staff and customer values that come with a loaded bill.
struct StaffInfo {
  QString sale_no;
  QString sale_name;
  double sale_com = 0;         // percent
  bool found = false;
};
struct CustomerInfo {
  QString cust_no, cust_name, cust_card, cust_birth, cust_group;
  QString cust_add1, cust_add2, cust_add3, cust_add4, cust_zip, cust_tel;
  QString cust_cre;
  shop::Money cust_disc;       // the bill discount in baht the picker hands over
  double cust_com = 0;         // percent
  bool found = false;
};
StaffInfo loadStaff(db::Connection &conn, const QString &saleNo);
CustomerInfo loadCustomer(db::Connection &conn, const QString &custNo);

// A loaded bill: header, lines, staff, customer and the totals to show (computed from the lines
// by the rule of totals.h with the value the discount box shows, the stored discount).
struct OpenedBill {
  BillHeader header;
  std::vector<BillLine> lines;
  StaffInfo staff;
  CustomerInfo customer;
  BillTotals totals;
};
// Empty optional when no bill has that number. Without withLines the lines and totals are left
// empty (the screen reads the lines once, for its grid, and computes the totals from them).
std::optional<OpenedBill> openBill(db::Connection &conn, const QString &invNo, int billKind,
                                   shop::VatStyle vat, bool withLines = true);

// The select list of a line ("auto", then the 31 columns of the insert, in that order), and a
// line from values in that order (valueAt(0) is auto).
QString lineSelectList();
BillLine lineFromValues(const std::function<QVariant(int)> &valueAt);
// The values of a line in that order, as the insert writes them.
std::vector<QVariant> lineValues(const BillLine &l);

// Writing (inside a transaction of the caller). Each raises DbError on failure.
void insertHeader(db::Connection &conn, const BillHeader &h);
// Rows changed. When requireFgClear is given, only a row still in that state is updated.
int updateHeader(db::Connection &conn, const BillHeader &h,
                 const std::optional<QString> &requireFgClear = std::nullopt);
// Returns the new line's auto key.
qint64 insertLine(db::Connection &conn, const BillLine &l);
int updateLine(db::Connection &conn, const BillLine &l);   // by auto, all but inv_no, inv_date, inv_time
int deleteLine(db::Connection &conn, qint64 autoKey);
int writeTotals(db::Connection &conn, const QString &invNo, const BillTotals &t);

} // namespace front
