// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checking/answer_box.h"

#include <array>
#include <string>

namespace algebrino {

// An answer box without a window: holds a text and remembers the colour it was given.
class FakeBox final : public AnswerBox {
public:
    std::string text;
    TColor colour = clWindow;
    int colourings = 0;

    std::string Text() const override { return text; }
    void SetColor(TColor c) override
    {
        colour = c;
        ++colourings;
    }
};

// A full board of fake boxes, wired into a table of boxes.
struct FakeBoard {
    std::array<FakeBox, BoxTable::Count> box;
    BoxArray<FakeBox> table;

    FakeBoard()
    {
        for (std::size_t i = 1; i <= BoxTable::Count; ++i)
            table[i] = &box[i - 1];
    }
    FakeBoard(const FakeBoard&) = delete; // the table points into this board
    FakeBox& operator[](int i) { return box[static_cast<std::size_t>(i - 1)]; }
};

} // namespace algebrino
