// SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/random.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace algebrino {

// Random sources for tests and benchmarks.

// Plays back a script of (n, value) pairs and refuses any call whose
// n differs from the script's, so a test proves the order of the draws, not only their values.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<std::pair<int, int>> script) : script_(script) {}
    explicit ScriptedRandom(const std::vector<std::pair<int, int>>& script) : script_(script.begin(), script.end()) {}

    int Next(int n) override
    {
        if (script_.empty())
            throw std::logic_error("draw R(" + std::to_string(n) + ") beyond the script");
        const auto [expected, value] = script_.front();
        if (n != expected)
            throw std::logic_error("draw R(" + std::to_string(n) + ") where the script has R(" +
                                   std::to_string(expected) + ")");
        script_.pop_front();
        return value;
    }

    bool Finished() const { return script_.empty(); }

private:
    std::deque<std::pair<int, int>> script_;
};

// A seeded generator with the program's own bias-free mapping: many draws, always the same.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}
    int Next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

private:
    std::mt19937 generator_;
};

// The draws that make 3(2x-5)-4(x+7) at level 4, shared by the window's tests and benchmarks.
inline const std::vector<std::pair<int, int>> Level4Draws{{11, 2}, {2, 1}, {11, 1}, {2, 1}, {11, 4}, {2, 0}, {2, 0},
                                                          {11, 3}, {2, 0}, {11, 0}, {2, 1}, {11, 6}, {2, 1}, {2, 0}};

} // namespace algebrino
