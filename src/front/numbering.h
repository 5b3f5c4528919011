#pragma once
// Document numbers of the ordering screen's bills: the temporary number of a new bill, the head
// of a kind, the counter of table que, and the next number.
//
// A number is prefix (4) + kind digit + six ASCII digits, at most 11 characters. The running part
// and a typed first number must be exactly six ASCII digits; past 999999 there is no next number.
//
// How it is used:
//   - The new-bill routine shows newTempBillNo() in the number box.
//   - The header save (header_save.h) calls planNumber() before its transaction: it reads the
//     counter and, when the counter's head is not the kind's head (empty counter, changed prefix),
//     the plan needs the first number; the window asks it in the input box
//     "กำหนดเลขที่ใบสำคัญครั้งแรก" (dlg::InputBox, Cancel gives "000001") and takeFirstNumber()
//     checks what was typed. Inside the transaction it calls
//     takeNumber(), which reads the counter again under the write lock (so two workstations never
//     take the same number), builds the number and writes it to que; the bill insert follows.
//     A failed transaction leaves the counter as it was.
#include "platform/errors.h"
#include "shop/document_heads.h"

#include <QString>
#include <QStringList>

namespace db { class Connection; }
namespace heads { struct Prefixes; }

namespace front {

// "TEMP" followed by a random whole number 0 to 999998, without leading zeros.
QString newTempBillNo();
// prefix11 + "1" for kind 1, prefix12 + "2" for kind 2.
QString billHead(const shop::Prefixes &prefixes, int billKind);
// "que_res_n" for kind 1, "que_res_v" for kind 2.
QString counterColumn(int billKind);
// The counter of the kind from the first row of que; empty without a row.
QString readNumberCounter(db::Connection &conn, int billKind);

// The increment of a counter: its head + running part + 1, left-filled to six digits. Empty when
// the running part is not six ASCII digits or is 999999.
QString incrementNumber(const QString &counter);

struct NumberPlan {
  QString head;
  bool number_ok = false;
  bool first_number_asked = false;
  QString first_number;     // as typed (six digits when number_ok)
  QString next_number;      // the number as computed before the transaction (shown, not binding)
  QStringList messages;     // the first-number and number messages, in order
  // The counter does not carry the family's head (an empty counter, a changed prefix): the user
  // is to be asked for the first number ("กำหนดเลขที่ใบสำคัญครั้งแรก") before the plan can be used.
  bool needs_first_number = false;
};

// Before the transaction, without asking: reads the counter; a counter of another head gives a
// plan that needs its first number (takeFirstNumber).
NumberPlan planNumber(db::Connection &conn, const QString &head, const QString &counterColumn);
// The first number as the user typed it (Cancel gives "000001"): checked, with its messages.
void takeFirstNumber(NumberPlan &plan, const QString &typed);

// Before the transaction: planNumber, and the first number asked in the input box when the plan
// needs one (the windows' step; save_questions.cpp).
NumberPlan prepareNumber(db::Connection &conn, const QString &head, int billKind);
// The same for any counter column of que (the trade documents' que_inv_n .. que_quo_v).
NumberPlan prepareNumber(db::Connection &conn, const QString &head, const QString &counterColumn);

// Inside the transaction: the number the bill gets. Reads the counter again (locking the row on a
// server); when it now carries the head, the next number follows it; otherwise the plan's first
// number is used. Writes the number into the kind's counter in the rows whose que_srv_n is "0".
// Raises DbError when no number can be given (the counter moved past 999999 meanwhile).
QString takeNumber(db::Connection &conn, const NumberPlan &plan, int billKind);
QString takeNumber(db::Connection &conn, const NumberPlan &plan, const QString &counterColumn);

// Raised by takeNumber() when the counter reached 999999 meanwhile.
class NumberExhausted : public DbError {
public:
  NumberExhausted() : DbError(QStringLiteral("no further document number")) {}
};

} // namespace front
