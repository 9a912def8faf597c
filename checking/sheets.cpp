// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checking/sheets.h"

#include "model/texts.h"
#include "runtime/random.h"

#include <algorithm>
#include <limits>
#include <set>

namespace algebrino::sheets {

// Draws printable exercise sheets with their answer keys, lays the board's rows out for paper,
// plans the pages and words the sheets' French texts and refusals. A sheet number seeds the
// drawing and each key must pass the pupil's own checks before it is kept. LayRows turns the
// window's controls into SheetRows, whose pitch gives BlockHeight; PaperHolds and PlanPages then
// work from that height. PlanPages handles only counts and indices, so a page refers to exercises
// by their place in the drawn list.
std::vector<SheetExercise> DrawExercises(LevelValue level, int count, std::uint32_t number)
{
    std::vector<SheetExercise> exercises;
    SeededRandomSource random(number);
    std::set<std::string> statements;
    Exercise exercise;
    // Ends only when count different statements are found, so count must not exceed what the level
    // can draw.
    while (static_cast<int>(exercises.size()) < count) {
        DrawExercise(exercise, level, random);
        std::string statement = StatementText(exercise, level);
        // A repeated statement is dropped before its key is written, and the next draw goes on
        // from the same random sequence.
        if (!statements.insert(statement).second)
            continue;
        AnswerKey key = WriteAnswerKey(exercise, level);
        if (!KeyAccepted(key, exercise, level))
            throw KeyRefused("les vérifications refusent le corrigé de " + statement);
        exercises.push_back({exercise, std::move(statement), std::move(key)});
    }
    return exercises;
}

// Version i is the sheet numbered number + i: 120 with three versions gives sheets 120, 121 and
// 122, each of which DrawExercises can draw again by its own number. Repeats are excluded within a
// version, not between versions.
std::vector<std::vector<SheetExercise>> DrawVersions(LevelValue level, int count, std::uint32_t number, int versions)
{
    if (versions < MinVersions || versions > MaxVersions || number > HighestFirstNumber(versions))
        throw std::invalid_argument("versions beyond the sheet numbers");
    std::vector<std::vector<SheetExercise>> drawn;
    for (int version = 0; version < versions; ++version)
        drawn.push_back(DrawExercises(level, count, number + static_cast<std::uint32_t>(version)));
    return drawn;
}

// Clamps the number of versions where DrawVersions would throw, and draws below the limit that
// leaves room for the later versions' numbers.
std::uint32_t RandomSheetNumber(int versions)
{
    ClockRandomSource random;
    const std::uint32_t highest = HighestFirstNumber(std::clamp(versions, MinVersions, MaxVersions));
    return MinSheetNumber + static_cast<std::uint32_t>(random.Next(static_cast<int>(highest - MinSheetNumber + 1)));
}

namespace {

// The reference points into form, so it lasts no longer than that vector. A missing name throws
// instead of leaving a hole in the rows.
const FormControl& ControlOf(const std::vector<FormControl>& form, const std::string& name)
{
    for (const FormControl& control : form)
        if (control.name == name)
            return control;
    throw std::logic_error("the window's description lacks the control " + name);
}

// Symbols (box 0) never count as narrow: only boxes, which must leave room for handwriting, are
// widened to MinBoxWidth.
bool Narrow(const RowItem& item, double unit)
{
    return item.box != 0 && item.width * unit < MinBoxWidth;
}

} // namespace

SheetRows LayRows(const std::vector<FormControl>& form)
{
    // The rows in the window's units, relative to each row's top, by their places across.
    std::array<int, 4> tops{};
    for (std::size_t row = 0; row < 4; ++row)
        tops[row] = ControlOf(form, "Edit" + std::to_string(FirstBoxOfRow(static_cast<int>(row) + 1))).y;
    // One pitch serves all the rows on paper, so uneven spacing in the window is refused, to the
    // exact unit.
    const int pitch = tops[1] - tops[0];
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
        // A label reading just "x" is the board's multiplication sign, printed as × so that it
        // isn't taken for the unknown.
        window[row].push_back({0, c.text == "x" ? "×" : c.text, double(c.x), double(c.y - tops[row]), double(c.width),
                               double(c.height), place.twoProductsOnly});
    }
    // The edges are taken over all four rows, so that they share one left margin and one scale and
    // stay aligned.
    double left = std::numeric_limits<double>::max(), right = 0;
    for (auto& row : window) {
        // Left to right order matters below, where each widened box pushes what follows it.
        std::stable_sort(row.begin(), row.end(), [](const RowItem& a, const RowItem& b) { return a.x < b.x; });
        for (const RowItem& item : row) {
            left = std::min(left, item.x);
            right = std::max(right, item.x + item.width);
        }
    }

