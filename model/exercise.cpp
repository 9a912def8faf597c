// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/exercise.h"

#include <cstdlib>

namespace algebrino {

// Fills an exercise by asking a random source for one value at a time, so a scripted or seeded
// source reproduces it exactly. Adding, dropping or swapping a draw changes every value drawn
// after it from the same source.
std::int8_t DrawCoefficient(LevelValue level, RandomSource& random)
{
    const auto magnitude = static_cast<std::int8_t>(random.Next(11) + 1);
    if (PositiveOnly(level))
        return magnitude;
    return random.Next(2) == 0 ? static_cast<std::int8_t>(-magnitude) : magnitude;
}

bool TossCoin(RandomSource& random)
{
    return random.Next(2) == 0;
}

namespace {

std::int16_t DrawFactor(LevelValue level, RandomSource& random)
{
    // Both 1 and -1 are refused; at an even level each refused try has also used up a sign draw.
    std::int8_t factor = 0;
    do
        factor = DrawCoefficient(level, random);
    while (std::abs(factor) == 1);
    return factor;
}

} // namespace

void DrawExercise(Exercise& exercise, LevelValue level, RandomSource& random)
{
    exercise.Factor1 = DrawFactor(level, random);
    exercise.First1 = DrawCoefficient(level, random);
    exercise.Second1 = DrawCoefficient(level, random);
    exercise.XFirst1 = TossCoin(random);
    // The second product keeps whatever an earlier draw left in it.
    if (!HasTwoProducts(level))
        return;
    exercise.Factor2 = DrawFactor(level, random);
    exercise.First2 = DrawCoefficient(level, random);
    exercise.Second2 = DrawCoefficient(level, random);
    exercise.XFirst2 = TossCoin(random);
}

} // namespace algebrino
