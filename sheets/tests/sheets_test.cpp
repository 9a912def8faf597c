// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/fields.h"
#include "sheets/layout.h"
#include "sheets/sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace algebrino::sheets {
namespace {

// A board of the window's shape, small enough to read: row r's boxes and symbols side by side
// from x = 100, each 20 wide, one row every 50 from y = 200, boxes first, then the symbols.
std::vector<FormControl> Board(int boxWidth = 20)
{
    std::vector<FormControl> form;
    std::array<int, 5> next{0, 100, 100, 100, 100};
    for (int box = 1; box <= BoxTable::Count; ++box) {
        const int row = BoxMap[static_cast<std::size_t>(box)].row;
        form.push_back({"Edit" + std::to_string(box), next[row], 150 + 50 * row, boxWidth, 20, {}});
        next[row] += boxWidth;
    }
    for (std::size_t i = 1; i < SymbolMap.size(); ++i) {
        const int row = SymbolMap[i].row;
        form.push_back({"Label" + std::to_string(SymbolMap[i].label), next[row], 150 + 50 * row, 20, 20, "x"});
        next[row] += 20;
    }
    return form;
}

TEST(LayRows, RefusesABoardItCannotLayOut)
{
    std::vector<FormControl> lacking = Board();
    lacking.erase(lacking.begin() + 6); // Edit7
    EXPECT_THROW(LayRows(lacking), std::logic_error);
    std::vector<FormControl> uneven = Board();
    for (FormControl& c : uneven)
        if (c.name == "Edit14")
            c.y += 3;
    EXPECT_THROW(LayRows(uneven), std::logic_error);
}

TEST(LayRows, SpansTheRowsWidthWidensNarrowBoxesAndKeepsTheOrder)
{
    // Row 1 is the widest: 10 boxes and 10 symbols, 400 units, 0.45 mm each.
    const SheetRows wide = LayRows(Board());
    EXPECT_DOUBLE_EQ(wide.unit, RowsWidth / 400);
    EXPECT_DOUBLE_EQ(wide.pitch, 50 * wide.unit);
    const std::vector<RowItem>& row1 = wide.rows[0];
    ASSERT_EQ(row1.size(), 20u);
    EXPECT_DOUBLE_EQ(row1.back().x + row1.back().width, RowsWidth);
    EXPECT_EQ(row1.back().symbol, "×");

    // Boxes 10 units wide would be 3 mm: each is widened to 7 mm, the rest drawn narrower so that
    // row 1 still ends at the rows' width, nothing over anything.
    const SheetRows narrow = LayRows(Board(10));
    for (const auto& row : narrow.rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i].box != 0) {
                EXPECT_DOUBLE_EQ(row[i].width, MinBoxWidth) << "box " << row[i].box;
            }
            if (i > 0) {
                EXPECT_GE(row[i].x + 1e-9, row[i - 1].x + row[i - 1].width) << "item " << i;
            }
        }
    }
    EXPECT_NEAR(narrow.rows[0].back().x + narrow.rows[0].back().width, RowsWidth, 1e-9);
}

TEST(PlanPages, PutsTheVersionsThenTheirKeysAndCutsNoExercise)
{
    const SheetRows rows = LayRows(Board());
    // Room for exactly three exercises of two products on a page.
    const double height = HeaderHeight + FooterHeight + 3 * BlockHeight(4, rows) + 0.01;
    const std::vector<PlannedPage> pages = PlanPages({{4, 7}, {4, 7}}, true, height, rows);
    struct Expected {
        bool key;
        int version, number, count;
        std::vector<int> exercises;
    } const expected[] = {
        {false, 0, 1, 3, {0, 1, 2}}, {false, 0, 2, 3, {3, 4, 5}}, {false, 0, 3, 3, {6}},
        {false, 1, 1, 3, {0, 1, 2}}, {false, 1, 2, 3, {3, 4, 5}}, {false, 1, 3, 3, {6}},
        {true, 0, 1, 3, {0, 1, 2}},  {true, 0, 2, 3, {3, 4, 5}},  {true, 0, 3, 3, {6}},
        {true, 1, 1, 3, {0, 1, 2}},  {true, 1, 2, 3, {3, 4, 5}},  {true, 1, 3, 3, {6}},
    };
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(pages[i].key, e.key) << "page " << i;
        EXPECT_EQ(pages[i].version, e.version) << "page " << i;
        EXPECT_EQ(pages[i].number, e.number) << "page " << i;
        EXPECT_EQ(pages[i].count, e.count) << "page " << i;
        EXPECT_EQ(pages[i].exercises, e.exercises) << "page " << i;
    }
    EXPECT_EQ(PageNumber(pages[2]), "Page 3 sur 3");
    EXPECT_EQ(PageNumber(pages[6]), "Corrigé – page 1 sur 3");
    // One product takes less room: more exercises on a page.
    EXPECT_GT(PlanPages({{1, 7}}, false, height, rows).front().exercises.size(), 3u);
}

