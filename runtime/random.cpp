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

SeededRandomSource::SeededRandomSource(std::uint32_t seed) : generator_(seed) {}

int SeededRandomSource::Next(int n)
{
    // Rejection of the top values that would make some remainders more likely than others.
    const std::uint64_t range = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = range - range % static_cast<std::uint64_t>(n);
    std::uint64_t value = 0;
    do
        value = generator_();
    while (value >= limit);
    return static_cast<int>(value % static_cast<std::uint64_t>(n));
}

} // namespace algebrino
