#pragma once
// The document forms (the sales forms TfPrnDO8, TfPrnDO9, TfprnDO4s, TfPrnDO9s and the purchase
// forms): the document's rows, its totals by the shop's rule, the element groups and header top of
// the Letter page, and the base DocumentForm with the steps that every form runs alike.
#include "printing/print_host.h"
#include "printing/print_page.h"
#include "printing/print_texts.h"
#include "shop/settings.h"
#include "shop/totals.h"
#include <QStringList>

namespace printing {

// The element groups of the Letter document page, as the sales forms TfPrnDO8 and TfPrnDO9 and
// the purchase forms TfPrnORD3 and TfPrnORD8 name them (a form without one of them skips it).
namespace letter {
inline const QStringList kFrames = {"PartyBox", "PartyDivider", "HeadBox", "FooterRule", "TotalBox"};
inline const QStringList kHeadings = {"CapPartyNo", "CapPartyName", "CapAddress", "CapRef",    "CapDate",
                                      "CapDocNo",   "CapSale",      "CapCredit",  "CapDue",    "HeadProNo",
                                      "HeadLineNo", "HeadName",     "HeadQty",    "HeadUnit",  "HeadPrice",
                                      "HeadDisc",   "HeadAmount"};
inline const QStringList kTotalCaptions = {"CapSum", "CapDiscount", "CapAfter", "CapVat", "CapGrand"};
inline const QStringList kTitles = {"TitleTh", "TitleEn"};
inline const QStringList kEstablishment = {"OfName", "OfAddress", "OfContact"};
inline const QStringList kSignatures = {"SigParty", "SigStaff", "SigCashier", "SigManager"};
inline const QStringList kRules = {"RuleParty", "RuleStaff", "RuleCashier", "RuleManager"};
inline const QStringList kPayment = {"PayCaption", "PayNote", "PayCash", "PayCard", "PayCheque"};
} // namespace letter

// The top of the Letter page header, the same on the sales and the purchase forms: the titles
// TitleTh and TitleEn, the logo QRImage1, the establishment lines OfName, OfAddress, OfContact and
// OfTaxId in the value font, and the party box PartyBox with its divider PartyDivider.
void addLetterHeaderTop(report::Band *header, const report::Font &value);

// The column headings over the Letter detail band, in the frame HeadBox at the foot of the page
// header: the code HeadProNo (or, with lineNumbers, HeadLineNo), HeadName, HeadQty, HeadUnit,
// HeadPrice, HeadDisc and HeadAmount, in bold captions.
void addLetterHeadings(report::Band *header, bool lineNumbers);

// The detail band QRBand2 of the Letter page, one per line, the same on the sales and the purchase
// forms: the code ProNo (or, with lineNumbers, the line number LineNo and a wider name), the name
// with its two attribute lines, the quantity, unit, unit price, line discount and stored amount.
report::Band *addLetterDetail(report::Report &r, const report::Font &value, bool lineNumbers);

// The four data sources of a document form.
struct DocumentRows {
  report::RowSet header;    // Query1: zero or one row
  report::RowSet lines;     // Query2
  report::RowSet party;     // Query3: the customer or supplier of the header's cust_no
  shop::Settings settings;  // queryOf: the settings row
  report::Row h() const { return report::Row(&header, 0); }
  report::Row p() const { return report::Row(&party, 0); }
};

struct DocumentSql {
  QString header;   // with :mInv_No
  QString lines;    // with :mInv_No
  QString party;    // with :mCust_No
  static DocumentSql sales();      // invoice, invoice1 (pro_type, auto order), customer
};

DocumentRows loadDocument(db::Connection &conn, const DocumentSql &sql, const QString &docNo);

using shop::isVatKind;

// The document's totals recomputed from its stored lines by the shop's totals rule: total (the
// "รวมเงิน" sum), discount (the bill discount, odd kinds), afterDiscount(), tax (the VAT, even
// kinds) and sum_total (the grand total).
using Totals = shop::BillTotals;
Totals ComputeTotals(const report::RowSet &lines, int kind, shop::VatStyle vat, shop::Money billDiscount);

// A document form (the sales and purchase forms and the service slips): the one report
// QuickRep1, laid out by the form when it is created and filled at every render, and what the
// last render read. The window is released once its preview or print is done.
//
// QuickRep1BeforePrint fills the page in one fixed order, the same for every form; the form
// fills the steps that differ through the hooks below, which the render calls in this order:
//   kind and variant from the request     resetLayout()
//   the rows (loadRows()); the logo, read only when it is shown
//   setPage()                              page units, paper and margins from the settings
//   the totals afresh from the stored lines; the document number
//   setCaptions()                          titles and captions by kind and variant
//   applyStationery()                      pre-printed or plain paper (line1)
//   applyDataAlone()                       variant 0 only: the data for a pre-printed set
//   applyPlaces()                          what follows from both (VAT and discount places)
//   setEstablishment()                     the establishment lines
//   setParty()                             the party block
//   placeLogo()                            where the lines beside the logo start
//   setTotals()                            the totals and the amount in words
//   setDates()                             the dates, unless the settings hide them
//   printedRows()                          the rows the detail band runs over
// A later step may undo what an earlier one set; the order is what makes the page.
class DocumentForm : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return QuickRep1; }
  report::Report QuickRep1;
  // What the last render read (tests and the dispatch).
  const Totals &totals() const { return totals_; }

public Q_SLOTS:
  virtual void QuickRep1BeforePrint();

protected:
  DocumentForm(const QString &className, const QString &reportName);

  virtual void resetLayout() {}
  // The header, lines, party and settings row; by default the sales document on database().
  virtual DocumentRows loadRows();
  virtual void setPage(const shop::Settings &) {}
  virtual void setCaptions() {}
  virtual void applyStationery(shop::Stationery) {}
  virtual void applyDataAlone() {}
  virtual void applyPlaces() {}
  // By default the Letter lines (setEstablishmentLines with the leading blank), the tax line shown.
  virtual void setEstablishment(const shop::Settings &settings);
  virtual void setParty() {}
  virtual void placeLogo(bool) {}
  virtual void setTotals() {}
  // By default setDocumentDates.
  virtual void setDates(const shop::Settings &settings);
  virtual report::RowSet printedRows() { return rows_.lines; }

  // The establishment lines of the page header (OfName, OfAddress, OfContact, OfTaxId) from the
  // settings row; see establishmentContact for telLeadingBlank.
  void setEstablishmentLines(const shop::Settings &settings, bool telLeadingBlank);
  // InvDate and DueDate from the document's header; without the dates (hide_date "0") both stay
  // unprinted.
  void setDocumentDates(const report::Row &header, const shop::Settings &settings);
  // The Letter page on pre-printed paper (line1 "0"): no frames, headings, total captions, "%" or
  // signature rules; the titles and the establishment lines print.
  void letterPreprintedPaper();
  // The Letter page of variant 0, the data alone for a pre-printed set: no frames, headings,
  // total captions, "%", titles, acknowledgement line, signatures or payment block.
  void letterDataAlone();
  // The name line on the Letter page: beside the logo, or at the left edge without it.
  void placeLetterName(bool logo);


  int kind_ = 0;
  int variant_ = 0;
  DocumentRows rows_;
  Totals totals_;
};

} // namespace printing
