// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/sysutils.h"

#include <cstdint>
#include <string_view>

namespace algebrino {

// The current level: one unsigned byte. Only two of its properties matter, and both are read
// unsigned: its parity (odd: positive numbers only) and whether it is above 2 (two products).
using LevelValue = std::uint8_t;

inline constexpr LevelValue StartLevel = 1;

constexpr bool PositiveOnly(LevelValue level)
{
    return level % 2u == 1u;
}
constexpr bool HasTwoProducts(LevelValue level)
{
    return level > 2u;
}

// The level that the level box's text selects: 1 for an empty text, otherwise the low eight
// bits of the number, taken unsigned ("256" gives 0, "-1" gives 255). Raises EConvertError
// for a text that is not a number.
LevelValue LevelFromText(std::string_view text);

} // namespace algebrino
