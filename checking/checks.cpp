// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/checks.h"

#include "model/texts.h"

#include <array>
#include <string>

namespace algebrino {

namespace {

// Judges the pupil's boxes by comparing their texts, character for character, with the writings
// accepted for the exercise, so a stray space makes an answer wrong. Row 1 has several right
// writings: CheckDistribution reads its five boxes into a Distribution, has each half judged by
// the signs of the numbers, then colours the boxes. The later rows are compared with texts built
// from the reduced terms, which the answer key uses too. Row 3 is judged against what row 2 holds,
// so row 2 has to be accepted first.
std::string D(long long n)
{
    return std::to_string(n);
}
std::string P(const std::string& text)
{
    return '(' + text + ')';
}

void Colour(AnswerBox& box, bool right)
{
    // A right answer also clears the pink left by an earlier wrong one.
    box.SetColor(right ? clWindow : WrongColour);
}

// The five texts of one product in row 1, and their verdicts, all false to begin with.
struct Distribution {
    std::string factor, firstTerm, sign, secondFactor, secondTerm;
    bool factorRight = false, firstTermRight = false, signRight = false, secondFactorRight = false,
         secondTermRight = false;
};

// The factor box and the first-term box: they depend only on k, a and which term carries x.
void JudgeLeftHalf(Distribution& row, int k, int a, bool xFirst)
{
    auto term = [xFirst](int c) { return xFirst ? MonomialText(c, false) : D(c); };
    const std::string& f = row.factor;
    const std::string& t = row.firstTerm;
    if (a == 0)
        return; // no case applies: both wrong
    // The factor stays wrong when k is 0, so the row as a whole is refused whatever is typed.
    if (k == 0) {
        row.firstTermRight = a > 0 && t == term(a);
        return;
    }
    if (k > 0 && a > 0) {
        row.factorRight = f == D(k);
        row.firstTermRight = t == term(a);
    } else if (k > 0 && a < 0) {
        // The minus may move from the term to the factor: 3(-2x+5) starts with 3 and (-2x), or
        // with -3 and 2x. The term is judged by the factor typed: after -3, (-2x) is wrong and the
        // factor stays right.
        row.factorRight = f == D(k) || f == D(-k);
        row.firstTermRight = (f == D(k) && t == P(term(a))) || (f == D(-k) && t == term(-a));
    } else if (k < 0 && a > 0) {
        row.factorRight = f == D(k) || f == P(D(k));
        row.firstTermRight = t == term(a);
    } else {
        // Here the two boxes stand or fall together. For -3(-2x+5), -3 or (-3) goes with (-2x),
        // and 3 with 2x; -3 with 2x turns both wrong.
        const bool right = ((f == D(k) || f == P(D(k))) && t == P(term(a))) || (f == D(-k) && t == term(-a));
        row.factorRight = right;
        row.firstTermRight = right;
    }
}

// The sign box, the second factor box and the second-term box: they depend only on k and b.
void JudgeRightHalf(Distribution& row, int k, int b, bool xFirst)
{
    // The reverse of the left half: this term carries x when the first one does not.
    auto term = [xFirst](int c) { return xFirst ? D(c) : MonomialText(c, false); };
    const std::string& s = row.sign;
    const std::string& f = row.secondFactor;
    const std::string& t = row.secondTerm;
    const bool plus = s == "+";
    const bool minus = s == "-";
    if (b == 0)
        return; // no case applies: all three wrong
    if (k == 0) {
        row.secondTermRight = b > 0 && t == term(b);
        return;
    }
    if (k > 0 && b > 0) {
        row.signRight = plus;
        row.secondFactorRight = f == D(k);
        row.secondTermRight = t == term(b);
    } else if (k > 0 && b < 0) {
        // Either sign is right and decides the term: 3(2x-5) ends with + 3 (-5) or - 3 5.
        row.signRight = plus || minus;
        row.secondFactorRight = f == D(k);
        row.secondTermRight = (plus && t == P(term(b))) || (minus && t == term(-b));
    } else if (k < 0 && b > 0) {
        // The sign and the factor are one answer: -3(2x+5) takes + (-3) or - 3. A bare -3 after +
        // makes both wrong, while the term is judged alone.
        const bool right = (plus && f == P(D(k))) || (minus && f == D(-k));
        row.signRight = right;
        row.secondFactorRight = right;
        row.secondTermRight = t == term(b);
    } else {
        row.signRight = plus || minus;
        // Four writings of the same value: for k = -3 and b = -5, which make 15, + (-3) (-5), + 3
        // 5, - (-3) 5 and - 3 (-5).
        const bool afterPlus = (f == P(D(k)) && t == P(term(b))) || (f == D(-k) && t == term(-b));
        const bool afterMinus = (f == P(D(k)) && t == term(-b)) || (f == D(-k) && t == P(term(b)));
        const bool right = (plus && afterPlus) || (minus && afterMinus);
        row.secondFactorRight = right;
        row.secondTermRight = right;
    }
}

bool JudgeAndColour(AnswerBox& box, const std::string& expected)
{
    const bool right = box.Text() == expected;
    Colour(box, right);
    return right;
}

} // namespace

bool CheckDistribution(const BoxTable& boxes, int firstBox, int factor, int first, int second, bool xFirst)
{
    Distribution row;
    row.factor = boxes.Box(firstBox).Text();
    row.firstTerm = boxes.Box(firstBox + 1).Text();
    row.sign = boxes.Box(firstBox + 2).Text();
    row.secondFactor = boxes.Box(firstBox + 3).Text();
    row.secondTerm = boxes.Box(firstBox + 4).Text();

    JudgeLeftHalf(row, factor, first, xFirst);
    JudgeRightHalf(row, factor, second, xFirst);

    const std::array verdicts{row.factorRight, row.firstTermRight, row.signRight, row.secondFactorRight,
                              row.secondTermRight};
    // No early exit: all five boxes must get their colour, even after a wrong one.
    bool all = true;
    for (int i = 0; i < 5; ++i) {
        Colour(boxes.Box(firstBox + i), verdicts[static_cast<std::size_t>(i)]);
        all = all && verdicts[static_cast<std::size_t>(i)];
    }
    return all;
}

ReducedTerms ReducedProduct(int factor, int first, int second, bool xFirst)
{
    // Widened before multiplying, so that the product of two ints cannot overflow.
    const long long k = factor;
    return xFirst ? ReducedTerms{k * first, k * second} : ReducedTerms{k * second, k * first};
}

ReducedTerms ReducedSum(const Exercise& e)
{
    const ReducedTerms p1 = ReducedProduct(e.Factor1, e.First1, e.Second1, e.XFirst1);
    const ReducedTerms p2 = ReducedProduct(e.Factor2, e.First2, e.Second2, e.XFirst2);
    // For -3(2x-5)+4(7+x): X is -6+4 = -2 and the constant 15+28 = 43.
    return {p1.X + p2.X, p1.Constant + p2.Constant};
}

std::string ReducedProductText(int factor, int first, int second, bool xFirst)
{
    const long long ka = static_cast<long long>(factor) * first;
    const long long kb = static_cast<long long>(factor) * second;
    // A negative number brings its own minus, so only a positive one needs the "+": -6 and 15 give
    // -6x+15.
    return xFirst ? MonomialText(ka, false) + (kb > 0 ? "+" : "") + D(kb) : D(ka) + MonomialText(kb, true);
}

std::string ExpandedSumText(const std::string& firstReduced, const std::string& secondReduced, const Exercise& exercise)
{
    // The second product opens with Factor2 times First2, whichever term carries x; when that is
    // negative, its text already starts with a minus.
    return firstReduced + (exercise.Factor2 * exercise.First2 > 0 ? "+" : "") + secondReduced;
}

// Every term after the first begins with its sign, a zero term too: 0x+17, 17+0x, x+0, 0+x.
// A zero term may also be left out (17, x), but a zero sum is written 0: never 0x.
std::string ReducedSumText(const Exercise& exercise)
{
    const auto [s, c] = ReducedSum(exercise);
    return MonomialText(s, false) + (c >= 0 ? "+" : "") + D(c);
}

bool CheckReducedProduct(const BoxTable& boxes, int box, int factor, int first, int second, bool xFirst)
{
    return JudgeAndColour(boxes.Box(box), ReducedProductText(factor, first, second, xFirst));
}

bool CheckExpandedSum(const BoxTable& boxes, const Exercise& exercise)
{
    // The expected text joins what boxes 11 and 12 hold now, not the exercise's own products: a
    // mistake left there would be expected here as well.
    return JudgeAndColour(boxes.Box(ExpandedSumBox), ExpandedSumText(boxes.Box(ReducedProductBox(1)).Text(),
                                                                     boxes.Box(ReducedProductBox(2)).Text(), exercise));
}

// Unlike the other checks, this one gives only a verdict and leaves the box's background as it
// was.
bool CheckReducedSum(const BoxTable& boxes, const Exercise& exercise)
{
    const auto [s, c] = ReducedSum(exercise);
    const std::string xFirst = ReducedSumText(exercise);
    // Both orders are right: with s = -2 and c = 43, -2x+43 or 43-2x.
    const std::string constantFirst = D(c) + (s == 0 ? "+0x" : MonomialText(s, true));
    const std::string answer = boxes.Box(ReducedSumBox).Text();
    if (answer == xFirst || answer == constantFirst)
        return true;
    // Must come before the test on c: when both are zero it returns here, so 0 is accepted and 0x
    // is not.
    if (s == 0)
        return answer == D(c);
    if (c == 0)
        return answer == MonomialText(s, false);
    return false;
}

} // namespace algebrino
