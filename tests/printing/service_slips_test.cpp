// The four service slips on fixture bills: rows per line or per run of one product, the group "4"
// filter, totals without a VAT row, titles and the note by kind and variant, the establishment
// lines, the place line, margins and the bands, and a slip read through another database.
#include "printing/work_page.h"

#include "printing/print_dispatch.h"
#include "support/print_check.h"
#include "support/test_shop.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

using printcheck::column;
using report::Document;

// The name on the bill differs from the register's name, so a test can tell which one was printed.
// Both times are filled, so a slip without its times line leaves it out by layout and not for lack
// of data.
void addBill(TestShop &shop, const QString &no, double discount = 0, const QString &cust = "0000001") {
  shop.exec("insert into invoice (inv_no, inv_date, cust_no, cust_name, sale_no, discount, time_begin, time_end, "
            "fg_clear) values (:n, '07/01/2569', :c, 'ชื่อบนบิล', 'S07', :d, '18:00:00', '20:30:00', '0')",
            {{":n", no}, {":c", cust}, {":d", discount}});
}

struct Line {
  QString proNo, name;
  double qty, unitPrice, total;
  // A QVariant and not a QString, so that a line can be stored with a null group by passing
  // QVariant(), which is not the same as group "1" or an empty text.
  QVariant group = QStringLiteral("1");
  int proType = 0;
  double taxRate = 7;
};

// Binds total to both the total and the price column, and stores no line discount, so the expected
// sums are plain sums of the totals given.
void addLine(TestShop &shop, const QString &no, const Line &l) {
  shop.exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, unit_price, total, price, pro_group, pro_type, "
            "tax_rate, discount) values (:n, :p, :nm, :q, :u, :t, :t, :g, :pt, :r, 0)",
            {{":n", no},
             {":p", l.proNo},
             {":nm", l.name},
             {":q", l.qty},
             {":u", l.unitPrice},
             {":t", l.total},
             {":g", l.group},
             {":pt", l.proType},
             {":r", l.taxRate}});
}

// Sets the shared globals first, because the slip takes its bill, kind, variant and place from
// them. The place is written on each call, so a call without one goes back to "12" whatever the
// call before used. Kind is passed apart from the number, which lets one bill be rendered as
// several kinds.
Document render(const QString &cls, const QString &no, int kind, int variant, const QString &place = "12",
                const QString &connString = {}) {
  printcheck::setHandOff(no, kind, variant);
  globals().print_place_no = place;
  return printcheck::renderByName<printing::ServiceSlip>(cls, [&](printing::ServiceSlip &slip) {
    // Without a connection string the slip keeps the database it uses by default.
    if (!connString.isEmpty()) slip.useConnection(connString);
  });
}

// The order matters: the dispatch test pairs these names by index with its list of reports. The
// tests also look for "Detail" in a name to know where the note stands.
const QStringList kSlips = {"TrWork_Page", "TrWork_Page_Sum", "TrWork_Detail", "TrWork_Detail_Sum"};

class ServiceSlipTest : public ShopFixture {};

