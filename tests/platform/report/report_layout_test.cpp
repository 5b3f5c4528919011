// The report engine's layout into the page model: pages, bands, groups and sums, row handlers,
// running values between renders, events and the release of the print window.
#include "platform/db.h"
#include "platform/errors.h"
#include "platform/report/report.h"
#include "support/print_check.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using report::Box;
using report::Report;
using report::RowSet;

namespace {

using printcheck::CaptureScope;

// Objects released with deleteLater() wait for the event loop, which these tests do not run.
// Sending the deferred deletions by hand lets a test look at a window first while it is still
// alive and then after it is gone.
void releasePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The amounts are 10, 20, 30 and so on, so n rows sum to 5 * n * (n + 1): 25 rows give 3,250. Zero
// rows give a set with columns and no data.
RowSet numbered(int n) {
  RowSet rows({"no", "name", "amount"});
  for (int i = 1; i <= n; ++i) rows.addRow({i, QStringLiteral("รายการ %1").arg(i), 10.0 * i});
  return rows;
}

// A 100 x 100 mm page, 10 mm margins: page header 10, column header 5, rows of 8, footer 10.
// The rows run from 25 to 80 mm: six to a page.
void listReport(Report &r, int rows, double summaryHeight = 12) {
  r.setPaper(report::Paper::mm(100, 100));
  r.setMargins(10, 10, 10, 10);
  r.pageHeader(10)->addLabel("Head", {0, 0, 80, 6}, QStringLiteral("รายงานทดสอบ"));
  r.columnHeader(5)->addLabel("ColName", {10, 0, 40, 5}, QStringLiteral("รายการ"));
  auto *d = r.detail(8);
  d->addLineNumber("LineNo", {0, 0, 8, 6});
  d->addField("Name", {10, 0, 40, 6}, "name");
  d->addField("Amount", {50, 0, 30, 6}, "amount", "##,###,##0.00", {}, report::Align::Right);
  auto *f = r.pageFooter(10);
  f->addPageNumber("PageNo", {0, 2, 30, 6})->setPrefix(QStringLiteral("หน้า "));
  // This sum is not restarted at a new page; it runs on through the report, as the figures
  // expected below show.
  f->addSum("PageSum", {50, 2, 30, 6}, "amount", "##,###,##0.00");
  r.summary(summaryHeight)->addSum("Total", {50, 2, 30, 6}, "amount", "##,###,##0.00");
  r.setRows(numbered(rows));
}

// The title pushes the first row down to 33 mm. Five rows end at 73, and a sixth would end at 81,
// past the 80 mm where the footer begins. The other pages start at 25 and take six.
TEST(ReportLayout, PagesRepeatHeaderAndFooterAndTheSummaryEndsTheLast) {
  Report r("List");
  listReport(r, 25);
  // The title is added after all the other bands and still prints between page header and column
  // header: the place of a band follows from its kind, not from the order of the calls.
  r.title(8)->addLabel("Title", {0, 0, 80, 6}, QStringLiteral("หัวเรื่อง"));
  const report::Document doc = r.prepare();
  // The title takes 8 mm of the first page: five rows there, six on the next ones.
  ASSERT_EQ(doc.pageCount(), 5);
  EXPECT_EQ(doc.paperMm, QSizeF(100, 100));
  // The counts add up to the 25 rows: 5 + 6 + 6 + 6 + 2.
  const int expectedRows[] = {5, 6, 6, 6, 2};
  for (int p = 0; p < doc.pageCount(); ++p) {
    const report::Page &page = doc.pages[std::size_t(p)];
    EXPECT_EQ(page.number, p + 1);
    EXPECT_EQ(page.findAll("Head").size(), 1u) << p;
    EXPECT_EQ(page.findAll("ColName").size(), 1u);
    EXPECT_EQ(page.text("PageNo"), QStringLiteral("หน้า %1").arg(p + 1));
    EXPECT_EQ(int(page.findAll("Name").size()), expectedRows[p]) << "page " << p + 1;
    // The footer stands at the bottom margin, whatever the page holds.
    EXPECT_DOUBLE_EQ(page.find("PageNo")->rect.top(), 100 - 10 - 10 + 2);
    EXPECT_EQ(page.findAll("Title").size(), p == 0 ? 1u : 0u);
    EXPECT_EQ(page.findAll("Total").size(), p == 4 ? 1u : 0u);
  }
  // Places: the page header at the top margin, the title below it, then the column header, then
  // the rows one under the other; element boxes move by the left margin.
  const report::Page &first = doc.pages[0];
  EXPECT_EQ(first.find("Head")->rect, QRectF(10, 10, 80, 6));
  EXPECT_DOUBLE_EQ(first.find("Title")->rect.top(), 20);
  EXPECT_DOUBLE_EQ(first.find("ColName")->rect.top(), 28);
  const auto names = first.findAll("Name");
  // The left edge is the 10 mm margin plus the element's own 10. The top is 10 margin + 10 page
  // header + 8 title + 5 column header = 33.
  EXPECT_EQ(names[0]->rect, QRectF(20, 33, 40, 6));
  EXPECT_DOUBLE_EQ(names[1]->rect.top(), 41);
  // Without the title the rows of a later page start 8 mm higher, at 10 + 10 + 5.
  EXPECT_DOUBLE_EQ(doc.pages[1].findAll("Name")[0]->rect.top(), 25);
  // Line numbers run on across pages; masks apply.
  EXPECT_EQ(doc.pages[1].findAll("LineNo")[0]->text, "6");
  EXPECT_EQ(doc.pages[4].findAll("LineNo").back()->text, "25");
  EXPECT_EQ(doc.pages[4].findAll("Amount").back()->text, "250.00");
  EXPECT_EQ(doc.pages[4].findAll("Amount").back()->align, report::Align::Right);
  // A footer sum holds the rows of its page and those before, never a row of the next page.
  EXPECT_EQ(doc.pages[0].text("PageSum"), "150.00");     // 10 + ... + 50
  // Eleven rows: 10 * (1 + ... + 11) = 660.
  EXPECT_EQ(doc.pages[1].text("PageSum"), "660.00");     // rows 1 to 11
  EXPECT_EQ(doc.pages[4].text("PageSum"), "3,250.00");
  EXPECT_EQ(doc.text("Total"), "3,250.00");
  // Line and page numbers take their masks alike.
  r.get<report::SysData>("LineNo")->setMask("000");
  r.get<report::SysData>("PageNo")->setMask("00");
  const report::Document masked = r.prepare();
  EXPECT_EQ(masked.pages[4].findAll("LineNo").back()->text, "025");
  EXPECT_EQ(masked.pages[4].text("PageNo"), QStringLiteral("หน้า 05"));
  // Items of the page header are marked with their band.
  EXPECT_EQ(first.find("Head")->band, report::BandType::PageHeader);
  EXPECT_EQ(first.find("Name")->band, report::BandType::Detail);
}

// 24 rows fill four pages exactly. The last row ends at 25 + 6 * 8 = 73 mm, which leaves 7 mm
// above the footer for a summary of 12.
TEST(ReportLayout, ASummaryThatDoesNotFitGoesToAPageOfItsOwn) {
  Report r("List");
  listReport(r, 24);
  const report::Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 5);
  EXPECT_TRUE(doc.pages[4].findAll("Name").empty());
  ASSERT_NE(doc.pages[4].find("Total"), nullptr);
  // The summary starts at 25 mm, where the first row would stand, so the space of the page header
  // and the column header is taken on this page too.
  EXPECT_DOUBLE_EQ(doc.pages[4].find("Total")->rect.top(), 25 + 2);
  EXPECT_EQ(doc.pages[4].text("Head"), QStringLiteral("รายงานทดสอบ"));
  EXPECT_EQ(doc.pages[4].text("PageNo"), QStringLiteral("หน้า 5"));
}

