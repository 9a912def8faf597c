// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/level.h"

namespace algebrino {

LevelValue LevelFromText(std::string_view text)
{
    if (text.empty())
        return StartLevel;
    // The low eight bits, unsigned: conversion to an unsigned type is modulo 256.
    return static_cast<LevelValue>(static_cast<std::uint32_t>(StrToInt(text)));
}

} // namespace algebrino
