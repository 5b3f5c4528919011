// The one number parser of the boxes.
#include "widgets/numbers.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

// Accepted texts are checked by value and refused ones by an empty optional; the whole-number half
// also holds the throwing form to the same refusals.
TEST(WidgetsNumbers, ReadsDecimalsAndExponentsAndRefusesEverythingElse) {
  struct Good { const char *text; double value; };
  for (const Good &g : {Good{"12.50", 12.5}, Good{"-3", -3}, Good{"+3", 3}, Good{".5", 0.5}, Good{"5.", 5},
                        Good{"1e3", 1000}, Good{"1.5E-2", 0.015}, Good{" 7 ", 7}, Good{"0", 0}}) {
    const auto v = widgets::parseNumber(g.text);
    // Stops the test here, since reading *v from an empty optional is undefined.
    ASSERT_TRUE(v.has_value()) << g.text;
    EXPECT_DOUBLE_EQ(*v, g.value) << g.text;
  }
  // "1e999" is well formed but beyond a double's range, so it is refused, not read as infinity.
  for (const char *bad : {"", " ", "inf", "-inf", "nan", "NaN", "Infinity", "1e999", "-1e400", "1,000", "12,5",
                          "1 000", "12a", "abc", "๑๒", "1.2.3", "-", "--5", "+-1", "1e", ".", "0x10"})
    EXPECT_FALSE(widgets::parseNumber(QString::fromUtf8(bad)).has_value()) << bad;
}

// The limit counts digits: 1234567890 would fit a 32-bit int, yet its ten digits are refused.
TEST(WidgetsNumbers, WholeNumbersTakeASignAndUpToNineDigits) {
  struct Good { const char *text; int value; };
  for (const Good &g : {Good{"5", 5}, Good{" 12 ", 12}, Good{"+3", 3}, Good{"-7", -7}, Good{"007", 7},
                        Good{"999999999", 999999999}})
    EXPECT_EQ(widgets::parseWholeNumber(g.text), g.value) << g.text;
  for (const char *bad : {"", " ", "+", "1.5", "1e3", "1234567890", "- 3", "๑", "12a", "0x10"}) {
    EXPECT_FALSE(widgets::parseWholeNumber(QString::fromUtf8(bad)).has_value()) << bad;
    EXPECT_THROW(widgets::toWholeNumber(QString::fromUtf8(bad)), ConversionError) << bad;
  }
}