// With no page header on page one the rows start at 15 mm, and all eight end at 79. The summary of
// 12 mm no longer fits and makes the second page, which has its header back but, being the last,
// no footer.
TEST(ReportLayout, FirstPageHeaderAndLastPageFooterAreOptions) {
  Report r("List");
  listReport(r, 8);
  r.setFirstPageHeader(false);
  r.setLastPageFooter(false);
  const report::Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(doc.pages[0].find("Head"), nullptr);
  EXPECT_DOUBLE_EQ(doc.pages[0].find("ColName")->rect.top(), 10);
  EXPECT_NE(doc.pages[0].find("PageNo"), nullptr);
  EXPECT_NE(doc.pages[1].find("Head"), nullptr);
  EXPECT_EQ(doc.pages[1].find("PageNo"), nullptr);
}

// An empty data set normally gives a document without pages, even though headers and a summary are
// defined. With the option set, the fixed bands print, and a sum over no rows prints as zero under
// its mask.
TEST(ReportLayout, AnEmptyDataSetPrintsOnlyWhenAsked) {
  Report r("List");
  listReport(r, 0);
  EXPECT_TRUE(r.prepare().isEmpty());
  r.setPrintIfEmpty(true);
  const report::Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 1);
  EXPECT_TRUE(doc.findAll("Name").empty());
  EXPECT_EQ(doc.text("Head"), QStringLiteral("รายงานทดสอบ"));
  EXPECT_EQ(doc.text("Total"), "0.00");
  // Without a data set the detail band prints once (a sheet of stickers).
  Report sheet("Sheet");
  sheet.detail(50)->addLabel("L", {0, 0, 20, 5}, "x");
  EXPECT_EQ(sheet.prepare().findAll("L").size(), 1u);
}

