/*
 * Draws numbers from an engine with its default seed, so each new Dice repeats the same sequence.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

#include "platform/types.h"

/// Random numbers that are the same in every run.
class Dice {
public:
    // Both ends are included: Roll(-2, 3) adds 0 to 5 to -2. The 64 bits keep high - low + 1 from
    // overflowing, and low must not exceed high.
    int Roll(int low, int high) {
        return static_cast<int>(
            low + static_cast<std::int64_t>(engine_() % (std::int64_t{high} - low + 1)));
    }

    POINTL Point(int low, int high) { return {Roll(low, high), Roll(low, high)}; }

    template <typename T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[engine_() % choices.size()];
    }

private:
    std::mt19937 engine_;
};
