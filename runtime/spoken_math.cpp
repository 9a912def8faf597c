// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/spoken_math.h"

#include <cstddef>
#include <vector>

namespace algebrino {

namespace {

constexpr std::string_view Minus = "\u2212";

// The code point that starts at byte i, and its length in bytes; a byte that starts no valid
// sequence counts as a code point of its own that is no letter.
char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80)
        return lead;
    const std::size_t extra = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.size())
        return 0xFFFD;
    char32_t c = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    length = extra + 1;
    return c;
}

bool IsLetter(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return true;
    // Latin-1 letters (× and ÷ are not), Latin Extended-A and -B: every letter of French and of
    // the languages a pupil's name may come from in these scripts.
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// The code points of the text, each with where it starts.
struct Point {
    char32_t c;
    std::size_t at;
    std::size_t length;
};

} // namespace

std::string SpokenMath(std::string_view text)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = CodePointAt(text, i, length);
        points.push_back({c, i, length});
        i += length;
    }
    // The run of letters that ends before (step -1) or starts after (step +1) position p, read
    // outwards from p.
    const auto run = [&](std::size_t p, int step) {
        std::u32string letters;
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
            const bool hyphen = !before.empty() && !after.empty() && !unknown(before) && !unknown(after);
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
