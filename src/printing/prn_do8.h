#pragma once
// The Letter sales document forms: TfPrnDO8 (bill layouts "1" and "8") and TfPrnDO9 (layout "3",
// a line-number column and a quantity total). Each prints one bill of invoice/invoice1 as a
// delivery note or invoice, a tax invoice, a receipt, or the data alone for a pre-printed set.
//
// Element names of the page model (tests read them):
//   page header QRBand1: TitleTh, TitleEn, QRImage1, OfName, OfAddress, OfContact, OfTaxId,
//     PartyBox, PartyDivider, HeadBox; captions CapPartyNo, CapPartyName, CapAddress, CapRef,
//     CapDate, CapDocNo, CapSale, CapCredit, CapDue; values PartyNo, PartyName, PartyAdd1,
//     PartyAdd2, RefOrder, InvDate, DocNo, SaleNo, CustCre, DueDate; column headings HeadProNo
//     (TfPrnDO9: HeadLineNo), HeadName, HeadQty, HeadUnit, HeadPrice, HeadDisc, HeadAmount
//   detail QRBand2: ProNo (TfPrnDO9: LineNo), ProName, Attrib1, Attrib2, ProQty, ProUnit,
//     UnitPrice, LineDisc, Price
//   page footer QRBand3: FooterRule, AckLine, PayCaption, PayNote, PayCash, PayCard, PayCheque,
//     CapSum, Sum, CapDiscount, Discount, CapAfter, AfterDiscount, CapVat, VatRate, VatPercent,
//     Vat, TotalBox, Words, CapGrand, GrandTotal, SigParty/RuleParty, SigStaff/RuleStaff,
//     SigCashier/RuleCashier, SigManager/RuleManager; TfPrnDO9 also CapQty, QtySum, QtyUnit
#include "printing/print_header.h"

namespace printing {

// What the titles and footer captions of one kind and variant are.
struct SalesCaptions {
  QString titleTh, titleEn;          // empty: no title
  bool vatCaption = false;           // "ภาษี [VAT]" and "%"
  bool vatValues = false;            // the rate value and the VAT amount
  bool sigParty = false, sigStaff = false, sigCashier = false, sigManager = false;
  bool payment = false;
  bool ack = false;                  // the acknowledgement line
};
// The Letter forms' table (do9: TfPrnDO9's "DELIVERY ORDER" for kind 1, variant 1).
SalesCaptions letterSalesCaptions(int kind, int variant, bool do9);

class LetterSalesForm : public DocumentForm {
  Q_OBJECT
protected:
  LetterSalesForm(const QString &className, bool do9);
  void QRBand2BeforePrint(report::BandEvent &e);

  void setPage(const shop::Settings &settings) override;
  void setCaptions() override;
  void applyStationery(shop::Stationery paper) override;
  void applyDataAlone() override;
  void setParty() override;
  void placeLogo(bool logo) override;
  void setTotals() override;

private:
  void build();

  bool do9_;
  SalesCaptions captions_;   // of this render's kind and variant
};

class TfPrnDO8 : public LetterSalesForm {
  Q_OBJECT
public:
  TfPrnDO8() : LetterSalesForm(QStringLiteral("TfPrnDO8"), false) {}
};

class TfPrnDO9 : public LetterSalesForm {
  Q_OBJECT
public:
  TfPrnDO9() : LetterSalesForm(QStringLiteral("TfPrnDO9"), true) {}
};

} // namespace printing

using printing::TfPrnDO8;
using printing::TfPrnDO9;
