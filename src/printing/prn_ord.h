#pragma once
// The purchase document print windows on Letter paper: TfPrnORD3 prints a purchase order
// ("ใบสั่งซื้อ", kinds 5 and 6, tables tmpord and tmpord1) and TfPrnORD8 a purchase into stock
// ("ใบซื้อ - นำเข้า", kinds 3 and 4, tables order0 and order1). Both are the Letter sales form with
// the supplier (table supply) as the party; the purchase window always previews them.
//
// Element names in the page model:
//   page header  TitleTh TitleEn QRImage1 OfName OfAddress OfContact OfTaxId
//                PartyBox PartyDivider CapPartyNo PartyNo CapPartyName PartyName CapAddress PartyAdd1
//                PartyAdd2 CapRef RefOrder CapDate InvDate CapDocNo DocNo CapSale SaleNo CapCredit
//                CustCre CapDue DueDate HeadBox HeadProNo HeadName HeadQty HeadUnit HeadPrice
//                HeadDisc HeadAmount
//   detail       ProNo ProName Attrib1 Attrib2 ProQty ProUnit UnitPrice LineDisc Price
//   page footer  FooterRule AckLine PayCaption PayNote PayCash PayCard PayCheque CapSum Sum
//                CapDiscount Discount CapAfter AfterDiscount CapVat VatRate VatPercent Vat TotalBox
//                Words CapGrand GrandTotal SigParty RuleParty SigStaff RuleStaff SigCashier
//                RuleCashier SigManager RuleManager
#include "printing/print_header.h"

namespace printing {

// Titles and footer captions of a purchase form for one kind and variant.
struct PurchaseCaptions {
  bool known = false;       // a kind and variant the form prints (else: no title and no captions)
  QString titleTh, titleEn;
  bool vatCaption = false;  // "ภาษี [VAT]", the rate and "%"
  bool vatValues = false;   // the rate value and the VAT amount (even kinds)
  QString ack;              // acknowledgement line; empty: hidden
  QString partySignature;   // empty: the place is hidden
  QString managerSignature;
  bool paymentBlock = false;
};

enum class PurchaseForm { Order, StockIn };   // TfPrnORD3, TfPrnORD8

PurchaseCaptions purchaseCaptions(PurchaseForm form, int kind, int variant);

// What both purchase forms share: the layout, the before-print handler and the line bands.
class PurchaseDocumentForm : public DocumentForm {
  Q_OBJECT
protected:
  PurchaseDocumentForm(const QString &className, PurchaseForm form, const QString &headerTable,
                       const QString &lineTable);

  void resetLayout() override;
  DocumentRows loadRows() override;
  void setPage(const shop::Settings &settings) override;
  void setCaptions() override;
  void applyStationery(shop::Stationery paper) override;
  void applyDataAlone() override;
  void applyPlaces() override;
  void setParty() override;
  void placeLogo(bool logo) override;
  void setTotals() override;

private:
  void build();
  void QRBand2BeforePrint(report::BandEvent &e);

  PurchaseForm form_;
  DocumentSql sql_;
};

} // namespace printing

class TfPrnORD3 : public printing::PurchaseDocumentForm {
  Q_OBJECT
public:
  explicit TfPrnORD3(QWidget *parent = nullptr);
};

class TfPrnORD8 : public printing::PurchaseDocumentForm {
  Q_OBJECT
public:
  explicit TfPrnORD8(QWidget *parent = nullptr);
};
