// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pages of a sheet, on A4: at the top of each the title, the level and the sheet's number,
// at the bottom its number; the exercises, none cut across two pages, each statement followed
// by the rows a pupil fills in by hand, laid out like the rows of the pupil's program; then, on
// pages of their own, the key: the same rows filled in.

#include "worksheet/sheet.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>

namespace algebrino::worksheet {

QPageLayout SheetPageLayout();

// The pages: the exercises' and, when asked for, the key's, in the order they are printed.
struct PagePlan {
    struct Page {
        bool key = false;
        std::vector<int> exercises; // indices into the sheet's exercises
    };
    std::vector<Page> pages;
};
PagePlan PlanPages(const Sheet& sheet);

// Paints every page onto a device (a printer, a PDF writer), given SheetPageLayout(). False when
// the device would not start (a printer that refuses the job, a file it cannot write): nothing
// was painted.
bool PaintSheet(const Sheet& sheet, QPagedPaintDevice& device);

// The statement's font, as the pupil's program shows it: Times New Roman in italics, or where a
// system has none, Liberation Serif. Call PrepareFonts once the application object exists.
void PrepareFonts();
QFont StatementFont(qreal pointSize);

} // namespace algebrino::worksheet
