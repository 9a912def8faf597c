// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/reference_model.h"

#include "window/advice_texts.h"

#include <cstdlib>

namespace algebrino::test {

namespace {

// Computes, from a drawn exercise and the pupil's actions, what the board should show, and which
// answers are right. NewStatement opens the first row of boxes, Typed fills them, and Valider
// judges them and opens the next stage. The stage is kept in board.validerTop, which goes 160,
// 208, 256, 304; an exercise with one product ends after 208. The accepted texts come from
// RightDistributions, ReducedProduct and ReducedSums, which Valider uses to judge and RightAnswers
// to supply answers. Boxes and symbols are numbered from 1.
QString N(int n)
{
    return QString::number(n);
}
QString Par(const QString& t)
{
    return u'(' + t + u')';
}

// c·x as a pupil writes it: the coefficient 1 is not written, -1 is only its sign.
QString XTerm(int c)
{
    if (c == 1)
        return QStringLiteral("x");
    if (c == -1)
        return QStringLiteral("-x");
    return N(c) + u'x';
}

// A term that follows another: it begins with its sign; a zero term is written "+0" or "+0x".
QString Following(const QString& term)
{
    return term.startsWith(u'-') ? term : u'+' + term;
}

// In the order of the five boxes of a distribution row; DoubleClick relies on it.
const QString Hints[] = {advice::Text(owl::Hint1), advice::Text(owl::Hint2), advice::Text(owl::Hint3),
                         advice::Text(owl::Hint4), advice::Text(owl::Hint5)};

} // namespace

// Accepts the texts StrToInt accepts, and the empty text too, which gives level 1. The level is
// the low byte of the number: "257" gives 1.
std::optional<std::uint8_t> ReferenceModel::LevelOf(const QString& text)
{
    if (text.isEmpty())
        return 1;
    qsizetype i = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9')
            return std::nullopt;
    // Leading zeros aside, more than ten digits cannot fit in 32 bits.
    QString digits = text.mid(i);
    // The last digit is kept, so "000" still reads as 0.
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    // Ten digits always fit in a long long, so the conversion below cannot overflow; the 32-bit
    // range is checked after it.
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = digits.toLongLong();
    const long long value = text[0] == u'-' ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    // The remainder of a negative number is negative in C++, hence the added 256: -1 gives -1,
    // then 255.
    return static_cast<std::uint8_t>(((value % 256) + 256) % 256);
}

// With factors 3 and -4 and terms 2, -5 and 1, 7, x first in both, the text is "3(2x-5)-4(x+7)";
// the second product's own sign joins it to the first.
QString ReferenceModel::Statement(const Exercise& e, std::uint8_t level)
{
    auto product = [](int k, int a, int b, bool xFirst) {
        const QString first = xFirst ? XTerm(a) : N(a);
        const QString second = xFirst ? N(b) : XTerm(b);
        return N(k) + u'(' + first + Following(second) + u')';
    };
    QString text = product(e.Factor1, e.First1, e.Second1, e.XFirst1);
    if (level > 2)
        text += Following(product(e.Factor2, e.First2, e.Second2, e.XFirst2));
    return text;
}

// Lists every accepted row for k(a+b), each as left factor, left term, sign, right factor, right
// term. For -4(x+7) the left is "-4" or "(-4)" with "x", and the right is "+", "(-4)", "7" or "-",
// "4", "7": four rows.
std::vector<std::array<QString, 5>> ReferenceModel::RightDistributions(int k, int a, int b, bool xFirst)
{
    auto t1 = [xFirst](int c) { return xFirst ? XTerm(c) : N(c); };
    auto t2 = [xFirst](int c) { return xFirst ? N(c) : XTerm(c); };
    // Left: the factor as it is (a negative one bare or in parentheses) with the term as it is
    // (a negative one in parentheses); or the term's "-" carried onto the factor.
    std::vector<std::pair<QString, QString>> lefts;
    QStringList factors{N(k)};
    if (k < 0)
        factors << Par(N(k));
    for (const auto& f : factors)
        lefts.emplace_back(f, a > 0 ? t1(a) : Par(t1(a)));
    if (a < 0)
        lefts.emplace_back(N(-k), t1(-a));
    // Right: each "-" stays in parentheses or goes to the sign box; two carried signs cancel.
    std::vector<std::array<QString, 3>> rights;
    for (bool carryFactor : {false, true})
        for (bool carryTerm : {false, true}) {
            // Only a negative number has a sign to carry.
            if ((carryFactor && k > 0) || (carryTerm && b > 0))
                continue;
            // For k = -4 and b = -5, carrying one sign gives "-", "4", "(-5)" or "-", "(-4)", "5";
            // carrying both gives "+", "4", "5".
            rights.push_back({carryFactor != carryTerm ? QStringLiteral("-") : QStringLiteral("+"),
                              carryFactor ? N(-k) : (k > 0 ? N(k) : Par(N(k))),
                              carryTerm ? t2(-b) : (b > 0 ? t2(b) : Par(t2(b)))});
        }
    std::vector<std::array<QString, 5>> all;
    for (const auto& l : lefts)
        for (const auto& r : rights)
            all.push_back({l.first, l.second, r[0], r[1], r[2]});
    return all;
}

// A single text is accepted, with the terms in the statement's order: 3(2x-5) gives "6x-15".
QString ReferenceModel::ReducedProduct(int k, int a, int b, bool xFirst)
{
    const QString first = xFirst ? XTerm(k * a) : N(k * a);
    const QString second = xFirst ? N(k * b) : XTerm(k * b);
    return first + Following(second);
}

// For 3(2x-5)-4(x+7), x has 6-4 = 2 and the constant is -15-28 = -43, so "2x-43" and "-43+2x" are
// accepted.
std::vector<QString> ReferenceModel::ReducedSums(const Exercise& e)
{
    auto xOf = [](int k, int a, int b, bool xFirst) { return k * (xFirst ? a : b); };
    auto cOf = [](int k, int a, int b, bool xFirst) { return k * (xFirst ? b : a); };
    const int s = xOf(e.Factor1, e.First1, e.Second1, e.XFirst1) + xOf(e.Factor2, e.First2, e.Second2, e.XFirst2);
    const int c = cOf(e.Factor1, e.First1, e.Second1, e.XFirst1) + cOf(e.Factor2, e.First2, e.Second2, e.XFirst2);
    const QString x = s == 0 ? QStringLiteral("0x") : XTerm(s);
    std::vector<QString> accepted{x + Following(N(c)), N(c) + Following(x)};
    // A zero part may also be left out. When both are zero, "0" is accepted but "0x" alone is not.
    if (s == 0)
        accepted.push_back(N(c));
    else if (c == 0)
        accepted.push_back(x);
    return accepted;
}

// A refused text leaves the level as it was. An accepted one counts from the next NewStatement,
// since the current exercise keeps its exerciseLevel.
void ReferenceModel::LevelText(const QString& text)
{
    if (const auto level = LevelOf(text))
        board.level = *level;
    else
        board.errors << u'\'' + text + QStringLiteral("' is not a valid integer value.");
}

void ReferenceModel::HideBubble()
{
    board.bubble = false;
    board.advice.clear();
}

void ReferenceModel::ShowBubble(const QString& text)
{
    board.bubble = true;
    board.advice = text;
}

void ReferenceModel::OpenBox(int box)
{
    board.visible[box] = true;
    board.text[box].clear();
    board.readOnly[box] = false;
    board.colour[box] = clWindow;
}

void ReferenceModel::NewStatement(const Exercise& drawn)
{
    board.focusBox.reset();
    board.validerTop = 160;
    HideBubble();
    board.visible.fill(false);
    board.symbol.fill(false);
    board.exerciseDrawn = true;
    board.exerciseLevel = board.level;
    board.exercise = drawn;
    board.statement = Statement(drawn, board.exerciseLevel);
    const bool two = board.TwoProducts();
    // One product has five boxes but only three symbols at this stage.
    for (int i = 1; i <= (two ? 10 : 3); ++i)
        board.symbol[i] = true;
    for (int i = 1; i <= (two ? 10 : 5); ++i)
        OpenBox(i);
    board.validerVisible = true;
    board.focusBox = 1;
}

// The texts must be equal character for character. A right answer also takes away the colour of an
// earlier error.
bool ReferenceModel::JudgeBox(int box, const QString& expected)
{
    const bool right = board.text[box] == expected;
    board.colour[box] = right ? clWindow : WrongColour;
    return right;
}

// Colours each box by its own verdict, yet the five verdicts are all true only when the whole row
// is one of RightDistributions.
bool ReferenceModel::JudgeDistribution(int first, int k, int a, int b, bool xFirst)
{
    const auto right = RightDistributions(k, a, b, xFirst);
    const QString f = board.text[first], t = board.text[first + 1], s = board.text[first + 2],
                  f2 = board.text[first + 3], t2 = board.text[first + 4];
    auto any = [&](auto matches) {
        for (const auto& w : right)
            if (matches(w))
                return true;
        return false;
    };
    // Where a box's admissible text depends on a neighbour's, the two are judged together.
    const bool leftPair = any([&](const auto& w) { return w[0] == f && w[1] == t; });
    // For k = 3 and a = -2, "3" and "-3" are both possible factors, so "-3" with "(-2x)" marks
    // only the term. When both numbers are negative, a wrong pair marks both boxes.
    const bool factorOk = (k < 0 && a < 0) ? leftPair : any([&](const auto& w) { return w[0] == f; });
    const bool termOk = a < 0 ? leftPair : any([&](const auto& w) { return w[1] == t; });
    const bool triple = any([&](const auto& w) { return w[2] == s && w[3] == f2 && w[4] == t2; });
    const bool signFactor = any([&](const auto& w) { return w[2] == s && w[3] == f2; });
    // For k = -4 and b = 7, "-" with "(-4)" counts the sign twice, and both boxes are marked.
    const bool signOk = (k < 0 && b > 0) ? signFactor : any([&](const auto& w) { return w[2] == s; });
    const bool factor2Ok = k > 0 ? any([&](const auto& w) { return w[3] == f2; }) : (b > 0 ? signFactor : triple);
    // For k = 3 and b = -5, "+" with "5" marks the term, as "+" is possible with "(-5)".
    const bool term2Ok = (k < 0 && b < 0) ? triple
                         : b < 0          ? any([&](const auto& w) { return w[2] == s && w[4] == t2; })
                                          : any([&](const auto& w) { return w[4] == t2; });
    const bool verdicts[] = {factorOk, termOk, signOk, factor2Ok, term2Ok};
    bool all = true;
    for (int i = 0; i < 5; ++i) {
        board.colour[first + i] = verdicts[i] ? clWindow : WrongColour;
        all = all && verdicts[i];
    }
    return all;
}

// Hiding the button ends the exercise: Valider and RightAnswers do nothing more until a new
// statement.
void ReferenceModel::Congratulate()
{
    board.readOnly[14] = true;
    ShowBubble(advice::Text(owl::Congratulation));
    board.validerVisible = false;
}

// A wrong answer leaves the stage and the texts in place, so the pupil can correct them and
// validate again.
void ReferenceModel::Valider()
{
    board.focusBox.reset();
    if (!board.validerVisible)
        return;
    const Exercise& e = board.exercise;
    const bool two = board.TwoProducts();
    switch (board.validerTop) {
    case 160: {
        bool right = JudgeDistribution(1, e.Factor1, e.First1, e.Second1, e.XFirst1);
        // The second row is judged only once the first is right; until then its colours do not
        // change.
        if (right && two)
            right = JudgeDistribution(6, e.Factor2, e.First2, e.Second2, e.XFirst2);
        if (!right) {
            ShowBubble(advice::Text(owl::Errors));
            return;
        }
        HideBubble();
        for (int i = 1; i <= 10; ++i)
            board.readOnly[i] = true;
        OpenBox(11);
        if (two)
            OpenBox(12);
        for (int i = 11; i <= (two ? 16 : 11); ++i)
            board.symbol[i] = true;
        board.validerTop = 208;
        board.focusBox = 11;
        return;
    }
    case 208: {
        bool right = JudgeBox(11, ReducedProduct(e.Factor1, e.First1, e.Second1, e.XFirst1));
        if (right && two)
            right = JudgeBox(12, ReducedProduct(e.Factor2, e.First2, e.Second2, e.XFirst2));
        if (!right) {
            ShowBubble(two ? advice::Text(owl::Errors) : advice::Text(owl::ReduceProducts));
            return;
        }
        HideBubble();
        board.readOnly[11] = board.readOnly[12] = true;
        if (!two) {
            Congratulate();
            return;
        }
        OpenBox(13);
        board.symbol[17] = true;
        board.validerTop = 256;
        board.focusBox = 13;
        return;
    }
    case 256: {
        // Boxes 11 and 12 are already judged right and locked, so their texts are simply joined:
        // "6x-15" and "-4x-28" give "6x-15-4x-28".
        if (!JudgeBox(13, board.text[11] + Following(board.text[12]))) {
            ShowBubble(advice::Text(owl::ExpandedSumWrong));
            return;
        }
        HideBubble();
        board.readOnly[13] = true;
        OpenBox(14);
        board.symbol[18] = true;
        board.validerTop = 304;
        board.focusBox = 14;
        return;
    }
    case 304: {
        const auto accepted = ReducedSums(e);
        // Several texts are right here, so JudgeBox is not used, and a wrong answer changes the
        // bubble but not the box's colour.
        if (std::find(accepted.begin(), accepted.end(), board.text[14]) == accepted.end()) {
            ShowBubble(advice::Text(owl::ReducedSumWrong));
            return;
        }
        Congratulate();
        return;
    }
    default:
        return;
    }
}

void ReferenceModel::Ok()
{
    board.focusBox.reset();
    HideBubble();
}

void ReferenceModel::DoubleClick(int box)
{
    board.focusBox.reset();
    // Both rows share the hints: boxes 2 and 7 give Hints[1]. Boxes 13 and 14 have none and leave
    // the bubble as it is.
    if (box <= 10)
        ShowBubble(Hints[(box - 1) % 5]);
    else if (box <= 12)
        ShowBubble(advice::Text(owl::ReduceProducts));
}

// Typing does not recolour the box; a wrong colour stays until the box is judged again.
void ReferenceModel::Typed(int box, const QString& text)
{
    board.focusBox.reset();
    if (!board.readOnly[box])
        board.text[box] = text;
}

// Gives right texts by box number for the current stage; choice picks among the accepted forms,
// and the same choice gives the same answers. The result is empty when there is nothing to
// validate.
QHash<int, QString> ReferenceModel::RightAnswers(const ModelBoard& b, quint32 choice)
{
    QHash<int, QString> answers;
    const auto& e = b.exercise;
    if (!b.exerciseDrawn || !b.validerVisible)
        return answers;
    switch (b.validerTop) {
    case 160: {
        const auto first = ReferenceModel::RightDistributions(e.Factor1, e.First1, e.Second1, e.XFirst1);
        const auto& w = first[choice % first.size()];
        for (int i = 0; i < 5; ++i)
            answers[1 + i] = w[static_cast<std::size_t>(i)];
        if (b.TwoProducts()) {
            const auto second = ReferenceModel::RightDistributions(e.Factor2, e.First2, e.Second2, e.XFirst2);
            // The division lets the two rows take different forms: with four forms each, choice 5
            // takes form 1, then form 0.
            const auto& v = second[(choice / 7) % second.size()];
            for (int i = 0; i < 5; ++i)
                answers[6 + i] = v[static_cast<std::size_t>(i)];
        }
        break;
    }
    case 208:
        answers[11] = ReferenceModel::ReducedProduct(e.Factor1, e.First1, e.Second1, e.XFirst1);
        if (b.TwoProducts())
            answers[12] = ReferenceModel::ReducedProduct(e.Factor2, e.First2, e.Second2, e.XFirst2);
        break;
    case 256: {
        const QString& second = b.text[12];
        // Built from the board's own texts, as Valider does at this stage, so boxes 11 and 12 must
        // still hold their right answers.
        answers[13] = b.text[11] + (second.startsWith(u'-') ? QString() : QStringLiteral("+")) + second;
        break;
    }
    case 304: {
        const auto sums = ReferenceModel::ReducedSums(e);
        answers[14] = sums[choice % sums.size()];
        break;
    }
    }
    return answers;
}

} // namespace algebrino::test
