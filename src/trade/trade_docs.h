#pragma once
// The trade documents on the main database, without a window: the eight kinds and their tables,
// the header and line records with the column lists that every save writes, browsing a kind in
// number order, numbering and the header save, delete and the counter rebuild, the batch stock,
// the line save and delete with the header totals.
//
//   kind  header     lines       party     counter of que            stk_post of a moving line
//   1, 2  invoice    invoice1    customer  que_inv_n,  que_inv_v     1
//   3, 4  order0     order1      supply    que_ord_n,  que_ord_v     2
//   5, 6  tmpord     tmpord1     supply    que_quo2_n, que_quo2_v    3
//   7, 8  quotation  quotation1  customer  que_quo_n,  que_quo_v     4
// Odd kinds carry no VAT. A number is the kind's head (shop::head) and six digits.
//
// How the purchase window uses it: countDocuments / documentAt to browse, loadHeader / loadLines
// to show one document, prepareNumber (front/numbering.h) before saveHeader, saveLine and
// deleteLine for the lines; each write is one transaction and raises DbError when it fails.
#include "front/bill_store.h"
#include "front/numbering.h"
#include "shop/document_heads.h"
#include "shop/totals.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace db { class Connection; }

namespace trade {

struct KindInfo {
  QString header;    // header table
  QString lines;     // line table
  QString party;     // customer or supply
  QString counter;   // counter column of que
  double stkPost;    // stk_post of a line that moves stock
};
// Kinds 1 to 8 (any other value reads as kind 8).
const KindInfo &kindInfo(int kind);
// The window's kind from the seed of the menu: 1, 3, 5, 7 become the next even kind with have_vat
// "1"; any other seed stays.
int finalKind(int seed, const QString &haveVat);
using shop::isVatKind;
inline bool isPurchaseKind(int kind) { return kind == 3 || kind == 4; }
inline bool isSupplierKind(int kind) { return kind >= 3 && kind <= 6; }
// The head of a kind's numbers.
QString kindHead(const shop::Prefixes &p, int kind);

// The 33 header columns and 25 line columns in the order of their insert statements.
const QStringList &headerColumns();
const QStringList &lineColumns();

// A document header, one value per header column. Amounts are shop::Money; the VAT rate stays a
// percent and the marks (fg_bill, fg_money, fg_ok) whole numbers. A value of a column that the
// window does not set is written back as it was loaded (the kept columns).
struct Header {
  QString inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, ret_date;
  QString cust_no, cust_name, sale_no, sale_name, ref_order;
  double tax_rate = 0;   // percent
  shop::Money total;     // before VAT (even kinds) or the sum of the lines (odd kinds)
  shop::Money tax;
  shop::Money sum_total;
  QString due_date, get_bill;
  int fg_bill = 0;
  QString get_money;
  int fg_money = 0;
  QString money_ok;
  int fg_ok = 0;
  QString cust_cre;
  shop::Money cust_disc;   // the discount box at the save
  shop::Money earn;
  shop::Money discount;    // the bill discount in baht
  QString fp, fg_end, fg_bye;
};

// A document line, one value per line column plus its key. The quantity and the amounts are
// shop::Money; the line discount and the VAT rate are percents, earn is 1 on every new line and
// stk_post is the stock posting code (0 to 4).
struct Line {
  qint64 autoKey = 0;   // column auto; 0 for a line not stored yet
  QString inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, attrib, attrib2;
  shop::Money pro_qty;
  QString pro_unit;
  shop::Money unit_price;
  double earn = 0;
  QString warn_date;
  double discount = 0;   // percent
  QString v_status;
  shop::Money price;     // after the line discount
  shop::Money s_price;   // the batch's purchase price
  int fg_bill = 0;
  QString p_bill;
  double tax_rate = 0;   // percent
  shop::Money tax;
  shop::Money total;
  QString cut_stock;
  double stk_post = 0;   // stock posting code
};

// A header or line from column values by name (lower case; a text column reads NULL as "", a
// number column reads NULL or a text that is no number as 0), and the values as they are bound,
// in the order of the column lists.
Header headerFrom(const std::function<QVariant(const QString &column)> &valueOf);
Line lineFrom(const std::function<QVariant(const QString &column)> &valueOf);
std::vector<QVariant> headerValues(const Header &h);
std::vector<QVariant> lineValues(const Line &l);

// The number of the kind's documents, and the number at a position (0-based, number order).
int countDocuments(db::Connection &conn, int kind, const QString &head);
std::optional<QString> documentAt(db::Connection &conn, int kind, const QString &head, int position);
// The position of a number among the kind's documents (how many sort before it).
int positionOf(db::Connection &conn, int kind, const QString &head, const QString &invNo);

std::optional<Header> loadHeader(db::Connection &conn, int kind, const QString &invNo);
std::vector<Line> loadLines(db::Connection &conn, int kind, const QString &invNo);   // auto order

// The party row (customer or supply) by code.
struct Party {
  QString cust_no, cust_name, cust_card, cust_birth, cust_group, cust_cre;
  shop::Money cust_disc;
  QString cust_add1, cust_add2, cust_add4, cust_zip, cust_tel, cust_fax;
};
std::optional<Party> loadParty(db::Connection &conn, int kind, const QString &code);

// The staff number of the first staff row whose name equals the text ignoring case ("" if none).
QString staffNoOf(db::Connection &conn, const QString &name);

// Header save in one transaction. Add: the number is taken from the counter (takeNumber) and
// written into header "inv_no"; edit: the row of header's inv_no is rewritten, and a row that is
// gone (deleted on another workstation) raises DbError. Raises DbError on any failure.
void saveHeader(db::Connection &conn, int kind, Header &header, bool add, const front::NumberPlan &plan);

// Deletes the header row (the caller has checked that it has no lines).
void deleteHeader(db::Connection &conn, int kind, const QString &invNo);
// Sets every trade counter of que to the highest number of its kind ("" when none), and
// que_srv_n / que_srv_v to "0". Raises DbError.
void rebuildCounters(db::Connection &conn, const shop::Prefixes &p, const QString &installId);

// Stock of a product and batch: order1 stk_post 2 less invoice1 stk_post 1, both of that batch.
shop::Money batchStock(db::Connection &conn, const QString &proNo, const QString &batch);
// unit_price of the first stock-in line of the product and batch; 0 when none.
shop::Money batchPurchasePrice(db::Connection &conn, const QString &proNo, const QString &batch);
// True when a stock-in line of the product already carries the batch.
bool batchExists(db::Connection &conn, const QString &proNo, const QString &batch);

// The document totals from its stored lines (the one totals rule of the ordering screen, by the
// kind's parity: even kinds VAT by type_vat and no bill discount, odd kinds the bill discount).
front::BillTotals totalsOf(const std::vector<Line> &lines, int kind, const QString &typeVat, shop::Money billDiscount);

struct LineSave {
  bool add = true;
  QString lotDefault;   // kinds 3, 4 on add: the product's new default batch ("" keeps it)
  shop::Money billDiscount;
  QString typeVat;
};
// Inserts or updates the line, sets the product's lot_default (purchases, add) and rewrites the
// header totals, in one transaction. Returns the new totals; raises DbError.
front::BillTotals saveLine(db::Connection &conn, int kind, Line &line, const LineSave &how);
// Deletes the line and rewrites the header totals in one transaction; raises DbError.
front::BillTotals deleteLine(db::Connection &conn, int kind, const Line &line, shop::Money billDiscount,
                             const QString &typeVat);

} // namespace trade
