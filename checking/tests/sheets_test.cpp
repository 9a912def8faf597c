// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/sheets.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace algebrino::sheets
