// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/exercise.h"
#include "model/texts.h"
#include "testing/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace algebrino {
namespace {

// Pins how exercises are drawn, from single coefficients up to whole statements. Scripted sources
// prove the exact sequence of requests, since they throw on an unexpected range and Finished shows
// that nothing was left over. Seeded sources then cover ranges and reachable values over many
// draws, and fixed seeds pin results that must stay the same. The last test looks only at the
// range and spread of the clock-based source, as its values cannot be predicted.
TEST(DrawCoefficient, DrawsTheMagnitudeBeforeTheSign)
{
    ScriptedRandom odd{{11, 4}};
    EXPECT_EQ(DrawCoefficient(1, odd), 5);
    EXPECT_TRUE(odd.Finished()) << "an odd level draws no sign";

    // Magnitude 4 + 1 = 5 with sign 0 gives -5; magnitude 10 + 1 = 11 with sign 1 stays positive.
    ScriptedRandom even{{11, 4}, {2, 0}, {11, 10}, {2, 1}};
    EXPECT_EQ(DrawCoefficient(2, even), -5);
    EXPECT_EQ(DrawCoefficient(2, even), 11);
    EXPECT_TRUE(even.Finished());
}

TEST(TossCoin, IsTrueExactlyOnZero)
{
    ScriptedRandom random{{2, 0}, {2, 1}};
    EXPECT_TRUE(TossCoin(random));
    EXPECT_FALSE(TossCoin(random));
}

TEST(DrawExercise, FollowsTheOrderOfDrawsAtAnOddLevel)
{
    // Factor 1 is redrawn: magnitude 1, then 3. Then 2, 7, the coin; then the second product.
    ScriptedRandom random{{11, 0}, {11, 2}, {11, 1}, {11, 6}, {2, 1}, {11, 10}, {11, 0}, {11, 4}, {2, 0}};
    Exercise exercise;
    DrawExercise(exercise, 3, random);
    EXPECT_TRUE(random.Finished());
    // The second product holds the number 1 without a redraw: only factors refuse that magnitude.
    EXPECT_EQ(exercise, (Exercise{3, 2, 7, false, 11, 1, 5, true}));
}

TEST(DrawExercise, RedrawsAFactorWholeWithAFreshSignAtAnEvenLevel)
{
    // -1 (magnitude 0, sign 0), then +1, then -4; numbers -2 and +9; coin true.
    ScriptedRandom random{{11, 0}, {2, 0}, {11, 0}, {2, 1}, {11, 3}, {2, 0}, {11, 1}, {2, 0}, {11, 8}, {2, 1}, {2, 0}};
    Exercise exercise;
    DrawExercise(exercise, 2, random);
    EXPECT_TRUE(random.Finished());
    // The second product keeps its initial zeros, because level 2 draws one product only.
    EXPECT_EQ(exercise, (Exercise{-4, -2, 9, true, 0, 0, 0, false}));
}

TEST(DrawExercise, LeavesTheSecondProductAloneAtLevelsOneAndTwo)
{
    // The second product starts with recognisable values, so an unwanted write to it would show in
    // the comparison below.
    Exercise exercise{2, 3, 4, true, -5, 6, -7, true};
    ScriptedRandom random{{11, 8}, {11, 0}, {11, 10}, {2, 1}};
    DrawExercise(exercise, 1, random);
    EXPECT_TRUE(random.Finished());
    EXPECT_EQ(exercise, (Exercise{9, 1, 11, false, -5, 6, -7, true}));
}

TEST(DrawExercise, KeepsEveryFieldInRangeAndReachesEveryValue)
{
    // Parity and number of products are covered in all four combinations, and 0, 253 and 254 add
    // the ends of the byte range.
    for (LevelValue level : {LevelValue{1}, LevelValue{2}, LevelValue{3}, LevelValue{4}, LevelValue{0}, LevelValue{253},
                             LevelValue{254}}) {
        SCOPED_TRACE(static_cast<int>(level));
        SeededRandom random(1234u + level);
        std::set<int> factors, numbers;
        std::set<bool> coins;
        for (int i = 0; i < 4000; ++i) {
            // A fresh exercise each time, so Factor2 can be 0 below only if the draw left it
            // alone.
            Exercise e;
            DrawExercise(e, level, random);
            const int products = HasTwoProducts(level) ? 2 : 1;
            const std::int16_t fs[] = {e.Factor1, e.Factor2};
            const std::int16_t ns[] = {e.First1, e.Second1, e.First2, e.Second2};
            for (int p = 0; p < products; ++p) {
                ASSERT_GE(std::abs(fs[p]), 2);
                ASSERT_LE(std::abs(fs[p]), 11);
                factors.insert(fs[p]);
                for (int j = 0; j < 2; ++j) {
                    // The index picks the pair that belongs to product p: 0 and 1 for the first, 2
                    // and 3 for the second.
                    const int n = ns[2 * p + j];
                    ASSERT_GE(std::abs(n), 1);
                    ASSERT_LE(std::abs(n), 11);
                    numbers.insert(n);
                }
            }
            coins.insert(e.XFirst1);
            if (!HasTwoProducts(level)) {
                ASSERT_EQ(e.Factor2, 0);
            }
            if (PositiveOnly(level)) {
                ASSERT_GT(e.Factor1, 0);
                ASSERT_GT(e.First1, 0);
                ASSERT_GT(e.Second1, 0);
            }
        }
        // Even levels double the possible values. Factors run over 2 to 11, so 10 values or 20
        // with signs; numbers run over 1 to 11, so 11 or 22. The 4000 rounds make a missed value
        // practically impossible.
        const std::size_t signs = PositiveOnly(level) ? 1 : 2;
        EXPECT_EQ(factors.size(), 10 * signs);
        EXPECT_EQ(numbers.size(), 11 * signs);
        EXPECT_EQ(coins.size(), 2u);
    }
}

TEST(SeededRandomSource, GivesTheSameDrawsOnEverySystem)
{
    // A sheet drawn from its number must be the same sheet wherever it is drawn again: these are
    // the draws of seed 4217 (the Windows suite runs this test too).
    SeededRandomSource random(4217);
    std::vector<int> draws;
    for (int n : {11, 2, 11, 11, 2, 11, 2, 2, 1000000, 7})
        draws.push_back(random.Next(n));
    // The ranges are mixed on purpose in one sequence: a change in how the generator advances or
    // reduces its output to a range would alter this list.
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 6, 2, 0, 8, 0, 1, 25338, 6}));
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
    }
}

