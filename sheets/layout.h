// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a sheet is laid out on paper, in millimetres, the same for both editions: the rows a pupil
// fills in by hand, placed as the pupil's window places its boxes and symbols; the plan of the
// pages; and each page composed as the list of what is drawn on it, in reading order, which the
// desktop program paints and the page turns into elements. Only the widths of texts come from
// the edition (its fonts), through the measurer it hands over.

#include "model/level.h"
#include "sheets/sheets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace algebrino::sheets {

// Sizes on paper, in millimetres. The rows span the printable width of A4 less its margins; a
// paper whose printable area is narrower cannot hold them.
inline constexpr double A4Width = 210, A4Height = 297; // the paper a sheet is laid out on by default
inline constexpr double LetterHeight = 279.4;
inline constexpr double Margin = 15;
inline constexpr double RowsWidth = A4Width - 2 * Margin;
// The page cannot learn the paper of the browser's print dialog: its pages are planned for the
// shorter of A4 and Letter, so that they print whole on either.
inline constexpr double EitherPaperHeight = (A4Height < LetterHeight ? A4Height : LetterHeight) - 2 * Margin;
inline constexpr double HeaderHeight = 14;  // the title line and its rule
inline constexpr double FooterHeight = 8;   // the page number
inline constexpr double HeadingHeight = 10; // "Exercice n" and the statement
inline constexpr double BlockGap = 6;
inline constexpr double TitleGap = 4;       // between the title and the level and number
inline constexpr double MinBoxWidth = 7;    // room for a sign written by hand
inline constexpr double HeadingWidth = 28;  // "Exercice n", from the left
inline constexpr double StatementLeft = 30; // the statement, after it
inline constexpr double KeyRoom = 0.8;      // what a key's text leaves of its box's width
inline constexpr double LineWidth = 0.25;   // a rule's and a box's outline

// How a text is set, in the sheets' one family (Times New Roman, or Liberation Serif where a
// system has none): its size in points, bold, italic.
struct TextStyle {
    double points = 0;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
inline constexpr TextStyle TitleStyle{14, true};
inline constexpr TextStyle LevelStyle{11}; // the level and number, beside the title
inline constexpr TextStyle FooterStyle{9}; // "Page i sur n"
inline constexpr TextStyle HeadingStyle{11, true};
inline constexpr TextStyle StatementStyle{15, false, true}; // as the pupil's program shows it
inline constexpr TextStyle KeyStyle{12, false, true};       // made smaller where a key's text would not fit

// A text's width in millimetres, set in a style, as the edition lays it out on paper.
using TextWidth = std::function<double(std::string_view text, const TextStyle& style)>;

// A control of the pupil's window as its description gives it: name, place, caption (UTF-8).
struct FormControl {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
};

// One thing of a row: a box to fill in (numbered as on the board) or a symbol ("×" for the
// window's "x"), in millimetres from the left of the printable area and from the row's top.
struct RowItem {
    int box = 0; // 0 for a symbol
    std::string symbol;
    double x = 0, y = 0, width = 0, height = 0;
    bool twoProductsOnly = false;
    double points = 0; // a symbol's size: the tall parentheses larger
};

// The four rows as the pupil's program opens them, and the height from one row's top to the
// next. The window's coordinates, from its "=" signs to its last parenthesis, span the rows'
// width; a box too narrow for a sign written by hand is widened to MinBoxWidth and what follows
// it moved on, the whole drawn a little narrower to make room, the same for every row so that
// they stand as in the window; heights keep the window's scale.
struct SheetRows {
    std::array<std::vector<RowItem>, 4> rows; // rows[0] is row 1
    double pitch = 0;
    double unit = 0; // millimetres a window unit, across the rows' width
};

// Raises std::logic_error where the description lacks a control of the board or its rows do not
// stand at one height from each other.
SheetRows LayRows(const std::vector<FormControl>& form);

int RowCount(LevelValue level);
// An exercise's height: its heading, its rows, the gap after it.
double BlockHeight(LevelValue level, const SheetRows& rows);
// Whether a printable area holds the rows' width and the tallest exercise between the title and
// the footer.
bool PaperHolds(double printableWidth, double printableHeight, const SheetRows& rows);

// The pages: the versions' sheets in the order of their numbers, then, when asked for, their
// keys in the same order; in the order they are printed. As many exercises on a page as its
// height holds, none cut across two pages. Printed on both sides of the paper (twoSided), a
// blank page follows each sheet and each key of an odd number of pages that another follows, so
// that each begins on the front of a sheet of paper; it carries nothing, and the pages around it
// keep their numbers.
struct PlannedPage {
    bool key = false;
    int version = 0;            // index into the versions
    int number = 1, count = 1;  // "Page number sur count", within its version's sheet or key
    std::vector<int> exercises; // indices into that version's exercises
    bool blank = false;         // the back of the sheet's or key's last page, left empty
};
struct PlannedSheet {
    LevelValue level = 1;
    int exercises = 0;
};
std::vector<PlannedPage> PlanPages(const std::vector<PlannedSheet>& versions, bool withKey, double printableHeight,
                                   const SheetRows& rows, bool twoSided = false);

// The texts of a page: the title line (the key's says so), the level and number on its right,
// the page's place among its sheet's pages or its key's, an exercise's heading.
std::string TitleLine(std::string_view title, bool key);
std::string LevelAndNumber(LevelValue level, std::uint32_t number);
std::string PageNumber(const PlannedPage& page);
std::string ExerciseHeading(int index); // index from 0: "Exercice 1"

// Whether a title fits the title line of every page: the key's " — corrigé" and the widest
// level and number beside it, within the rows' width.
bool TitleFits(std::string_view title, const TextWidth& textWidth);

// What is drawn on a page. A text stands in its rectangle centred from top to bottom, across as
// its alignment says; a rule is a line along the top of its rectangle (its height 0); a box is a
// rectangle's outline, a key's box its outline and its text.
enum class ItemKind { Title, Level, Rule, Heading, Statement, Symbol, Box, KeyBox, Footer };
inline constexpr int ItemKinds = 9;
enum class Align { Left, Center, Right };
struct PageItem {
    ItemKind kind = ItemKind::Title;
    double x = 0, y = 0, width = 0, height = 0; // from the printable area's top left
    std::string text;                           // none for a rule or an empty box
    TextStyle style;
    Align align = Align::Left;
};

// One version's sheet as its pages show it.
struct SheetContent {
    std::string_view title;
    LevelValue level = 1;
    std::uint32_t number = MinSheetNumber;
    const std::vector<SheetExercise>& exercises;
};

// A planned page of that sheet, on a printable area of that size, in reading order: the title,
// the level and number, the rule under them; each exercise's heading, statement and rows, left
// to right; the page's number at the bottom. A blank page has nothing on it; a key's text is
// made smaller where it would not fit its box.
std::vector<PageItem> ComposePage(const SheetContent& sheet, const PlannedPage& page, const SheetRows& rows,
                                  double printableWidth, double printableHeight, const TextWidth& textWidth);

} // namespace algebrino::sheets
