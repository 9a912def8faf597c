// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet.h"

#include "model/texts.h"
#include "runtime/random.h"

#include <set>

namespace algebrino::worksheet {

Sheet DrawSheet(const SheetRequest& request)
{
    Sheet sheet{request, {}};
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
            throw KeyRefused("the checks refuse the key of " + statement);
        sheet.exercises.push_back({exercise, std::move(statement), std::move(key)});
    }
    return sheet;
}

std::uint32_t RandomSheetNumber()
{
    ClockRandomSource random;
    return MinSheetNumber +
           static_cast<std::uint32_t>(random.Next(static_cast<int>(MaxSheetNumber - MinSheetNumber + 1)));
}

} // namespace algebrino::worksheet
