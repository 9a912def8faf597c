// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's sheets as the sheets' page (sheets/sheets.js) sees them, the same C++ as the
// desktop program's: the fields' names, ranges and refusals; and, for the fields as they stand,
// the versions drawn with their keys, the plan of the pages and every page composed, in one call
// a refresh. The page hands over its measurer (the canvas's, in the sheets' font) and turns the
// items into elements.

#include "sheets/fields.h"
#include "sheets/layout.h"
#include "sheets/sheets.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace algebrino::web {

namespace {

using emscripten::val;
using namespace sheets;

// What the page's measurer says, measure(text, points, bold, italic): a width in millimetres;
// asked once a text and style, its answers kept in `known` (the page measures in one font).
using KnownWidths = std::unordered_map<std::string, double>;
TextWidth Measurer(val measure, KnownWidths& known)
{
    return [measure, &known](std::string_view text, const TextStyle& style) {
        std::string key = std::to_string(style.points) + (style.bold ? "b" : "") + (style.italic ? "i" : "") + ' ';
        key += text;
        if (const auto found = known.find(key); found != known.end())
            return found->second;
        const double width = measure(std::string(text), style.points, style.bold, style.italic).as<double>();
        if (known.size() > 100000)
            known.clear(); // titles typed one after another: never without end
        known.emplace(std::move(key), width);
        return width;
    };
}

// The fields as the page holds them: {level, exercises, versions, number (as typed), withKey,
// twoSided, title}.
struct Fields {
    LevelValue level = 1;
    std::string exercises, versions, number;
    bool withKey = false, twoSided = false;
    std::string title;
};
Fields FieldsOf(val fields)
{
    const int level = fields["level"].as<int>();
    if (level < 1 || level > 4)
        throw std::invalid_argument("a level beyond 1 to 4");
    return {static_cast<LevelValue>(level),       fields["exercises"].as<std::string>(),
            fields["versions"].as<std::string>(), fields["number"].as<std::string>(),
            fields["withKey"].as<bool>(),         fields["twoSided"].as<bool>(),
            fields["title"].as<std::string>()};
}

// The page's sheets, laid out from the pupil's window description.
class SheetsPage {
public:
    // controls: [{name, left, top, width, height, text}], the description's controls.
    explicit SheetsPage(val controls)
    {
        std::vector<FormControl> form;
        const auto length = controls["length"].as<unsigned>();
        for (unsigned i = 0; i < length; ++i) {
            val c = controls[i];
            form.push_back({c["name"].as<std::string>(), c["left"].as<int>(), c["top"].as<int>(), c["width"].as<int>(),
                            c["height"].as<int>(), c["text"].as<std::string>()});
        }
        rows_ = LayRows(form);
    }

