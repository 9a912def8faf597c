// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/colour.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace algebrino {

inline constexpr TColor WrongColour = 0x009664FA; // red 250, green 100, blue 150: a pink

// What a check needs of an answer box: its text (UTF-8, exactly as typed) and its background.
class AnswerBox {
public:
    virtual std::string Text() const = 0;
    virtual void SetColor(TColor colour) = 0;

protected:
    ~AnswerBox() = default;
};

// The fourteen answer boxes as the checks reach them, numbered 1 to 14 as on the board.
class BoxTable {
public:
    static constexpr int Count = 14;

    virtual AnswerBox& Box(int number) const = 0;

protected:
    ~BoxTable() = default;
};

// What each box of the board holds, by its number: its row, the product it belongs to (1 or 2;
// 0 in rows 3 and 4, which hold both) and what the pupil writes there. The one map of the box
// numbers: the checks, the answer key and the tests read it.
enum class BoxTerm {
    Factor,         // row 1: the factor of the first partial product
    FirstTerm,      // row 1: the first term of the parenthesis
    Sign,           // row 1: the sign between the two partial products
    SecondFactor,   // row 1: the factor of the second partial product
    SecondTerm,     // row 1: the second term of the parenthesis
    ReducedProduct, // row 2: the product, reduced
    ExpandedSum,    // row 3: the two reduced products one after the other
    ReducedSum,     // row 4: the reduced sum
};
struct BoxPlace {
    int row;
    int product;
    BoxTerm term;
};
inline constexpr std::array<BoxPlace, BoxTable::Count + 1> BoxMap{{
    {0, 0, BoxTerm::Factor}, // [0] is not a box
    {1, 1, BoxTerm::Factor},
    {1, 1, BoxTerm::FirstTerm},
    {1, 1, BoxTerm::Sign},
    {1, 1, BoxTerm::SecondFactor},
    {1, 1, BoxTerm::SecondTerm},
    {1, 2, BoxTerm::Factor},
    {1, 2, BoxTerm::FirstTerm},
    {1, 2, BoxTerm::Sign},
    {1, 2, BoxTerm::SecondFactor},
    {1, 2, BoxTerm::SecondTerm},
    {2, 1, BoxTerm::ReducedProduct},
    {2, 2, BoxTerm::ReducedProduct},
    {3, 0, BoxTerm::ExpandedSum},
    {4, 0, BoxTerm::ReducedSum},
}};

// Whether a box is shown only with two products: the second product's, and rows 3 and 4.
constexpr bool TwoProductsOnly(const BoxPlace& place)
{
    return place.product == 2 || place.row >= 3;
}

// The symbol labels of rows 1 to 4 as the board numbers them, Symbols[1..18]: the number of the
// label in the window (Label3 is 3), its row, and whether it shows only with two products. Each
// row's labels are one run, those of a single product first. The window, the web page and the
// teacher's sheets read it.
struct SymbolPlace {
    int label;
    int row;
    bool twoProductsOnly;
};
inline constexpr std::array<SymbolPlace, 19> SymbolMap{{
    {0, 0, false}, // [0] is not a symbol
    {3, 1, false}, {6, 1, false}, {7, 1, false}, {8, 1, true},  {9, 1, true},  {10, 1, true},
    {11, 1, true}, {12, 1, true}, {13, 1, true}, {14, 1, true}, {4, 2, false}, {15, 2, true},
    {16, 2, true}, {17, 2, true}, {18, 2, true}, {19, 2, true}, {5, 3, true},  {20, 4, true},
}};

// The number of the box of a product (1 or 2; 0 for rows 3 and 4) that holds `term`.
constexpr int BoxNumber(int product, BoxTerm term)
{
    for (int i = 1; i <= BoxTable::Count; ++i)
        if (BoxMap[static_cast<std::size_t>(i)].product == product && BoxMap[static_cast<std::size_t>(i)].term == term)
            return i;
    throw std::out_of_range("no such box");
}
// Row 1 of a product is five boxes in a row, from its factor's.
constexpr int DistributionBox(int product)
{
    return BoxNumber(product, BoxTerm::Factor);
}
constexpr int ReducedProductBox(int product)
{
    return BoxNumber(product, BoxTerm::ReducedProduct);
}
// Whether a box gives a hint, with a double-click and with F1: those of rows 1 and 2.
constexpr bool GivesHint(int number)
{
    return number >= 1 && number <= BoxTable::Count && BoxMap[static_cast<std::size_t>(number)].row <= 2;
}
// Which of row 1's five hints (owl::Hints[1..5]) a box of row 1 gives: its term's, the same in
// both products.
constexpr std::size_t HintOf(int number)
{
    if (number < 1 || number > BoxTable::Count || BoxMap[static_cast<std::size_t>(number)].row != 1)
        throw std::out_of_range("no hint of its own for this box");
    return static_cast<std::size_t>(BoxMap[static_cast<std::size_t>(number)].term) + 1;
}
static_assert(HintOf(1) == 1 && HintOf(5) == 5 && HintOf(6) == 1 && HintOf(8) == 3);
inline constexpr int ExpandedSumBox = BoxNumber(0, BoxTerm::ExpandedSum);
inline constexpr int ReducedSumBox = BoxNumber(0, BoxTerm::ReducedSum);
// The first box of row 1 to 4, the one whose top is the row's top on the board.
constexpr int FirstBoxOfRow(int row)
{
    for (int i = 1; i <= BoxTable::Count; ++i)
        if (BoxMap[static_cast<std::size_t>(i)].row == row)
            return i;
    throw std::out_of_range("no such row");
}

// A table of boxes of one kind: the window's edit boxes, or boxes without a window in tests.
// Indexed 1 to 14 by whoever owns the boxes; refers to them, owns none.
template <typename Edit> class BoxArray final : public BoxTable {
public:
    Edit*& operator[](std::size_t number) { return boxes_.at(number); }
    Edit* operator[](std::size_t number) const { return boxes_.at(number); }

    AnswerBox& Box(int number) const override
    {
        if (number < 1 || number > Count || !boxes_[static_cast<std::size_t>(number)])
            throw std::out_of_range("answer box number out of range");
        return *boxes_[static_cast<std::size_t>(number)];
    }

private:
    std::array<Edit*, Count + 1> boxes_{}; // [0] is not a box
};

} // namespace algebrino