TEST(ReportLayout, UnitsInchesAndOrientation) {
  Report r("Slip");
  r.setUnits(report::Unit::Inches);
  r.setPaperSize(8.5, 6.5);
  // The figures below show that the second margin is the left one: 1 inch becomes 25.4 mm. The
  // first is the top, 0.5 inch or 12.7 mm.
  r.setMargins(0.5, 1, 0.25, 0.25);
  EXPECT_DOUBLE_EQ(r.topMargin(), 0.5);
  EXPECT_NEAR(r.pageSizeMm().width(), 215.9, 1e-9);
  EXPECT_NEAR(r.pageSizeMm().height(), 165.1, 1e-9);
  // Element boxes stay in millimetres whatever unit the report uses for paper and margins, so the
  // 6.1 is added to the converted margin as it is.
  r.detail(5)->addLabel("L", {6.1, 0, 20, 5}, "x");
  const report::Document doc = r.prepare();
  // The paper is wider than it is high, yet the document is not landscape: the flag comes from the
  // orientation that was set, not from the shape of the paper.
  EXPECT_FALSE(doc.landscape);
  EXPECT_NEAR(doc.find("L")->rect.left(), 25.4 + 6.1, 1e-9);
  EXPECT_NEAR(doc.find("L")->rect.top(), 12.7, 1e-9);

  Report wide("Wide");
  wide.setPaper(report::Paper::letter());
  // Landscape swaps the sides of the letter sheet, so the 279.4 mm become its width and the 215.9
  // mm its height.
  wide.setOrientation(report::Orientation::Landscape);
  wide.detail(5);
  const report::Document w = wide.prepare();
  EXPECT_TRUE(w.landscape);
  EXPECT_NEAR(w.paperMm.width(), 279.4, 1e-9);
  EXPECT_NEAR(w.pages[0].sizeMm.height(), 215.9, 1e-9);
  // Margins never go below zero (a computed bottom margin of 12.5 - 30).
  wide.setBottomMargin(12.5 - 30);
  EXPECT_DOUBLE_EQ(wide.bottomMargin(), 0);
  wide.setBottomMargin(12.5 - 5);
  EXPECT_DOUBLE_EQ(wide.bottomMargin(), 7.5);
}

// --- Groups --------------------------------------------------------------------------------------

RowSet documents() {
  // Equal keys stand next to each other, as the groups need: a group ends where the key changes
  // from one row to the next. S1 and S2 occur in both regions, so the same inner key comes back
  // under another outer group. All totals together make 141.5.
  RowSet rows({"inv_no", "region", "sale_no", "total"});
  rows.addRow({"A1", "N", "S1", 10.0});
  rows.addRow({"A1", "N", "S1", 20.0});
  rows.addRow({"A2", "N", "S2", 5.5});
  rows.addRow({"A3", "S", "S1", 1.0});
  rows.addRow({"A3", "S", "S1", 2.0});
  rows.addRow({"A3", "S", "S1", 3.0});
  rows.addRow({"A4", "S", "S2", 100.0});
  return rows;
}

// A footer prints when the next row brings another key, or when the rows end. By then the
// following row has been reached, yet the footer must still show the values of the row before it.
TEST(ReportGroups, FootersPrintAtEachChangeWithSumsThatRestart) {
  Report r("Groups");
  r.setPaper(report::Paper::a4());
  r.setRows(documents());
  r.detail(5)->addField("DInv", {0, 0, 20, 5}, "inv_no");
  auto *g = r.addGroupFooter("inv_no", 6);
  g->addField("GInv", {0, 0, 20, 5}, "inv_no");
  g->addSum("GSum", {40, 0, 30, 5}, "total", "##,###,##0.00");
  // A line number in a footer shows how many rows have been printed so far and does not restart
  // with the group: 2, 3, 6, 7 for groups of 2, 1, 3 and 1 rows.
  g->addLineNumber("GLine", {80, 0, 10, 5});
  r.summary(6)->addSum("All", {40, 0, 30, 5}, "total", "##,###,##0.00");
  const report::Document doc = r.prepare();
  // Each footer follows the last row of its document and shows that row's values.
  const QStringList texts = doc.texts();
  EXPECT_EQ(texts, (QStringList{"A1", "A1", "A1", "30.00", "2", "A2", "A2", "5.50", "3", "A3", "A3", "A3", "A3",
                                "6.00", "6", "A4", "A4", "100.00", "7", "141.50"}));
  // The same figures twice more: each render starts every sum afresh.
  EXPECT_EQ(r.prepare().texts(), texts);
}