// Renders the same single line, 2 x 50 = 100, as kind 1 and as kind 2 on each slip, so the two
// differ only in title, note and tax.
TEST_P(ServiceSlipTest, OneLineBillOnEverySlip) {
  shop->setSetting("of_name", QStringLiteral("ร้านทดสอบ"));
  // The blanks around the number must be gone in the print, which puts "Tel." directly before the
  // first digit.
  shop->setSetting("of_tel", " 02-1234567 ");
  shop->setSetting("type_vat", "0");
  shop->exec("insert into customer (cust_no, cust_name) values ('0000001', 'ลูกค้าในทะเบียน')");
  addBill(*shop, "BILL1000001");
  addLine(*shop, "BILL1000001", {"F01", QStringLiteral("ข้าวผัด"), 2, 50, 100});
  addBill(*shop, "BILL2000001");
  addLine(*shop, "BILL2000001", {"F01", QStringLiteral("ข้าวผัด"), 2, 50, 100});

  for (const QString &cls : kSlips) {
    SCOPED_TRACE(cls.toStdString());
    // Kind 1: row "2", the name and 100.00; no discount gives "0"; no note.
    Document d = render(cls, "BILL1000001", 1, 2);
    // An ASSERT, since the checks after it make sense only for a single page; a failure here ends
    // the whole test, not just this slip.
    ASSERT_EQ(d.pageCount(), 1);
    // Millimetres: 8.5 x 6.5 inches.
    EXPECT_EQ(d.paperMm, QSizeF(215.9, 165.1));
    EXPECT_EQ(column(d, "Qty"), QStringList{"2"});
    EXPECT_EQ(column(d, "ProName"), QStringList{QStringLiteral("ข้าวผัด")});
    EXPECT_EQ(column(d, "Amount"), QStringList{"100.00"});
    EXPECT_EQ(d.text("Sum"), "100.00");
    EXPECT_EQ(d.text("Discount"), "0");
    EXPECT_EQ(d.text("GrandTotal"), "100.00");
    EXPECT_EQ(d.text("Title"), QStringLiteral("ใบเสร็จรับเงิน"));
    EXPECT_EQ(d.text("PlaceNo"), "# 12");
    EXPECT_EQ(d.text("InvNo"), "BILL1000001");
    EXPECT_EQ(d.text("InvDate"), "07/01/2569");
    EXPECT_EQ(d.text("OfName"), QStringLiteral("ร้านทดสอบ"));
    EXPECT_EQ(d.text("OfTel"), "Tel.02-1234567");
    EXPECT_EQ(d.text("OfTaxId"), "");
    EXPECT_EQ(d.text("CustName"), QStringLiteral("ลูกค้าในทะเบียน"));   // from the register
    EXPECT_EQ(d.text("SaleNo"), "S07");
    EXPECT_EQ(d.text("CapStaff"), QStringLiteral("เจ้าหน้าที่"));
    for (const char *note : {"NoteTop", "NoteBottom"}) EXPECT_EQ(d.text(note), "") << note;
    EXPECT_FALSE(d.find("TimeLine"));

    // Kind 2 with VAT on top: "รวมเงิน" 100.00, "เป็นเงิน" 107.00, the note printed, no VAT row.
    d = render(cls, "BILL2000001", 2, 1);
    // Sum stays at the net 100.00, and 7 percent goes straight into GrandTotal: 100.00 + 7.00 =
    // 107.00.
    EXPECT_EQ(d.text("Sum"), "100.00");
    EXPECT_EQ(d.text("GrandTotal"), "107.00");
    EXPECT_EQ(d.text("Discount"), "0");
    // Detail slips carry the note at the top, Page slips at the bottom.
    const QString note = cls.contains("Detail") ? d.text("NoteTop") : d.text("NoteBottom");
    EXPECT_EQ(note, QStringLiteral("*** ไม่ใช่ใบกำกับภาษี"));
    // GrandTotal reads "107.00", so this holds only because hasText compares whole texts and not
    // parts of them. It would find a row that shows the tax alone.
    EXPECT_FALSE(d.hasText("7.00"));
  }
}

