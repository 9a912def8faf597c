// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/layout.h"

#include "model/texts.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace algebrino::sheets {

namespace {

// Converts the pupil's window into millimetre rows, shares exercises out over pages, and lists
// what each page draws. LayRows comes first, because its SheetRows feeds the height calculations,
// PlanPages and ComposePage. PlanPages and ComposePage both step by BlockHeight, so the same rows
// and printable height must be given to both for the planned exercises to land above the footer.
// Nothing is stored between calls; text widths come from the caller's measurer.
const FormControl& ControlOf(const std::vector<FormControl>& form, const std::string& name)
{
    for (const FormControl& control : form)
        if (control.name == name)
            return control;
    throw std::logic_error("the window's description lacks the control " + name);
}

// A box too narrow at that scale for a sign written by hand.
bool TooNarrowToWriteIn(const RowItem& item, double unit)
{
    // Symbols, whose box is 0, are excluded: nobody writes in them, so they keep their scaled
    // width.
    return item.box != 0 && item.width * unit < MinBoxWidth;
}

} // namespace

SheetRows LayRows(const std::vector<FormControl>& form)
{
    // The rows in the window's units, relative to each row's top, by their places across.
    std::array<int, 4> tops{};
    // A row's top is the y of its first box; the other controls of the row are then placed
    // relative to it, and a symbol standing higher gets a negative y.
    for (std::size_t row = 0; row < 4; ++row)
        tops[row] = ControlOf(form, "Edit" + std::to_string(FirstBoxOfRow(static_cast<int>(row) + 1))).y;
    const int pitch = tops[1] - tops[0];
    // One pitch serves all four rows later, so unequal spacing is refused here. These are whole
    // window units, which makes the exact comparison sound.
    for (std::size_t row = 1; row < 4; ++row)
        if (tops[row] - tops[row - 1] != pitch)
            throw std::logic_error("the window's rows do not stand at one height from each other");
    std::array<std::vector<RowItem>, 4> window;
    for (int box = 1; box <= BoxTable::Count; ++box) {
        const BoxPlace& place = BoxMap[static_cast<std::size_t>(box)];
        const FormControl& c = ControlOf(form, "Edit" + std::to_string(box));
        const auto row = static_cast<std::size_t>(place.row - 1);
        window[row].push_back(
            {box, {}, double(c.x), double(c.y - tops[row]), double(c.width), double(c.height), TwoProductsOnly(place)});
    }
    for (std::size_t i = 1; i < SymbolMap.size(); ++i) {
        const SymbolPlace& place = SymbolMap[i];
        const FormControl& c = ControlOf(form, "Label" + std::to_string(place.label));
        const auto row = static_cast<std::size_t>(place.row - 1);
        window[row].push_back({0, c.text == "x" ? "×" : c.text, double(c.x), double(c.y - tops[row]), double(c.width),
                               double(c.height), place.twoProductsOnly});
    }
    double left = std::numeric_limits<double>::max(), right = 0;
    for (auto& row : window) {
        // The widening pass below carries a running shift from left to right, so items must be in
        // order of x. At equal x the stable sort keeps boxes before symbols, as they were pushed.
        std::stable_sort(row.begin(), row.end(), [](const RowItem& a, const RowItem& b) { return a.x < b.x; });
        for (const RowItem& item : row) {
            left = std::min(left, item.x);
            right = std::max(right, item.x + item.width);
        }
    }

    // The horizontal scale the widest row allows once its boxes too narrow are widened.
    const double full = RowsWidth / (right - left);
    // The scale can only go down from here: each row with narrow boxes may lower it, and the
    // smallest one is kept for all rows so that their columns stay aligned.
    double unit = full;
    for (const auto& row : window) {
        double span = 0, widenedUnits = 0;
        int widened = 0;
        for (const RowItem& item : row) {
            // The span runs from the left edge shared by all rows, so a row's indent and the gaps
            // between its items count as width to be scaled.
            span = std::max(span, item.x + item.width - left);
            if (TooNarrowToWriteIn(item, full)) {
                widenedUnits += item.width;
                ++widened;
            }
        }
        // Widened boxes take a fixed width, and only the remaining units share what is left. With
        // RowsWidth 180, a span of 400 units and two boxes of 10 units, full is 0.45 and each box
        // would be 4.5 mm; the scale becomes (180 - 14) / (400 - 20), about 0.437.
        if (widened > 0)
            unit = std::min(unit, (RowsWidth - widened * MinBoxWidth) / (span - widenedUnits));
    }
    SheetRows rows;
    rows.pitch = pitch * full;
    rows.unit = full;
    for (std::size_t r = 0; r < 4; ++r) {
        double moved = 0; // what the boxes widened on the left have grown
        for (const RowItem& item : window[r]) {
            const bool widened = TooNarrowToWriteIn(item, unit);
            const double width = widened ? MinBoxWidth : item.width * unit;
            const double points = item.box != 0 ? 0 : item.height > 30 ? 18 : 13;
            rows.rows[r].push_back({item.box, item.symbol, (item.x - left) * unit + moved, item.y * full, width,
                                    item.height * full, item.twoProductsOnly, points});
            // Added after the item is placed, so a widened box keeps its own left edge and only
            // the items after it move. A box of 10 units at scale 0.437 is 4.37 mm wide and pushes
            // them 2.63 mm to the right.
            if (widened)
                moved += MinBoxWidth - item.width * unit;
        }
    }
    return rows;
}