    // The horizontal scale the widest row allows once its narrow boxes are widened.
    const double full = RowsWidth / (right - left);
    double unit = full;
    for (const auto& row : window) {
        double span = 0, narrowUnits = 0;
        int narrow = 0;
        for (const RowItem& item : row) {
            span = std::max(span, item.x + item.width - left);
            if (Narrow(item, full)) {
                narrowUnits += item.width;
                ++narrow;
            }
        }
        // Widened boxes take a fixed width and the rest of the row shares what remains. Say
        // RowsWidth is 500, MinBoxWidth 30, and a row spans 400 units with two boxes of 20: at
        // 1.25 they would be 25 wide, so the scale becomes (500 - 60) / (400 - 40), about 1.222.
        if (narrow > 0)
            unit = std::min(unit, (RowsWidth - narrow * MinBoxWidth) / (span - narrowUnits));
    }
    SheetRows rows;
    // Heights keep the full scale; only the places and widths across use the reduced one.
    rows.pitch = pitch * full;
    rows.unit = full;
    for (std::size_t r = 0; r < 4; ++r) {
        double moved = 0; // what the narrow boxes on the left have grown
        for (const RowItem& item : window[r]) {
            const bool narrow = Narrow(item, unit);
            const double width = narrow ? MinBoxWidth : item.width * unit;
            // Symbol size follows the label's height in window units, before scaling; 0 marks a
            // box, which has no symbol to print.
            const double points = item.box != 0 ? 0 : item.height > 30 ? 18 : 13;
            rows.rows[r].push_back({item.box, item.symbol, (item.x - left) * unit + moved, item.y * full, width,
                                    item.height * full, item.twoProductsOnly, points});
            if (narrow)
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

// Tests the four-row block of level 4, the tallest there is, so paper that passes holds at least
// one exercise of any level. The half unit absorbs rounding in the printable width.
bool PaperHolds(double printableWidth, double printableHeight, const SheetRows& rows)
{
    return printableWidth >= RowsWidth - 0.5 &&
           printableHeight - HeaderHeight - FooterHeight >= BlockHeight(LevelValue{4}, rows);
}

// Plans every version's sheet first, then every key in the same order.
std::vector<PlannedPage> PlanPages(const std::vector<PlannedSheet>& versions, bool withKey, double printableHeight,
                                   const SheetRows& rows, bool twoSided)
{
    std::vector<PlannedPage> pages;
    int groupPages = 0; // the pages of the sheet or key planned last
    const double room = printableHeight - HeaderHeight - FooterHeight;
    for (bool key : {false, true}) {
        if (key && !withKey)
            break;
        for (std::size_t version = 0; version < versions.size(); ++version) {
            const PlannedSheet& sheet = versions[version];
            // At least 1, even on paper too short for a block: the division and the loop's step
            // below both need it.
            const int perPage = std::max(1, static_cast<int>(room / BlockHeight(sheet.level, rows)));
            const int count = sheet.exercises;
            // Rounds up: 10 exercises at 3 a page make 4 pages, the last holding one.
            const int total = std::max(1, (count + perPage - 1) / perPage);
            // The one before, of an odd number of pages, printed on both sides: its last page's back
            // left blank, so that this one begins on a front.
            if (twoSided && groupPages % 2 == 1) {
                // The blank copies the last page's version, number and total, so it still belongs
                // to the sheet before it. Nothing follows the very last group, which needs no
                // blank.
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

std::string LevelRefusal(std::string_view value)
{
    return "le niveau doit être 1, 2, 3 ou 4, pas « " + std::string(value) + " »";
}

// Takes digits alone, with no sign or blank, though leading zeros pass. Nine characters at most
// keep the value far from overflow; both bounds are included.
std::optional<long long> WholeNumber(std::string_view text, long long low, long long high)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Returns either the value or the French refusal quoting the text as typed, never both.
Taken TakeCount(Count count, std::string_view text)
{
    struct Range {
        std::string_view what;
        long long low, high;
    };
    const Range range = count == Count::Exercises  ? Range{"le nombre d'exercices", MinExercises, MaxExercises}
                        : count == Count::Versions ? Range{"le nombre de versions", MinVersions, MaxVersions}
                                                   : Range{"le numéro de fiche", MinSheetNumber, MaxSheetNumber};
    if (const auto value = WholeNumber(text, range.low, range.high))
        return {value, {}};
    return {std::nullopt, std::string(range.what) + " doit être un nombre de " + std::to_string(range.low) + " à " +
                              std::to_string(range.high) + ", pas « " + std::string(text) + " »"};
}

std::string FirstNumberRefusal(int versions, std::uint32_t number)
{
    return "avec " + std::to_string(versions) + " versions, le numéro de la première fiche va au plus jusqu'à " +
           std::to_string(HighestFirstNumber(versions)) + ", pas « " + std::to_string(number) + " »";
}

// keyPages and blankPages are parts of pages, not additions to it: 6, 3 and 1 give "Aperçu : 6
// pages, dont 3 pages de corrigé et 1 page blanche."
std::string PreviewLine(int pages, int keyPages, int blankPages)
{
    const auto count = [](int n) { return n == 1 ? std::string("1 page") : std::to_string(n) + " pages"; };
    std::string line = "Aperçu : " + count(pages);
    if (keyPages > 0)
        line += ", dont " + count(keyPages) + " de corrigé";
    if (blankPages > 0)
        line += (keyPages > 0 ? " et " : ", dont ") + count(blankPages) + (blankPages == 1 ? " blanche" : " blanches");
    return line + ".";
}

} // namespace algebrino::sheets
