// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/checks.h"
#include "model/texts.h"
#include "testing/fake_box.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace algebrino {
namespace {

using Texts = std::array<std::string, 5>;

// Fills boxes[first..first+4], checks, and returns the colours as a mask: "." right, "X" wrong.
std::string Judge(FakeBoard& board, int first, int k, int a, int b, bool xFirst, const Texts& texts, bool* result)
{
    // The index runs from 0 while first is a box number, so first = 6 fills boxes 6 to 10.
    for (int i = 0; i < 5; ++i)
        board[first + i].text = texts[static_cast<std::size_t>(i)];
    *result = CheckDistribution(board.table, first, k, a, b, xFirst);
    // The mask is read after the check, from the colours alone. Any colour other than WrongColour
    // counts as right, so a box the check never touched would also show as ".".
    std::string mask;
    for (int i = 0; i < 5; ++i)
        mask += board[first + i].colour == WrongColour ? 'X' : '.';
    return mask;
}

// a and b are the numbers in the order they stand in the parentheses, and xFirst says which of
// them carries the x: 4(5-2x) is k = 4, a = 5, b = -2, xFirst = false.
struct Case {
    const char* name;
    int k, a, b;
    bool xFirst;
    Texts texts;
    const char* wrong; // "." right, "X" wrong, for the five boxes in order
};

// The worked examples and edge cases of the distribution rules.
const Case cases[] = {
    {"3(2x+5) plain", 3, 2, 5, true, {"3", "2x", "+", "3", "5"}, "....."},
    {"3(-2x+5) term in parentheses", 3, -2, 5, true, {"3", "(-2x)", "+", "3", "5"}, "....."},
    {"3(-2x+5) sign carried onto the factor", 3, -2, 5, true, {"-3", "2x", "+", "3", "5"}, "....."},
    {"3(-2x+5) bare negative term", 3, -2, 5, true, {"3", "-2x", "+", "3", "5"}, ".X..."},
    {"3(-2x+5) carried factor with the term in parentheses", 3, -2, 5, true, {"-3", "(-2x)", "+", "3", "5"}, ".X..."},
    {"3(-2x+5) carried sign in parentheses", 3, -2, 5, true, {"(-3)", "2x", "+", "3", "5"}, "XX..."},
    {"-3(2x+5) factor bare", -3, 2, 5, true, {"-3", "2x", "+", "(-3)", "5"}, "....."},
    {"-3(2x+5) factor in parentheses", -3, 2, 5, true, {"(-3)", "2x", "-", "3", "5"}, "....."},
    {"-3(2x+5) bare negative term on the left", -3, 2, 5, true, {"3", "-2x", "+", "(-3)", "5"}, "XX..."},
    {"-3(2x+5) bare negative second factor", -3, 2, 5, true, {"-3", "2x", "+", "-3", "5"}, "..XX."},
    {"-3(-2x-5) both in parentheses", -3, -2, -5, true, {"(-3)", "(-2x)", "+", "(-3)", "(-5)"}, "....."},
    {"-3(-2x-5) signs cancelled", -3, -2, -5, true, {"3", "2x", "+", "3", "5"}, "....."},
    {"-3(-2x-5) minus then factor in parentheses", -3, -2, -5, true, {"-3", "(-2x)", "-", "(-3)", "5"}, "....."},
    {"-3(-2x-5) minus then term in parentheses", -3, -2, -5, true, {"-3", "(-2x)", "-", "3", "(-5)"}, "....."},
    {"-3(-2x-5) minus with both carried", -3, -2, -5, true, {"-3", "(-2x)", "-", "3", "5"}, "...XX"},
    {"3(2x-5) plus and term in parentheses", 3, 2, -5, true, {"3", "2x", "+", "3", "(-5)"}, "....."},
    {"3(2x-5) minus and term without its sign", 3, 2, -5, true, {"3", "2x", "-", "3", "5"}, "....."},
    {"3(2x-5) bare negative second term", 3, 2, -5, true, {"3", "2x", "+", "3", "-5"}, "....X"},
    {"3(2x-5) negated second factor", 3, 2, -5, true, {"3", "2x", "-", "-3", "5"}, "...X."},
    {"3(2x-5) empty sign box", 3, 2, -5, true, {"3", "2x", "", "3", "5"}, "..X.X"},
    {"-2(-x+4) bare -x", -2, -1, 4, true, {"-2", "-x", "+", "(-2)", "4"}, "XX..."},
    {"-2(-x+4) signs cancelled", -2, -1, 4, true, {"2", "x", "-", "2", "4"}, "....."},
    {"-2(-x+4) written -1x", -2, -1, 4, true, {"-2", "(-1x)", "+", "(-2)", "4"}, "XX..."},
    {"-3(2-5x) plus, bare factor, term in parentheses", -3, 2, -5, false, {"-3", "2", "+", "3", "(-5x)"}, "...XX"},
    {"-3(2-5x) empty sign box", -3, 2, -5, false, {"-3", "2", "", "3", "5x"}, "..XXX"},
    {"4(5-2x)", 4, 5, -2, false, {"4", "5", "-", "4", "2x"}, "....."},
    {"2(7-x) minus then x", 2, 7, -1, false, {"2", "7", "-", "2", "x"}, "....."},
    {"2(7-x) bare -x", 2, 7, -1, false, {"2", "7", "+", "2", "-x"}, "....X"},
    {"-3(-5+x)", -3, -5, 1, false, {"3", "5", "-", "3", "x"}, "....."},
    {"positive factor in parentheses", 3, 2, 5, true, {"(3)", "2x", "+", "(3)", "5"}, "X..X."},
    {"positive factor with a plus", 3, 2, 5, true, {"+3", "2x", "+", "+3", "+5"}, "X..XX"},
    {"positive terms with a plus or in parentheses", 3, 2, 5, true, {"3", "+2x", "+", "3", "(5)"}, ".X..X"},
    {"a coefficient of one written 1x", 3, 1, 5, true, {"3", "1x", "+", "3", "5"}, ".X..."},
    {"a coefficient of one written +x", 3, 1, 5, true, {"3", "+x", "+", "3", "5"}, ".X..."},
    {"minus one in parentheses", 3, -1, 5, true, {"3", "(-x)", "+", "3", "5"}, "....."},
    {"minus one written -1x", 3, -1, 5, true, {"-3", "-1x", "+", "3", "5"}, ".X..."},
    {"a blank after a factor", 3, 2, 5, true, {"3 ", "2x", "+", "3", "5"}, "X...."},
    {"a blank inside a term", 3, 2, 5, true, {"3", "2 x", "+", "3", "5"}, ".X..."},
    {"a capital X", 3, 2, 5, true, {"3", "2X", "+", "3", "5"}, ".X..."},
    {"a zero factor keeps judging positive terms", 0, 2, 5, true, {"0", "2x", "+", "0", "5"}, "X.XX."},
    {"a zero factor with a negative term", 0, 2, -5, true, {"0", "2x", "+", "0", "(-5)"}, "X.XXX"},
    {"a zero first number", 3, 0, 5, true, {"3", "0x", "+", "3", "5"}, "XX..."},
    {"a zero second number", 3, 2, 0, true, {"3", "2x", "+", "3", "0"}, "..XXX"},
    {"all numbers zero", 0, 0, 0, true, {"0", "0x", "+", "0", "0"}, "XXXXX"},
};

TEST(CheckDistribution, JudgesEachBoxByItsTable)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case keeps the colours of one case out of the next one's mask.
        FakeBoard board;
        bool result = false;
        EXPECT_EQ(Judge(board, 1, c.k, c.a, c.b, c.xFirst, c.texts, &result), c.wrong);
        // The return value must agree with the colours: true exactly when none of the five boxes
        // is wrong.
        EXPECT_EQ(result, std::string(c.wrong) == ".....");
    }
}