int RowCount(LevelValue level)
{
    return HasTwoProducts(level) ? 4 : 2;
}

double BlockHeight(LevelValue level, const SheetRows& rows)
{
    return HeadingHeight + RowCount(level) * rows.pitch + BlockGap;
}

bool PaperHolds(double printableWidth, double printableHeight, const SheetRows& rows)
{
    // Half a millimetre is tolerated on the width, so 179.5 passes for rows of 180. The height
    // gets no such tolerance.
    return printableWidth >= RowsWidth - 0.5 &&
           printableHeight - HeaderHeight - FooterHeight >= BlockHeight(LevelValue{4}, rows);
}

std::vector<PlannedPage> PlanPages(const std::vector<PlannedSheet>& versions, bool withKey, double printableHeight,
                                   const SheetRows& rows, bool twoSided)
{
    std::vector<PlannedPage> pages;
    // Carried over from the sheets to the keys, so the first key also begins on a front when the
    // last sheet had an odd number of pages.
    int groupPages = 0; // the pages of the sheet or key planned last
    const double room = printableHeight - HeaderHeight - FooterHeight;
    for (bool key : {false, true}) {
        if (key && !withKey)
            break;
        for (std::size_t version = 0; version < versions.size(); ++version) {
            const PlannedSheet& sheet = versions[version];
            // The division is cut down to whole exercises: a room of 245 with blocks of 60 gives
            // 4. The minimum of 1 keeps the division below and the page loop's step from being
            // zero when a block is taller than the room.
            const int perPage = std::max(1, static_cast<int>(room / BlockHeight(sheet.level, rows)));
            const int count = sheet.exercises;
            // Rounds up: 10 exercises at 4 a page give (10 + 3) / 4 = 3 pages. With no exercises
            // the loop below adds no page at all.
            const int total = std::max(1, (count + perPage - 1) / perPage);
            // The one before, of an odd number of pages, printed on both sides: its last page's back
            // left blank, so that this one begins on a front.
            if (twoSided && groupPages % 2 == 1) {
                // groupPages starts at 0, so a page already exists whenever this is reached. The
                // copy keeps the key flag, version and numbering of the page it backs. Since it is
                // added only when another group starts, the last group gets no blank after it.
                PlannedPage back = pages.back();
                back.exercises.clear();
                back.blank = true;
                pages.push_back(back);
            }
            groupPages = 0;
            for (int first = 0, number = 1; first < count; first += perPage, ++number) {
                PlannedPage page{key, static_cast<int>(version), number, total, {}};
                for (int i = first; i < std::min(count, first + perPage); ++i)
                    page.exercises.push_back(i);
                pages.push_back(page);
                ++groupPages;
            }
        }
    }
    return pages;
}

std::string TitleLine(std::string_view title, bool key)
{
    std::string line(title);
    if (key)
        line += " — corrigé";
    return line;
}

std::string LevelAndNumber(LevelValue level, std::uint32_t number)
{
    return "Niveau " + std::to_string(level) + " · fiche n° " + std::to_string(number);
}

