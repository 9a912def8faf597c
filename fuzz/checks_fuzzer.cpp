// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The four checks with any numbers an exercise can hold and any box texts: no crash, no
// sanitizer report, and the colours always agree with the verdicts. The first byte chooses
// the check.
#include "checking/checks.h"
#include "fuzz/fuzz_input.h"
#include "testing/fake_box.h"

#include <cstdlib>

using namespace algebrino;

namespace {

// Turns one fuzz input into an exercise, a choice of check and some box texts, runs the check on a
// fake board and aborts when the recorded colourings contradict its verdict. The input reader only
// moves forward: six numbers and two flags fill the exercise, then a case may take one more flag,
// and the texts use up the rest. A failed condition ends in abort, which the fuzzer reports
// together with the input that caused it.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Untouched(const FakeBoard& board, int from, int to)
{
    // Boxes are numbered from 1 but stored from 0, hence the i - 1 below.
    for (int i = 1; i <= BoxTable::Count; ++i)
        if (i < from || i > to)
            Require(board.box[static_cast<std::size_t>(i - 1)].colourings == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is read as the selector, and size - 1 would wrap round for an empty input.
    if (size == 0)
        return 0;
    fuzz::Input input(data + 1, size - 1);
    FakeBoard board;
    Exercise e;
    // Once the bytes run out, numbers come back as 0 and flags as false, so a short input still
    // gives a complete exercise.
    e.Factor1 = input.Number();
    e.First1 = input.Number();
    e.Second1 = input.Number();
    e.XFirst1 = input.Flag();
    e.Factor2 = input.Number();
    e.First2 = input.Number();
    e.Second2 = input.Number();
    e.XFirst2 = input.Flag();

    switch (data[0] % 4) {
    case 0: {
        // Boxes 1 to 5 or 6 to 10.
        const int first = input.Flag() ? 6 : 1;
        const auto texts = input.Texts(5);
        for (int i = 0; i < 5; ++i)
            board[first + i].text = texts[static_cast<std::size_t>(i)];
        const bool right = CheckDistribution(board.table, first, e.Factor1, e.First1, e.Second1, e.XFirst1);
        bool all = true;
        for (int i = 0; i < 5; ++i) {
            Require(board[first + i].colourings == 1);
            Require(board[first + i].text == texts[static_cast<std::size_t>(i)]);
            all = all && board[first + i].colour == clWindow;
        }
        // One wrongly coloured box among the five must make the whole verdict false.
        Require(right == all);
        Untouched(board, first, first + 4);
        break;
    }
    case 1: {
        const int box = input.Flag() ? 12 : 11;
        board[box].text = input.Texts(1)[0];
        const bool right = CheckReducedProduct(board.table, box, e.Factor1, e.First1, e.Second1, e.XFirst1);
        Require(board[box].colourings == 1 && right == (board[box].colour == clWindow));
        Untouched(board, box, box);
        break;
    }
    case 2: {
        const auto texts = input.Texts(3);
        for (int i = 0; i < 3; ++i)
            board[11 + i].text = texts[static_cast<std::size_t>(i)];
        const bool right = CheckExpandedSum(board.table, e);
        // Boxes 11 and 12 are filled too, but only box 13 may be coloured.
        Require(board[13].colourings == 1 && right == (board[13].colour == clWindow));
        Untouched(board, 13, 13);
        break;
    }
    default: {
        board[14].text = input.Texts(1)[0];
        CheckReducedSum(board.table, e);
        // Numbering starts at 1, so the range 0 to 0 exempts no box.
        Untouched(board, 0, 0);
        break;
    }
    }
    return 0;
}
