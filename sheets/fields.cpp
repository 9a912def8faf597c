// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets/fields.h"

namespace algebrino::sheets {

// Turns what a teacher typed into a checked number or a French refusal, and words the preview's
// line. TakeCount picks the range and wording for the requested count, lets WholeNumber judge the
// text, and returns either the value or a sentence quoting the text as typed. No state is kept
// between calls.
std::string LevelRefusal(std::string_view value)
{
    return "le niveau doit être 1, 2, 3 ou 4, pas « " + std::string(value) + " »";
}

std::optional<long long> WholeNumber(std::string_view text, long long low, long long high)
{
    // Nine digits stay below 1,000,000,000, so the loop cannot overflow. The cap counts
    // characters, leading zeros included: "0000000001" is refused. Empty text must stop here, or
    // it would read as 0.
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

Taken TakeCount(Count count, std::string_view text)
{
    struct Range {
        std::string_view what;
        long long low, high;
    };
    const Range range = count == Count::Exercises  ? Range{"le nombre d'exercices", MinExercises, MaxExercises}
                        : count == Count::Versions ? Range{"le nombre de versions", MinVersions, MaxVersions}
                                                   : Range{"le numéro de fiche", MinSheetNumber, MaxSheetNumber};
    // The condition tests whether a number came back, not whether it is nonzero.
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

std::string PreviewLine(int pages, int keyPages, int blankPages)
{
    const auto count = [](int n) { return n == 1 ? std::string("1 page") : std::to_string(n) + " pages"; };
    std::string line = "Aperçu : " + count(pages);
    if (keyPages > 0)
        line += ", dont " + count(keyPages) + " de corrigé";
    // "dont" opens the list only once: PreviewLine(3, 0, 1) gives "Aperçu : 3 pages, dont 1 page
    // blanche."
    if (blankPages > 0)
        line += (keyPages > 0 ? " et " : ", dont ") + count(blankPages) + (blankPages == 1 ? " blanche" : " blanches");
    return line + ".";
}

} // namespace algebrino::sheets
