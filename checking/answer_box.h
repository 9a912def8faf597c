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
