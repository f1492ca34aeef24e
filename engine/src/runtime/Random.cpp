/*
 * Provides a repeatable xorshift generator for ordinary random numbers, where equal seeds give
 * equal sequences, and separate OpenSSL bytes that do not depend on the seed.
 */
#include "engine/runtime/Random.h"

#include <openssl/rand.h>

#include <chrono>
#include <stdexcept>

namespace engine {

namespace {
struct State {
    std::uint32_t x, y, z, w;
};
State Seeded(std::uint32_t seed) {
    // The generator's usual seeding: a linear congruential spread of the seed over the four words.
    State s;
    s.x = seed;
    // The added 1 keeps the state from being all zero, where xorshift would stay stuck: seed 0
    // gives y = 1.
    s.y = s.x * 1812433253u + 1;
    s.z = s.y * 1812433253u + 1;
    s.w = s.z * 1812433253u + 1;
    return s;
}
State& Generator() {
    static State state =
        Seeded(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}
std::uint32_t Next() {
    State& s = Generator();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator() = Seeded(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Taken in 64 bits because the span can exceed an int. Range(-2, 3) has span 5, so a draw of
    // 12 gives 12 % 5 = 2 and returns 0.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::value() {
    // Keeps 23 bits and divides by their maximum, so both 0 and 1 can occur.
    return static_cast<float>(Next() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

std::string Random::SecureBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("no secure random bytes");
    return bytes;
}

}  // namespace engine