TEST(ReportGroups, OuterAndInnerGroupsAndAnExpressionKey) {
  Report r("Groups");
  r.setRows(documents());
  r.detail(5);
  // The disabled band prints nothing, but its rows still pass through the groups and the sums.
  r.detail()->setEnabled(false);   // the summary form: one line per group, the rows still count
  // The group added first is the outer one. The order of these two addGroupFooter calls therefore
  // decides the nesting.
  auto *outer = r.addGroupFooter("region", 6);
  outer->addValue("OKey", {0, 0, 20, 5}, [](const report::Row &row) { return QStringLiteral("ภาค ") + row.str("region"); });
  outer->addSum("OSum", {40, 0, 30, 5}, "total", "0.00");
  // The key is computed from the row by a function here, in place of a column name; changes are
  // detected in the same way.
  auto *inner = r.addGroupFooter([](const report::Row &row) { return row.value("sale_no"); }, 6);
  inner->addField("IKey", {0, 0, 20, 5}, "sale_no");
  // The sum takes a computed value for each row: sale S1 in region N gives (10 + 20) * 2 = 60,
  // while the outer sum counts the plain totals.
  inner->addSum("ISum", {40, 0, 30, 5}, [](const report::Row &row) { return row.num("total") * 2; }, "0.00");
  const report::Document doc = r.prepare();
  // Inner footers first; a change of the outer group closes the inner one as well.
  EXPECT_EQ(doc.texts(), (QStringList{"S1", "60.00", "S2", "11.00", QStringLiteral("ภาค N"), "35.50", "S1", "12.00",
                                      "S2", "200.00", QStringLiteral("ภาค S"), "106.00"}));
  EXPECT_TRUE(doc.findAll("DInv").empty());
}

TEST(ReportGroups, ADisabledFooterStillRestartsItsSums) {
  Report r("Groups");
  r.setRows(documents());
  auto *d = r.detail(5);
  d->addSum("Running", {40, 0, 30, 5}, "total", "0.00");
  auto *g = r.addGroupFooter("inv_no", 6);
  g->addSum("GSum", {40, 0, 30, 5}, "total", "0.00");
  g->setEnabled(false);
  r.summary(6)->addSum("All", {40, 0, 30, 5}, "total", "0.00");
  const report::Document doc = r.prepare();
  EXPECT_TRUE(doc.findAll("GSum").empty());
  // A sum in the detail band runs over the rows printed so far, this one included.
  QStringList running;
  for (const report::Item *it : doc.findAll("Running")) running << it->text;
  EXPECT_EQ(running, (QStringList{"10.00", "30.00", "35.50", "36.50", "38.50", "41.50", "141.50"}));
  EXPECT_EQ(doc.text("All"), "141.50");
}

// --- Row handlers ----------------------------------------------------------------------------

