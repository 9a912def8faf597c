// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A teacher's worksheet: what was asked for, and the exercises drawn for it with their keys.

#include "checking/answer_key.h"
#include "model/exercise.h"
#include "model/level.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace algebrino::worksheet {

inline constexpr int MinExercises = 1;
inline constexpr int MaxExercises = 40;
inline constexpr int DefaultExercises = 10;
inline constexpr std::uint32_t MinSheetNumber = 1;
inline constexpr std::uint32_t MaxSheetNumber = 999999;
inline const QString DefaultTitle = QStringLiteral("Développer et réduire");

struct SheetRequest {
    LevelValue level = 1; // 1 to 4, as the pupil's program offers them
    int exercises = DefaultExercises;
    bool withKey = false; // the key, on pages of its own
    QString title = DefaultTitle;
    std::uint32_t number = MinSheetNumber; // the sheet's number: the same number, the same sheet
};

struct SheetExercise {
    Exercise exercise;
    std::string statement;
    AnswerKey key;
};

struct Sheet {
    SheetRequest request;
    std::vector<SheetExercise> exercises;
};

// A key that the pupil's program would refuse: a fault of the program, never a page.
class KeyRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The exercises of the sheet, drawn as the pupil's program draws them at that level, from a
// generator seeded with the sheet's number; a statement already on the sheet is drawn again.
// Each key is judged by the row checks before it is kept; a key they refuse raises KeyRefused.
Sheet DrawSheet(const SheetRequest& request);

// A new sheet number, drawn from the clock.
std::uint32_t RandomSheetNumber();

} // namespace algebrino::worksheet
