// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/level.h"
#include "runtime/random.h"

#include <cstdint>

namespace algebrino {

// One exercise: one or two products k(t1 + t2). First* is the number of the term written first
// inside the parenthesis, Second* that of the term written second; XFirst* tells which of the
// two carries x. All zero before the first draw.
struct Exercise {
    std::int16_t Factor1 = 0;
    std::int16_t First1 = 0;
    std::int16_t Second1 = 0;
    bool XFirst1 = false;
    std::int16_t Factor2 = 0;
    std::int16_t First2 = 0;
    std::int16_t Second2 = 0;
    bool XFirst2 = false;

    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// A magnitude in 1..11, then at an even level a sign; the magnitude is always drawn first.
std::int8_t DrawCoefficient(LevelValue level, RandomSource& random);

// True exactly when R(2) gives 0.
bool TossCoin(RandomSource& random);

// Overwrites the first product, and above level 2 the second one too, in the fixed order of
// draws: factor (redrawn whole while its magnitude is 1), first number, second number, x-first.
void DrawExercise(Exercise& exercise, LevelValue level, RandomSource& random);

} // namespace algebrino