TEST(ReportRows, RowsAreSuppressedAndSizedByTheirHandler) {
  // The suppressed row carries a price of 99 so that a mistake shows in the total: 10 + 20 + 30 +
  // 40 = 100, against 199 with that row counted.
  RowSet rows({"name", "qty", "attrib", "attrib2", "price"});
  rows.addRow({"ก", 1.0, "", "", 10.0});
  rows.addRow({"ข", 0.0, "", "", 99.0});       // suppressed
  rows.addRow({"ค", 2.0, "หวาน", "", 20.0});
  rows.addRow({"ง", 3.0, "", "ไม่เผ็ด", 30.0});
  rows.addRow({"จ", 4.0, "", "", 40.0});
  Report r("Rows");
  r.setPaper(report::Paper::letter());
  r.setMargins(10, 10, 10, 10);
  r.setRows(rows);
  auto *d = r.detail(report::px(25));
  d->addLineNumber("No", {0, 0, 8, 5});
  d->addField("Name", {10, 0, 40, 5}, "name");
  // Both labels are created empty and kept as pointers, because the handler fills them anew for
  // each printed row. Text and visibility are set for both on every such row, so nothing from the
  // row before can remain.
  auto *a1 = d->addLabel("Attrib", {10, 5.8, 40, 5}, {});
  auto *a2 = d->addLabel("Attrib2", {10, 11.6, 40, 5}, {});
  std::vector<int> pagesSeen;
  d->onBeforePrint([&](report::BandEvent &e) {
    pagesSeen.push_back(e.page);
    if (e.row.num("qty") == 0) {
      // Returning here skips the height and the labels, which do not matter for a row that is not
      // printed.
      e.print = false;
      return;
    }
    const QString t1 = e.row.str("attrib"), t2 = e.row.str("attrib2");
    // The second attribute line stands lowest, so it is tested first: a row with it needs 69 px
    // whether or not it has the first, a row with just the first needs 51, and a plain row 25.
    e.band.setHeight(report::px(!t2.isEmpty() ? 69 : !t1.isEmpty() ? 51 : 25));
    a1->setText(t1);
    // The first label stays visible when only the second attribute is set. It then prints as an
    // empty text, which is why two "Attrib" items are expected below, the second one blank.
    a1->setVisible(!t1.isEmpty() || !t2.isEmpty());
    a2->setText(t2);
    a2->setVisible(!t2.isEmpty());
  });
  r.summary(8)->addSum("Sum", {0, 0, 30, 5}, "price", "0.00");
  const report::Document doc = r.prepare();
  // Five calls for five rows: the handler also runs for the row that it suppresses.
  EXPECT_EQ(pagesSeen, (std::vector<int>{1, 1, 1, 1, 1}));
  QStringList names, numbers;
  std::vector<double> tops;
  for (const report::Item *it : doc.findAll("Name")) {
    names << it->text;
    tops.push_back(it->rect.top());
  }
  for (const report::Item *it : doc.findAll("No")) numbers << it->text;
  EXPECT_EQ(names, (QStringList{"ก", "ค", "ง", "จ"}));
  EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4"}));     // no number for the suppressed row
  ASSERT_EQ(tops.size(), 4u);
  // The distance between two tops is the height of the upper row. The handler must therefore have
  // set the height before the next row is placed.
  EXPECT_NEAR(tops[1] - tops[0], report::px(25), 1e-9);
  EXPECT_NEAR(tops[2] - tops[1], report::px(51), 1e-9);
  EXPECT_NEAR(tops[3] - tops[2], report::px(69), 1e-9);
  // The attribute lines print only where the row has them, and the second one under the first.
  const auto attribs = doc.findAll("Attrib");
  ASSERT_EQ(attribs.size(), 2u);
  EXPECT_EQ(attribs[0]->text, QStringLiteral("หวาน"));
  EXPECT_EQ(attribs[1]->text, QString());
  ASSERT_EQ(doc.findAll("Attrib2").size(), 1u);
  EXPECT_EQ(doc.text("Attrib2"), QStringLiteral("ไม่เผ็ด"));
  EXPECT_NEAR(doc.find("Attrib2")->rect.top(), tops[2] + 11.6, 1e-9);
  EXPECT_EQ(doc.text("Sum"), "100.00");   // the suppressed row is not summed
}

TEST(ReportRows, TallRowsBreakThePageAndTheHandlerSeesThePage) {
  Report r("Rows");
  r.setPaper(report::Paper::mm(100, 60));
  // Margins of 10 mm leave 40 mm for rows on each page. Rows 1 and 2 use 20, and row 3 with its 50
  // mm fits neither in the rest nor on an empty page, so it starts page two and runs over.
  r.setMargins(10, 10, 10, 10);
  r.setRows(numbered(6));
  auto *d = r.detail(10);
  std::vector<int> pages;
  d->addField("Name", {0, 0, 40, 5}, "name");
  d->onBeforePrint([&](report::BandEvent &e) {
    pages.push_back(e.page);
    // Both branches set the height, so no row relies on what an earlier one left in the band.
    e.band.setHeight(e.row.num("no") == 3 ? 50 : 10);   // taller than what is left: its own page
  });
  const report::Document doc = r.prepare();
  ASSERT_EQ(doc.pageCount(), 3);
  EXPECT_EQ(doc.pages[0].findAll("Name").size(), 2u);
  EXPECT_EQ(doc.pages[1].findAll("Name").size(), 1u);   // the 50 mm row alone, running over
  EXPECT_EQ(doc.pages[2].findAll("Name").size(), 3u);
  // The handler runs before the row is placed, on the page that is open then.
  EXPECT_EQ(pages, (std::vector<int>{1, 1, 1, 2, 3, 3}));
}

// --- Running values, events and release ---------------------------------------------------

