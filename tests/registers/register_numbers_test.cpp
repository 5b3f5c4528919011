// The number texts of the register boxes.
#include "widgets/kit.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using widgets::parseNumber;
using widgets::shortestNumberText;

struct NumberCase {
  double value;
  const char *text;
};

// Plain decimals whatever the size, the shortest text that reads back as the same number.
const NumberCase kShortest[] = {
    {0.0, "0"},          {-0.0, "0"},        {100000, "100000"},   {150000, "150000"},   {250000, "250000"},
    {1e6, "1000000"},    {1e15, "1000000000000000"},               {1e-5, "0.00001"},    {0.0001, "0.0001"},
    {12.375, "12.375"},  {60.5, "60.5"},     {-2500000, "-2500000"}, {0.1 + 0.2, "0.30000000000000004"},
    {123456789.25, "123456789.25"},
};

TEST(RegisterNumbers, ShortestTextIsPlainDecimalAndReadsBackUnchanged) {
  for (const NumberCase &c : kShortest) {
    const QString t = shortestNumberText(c.value);
    EXPECT_EQ(t, QString::fromLatin1(c.text)) << c.text;
    EXPECT_FALSE(t.contains('e') || t.contains('E')) << c.text;
    const auto back = parseNumber(t);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.value == 0 ? 0.0 : c.value) << c.text;
  }
  // The extremes of a double still read back exactly.
  for (double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), 1e300, -1e-300}) {
    const auto back = parseNumber(shortestNumberText(v));
    ASSERT_TRUE(back.has_value()) << v;
    EXPECT_EQ(*back, v);
  }
}

} // namespace
