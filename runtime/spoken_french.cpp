// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/spoken_french.h"

#include "runtime/spoken_math.h"
#include "runtime/utf8.h"

#include <cstddef>
#include <vector>

namespace algebrino {

namespace {

using utf8::Point;

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019';
}
bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' || c == U'\u202F';
}
bool IsPunctuation(char32_t c)
{
    return c == U'.' || c == U',' || c == U';' || c == U':' || c == U'!' || c == U'?' || c == U'\u2026';
}
// Quotation marks and the like, which a voice does not read: left out.
bool IsSilent(char32_t c)
{
    return c == U'"' || c == U'\u00AB' || c == U'\u00BB' || c == U'\u201C' || c == U'\u201D' || c == U'\u2018' ||
           c == U'\u200B';
}

// The word of a sign of mathematics; empty for what is not one.
std::string_view SignWord(char32_t c)
{
    switch (c) {
    case U'\u2212': // what SpokenMath made of every "-" that is a minus
    case U'-':
    case U'\u2013':
        return "moins";
    case U'+':
        return "plus";
    case U'\u00D7':
    case U'*':
    case U'\u00B7':
    case U'\u22C5':
        return "fois";
    case U'=':
        return "égale";
    case U'/':
    case U'\u00F7':
        return "divisé par";
    case U'^':
        return "puissance";
    case U'\u00B2':
        return "au carré";
    case U'<':
        return "inférieur à";
    case U'>':
        return "supérieur à";
    case U'%':
        return "pour cent";
    default:
        return {};
    }
}

// What stood last, for the products a parenthesis makes with its neighbours.
enum class Last { Nothing, Number, Unknown, Word, Close, Other };

// The spoken text as it is written: words with a blank between them, a comma where a pause is
// wanted (at neither end, never beside punctuation).
class Speech {
public:
    void Word(std::string_view word)
    {
        if (!text_.empty()) {
            if (pause_)
                text_ += ',';
            text_ += ' ';
        }
        text_ += word;
        pause_ = false;
    }
    void Pause() { pause_ = !text_.empty(); }
    void Punctuation(std::string_view mark)
    {
        pause_ = false;
        if (text_.empty())
            return;
        if (text_.back() == ',')
            text_.pop_back(); // the stronger pause of the two
        if (std::string_view(".!?:;").find(text_.back()) == std::string_view::npos)
            text_ += mark;
    }
    std::string Text() && { return std::move(text_); }

private:
    std::string text_;
    bool pause_ = false;
};

} // namespace

std::string SpokenFrench(std::string_view written)
{
    const std::string text = SpokenMath(written); // every "-" that is a minus now "−"
    const std::vector<Point> points = utf8::Points(text);
    const auto at = [&](std::size_t p) { return p < points.size() ? points[p].c : U'\0'; };
    const auto piece = [&](std::size_t from, std::size_t to) {
        return std::string_view(text).substr(points[from].at,
                                             points[to - 1].at + points[to - 1].length - points[from].at);
    };

    Speech speech;
    Last last = Last::Nothing;
    const auto times = [&] {
        if (last == Last::Number || last == Last::Unknown || last == Last::Close)
            speech.Word("fois");
    };
    for (std::size_t p = 0; p < points.size();) {
        const char32_t c = points[p].c;
        if (IsDigit(c)) {
            // A number, its decimal comma or point among it ("3,5").
            std::size_t q = p + 1;
            while (IsDigit(at(q)) || ((at(q) == U',' || at(q) == U'.') && IsDigit(at(q + 1))))
                q += IsDigit(at(q)) ? 1 : 2;
            if (last == Last::Close)
                speech.Word("fois");
            speech.Word(piece(p, q));
            last = Last::Number;
            p = q;
        } else if (utf8::IsLetter(c)) {
            // A word, with the hyphens (those SpokenMath left are inside words) and apostrophes
            // that join its letters.
            std::size_t q = p + 1;
            while (utf8::IsLetter(at(q)) || ((at(q) == U'-' || IsApostrophe(at(q))) && utf8::IsLetter(at(q + 1))))
                ++q;
            const std::string_view word = piece(p, q);
            const bool unknown = word == "x" || word == "X";
            if (last == Last::Close && unknown)
                speech.Word("fois");
            speech.Word(word);
            last = unknown ? Last::Unknown : Last::Word;
            p = q;
        } else if (c == U'(' || c == U'[') {
            times();
            speech.Pause();
            speech.Word(c == U'(' ? "ouvrez la parenthèse" : "ouvrez le crochet");
            speech.Pause();
            last = Last::Other;
            ++p;
        } else if (c == U')' || c == U']') {
            speech.Pause();
            speech.Word(c == U')' ? "fermez la parenthèse" : "fermez le crochet");
            speech.Pause();
            last = Last::Close;
            ++p;
        } else if (!SignWord(c).empty()) {
            speech.Word(SignWord(c));
            last = Last::Other;
            ++p;
        } else if (IsPunctuation(c)) {
            // A run of marks is one pause: a full stop where one of them ends a sentence ("..."
            // is one), else the first of them.
            std::size_t q = p;
            bool stop = false;
            while (IsPunctuation(at(q)) || IsBlank(at(q))) {
                stop = stop || at(q) == U'.' || at(q) == U'\u2026';
                ++q;
            }
            speech.Punctuation(stop ? std::string_view(".") : piece(p, p + 1));
            last = Last::Other;
            p = q;
        } else if (IsBlank(c) || IsSilent(c) || IsApostrophe(c)) {
            ++p;
        } else {
            speech.Word("symbole");
            last = Last::Other;
            ++p;
        }
    }
    return std::move(speech).Text();
}

} // namespace algebrino
