// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet.h"

#include "model/texts.h"
#include "runtime/random.h"

#include <algorithm>
#include <set>

namespace algebrino::worksheet {

Sheet DrawSheet(const SheetRequest& request)
{
    Sheet sheet{request, {}};
    sheet.request.versions = 1;
    SeededRandomSource random(request.number);
    std::set<std::string> statements;
    Exercise exercise;
    while (static_cast<int>(sheet.exercises.size()) < request.exercises) {
        DrawExercise(exercise, request.level, random);
        std::string statement = StatementText(exercise, request.level);
        if (!statements.insert(statement).second)
            continue;
        AnswerKey key = WriteAnswerKey(exercise, request.level);
        if (!KeyAccepted(key, exercise, request.level))
            throw KeyRefused("les vérifications refusent le corrigé de " + statement);
        sheet.exercises.push_back({exercise, std::move(statement), std::move(key)});
    }
    return sheet;
}

Sheets DrawSheets(const SheetRequest& request)
{
    if (request.versions < MinVersions || request.versions > MaxVersions ||
        request.number > HighestFirstNumber(request.versions))
        throw std::invalid_argument("versions beyond the sheet numbers");
    Sheets sheets;
    for (int version = 0; version < request.versions; ++version) {
        SheetRequest one = request;
        one.number = request.number + static_cast<std::uint32_t>(version);
        sheets.push_back(DrawSheet(one));
    }
    return sheets;
}

std::uint32_t RandomSheetNumber(int versions)
{
    ClockRandomSource random;
    const std::uint32_t highest = HighestFirstNumber(std::clamp(versions, MinVersions, MaxVersions));
    return MinSheetNumber + static_cast<std::uint32_t>(random.Next(static_cast<int>(highest - MinSheetNumber + 1)));
}

} // namespace algebrino::worksheet