TEST(DrawExercise, GivesTheSameStatementsForTheSameSeedInEveryEdition)
{
    // One generator, one statement after another at the levels named, as the window draws them:
    // the web page's test pins the same statements for the same seed.
    SeededRandomSource random(4217);
    Exercise exercise;
    std::vector<std::string> statements;
    // The exercise is reused as well: at levels 1, 1 and 2 it still holds the second product of
    // the third statement, which StatementText must leave out.
    for (const LevelValue level : std::vector<LevelValue>{4, 4, 4, 1, 1, 2, 3}) {
        DrawExercise(exercise, level, random);
        statements.push_back(StatementText(exercise, level));
    }
    EXPECT_EQ(statements, (std::vector<std::string>{"-7(4x+5)+10(-6+2x)", "-11(2+8x)+7(-3+9x)", "-4(-6-6x)+9(-7-3x)",
                                                    "8(9x+7)", "2(7+4x)", "6(-8x-3)", "8(4x+9)+4(2+4x)"}));
}

TEST(ClockRandomSource, StaysWithinItsRange)
{
    ClockRandomSource random;
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Next(11);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 11);
        seen.insert(value);
    }
    // With 1000 draws over 11 values, a value that never appears points to a faulty range rather
    // than to bad luck.
    EXPECT_EQ(seen.size(), 11u);
}

} // namespace
} // namespace algebrino
