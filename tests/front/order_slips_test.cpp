// The kitchen order slips on their page model: the lines of a time range (both ends included,
// a legacy 7-character time read with its leading zero, empty boxes matching only empty times),
// the tall row of a request text, the slip of every line with its totals and the bill discount,
// the title, place and time lines, the note of kind 2. On SQLite and PostgreSQL.
#include "front/order_slips.h"

#include "support/print_check.h"
#include "support/test_shop.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using printcheck::column;
using report::Document;

void addLine(TestShop &shop, const QString &name, const QString &time, double total, const QString &attrib = {},
             int proType = 3) {
  shop.exec("insert into invoice1 (inv_no, inv_time, pro_no, pro_name, pro_qty, unit_price, total, price, pro_type, "
            "tax_rate, discount, attrib) values ('BILL1000001', :tm, 'P1', :nm, 1, :t, :t, :t, :pt, 7, 0, :at)",
            {{":tm", time}, {":nm", name}, {":t", total}, {":pt", proType}, {":at", attrib}});
}

Document render(const QString &cls, int kind, const QString &from = {}, const QString &to = {}) {
  printcheck::setHandOff("BILL1000001", kind, 1);
  globals().print_place_no = "7";
  return printcheck::renderByName<front::slips::OrderSlip>(
      cls, [&](front::slips::OrderSlip &slip) { slip.setTimes(from, to); });
}

class OrderSlips : public ShopFixture {};

TEST_P(OrderSlips, TheRangeSlipListsTheLinesOrderedBetweenItsTimes) {
  shop->exec("update tavinsys set line4 = '0', of_name = 'ร้านทดสอบ'");
  shop->exec("insert into invoice (inv_no, inv_date, cust_no, discount, time_begin, time_end, fg_clear) values "
             "('BILL1000001', '07/01/2569', '', 0, '18:00:00', '20:00:00', '1')");
  addLine(*shop, QStringLiteral("ก่อน"), "17:59:59", 10);
  addLine(*shop, QStringLiteral("ต้นช่วง"), "18:00:00", 20, QStringLiteral("ไม่เผ็ด"));
  addLine(*shop, QStringLiteral("ท้ายช่วง"), "18:30:00", 30);
  addLine(*shop, QStringLiteral("หลัง"), "18:30:01", 40);
  addLine(*shop, QStringLiteral("เช้า"), "8:42:10", 50);
  addLine(*shop, QStringLiteral("ไม่มีเวลา"), "", 60, {}, 2);

  Document d = render("TrWork_Order", 1, "18:00:00", "18:30:00");
  EXPECT_EQ(column(d, "ProName"), (QStringList{QStringLiteral("ต้นช่วง"), QStringLiteral("ท้ายช่วง")}));
  EXPECT_EQ(d.text("Title"), "Order");
  EXPECT_EQ(d.text("PlaceNo"), "# 7");
  EXPECT_EQ(d.text("TimeLine"), "Start 18:00:00       End 20:00:00");
  EXPECT_EQ(d.text("OfName"), QStringLiteral("ร้านทดสอบ"));
  EXPECT_EQ(d.text("NoteTop"), "");
  EXPECT_FALSE(d.find("Sum"));   // no totals
  EXPECT_NE(d.find("SumRule"), nullptr);
  // The row with a request is the tall one, the text under the name.
  const auto attribs = d.findAll("Attrib");
  ASSERT_EQ(attribs.size(), 1u);
  EXPECT_EQ(attribs[0]->text, QStringLiteral("ไม่เผ็ด"));
  const auto names = d.findAll("ProName");
  EXPECT_NEAR(names[1]->rect.top() - names[0]->rect.top(), report::px(35), 0.01);

  // A legacy time and a typed one of 7 characters.
  d = render("TrWork_Order", 1, "7:00:00", "09:00:00");
  EXPECT_EQ(column(d, "ProName"), QStringList{QStringLiteral("เช้า")});
  // Empty boxes: only the line without a time.
  d = render("TrWork_Order", 2);
  EXPECT_EQ(column(d, "ProName"), QStringList{QStringLiteral("ไม่มีเวลา")});
  EXPECT_EQ(d.text("NoteTop"), QStringLiteral("*** ไม่ใช่ใบกำกับภาษี"));
}

TEST_P(OrderSlips, TheSlipOfEveryLineCarriesTheTotals) {
  shop->exec("update tavinsys set line4 = '0'");
  shop->exec("insert into customer (cust_no, cust_name) values ('C1', 'คุณลูกค้า')");
  shop->exec("insert into invoice (inv_no, inv_date, cust_no, discount, fg_clear) values "
             "('BILL1000001', '07/01/2569', 'C1', 10, '1')");
  addLine(*shop, QStringLiteral("ข้าว"), "18:00:00", 60);
  addLine(*shop, QStringLiteral("น้ำ"), "19:00:00", 50, QStringLiteral("ไม่ใส่น้ำแข็ง"));
  const Document d = render("TrWork_Order_All", 1);
  EXPECT_EQ(column(d, "ProName"), (QStringList{QStringLiteral("ข้าว"), QStringLiteral("น้ำ")}));
  EXPECT_EQ(column(d, "Amount"), (QStringList{"60.00", "50.00"}));
  EXPECT_EQ(d.text("Sum"), "110.00");
  EXPECT_EQ(d.text("Discount"), "10.00");
  EXPECT_EQ(d.text("GrandTotal"), "100.00");
  EXPECT_EQ(d.text("CustName"), QStringLiteral("คุณลูกค้า"));
  EXPECT_EQ(d.text("TimeLine"), "Start        End ");
  EXPECT_EQ(front::slips::comparableTime("8:00:00"), "08:00:00");
  EXPECT_EQ(front::slips::comparableTime("18:00:00"), "18:00:00");
}

VELMORA_BOTH_ENGINES(OrderSlips);

} // namespace
