// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of the program as a French voice should read them aloud, in UTF-8: mathematics in
// words, as a teacher dictates it. A voice handed "3(2x-5)" says "trois deux x cinq" (the minus
// lost, the parentheses silent pauses), "−" in English, and drops "=" and "×"; so the voice is
// handed no sign at all. Every edition reads aloud through SpokenFrench.

#include <string>
#include <string_view>

namespace algebrino {

// The text with every sign of mathematics a word: "-" and "−" as a minus "moins", "+" "plus",
// "×", "*" and "·" "fois", "=" "égale", "/" and "÷" "divisé par"; each parenthesis said where it
// opens and where it closes ("ouvrez la parenthèse", "fermez la parenthèse", between pauses),
// and the product a parenthesis makes with what stands before it said ("3 fois, ouvrez la
// parenthèse"); a number written against the unknown set apart from it ("2x" is "2 x"). French
// words stay as they are, a hyphen inside one too ("double-clic"); so do the digits, which every
// voice reads as numbers, and the punctuation, which it reads as pauses ("..." as one full
// stop). Any other sign is said "symbole". The result holds letters, digits, blanks, hyphens
// inside words, apostrophes and the punctuation . , ; : ! ? only.
//   SpokenFrench("3(2x-5)+4(x+7)") ==
//     "3 fois, ouvrez la parenthèse, 2 x moins 5, fermez la parenthèse, plus 4 fois, ouvrez la "
//     "parenthèse, x plus 7, fermez la parenthèse"
std::string SpokenFrench(std::string_view text);

} // namespace algebrino
