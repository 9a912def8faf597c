// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// UTF-8 as the spoken forms of texts read it: code points one at a time, and which of them are
// letters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace algebrino::utf8 {

// The code point that starts at byte i, and its length in bytes; a byte that starts no valid
// sequence counts as a code point of its own, U+FFFD, that is no letter.
inline char32_t CodePointAt(std::string_view text, std::size_t i, std::size_t& length)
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

// ASCII letters, the Latin-1 letters (× and ÷ are not) and Latin Extended-A and -B: every
// letter of French and of the languages a pupil's name may come from in these scripts.
inline bool IsLetter(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return true;
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7;
}

// The code points of a text, each with where it starts and its length in bytes.
struct Point {
    char32_t c;
    std::size_t at;
    std::size_t length;
};
inline std::vector<Point> Points(std::string_view text)
{
    std::vector<Point> points;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = CodePointAt(text, i, length);
        points.push_back({c, i, length});
        i += length;
    }
    return points;
}

} // namespace algebrino::utf8
