// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pages of the sheets: at the top of each the title, the level and the sheet's number, at the
// bottom its number; the exercises, none cut across two pages, each statement followed by the
// rows a pupil fills in by hand, laid out like the rows of the pupil's program; then, on pages of
// their own, the keys: the same rows filled in. Laid out on A4 by default, on any paper whose
// printable area holds the rows' width and one exercise (Letter, A4 landscape...).

#include "sheets/layout.h"
#include "worksheet/sheet.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

#include <vector>

namespace algebrino::worksheet {

QPageLayout SheetPageLayout();

// Whether the sheets can be laid out on a page: false on paper too small for the rows.
bool PaperHoldsSheets(const QPageLayout& layout);

// The pages: the versions' sheets in the order of their numbers, then, when asked for, their
// keys in the same order; in the order they are printed.
struct PagePlan {
    using Page = sheets::PlannedPage;
    std::vector<Page> pages;
};
PagePlan PlanPages(const Sheets& sheets, const QPageLayout& layout = SheetPageLayout());

// Paints the pages onto a device (a printer, a PDF writer) on the paper of its page layout. A
// printer's page range and, where its system does not make them, its copies are painted as it
// says, and on both sides of the paper where its print dialog's two-sided setting says so (long
// or short edge), whatever the request says; a PDF writer and the preview follow the request. False when the device
// would not start (a printer that refuses the job, a file it cannot write) or the paper cannot hold the sheets: nothing
// was painted.
enum class PageChoice {
    AsDeviceSays, // a printer's range and copies
    All,          // every page once: a preview
};
bool PaintSheets(const Sheets& sheets, QPagedPaintDevice& device, PageChoice choice = PageChoice::AsDeviceSays);

// The rows a pupil fills in, in millimetres from the left of the printable area and from a
// row's top: row 1 to 4, each box (numbered as on the board) and symbol.
using sheets::RowItem;
const std::vector<RowItem>& SheetRow(int row);
using sheets::MinBoxWidth;

// Whether a title fits the title line of every page, the key's " — corrigé" and the widest
// level and number beside it.
bool TitleFits(const QString& title);

// The sheets' font, Times New Roman, or where a system has none Liberation Serif: call
// PrepareFonts once the application object exists.
void PrepareFonts();

} // namespace algebrino::worksheet
