#pragma once
// The service slips: the short bill of the ordering screen (and of the older entry form) printed in
// a narrow column for a slip printer. Four windows, chosen by the bill layout setting:
//   TrWork_Page        every line of the bill, one row per line
//   TrWork_Page_Sum    every line, one row per run of consecutive lines of one product
//   TrWork_Detail      the lines outside product group "4", one row per line
//   TrWork_Detail_Sum  the lines outside product group "4", one row per run
// None of them is a tax invoice. Each takes its print request when it is created and reads its
// rows through its own connection, by default to the main database; the older entry form names
// its own database with useConnection().
//
// Element names in the page model:
//   title (page header on TrWork_Detail_Sum)  QRImage1 Title PlaceNo InvNo InvDate TimeLine OfName
//       OfTel OfTaxId CapCustomer CustName RuleTop HeadQty HeadName HeadAmount RuleBottom NoteTop
//   rows         Qty ProName Amount
//   totals (page footer on the Page slips, summary on the Detail slips)  TotalRule CapSum Sum
//       CapDiscount Discount CapGrand GrandTotal TotalRule2 NoteBottom CapStaff StaffRule SaleNo
#include "printing/print_header.h"

#include <memory>

namespace printing {

enum class SlipLayout { Page, PageSum, Detail, DetailSum };

// The slip's title for a kind and variant (empty for the kinds other than 1 and 2 and variant 0).
QString slipTitle(int kind, int variant);

// The rows a slip prints from its lines (in pro_type, auto order): one per line, or one per run of
// consecutive lines with the same pro_no (a line without a product code is a row of its own; a run
// shows its first line's name and the sums of its quantities and stored totals).
report::RowSet slipRows(const report::RowSet &lines, bool grouped);

// The slip printer's font, and the note of a slip that is no tax invoice.
inline const report::Font kSlipFont(QStringLiteral("CordiaUPC"), 11, true);
inline const QString kSlipNote = QStringLiteral("*** ไม่ใช่ใบกำกับภาษี");

// What every slip of the slip printer shares (these service slips and the kitchen order slips):
// the window title and page " ใบใช้บริการ" (215.9 x 165.1 mm, printed when empty, in the slip
// font), the margins from the settings at every print, the establishment's name, telephone and
// tax identification lines, the customer's name, and the dates printed as they are stored.
class SlipForm : public DocumentForm {
  Q_OBJECT
protected:
  SlipForm(const QString &className, const QString &reportName);
  void setSlipPage();

  void setPage(const shop::Settings &settings) override;
  void setEstablishment(const shop::Settings &settings) override;
  void setParty() override;
  void setDates(const shop::Settings &) override {}
};

class ServiceSlip : public SlipForm {
  Q_OBJECT
public:
  SlipLayout layout() const { return layout_; }
  // Reads the slip's rows through a connection to this database in place of the main one.
  void useConnection(const QString &connString);

protected:
  ServiceSlip(const QString &className, const QString &reportName, SlipLayout layout);

  DocumentRows loadRows() override;
  void setCaptions() override;
  void setTotals() override;
  report::RowSet printedRows() override;

private:
  bool detailSlip() const { return layout_ == SlipLayout::Detail || layout_ == SlipLayout::DetailSum; }
  bool grouped() const { return layout_ == SlipLayout::PageSum || layout_ == SlipLayout::DetailSum; }
  void build();
  db::Connection &conn();

  SlipLayout layout_;
  QString connString_;
  std::unique_ptr<db::Connection> own_;
};

} // namespace printing

class TrWork_Page : public printing::ServiceSlip {
  Q_OBJECT
public:
  explicit TrWork_Page(QWidget *parent = nullptr);
  report::Report &QrWork_Page() { return QuickRep1; }
};

class TrWork_Page_Sum : public printing::ServiceSlip {
  Q_OBJECT
public:
  explicit TrWork_Page_Sum(QWidget *parent = nullptr);
  report::Report &QrWork_Page_Sum() { return QuickRep1; }
};

class TrWork_Detail : public printing::ServiceSlip {
  Q_OBJECT
public:
  explicit TrWork_Detail(QWidget *parent = nullptr);
  report::Report &QrWork_Detail() { return QuickRep1; }
};

class TrWork_Detail_Sum : public printing::ServiceSlip {
  Q_OBJECT
public:
  explicit TrWork_Detail_Sum(QWidget *parent = nullptr);
  report::Report &QrWork_Detail_Sum() { return QuickRep1; }
};
