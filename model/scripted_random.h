#pragma once

#include "model/exercise.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace algebrino {

// A random source for tests: plays back a script of (n, value) pairs and refuses any call whose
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

} // namespace algebrino
