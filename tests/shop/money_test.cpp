// The shop's money: unrounded arithmetic, the counter's satang rounding and the display form.
#include "shop/money.h"

#include <gtest/gtest.h>

using shop::Money;

// The nearest double to 1.005 lies slightly below it, so rounding the binary value would give
// 1.00. Working on the decimal form gives 1.01, and likewise 2.68 for 2.675.
TEST(ShopMoney, RoundsToSatangHalfAwayFromZeroOnTheDecimalForm) {
  struct Case { double value; double rounded; };
  const Case cases[] = {
      {1.005, 1.01},   {2.675, 2.68},     {-1.005, -1.01}, {0.004999, 0.0},  {106.99893, 107.0},
      {0.1 + 0.2, 0.3}, {1234567.005, 1234567.01},          {-0.005, -0.01},  {0, 0},
  };
  for (const Case &c : cases) {
    EXPECT_DOUBLE_EQ(Money(c.value).rounded().value(), c.rounded) << c.value;
    EXPECT_DOUBLE_EQ(shop::roundSatang(c.value), c.rounded) << c.value;
  }
  EXPECT_EQ(Money(1.005).satang(), 101);
  EXPECT_EQ(Money(-2.675).satang(), -268);
}

TEST(ShopMoney, ArithmeticKeepsFullPrecisionAndComparesBySatangOnlyWhenAsked) {
  // In doubles this sum is slightly more than 0.3, which is what the unrounded comparisons below
  // rely on.
  const Money a = Money(0.1) + Money(0.2);
  EXPECT_FALSE(a == Money(0.3));         // stored amounts compare unrounded
  EXPECT_TRUE(a > Money(0.3) && Money(0.3) < a);   // and order unrounded
  EXPECT_TRUE(a.sameSatang(Money(0.3)));  // the counter compares what it shows
  // 99.994 is 9999 satang and 99.995 rounds up to 10000, so it is less; 100.004 is 10000, the same
  // as 100.
  EXPECT_TRUE(Money(99.994).lessSatang(Money(99.995)));
  EXPECT_FALSE(Money(100.004).lessSatang(Money(100)));
  Money m = 10;
  m += 2.5;
  m -= Money(0.5);
  EXPECT_DOUBLE_EQ((m * 3).value(), 36.0);
  EXPECT_DOUBLE_EQ((-m).value(), -12.0);
}

TEST(ShopMoney, TextAndPlainForms) {
  EXPECT_EQ(Money(1234567.005).text(), "1,234,567.01");
  EXPECT_EQ(Money(106.99893).text(), "107.00");
  // A small negative amount rounds to zero and must not keep its minus sign.
  EXPECT_EQ(Money(-0.001).text(), "0.00");
  EXPECT_EQ(Money(0).text(), "0.00");
  EXPECT_EQ(Money(12).plain(), "12");
  EXPECT_EQ(Money(0.5).plain(), "0.5");
}