// One bill serves all four slips. Its lines are ordered so that joining by product, splitting by
// position and dropping group "4" each change the rows.
TEST_P(ServiceSlipTest, RunsOfOneProductAndTheGroupFourFilter) {
  addBill(*shop, "BILL1000002");
  addLine(*shop, "BILL1000002", {"A", QStringLiteral("ชา"), 1, 20, 20});
  // Same product as the line before but another name: a run is formed by the product number, and
  // the name plays no part in it.
  addLine(*shop, "BILL1000002", {"A", QStringLiteral("ชาเย็น"), 2, 20, 40});
  // Stands between the A lines, so it splits them into two runs as long as it is printed.
  addLine(*shop, "BILL1000002", {"B", QStringLiteral("ห้อง"), 1, 300, 300, QStringLiteral("4")});
  addLine(*shop, "BILL1000002", {"A", QStringLiteral("ชา"), 1, 20, 20, QVariant()});   // no group
  // This line and the next share an empty product number and are neighbours; they would join if an
  // empty number counted as a product.
  addLine(*shop, "BILL1000002", {"", QStringLiteral("พิเศษ 1"), 1, 5, 5});
  addLine(*shop, "BILL1000002", {"", QStringLiteral("พิเศษ 2"), 1, 5, 5});
  // A line of type 1 sorts after every line of type 0.
  addLine(*shop, "BILL1000002", {"C", QStringLiteral("น้ำ"), 1, 10, 10, QStringLiteral("2"), 1});

  Document d = render("TrWork_Page", "BILL1000002", 1, 1);
  EXPECT_EQ(column(d, "ProName"), (QStringList{QStringLiteral("ชา"), QStringLiteral("ชาเย็น"), QStringLiteral("ห้อง"),
                                               QStringLiteral("ชา"), QStringLiteral("พิเศษ 1"), QStringLiteral("พิเศษ 2"),
                                               QStringLiteral("น้ำ")}));
  // 20 + 40 + 300 + 20 + 5 + 5 + 10 = 400.
  EXPECT_EQ(d.text("Sum"), "400.00");

  // A, A, B, A: the run of two A lines is one row with the first line's name and the sums;
  // two free-keyed lines stay two rows.
  d = render("TrWork_Page_Sum", "BILL1000002", 1, 1);
  EXPECT_EQ(column(d, "ProName"), (QStringList{QStringLiteral("ชา"), QStringLiteral("ห้อง"), QStringLiteral("ชา"),
                                               QStringLiteral("พิเศษ 1"), QStringLiteral("พิเศษ 2"), QStringLiteral("น้ำ")}));
  // The first run gives 1 + 2 = 3. The later A line keeps its own 1, because only neighbours are
  // joined, not all lines of a product.
  EXPECT_EQ(column(d, "Qty"), (QStringList{"3", "1", "1", "1", "1", "1"}));
  EXPECT_EQ(column(d, "Amount"), (QStringList{"60.00", "300.00", "20.00", "5.00", "5.00", "10.00"}));
  EXPECT_EQ(d.text("Sum"), "400.00");

  // The Detail slips leave out group "4" (a line without a group stays) and total what they print;
  // without the room line the A lines form one run.
  d = render("TrWork_Detail", "BILL1000002", 1, 1);
  EXPECT_EQ(column(d, "ProName"), (QStringList{QStringLiteral("ชา"), QStringLiteral("ชาเย็น"), QStringLiteral("ชา"),
                                               QStringLiteral("พิเศษ 1"), QStringLiteral("พิเศษ 2"), QStringLiteral("น้ำ")}));
  // 400 less the 300 of the group "4" line.
  EXPECT_EQ(d.text("Sum"), "100.00");
  d = render("TrWork_Detail_Sum", "BILL1000002", 1, 1);
  EXPECT_EQ(column(d, "ProName"),
            (QStringList{QStringLiteral("ชา"), QStringLiteral("พิเศษ 1"), QStringLiteral("พิเศษ 2"), QStringLiteral("น้ำ")}));
  // 1 + 2 + 1 = 4, and 20 + 40 + 20 = 80 below. The filter has to work before the runs are formed;
  // the other way round would give two A rows, of 3 and 1.
  EXPECT_EQ(column(d, "Qty"), (QStringList{"4", "1", "1", "1"}));
  EXPECT_EQ(column(d, "Amount"), (QStringList{"80.00", "5.00", "5.00", "10.00"}));
}

// Runs the TEST_P cases above on each engine. The TEST_F cases below need no such line and run on
// SQLite alone.
VELMORA_BOTH_ENGINES(ServiceSlipTest);

class ServiceSlipRules : public SQLiteShopFixture {};

