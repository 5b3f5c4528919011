#pragma once
// The kitchen order slips of the ordering screen, in the narrow column of the service slips:
//   TrWork_Order      the lines of the bill ordered between two times (both ends included), no
//                     totals
//   TrWork_Order_All  every line of the bill, with its totals
// Hidden print windows (caption " ใบใช้บริการ"): each takes its print request (the bill, its
// kind, variant 1 and the place) and, for TrWork_Order, the two times the screen's order-slip
// panel shows then (setTimes) when it is created; it is released once its preview has closed or
// its print has ended.
//
// Times are compared as "HH:mm:ss" texts; a legacy time of 7 characters ("8:42:10"), stored or
// typed, is read with its leading zero. A range cannot span midnight.
//
// Element names in the page model: title QRImage1 Title PlaceNo NoteTop InvNo InvDate TimeLine
// OfName OfTel OfTaxId CapCustomer CustName RuleTop HeadQty HeadName HeadAmount RuleBottom; rows
// Qty ProName Amount Attrib; summary SumRule, and on TrWork_Order_All CapSum Sum CapDiscount
// Discount CapGrand GrandTotal TotalRule2.
#include "printing/work_page.h"

namespace front::slips {

// The order slip's lines query for a time range (bound :mInv_No, :pfrom, :pto).
QString rangeLinesSql();
// A time as the comparison reads it: a 7-character text gains its leading zero.
QString comparableTime(const QString &time);

class OrderSlip : public printing::SlipForm {
  Q_OBJECT
public:
  bool allLines() const { return all_; }
  void setTimes(const QString &from, const QString &to);

protected:
  OrderSlip(const QString &className, const QString &reportName, bool allLines);

  printing::DocumentRows loadRows() override;
  void setCaptions() override;
  void setTotals() override;

private:
  void build();
  bool all_;
  QString from_, to_;
};

} // namespace front::slips

class TrWork_Order : public front::slips::OrderSlip {
  Q_OBJECT
public:
  explicit TrWork_Order(QWidget *parent = nullptr);
  report::Report &QrWork_Order() { return QuickRep1; }
};

class TrWork_Order_All : public front::slips::OrderSlip {
  Q_OBJECT
public:
  explicit TrWork_Order_All(QWidget *parent = nullptr);
  report::Report &QrWork_Order_All() { return QuickRep1; }
};