TEST(PlanPages, PrintedOnBothSidesStartsEachSheetAndKeyOnAFront)
{
    const SheetRows rows = LayRows(Board());
    const double height = HeaderHeight + FooterHeight + 3 * BlockHeight(4, rows) + 0.01; // three a page
    // The pages as letters: s a version's sheet, k a key, _ a blank page.
    const auto shape = [&](std::vector<PlannedSheet> versions, bool withKey) {
        std::string out;
        for (const PlannedPage& page : PlanPages(versions, withKey, height, rows, true))
            out += page.blank ? '_' : page.key ? 'k' : 's';
        return out;
    };
    struct Case {
        std::vector<PlannedSheet> versions;
        bool withKey;
        std::string pages;
    } const cases[] = {
        {{{4, 7}}, false, "sss"},             // one sheet, no key: nothing after it
        {{{4, 7}}, true, "sss_kkk"},          // three pages, then its key on a front
        {{{4, 6}}, true, "sskk"},             // an even count needs no blank
        {{{4, 7}, {4, 7}}, false, "sss_sss"}, // each pupil's sheet on a front
        {{{4, 7}, {4, 7}}, true, "sss_sss_kkk_kkk"},
        {{{4, 1}, {4, 4}, {4, 3}}, true, "s_sss_k_kkk"}, // 1, 2 and 1 pages each
    };
    for (const Case& c : cases)
        EXPECT_EQ(shape(c.versions, c.withKey), c.pages);
    // Each page keeps its number within its sheet; a blank page is nothing's.
    const std::vector<PlannedPage> pages = PlanPages({{4, 7}, {4, 7}}, false, height, rows, true);
    EXPECT_EQ(PageNumber(pages[4]), "Page 1 sur 3");
    EXPECT_TRUE(pages[3].blank && pages[3].exercises.empty());
    // On one side, as before: no blank page at all.
    for (const PlannedPage& page : PlanPages({{4, 7}, {4, 7}}, true, height, rows))
        EXPECT_FALSE(page.blank);
    EXPECT_EQ(PreviewLine(8, 0, 2), "Aperçu : 8 pages, dont 2 pages blanches.");
    EXPECT_EQ(PreviewLine(15, 6, 3), "Aperçu : 15 pages, dont 6 pages de corrigé et 3 pages blanches.");
    EXPECT_EQ(PreviewLine(7, 3, 1), "Aperçu : 7 pages, dont 3 pages de corrigé et 1 page blanche.");
    EXPECT_EQ(PreviewLine(6, 3), "Aperçu : 6 pages, dont 3 pages de corrigé.");
}

TEST(TakeCount, TakesWholeNumbersInTheirRangeAndSaysWhyItRefusesTheRest)
{
    struct Case {
        Count count;
        const char* text;
        std::optional<long long> value;
    } const cases[] = {
        {Count::Exercises, "1", 1},
        {Count::Exercises, "40", 40},
        {Count::Exercises, "0", {}},
        {Count::Exercises, "41", {}},
        {Count::Exercises, "007", 7},
        {Count::Exercises, "", {}},
        {Count::Exercises, " 7", {}},
        {Count::Exercises, "+7", {}},
        {Count::Exercises, "7.0", {}},
        {Count::Exercises, "٧", {}},
        {Count::Versions, "40", 40},
        {Count::Versions, "41", {}},
        {Count::SheetNumber, "999999", 999999},
        {Count::SheetNumber, "1000000", {}},
        {Count::SheetNumber, "0000000001", {}},
    };
    for (const Case& c : cases) {
        const Taken taken = TakeCount(c.count, c.text);
        EXPECT_EQ(taken.value, c.value) << c.text;
        EXPECT_EQ(taken.refusal.empty(), c.value.has_value()) << c.text;
    }
    EXPECT_EQ(TakeCount(Count::Exercises, "41").refusal,
              "le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »");
    EXPECT_EQ(TakeCount(Count::SheetNumber, "x").refusal,
              "le numéro de fiche doit être un nombre de 1 à 999999, pas « x »");
}

