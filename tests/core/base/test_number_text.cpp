// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the game's numbers, and stored texts read back as numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/NumberText.h"

namespace zonkball {
namespace {

// Plain digits run up to fifteen places: 999999999999999 is written out, while 1e15 turns to an
// exponent. Negative zero loses its sign.
TEST(NumberText, TextOfDoublesAndIntegers) {
    const std::pair<double, const char*> doubles[] = {
        {0, "0"},         {-0.0, "0"},     {1234567, "1234567"}, {999999999999999, "999999999999999"},
        {1e15, "1E+15"}, {-2500, "-2500"}, {0.5, "0.5"}};
    for (auto [value, text] : doubles) EXPECT_EQ(doubleText(value), text);

    char buf[NumberTextSize];
    for (auto [value, text] : {std::pair<std::int16_t, const char*>{0, "0"}, {-1, "-1"}, {32767, "32767"}}) {
        const int n = formatInteger(value, buf);
        // The text is taken by the returned length, so nothing here relies on a terminator in buf.
        EXPECT_EQ(std::string(buf, n), text);
    }
}

TEST(NumberText, SetTextChangesALabelOnlyWhenTheTextDiffers) {
    std::string label = "120";
    EXPECT_FALSE(setText(label, "120", 3));
    EXPECT_TRUE(setText(label, "1200", 4));
    EXPECT_EQ(label, "1200");
    // "12" is the start of "1200", so comparing only the new text's length would miss this change.
    EXPECT_TRUE(setText(label, "12", 2));
    EXPECT_EQ(label, "12");
}

TEST(NumberText, StoredTextsReadBackWithinTheirTypesRange) {
    // The edges of each range; anything past them gives the fallback.
    const struct {
        const char* text;
        // Rounding, halves to even, comes before the range check: "32767.5" becomes 32768 and
        // falls back, while "-32768.5" becomes -32768 and stays. "255.5" becomes 256, which only
        // the 16-bit reader can hold. A comma counts as the decimal point.
        int int16, uint8;  // 7 and 9 are the fallbacks
    } integers[] = {
        {"0", 0, 0},           {"+3", 3, 3},          {"2,5", 2, 2},          {"3.5", 4, 4},
        {"32767", 32767, 9},   {"32767.4", 32767, 9}, {"32767.5", 7, 9},      {"-32768", -32768, 9},
        {"-32768.5", -32768, 9}, {"-32768.6", 7, 9},  {"255", 255, 255},      {"255.4", 255, 255},
        {"255.5", 256, 9},     {"-0.5", 0, 0},        {"-0.6", -1, 9},        {"256", 256, 9},
        {"1e10", 7, 9},        {"nan", 7, 9},         {"", 7, 9},             {"12 ", 7, 9},
        {" 12", 7, 9},         {"12abc", 7, 9},       {"+", 7, 9},            {"--1", 7, 9},
    };
    // No text here reads as 7 or 9, so a fallback cannot pass for a number.
    for (const auto& c : integers) {
        EXPECT_EQ(int16FromText(c.text, 7), c.int16) << '"' << c.text << '"';
        EXPECT_EQ(uint8FromText(c.text, 9), c.uint8) << '"' << c.text << '"';
    }

    const float largest = std::numeric_limits<float>::max();
    // The largest single is about 3.4028e38, so 3.4e38 fits and 3.5e38 does not, though a double
    // could hold it.
    EXPECT_EQ(singleFromText("3.4e38", 1.5f), 3.4e38f);
    EXPECT_EQ(singleFromText("-3.4e38", 1.5f), -3.4e38f);
    EXPECT_EQ(singleFromText("3.5e38", 1.5f), 1.5f);
    EXPECT_EQ(singleFromText("-1e39", 1.5f), 1.5f);
    EXPECT_EQ(singleFromText("inf", 1.5f), 1.5f);
    // The largest single, as the game writes it, reads back as a number.
    EXPECT_NEAR(singleFromText(singleText(largest), 1.5f), largest, largest * 1e-6);
    EXPECT_EQ(singleFromText("7000", 1.5f), 7000.0f);

    EXPECT_EQ(doubleFromText("1e308", 1.5), 1e308);
    EXPECT_EQ(doubleFromText("-1e308", 1.5), -1e308);
    EXPECT_EQ(doubleFromText("1e309", 1.5), 1.5);
    EXPECT_EQ(doubleFromText("inf", 1.5), 1.5);
    // Fifteen digits survive the trip through text exactly, hence no tolerance.
    EXPECT_EQ(doubleFromText(doubleText(123456789012345.0), 1.5), 123456789012345.0);
}

}  // namespace
}  // namespace zonkball
