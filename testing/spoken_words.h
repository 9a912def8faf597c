// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' own reading of what the program hands a voice, written apart from the program's
// code: whether a sign is left in it, and mathematics dictated in words written back in signs.

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace algebrino::test {

// Whether a voice is handed a sign: anything but letters, digits, blanks, apostrophes, the
// punctuation read as pauses, and hyphens between two letters (inside a word).
inline bool HandsASign(std::string_view spoken)
{
    const auto letter = [&](std::size_t k) {
        return k < spoken.size() &&
               (static_cast<unsigned char>(spoken[k]) >= 0x80 || std::isalpha(static_cast<unsigned char>(spoken[k])));
    };
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(spoken[i]);
        if (c >= 0x80 || std::isalnum(c) ||
            std::string_view(" '.,;:!?").find(static_cast<char>(c)) != std::string_view::npos)
            continue;
        if (c == '-' && i > 0 && letter(i - 1) && letter(i + 1))
            continue;
        return true;
    }
    // Beyond ASCII, only letters are allowed: the signs a text of mathematics may hold are these.
    for (std::string_view sign :
         {"\u2212", "\u00D7", "\u00F7", "\u00B7", "\u00AB", "\u00BB", "\u2026", "\u00B2", "\u2013"})
        if (spoken.find(sign) != std::string_view::npos)
            return true;
    return false;
}

// Mathematics dictated in words written back in signs, as a pupil writes what the teacher
// dictates: "3 fois, ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse" is "3(2x-5)"; the
// "fois" before a parenthesis is the product it makes. A word that is no mathematics is kept,
// in brackets.
inline std::string Dictated(std::string_view spoken)
{
    std::string words(spoken);
    for (char& c : words)
        if (c == ',')
            c = ' ';
    std::istringstream in(words);
    std::vector<std::string> w;
    for (std::string word; in >> word;)
        w.push_back(word);
    std::string written;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const auto next = [&](std::size_t k) { return i + k < w.size() ? w[i + k] : std::string(); };
        if (w[i] == "ouvrez" && next(1) == "la" && next(2) == "parenthèse") {
            written += '(';
            i += 2;
        } else if (w[i] == "fermez" && next(1) == "la" && next(2) == "parenthèse") {
            written += ')';
            i += 2;
        } else if (w[i] == "fois") {
            if (next(1) != "ouvrez")
                written += "×";
        } else if (w[i] == "moins") {
            written += '-';
        } else if (w[i] == "plus") {
            written += '+';
        } else if (w[i] == "égale") {
            written += '=';
        } else if (w[i] == "x" || std::isdigit(static_cast<unsigned char>(w[i][0]))) {
            written += w[i];
        } else {
            written += "[" + w[i] + "]";
        }
    }
    return written;
}

} // namespace algebrino::test
