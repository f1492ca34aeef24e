#pragma once
// Code that runs once each time a runtime starts, before the first scene loads (the game's start-up hooks).
//
//   TERNWICK_ON_RUNTIME_START(CreateDispatcherHost)   // in one .cpp; the function takes no arguments
#include <functional>

namespace engine {

class StartupHooks {
public:
    // Registers a hook; hooks run in registration order. Returns true so it can initialise a static.
    static bool Register(void (*hook)());
    // Runs every hook; the runtime calls this when it starts.
    static void RunAll();
};

#define TERNWICK_HOOK_CONCAT_INNER(a, b) a##b
#define TERNWICK_HOOK_CONCAT(a, b) TERNWICK_HOOK_CONCAT_INNER(a, b)
#define TERNWICK_ON_RUNTIME_START(function)                                            \
    [[maybe_unused]] static const bool TERNWICK_HOOK_CONCAT(ternwickHook_, __LINE__) = \
        ::engine::StartupHooks::Register(&function);

}  // namespace engine
