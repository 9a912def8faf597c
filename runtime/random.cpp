// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/random.h"

#include <chrono>

namespace algebrino {

ClockRandomSource::ClockRandomSource()
    : generator_(
          static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

int ClockRandomSource::Next(int n)
{
    // uniform_int_distribution rejects rather than folds, so every value is equally likely.
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

} // namespace algebrino