TEST(CheckDistribution, RecoloursAllFiveBoxesOfItsProductOnly)
{
    // All 14 boxes start in WrongColour and the second product gets a right answer. A box that was
    // recoloured then differs from one that was left alone, which a board in its starting colours
    // could not show.
    FakeBoard board;
    for (int i = 1; i <= 14; ++i)
        board[i].colour = WrongColour;
    bool result = false;
    Judge(board, 6, 3, 2, 5, true, {"3", "2x", "+", "3", "5"}, &result);
    EXPECT_TRUE(result);
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board[i].colour, i >= 6 && i <= 10 ? clWindow : WrongColour);
        // Counting the colourings also catches a box that is set twice and ends in the right
        // colour.
        EXPECT_EQ(board[i].colourings, i >= 6 && i <= 10 ? 1 : 0);
        EXPECT_EQ(board[i].text.empty(), i < 6 || i > 10) << "texts are left as they are";
    }
}

// Independent of the check's tables: how a pupil may write one product. Each "-" of a negative
// number either stays, in parentheses (a factor in first place may also keep it bare), or is
// carried: on the left onto the factor, on the right onto the sign box, where two carried signs
// cancel.
std::string D(int n)
{
    return std::to_string(n);
}
std::string P(const std::string& t)
{
    return "(" + t + ")";
}