struct PrintWindow : QObject {
  // The report is a member of the window that it releases, so the two end together. The window
  // must be created with new, since the release deletes it.
  Report rep{"Doc"};
  int beforePrints = 0, afterPreviews = 0, afterPrints = 0;
  double docTotal = 0;   // a window value that a careless form would keep adding to
  PrintWindow() {
    rep.setPaper(report::Paper::mm(100, 100));
    rep.setMargins(10, 10, 10, 10);
    // Rows, total and label text are all set inside this handler, which runs at the start of every
    // render. That is what makes a print from the preview show the same figures as the preview
    // itself.
    rep.onBeforePrint([this] {
      ++beforePrints;
      docTotal = 0;   // every render starts afresh
      // Nine rows make two pages: with page header and footer but no column header, the rows run
      // from 20 to 80 mm, and seven of 8 mm fit there.
      rep.setRows(numbered(9));
      for (int i = 1; i <= 9; ++i) docTotal += 10.0 * i;
      // The label is looked up by name when the handler runs. It is created further down in this
      // constructor, so a pointer taken at this point would not exist yet.
      rep.get<report::Label>("Total")->setText(QString::number(docTotal, 'f', 2));
    });
    rep.pageHeader(10)->addLabel("Total", {0, 0, 40, 6}, {});
    auto *d = rep.detail(8);
    d->addLineNumber("No", {0, 0, 10, 6});
    d->addField("Name", {10, 0, 40, 6}, "name");
    rep.pageFooter(10)->addSum("Qty", {0, 0, 30, 6}, "no");
    rep.onAfterPreview([this] { ++afterPreviews; });
    rep.onAfterPrint([this] { ++afterPrints; });
    rep.releaseWhenDone(this);
  }
};

// The preview and the two prints asked for from it are three separate renders, each recorded with
// its own document. Comparing all three with the first shows any sum, line number or total that
// carries over from one render to the next.
TEST(ReportRuns, APrintFromThePreviewComesOutAsThePreview) {
  CaptureScope capture;
  // QPointer becomes null when the window is deleted, so the test can ask whether the window still
  // exists without touching freed memory.
  QPointer<PrintWindow> w = new PrintWindow;
  // The prints are queued before preview() is called, and that call then carries them out; no user
  // input is involved.
  report::Capture::queuePrintFromPreview(2);
  w->rep.preview();
  const auto &entries = report::Capture::entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, "preview");
  EXPECT_EQ(entries[1].kind, "print");
  EXPECT_EQ(entries[2].kind, "print");
  EXPECT_EQ(entries[0].report, "Doc");
  for (const auto &e : entries) {
    EXPECT_EQ(e.document.texts(), entries[0].document.texts());
    ASSERT_EQ(e.document.pageCount(), 2);
    EXPECT_EQ(e.document.pages[1].findAll("No").back()->text, "9");
    EXPECT_EQ(e.document.pages[1].text("Qty"), "45");
    EXPECT_EQ(e.document.pages[0].text("Total"), "450.00");
  }
  // One call for each render: the preview and its two prints.
  EXPECT_EQ(w->beforePrints, 3);
  // Both events once, after the preview has closed; then the window is released.
  EXPECT_EQ(w->afterPreviews, 1);
  EXPECT_EQ(w->afterPrints, 1);
  // The release is only scheduled at this point. The counters above could be read because the
  // window lives until the deferred deletion is processed.
  ASSERT_FALSE(w.isNull());
  releasePending();
  EXPECT_TRUE(w.isNull());
}

// A direct print ends with the after-print event alone; the after-preview event belongs to runs
// that start as a preview.
TEST(ReportRuns, ADirectPrintFiresAfterPrintAndReleases) {
  CaptureScope capture;
  QPointer<PrintWindow> w = new PrintWindow;
  w->rep.print();
  ASSERT_EQ(report::Capture::entries().size(), 1u);
  EXPECT_EQ(report::Capture::last().kind, "print");
  EXPECT_TRUE(report::Capture::last().file.isEmpty());
  EXPECT_EQ(w->afterPrints, 1);
  EXPECT_EQ(w->afterPreviews, 0);
  releasePending();
  EXPECT_TRUE(w.isNull());
}

// A render without rows records no preview, but the run must still end in the usual way. Otherwise
// the window, which nothing else deletes, would remain in memory.
TEST(ReportRuns, NothingToShowStillEndsAndReleases) {
  CaptureScope capture;
  QPointer<PrintWindow> w = new PrintWindow;
  // The handler holds a reference to the local pointer w, which is valid because every render of
  // this window takes place inside the test body.
  w->rep.onBeforePrint([&] { w->rep.setRows(numbered(0)); });
  w->rep.preview();
  EXPECT_TRUE(report::Capture::entries().empty());
  EXPECT_EQ(w->afterPreviews, 1);
  releasePending();
  EXPECT_TRUE(w.isNull());
}