std::string PageNumber(const PlannedPage& page)
{
    return (page.key ? "Corrigé – page " : "Page ") + std::to_string(page.number) + " sur " +
           std::to_string(page.count);
}

std::string ExerciseHeading(int index)
{
    return "Exercice " + std::to_string(index + 1);
}

bool TitleFits(std::string_view title, const TextWidth& textWidth)
{
    // The key's longer title line is measured whether or not keys are wanted, so a title accepted
    // here still fits if they are requested afterwards.
    return textWidth(TitleLine(title, true), TitleStyle) <=
           RowsWidth - textWidth(LevelAndNumber(4, MaxSheetNumber), LevelStyle) - TitleGap;
}

std::vector<PageItem> ComposePage(const SheetContent& sheet, const PlannedPage& page, const SheetRows& rows,
                                  double printableWidth, double printableHeight, const TextWidth& textWidth)
{
    std::vector<PageItem> items;
    if (page.blank)
        return items;
    // The title on the left (measured when it was typed: it fits beside the widest number), the
    // level and number on the right.
    std::string level = LevelAndNumber(sheet.level, sheet.number);
    // Measured before the string is moved into its item below.
    const double levelWidth = textWidth(level, LevelStyle);
    items.push_back({ItemKind::Title, 0, 0, printableWidth - levelWidth - TitleGap, HeaderHeight - 4,
                     TitleLine(sheet.title, page.key), TitleStyle, Align::Left});
    // The extra millimetre is added on the left, so the right edge stays at printableWidth and 3
    // mm of TitleGap remain beside the title.
    items.push_back({ItemKind::Level, printableWidth - levelWidth - 1, 0, levelWidth + 1, HeaderHeight - 4,
                     std::move(level), LevelStyle, Align::Right});
    items.push_back({ItemKind::Rule, 0, HeaderHeight - 3, printableWidth, 0, {}, {}, Align::Left});

    const bool two = HasTwoProducts(sheet.level);
    double top = HeaderHeight;
    for (int index : page.exercises) {
        // The indices belong to page.version, so the caller must pass that version's sheet; an
        // index beyond its exercises raises std::out_of_range.
        const SheetExercise& exercise = sheet.exercises.at(static_cast<std::size_t>(index));
        items.push_back({ItemKind::Heading, 0, top, HeadingWidth, HeadingHeight, ExerciseHeading(index), HeadingStyle,
                         Align::Left});
        items.push_back({ItemKind::Statement, StatementLeft, top, printableWidth - StatementLeft, HeadingHeight,
                         exercise.statement, StatementStyle, Align::Left});
        for (int row = 0; row < RowCount(sheet.level); ++row) {
            const double rowTop = top + HeadingHeight + row * rows.pitch;
            for (const RowItem& item : rows.rows[static_cast<std::size_t>(row)]) {
                // The first two rows also hold items for two products; at levels without them
                // these are left out, and the other items keep their places.
                if (item.twoProductsOnly && !two)
                    continue;
                PageItem drawn{ItemKind::Symbol, item.x, rowTop + item.y, item.width, item.height, {}, {},
                               Align::Center};
                if (item.box == 0) {
                    drawn.text = item.symbol;
                    drawn.style = {item.points};
                } else if (!page.key) {
                    drawn.kind = ItemKind::Box;
                } else {
                    // The key's text fits its box: its size made smaller where it would not.
                    drawn.kind = ItemKind::KeyBox;
                    drawn.text = exercise.key.Box[static_cast<std::size_t>(item.box)];
                    drawn.style = KeyStyle;
                    const double room = item.width - KeyRoom;
                    const double needed = textWidth(drawn.text, KeyStyle);
                    // Width is taken as proportional to size, without measuring again: in a box of
                    // 7 mm the room is 6.2, and a text needing 9.3 goes from 12 to 8 points.
                    if (needed > room)
                        drawn.style.points = KeyStyle.points * room / needed;
                }
                items.push_back(std::move(drawn));
            }
        }
        top += BlockHeight(sheet.level, rows);
    }
    // Placed from the bottom of the printable area, so it stands at the same height however few
    // exercises the page holds.
    items.push_back({ItemKind::Footer, 0, printableHeight - FooterHeight + 2, printableWidth, FooterHeight - 2,
                     PageNumber(page), FooterStyle, Align::Center});
    return items;
}

} // namespace algebrino::sheets