// One product k(a, b) with its terms as texts. T1 writes the left term and T2 the right one, and
// exactly one of the two has the x. Both take the number as an argument instead of reading a or b,
// so that callers can also ask for the negated number when a sign is carried.
struct Product {
    int k, a, b;
    bool xFirst;
    std::string T1(int c) const { return xFirst ? MonomialText(c, false) : D(c); }
    std::string T2(int c) const { return xFirst ? D(c) : MonomialText(c, false); }
};

// Lists the accepted texts for boxes 1 and 2. For k = -3, a = -2 these are -3 and (-2x), (-3) and
// (-2x), 3 and 2x. The first entry keeps the factor bare and carries nothing; GenerateRows builds
// its mistakes on that entry, so the order matters.
std::vector<std::array<std::string, 2>> LeftWritings(const Product& p)
{
    std::vector<std::string> factors{D(p.k)};
    if (p.k < 0)
        factors.push_back(P(D(p.k)));
    std::vector<std::array<std::string, 2>> out;
    for (const auto& f : factors)
        out.push_back({f, p.a > 0 ? p.T1(p.a) : P(p.T1(p.a))});
    // Carrying the minus negates both numbers and leaves the product unchanged: 3 times -2x
    // becomes -3 times 2x. With k = -3 the factor becomes 3.
    if (p.a < 0)
        out.push_back({D(-p.k), p.T1(-p.a)});
    return out;
}

// Lists the accepted texts for the sign, the second factor and the second term. Two negative
// numbers give four writings; for k = -3, b = -5 they are + (-3) (-5), - (-3) 5, - 3 (-5) and + 3
// 5.
std::vector<std::array<std::string, 3>> RightWritings(const Product& p)
{
    std::vector<std::array<std::string, 3>> out;
    // false comes first in both loops, so the first entry carries nothing and has "+" in its sign
    // box. The mistakes in GenerateRows rely on this.
    for (bool carryFactor : {false, true})
        for (bool carryTerm : {false, true}) {
            // A positive number has no minus to carry.
            if ((carryFactor && p.k > 0) || (carryTerm && p.b > 0))
                continue;
            // A negative factor that keeps its sign needs parentheses here, unlike on the left,
            // because it follows the sign box.
            const std::string factor = carryFactor ? D(-p.k) : p.k > 0 ? D(p.k) : P(D(p.k));
            const std::string term = carryTerm ? p.T2(-p.b) : p.b > 0 ? p.T2(p.b) : P(p.T2(p.b));
            // One carried minus turns the sign box to "-"; two cancel and leave "+".
            out.push_back({carryFactor != carryTerm ? "-" : "+", factor, term});
        }
    return out;
}

