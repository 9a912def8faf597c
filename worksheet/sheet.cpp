// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet.h"

#include <utility>

namespace algebrino::worksheet {

Sheet DrawSheet(const SheetRequest& request)
{
    Sheet sheet{request, sheets::DrawExercises(request.level, request.exercises, request.number)};
    // The copied request may ask for several versions; a sheet's own request names just the one it
    // holds.
    sheet.request.versions = 1;
    return sheet;
}

Sheets DrawSheets(const SheetRequest& request)
{
    Sheets drawn;
    std::uint32_t number = request.number;
    for (auto& exercises : sheets::DrawVersions(request.level, request.exercises, request.number, request.versions)) {
        Sheet sheet{request, std::move(exercises)};
        // Each sheet takes the next number: three versions from 12 give 12, 13 and 14, while the
        // caller's request stays as it was.
        sheet.request.number = number++;
        sheet.request.versions = 1;
        drawn.push_back(std::move(sheet));
    }
    return drawn;
}

} // namespace algebrino::worksheet
