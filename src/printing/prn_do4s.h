#pragma once
// The half-Letter sales document forms (8.5 x 5.5 in): TfprnDO4s (bill layout "2", a line-number
// column) and TfPrnDO9s (layout "0", a product-code column). Both print one bill of
// invoice/invoice1 with the establishment header, one party address line, the totals and the
// amount in Thai words.
//
// Element names of the page model (tests read them):
//   page header: QRImage1, OfName, OfAddress, OfContact, OfTaxId, TitleTh, CapDocNo, DocNo,
//     CapDate, InvDate, RuleTop, Divider, CapPartyName, PartyName, CapAddress, PartyAddress,
//     CapCredit, CustCre, CapDue, DueDate, RuleHead1, RuleHead2, HeadLineNo (TfPrnDO9s:
//     HeadProNo), HeadName, HeadQty, HeadUnit, HeadPrice, HeadDisc, HeadAmount
//   detail: LineNo (TfPrnDO9s: ProNo), ProName, ProQty, ProUnit, UnitPrice, LineDisc, Price
//   page footer: RuleFoot1, RuleFoot2, CapSum, Sum, CapDiscount, Discount, CapNet, NetValue (never
//     printed), CapVat, VatRate, VatPercent, Vat, CapGrand, GrandTotal, Words, SigCashier,
//     RuleCashier, SigParty, RuleParty
#include "printing/print_header.h"

namespace printing {

struct HalfLetterCaptions {
  QString title;                 // empty: none
  bool vatCaption = false;       // "ภาษี [VAT]"
  bool percent = false;          // the "%" after the rate
  QString partyCaption;          // "ชื่อลูกค้า" or "ผู้ขาย"
  QString cashierCaption, partySignature;   // empty: none
};
HalfLetterCaptions halfLetterCaptions(int kind, int variant, bool do9s);

class HalfLetterSalesForm : public DocumentForm {
  Q_OBJECT
protected:
  HalfLetterSalesForm(const QString &className, bool do9s);

  void setPage(const shop::Settings &settings) override;
  void setCaptions() override;
  void applyStationery(shop::Stationery paper) override;
  void applyDataAlone() override;
  void applyPlaces() override;
  void setEstablishment(const shop::Settings &settings) override;
  void setParty() override;
  void placeLogo(bool logo) override;
  void setTotals() override;

private:
  void build();

  bool do9s_;
};

class TfprnDO4s : public HalfLetterSalesForm {
  Q_OBJECT
public:
  TfprnDO4s() : HalfLetterSalesForm(QStringLiteral("TfprnDO4s"), false) {}
};

class TfPrnDO9s : public HalfLetterSalesForm {
  Q_OBJECT
public:
  TfPrnDO9s() : HalfLetterSalesForm(QStringLiteral("TfPrnDO9s"), true) {}
};

} // namespace printing

using printing::TfprnDO4s;
using printing::TfPrnDO9s;