// The boxes whose verdict a wrong text in box `i` also takes down (the shared verdicts).
std::string Spoiled(const Product& p, int i)
{
    std::string mask = ".....";
    mask[static_cast<std::size_t>(i)] = 'X';
    const bool left = i < 2;
    // With two negative numbers the left boxes stand or fall together, since 3 and 2x are right
    // only as a pair for -3 times -2x.
    if (left && p.k < 0 && p.a < 0)
        mask[0] = mask[1] = 'X';
    if (i == 0 && p.k > 0 && p.a < 0)
        mask[1] = 'X'; // the first-term box needs a factor of the accepted forms
    // The term is judged by the sign before it: for 3(2x-5) an unreadable sign box gives "..X.X".
    if (i == 2 && p.k > 0 && p.b < 0)
        mask[4] = 'X';
    // Sign and second factor share a verdict here, so for -3(2x+5) an error in either gives
    // "..XX.".
    if ((i == 2 || i == 3) && p.k < 0 && p.b > 0)
        mask[2] = mask[3] = 'X';
    if ((i == 3 || i == 4) && p.k < 0 && p.b < 0)
        mask[3] = mask[4] = 'X';
    // A spoiled sign box leaves neither the factor nor the term a form to match, so all three
    // right-hand boxes fall: "..XXX".
    if (i == 2 && p.k < 0 && p.b < 0)
        mask[3] = mask[4] = 'X';
    return mask;
}

// The generated counterpart of Case. It owns its strings, because names and masks are put together
// at run time.
struct Row {
    std::string name;
    Product product;
    Texts texts;
    std::string wrong;
};

