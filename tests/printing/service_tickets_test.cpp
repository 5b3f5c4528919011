// The line service tickets: the half-Letter ticket Tfprn_cupong1 (number, establishment lines,
// logo rule, place and period, the line and its amount in words) and the roll ticket
// Tfprn_cupong2 (short address, amount), a missing line or bill, the margins, and the ordering
// screen's print call by line3 and view1.
#include "printing/service_tickets.h"

#include "core/main_window.h"
#include "platform/dialogs.h"
#include "support/print_check.h"
#include "support/test_shop.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

using report::Document;

// A bill on table 7 with a massage line: 2 x 300.00, compensation 150.00 per unit; key is the
// line's auto key.
template <class Shop> class TicketFixture : public Shop {
protected:
  // Puts a total of 600 on the bill and 150 on the line as compensation, so a ticket that printed
  // the wrong amount would show it.
  void arrange() override {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    TestShop &s = *this->shop;
    s.exec("insert into invoice (inv_no, inv_date, cust_no, accessory_no, date_begin, time_begin, date_end, time_end, "
           "total, sum_total, fg_clear) values ('BILL1000001', '07/01/2569', 'C0001', '7', '07/01/2569', '18:00:00', "
           "'07/01/2569', '19:30:00', 600, 600, '0')");
    s.exec("insert into invoice1 (inv_no, pro_no, pro_name, pro_qty, pro_unit, unit_price, price, total, discount, "
           "com_price, pro_group) values ('BILL1000001', 'M01', 'นวดแผนไทย', 2, 'ครั้ง', 300, 300, 600, 5, 150, '0')");
    // Asks the database for the key instead of assuming a first value; the line just added is the
    // one with the highest.
    key = s.scalar("select max(auto) from invoice1").toInt();
  }
  // Bill number and line key travel in separate globals, so a test can name a missing bill with a
  // real line or the reverse. The parameter hides the member of the same name, so tests pass key
  // or key + 100 explicitly.
  Document render(const QString &cls, int key, const QString &docNo = "BILL1000001") {
    globals().print_doc_no = docNo;
    globals().coupon_print_key = key;
    globals().cfg_accessory_name = QStringLiteral("โต๊ะ");
    return printcheck::renderByName<printing::ServiceTicket>(cls);
  }
  int key = 0;
};

class ServiceTicketTest : public TicketFixture<ShopFixture> {};