TEST(ReportRuns, AFailingBeforePrintStopsTheRenderAndStillReleases) {
  CaptureScope capture;
  QPointer<PrintWindow> w = new PrintWindow;
  // Called without a height, pageHeader() gives back the band that the constructor set up, so the
  // picture joins the existing header.
  auto *logo = w->rep.pageHeader()->addPicture("QRImage1", {0, 0, 15.9, 15.9});
  // The missing file makes load() throw inside the handler. The error has to pass through
  // preview() to the caller, with the file name in its text.
  w->rep.onBeforePrint([logo] { logo->load(QStringLiteral("/nonexistent/folder/logo.bmp")); });
  try {
    w->rep.preview();
    ADD_FAILURE() << "no error";
  } catch (const AppError &e) {
    EXPECT_TRUE(e.text().contains("logo.bmp")) << e.text().toStdString();
  }
  EXPECT_TRUE(report::Capture::entries().empty());
  // A failed start does not count as a closed preview, so the event does not fire; the release of
  // the window happens all the same.
  EXPECT_EQ(w->afterPreviews, 0);
  releasePending();
  EXPECT_TRUE(w.isNull());
}

TEST(ReportRuns, PrintDateAndTimeAndElementLookUp) {
  CaptureScope capture;
  // A fixed clock makes the printed texts predictable. The single-digit minutes and seconds also
  // show that the time is padded with zeros: 14:05:09.
  report::Capture::setNow(QDateTime(QDate(2026, 12, 31), QTime(14, 5, 9)));
  Report r("Dates");
  auto *h = r.pageHeader(10);
  h->addSysData("D", {0, 0, 20, 5}, report::SysData::Date);
  h->addSysData("T", {20, 0, 20, 5}, report::SysData::Time);
  h->addSysData("DT", {40, 0, 40, 5}, report::SysData::DateTime)->setPrefix(QStringLiteral("พิมพ์ "));
  r.detail(5);
  const report::Document doc = r.prepare();
  // Dates print with the year of the Buddhist era, which is 543 ahead: 2026 + 543 = 2569.
  EXPECT_EQ(doc.text("D"), "31/12/2569");
  EXPECT_EQ(doc.text("T"), "14:05:09");
  EXPECT_EQ(doc.text("DT"), QStringLiteral("พิมพ์ 31/12/2569 14:05:09"));
  EXPECT_NE(r.get<report::SysData>("DT"), nullptr);
  // A lookup with the wrong element type gives null, just as an unknown name does, so callers that
  // are unsure of the type have to test the result.
  EXPECT_EQ(r.get<report::Label>("DT"), nullptr);
  EXPECT_EQ(r.element("None"), nullptr);
}

TEST(ReportElements, ShapesPicturesBarcodesAndTextStyleReachThePageModel) {
  Report r("Elements");
  r.setPaper(report::Paper::a4());
  r.setMargins(10, 10, 10, 10);
  RowSet rows({"code"});
  // Twelve digits, without the check digit of an EAN-13 code. The symbol adds it: the odd places
  // sum to 20 and the even ones to 23, 20 + 3 * 23 = 89, and 1 is missing to the next ten, which
  // gives 4006381333931.
  rows.addRow({"400638133393"});
  r.setRows(rows);
  auto *d = r.detail(40);
  auto *dotted = d->addHLine("Sep", 4.2, 5.8, 178.3);
  dotted->setDotted(true);
  d->addVLine("Div", 133.9, 0.3, 32.3)->setPenWidth(0.5);
  d->addRect("Frame", {1.6, 0, 202.4, 32.8});
  d->addPicture("Logo", {3.4, 4.5, 15.9, 15.9})->setImage(QImage(4, 4, QImage::Format_RGB32));
  auto *bc = d->addBarcode("Ean", {6.9, 10.6, 29.9, 15.1}, barcode::Symbology::Ean13);
  bc->setField("code");
  // Hiding the text affects the drawing alone: the item in the page model still carries the
  // complete number, as checked below.
  bc->setShowText(false);
  auto *name = d->addLabel("Name", {6.9, 10.6, 30.2, 5.3}, QStringLiteral("ข้าวหอมมะลิ"),
                           report::Font("EucrosiaUPC", 12, true), report::Align::Center);
  name->setWordWrap(true);
  name->setTransparent(false);
  const report::Document doc = r.prepare();
  const report::Item *sep = doc.find("Sep");
  ASSERT_NE(sep, nullptr);
  EXPECT_EQ(sep->kind, report::ItemKind::HLine);
  EXPECT_TRUE(sep->dotted);
  EXPECT_NEAR(sep->rect.width(), 178.3, 1e-9);
  EXPECT_EQ(doc.find("Div")->kind, report::ItemKind::VLine);
  EXPECT_DOUBLE_EQ(doc.find("Div")->penWidth, 0.5);
  EXPECT_EQ(doc.find("Frame")->kind, report::ItemKind::Rect);
  EXPECT_EQ(doc.find("Logo")->kind, report::ItemKind::Picture);
  EXPECT_TRUE(doc.find("Logo")->stretch);
  const report::Item *ean = doc.find("Ean");
  ASSERT_EQ(ean->kind, report::ItemKind::Barcode);
  EXPECT_EQ(ean->text, "4006381333931");
  // The barcode data is tested first because the next two lines dereference it.
  ASSERT_TRUE(ean->barcode);
  EXPECT_TRUE(ean->barcode->symbol.ok);
  EXPECT_FALSE(ean->barcode->showText);
  const report::Item *n = doc.find("Name");
  EXPECT_EQ(n->font, report::Font("EucrosiaUPC", 12, true));
  EXPECT_TRUE(n->wordWrap);
  EXPECT_TRUE(n->opaque);
  EXPECT_EQ(n->align, report::Align::Center);
  // Elements are drawn in the order they were added: the name box over the bars.
  const auto &items = doc.pages[0].items;
  EXPECT_EQ(items.back().name, "Name");
}

