// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's sheets as both of the teacher's editions make them (the desktop program and the
// page): the exercises of a sheet drawn from its number, with their keys judged by the row
// checks. What the teacher fills in is in sheets/fields.h, how a sheet is laid out on paper in
// sheets/layout.h.

#include "checking/answer_key.h"
#include "model/exercise.h"
#include "model/level.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace algebrino::sheets {

inline constexpr int MinExercises = 1;
inline constexpr int MaxExercises = 40;
inline constexpr int DefaultExercises = 10;
inline constexpr int MinVersions = 1;
inline constexpr int MaxVersions = 40; // a class
inline constexpr std::uint32_t MinSheetNumber = 1;
inline constexpr std::uint32_t MaxSheetNumber = 999999;

// The highest first number that leaves room for every version's number.
constexpr std::uint32_t HighestFirstNumber(int versions)
{
    return MaxSheetNumber - static_cast<std::uint32_t>(versions - 1);
}

struct SheetExercise {
    Exercise exercise;
    std::string statement;
    AnswerKey key;
};

// A key that the pupil's program would refuse: a fault of the program, never a page. Its text
// is French: it reaches the teacher.
class KeyRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The `count` exercises of sheet `number`, drawn as the pupil's program draws them at that
// level, from a generator seeded with the number; a statement already on the sheet is drawn
// again. Each key is judged by the row checks before it is kept; a key they refuse raises
// KeyRefused.
std::vector<SheetExercise> DrawExercises(LevelValue level, int count, std::uint32_t number);

// The exercises of every version: sheets number, number + 1, ..., each exactly DrawExercises of
// its number alone. Raises std::invalid_argument where the versions are out of their range or
// their numbers would go beyond MaxSheetNumber.
std::vector<std::vector<SheetExercise>> DrawVersions(LevelValue level, int count, std::uint32_t number, int versions);

// A new sheet number, drawn from the clock, with room after it for the versions' numbers.
std::uint32_t RandomSheetNumber(int versions = MinVersions);

} // namespace algebrino::sheets