// A measurer of fixed widths: 0.2 mm a point a character (a code point), bold a tenth wider.
double FixedWidth(std::string_view text, const TextStyle& style)
{
    const auto characters = static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    return characters * style.points * 0.2 * (style.bold ? 1.1 : 1);
}

// Three exercises drawn at a level, for a sheet's content.
std::vector<SheetExercise> Drawn(LevelValue level)
{
    return DrawExercises(level, 3, 4217);
}

TEST(ComposePage, PlacesEachThingOfAPageInReadingOrder)
{
    const SheetRows rows = LayRows(Board());
    const double width = 190, height = HeaderHeight + FooterHeight + 2 * BlockHeight(4, rows) + 0.01;
    struct Case {
        LevelValue level;
        bool key;
    } const cases[] = {{1, false}, {2, true}, {3, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.key ? ", key" : ""));
        const std::vector<SheetExercise> exercises = Drawn(c.level);
        const SheetContent sheet{"Contrôle %1", c.level, 4217, exercises};
        const std::vector<PlannedPage> plan = PlanPages({{c.level, 3}}, c.key, height, rows);
        const PlannedPage& page = plan.at(c.key ? plan.size() - 1 : 0);
        ASSERT_EQ(page.key, c.key);
        const std::vector<PageItem> items = ComposePage(sheet, page, rows, width, height, FixedWidth);

        // The header: the title on the left, as wide as the level and number leave it.
        ASSERT_GE(items.size(), 4u);
        const double levelWidth = FixedWidth("Niveau " + std::to_string(c.level) + " · fiche n° 4217", LevelStyle);
        EXPECT_EQ(items[0].kind, ItemKind::Title);
        EXPECT_EQ(items[0].text, c.key ? "Contrôle %1 — corrigé" : "Contrôle %1");
        EXPECT_DOUBLE_EQ(items[0].x, 0);
        EXPECT_DOUBLE_EQ(items[0].width, width - levelWidth - TitleGap);
        EXPECT_EQ(items[0].align, Align::Left);
        EXPECT_EQ(items[1].kind, ItemKind::Level);
        EXPECT_DOUBLE_EQ(items[1].x + items[1].width, width);
        EXPECT_EQ(items[1].align, Align::Right);
        EXPECT_EQ(items[1].style, LevelStyle);
        EXPECT_EQ(items[2].kind, ItemKind::Rule);
        EXPECT_DOUBLE_EQ(items[2].y, HeaderHeight - 3);
        EXPECT_DOUBLE_EQ(items[2].width, width);
        // The footer last, at the bottom, across the page.
        const PageItem& footer = items.back();
        EXPECT_EQ(footer.kind, ItemKind::Footer);
        EXPECT_EQ(footer.text, PageNumber(page));
        EXPECT_DOUBLE_EQ(footer.y + footer.height, height);
        EXPECT_DOUBLE_EQ(footer.width, width);

        // Between them, each exercise: its heading and statement at the top of its block, then
        // its boxes and symbols row by row, left to right, none above the heading.
        // The boxes of the board the level fills: at levels 1 and 2, none of the second product.
        std::vector<int> filled;
        for (int box = 1; box <= BoxTable::Count; ++box) {
            const BoxPlace& place = BoxMap[static_cast<std::size_t>(box)];
            if (HasTwoProducts(c.level) || (!TwoProductsOnly(place) && place.row <= 2))
                filled.push_back(box);
        }
        EXPECT_EQ(filled.size(), HasTwoProducts(c.level) ? 14u : 6u);
        std::vector<double> tops;
        std::size_t boxes = 0;
        std::vector<std::string> keyTexts;
        double headingTop = 0, lastX = -1;
        int lastRow = 0;
        for (std::size_t i = 3; i + 1 < items.size(); ++i) {
            const PageItem& item = items[i];
            switch (item.kind) {
            case ItemKind::Heading:
                tops.push_back(item.y);
                EXPECT_EQ(item.text, ExerciseHeading(page.exercises[tops.size() - 1]));
                ASSERT_EQ(items[i + 1].kind, ItemKind::Statement);
                EXPECT_EQ(items[i + 1].text,
                          exercises[static_cast<std::size_t>(page.exercises[tops.size() - 1])].statement);
                EXPECT_EQ(items[i + 1].style, StatementStyle);
                headingTop = item.y;
                lastRow = 0;
                lastX = -1;
                break;
            case ItemKind::Statement:
                break;
            case ItemKind::Box:
            case ItemKind::KeyBox:
                ++boxes;
                EXPECT_EQ(item.kind == ItemKind::KeyBox, c.key) << "a key's text on its pages only";
                EXPECT_EQ(item.text.empty(), !c.key);
                if (c.key)
                    keyTexts.push_back(item.text);
                [[fallthrough]];
            case ItemKind::Symbol: {
                // Which row it stands in, from the top of its exercise's rows.
                const double below = item.y - (headingTop + HeadingHeight);
                EXPECT_GE(below, -1e-9);
                const int row = static_cast<int>(below / rows.pitch + 1e-9);
                EXPECT_LT(row, RowCount(c.level));
                EXPECT_GE(row, lastRow);
                if (row > lastRow)
                    lastX = -1;
                EXPECT_GT(item.x, lastX);
                lastX = item.x;
                lastRow = row;
                break;
            }
            default:
                ADD_FAILURE() << "a header's or footer's item among the exercises: " << static_cast<int>(item.kind);
            }
        }
        ASSERT_EQ(tops.size(), page.exercises.size());
        for (std::size_t k = 0; k < tops.size(); ++k)
            EXPECT_DOUBLE_EQ(tops[k], HeaderHeight + static_cast<double>(k) * BlockHeight(c.level, rows));
        EXPECT_EQ(boxes, filled.size() * tops.size());
        if (c.key) {
            // The key's texts are those of the exercises' keys, every box the level fills.
            std::vector<std::string> expected;
            for (int index : page.exercises)
                for (int box : filled)
                    expected.push_back(
                        exercises[static_cast<std::size_t>(index)].key.Box[static_cast<std::size_t>(box)]);
            std::sort(expected.begin(), expected.end());
            std::sort(keyTexts.begin(), keyTexts.end());
            EXPECT_EQ(keyTexts, expected);
        }
    }
}

