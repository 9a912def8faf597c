// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The flow of one exercise: a new statement, then row by row until the congratulation. The row
// that "Valider" judges is told by where the button stands.

#include <array>

namespace algebrino {

inline constexpr int Row1Top = 160; // distribution
inline constexpr int Row2Top = 208; // each product reduced
inline constexpr int Row3Top = 256; // the reduced products joined
inline constexpr int Row4Top = 304; // the reduced sum
// RowTops[1..4]: where "Valider" stands for each row.
inline constexpr std::array<int, 5> RowTops{0, Row1Top, Row2Top, Row3Top, Row4Top};

} // namespace algebrino