TEST_P(ServiceTicketTest, HalfLetterTicketOfOneLine) {
  shop->setSetting("of_name", QStringLiteral("ร้านนวด"));
  // The outer blanks must be trimmed, while the one inside the text stays.
  shop->setSetting("of_add1", QStringLiteral(" 1 ถนนหนึ่ง "));
  shop->setSetting("of_add2", "");
  shop->setSetting("of_add4", QStringLiteral("กรุงเทพ"));
  shop->setSetting("of_zip", "10100");
  shop->setSetting("of_tel", " 02-1234567 ");
  shop->setSetting("of_taxid", "0105500000001");
  shop->setSetting("prn_top", 5);
  shop->setSetting("prn_left", 3);
  shop->setSetting("line4", "1");
  // line4 "1" asks for the logo, so a readable picture has to be in place before the render or it
  // would throw.
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(Qt::red);
  ASSERT_TRUE(img.save(shop->file("logo.bmp"), "BMP"));

  const Document d = render("Tfprn_cupong1", key);
  ASSERT_EQ(d.pageCount(), 1);
  // Millimetres: 8.5 x 5.5 inches.
  EXPECT_EQ(d.paperMm, QSizeF(215.9, 139.7));
  EXPECT_EQ(d.text("Title"), QStringLiteral("คูปองรับเงิน"));
  // BILL1000001 is split after the fourth and the fifth character: BILL, 1, 000001.
  EXPECT_EQ(d.text("CouponNo"), "BILL-1-000001");
  EXPECT_EQ(d.text("OfName"), QStringLiteral("ร้านนวด"));
  // Each trimmed part is followed by one blank, so the empty second part leaves two in the middle
  // and the zip code leaves one at the end.
  EXPECT_EQ(d.text("OfAddress"), QStringLiteral("1 ถนนหนึ่ง  กรุงเทพ 10100 "));   // the empty part keeps its blank
  EXPECT_EQ(d.text("OfContact"), "Tel. 02-1234567");
  EXPECT_EQ(d.text("OfTaxId"), QStringLiteral("เลขประจำตัวผู้เสียภาษี  0105500000001"));
  EXPECT_EQ(d.text("PlaceLine"), QStringLiteral("โต๊ะ  7"));
  EXPECT_EQ(d.text("CustNo"), "C0001");
  EXPECT_EQ(d.text("InvDate"), "07/01/2569");
  EXPECT_EQ(d.text("PeriodLine"),
            QStringLiteral("ตั้งแต่วันที่ 07/01/2569 เวลา 18:00:00    ถึงวันที่ 07/01/2569 เวลา 19:30:00"));
  EXPECT_EQ(d.text("ProNo"), "M01");
  EXPECT_EQ(d.text("ProName"), QStringLiteral("นวดแผนไทย"));
  EXPECT_EQ(d.text("ProQty"), "2.00");
  EXPECT_EQ(d.text("ProUnit"), QStringLiteral("ครั้ง"));
  EXPECT_EQ(d.text("UnitPrice"), "300.00");
  EXPECT_EQ(d.text("Discount"), "5");
  // The compensation as stored, not times the quantity, and no bill total anywhere.
  EXPECT_EQ(d.text("ComPrice"), "150.00");
  EXPECT_EQ(d.text("AmountWords"), QStringLiteral("< หนึ่งร้อยห้าสิบบาทถ้วน>"));   // the words keep their leading blank
  // 600.00 is both the bill's total and the line's, 2 x 300.
  EXPECT_FALSE(d.hasText("600.00"));
  // The logo and the establishment lines beside it; the margins from the settings.
  ASSERT_TRUE(d.find("QRImage1"));
  // 23.1 mm from the left edge; the 20.1 leaves room for the logo.
  EXPECT_NEAR(d.find("OfName")->rect.left(), 3 + 20.1, 1e-6);
  EXPECT_NEAR(d.find("OfName")->rect.top(), 5 + 1.3, 1e-6);
  EXPECT_NEAR(d.find("ProNo")->rect.top(), 5 + 65.4, 1e-6);
  EXPECT_EQ(d.find("CapStaff")->band, report::BandType::PageFooter);
  // The bottom margin is 22 less the top margin, here 17: 139.7 - 17 - 39.7 + 1.1 = 84.1.
  EXPECT_NEAR(d.find("WordsRule1")->rect.top(), 139.7 - (22 - 5) - 39.7 + 1.1, 1e-6);
}

// The same line on the other ticket, which differs in how it writes the number, the address and
// the period.
TEST_P(ServiceTicketTest, RollTicketOfOneLine) {
  shop->setSetting("of_name", QStringLiteral("ร้านนวด"));
  shop->setSetting("of_add1", QStringLiteral(" 1 ถนนหนึ่ง "));
  shop->setSetting("of_add2", "");
  shop->setSetting("of_add4", QStringLiteral("กรุงเทพ"));
  shop->setSetting("of_zip", "");
  shop->setSetting("prn_top", 4);
  shop->setSetting("prn_left", 2);
  shop->setSetting("line4", "1");   // no logo on this ticket, so a missing logo.bmp does not matter

  const Document d = render("Tfprn_cupong2", key);
  ASSERT_EQ(d.pageCount(), 1);
  // A full Letter page, 8.5 x 11 inches.
  EXPECT_EQ(d.paperMm, QSizeF(215.9, 279.4));
  EXPECT_FALSE(d.find("QRImage1"));
  EXPECT_EQ(d.text("CouponNo"), "BILL1000001");   // as stored
  // Only filled parts are joined, with one blank between them, so there is no double blank and
  // none at the end.
  EXPECT_EQ(d.text("OfAddress"), QStringLiteral("1 ถนนหนึ่ง กรุงเทพ"));   // empty parts left out
  EXPECT_EQ(d.text("PlaceLine"), QStringLiteral("โต๊ะ  7"));
  EXPECT_EQ(d.text("ProNo"), "M01");
  EXPECT_EQ(d.text("ProName"), QStringLiteral("นวดแผนไทย"));
  // The period takes two items here, where the half-Letter ticket has a single line.
  EXPECT_EQ(d.text("PeriodFrom"), QStringLiteral("ตั้งแต่วันที่ 07/01/2569 เวลา 18:00:00"));
  EXPECT_EQ(d.text("PeriodTo"), QStringLiteral("ถึงวันที่ 07/01/2569 เวลา 19:30:00"));
  EXPECT_EQ(d.text("Amount"), "150.00");
  EXPECT_FALSE(d.hasText("600.00"));
  EXPECT_NEAR(d.find("Title")->rect.top(), 4 + 1.1, 1e-6);
  EXPECT_NEAR(d.find("Title")->rect.left(), 2, 1e-6);
  EXPECT_NEAR(d.find("PeriodFrom")->rect.top(), 4 + 72.2 + 2.6, 1e-6);
}

