// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/texts.h"

#include <gtest/gtest.h>

namespace algebrino {
namespace {

// Pins the exact spelling of monomials, products and whole statements. The cases gather around the
// places where a sign or a 1 is written or dropped, because the checks compare pupils' answers
// with texts from these same formatters.
TEST(MonomialText, WritesEveryCoefficientInFull)
{
    struct Case {
        const char* name;
        int coefficient;
        const char* alone;
        // Each coefficient is written twice, alone and after another term; only positive ones
        // differ. The bound 242 is two products of the largest magnitudes: 11 × 11 + 11 × 11.
        const char* afterATerm;
    } const cases[] = {
        {"one is a bare x", 1, "x", "+x"},
        {"minus one is -x", -1, "-x", "-x"},
        {"three", 3, "3x", "+3x"},
        {"minus three", -3, "-3x", "-3x"},
        {"zero has no sign", 0, "0x", "0x"},
        {"a reduced product", 130, "130x", "+130x"},
        {"the largest sums", 242, "242x", "+242x"},
        {"the smallest sums", -242, "-242x", "-242x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MonomialText(c.coefficient, false), c.alone);
        EXPECT_EQ(MonomialText(c.coefficient, true), c.afterATerm);
    }
}

TEST(ProductText, WritesTheStatementsProducts)
{
    // The last three rows put the number first, so x takes its sign from the second coefficient.
    struct Case {
        int factor, first, second;
        bool xFirst;
        const char* text;
    } const cases[] = {
        {3, 2, -5, true, "3(2x-5)"},  {3, 1, 7, true, "3(x+7)"},      {-2, -1, 4, true, "-2(-x+4)"},
        {4, 5, -2, false, "4(5-2x)"}, {-3, -5, 1, false, "-3(-5+x)"}, {2, 7, -1, false, "2(7-x)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProductText(c.factor, c.first, c.second, c.xFirst), c.text);
    }
}

TEST(StatementText, JoinsTheSecondProductAboveLevelTwo)
{
    const Exercise plus{3, 2, -5, true, 4, 1, 7, true};
    const Exercise minus{3, 2, -5, true, -4, 5, -1, false};
    EXPECT_EQ(StatementText(plus, 3), "3(2x-5)+4(x+7)");
    EXPECT_EQ(StatementText(minus, 4), "3(2x-5)-4(5-x)");
    // The same exercise loses its second product at level 2: the level decides, not the fields.
    EXPECT_EQ(StatementText(plus, 2), "3(2x-5)");
    EXPECT_EQ(StatementText(plus, 0), "3(2x-5)");
    EXPECT_EQ(StatementText(plus, 255), "3(2x-5)+4(x+7)");
    EXPECT_EQ(StatementText(Exercise{-2, -1, 4, true}, 2), "-2(-x+4)");
}

} // namespace
} // namespace algebrino
