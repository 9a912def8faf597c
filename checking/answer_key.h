// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checking/answer_box.h"
#include "model/exercise.h"
#include "model/level.h"

#include <array>
#include <string>

namespace algebrino {

// One writing of every row of an exercise that the row checks accept: what a pupil may type
// into each box, numbered as on the board. In row 1 the sign between the two partial products
// is "+", and a negative number stands in parentheses wherever a bare "-" would be refused:
// -3(2x-5) is distributed as -3, 2x, +, (-3), (-5).
struct AnswerKey {
    std::array<std::string, BoxTable::Count + 1> Box; // [0] is not a box; unused boxes stay empty
};

AnswerKey WriteAnswerKey(const Exercise& exercise, LevelValue level);

// Whether the row checks accept every row of the key that the level has, judged as the
// program judges a pupil's boxes, row by row.
bool KeyAccepted(const AnswerKey& key, const Exercise& exercise, LevelValue level);

} // namespace algebrino
