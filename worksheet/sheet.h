// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A teacher's worksheet: what was asked for, and the exercises drawn for it with their keys
// (sheets/sheets.h).

#include "model/level.h"
#include "sheets/fields.h"
#include "sheets/sheets.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace algebrino::worksheet {

using sheets::DefaultExercises;
using sheets::HighestFirstNumber;
using sheets::KeyRefused;
using sheets::MaxExercises;
using sheets::MaxSheetNumber;
using sheets::MaxVersions;
using sheets::MinExercises;
using sheets::MinSheetNumber;
using sheets::MinVersions;
using sheets::RandomSheetNumber;
using sheets::SheetExercise;
inline const QString DefaultTitle = QString::fromUtf8(sheets::DefaultTitle.data(), sheets::DefaultTitle.size());

struct SheetRequest {
    LevelValue level = 1; // 1 to 4, as the pupil's program offers them
    int exercises = DefaultExercises;
    bool withKey = false; // the key, on pages of its own
    QString title = DefaultTitle;
    std::uint32_t number = MinSheetNumber; // the sheet's number: the same number, the same sheet
    // As many sheets as pupils, numbered from `number` on, so that neighbours cannot copy; then
    // their keys in the same order.
    int versions = MinVersions;
    // Printed on both sides of the paper: each version's sheet and each key begins on the front
    // of a sheet of paper, a blank page after one of an odd number of pages.
    bool twoSided = false;
};

// One sheet, the one its number gives: its request asks for one version, of that number.
struct Sheet {
    SheetRequest request;
    std::vector<SheetExercise> exercises;
};

// What a request gives: its versions in the order of their numbers.
using Sheets = std::vector<Sheet>;

// The exercises of the sheet, drawn as the pupil's program draws them at that level, from a
// generator seeded with the sheet's number; a statement already on the sheet is drawn again.
// Each key is judged by the row checks before it is kept; a key they refuse raises KeyRefused.
Sheet DrawSheet(const SheetRequest& request);

// Every version of the request: sheet n, n+1, ..., each exactly DrawSheet of its number alone.
Sheets DrawSheets(const SheetRequest& request);

} // namespace algebrino::worksheet