std::vector<Row> GenerateRows()
{
    std::vector<Row> rows;
    std::vector<int> factors, numbers;
    for (int n = 1; n <= 11; ++n) {
        numbers.insert(numbers.end(), {n, -n});
        // The factors start at 2, while the numbers in the parentheses include 1 and -1, so that
        // the writings x and -x are covered.
        if (n >= 2)
            factors.insert(factors.end(), {n, -n});
    }
    for (int k : factors)
        for (int a : numbers)
            for (int b : numbers)
                for (bool xFirst : {true, false}) {
                    const Product p{k, a, b, xFirst};
                    const std::string name = ProductText(k, a, b, xFirst);
                    const auto lefts = LeftWritings(p);
                    const auto rights = RightWritings(p);
                    // The two halves are independent, so each left writing is paired with each
                    // right one. With all three numbers negative that makes 3 * 4 = 12 accepted
                    // rows.
                    for (const auto& l : lefts)
                        for (const auto& r : rights)
                            rows.push_back({name + " accepted", p, {l[0], l[1], r[0], r[1], r[2]}, "....."});

                    // Mistakes, each made in the first accepted writing.
                    const Texts good{lefts[0][0], lefts[0][1], rights[0][0], rights[0][1], rights[0][2]};
                    // Works on a copy of good, so each mistake stands alone and none builds on the
                    // one before.
                    auto mistake = [&](const char* what, int box, std::string text, std::string wrong) {
                        Texts t = good;
                        t[static_cast<std::size_t>(box)] = std::move(text);
                        rows.push_back({name + " " + what, p, t, std::move(wrong)});
                    };
                    for (int i = 0; i < 5; ++i) {
                        mistake("trailing blank", i, good[static_cast<std::size_t>(i)] + " ", Spoiled(p, i));
                        mistake("leading blank", i, " " + good[static_cast<std::size_t>(i)], Spoiled(p, i));
                    }
                    const int xBox = xFirst ? 1 : 4;
                    std::string capital = good[static_cast<std::size_t>(xBox)];
                    // find cannot fail: xBox is the box of the term with the x, and no number here
                    // is zero.
                    capital[capital.find('x')] = 'X';
                    mistake("capital X", xBox, capital, Spoiled(p, xBox));
                    if (a < 0)
                        mistake("bare negative first term", 1, p.T1(a), Spoiled(p, 1));
                    if (b < 0)
                        mistake("bare negative second term", 4, p.T2(b), Spoiled(p, 4));
                    if (k > 0) {
                        mistake("factor in parentheses", 0, P(D(k)), Spoiled(p, 0));
                        mistake("factor with a plus", 0, "+" + D(k), Spoiled(p, 0));
                        mistake("second factor with a plus", 3, "+" + D(k), Spoiled(p, 3));
                    }
                    // Since good has "+" in the sign box, this reads + -3, two signs in a row. The
                    // mask is "..XX." for a positive b and "...XX" for a negative one.
                    if (k < 0)
                        mistake("bare negative second factor", 3, D(k), Spoiled(p, 3));
                    // This mistake changes two boxes, so it is added by hand instead of through
                    // the lambda. For 3(-2x+5) it writes (-3) and 2x, where only a bare -3 may
                    // take the carried sign.
                    if (k > 0 && a < 0) {
                        Texts t = good;
                        t[0] = P(D(-k));
                        t[1] = p.T1(-a);
                        rows.push_back({name + " carried sign in parentheses", p, t, "XX..."});
                    }
                    // The coefficient of x, wherever the x stands; only 1 and -1 have a spelling
                    // with a needless digit.
                    const int one = xFirst ? a : b;
                    if (one == 1 || one == -1)
                        mistake(one == 1 ? "1x" : "-1x in parentheses", xFirst ? 1 : 4, one == 1 ? "1x" : "(-1x)",
                                Spoiled(p, xFirst ? 1 : 4));
                    // The other sign in the sign box, the rest unchanged.
                    std::string swapped = ".....";
                    // Spoiled does not fit here, because "-" is a readable sign and the boxes
                    // after it are judged against it. In 3(2x-5) the minus counts as the carried
                    // sign of the 5, so "(-5)" is the wrong box; in 3(2x+5) nothing could have
                    // been carried, so the sign itself is wrong.
                    if (k > 0 && b > 0)
                        swapped = "..X..";
                    else if (k > 0)
                        swapped = "....X";
                    else if (b > 0)
                        swapped = "..XX.";
                    else
                        swapped = "...XX";
                    // good has "+" in this box, so the text put in is "-".
                    mistake("other sign", 2, good[2] == "+" ? "-" : "+", swapped);
                }
    return rows;
}

TEST(CheckDistribution, AcceptsEveryAdmissibleWritingAndRefusesTypicalMistakes)
{
    const auto start = std::chrono::steady_clock::now();
    const auto rows = GenerateRows();
    int failures = 0;
    for (const auto& row : rows) {
        FakeBoard board;
        bool result = false;
        const auto& p = row.product;
        const std::string mask = Judge(board, 1, p.k, p.a, p.b, p.xFirst, row.texts, &result);
        if (mask != row.wrong || result != (row.wrong == ".....")) {
            // Only the first 20 failures are printed, but all are counted. One broken rule can
            // fail thousands of rows, and the total is still checked after the loop.
            if (++failures <= 20)
                ADD_FAILURE() << row.name << ": boxes {" << row.texts[0] << "|" << row.texts[1] << "|" << row.texts[2]
                              << "|" << row.texts[3] << "|" << row.texts[4] << "} coloured " << mask << ", expected "
                              << row.wrong;
        }
    }
    EXPECT_EQ(failures, 0);
    // An empty list would run through the loop without a failure, so the test insists that rows
    // were generated.
    ASSERT_FALSE(rows.empty());
    RecordProperty("rows", static_cast<int>(rows.size()));
    // The time covers the generation of the rows as well as their checking, since the clock starts
    // before GenerateRows.
    RecordProperty(
        "milliseconds",
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
}

} // namespace
} // namespace algebrino
