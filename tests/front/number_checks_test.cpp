// Numbers typed into the ordering screen's boxes: exponent forms, words and amounts beyond what the
// amount mask "##,###,##0.00" shows are refused with the quantity or price message, a line
// discount outside 0 to 100 is refused at entry, and no infinite number is ever stored.
#include "front_data_fixture.h"

#include "front/number_checks.h"

#include <cmath>
#include <limits>

using namespace front;
using namespace fronttest;

// Pure parsing and range checks, with no shop database. An empty optional in the table means the
// text must be refused, not read as zero.
TEST(FrontNumbers, OnlyPlainDecimalsWithinTheAmountRangeRead) {
  struct Case { const char *text; std::optional<double> value; };
  const Case cases[] = {
      {"12", 12},           {" 0.5 ", 0.5},        {"-3", -3},          {"+4.25", 4.25},
      {".5", 0.5},          {"99999999.99", 99999999.99},                 {"-99999999.99", -99999999.99},
      {"1e308", {}},        {"1E2", {}},           {"2e-3", {}},        {"inf", {}},
      {"-inf", {}},         {"nan", {}},           {"1,000", {}},       {"100000000", {}},
      {"99999999999", {}},  {"", {}},              {".", {}},           {"-", {}},
      {"1.2.3", {}},        {"๑๒", {}},            {"0x10", {}},
  };
  // The form counts as well as the size: "1E2" would be 100 and well within range, yet it must
  // give no value, while " 0.5 " reads as 0.5 despite its spaces. The text is streamed so that a
  // failure names its row.
  for (const Case &c : cases) EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_TRUE(amountInRange(99999999.99));
  EXPECT_FALSE(amountInRange(100000000));
  EXPECT_FALSE(amountInRange(std::numeric_limits<double>::infinity()));
  // Each ordered comparison with NaN is false, so a check that only asked whether a value is over
  // the limit would let it through.
  EXPECT_FALSE(amountInRange(std::nan("")));
}

class FrontNumberRefusals : public SeededShop {};

TEST_P(FrontNumberRefusals, ALineWhoseAmountCannotShowIsRefusedWithTheQuantityOrPriceMessage) {
  db::Connection ws(shop->connString(), "numbers-ws");
  const ScreenSettings s = settingsFor(*shop, 1);
  const BillHeader bill = openBillOn(ws, s, "3");
  const LineBill lb = lineBillOf(bill);
  struct Case { const char *what, *qty, *price, *discount; QString message; const char *focus; };
  // The two "line amount" rows have boxes that are each in range alone; only the product fails.
  // 10000 x 10000 is 100000000, one satang past 99999999.99, and -20000 x 10000 breaks the
  // negative side. Both answer with the quantity message and focus, not the price ones.
  const Case refused[] = {
      {"quantity in exponent form", "1e308", "10", "0", msgs::badQuantity, "Edit5"},
      {"quantity 1E2", "1E2", "10", "0", msgs::badQuantity, "Edit5"},
      {"quantity inf", "inf", "10", "0", msgs::badQuantity, "Edit5"},
      {"quantity beyond the mask", "99999999999", "1", "0", msgs::badQuantity, "Edit5"},
      {"line amount beyond the mask", "10000", "10000", "0", msgs::badQuantity, "Edit5"},
      {"negative line amount beyond the mask", "-20000", "10000", "0", msgs::badQuantity, "Edit5"},
      {"price in exponent form", "1", "1e3", "0", msgs::numberWrong, "Edit10"},
      {"price beyond the mask", "1", "100000000", "0", msgs::numberWrong, "Edit10"},
      {"negative discount", "1", "100", "-10", msgs::numberWrong, "Edit6"},
      {"discount above 100", "1", "100", "100.5", msgs::numberWrong, "Edit6"},
      {"discount in exponent form", "1", "100", "1e1", msgs::numberWrong, "Edit6"},
  };
  // The same bill serves each row, which works because a refusal must leave it without lines; the
  // count after the loop confirms that.
  for (const Case &c : refused) {
    LineInput in = freeLine(QStringLiteral("รายการ"), c.qty, c.price);
    in.discountBox = c.discount;
    // Names the row in failures reported from inside expectRefused.
    SCOPED_TRACE(c.what);
    expectRefused(acceptItem(ws, in, lb, s), {c.message}, c.focus);
  }
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toInt(), 0);

  // The edges that do show are taken: a discount of 0 or 100, the largest amount.
  for (const char *d : {"0", "100"}) {
    LineInput in = freeLine(QStringLiteral("ส่วนลด"), "1", "100");
    in.discountBox = d;
    EXPECT_EQ(acceptItem(ws, in, lb, s).outcome, SaveResult::Saved) << d;
  }
  // The bill already holds 100.00 from the undiscounted line and 0.00 from the line at 100
  // percent, so 99999899.99 brings it to exactly 99999999.99.
  LineSaveResult r = acceptItem(ws, freeLine(QStringLiteral("ใหญ่"), "1", "99999899.99"), lb, s);
  ASSERT_EQ(r.outcome, SaveResult::Saved) << r.messages.join("|").toStdString();
  EXPECT_DOUBLE_EQ(r.totals.sum_total.value(), 99999999.99);

  // One baht more and the bill's total would leave the mask: refused, nothing stored or changed.
  expectRefused(acceptItem(ws, freeLine(QStringLiteral("เกิน"), "1", "1"), lb, s), {msgs::badQuantity}, "Edit5");
  // Three lines: the two discount edges and the large one. The stored sum is read too, because a
  // refused line could leave the count right and still have altered the bill's total.
  EXPECT_EQ(shop->scalar("select count(*) from invoice1 where inv_no = :n", {{":n", bill.inv_no}}).toInt(), 3);
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice where inv_no = :n", {{":n", bill.inv_no}}).toDouble(),
                   99999999.99);
}

TEST_P(FrontNumberRefusals, ABillDiscountInExponentFormIsRefusedAndNoInfiniteNumberIsStored) {
  db::Connection ws(shop->connString(), "numbers-ws");
  const ScreenSettings s = settingsFor(*shop, 1);
  HeaderInput in = newBillInput("4");
  in.discountBox = "1e3";
  expectRefused(saveHeader(ws, newBillRecord(1), in, s), {msgs::numberWrong}, "DBEdit6");
  // Checked before openBillOn adds a bill of its own, so zero proves that the refused header
  // created no row.
  EXPECT_EQ(shop->scalar("select count(*) from invoice").toInt(), 0);

  // Whatever computes one, an infinite amount never reaches a row.
  const BillHeader bill = openBillOn(ws, s, "4");
  // Calls writeTotals directly, bypassing the checks on typed text, so the refusal has to come
  // from the write itself.
  BillTotals inf;
  inf.total = inf.sum_total = std::numeric_limits<double>::infinity();
  EXPECT_THROW(writeTotals(ws, bill.inv_no, inf), DbError);
  inf.total = inf.sum_total = std::nan("");
  EXPECT_THROW(writeTotals(ws, bill.inv_no, inf), DbError);
  // The bill has no lines, so its total is still 0 if neither failed write touched the row.
  EXPECT_DOUBLE_EQ(shop->scalar("select sum_total from invoice where inv_no = :n", {{":n", bill.inv_no}}).toDouble(), 0);
}

// TEST_P bodies run only once the suite is instantiated with parameters.
VELMORA_BOTH_ENGINES(FrontNumberRefusals);