TEST(ComposePage, ShrinksAKeyTooWideForItsBoxAndDrawsNothingOnABlankPage)
{
    const SheetRows rows = LayRows(Board());
    const std::vector<SheetExercise> exercises = Drawn(4);
    const SheetContent sheet{"Fiche", 4, 1, exercises};
    PlannedPage key{true, 0, 1, 1, {0}};
    // Every character 10 mm wide at 12 points: no key's text fits; each is set smaller, to the
    // width its box leaves.
    const auto wide = [](std::string_view text, const TextStyle& style) {
        return static_cast<double>(text.size()) * 10 * style.points / 12;
    };
    int shrunk = 0;
    for (const PageItem& item : ComposePage(sheet, key, rows, RowsWidth, 267, wide)) {
        if (item.kind != ItemKind::KeyBox)
            continue;
        EXPECT_TRUE(item.style.italic);
        EXPECT_LT(item.style.points, KeyStyle.points);
        EXPECT_NEAR(wide(item.text, item.style), item.width - KeyRoom, 1e-9);
        ++shrunk;
    }
    EXPECT_EQ(shrunk, 14);
    // Where it fits, the key keeps its size.
    for (const PageItem& item : ComposePage(sheet, key, rows, RowsWidth, 267, FixedWidth))
        if (item.kind == ItemKind::KeyBox && FixedWidth(item.text, KeyStyle) <= item.width - KeyRoom) {
            EXPECT_EQ(item.style, KeyStyle);
        }
    PlannedPage blank = key;
    blank.blank = true;
    blank.exercises.clear();
    EXPECT_TRUE(ComposePage(sheet, blank, rows, RowsWidth, 267, FixedWidth).empty());
}

TEST(TitleFits, LeavesRoomForTheKeysWordAndTheWidestNumber)
{
    // The title line holds the rows' width less the widest level and number and the gap.
    const double room = RowsWidth - FixedWidth("Niveau 4 · fiche n° 999999", LevelStyle) - TitleGap;
    const double character = FixedWidth("m", TitleStyle);
    const auto longest = static_cast<std::size_t>((room - FixedWidth(" — corrigé", TitleStyle)) / character);
    EXPECT_TRUE(TitleFits(std::string(longest, 'm'), FixedWidth));
    EXPECT_FALSE(TitleFits(std::string(longest + 1, 'm'), FixedWidth));
    EXPECT_TRUE(TitleFits("", FixedWidth));
}

} // namespace
} // namespace algebrino::sheets
