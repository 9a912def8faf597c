// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace algebrino {

// A colour in the $00BBGGRR encoding. Values with the high byte 0x80 name a system colour that
// the control layer resolves from the toolkit's palette.
using TColor = std::uint32_t;

inline constexpr TColor clWindow = 0x80000005; // the background of a text field

} // namespace algebrino
