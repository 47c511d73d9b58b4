#pragma once
// Random picks of distinct elements, from the game's own shared generator (made on first use and
// kept for the run: plat::GameRandom).
#include <vector>

#include "platform/core/random.hpp"

class RandomTools {
public:
    // num_values distinct elements in random order, by a partial shuffle of positions; at most
    // length - 1 of them (a request for all, or more, picks length - 1).
    template <class T> static std::vector<T> PickRandom(const std::vector<T>& values, int num_values) {
        std::vector<T> result;
        const int length = static_cast<int>(values.size());
        const int n = num_values < length ? num_values : length - 1;
        std::vector<int> positions(values.size());
        for (int i = 0; i < length; ++i) positions[static_cast<size_t>(i)] = i;
        for (int k = 0; k < n; ++k) {
            const int a = Rand().Next(k, length);
            std::swap(positions[static_cast<size_t>(k)], positions[static_cast<size_t>(a)]);
            result.push_back(values[static_cast<size_t>(positions[static_cast<size_t>(k)])]);
        }
        return result;
    }

    // One element, each with equal chance (the list must not be empty).
    template <class T> static T PickRandom(const std::vector<T>& values) {
        return values[static_cast<size_t>(Rand().Next(0, static_cast<int>(values.size())))];
    }

    static plat::IntGenerator& Rand() { return plat::GameRandom::Shared(); }
};
