#pragma once
// Shared by every document print window and service slip of src/printing (the sales forms
// TfPrnDO8, TfPrnDO9, TfprnDO4s, TfPrnDO9s, the purchase forms and the slips): the hidden print
// host and the document form base, the document's rows, the establishment header lines, the
// document number, ComputeTotals, the amount in words, the logo rule, the margins and the pieces
// common to the Letter page. Keep changes additive: several forms use it.
//
// A print window is a hidden QWidget registered with VELMORA_REGISTER_WINDOW and derived from
// PrintHost. It takes its PrintRequest from the dispatch (or, created by class name alone, from
// the program-wide print values) and app_path when it is created, opens its own connection when its
// report starts,
// and is released once the preview has closed or printing has ended. The dispatch (print_dispatch.h)
// creates one by class name and previews or prints PrintHost::mainReport().
#include "platform/db.h"
#include "platform/report/report.h"
#include "shop/totals.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace printing {

// The typefaces of the document forms: captions in EucrosiaUPC and values in CordiaUPC, 14 points.
inline const report::Font kLabel(QStringLiteral("EucrosiaUPC"), 14);
inline const report::Font kValue(QStringLiteral("CordiaUPC"), 14);
// The caption of the VAT place in the totals.
inline const QString kVatCaption = QStringLiteral("ภาษี [VAT]");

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

// What a print is asked for: the document, its kind (1 to 8, odd without VAT, even with VAT), the
// variant of its form (0 document set, 1 delivery note, 2 receipt or tax invoice) and the table
// or room it was printed for. The dispatch builds one and passes it to the form it creates; a
// form created by class name alone takes the program-wide print values as they stand.
struct PrintRequest {
  QString docNo;
  int kind = 0;
  int variant = 0;
  QString placeNo;
  static PrintRequest fromGlobals();
};

class PrintHost : public QWidget {
  Q_OBJECT
public:
  explicit PrintHost(const QString &className, QWidget *parent = nullptr);
  ~PrintHost() override;
  // The one report of the window (QuickRep1, QrWork_Page, ...).
  virtual report::Report &mainReport() = 0;
  const PrintRequest &request() const { return request_; }
  // The request of this print (before its report runs).
  void setRequest(const PrintRequest &r) { request_ = r; }
  // The working folder (logo.bmp, pictures), as the program started.
  const QString &appPath() const { return appPath_; }
  // The window's own connection (Database1), opened with the program-wide connection string on
  // first use.
  db::Connection &database();

protected:
  // On mainReport(), by name (a name the layout has not: nothing): show or hide elements, set the
  // text of a label.
  void vis(const QString &name, bool shown);
  void visAll(const QStringList &names, bool shown);
  void setText(const QString &name, const QString &text);
  // The establishment lines of the page header (OfName, OfAddress, OfContact, OfTaxId) from the
  // settings row; see establishmentContact for telLeadingBlank.
  void setEstablishmentLines(const report::Row &settings, bool telLeadingBlank);
  // InvDate and DueDate from the document's header; hide_date "0" leaves both unprinted.
  void setDocumentDates(const report::Row &header, const report::Row &settings);
  // The Letter page on pre-printed paper (line1 "0"): no frames, headings, total captions, "%" or
  // signature rules; the titles and the establishment lines print.
  void letterPreprintedPaper();
  // The Letter page of variant 0, the data alone for a pre-printed set: no frames, headings,
  // total captions, "%", titles, acknowledgement line, signatures or payment block.
  void letterDataAlone();
  // The name line on the Letter page: beside the logo, or at the left edge when line4 is "0" (no
  // logo).
  void placeLetterName(const QString &line4);

  PrintRequest request_;
  QString appPath_;

private:
  std::unique_ptr<db::Connection> Database1;
};

// Every row of a select on the connection, with one bound parameter (empty name: none).
report::RowSet selectRows(db::Connection &conn, const QString &sql, const QString &param = {},
                          const QVariant &value = {});

// The four data sources of a document form.
struct DocumentRows {
  report::RowSet header;    // Query1: zero or one row
  report::RowSet lines;     // Query2
  report::RowSet party;     // Query3: the customer or supplier of the header's cust_no
  report::RowSet settings;  // queryOf: the settings row
  report::Row h() const { return report::Row(&header, 0); }
  report::Row p() const { return report::Row(&party, 0); }
  report::Row s() const { return report::Row(&settings, 0); }
};

struct DocumentSql {
  QString header;   // with :mInv_No
  QString lines;    // with :mInv_No
  QString party;    // with :mCust_No
  static DocumentSql sales();      // invoice, invoice1 (pro_type, auto order), customer
};

DocumentRows loadDocument(db::Connection &conn, const DocumentSql &sql, const QString &docNo);

// "ABCD1000045" prints as "ABCD-1-000045" (characters 1 to 4, "-", 5, "-", 6 to 11).
QString documentNumberText(const QString &docNo);

// The establishment lines of the page header.
QString establishmentAddress(const report::Row &settings);   // of_add1, of_add2, of_add4, of_zip, each + " "
// " Tel. ", " Fax. ", " Email : " parts of the filled values; the half-Letter forms start the
// telephone part without its leading blank.
QString establishmentContact(const report::Row &settings, bool telLeadingBlank = true);
QString taxIdLine(const report::Row &settings);              // empty without of_taxid

// The party address of the Letter forms: line 1 and line 2.
QString partyAddressLine1(const report::Row &party);
QString partyAddressLine2(const report::Row &party);
// The one-line party address of the half-Letter forms.
QString partyAddressOneLine(const report::Row &party);

using shop::isVatKind;

// The document's totals recomputed from its stored lines by the shop's totals rule: total (the
// "รวมเงิน" sum), discount (the bill discount, odd kinds), afterDiscount(), tax (the VAT, even
// kinds) and sum_total (the grand total).
using Totals = shop::BillTotals;
Totals ComputeTotals(const report::RowSet &lines, int kind, shop::VatStyle vat, double billDiscount);

// A document form (the sales and purchase forms): the one report QuickRep1, laid out by the form
// when it is created and filled by its QuickRep1BeforePrint at every print, and what the last
// render read. The window is released once its preview or print is done.
class DocumentForm : public PrintHost {
  Q_OBJECT
public:
  report::Report &mainReport() override { return QuickRep1; }
  report::Report QuickRep1;
  // What the last render read (tests and the dispatch).
  const Totals &totals() const { return totals_; }

public Q_SLOTS:
  virtual void QuickRep1BeforePrint() = 0;

protected:
  DocumentForm(const QString &className, const QString &reportName);

  int kind_ = 0;
  int variant_ = 0;
  DocumentRows rows_;
  Totals totals_;
};

// "<" + the Thai baht words of the amount formatted with the mask + ">".
QString amountInWords(double amount, const QString &mask = QStringLiteral("#######0.00"));

// "##,###,##0.00"
QString money(double amount);

// The logo rule: the picture is read only when line4 is not "0"; a shown logo that cannot be
// read raises AppError (and stops the print). line4 "0" clears and hides the picture.
void applyLogo(report::Picture *logo, const QString &appPath, const QString &line4);

// Bottom margins: 12.5 - prn_top on Letter paper and slips, 22 - prn_top on half-Letter paper,
// never below 0.
double letterBottomMargin(double prnTop);
double halfLetterBottomMargin(double prnTop);

// A label shown with the text, or hidden.
void setShown(report::Element *e, bool shown);

} // namespace printing
