#include <string>
#include <utility>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/router/CommandRouter.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

// The command's name, or the empty text when the payload names none.
std::string CommandName(const engine::Json& payload) {
    if (!payload.is_object()) return {};
    const auto name = payload.find(texts::kCommandName);
    return name != payload.end() && name->is_string() ? name->get<std::string>() : std::string();
}

}  // namespace

void OnlineGameController::AcceptCommand(const engine::Json& payload) {
    if (commandTableReady) return DispatchCommand(payload);
    engine::Log::Info(FormatText(texts::kCommandQueued, {CommandName(payload)}), this);
    commandQueue_.push_back(payload);
}

void OnlineGameController::DispatchCommand(const engine::Json& payload) {
    if (!payload.is_object()) return engine::Log::Warning(texts::kCommandNotObject, this);
    const std::string name = CommandName(payload);
    // Every server event passes here: one that names no command is not one, and is left without a word.
    if (name.empty() || !CommandRouter::Find(name)) return;
    if (!commandRouter) return engine::Log::Warning(FormatText(texts::kNoCommandRouter, {name}), this);
    const auto args = payload.find(texts::kCommandArgs);
    commandRouter->Run(name, args != payload.end() ? *args : engine::Json());
}

void OnlineGameController::DrainCommandQueue() {
    // An action may accept further commands; they join the end of the queue and run in turn.
    while (!commandQueue_.empty()) {
        engine::Json next = std::move(commandQueue_.front());
        commandQueue_.pop_front();
        DispatchCommand(next);
    }
}

void OnlineGameController::MarkCommandTableReady() {
    commandTableReady = true;
    DrainCommandQueue();
}

}  // namespace mossgrove
