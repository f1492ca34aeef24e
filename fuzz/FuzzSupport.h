#pragma once
// What every fuzz target shares: the engine's log kept quiet (a bad input is logged by design, and writing
// each line would slow the fuzzer down), and the input as text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/runtime/Log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
