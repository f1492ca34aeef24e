/*
 * Keeps a list of plain functions and calls them in the order they were registered. The list is
 * created on first use and stays allocated, so neither static construction nor destruction order
 * matters to it.
 */
#include "engine/runtime/StartupHooks.h"

#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Hooks() {
    static std::vector<void (*)()>* hooks = new std::vector<void (*)()>();
    return *hooks;
}
}  // namespace

bool StartupHooks::Register(void (*hook)()) {
    Hooks().push_back(hook);
    return true;
}

void StartupHooks::RunAll() {
    for (auto hook : Hooks()) hook();
}

}  // namespace engine
