#pragma once
// The billing-note prints. Each print window takes, when it is created, what its billing window
// shows at that moment (the notes, the documents of the current note, the totals and the
// customer) and the establishment lines, fills its labels in its before-print handler, and frees
// itself once its preview has closed:
//   TprnBill1  the billing note "ใบวางบิล" of the current note (Letter)
//   TReceipt   the receipt "ใบเสร็จรับเงิน" of the current note, margins label_top_mm / label_left_mm
//   TrBillRE   the list of the customers' notes "รายงานการ วางบิล"
//   TrPbill1   the list of the suppliers' notes "รายงานรับ วางบิล"
#include "platform/report/report.h"
#include "shop/money.h"

#include <QString>
#include <QWidget>

namespace trade {

struct BillingPrintData {
  report::RowSet notes;       // p_bill, cust_no, cust_name, note_total
  report::RowSet documents;   // inv_no, inv_date, due_date, sum_total, fg_ok
  QString p_bill;             // the current note
  shop::Money noteTotal;
  qint64 notesTotal = 0;      // 1/10000 baht
  QString custName, custAddress;
  QString of_name, of_add1, of_add2, of_add4, of_zip, of_tel, of_fax, of_email;
  double topMm = 0, leftMm = 0;
  // The establishment values of the program-wide copies and the sticker margins.
  void takeEstablishment();
};

// The header lines of the note and the receipt (each value trimmed first).
QString establishmentNameLine(const BillingPrintData &d);
QString establishmentAddressLine(const BillingPrintData &d);
QString establishmentContactLine(const BillingPrintData &d);
// "เดือน " + the month of characters 4-5 of the note number + " พ.ศ. 25" + its characters 2-3.
QString noteMonthHeading(const QString &pBill);

class BillingPrint : public QWidget {
  Q_OBJECT
public:
  report::Report QuickRep1;
  const BillingPrintData &data() const { return data_; }

protected:
  BillingPrint(const QString &name, BillingPrintData data);
  BillingPrintData data_;
};

} // namespace trade

class TprnBill1 : public trade::BillingPrint {
  Q_OBJECT
public:
  explicit TprnBill1(trade::BillingPrintData data);
public Q_SLOTS:
  void prnBill1BeforePrint();
};

class TReceipt : public trade::BillingPrint {
  Q_OBJECT
public:
  explicit TReceipt(trade::BillingPrintData data);
public Q_SLOTS:
  void ReceiptBeforePrint();
};

class TrBillRE : public trade::BillingPrint {
  Q_OBJECT
public:
  explicit TrBillRE(trade::BillingPrintData data);
public Q_SLOTS:
  void rBillREBeforePrint();
};

class TrPbill1 : public trade::BillingPrint {
  Q_OBJECT
public:
  explicit TrPbill1(trade::BillingPrintData data);
public Q_SLOTS:
  void rPbill1BeforePrint();
};
