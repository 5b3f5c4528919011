// Number masks of the layouts and windows: the results of the formatter the layouts were made
// with (halves rounded away from zero, the integer digits that overflow the mask all printed,
// leading zeros from the first 0, no integer digit where the mask has no 0 before the point).
#include "platform/number_mask.h"

#include <gtest/gtest.h>

namespace {

struct MaskCase {
  const char *mask;
  double value;
  const char *expected;
};

class NumberMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(NumberMask, FormatsAsTheLayoutsPrint) {
  const MaskCase &c = GetParam();
  EXPECT_EQ(numfmt::formatFloat(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
      << "mask " << c.mask << " value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, NumberMask,
    ::testing::Values(
        // money
        MaskCase{"##,###,##0.00", 0, "0.00"}, MaskCase{"##,###,##0.00", 7, "7.00"},
        MaskCase{"##,###,##0.00", 1234.5, "1,234.50"}, MaskCase{"##,###,##0.00", 1234567.891, "1,234,567.89"},
        MaskCase{"##,###,##0.00", 123456789.5, "123,456,789.50"},      // more digits than places
        MaskCase{"##,###,##0.00", 98765432109.25, "98,765,432,109.25"},
        MaskCase{"##,###,##0.00", -1234.5, "-1,234.50"}, MaskCase{"##,###,##0.00", 0.005, "0.01"},
        MaskCase{"##,###,##0.00", -0.005, "-0.01"}, MaskCase{"##,###,##0.00", 2.675, "2.68"},
        MaskCase{"##,###,##0.00", 1.005, "1.01"}, MaskCase{"##,###,##0.00", 0.125, "0.13"},
        MaskCase{"##,###,##0.00", 999.995, "1,000.00"}, MaskCase{"##,###,##0.00", 999999.999, "1,000,000.00"},
        MaskCase{"##,###,##0.00", -0.004, "0.00"},                    // rounds to zero: no minus sign
        MaskCase{"##,###,##0.00", 0.1 + 0.2, "0.30"}, MaskCase{"##,###,##0.00", 107.0 - 107.0 / 1.07, "7.00"},
        // the amount that goes into words
        MaskCase{"#######0.00", 1234567.5, "1234567.50"}, MaskCase{"#######0.00", 0, "0.00"},
        MaskCase{"#######0.00", 100, "100.00"}, MaskCase{"#######0.00", 123456789.126, "123456789.13"},
        // leading digits
        MaskCase{"###,###,#00.00", 5, "05.00"}, MaskCase{"###,###,#00.00", 0, "00.00"},
        MaskCase{"###,###,#00.00", 0.5, "00.50"}, MaskCase{"###,###,#00.00", 1234, "1,234.00"},
        MaskCase{"###,###,##0.00", 7, "7.00"}, MaskCase{"000", 7, "007"}, MaskCase{"000", 12345, "12345"},
        // no integer digit for a value below 1
        MaskCase{"###,###,###.00", 0.5, ".50"}, MaskCase{"###,###,###.00", 0, ".00"},
        MaskCase{"###,###,###.00", 1234.567, "1,234.57"}, MaskCase{"###,###,###.00", -0.5, "-.50"},
        MaskCase{"###,###,###.00", 0.996, "1.00"},
        // optional decimals
        MaskCase{"#,##0.##", 1.5, "1.5"}, MaskCase{"#,##0.##", 2, "2"}, MaskCase{"#,##0.##", 1234.567, "1,234.57"},
        MaskCase{"#,##0.##", 0.001, "0"}, MaskCase{"0.0#", 2.5, "2.5"}, MaskCase{"0.0#", 2, "2.0"},
        // whole numbers
        MaskCase{"0", 2.5, "3"}, MaskCase{"0", -2.5, "-3"}, MaskCase{"0", 0.4, "0"}, MaskCase{"0", 1.4999999, "1"},
        MaskCase{"##,##", 1234, "1,234"}, MaskCase{"##,##", 0, ""}, MaskCase{"#", 0, ""},
        MaskCase{"0.0", 0.05, "0.1"}, MaskCase{"0.0", 0.25, "0.3"}, MaskCase{"0.0", -0.25, "-0.3"},
        MaskCase{"000000000.00", 12.345, "000000012.35"}, MaskCase{"##,###,#00.00", 5.5, "05.50"},
        MaskCase{"#.##", 0.5, ".5"}, MaskCase{"#.##", 0, ""}, MaskCase{"#,##0.00;;Zero", 0, "Zero"},
        MaskCase{"#,##0.00;;Zero", -1234, "-1,234.00"},
        // sections and literals
        MaskCase{"0.00;(0.00)", -1.5, "(1.50)"}, MaskCase{"0.00;(0.00)", 1.5, "1.50"},
        MaskCase{"0.00;-0.00;'zero'", 0, "zero"}, MaskCase{"0.00;-0.00;'zero'", 0.001, "zero"},
        MaskCase{"#,##0.00' บาท'", 1500, "1,500.00 บาท"}, MaskCase{"'No. '000", 42, "No. 042"}));

TEST(NumberMaskText, CharacterMasksAndPlainNumbers) {
  // The document number printed under a character mask.
  EXPECT_EQ(numfmt::formatText("ABCD1000045", "####-#-######"), "ABCD-1-000045");
  EXPECT_EQ(numfmt::formatText("AB1", "####-#-######"), "AB1--");
  EXPECT_EQ(numfmt::formatText("ABCD10000451234", "####-#-######"), "ABCD-1-0000451234");

  EXPECT_EQ(numfmt::plain(10.0), "10");
  EXPECT_EQ(numfmt::plain(7.5), "7.5");
  EXPECT_EQ(numfmt::plain(-0.25), "-0.25");
  EXPECT_EQ(numfmt::plain(0.1 + 0.2), "0.3");
  EXPECT_EQ(numfmt::plain(-0.0), "0");
  EXPECT_EQ(numfmt::plain(1234567.125), "1234567.125");
}

TEST(NumberMaskText, ValuesOfDataTexts) {
  EXPECT_EQ(numfmt::formatValue(QVariant(), "##,###,##0.00"), "");
  EXPECT_EQ(numfmt::formatValue(QVariant(5), {}), "5");
  EXPECT_EQ(numfmt::formatValue(QVariant(10.0), {}), "10");
  EXPECT_EQ(numfmt::formatValue(QVariant(7.5), {}), "7.5");
  EXPECT_EQ(numfmt::formatValue(QVariant(1234.5), "##,###,##0.00"), "1,234.50");
  EXPECT_EQ(numfmt::formatValue(QVariant(3), "###,###,##0.00"), "3.00");
  // Numbers that a database gives back as text still print under a number mask.
  EXPECT_EQ(numfmt::formatValue(QVariant(QStringLiteral("1234.5")), "##,###,##0.00"), "1,234.50");
  EXPECT_EQ(numfmt::formatValue(QVariant(QStringLiteral(" 12 ")), "0.00"), "12.00");
  EXPECT_EQ(numfmt::formatValue(QVariant(QStringLiteral("ไม่ใช่ตัวเลข")), "##,###,##0.00"), "ไม่ใช่ตัวเลข");
  EXPECT_EQ(numfmt::formatValue(QVariant(QStringLiteral("ABCD1000045")), "####-#-######"), "ABCD-1-000045");
  EXPECT_EQ(numfmt::formatValue(QVariant(QStringLiteral("ข้าวผัด")), {}), "ข้าวผัด");
}

} // namespace