TEST_F(ServiceSlipRules, TitlesAndNoteByKindAndVariant) {
  addBill(*shop, "BILL1000003");
  addLine(*shop, "BILL1000003", {"F", QStringLiteral("ข้าว"), 1, 10, 10});
  // One expected result; note tells whether the "not a tax invoice" text is printed.
  struct Case {
    int kind, variant;
    const char *title;
    bool note;
  };
  // The title depends on kind and variant together, the note on kind alone: kind 2 has it even
  // with variant 0 and a blank title. Kind 3 gets neither, though variant 1 gives kinds 1 and 2 a
  // title.
  const Case cases[] = {{1, 0, "", false},
                        {1, 1, "ใบส่งของ", false},
                        {1, 2, "ใบเสร็จรับเงิน", false},
                        {2, 0, "", true},
                        {2, 1, "ใบส่งสินค้า", true},
                        {2, 2, "ใบเสร็จรับเงิน", true},
                        {3, 1, "", false}};
  for (const QString &cls : kSlips) {
    for (const Case &c : cases) {
      SCOPED_TRACE(cls.toStdString() + " kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant));
      const Document d = render(cls, "BILL1000003", c.kind, c.variant);
      EXPECT_EQ(d.text("Title"), QString::fromUtf8(c.title));
      const QString noteName = cls.contains("Detail") ? "NoteTop" : "NoteBottom";
      // A null QString equals an empty one, so QString() stands for a blank note.
      EXPECT_EQ(d.text(noteName), c.note ? QStringLiteral("*** ไม่ใช่ใบกำกับภาษี") : QString());
    }
  }
}

// With its only line filtered out, a Detail slip still prints one page, with totals but no rows.
TEST_F(ServiceSlipRules, AllGroupFourBillOnDetailSlips) {
  addBill(*shop, "BILL1000004", 30);
  addLine(*shop, "BILL1000004", {"R1", QStringLiteral("ห้อง 1"), 1, 300, 300, QStringLiteral("4")});
  for (const char *cls : {"TrWork_Detail", "TrWork_Detail_Sum"}) {
    SCOPED_TRACE(cls);
    const Document d = render(cls, "BILL1000004", 1, 2);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(d.findAll("ProName").empty());
    EXPECT_EQ(d.text("Sum"), "0.00");
    EXPECT_EQ(d.text("Discount"), "30.00");
    // The discount of 30.00 is shown, but the total stops at 0.00 and does not become -30.00.
    EXPECT_EQ(d.text("GrandTotal"), "0.00");
  }
  // The Page slips print the line and net the discount.
  const Document d = render("TrWork_Page", "BILL1000004", 1, 2);
  EXPECT_EQ(d.text("Sum"), "300.00");
  EXPECT_EQ(d.text("Discount"), "30.00");
  EXPECT_EQ(d.text("GrandTotal"), "270.00");
}

// Positions are checked as margin plus the item's own offset, so prn_top and prn_left must both
// show up in each sum.
TEST_F(ServiceSlipRules, PlaceMarginsLogoAndTheDetailLayout) {
  shop->setSetting("of_name", QStringLiteral("ร้าน"));
  shop->setSetting("of_taxid", "0105500000001");
  shop->setSetting("prn_top", 5);
  shop->setSetting("prn_left", 3);
  addBill(*shop, "BILL1000005");
  addLine(*shop, "BILL1000005", {"F", QStringLiteral("ข้าว"), 1, 10, 10});

  Document d = render("TrWork_Page", "BILL1000005", 1, 1, "");
  // The sign and its blank stay when there is no place.
  EXPECT_EQ(d.text("PlaceNo"), "# ");
  EXPECT_EQ(d.text("OfTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105500000001"));
  EXPECT_EQ(d.text("OfTel"), "");
  EXPECT_FALSE(d.find("QRImage1"));   // line4 "0"
  // Used only until d is assigned again; the checks after that look their items up afresh.
  const report::Item *name = d.find("OfName");
  ASSERT_TRUE(name);
  EXPECT_NEAR(name->rect.left(), 3 + 6.1, 1e-6);
  EXPECT_NEAR(name->rect.top(), 5 + 14.3, 1e-6);
  // The page footer stands on the bottom margin 12.5 - 5.
  EXPECT_NEAR(d.find("TotalRule")->rect.top(), 165.1 - 7.5 - 33.1, 1e-6);

  // TrWork_Detail: the lines below the number row sit 5.5 mm lower, the place line is larger,
  // the times line stays off, and the totals follow the last row.
  d = render("TrWork_Detail", "BILL1000005", 1, 1);
  EXPECT_NEAR(d.find("OfName")->rect.top(), 5 + 14.3 + 5.5, 1e-6);
  // The number row keeps its place; only what stands below it moves down.
  EXPECT_NEAR(d.find("InvNo")->rect.top(), 5 + 8.7, 1e-6);
  EXPECT_EQ(d.find("PlaceNo")->font.size, 14);
  EXPECT_FALSE(d.find("TimeLine"));
  EXPECT_NEAR(d.find("Qty")->rect.top(), 5 + 47.4, 1e-6);
  // The one row starts at 52.4 and is 5.6 high, so the totals begin at 58.0.
  EXPECT_NEAR(d.find("TotalRule")->rect.top(), 5 + 47.4 + 5.6, 1e-6);

  // A logo to show that cannot be read stops the print.
  shop->setSetting("line4", "1");
  // Comes last in the test because each render above has to succeed without a logo. The result is
  // ignored, as there may be no file to remove.
  QFile::remove(shop->file("logo.bmp"));
  EXPECT_THROW(render("TrWork_Page", "BILL1000005", 1, 1), AppError);
}

TEST_F(ServiceSlipRules, LongBillsRepeatTheirBandsByLayout) {
  addBill(*shop, "BILL1000006");
  // Each line has its own product number, so the Sum slip cannot join them and its rows fill more
  // than one page too.
  for (int i = 0; i < 30; ++i)
    addLine(*shop, "BILL1000006", {QString("P%1").arg(i), QString("รายการ %1").arg(i), 1, 1, 1});
  // TrWork_Page: the title once, the totals on every page.
  Document d = render("TrWork_Page", "BILL1000006", 1, 1);
  // At least two pages are needed, or "once" and "on every page" would give the same count.
  ASSERT_GE(d.pageCount(), 2);
  EXPECT_EQ(d.findAll("Title").size(), 1u);
  EXPECT_EQ(d.findAll("GrandTotal").size(), std::size_t(d.pageCount()));
  EXPECT_EQ(d.findAll("ProName").size(), 30u);
  // TrWork_Detail_Sum: the heading on every page, the totals once after the last row.
  d = render("TrWork_Detail_Sum", "BILL1000006", 1, 1);
  ASSERT_GE(d.pageCount(), 2);
  EXPECT_EQ(d.findAll("Title").size(), std::size_t(d.pageCount()));
  EXPECT_EQ(d.findAll("GrandTotal").size(), 1u);
  // 30 lines of 1.00, so the total on the last page covers the whole bill and not just that page.
  EXPECT_EQ(d.pages.back().text("GrandTotal"), "30.00");
}

TEST_F(ServiceSlipRules, ReadsThroughTheConnectionItsCallerNames) {
  // A second database with its own bill under the same number, as the older entry form has.
  addBill(*shop, "BILL1000007");
  addLine(*shop, "BILL1000007", {"M", QStringLiteral("ในฐานข้อมูลหลัก"), 1, 10, 10});
  const QString other = shop->file("other.s3db");
  // Copying the shop's file brings the tables along. QFile::copy does not overwrite and returns
  // false if the target exists, hence the ASSERT.
  ASSERT_TRUE(QFile::copy(shop->file("Velmora.s3db"), other));
  {
    // Lives only inside this block, so it is gone before the slip reads the file.
    db::Connection c("sqlite:" + other, "test-other");
    c.exec("delete from invoice");
    c.exec("delete from invoice1");
    // The number is the same as in the main database, so only the connection decides which line is
    // printed.
    c.exec("insert into invoice (inv_no, cust_no, discount) values ('BILL1000007', '', 0)");
    c.exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, total, pro_group) values "
           "('BILL1000007', 'E', 'ในไฟล์อื่น', 3, 45, '1')");
  }
  Document d = render("TrWork_Page", "BILL1000007", 1, 1, "A5", "sqlite:" + other);
  EXPECT_EQ(column(d, "ProName"), QStringList{QStringLiteral("ในไฟล์อื่น")});
  EXPECT_EQ(d.text("PlaceNo"), "# A5");
  // No connection this time: the choice made for the slip before must not carry over to a new one.
  d = render("TrWork_Page", "BILL1000007", 1, 1);
  EXPECT_EQ(column(d, "ProName"), QStringList{QStringLiteral("ในฐานข้อมูลหลัก")});
}