VELMORA_BOTH_ENGINES(ServiceTicketTest);

class ServiceTicketRules : public TicketFixture<SQLiteShopFixture> {};

TEST_F(ServiceTicketRules, WithoutLogoTheLinesMoveLeftAndAMissingLogoStopsOnlyWhenShown) {
  // With no left margin, the positions below are the items' own offsets.
  shop->setSetting("prn_left", 0);
  shop->setSetting("of_taxid", "");
  shop->setSetting("line4", "0");
  // Makes sure there is no logo file, so the first render can succeed only because line4 "0" keeps
  // the ticket from reading it.
  ASSERT_FALSE(QFile::exists(shop->file("logo.bmp")));
  const Document d = render("Tfprn_cupong1", key);
  EXPECT_FALSE(d.find("QRImage1"));
  for (const char *n : {"OfName", "OfAddress", "OfContact"}) EXPECT_NEAR(d.find(n)->rect.left(), 2.9, 1e-6) << n;
  EXPECT_EQ(d.text("OfTaxId"), "");
  shop->setSetting("line4", "1");
  EXPECT_THROW(render("Tfprn_cupong1", key), AppError);
  // Same settings as the call that just threw: this ticket shows no logo and so does not need the
  // file.
  EXPECT_EQ(render("Tfprn_cupong2", key).pageCount(), 1);
}

TEST_F(ServiceTicketRules, AMissingLineOrBillPrintsEmptyFields) {
  shop->setSetting("line4", "0");
  // The fixture holds one line, so key + 100 matches none.
  Document d = render("Tfprn_cupong1", key + 100);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.text("ProName"), "");
  EXPECT_EQ(d.text("ComPrice"), "");
  // The figure prints blank but the words still say zero baht, and without the leading blank that
  // a real amount has.
  EXPECT_EQ(d.text("AmountWords"), QStringLiteral("<ศูนย์บาทถ้วน>"));
  // The bill is read apart from the line, so its fields are filled even when the line is missing.
  EXPECT_EQ(d.text("PlaceLine"), QStringLiteral("โต๊ะ  7"));
  d = render("Tfprn_cupong2", key + 100);
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.text("ProNo"), "");
  EXPECT_EQ(d.text("Amount"), "");
  EXPECT_TRUE(d.find("CapStaff"));
  // No such bill: its fields print empty, the line still prints on the roll ticket.
  d = render("Tfprn_cupong1", key, "NONE0000000");
  ASSERT_EQ(d.pageCount(), 1);
  EXPECT_EQ(d.text("CustNo"), "");
  // The label and its two blanks stay; only the table number is gone.
  EXPECT_EQ(d.text("PlaceLine"), QStringLiteral("โต๊ะ  "));
  d = render("Tfprn_cupong2", key, "NONE0000000");
  EXPECT_EQ(d.text("CouponNo"), "");
  // The line is found by its key alone, although it belongs to another bill than the one named.
  EXPECT_EQ(d.text("ProName"), QStringLiteral("นวดแผนไทย"));
}

TEST_F(ServiceTicketRules, TheBottomMarginIsNeverNegative) {
  shop->setSetting("line4", "0");
  // Bottom margin is 22 - top, held at zero: 22 - 5 = 17, 22 - 22 = 0, and 30 gives 0 and not -8.
  for (const auto &[top, bottom] : std::vector<std::pair<double, double>>{{5, 17}, {22, 0}, {30, 0}}) {
    shop->setSetting("prn_top", top);
    // The form is built directly here, without the render helper, so the globals it reads have to
    // be set by hand.
    globals().print_doc_no = "BILL1000001";
    globals().coupon_print_key = key;
    Tfprn_cupong1 t;
    t.mainReport().prepare();
    EXPECT_DOUBLE_EQ(t.mainReport().bottomMargin(), bottom) << top;
    // Fixed at 0.2 inch, whatever the top margin is.
    EXPECT_DOUBLE_EQ(t.mainReport().rightMargin(), 5.08);
  }
}

