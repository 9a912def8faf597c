// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/answer_key.h"

#include "checking/checks.h"
#include "model/texts.h"

#include <algorithm>
#include <cstddef>

namespace algebrino {

namespace {

// Writes a model answer into each box the level uses, and can put such a key to the pupil's own
// checks. WriteAnswerKey goes row by row and takes the texts of rows 2 to 4 from the functions the
// checks compare with; only row 1 is composed here. KeyAccepted copies a key into boxes without a
// window and judges them, stopping at the first refusal.
std::string Parenthesised(const std::string& text, bool negative)
{
    return negative ? '(' + text + ')' : text;
}

// Row 1 of one product, from boxes[firstBox]: factor, first term, "+", second factor, second term.
void WriteDistribution(AnswerKey& key, std::size_t firstBox, int k, int a, int b, bool xFirst)
{
    const std::string first = xFirst ? MonomialText(a, false) : std::to_string(a);
    const std::string second = xFirst ? std::to_string(b) : MonomialText(b, false);
    // The first factor stays bare even when negative; the second one follows the sign, so a
    // negative one needs its parentheses. 4(-7+3x) gives 4, (-7), +, 4, 3x.
    std::array<std::string, 5> row{std::to_string(k), Parenthesised(first, a < 0), std::string(1, '+'),
                                   Parenthesised(std::to_string(k), k < 0), Parenthesised(second, b < 0)};
    // Fills five boxes running, so firstBox + 4 must still be a box number.
    std::move(row.begin(), row.end(), key.Box.begin() + static_cast<std::ptrdiff_t>(firstBox));
}

// Boxes holding the key's texts, for the checks to judge.
class KeyBox final : public AnswerBox {
public:
    std::string text;
    std::string Text() const override { return text; }
    // Only the verdicts count here, so the colour is dropped.
    void SetColor(TColor) override {}
};

} // namespace

AnswerKey WriteAnswerKey(const Exercise& e, LevelValue level)
{
    AnswerKey key;
    auto box = [&key](int number) -> std::string& { return key.Box[static_cast<std::size_t>(number)]; };
    WriteDistribution(key, DistributionBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1);
    box(ReducedProductBox(1)) = ReducedProductText(e.Factor1, e.First1, e.Second1, e.XFirst1);
    if (HasTwoProducts(level)) {
        WriteDistribution(key, DistributionBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2);
        box(ReducedProductBox(2)) = ReducedProductText(e.Factor2, e.First2, e.Second2, e.XFirst2);
        // Reads both reduced products back from the key, so they must be written first.
        box(ExpandedSumBox) = ExpandedSumText(box(ReducedProductBox(1)), box(ReducedProductBox(2)), e);
        box(ReducedSumBox) = ReducedSumText(e);
    }
    return key;
}

bool KeyAccepted(const AnswerKey& key, const Exercise& e, LevelValue level)
{
    // The table keeps pointers into this array, which must live as long as the table is used.
    std::array<KeyBox, BoxTable::Count + 1> boxes;
    BoxArray<KeyBox> table;
    for (int i = 1; i <= BoxTable::Count; ++i) {
        boxes[static_cast<std::size_t>(i)].text = key.Box[static_cast<std::size_t>(i)];
        table[static_cast<std::size_t>(i)] = &boxes[static_cast<std::size_t>(i)];
    }
    if (!CheckDistribution(table, DistributionBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1) ||
        !CheckReducedProduct(table, ReducedProductBox(1), e.Factor1, e.First1, e.Second1, e.XFirst1))
        return false;
    // With a single product the remaining boxes are empty and would be refused.
    if (!HasTwoProducts(level))
        return true;
    return CheckDistribution(table, DistributionBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2) &&
           CheckReducedProduct(table, ReducedProductBox(2), e.Factor2, e.First2, e.Second2, e.XFirst2) &&
           CheckExpandedSum(table, e) && CheckReducedSum(table, e);
}

} // namespace algebrino
