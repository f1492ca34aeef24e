#pragma once
// The engine's random numbers: one seedable generator for the main thread (xorshift128).
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // An int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float value();
    // `count` bytes from the system's cryptographic source, for secrets (sign-in state, PKCE verifiers);
    // not touched by InitState. Throws std::runtime_error when the source cannot give them.
    static std::string SecureBytes(std::size_t count);
};

}  // namespace engine
