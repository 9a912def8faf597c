// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise.h"

#include <string>

namespace algebrino {

// The texts of the exercise contain only digits, "-", "+", "x", "(" and ")": never a blank.
// The checks build their expected answers with these same formatters.

// A monomial c·x at its full value: x for 1, -x for -1, 0x for 0, otherwise the number then x.
// With withPlus, a positive monomial gets a leading "+" (it follows another term).
std::string MonomialText(long long coefficient, bool withPlus);

// One product as the statement writes it: 3(2x-5), -2(-x+4), 4(5-2x).
std::string ProductText(int factor, int first, int second, bool xFirst);

// The statement: the first product, then above level 2 the second one, joined by "+" when its
// factor is positive (a negative factor brings its own "-").
std::string StatementText(const Exercise& exercise, LevelValue level);

} // namespace algebrino
