// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/level.h"

#include <gtest/gtest.h>

namespace algebrino {
namespace {

// Checks the conversion of a level text to a byte and the two rules read from that byte. One table
// covers accepted texts and their wrapping, another the refused ones, and further tests compare
// the error message with the exact text given. Each table row is traced by name or text, so a
// failure tells which one broke.
struct LevelCase {
    const char* name;
    const char* text;
    int level;
};

TEST(LevelFromText, TakesTheLowEightBitsUnsigned)
{
    // Wrapping keeps the remainder modulo 256: 300 - 256 = 44 and -3 + 256 = 253. The largest
    // integer ends in eight one bits, hence 255, and the smallest in eight zero bits, hence 0.
    const LevelCase cases[] = {
        {"empty text gives the start level", "", 1},
        {"one of the listed levels", "4", 4},
        {"zero is an even one-product level", "0", 0},
        {"256 wraps to zero", "256", 0},
        {"300 wraps to 44", "300", 44},
        {"minus one is 255", "-1", 255},
        {"minus two is 254", "-2", 254},
        {"minus three is 253", "-3", 253},
        {"twelve", "12", 12},
        {"an explicit plus sign", "+3", 3},
        {"leading zeros", "007", 7},
        {"the largest 32-bit integer", "2147483647", 255},
        {"the smallest 32-bit integer", "-2147483648", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelFromText(c.text), c.level);
    }
}

TEST(LevelFromText, RefusesWhatIsNotADecimalInteger)
{
    // Blanks, prefixes, decimals and digits outside ASCII are refused, as are the two integers
    // just beyond the 32-bit range.
    const char* refused[] = {"-",    "+",       "abc",        " 3",          "3 ",
                             "0x10", "$1",      "2147483648", "-2147483649", "99999999999999999999",
                             "3.0",  "\xd9\xa3" /* Arabic 3 */};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LevelFromText(text), EConvertError);
    }
}

TEST(LevelFromText, NamesTheRefusedTextVerbatim)
{
    try {
        // Format specifiers must come through as plain characters, never be interpreted.
        LevelFromText("%s%n%x");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'%s%n%x' is not a valid integer value");
    }
    try {
        LevelFromText("abc");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
    }
    // The literal is split so that the zero byte and the 7 do not merge into one octal escape, and
    // the length 3 keeps the string from ending at the zero byte.
    const std::string withZero("-\0"
                               "7",
                               3);
    try {
        LevelFromText(withZero);
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        // Message is compared here because a C string would stop at the zero byte.
        EXPECT_EQ(error.Message(), "'" + withZero + "' is not a valid integer value");
    }
}

TEST(LevelRules, AreReadUnsigned)
{
    EXPECT_TRUE(PositiveOnly(1));
    EXPECT_FALSE(PositiveOnly(0));
    EXPECT_TRUE(PositiveOnly(253));
    EXPECT_FALSE(HasTwoProducts(2));
    EXPECT_TRUE(HasTwoProducts(3));
    // Read as a signed byte, 255 would be -1 and not above 2.
    EXPECT_TRUE(HasTwoProducts(255));
    EXPECT_FALSE(HasTwoProducts(0));
}

} // namespace
} // namespace algebrino
