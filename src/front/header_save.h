#pragma once
// Saving the bill header in its three forms: close (call type 0), save on the new-sales screen
// (1), save on the closed-bills screen (2). Each runs the checks in their order, then one
// transaction that takes the number (add mode), inserts or updates the invoice row and sets the
// use flag of the bill's table.
//
// How the screen calls it:
//   HeaderInput in;                       // the boxes and values as they stand
//   in.callType = saleMode == "1" ? 1 : 2;   (0 from "ชำระทันที" on the payment page)
//   in.headerMode = header_mode; in.tableBox = ComboBox2->currentText(); ... (see the fields)
//   HeaderSaveResult r = saveHeader(conn, bill, in, ctx);   // bill: the screen's BillHeader
//   showMessages(r.messages); if (!r.focus.isEmpty()) focus that box;
//   if (r.ok()) { bill = r.bill; SetScreenState(5); reload lists (r.savedPlace); ... }
//   else nothing changes on screen (header mode, boxes, buttons), and the user may save again.
// saveHeaderRecord shows no box: before any write it returns the question to ask (the close's
// "ยืนยันการปิดบัญชี ?...", in add mode the first number of the family); saveHeader asks it and
// saves again with the answer, No giving Cancelled. No box is shown while the transaction is open.
//
// The typed customer code must already be resolved into the front_cust_* values by the screen
// (a code that differs from front_cust_no is looked up as Enter does, and "ไม่พบ รหัสลูกค้านี้.."
// stops the save there).
#include "front/bill_store.h"
#include "front/front_messages.h"
#include "front/numbering.h"
#include "shop/document_heads.h"
#include "shop/totals.h"

#include <QString>
#include <optional>

namespace db { class Connection; }

namespace front {

// The screen's settings copies that the save needs (read once at first activation).
struct ScreenSettings {
  int billKind = 1;              // 1 or 2
  shop::VatStyle vat = shop::VatStyle::OnTop;   // settings type_vat
  QString vatCode = QStringLiteral("0");         // type_vat as stored: the v_status a saved line copies
  bool timed = false;            // settings timmer "1": the pickers give the period
  shop::Prefixes prefixes;       // for the head of the kind
  QString ofNo;                  // cfg_of_no
  QString saleMode = "1";        // the screen's sale mode
};

struct HeaderInput {
  int callType = 1;              // 0 close, 1 new-sales save, 2 closed-bills save
  QString headerMode;            // "add", "edit", "normal"
  QString tableBox;              // ComboBox2 text
  QString dateBox;               // DBEdit1
  QString termBox;               // ComboBox1
  QString staffBox;              // ComboBox3
  QString custCodeBox;           // Edit2
  QString referenceBox;          // DBEdit3
  QString discountBox;           // DBEdit6
  // The customer as taken (picker, customer page, Enter in the code box).
  QString front_cust_no, front_cust_name, front_cust_card, front_cust_birth;
  double front_cust_com = 0;
  // The four pickers (used when timmer is "1"): Buddhist-era date texts and "HH:mm:ss".
  QString beginDate, endDate, beginTime, endTime;
  // Payment values for the close (cash, pay_method, pay_detail as confirmed on the payment page).
  bool setPayment = false;
  shop::Money cash;
  int pay_method = 0;
  QString pay_detail;
  // The amount to pay that the payment page showed. When set, the close is refused (amountChanged)
  // if the bill's lines as stored now give another net total: a dish added or removed meanwhile
  // on another workstation is not closed unpaid.
  std::optional<shop::Money> amountShown;
  // The answers to the save's questions, once asked (saveHeaderRecord returns the question
  // instead): the close confirmed, the first number typed.
  bool closeConfirmed = false;
  std::optional<QString> firstNumber;
};

struct HeaderSaveResult : SaveResult {
  BillHeader bill;               // the record as saved (on Saved)
  QString savedPlace;            // the trimmed table box
  int effectiveCallType = 1;     // 2 when a closed bill was saved from the new-sales screen
  bool amountChanged = false;    // the close was refused: the stored lines give another amount
  // The question the window is to ask before the save can go on (outcome Cancelled, nothing
  // written): "ยืนยันการปิดบัญชี ?..." or the first number of the family.
  enum class Question { None, ConfirmClose, FirstNumber } ask = Question::None;
};

// What the checks settle for the fill and the write.
struct HeaderPlan {
  int callType = 1;              // the effective call type
  bool adding = false, editing = false;
  QString place;                 // the bill's table (the trimmed box, or the stored bill's own)
  QString useFlag;               // fg_use the table takes
  shop::Money billDiscount;      // the discount box as a number
  NumberPlan number;             // adding: the number the bill is to take
};

// The three steps of the save. The checks read but never write: false with the message, the box
// to focus or the question in r when the save cannot go on. The fill gives the record the boxes
// make of the bill. The write runs the one transaction (number, lock, totals from the stored
// lines, the invoice row, the table's use flag) and sets r's outcome.
bool checkHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &in, const ScreenSettings &s,
                 HeaderSaveResult &r, HeaderPlan &p);
BillHeader fillHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &in, const ScreenSettings &s,
                      const HeaderPlan &p);
void writeHeader(db::Connection &conn, const BillHeader &bill, BillHeader record, const HeaderInput &in,
                 const ScreenSettings &s, const HeaderPlan &p, HeaderSaveResult &r);

// The save itself (the three steps): no box is shown; a question to ask comes back in ask.
HeaderSaveResult saveHeaderRecord(db::Connection &conn, const BillHeader &bill, const HeaderInput &in,
                                  const ScreenSettings &s);
// The save as the windows run it: saveHeaderRecord, asking each question it returns and saving
// again with the answer (save_questions.cpp).
HeaderSaveResult saveHeader(db::Connection &conn, const BillHeader &bill, const HeaderInput &in,
                            const ScreenSettings &s);

// The sale_no of the first staff row whose sale_name equals the name without regard to case;
// "0" when there is none.
QString staffNumber(db::Connection &conn, const QString &staffName);

// The billing-note key: "0" + the year's last two digits of due_date + the month of the due-date
// box + the kind digit of inv_no + cust_no.
QString billingKey(const QString &dueDate, const QString &dueDateBox, const QString &invNo,
                   const QString &custNo);

} // namespace front
