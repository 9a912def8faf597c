// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/spoken_math.h"

#include "runtime/utf8.h"

#include <cstddef>

namespace algebrino {

namespace {

// Three bytes in UTF-8, against one for "-"; WrittenMath compares and skips by this size.
constexpr std::string_view Minus = "\u2212";

} // namespace

std::string SpokenMath(std::string_view text)
{
    using utf8::IsLetter;
    const std::vector<utf8::Point> points = utf8::Points(text);
    // The run of letters that ends before (step -1) or starts after (step +1) position p, read
    // outwards from p.
    const auto run = [&](std::size_t p, int step) {
        // Going backwards, the letters are gathered in reverse order, which does not matter to a
        // test for empty or for a lone x.
        std::u32string letters;
        // The index is signed so that a step back from position 0 gives -1 and ends the loop
        // instead of wrapping round.
        for (std::ptrdiff_t q = static_cast<std::ptrdiff_t>(p) + step;
             q >= 0 && q < static_cast<std::ptrdiff_t>(points.size()) &&
             IsLetter(points[static_cast<std::size_t>(q)].c);
             q += step)
            letters += points[static_cast<std::size_t>(q)].c;
        return letters;
    };
    const auto unknown = [](const std::u32string& letters) { return letters == U"x" || letters == U"X"; };

    std::string spoken;
    spoken.reserve(text.size() + text.size() / 2);
    for (std::size_t p = 0; p < points.size(); ++p) {
        if (points[p].c == U'-') {
            const std::u32string before = run(p, -1);
            const std::u32string after = run(p, +1);
            // "double-clic" keeps its hyphen; "2x-5" has no letter after the sign and "x-a" has
            // the unknown before it, so both get a minus.
            const bool hyphen = !before.empty() && !after.empty() && !unknown(before) && !unknown(after);
            // One character replaces one, so the offsets MathLineEdit takes from the box's own
            // text also fit the spoken text.
            spoken += hyphen ? std::string_view("-") : Minus;
        } else {
            spoken += text.substr(points[p].at, points[p].length);
        }
    }
    return spoken;
}

std::string WrittenMath(std::string_view text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Stepping by bytes cannot match inside another character, since a UTF-8 lead byte is
        // never a continuation byte.
        if (text.substr(i, Minus.size()) == Minus) {
            written += '-';
            i += Minus.size();
        } else {
            written += text[i++];
        }
    }
    return written;
}

} // namespace algebrino