TEST_F(ServiceTicketRules, TheGroupNameComesFromTheMainMenu) {
  TMAIN::terminateHook() = [] {};
  TMAIN main;
  QAction *item = main.item(QStringLiteral("mmmenu_food0"));
  ASSERT_TRUE(item);
  // The headings are built from the menu item's current text, so the new caption must appear after
  // each ticket's own prefix.
  item->setText(QStringLiteral("บริการ"));
  EXPECT_EQ(render("Tfprn_cupong1", key).text("HeadName"), QStringLiteral("ชื่อบริการ"));
  EXPECT_EQ(render("Tfprn_cupong2", key).text("HeadProNo"), QStringLiteral("รหัสบริการ"));
}

TEST_F(ServiceTicketRules, TheScreensPrintFollowsLine3AndView1) {
  shop->setSetting("line4", "0");
  // The call has to replace this number with its own argument; if it kept this one, the ticket
  // would find no such bill and PlaceLine would lack its 7.
  globals().print_doc_no = "OTHER000001";   // left by another window
  globals().cfg_accessory_name = QStringLiteral("ห้อง");
  dlg::Script::begin();
  report::Capture::begin();
  struct Case {
    int layout;
    shop::PrintView view;
    const char *kind;   // empty: nothing printed
    const char *cls;
  };
  // Layout 0 picks the half-Letter ticket and 1 the roll ticket. Layout 2 has no ticket, and view
  // None prints nothing even with a valid layout.
  const Case cases[] = {{0, shop::PrintView::Preview, "preview", "Tfprn_cupong1"},
                        {0, shop::PrintView::Print, "print", "Tfprn_cupong1"},
                        {1, shop::PrintView::Preview, "preview", "Tfprn_cupong2"},
                        {1, shop::PrintView::Print, "print", "Tfprn_cupong2"},
                        {2, shop::PrintView::Preview, "", ""},
                        {0, shop::PrintView::None, "", ""}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.layout) + " " + c.kind);
    report::Capture::clear();
    // Cleared so that the check after the call proves that this call stored the key, which it does
    // even when nothing is printed.
    globals().coupon_print_key = 0;
    const bool ran = printing::printServiceTicket("BILL1000001", key, c.layout, c.view);
    EXPECT_EQ(globals().coupon_print_key, key);
    if (!*c.kind) {
      EXPECT_FALSE(ran);
      EXPECT_TRUE(report::Capture::entries().empty());
      // Nothing was printed, so there is no captured document to look at.
      continue;
    }
    EXPECT_TRUE(ran);
    ASSERT_EQ(report::Capture::entries().size(), 1u);
    EXPECT_EQ(report::Capture::last().kind, c.kind);
    EXPECT_EQ(report::Capture::last().document.text("PlaceLine"), QStringLiteral("ห้อง  7"));
    EXPECT_EQ(report::Capture::last().document.text("ProName"), QStringLiteral("นวดแผนไทย"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows::instance(c.cls), nullptr);   // released with its connection
  }
  // No box came up in the six cases, so the single record expected further down can come only from
  // the logo.
  EXPECT_TRUE(dlg::Script::records().empty());
  // A logo that cannot be read: the standard error box and nothing printed.
  shop->setSetting("line4", "1");
  report::Capture::clear();
  // The render helper lets the AppError through, but this call turns it into a box and returns
  // false.
  EXPECT_FALSE(printing::printServiceTicket("BILL1000001", key, 0, shop::PrintView::Print));
  EXPECT_EQ(dlg::Script::records().size(), 1u);
  EXPECT_TRUE(report::Capture::entries().empty());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // A print that failed must release its form as well.
  EXPECT_EQ(windows::instance("Tfprn_cupong1"), nullptr);
  report::Capture::end();
  dlg::Script::end();
}

} // namespace
