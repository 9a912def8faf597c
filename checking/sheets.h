// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's sheets as both of the teacher's editions make them (the desktop program and the
// page): the exercises of a sheet drawn from its number, with their keys judged by the row
// checks; and how a sheet is laid out on paper, in millimetres: the rows a pupil fills in by
// hand, placed as the pupil's window places its boxes and symbols, and the plan of the pages.

#include "checking/answer_key.h"
#include "model/exercise.h"
#include "model/level.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace algebrino::sheets {

inline constexpr int MinExercises = 1;
inline constexpr int MaxExercises = 40;
inline constexpr int DefaultExercises = 10;
inline constexpr int MinVersions = 1;
inline constexpr int MaxVersions = 40; // a class
inline constexpr std::uint32_t MinSheetNumber = 1;
inline constexpr std::uint32_t MaxSheetNumber = 999999;
inline constexpr std::string_view DefaultTitle = "Développer et réduire";

// The highest first number that leaves room for every version's number.
constexpr std::uint32_t HighestFirstNumber(int versions)
{
    return MaxSheetNumber - static_cast<std::uint32_t>(versions - 1);
}

struct SheetExercise {
    Exercise exercise;
    std::string statement;
    AnswerKey key;
};

// A key that the pupil's program would refuse: a fault of the program, never a page. Its text
// is French: it reaches the teacher.
class KeyRefused : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The `count` exercises of sheet `number`, drawn as the pupil's program draws them at that
// level, from a generator seeded with the number; a statement already on the sheet is drawn
// again. Each key is judged by the row checks before it is kept; a key they refuse raises
// KeyRefused.
std::vector<SheetExercise> DrawExercises(LevelValue level, int count, std::uint32_t number);

// The exercises of every version: sheets number, number + 1, ..., each exactly DrawExercises of
// its number alone. Raises std::invalid_argument where the versions are out of their range or
// their numbers would go beyond MaxSheetNumber.
std::vector<std::vector<SheetExercise>> DrawVersions(LevelValue level, int count, std::uint32_t number, int versions);

// A new sheet number, drawn from the clock, with room after it for the versions' numbers.
std::uint32_t RandomSheetNumber(int versions = MinVersions);

// Sizes on paper, in millimetres. The rows span the printable width of A4 less its margins; a
// paper whose printable area is narrower cannot hold them.
inline constexpr double Margin = 15;
inline constexpr double RowsWidth = 210 - 2 * Margin;
inline constexpr double HeaderHeight = 14;  // the title line and its rule
inline constexpr double FooterHeight = 8;   // the page number
inline constexpr double HeadingHeight = 10; // "Exercice n" and the statement
inline constexpr double BlockGap = 6;
inline constexpr double TitleGap = 4;     // between the title and the level and number
inline constexpr double MinBoxWidth = 7;  // room for a sign written by hand
inline constexpr double TitlePoints = 14; // the title's size (bold), and the level and number's
inline constexpr double LevelPoints = 11;
inline constexpr double FooterPoints = 9;  // "Page i sur n"
inline constexpr double HeadingWidth = 28; // "Exercice n" (bold), from the left
inline constexpr double HeadingPoints = 11;
inline constexpr double StatementLeft = 30; // the statement (italics), after it
inline constexpr double StatementPoints = 15;
inline constexpr double KeyPoints = 12; // a key's text (italics), made smaller where it would not fit
inline constexpr double KeyRoom = 0.8;  // what it leaves of its box's width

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

// The teacher's fields as both editions name them, each with its access key after "&" (Alt and
// the letter), and what either says of a value refused: a sentence without its capital and its
// full stop, as the command line puts it after "algebrino-fiches : ".
namespace label {
inline constexpr std::string_view Level = "&Niveau";
inline constexpr std::string_view Exercises = "Nombre d'e&xercices";
inline constexpr std::string_view Versions = "&Versions (une par élève)";
inline constexpr std::string_view VersionsDescription =
    "Une fiche par élève, numérotées à partir du numéro de la fiche";
inline constexpr std::string_view WithKey = "Avec le &corrigé, sur des pages à part";
inline constexpr std::string_view TwoSided = "&Recto verso";
inline constexpr std::string_view TwoSidedDescription =
    "Chaque fiche et chaque corrigé commence au recto d'une feuille : une page blanche les sépare au besoin";
inline constexpr std::string_view Title = "&Titre";
inline constexpr std::string_view Number = "Numéro de la &fiche";
inline constexpr std::string_view NewNumber = "Nouveau nu&méro";
inline constexpr std::string_view Print = "&Imprimer…";
} // namespace label
inline constexpr std::string_view TitleTooLong =
    "Le titre ne peut pas être plus long : il doit tenir sur la ligne de titre.";
std::string LevelRefusal(std::string_view value);
std::string FirstNumberRefusal(int versions, std::uint32_t number);

// A whole number written in decimal digits only (nine at most), within [low, high].
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high);

// The numbers a teacher gives, each with its range, taken from what was typed: its value, or why
// it is refused ("le nombre d'exercices doit être un nombre de 1 à 40, pas « 41 »").
enum class Count { Exercises, Versions, SheetNumber };
struct Taken {
    std::optional<long long> value;
    std::string refusal; // empty when taken
};
Taken TakeCount(Count count, std::string_view text);
// The preview's line: "Aperçu : 10 pages, dont 5 de corrigé.", "Aperçu : 8 pages, dont 2 pages
// blanches.", "Aperçu : 12 pages, dont 6 de corrigé et 2 pages blanches."
std::string PreviewLine(int pages, int keyPages, int blankPages = 0);

} // namespace algebrino::sheets
