#pragma once
// An in-place shuffle for any element type.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/runtime/Random.h"

namespace mossgrove {

// Shuffles `list` in place, every order equally likely (Fisher-Yates on the engine's random generator).
template <typename T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t n = list.size(); n-- > 1;) {
        auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n) + 1));
        std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(n),
                       list.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace mossgrove