// --- A query as the data set -----------------------------------------------------------------

TEST(ReportQuery, TheQueryIsReadAfreshAtEveryRenderWithCalculatedFields) {
  QTemporaryDir dir;
  {
    // The inner block closes the new file before the connection opens it. SQLite takes a file of
    // zero length as an empty database, so the tables can be created in it right away.
    QFile f(dir.filePath("r.s3db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  db::Connection conn(QStringLiteral("sqlite:") + dir.filePath("r.s3db"), "ReportQuery");
  conn.execDirect("create table invoice (inv_no text, cust_name text)");
  conn.execDirect("create table invoice1 (inv_no text, pro_name text, pro_qty double precision, unit_price double precision, auto integer)");
  conn.exec("insert into invoice values ('ABCD1000045', 'ร้านทดสอบ')");
  conn.exec("insert into invoice1 values ('ABCD1000045', 'กาแฟ', 2, 35, 1)");
  conn.exec("insert into invoice1 values ('ABCD1000045', 'ชาเย็น', 1, 40, 2)");
  db::Query header(conn), lines(conn);
  Report r("Query");
  // Closing and opening both queries here makes each render read the tables as they are at that
  // moment. The row inserted between the two prepare() calls below is found for this reason.
  r.onBeforePrint([&] {
    header.close();
    // The parameter is bound without the colon that it has in the SQL text.
    header.setSql("select * from Invoice where Inv_No = :mInv_No ").bind("mInv_No", "ABCD1000045");
    header.open();
    lines.close();
    lines.setSql(" select * from Invoice1 where Inv_No =:mInv_No  order by auto ").bind("mInv_No", "ABCD1000045");
    lines.open();
  });
  r.setDataSet(lines);
  // The name exists in neither table. It is worked out per row, 2 * 35 = 70 for the first, and can
  // then be printed and summed like a column of the query.
  r.addCalcField("tt_price", [](const report::Row &row) { return row.num("pro_qty") * row.num("unit_price"); });
  // This field reads from the header query and not from the report's data set, so its value does
  // not move on with the detail rows.
  r.pageHeader(10)->addField("Cust", {0, 0, 50, 5}, header, "cust_name");
  // An unknown field name raises no error. The element still prints, as an empty text, and takes
  // the second place in the list of texts below.
  r.pageHeader()->addField("Missing", {50, 0, 50, 5}, header, "no_such_field");
  auto *d = r.detail(6);
  d->addField("Name", {0, 0, 40, 5}, "PRO_NAME");   // field names without regard to case
  d->addField("Amount", {40, 0, 30, 5}, "tt_price", "##,###,##0.00");
  r.summary(6)->addSum("Sum", {40, 0, 30, 5}, "tt_price", "##,###,##0.00");
  report::Document doc = r.prepare();
  EXPECT_EQ(doc.text("Cust"), QStringLiteral("ร้านทดสอบ"));
  EXPECT_EQ(doc.text("Missing"), QString());
  EXPECT_EQ(doc.texts(), (QStringList{QStringLiteral("ร้านทดสอบ"), "", QStringLiteral("กาแฟ"), "70.00",
                                      QStringLiteral("ชาเย็น"), "40.00", "110.00"}));
  conn.exec("insert into invoice1 values ('ABCD1000045', 'น้ำเปล่า', 3, 10, 3)");
  doc = r.prepare();
  EXPECT_EQ(doc.findAll("Name").size(), 3u);
  // The new row adds 3 * 10 to the earlier 110.00.
  EXPECT_EQ(doc.text("Sum"), "140.00");
  header.close();
  lines.close();
}

} // namespace
