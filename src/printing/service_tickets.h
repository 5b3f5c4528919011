#pragma once
// The line service tickets ("คูปองรับเงิน"): one line of the bill on the ordering screen, usually a
// service done by a member of staff, with the line's compensation amount com_price and a place
// for the staff member's signature. Nothing is written.
//   Tfprn_cupong1  half-Letter ticket: establishment header (with the logo when line4 is not
//                  "0"), place, period, the line under column headings, the amount in words
//   Tfprn_cupong2  narrow ticket for a roll printer, no logo
// Both take the bill of their print request (print_doc_no), coupon_print_key (the auto key of the line), cfg_accessory_name and
// app_path when they are created, and read the bill, the line and the settings row through the
// window's own connection with bound parameters. Neither prints bill totals.
//
// Element names in the page model:
//   Tfprn_cupong1  header  QRImage1 OfName OfAddress OfContact Title OfTaxId Rule1 PlaceLine
//                          CapCustNo CustNo CapCouponNo CouponNo PeriodLine CapDate InvDate Rule2
//                          HeadProNo HeadName HeadQty HeadUnit HeadPrice HeadDisc HeadAmount Rule3
//                  detail  ProNo ProName ProQty ProUnit UnitPrice Discount ComPrice
//                  footer  WordsRule1 AmountWords WordsRule2 CapStaff StaffRule CapReceiver
//                          ReceiverRule
//   Tfprn_cupong2  header  Title CapCouponNo CouponNo CapDate InvDate PlaceLine OfName OfAddress
//                          Rule1 HeadProNo ProNo CapName ProName Rule2
//                  summary PeriodFrom PeriodTo CapAmount Amount Rule3 CapStaff StaffRule
#include "printing/print_header.h"
#include "shop/settings.h"

namespace printing {

// The second ticket's address: trimmed of_add1, then each of of_add2, of_add4, of_zip that is
// not empty, after one blank.
QString ticketAddressShort(const shop::Settings &settings);

class ServiceTicket : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return QuickRep1; }
  report::Report QuickRep1;
  int lineKey() const { return key_; }

protected:
  ServiceTicket(const QString &className, bool roll);

private:
  void buildHalfLetter();
  void buildRoll();
  void beforePrint();
  QVariant lineValue(const char *field) const;

  bool roll_;
  int key_;
  QString placeWord_;
  QString groupName_;
  report::RowSet line_;   // the chosen line (zero or one row) as the last render read it
};

// The ordering screen's "พิมพ์คูปอง" on the loaded bill docNo: coupon_print_key := the line's auto
// key, then the ticket of
// line3 (0 Tfprn_cupong1, 1 Tfprn_cupong2) previewed ("0") or printed ("1"); any other layout or
// view prints nothing. A failed print shows the standard error box; false then, or when nothing ran.
bool printServiceTicket(const QString &docNo, int lineAuto, int couponLayout, shop::PrintView view);

} // namespace printing

class Tfprn_cupong1 : public printing::ServiceTicket {
  Q_OBJECT
public:
  explicit Tfprn_cupong1(QWidget *parent = nullptr);
};

class Tfprn_cupong2 : public printing::ServiceTicket {
  Q_OBJECT
public:
  explicit Tfprn_cupong2(QWidget *parent = nullptr);
};
