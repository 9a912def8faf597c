// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets as the sheets' page (sheets/sheets.js) sees them: the versions drawn with
// their keys, the rows laid out from the window description, the plan of the pages and their
// texts, the fields' names and refusals: the same C++ as the desktop program's.

#include "checking/sheets.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>
#include <vector>

namespace algebrino::web {

namespace {

using emscripten::val;
using namespace sheets;

// The versions of a sheet: [{number, exercises: [{statement, key: ["", box 1, ..., box 14]}]}],
// or {error} where the checks refuse a key or the numbers are out of their range.
val Versions(int level, int count, double number, int versions)
{
    try {
        if (level < 1 || level > 4 || count < MinExercises || count > MaxExercises || number < MinSheetNumber ||
            number > MaxSheetNumber)
            throw std::invalid_argument("a sheet beyond its ranges");
        const auto first = static_cast<std::uint32_t>(number);
        val drawn = val::array();
        std::uint32_t n = first;
        for (const auto& exercises : DrawVersions(static_cast<LevelValue>(level), count, first, versions)) {
            val exercisesOut = val::array();
            for (const SheetExercise& e : exercises) {
                val key = val::array();
                for (const std::string& box : e.key.Box)
                    key.call<void>("push", box);
                val exercise = val::object();
                exercise.set("statement", e.statement);
                exercise.set("key", key);
                exercisesOut.call<void>("push", exercise);
            }
            val version = val::object();
            version.set("number", n++);
            version.set("exercises", exercisesOut);
            drawn.call<void>("push", version);
        }
        return drawn;
    } catch (const std::exception& error) {
        val refused = val::object();
        refused.set("error", std::string(error.what()));
        return refused;
    }
}

// The rows from the window description's controls ([{name, left, top, width, height, text}]):
// {pitch, rows: [[{box, symbol, x, y, width, height, twoProductsOnly}], ... 4 rows]}.
val Rows(val controls)
{
    std::vector<FormControl> form;
    const auto length = controls["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i) {
        val c = controls[i];
        form.push_back({c["name"].as<std::string>(), c["left"].as<int>(), c["top"].as<int>(), c["width"].as<int>(),
                        c["height"].as<int>(), c["text"].as<std::string>()});
    }
    const SheetRows laid = LayRows(form);
    val rows = val::array();
    for (const auto& row : laid.rows) {
        val items = val::array();
        for (const RowItem& item : row) {
            val out = val::object();
            out.set("box", item.box);
            out.set("symbol", item.symbol);
            out.set("x", item.x);
            out.set("y", item.y);
            out.set("width", item.width);
            out.set("height", item.height);
            out.set("twoProductsOnly", item.twoProductsOnly);
            out.set("points", item.points);
            items.call<void>("push", out);
        }
        rows.call<void>("push", items);
    }
    val result = val::object();
    result.set("pitch", laid.pitch);
    result.set("rows", rows);
    result.set("blockHeights", val::array());
    for (int level = 1; level <= 4; ++level)
        result["blockHeights"].call<void>("push", BlockHeight(static_cast<LevelValue>(level), laid));
    return result;
}

// The pages of the versions ([{level, exercises}]) on a printable area `height` mm tall, printed
// on one side or both, with their texts: [{key, version, number, count, exercises, footer, blank}].
val Pages(val versions, bool withKey, double height, val rowsGiven, bool twoSided)
{
    SheetRows rows;
    rows.pitch = rowsGiven["pitch"].as<double>();
    std::vector<PlannedSheet> planned;
    const auto length = versions["length"].as<unsigned>();
    for (unsigned i = 0; i < length; ++i)
        planned.push_back(
            {static_cast<LevelValue>(versions[i]["level"].as<int>()), versions[i]["exercises"].as<int>()});
    val pages = val::array();
    for (const PlannedPage& page : PlanPages(planned, withKey, height, rows, twoSided)) {
        val exercises = val::array();
        for (int index : page.exercises)
            exercises.call<void>("push", index);
        val out = val::object();
        out.set("key", page.key);
        out.set("version", page.version);
        out.set("number", page.number);
        out.set("count", page.count);
        out.set("exercises", exercises);
        out.set("footer", PageNumber(page));
        out.set("blank", page.blank);
        pages.call<void>("push", out);
    }
    return pages;
}

std::string LevelAndNumberText(int level, double number)
{
    return LevelAndNumber(static_cast<LevelValue>(level), static_cast<std::uint32_t>(number));
}

double HighestFirst(int versions)
{
    return HighestFirstNumber(versions);
}

// A count typed into a field ("Exercises", "Versions" or "SheetNumber"): {value} or {refusal}.
val TakeCountText(std::string count, std::string text)
{
    const Taken taken = TakeCount(count == "Exercises"  ? Count::Exercises
                                  : count == "Versions" ? Count::Versions
                                                        : Count::SheetNumber,
                                  text);
    val result = val::object();
    result.set("value", taken.value ? val(static_cast<double>(*taken.value)) : val::null());
    result.set("refusal", taken.refusal);
    return result;
}

std::string FirstNumberRefusalText(int versions, double number)
{
    return FirstNumberRefusal(versions, static_cast<std::uint32_t>(number));
}

// The sizes (millimetres and points), the ranges and the fields' texts.
val Constants()
{
    val c = val::object();
    c.set("Margin", Margin);
    c.set("RowsWidth", RowsWidth);
    c.set("HeaderHeight", HeaderHeight);
    c.set("FooterHeight", FooterHeight);
    c.set("HeadingHeight", HeadingHeight);
    c.set("TitleGap", TitleGap);
    c.set("TitlePoints", TitlePoints);
    c.set("LevelPoints", LevelPoints);
    c.set("FooterPoints", FooterPoints);
    c.set("HeadingWidth", HeadingWidth);
    c.set("HeadingPoints", HeadingPoints);
    c.set("StatementLeft", StatementLeft);
    c.set("StatementPoints", StatementPoints);
    c.set("KeyPoints", KeyPoints);
    c.set("KeyRoom", KeyRoom);
    c.set("MinExercises", MinExercises);
    c.set("MaxExercises", MaxExercises);
    c.set("DefaultExercises", DefaultExercises);
    c.set("MinVersions", MinVersions);
    c.set("MaxVersions", MaxVersions);
    c.set("MinSheetNumber", MinSheetNumber);
    c.set("MaxSheetNumber", MaxSheetNumber);
    c.set("DefaultTitle", std::string(DefaultTitle));
    c.set("TitleTooLong", std::string(TitleTooLong));
    val labels = val::object();
    labels.set("Level", std::string(label::Level));
    labels.set("Exercises", std::string(label::Exercises));
    labels.set("Versions", std::string(label::Versions));
    labels.set("VersionsDescription", std::string(label::VersionsDescription));
    labels.set("WithKey", std::string(label::WithKey));
    labels.set("TwoSided", std::string(label::TwoSided));
    labels.set("TwoSidedDescription", std::string(label::TwoSidedDescription));
    labels.set("Title", std::string(label::Title));
    labels.set("Number", std::string(label::Number));
    labels.set("NewNumber", std::string(label::NewNumber));
    labels.set("Print", std::string(label::Print));
    c.set("labels", labels);
    return c;
}

} // namespace

} // namespace algebrino::web

EMSCRIPTEN_BINDINGS(algebrino_sheets)
{
    using namespace algebrino::web;
    emscripten::function("Versions", &Versions);
    emscripten::function("Rows", &Rows);
    emscripten::function("Pages", &Pages);
    emscripten::function(
        "TitleLine", +[](std::string title, bool key) { return algebrino::sheets::TitleLine(title, key); });
    emscripten::function("LevelAndNumber", &LevelAndNumberText);
    emscripten::function("ExerciseHeading", &algebrino::sheets::ExerciseHeading);
    emscripten::function("HighestFirstNumber", &HighestFirst);
    emscripten::function("TakeCount", &TakeCountText);
    emscripten::function("FirstNumberRefusal", &FirstNumberRefusalText);
    emscripten::function("PreviewLine", &algebrino::sheets::PreviewLine);
    emscripten::function("Constants", &Constants);
}