    // The pages the fields ask for:
    //   {refusals: {Exercises, Versions, SheetNumber: the sentence of each value refused}}
    //   {error} where the checks refuse a key: no page is made;
    //   {width, height (the printable area, mm), pages: [{blank, first, count}] (items first to
    //    first + count - 1), items: Float64Array, 8 numbers an item (kind, x, y, width, height,
    //    points, bold + 2 italic + 4 align, its text's index in texts), texts, previewLine}.
    val Refresh(val fieldsGiven, val measure) const
    {
        const Fields fields = FieldsOf(fieldsGiven);
        val refusals = val::object();
        bool refused = false;
        const auto take = [&](Count count, const char* name, const std::string& text) {
            const Taken taken = TakeCount(count, text);
            if (!taken.value) {
                refusals.set(name, taken.refusal);
                refused = true;
            }
            return taken.value.value_or(0);
        };
        const auto exercises = static_cast<int>(take(Count::Exercises, "Exercises", fields.exercises));
        const auto versions = static_cast<int>(take(Count::Versions, "Versions", fields.versions));
        const auto number = static_cast<std::uint32_t>(take(Count::SheetNumber, "SheetNumber", fields.number));
        if (versions > 0 && number > HighestFirstNumber(versions)) {
            refusals.set("SheetNumber", FirstNumberRefusal(versions, number));
            refused = true;
        }
        val result = val::object();
        result.set("refusals", refusals);
        if (refused)
            return result;

        std::vector<std::vector<SheetExercise>> drawn;
        try {
            drawn = DrawVersions(fields.level, exercises, number, versions);
        } catch (const std::exception& error) {
            result.set("error", std::string(error.what()));
            return result;
        }
        const std::vector<PlannedSheet> planned(drawn.size(), PlannedSheet{fields.level, exercises});
        const std::vector<PlannedPage> plan =
            PlanPages(planned, fields.withKey, EitherPaperHeight, rows_, fields.twoSided);
        const TextWidth textWidth = Measurer(measure, known_);

        std::vector<double> numbers;
        std::unordered_map<std::string, int> textIndex;
        val texts = val::array();
        val pages = val::array();
        int keyPages = 0, blankPages = 0;
        for (const PlannedPage& page : plan) {
            const std::size_t first = numbers.size() / 8;
            const auto version = static_cast<std::size_t>(page.version);
            const SheetContent content{fields.title, fields.level, number + static_cast<std::uint32_t>(version),
                                       drawn[version]};
            for (PageItem& item : ComposePage(content, page, rows_, RowsWidth, EitherPaperHeight, textWidth)) {
                auto [at, added] = textIndex.try_emplace(std::move(item.text), static_cast<int>(textIndex.size()));
                if (added)
                    texts.call<void>("push", at->first);
                numbers.insert(numbers.end(), {static_cast<double>(item.kind), item.x, item.y, item.width, item.height,
                                               item.style.points,
                                               (item.style.bold ? 1.0 : 0.0) + (item.style.italic ? 2.0 : 0.0) +
                                                   4.0 * static_cast<double>(item.align),
                                               static_cast<double>(at->second)});
            }
            val out = val::object();
            out.set("blank", page.blank);
            out.set("first", static_cast<double>(first));
            out.set("count", static_cast<double>(numbers.size() / 8 - first));
            pages.call<void>("push", out);
            keyPages += page.key && !page.blank ? 1 : 0;
            blankPages += page.blank ? 1 : 0;
        }
        result.set("width", RowsWidth);
        result.set("height", EitherPaperHeight);
        result.set("pages", pages);
        result.set("items", val(emscripten::typed_memory_view(numbers.size(), numbers.data())).call<val>("slice"));
        result.set("texts", texts);
        result.set("previewLine", PreviewLine(static_cast<int>(plan.size()), keyPages, blankPages));
        return result;
    }

    // Whether a title fits the title line, measured as its pages will show it.
    bool TitleFits(std::string title, val measure) const { return sheets::TitleFits(title, Measurer(measure, known_)); }

private:
    SheetRows rows_;
    mutable KnownWidths known_;
};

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

double HighestFirst(int versions)
{
    return HighestFirstNumber(versions);
}

val StyleOf(const TextStyle& style)
{
    val out = val::object();
    out.set("points", style.points);
    out.set("bold", style.bold);
    out.set("italic", style.italic);
    return out;
}

// The ranges, the fields' texts, the refresh delay, the names of the items' kinds (in the order
// of their numbers) and the styles of the sheets' texts (their fonts loaded before anything is
// measured).
val Constants()
{
    val c = val::object();
    c.set("DefaultExercises", DefaultExercises);
    c.set("MinVersions", MinVersions);
    c.set("MinSheetNumber", MinSheetNumber);
    c.set("DefaultTitle", std::string(DefaultTitle));
    c.set("TitleTooLong", std::string(TitleTooLong));
    c.set("RefreshDelay", RefreshDelay);
    c.set("LineWidth", LineWidth);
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
    // In the order of ItemKind.
    constexpr std::array<const char*, ItemKinds> names{"title",  "level", "rule",   "heading", "statement",
                                                       "symbol", "box",   "keyBox", "footer"};
    static_assert(static_cast<int>(ItemKind::Footer) == ItemKinds - 1);
    val kinds = val::array();
    for (const char* kind : names)
        kinds.call<void>("push", std::string(kind));
    c.set("kinds", kinds);
    val styles = val::array();
    for (const TextStyle& style : {TitleStyle, LevelStyle, FooterStyle, HeadingStyle, StatementStyle, KeyStyle})
        styles.call<void>("push", StyleOf(style));
    c.set("styles", styles);
    return c;
}

} // namespace

} // namespace algebrino::web

EMSCRIPTEN_BINDINGS(algebrino_sheets)
{
    using namespace algebrino::web;
    emscripten::class_<SheetsPage>("SheetsPage")
        .constructor<emscripten::val>()
        .function("Refresh", &SheetsPage::Refresh)
        .function("TitleFits", &SheetsPage::TitleFits);
    emscripten::function("HighestFirstNumber", &HighestFirst);
    emscripten::function("TakeCount", &TakeCountText);
    emscripten::function("Constants", &Constants);
}
