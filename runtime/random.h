// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace algebrino {

// R(n): an integer uniform over 0..n-1. Passed in, so that tests can script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Next(int n) = 0;
};

// The program's generator, seeded once from the clock when it is made.
class ClockRandomSource final : public RandomSource {
public:
    ClockRandomSource();
    int Next(int n) override;

private:
    std::mt19937 generator_;
};

// A generator that gives the same draws for the same seed on every system and with every
// standard library: the teacher's sheets are drawn again from their number.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed);
    int Next(int n) override;

private:
    std::mt19937 generator_; // its output is fixed by the C++ standard, unlike the distributions'
};

} // namespace algebrino
