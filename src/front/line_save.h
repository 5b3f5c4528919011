#pragma once
// Accepting and saving an order line, and deleting one. The line and the bill's recomputed
// totals are written in one transaction; a failure rolls back both.
//
// How the screen calls it (OK "ตกลง" / keypad ENTER):
//   LineInput in;   in.lineMode = line_mode; in.line = the panel record (pro_no, pro_name,
//                   pro_group, pro_type, com_price, cut_stock, stk_post, earn, of_no, auto, ...);
//                   the boxes as typed (qtyBox = Edit5, availableBox = Edit1, discountBox = Edit6,
//                   priceBox = Edit10, unitBox = Edit7, attribBox = DBEdit17, freeNameBox = Edit8,
//                   codeBox = MaskEdit1), kitchenState = RadioGroup6 index, productFound,
//                   productTaxRate, availableQty, qtyBeforeEdit.
//   LineBill bill;  the loaded bill: inv_no, inv_date (the date box), accessory_no (the bill's
//                   table), fg_clear as loaded, cust_no (front_cust_no), and the discount box.
//   LineSaveResult r = acceptItem(conn, in, bill, settings);
//   showMessages(r.messages); focus r.focus;
//   on Saved: show r.saved in the lines and r.totals; add mode: prepare the next line, else close the panel.
//   on Refused/Failed: the panel stays open with its values.
// A bill closed, reopened or deleted by another workstation since it was loaded is not written:
// Failed with the lock text, nothing half-written.
//
// Deleting the current line ("ลบ", after the screen asked "ต้องการลบข้อมูลนี้ ?" and the edit
// permission was checked): deleteBillLine(); on Failed the lock text is shown and the screen
// reopens the lines and totals (r.lines, r.totals hold them).
#include "front/bill_store.h"
#include "front/front_messages.h"
#include "front/header_save.h"

#include <QString>
#include <vector>

namespace db { class Connection; }

namespace front {

struct LineInput {
  QString lineMode;              // "add" or "edit"; any other writes no line
  BillLine line;                 // the panel record
  bool productFound = false;     // product_found "1"
  double productTaxRate = 0;     // tax_rate of the product loaded in the panel
  shop::Money availableQty;      // available_qty
  shop::Money qtyBeforeEdit;     // qty_before_edit
  int kitchenState = 0;          // RadioGroup6: 0 ordered, 1 kitchen, 2 served
  QString codeBox, qtyBox, availableBox, unitBox, priceBox, discountBox, attribBox, freeNameBox;
  QString clockTime;             // the clock's "HH:mm:ss" (empty: now)
};

struct LineBill {
  QString inv_no;
  QString inv_date;              // the bill's date box
  QString accessory_no;          // the bill's table
  QString fg_clear;              // the state the bill had when it was loaded
  QString cust_no;               // front_cust_no
  QString discountBox;           // DBEdit6, for the kind-1 bill discount
};

struct LineSaveResult : SaveResult {
  BillLine saved;                // the line as written (with its auto key)
  // A failed delete: the bill's lines as they stand after the rollback, auto order. A save or
  // delete that succeeded leaves it empty (the screen changes the one line it saved or deleted).
  std::vector<BillLine> lines;
  BillTotals totals;             // the totals written to the header
  int lineCount = 0;             // the bill's lines after a save or delete that succeeded
};

// The acceptance of the line (stock check, number checks), then saveLine().
LineSaveResult acceptItem(db::Connection &conn, const LineInput &in, const LineBill &bill,
                          const ScreenSettings &s);
// The line save alone: fills the line from the boxes, then one transaction of the line and the
// header totals summed over the stored lines.
LineSaveResult saveLine(db::Connection &conn, const LineInput &in, const LineBill &bill,
                        const ScreenSettings &s);
// Deletes one line and rewrites the totals, in one transaction.
LineSaveResult deleteBillLine(db::Connection &conn, qint64 autoKey, const LineBill &bill,
                              const ScreenSettings &s);

// The kind-1 bill discount of the discount box: a number, or 0 for an empty or non-numeric text.
shop::Money billDiscountOf(const QString &discountBox);
// True when the text reads as a number (sign, digits, "." decimals), without showing anything.
bool isNumber(const QString &text);

} // namespace front
