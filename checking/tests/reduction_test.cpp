// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/checks.h"
#include "model/texts.h"
#include "testing/fake_box.h"
#include "testing/random.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace algebrino {
namespace {

// Tests the checks for rows 2 to 4 of the board: the reduced products in boxes 11 and 12, their
// joined form in box 13 and the reduced sum in box 14. Each test writes texts into a FakeBoard,
// runs one check on its table, then reads the verdict and, where it matters, the colours. Box 13
// is judged against the texts in boxes 11 and 12, so these must be filled first. Tables of
// hand-worked answers come first; the last test takes drawn exercises through all three rows.
TEST(CheckReducedProduct, ExpectsTheTermsInTheStatementsOrder)
{
    struct Case {
        const char* name;
        int k, a, b;
        bool xFirst;
        const char* answer;
        bool right;
    } const cases[] = {
        {"3(2x-5)", 3, 2, -5, true, "6x-15", true},
        {"-2(x+4)", -2, 1, 4, true, "-2x-8", true},
        {"2(-x+7)", 2, -1, 7, true, "-2x+14", true},
        {"3(5-2x)", 3, 5, -2, false, "15-6x", true},
        {"-4(-3+x)", -4, -3, 1, false, "12-4x", true},
        {"3(5-2x) in the other order", 3, 5, -2, false, "-6x+15", false},
        {"blanks around the sign", 3, 2, -5, true, "6x - 15", false},
        {"a capital X", 3, 2, -5, true, "6X-15", false},
        {"a leading plus", 3, 2, -5, true, "+6x-15", false},
        {"a plus before the minus", 3, 2, -5, true, "6x+-15", false},
        {"a trailing blank", 3, 2, -5, true, "6x-15 ", false},
        {"empty", 3, 2, -5, true, "", false},
        {"the largest product", 11, 11, 11, true, "121x+121", true},
        {"the smallest product", -11, 11, 11, false, "-121-121x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same product is tried in both boxes of row 2, so the verdict must depend on the
        // numbers passed in and not on the box.
        for (int box : {11, 12}) {
            FakeBoard board;
            // Starting from the wrong colour shows that a right answer clears an earlier mark.
            board[box].colour = WrongColour;
            board[box].text = c.answer;
            EXPECT_EQ(CheckReducedProduct(board.table, box, c.k, c.a, c.b, c.xFirst), c.right);
            EXPECT_EQ(board[box].colour, c.right ? clWindow : WrongColour);
            EXPECT_EQ(board[box].colourings, 1);
        }
    }
}

// The joined text is the first text, a plus unless the second starts with a minus, and the second
// text: "6x-15" and "-4x-28" give "6x-15-4x-28". The last case uses texts that match no exercise,
// which shows that the boxes are compared and not the numbers.
TEST(CheckExpandedSum, JoinsThePupilsOwnRowTwoTexts)
{
    struct Case {
        const char* name;
        Exercise exercise;
        const char* first;
        const char* second;
        const char* answer;
        bool right;
    } const cases[] = {
        {"positive first term", {3, 2, -5, true, 4, 1, 7, true}, "6x-15", "4x+28", "6x-15+4x+28", true},
        {"negative first term", {3, 2, -5, true, -4, 1, 7, true}, "6x-15", "-4x-28", "6x-15-4x-28", true},
        {"constant first", {3, 2, -5, true, 4, 7, 1, false}, "6x-15", "28+4x", "6x-15+28+4x", true},
        {"parentheses kept", {3, 2, -5, true, 4, 1, 7, true}, "6x-15", "4x+28", "(6x-15)+(4x+28)", false},
        {"a blank", {3, 2, -5, true, 4, 1, 7, true}, "6x-15", "4x+28", "6x-15 +4x+28", false},
        {"built from the boxes, not the exercise", {3, 2, -5, true, 4, 1, 7, true}, "a", "b", "a+b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBoard board;
        board[11].text = c.first;
        board[12].text = c.second;
        board[13].text = c.answer;
        board[13].colour = WrongColour;
        EXPECT_EQ(CheckExpandedSum(board.table, c.exercise), c.right);
        EXPECT_EQ(board[13].colour, c.right ? clWindow : WrongColour);
        // Row 2 is only read here; a colouring would overwrite the verdict of its own check.
        EXPECT_EQ(board[11].colourings + board[12].colourings, 0);
    }
}

// Judges one answer on a fresh board with only box 14 filled, so the verdict rests on the exercise
// and not on the rows above. The colour count uses EXPECT because gtest's ASSERT macros cannot be
// used in a function that returns a value.
bool ReducedSumAccepts(const Exercise& exercise, const std::string& answer)
{
    FakeBoard board;
    board[14].text = answer;
    const bool right = CheckReducedSum(board.table, exercise);
    EXPECT_EQ(board[14].colourings, 0) << "the reduced sum is never coloured";
    return right;
}

TEST(CheckReducedSum, AcceptsBothOrdersAndNothingElse)
{
    // Each exercise lists what must pass and what must not. In 5(x+2)-2(5+2x) the x terms leave 5
    // - 4 = 1 and the constants 10 - 10 = 0, so "x", "x+0" and "0+x" pass, while "0x" and "1x" do
    // not.
    struct Case {
        const char* name;
        Exercise exercise;
        std::vector<const char*> accepted;
        std::vector<const char*> refused;
    } const cases[] = {
        {"3(2x-5)+4(x+7)",
         {3, 2, -5, true, 4, 1, 7, true},
         {"10x+13", "13+10x"},
         {"+10x+13", "10x+13 ", "13+x10", "10X+13", "13+10x+0", "23x"}},
        {"3(2x-5)+4(7+x)", {3, 2, -5, true, 4, 7, 1, false}, {"10x+13", "13+10x"}, {"10x13"}},
        {"3(2x-5)-4(x+7)", {3, 2, -5, true, -4, 1, 7, true}, {"2x-43", "-43+2x"}, {"2x+-43", "+2x-43"}},
        {"2(3x+1)-5(x-2)", {2, 3, 1, true, -5, 1, -2, true}, {"x+12", "12+x"}, {"1x+12", "12+1x"}},
        {"2(x-5)-3(x-1)", {2, 1, -5, true, -3, 1, -1, true}, {"-x-7", "-7-x"}, {"-1x-7", "-7+-x"}},
        {"10(10x+1)+5(6x+2)", {10, 10, 1, true, 5, 6, 2, true}, {"130x+20", "20+130x"}, {}},
        {"11(11x+11)+11(11x+11)", {11, 11, 11, true, 11, 11, 11, true}, {"242x+242", "242+242x"}, {}},
        {"-11(11x+11)-11(11+11x)", {-11, 11, 11, true, -11, 11, 11, false}, {"-242x-242", "-242-242x"}, {}},
        // A zero term may be left out, or written with a sign of its own.
        {"2(3x+1)-3(2x-5): no x term",
         {2, 3, 1, true, -3, 2, -5, true},
         {"17", "0x+17", "17+0x"},
         {"0x17", "170x", "+17", "17+0"}},
        {"2(3x-1)-3(2x-5): no x term, constant 13", {2, 3, -1, true, -3, 2, -5, true}, {"13", "0x+13", "13+0x"}, {}},
        {"2(3x+1)-2(3x+9): negative constant alone",
         {2, 3, 1, true, -2, 3, 9, true},
         {"-16", "0x-16", "-16+0x"},
         {"0x+-16"}},
        {"5(x+2)-2(5+2x): no constant", {5, 1, 2, true, -2, 5, 2, false}, {"x", "x+0", "0+x"}, {"x0", "0x", "1x"}},
        {"2(3x+1)-2(1+4x): no constant, -2x",
         {2, 3, 1, true, -2, 1, 4, false},
         {"-2x", "-2x+0", "0-2x"},
         {"0+-2x", "-2x0"}},
        {"2(3x+1)-2(3x+1): nothing left",
         {2, 3, 1, true, -2, 3, 1, true},
         {"0", "0x+0", "0+0x"},
         {"", "0x", "00x", "0x0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* answer : c.accepted)
            EXPECT_TRUE(ReducedSumAccepts(c.exercise, answer)) << answer;
        for (const char* answer : c.refused)
            EXPECT_FALSE(ReducedSumAccepts(c.exercise, answer)) << answer;
    }
}

// Rows 2 to 4 over many two-product exercises: the texts a pupil writes by following the
// statement are accepted, and the checks agree with each other.
TEST(ReductionChecks, AcceptAWholeExerciseDrawnAtLevelsThreeAndFour)
{
    SeededRandom random(20261215u);

    for (int i = 0; i < 5000; ++i) {
        // Levels alternate, even rounds 3 and odd rounds 4, which gives 2500 exercises each.
        const LevelValue level = i % 2 ? 4 : 3;
        Exercise e;
        DrawExercise(e, level, random);
        SCOPED_TRACE(StatementText(e, level));

        // Reduced products built term by term, as a pupil would.
        auto reduced = [](int k, int a, int b, bool xFirst) {
            // The products are worked out here and not taken from the code under test. 3(2x-5)
            // gives 6 and -15, hence "6x-15": the minus comes with the number and only a positive
            // second term needs a plus added.
            const int first = k * a, second = k * b;
            std::string t = xFirst ? MonomialText(first, false) : std::to_string(first);
            std::string s = xFirst ? std::to_string(second) : MonomialText(second, false);
            return t + (second > 0 ? "+" : "") + s;
        };
        FakeBoard board;
        board[11].text = reduced(e.Factor1, e.First1, e.Second1, e.XFirst1);
        board[12].text = reduced(e.Factor2, e.First2, e.Second2, e.XFirst2);
        ASSERT_TRUE(CheckReducedProduct(board.table, 11, e.Factor1, e.First1, e.Second1, e.XFirst1));
        ASSERT_TRUE(CheckReducedProduct(board.table, 12, e.Factor2, e.First2, e.Second2, e.XFirst2));

        // The reference points at the board's own text, so box 13 is built from exactly what
        // stands in box 12. Box 12 must be filled by now for its first character to decide on the
        // plus.
        const std::string& second = board[12].text;
        board[13].text = board[11].text + (second[0] == '-' ? "" : "+") + second;
        ASSERT_TRUE(CheckExpandedSum(board.table, e));

        // s is the coefficient of x and c the constant of the whole sum; for 3(2x-5)-4(x+7) they
        // are 2 and -43.
        const auto [s, c] = ReducedSum(e);
        const std::string xTerm = MonomialText(s, false);
        const std::string constant = std::to_string(c);
        // With both terms present either order must pass, and the constant alone must fail because
        // it loses the x term.
        if (s != 0 && c != 0) {
            ASSERT_TRUE(ReducedSumAccepts(e, xTerm + (c > 0 ? "+" : "") + constant));
            ASSERT_TRUE(ReducedSumAccepts(e, constant + (s > 0 ? "+" : "") + xTerm));
            ASSERT_FALSE(ReducedSumAccepts(e, constant));
        } else {
            // With a zero term the other one may stand alone. If both are zero, s == 0 picks the
            // constant and the answer is "0".
            ASSERT_TRUE(ReducedSumAccepts(e, s == 0 ? constant : xTerm));
        }
        // The blank at the end makes this wrong for any exercise, whatever the signs and zeros
        // are.
        ASSERT_FALSE(ReducedSumAccepts(e, xTerm + "+" + constant + " "));
    }
}

} // namespace
} // namespace algebrino
