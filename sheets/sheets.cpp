// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/sheets.h"

#include "model/texts.h"
#include "runtime/random.h"

#include <algorithm>
#include <set>

namespace algebrino::sheets {

// Builds a sheet by rejection: one seeded generator runs on through the loop, and a repeated
// statement uses up draws without taking a place. Changing the order or number of draws therefore
// changes what a sheet number yields. DrawVersions starts a new generator for each consecutive
// number and carries nothing from one version to the next. RandomSheetNumber picks a first number
// that DrawVersions accepts.
std::vector<SheetExercise> DrawExercises(LevelValue level, int count, std::uint32_t number)
{
    std::vector<SheetExercise> exercises;
    SeededRandomSource random(number);
    std::set<std::string> statements;
    Exercise exercise;
    while (static_cast<int>(exercises.size()) < count) {
        DrawExercise(exercise, level, random);
        std::string statement = StatementText(exercise, level);
        if (!statements.insert(statement).second)
            continue;
        AnswerKey key = WriteAnswerKey(exercise, level);
        if (!KeyAccepted(key, exercise, level))
            throw KeyRefused("les vérifications refusent le corrigé de " + statement);
        exercises.push_back({exercise, std::move(statement), std::move(key)});
    }
    return exercises;
}

std::vector<std::vector<SheetExercise>> DrawVersions(LevelValue level, int count, std::uint32_t number, int versions)
{
    // HighestFirstNumber is reached only with versions already in range; with 0 its result would
    // pass MaxSheetNumber.
    if (versions < MinVersions || versions > MaxVersions || number > HighestFirstNumber(versions))
        throw std::invalid_argument("versions beyond the sheet numbers");
    std::vector<std::vector<SheetExercise>> drawn;
    for (int version = 0; version < versions; ++version)
        drawn.push_back(DrawExercises(level, count, number + static_cast<std::uint32_t>(version)));
    return drawn;
}

std::uint32_t RandomSheetNumber(int versions)
{
    ClockRandomSource random;
    // For 40 versions the highest first number is 999960, which leaves 999999 for the last.
    const std::uint32_t highest = HighestFirstNumber(std::clamp(versions, MinVersions, MaxVersions));
    return MinSheetNumber + static_cast<std::uint32_t>(random.Next(static_cast<int>(highest - MinSheetNumber + 1)));
}

} // namespace algebrino::sheets
