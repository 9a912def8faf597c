// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of mathematics as a screen reader should say them, in UTF-8. Screen readers say "-"
// after a letter as a hyphen or not at all, never "moins"; the minus sign U+2212 they say
// "moins". Every edition of the program writes what it announces through SpokenMath.

#include <string>
#include <string_view>

namespace algebrino {

// The text with every "-" that is a minus written as U+2212. A "-" between two runs of letters,
// neither of them the unknown x (or X) standing alone, joins a French word ("double-clic",
// "a-t-il", "vas-y") and stays. Letters: ASCII letters and the Latin letters with accents.
std::string SpokenMath(std::string_view text);

// The way back: every U+2212 written "-", as the rules read it.
std::string WrittenMath(std::string_view text);

} // namespace algebrino