TEST_F(ServiceSlipRules, TheDispatchPreviewsOrPrintsEachSlipByItsReport) {
  addBill(*shop, "BILL1000008");
  addLine(*shop, "BILL1000008", {"F", QStringLiteral("ข้าว"), 1, 10, 10});
  // Set once for all eight runs, so a run must leave the hand-off and the place as it found them.
  printcheck::setHandOff("BILL1000008", 1, 2);
  globals().print_place_no = "3";
  printcheck::CaptureScope capture;
  // Same order as kSlips, matched by index below.
  const QStringList reports = {"QrWork_Page", "QrWork_Page_Sum", "QrWork_Detail", "QrWork_Detail_Sum"};
  for (int i = 0; i < kSlips.size(); ++i) {
    SCOPED_TRACE(kSlips[i].toStdString());
    for (const char *view : {"0", "1"}) {
      // Empties the list, so that the count of one below belongs to this run alone.
      report::Capture::clear();
      ASSERT_TRUE(printing::runPrintForm(kSlips[i], view));
      ASSERT_EQ(report::Capture::entries().size(), 1u);
      EXPECT_EQ(report::Capture::last().kind, view == QLatin1String("0") ? "preview" : "print");
      EXPECT_EQ(report::Capture::last().report, reports[i]);
      EXPECT_EQ(report::Capture::last().document.text("PlaceNo"), "# 3");
      EXPECT_EQ(report::Capture::last().document.text("GrandTotal"), "10.00");
      // No event loop runs here, so deletions put off with deleteLater have to be delivered by
      // hand before the instance can be checked.
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(windows::instance(kSlips[i]), nullptr);   // released once done
    }
  }
}

} // namespace
