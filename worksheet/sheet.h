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
inline constexpr int MinVersions = 1;
inline constexpr int MaxVersions = 40; // a class
inline constexpr std::uint32_t MinSheetNumber = 1;
inline constexpr std::uint32_t MaxSheetNumber = 999999;
inline const QString DefaultTitle = QStringLiteral("Développer et réduire");

struct SheetRequest {
    LevelValue level = 1; // 1 to 4, as the pupil's program offers them
    int exercises = DefaultExercises;
    bool withKey = false; // the key, on pages of its own
    QString title = DefaultTitle;
    std::uint32_t number = MinSheetNumber; // the sheet's number: the same number, the same sheet
    // As many sheets as pupils, numbered from `number` on, so that neighbours cannot copy; then
    // their keys in the same order.
    int versions = MinVersions;
};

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

// One sheet, the one its number gives: its request asks for one version, of that number.
struct Sheet {
    SheetRequest request;
    std::vector<SheetExercise> exercises;
};

// What a request gives: its versions in the order of their numbers.
using Sheets = std::vector<Sheet>;

// A key that the pupil's program would refuse: a fault of the program, never a page. Its text
// is French: it reaches the teacher.
class KeyRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The exercises of the sheet, drawn as the pupil's program draws them at that level, from a
// generator seeded with the sheet's number; a statement already on the sheet is drawn again.
// Each key is judged by the row checks before it is kept; a key they refuse raises KeyRefused.
Sheet DrawSheet(const SheetRequest& request);

// Every version of the request: sheet n, n+1, ..., each exactly DrawSheet of its number alone.
Sheets DrawSheets(const SheetRequest& request);

// A new sheet number, drawn from the clock, with room after it for the versions' numbers.
std::uint32_t RandomSheetNumber(int versions = MinVersions);

} // namespace algebrino::worksheet
