// Print dispatch of the ordering screen: the hand-off, the form by bill layout, preview or print by
// view1, the tax-invoice warning of the slip layouts, a missing logo, and a tax invoice as PDF.
#include "sales_print_util.h"

#include "core/window_registry.h"
#include "platform/dialogs.h"
#include "printing/print_dispatch.h"
#include "printing/prn_do8.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace salesprint;
using printing::DispatchSettings;

namespace {

// Each test starts with one customer, one bill of a single 107 line, and dialogs and reports
// recorded instead of shown. The bill is a member so that its number is set once, before the bill,
// its line and the hand-off all use it.
class PrintDispatch : public ShopFixture {
protected:
  void arrange() override {
    addCustomer(*shop, "0000001");
    bill.no = "BILL2000045";
    addBill(*shop, bill);
    addLine(*shop, bill.no, {"P1", "ข้าวผัด", 1, 107, 0, 107, 7});
    // PrintDocument takes no bill number, so the bill to print has to be named here first.
    globals().print_doc_no = bill.no;
    dlg::Script::begin();
    report::Capture::begin();
  }
  // No event loop runs between tests, so windows waiting for deferred deletion are flushed here;
  // otherwise they would live on into the next test and windows::instance could find them.
  void TearDown() override {
    report::Capture::end();
    dlg::Script::end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Bill bill;
};

// Which sales form a captured document came from: paper and first column tell them apart.
QString formOf(const report::Document &doc) {
  // Two yes/no facts give four answers: a sheet under 200 mm high with a LineNo column is
  // TfprnDO4s, a taller one without it is TfPrnDO8. Slip forms would also land on one of these
  // names, so pass sales forms only.
  const bool half = doc.paperMm.height() < 200;
  const bool lineNo = doc.find("LineNo") != nullptr;
  if (half) return lineNo ? "TfprnDO4s" : "TfPrnDO9s";
  return lineNo ? "TfPrnDO9" : "TfPrnDO8";
}

TEST_P(PrintDispatch, ChoiceSetsTheHandOff) {
  auto &g = globals();
  struct Case { const char *choice; const char *haveVat; int kind; int variant; };
  g.print_doc_variant = 5;
  // The kind follows have_vat alone, "0" to 1 and "1" to 2, while the variant follows the choice.
  // The starting 5 shows that the first case writes a value. The unknown choice "9" must come
  // last: it expects the 0 left by choice "2".
  for (const Case &c : {Case{"0", "0", 1, 1}, Case{"1", "1", 2, 2}, Case{"2", "0", 1, 0}, Case{"9", "1", 2, 0}}) {
    printing::setSaleHandOff(c.choice, QStringLiteral("12"), c.haveVat);
    EXPECT_EQ(g.print_place_no, "12");
    EXPECT_EQ(g.print_doc_kind, c.kind) << c.choice;
    EXPECT_EQ(g.print_doc_variant, c.variant) << c.choice;   // any other choice leaves it unchanged
  }
}

TEST_P(PrintDispatch, LayoutChoosesTheFormAndView1PreviewsOrPrints) {
  struct Case { const char *layout; const char *form; };
  const Case cases[] = {{"0", "TfPrnDO9s"}, {"1", "TfPrnDO8"}, {"2", "TfprnDO4s"}, {"3", "TfPrnDO9"}, {"8", "TfPrnDO8"}};
  for (const Case &c : cases) {
    for (const char *view : {"0", "1"}) {
      SCOPED_TRACE(std::string(c.layout) + " view " + view);
      // Cleared on every pass, so the count of one below belongs to this layout and view alone.
      report::Capture::clear();
      ASSERT_TRUE(printing::PrintDocument("1", "5", DispatchSettings{c.layout, view, "1"}));
      ASSERT_EQ(report::Capture::entries().size(), 1u);
      const auto &e = report::Capture::last();
      EXPECT_EQ(e.kind, QString::fromLatin1(view) == "0" ? "preview" : "print");
      EXPECT_EQ(e.report, "QuickRep1");
      EXPECT_EQ(formOf(e.document), QString::fromLatin1(c.form));
      EXPECT_EQ(e.document.text("TitleTh"), QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
      // 107 plus 7 % tax, 7.49, makes 114.49.
      EXPECT_EQ(e.document.text("GrandTotal"), "114.49");
      EXPECT_TRUE(dlg::Script::texts().isEmpty());
    }
  }
}

// The view is matched as exact text, so "01" is not taken for "1". The result is still true: it
// reports that nothing failed, not that something was printed.
TEST_P(PrintDispatch, OtherView1OrLayoutPrintsNothing) {
  // Layout "4" matters most here: with have_vat "1" it would warn under a valid view, so the
  // silence shows that an unknown view also stops the warning.
  for (const char *layout : {"0", "1", "4", "8", "9", "", "x"}) {
    for (const char *view : {"2", "", "01"}) {
      EXPECT_TRUE(printing::PrintDocument("0", "5", DispatchSettings{layout, view, "1"}));
    }
  }
  EXPECT_TRUE(printing::PrintDocument("0", "5", DispatchSettings{"9", "0", "1"}));
  EXPECT_TRUE(report::Capture::entries().empty());
  EXPECT_TRUE(dlg::Script::texts().isEmpty());   // no warning either
  EXPECT_EQ(printing::formForLayout("9"), "");
  EXPECT_EQ(printing::formForLayout("4"), "TrWork_Detail");
  EXPECT_EQ(printing::formForLayout("5"), "TrWork_Page");
  EXPECT_EQ(printing::formForLayout("6"), "TrWork_Detail_Sum");
  EXPECT_EQ(printing::formForLayout("7"), "TrWork_Page_Sum");
}

TEST_P(PrintDispatch, ServiceSlipLayoutsWarnOnAVatSetUp) {
  const char *slips[][2] = {{"4", "QrWork_Detail"}, {"5", "QrWork_Page"}, {"6", "QrWork_Detail_Sum"}, {"7", "QrWork_Page_Sum"}};
  for (const auto &s : slips) {
    // Checked first, so that an unregistered form fails here under its layout number and not later
    // as a missing capture.
    ASSERT_TRUE(windows::isRegistered(printing::formForLayout(s[0]))) << s[0];
    for (const char *view : {"0", "1"}) {
      for (const char *haveVat : {"1", "0"}) {
        SCOPED_TRACE(std::string(s[0]) + " view " + view + " have_vat " + haveVat);
        // Starts a new dialog record for each combination; messages of earlier passes would
        // otherwise add up and break the count of one.
        dlg::Script::begin();
        report::Capture::clear();
        EXPECT_TRUE(printing::PrintDocument("1", "5", DispatchSettings{s[0], view, haveVat}));
        const QStringList said = dlg::Script::texts();
        if (QString::fromLatin1(haveVat) == "1") {
          ASSERT_EQ(said.size(), 1);
          EXPECT_EQ(said[0], printing::kNotTaxInvoice);
        } else {
          EXPECT_TRUE(said.isEmpty());
        }
        // then the slip prints as usual, previewed or printed by view1
        ASSERT_EQ(report::Capture::entries().size(), 1u);
        EXPECT_EQ(report::Capture::last().report, QString::fromLatin1(s[1]));
        EXPECT_EQ(report::Capture::last().kind, QString::fromLatin1(view) == "0" ? "preview" : "print");
      }
    }
  }
}

TEST_P(PrintDispatch, EveryPrintGetsAFreshWindowThatIsReleased) {
  printing::PrintDocument("0", "5", DispatchSettings{"1", "0", "0"});
  QPointer<QWidget> first = windows::instance("TfPrnDO8");
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(first->isVisible());   // a hidden host
  printing::PrintDocument("0", "5", DispatchSettings{"1", "0", "0"});
  QPointer<QWidget> second = windows::instance("TfPrnDO8");
  // Both windows are still alive here, since their deletion is only queued. Comparing the
  // addresses after the flush would prove nothing, as a freed address can be used again.
  EXPECT_NE(first.data(), second.data());
  // Delivers the queued deletions, which turns both QPointers null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  ASSERT_EQ(report::Capture::entries().size(), 2u);
  EXPECT_EQ(report::Capture::last().document.text("TitleTh"), QStringLiteral("ใบแจ้งหนี้"));
  EXPECT_EQ(report::Capture::last().document.text("TitleEn"), "");   // kind 1 from have_vat "0"
}

TEST_P(PrintDispatch, MissingLogoShowsTheErrorAndPrintsNothing) {
  shop->setSetting("line4", "1");
  ASSERT_FALSE(QFile::exists(shop->file("logo.bmp")));
  // A failed print returns false, unlike an unknown layout or view, which prints nothing and
  // returns true.
  EXPECT_FALSE(printing::PrintDocument("1", "5", DispatchSettings{"1", "1", "1"}));
  EXPECT_TRUE(report::Capture::entries().empty());
  const auto said = dlg::Script::records();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, "error");
  EXPECT_TRUE(said[0].text.contains("logo.bmp")) << said[0].text.toStdString();
  QPointer<QWidget> w = windows::instance("TfPrnDO8");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());   // the failed print's window is released too
  // the bill is untouched and prints once the logo is switched off
  shop->setSetting("line4", "0");
  EXPECT_TRUE(printing::PrintDocument("1", "5", DispatchSettings{"1", "1", "1"}));
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_FALSE(report::Capture::last().document.find("QRImage1"));
}

// The TEST_P cases above run only through this instantiation.
VELMORA_BOTH_ENGINES(PrintDispatch);

// ---------------------------------------------------------------------------------------------
// A tax invoice as a PDF file, read back with pdftotext. Qt's PDF text layer loses some Thai
// marks, so both sides are compared without the combining marks (after decomposition).

QString withoutMarks(QString s) {
  QString out;
  // compatibility decomposition first: SARA AM is NIKHAHIT + SARA AA, and the text layer keeps the AA
  for (QChar c : s.normalized(QString::NormalizationForm_KD)) {
    const ushort u = c.unicode();
    // The gap at 0x0E32 and 0x0E33 keeps SARA AA. So "น้ำ" decomposes to four characters, loses
    // the tone mark and the NIKHAHIT, and compares as "นา".
    if (u == 0x0E31 || (u >= 0x0E34 && u <= 0x0E3A) || (u >= 0x0E47 && u <= 0x0E4E)) continue;
    if (u >= 0xF700 && u <= 0xF71F) continue;   // the fonts' shifted forms of the same marks
    out += c;
  }
  return out;
}

// Line breaks and tabs become spaces first and then go too, so a phrase still matches when
// pdftotext splits it over lines or pads it.
QString squeezed(QString s) { return s.simplified().remove(' '); }

// Adds no captures: the form is built and written directly, without PrintDocument.
class TaxInvoicePdf : public SQLiteShopFixture {};

TEST_F(TaxInvoicePdf, HoldsTitleTotalsAndWords) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  shop->exec("update tavinsys set of_name = 'ร้านเวลโมรา', type_vat = '0', line1 = '1', line4 = '0'");
  addCustomer(*shop, "0000001");
  Bill b;
  addBill(*shop, b);
  addLine(*shop, b.no, {"P1", "ข้าวผัดกุ้ง", 1, 107, 0, 107, 7});
  // Stands in for the dispatch and must come before the form is written; choice "1" with have_vat
  // "1" gives the same pair.
  setHandOff(b.no, 2, 2);
  TfPrnDO8 form;
  const QString pdf = shop->file("tax_invoice.pdf");
  // One call writes the file and returns the laid-out document, so the words expected in the PDF
  // can be taken from the same run.
  const report::Document doc = form.QuickRep1.writePdf(pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  QProcess p;
  p.start(pdftotext, {"-enc", "UTF-8", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = squeezed(withoutMarks(QString::fromUtf8(p.readAllStandardOutput())));
  for (const QString &want : {doc.text("TitleTh"), QStringLiteral("RECEIPT/TAX INVOICE"), QStringLiteral("BILL-2-000045"),
                              QStringLiteral("107.00"), QStringLiteral("7.49"), QStringLiteral("114.49"),
                              doc.text("Words"), QStringLiteral("รวมเงินทั้งสิ้น"), QStringLiteral("ร้านเวลโมรา")}) {
    EXPECT_TRUE(text.contains(squeezed(withoutMarks(want)))) << want.toStdString() << "\nin: " << text.toStdString();
  }
  // Compared with all its marks, because this text comes from the document and not through the PDF
  // text layer. It spells out 114 baht and 49 satang.
  EXPECT_EQ(doc.text("Words"), QStringLiteral("< หนึ่งร้อยสิบสี่บาท สี่สิบเก้าสตางค์ >"));
}

} // namespace
