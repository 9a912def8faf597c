// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/answer_key.h"
#include "testing/random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace algebrino {
namespace {

// Tests the texts that WriteAnswerKey puts on the board and the verdict KeyAccepted gives on them.
// The first test compares the texts with hand-worked ones, the second asks for acceptance over a
// sweep of single products and many drawn pairs, and the third spoils one box and expects refusal.
// An exercise and its level go in together each time, and the same level must be handed to both
// functions. Boxes cuts out a stretch of boxes by number, both ends included, so that a row is
// compared in one go.
std::vector<std::string> Boxes(const AnswerKey& key, int first, int last)
{
    // The + 1 makes the range include last: 1 and 5 give five texts, 11 and 11 give one.
    return {key.Box.begin() + first, key.Box.begin() + last + 1};
}

// The board's numbering: Edit1..Edit5 the first product's row 1, Edit6..Edit10 the second's,
// Edit11 and Edit12 the reduced products, Edit13 the two one after the other, Edit14 the sum.
static_assert(DistributionBox(1) == 1 && DistributionBox(2) == 6);
// BoxMap is indexed by the box number itself, so the sign box is the third of each five: 1 + 2 = 3
// and 6 + 2 = 8.
static_assert(BoxMap[3].term == BoxTerm::Sign && BoxMap[8].term == BoxTerm::Sign && BoxMap[9].row == 1);
static_assert(ReducedProductBox(1) == 11 && ReducedProductBox(2) == 12);
static_assert(ExpandedSumBox == 13 && BoxMap[13].row == 3 && ReducedSumBox == 14 && BoxMap[14].row == 4);

TEST(WriteAnswerKey, WritesNegativeNumbersInParenthesesAndSumsEveryRow)
{
    struct Case {
        const char* name;
        Exercise exercise;
        std::vector<std::string> row1, row2;
    } const cases[] = {
        {"3(2x-5): the negative term in parentheses", {3, 2, -5, true}, {"3", "2x", "+", "3", "(-5)"}, {"6x-15"}},
        {"-3(2x-5): the second factor too", {-3, 2, -5, true}, {"-3", "2x", "+", "(-3)", "(-5)"}, {"-6x+15"}},
        {"-2(-x+4): a coefficient -1 is -x", {-2, -1, 4, true}, {"-2", "(-x)", "+", "(-2)", "4"}, {"2x-8"}},
        {"4(5-2x): x second", {4, 5, -2, false}, {"4", "5", "+", "4", "(-2x)"}, {"20-8x"}},
        {"2(7+x): a coefficient 1 is x", {2, 7, 1, false}, {"2", "7", "+", "2", "x"}, {"14+2x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerKey key = WriteAnswerKey(c.exercise, 2);
        EXPECT_EQ(Boxes(key, 1, 5), c.row1);
        EXPECT_EQ(Boxes(key, 11, 11), c.row2);
        EXPECT_EQ(Boxes(key, 6, 10), std::vector<std::string>(5)) << "one product: the second row-1 half stays empty";
        EXPECT_TRUE(KeyAccepted(key, c.exercise, 2));
    }

    const Exercise two{3, 2, -5, true, -4, 1, 7, true}; // 3(2x-5)-4(x+7)
    const AnswerKey key = WriteAnswerKey(two, 4);
    EXPECT_EQ(Boxes(key, 6, 10), (std::vector<std::string>{"-4", "x", "+", "(-4)", "7"}));
    // Box 13 gets no extra plus, since "-4x-28" brings its own minus. Box 14 adds up 6 - 4 = 2 and
    // -15 - 28 = -43.
    EXPECT_EQ(Boxes(key, 11, 14), (std::vector<std::string>{"6x-15", "-4x-28", "6x-15-4x-28", "2x-43"}));
    EXPECT_TRUE(KeyAccepted(key, two, 4));
}

TEST(WriteAnswerKey, IsAcceptedForEveryProductAndForDrawnPairs)
{
    // Every one-product exercise the drawing can make.
    for (int k = -11; k <= 11; ++k)
        for (int a = -11; a <= 11; ++a)
            for (int b = -11; b <= 11; ++b)
                for (bool xFirst : {true, false}) {
                    // k * k == 1 drops the factors 1 and -1. That leaves 20 factors, 22 values for
                    // each number and two orders: 19360 exercises.
                    if (k * k == 1 || k == 0 || a == 0 || b == 0)
                        continue;
                    const Exercise e{static_cast<std::int16_t>(k), static_cast<std::int16_t>(a),
                                     static_cast<std::int16_t>(b), xFirst};
                    ASSERT_TRUE(KeyAccepted(WriteAnswerKey(e, 2), e, 2)) << k << "(" << a << "," << b << ")";
                }
    // Two products as the levels draw them, zero sums among them.
    SeededRandom random(17);
    for (LevelValue level : {LevelValue{3}, LevelValue{4}})
        for (int i = 0; i < 20000; ++i) {
            Exercise e;
            DrawExercise(e, level, random);
            ASSERT_TRUE(KeyAccepted(WriteAnswerKey(e, level), e, level))
                << "exercise " << i << " at level " << int{level};
        }
    // The x terms cancel, 2*3 - 3*2 = 0, and the constants give 2*1 + 3*5 = 17. The key keeps the
    // zero term as "0x".
    const Exercise zeroX{2, 3, 1, true, -3, 2, -5, true}; // 2(3x+1)-3(2x-5): 0x+17
    EXPECT_EQ(WriteAnswerKey(zeroX, 4).Box[14], "0x+17");
    EXPECT_TRUE(KeyAccepted(WriteAnswerKey(zeroX, 4), zeroX, 4));
}

TEST(KeyAccepted, RefusesAKeyWithAWrongRow)
{
    const Exercise two{3, 2, -5, true, -4, 1, 7, true};
    // The key is written anew for each box, so exactly one text is wrong at a time. Box 14, for
    // instance, turns from "2x-43" into "2x-431".
    for (int box : {2, 3, 9, 11, 12, 13, 14}) {
        SCOPED_TRACE("box " + std::to_string(box));
        AnswerKey key = WriteAnswerKey(two, 4);
        key.Box[static_cast<std::size_t>(box)] += "1";
        EXPECT_FALSE(KeyAccepted(key, two, 4));
    }
}

} // namespace
} // namespace algebrino
