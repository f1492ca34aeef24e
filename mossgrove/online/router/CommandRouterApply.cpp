/*
 * Carries a received round state through to the scene. StartRoomStep reads the record and hands it
 * to a routine, which waits, runs the presenters and then the commands, and finally opens the
 * controller's command table. The routine owns the state but holds the router only through a Ref,
 * which it tests again after the wait and after each presenter and command. The table is marked
 * ready last, so commands queued meanwhile run after those of the state.
 */
#include <exception>
#include <string>
#include <utility>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Json;
using engine::Log;

namespace {

// The presenters, in the order the state shows them.
constexpr void (CommandRouter::*kPresenters[])(const std::vector<ResultPlayerEntry>&) = {
    &CommandRouter::HighlightEntryCells, &CommandRouter::ShowStandings,   &CommandRouter::RevealCellPopups,
    &CommandRouter::SlideEntryCells,     &CommandRouter::SlideListedCells, &CommandRouter::ShowEntryItems,
};

// One command of the list: an object with a text key; an empty key is skipped without a word.
void RunCommand(CommandRouter& router, const Json& command) {
    if (!command.is_object()) return Log::Warning(texts::kRouterCommandNotObject, &router);
    const auto key = command.find(texts::kCommandName);
    // A missing or null key is passed over silently like an empty one, while a key of another
    // kind, such as a number, gets a warning.
    if (key == command.end() || key->is_null()) return;
    if (!key->is_string()) return Log::Warning(texts::kRouterKeyNotText, &router);
    const std::string& name = key->get_ref<const std::string&>();
    if (name.empty()) return;
    const auto argument = command.find(texts::kCommandArgs);
    // Absent arguments become a null value, which actions that need an argument report as missing.
    router.Run(name, argument != command.end() ? *argument : Json());
}

}  // namespace

void CommandRouter::StartRoomStep(const Json& room) {
    if (!room.is_object()) return Log::Warning(texts::kRouterStateNotObject, this);
    RoundStateRecord state;
    // A record that does not read fully is only warned about; the routine still starts with
    // whatever the state holds.
    if (const auto read = engine::FromJson(room, state); !read.ok())
        Log::Warning(FormatText(texts::kRouterStateUnread, {read.ErrorText()}), this);
    Log::Info(FormatText(texts::kRouterStateReceived,
                         {std::to_string(state.players.size()),
                          std::to_string(state.commands ? state.commands->size() : 0)}),
              this);
    StartCoroutine(CreateApplyRoutine(engine::Ref<CommandRouter>(this), std::move(state)));
}

engine::Routine CommandRouter::CreateApplyRoutine(engine::Ref<CommandRouter> router, RoundStateRecord state) {
    co_await engine::WaitForSeconds{kApplyDelaySeconds};
    // The router may have been destroyed during the wait, so the reference below is taken only
    // after this test.
    if (!router) co_return;
    CommandRouter& self = *router;

    if (UiEffects* effects = UiEffects::Instance())
        effects->HideOverlayObject();
    else
        Log::Warning(texts::kRouterNoEffects, &self);
    OnlineGameController* controller = self.controller.Get();
    if (controller && controller->boardObject) controller->boardObject->SetActive(true);

    // A presenter that throws ends only itself; the commands still run.
    for (auto presenter : kPresenters) {
        try {
            (self.*presenter)(state.players);
        } catch (const std::exception& failure) {
            Log::Error(FormatText(texts::kRouterActionFailed, {"presenter", failure.what()}), &self);
        }
        if (!router) co_return;
    }

    // Only an absent list is warned about; an empty one counts as zero commands.
    if (!state.commands) Log::Warning(texts::kRouterNoCommandList, &self);
    const std::size_t commands = state.commands ? state.commands->size() : 0;
    for (std::size_t i = 0; i < commands; ++i) {
        RunCommand(self, (*state.commands)[i]);
        if (!router) co_return;  // an action may end the router's scene
    }
    Log::Info(FormatText(texts::kRouterStateApplied, {std::to_string(state.players.size()), std::to_string(commands)}),
              &self);

    // The table is ready: commands held back meanwhile run now, in arrival order.
    controller = self.controller.Get();
    // The controller is fetched again because a presenter or command may have changed or ended it
    // since the first look.
    if (!controller) {
        Log::Warning(texts::kRouterNoControllerToMark, &self);
        co_return;
    }
    // Set before draining, so that code run by a queued command already finds the table marked
    // ready.
    controller->commandTableReady = true;
    controller->DrainCommandQueue();
}

}  // namespace mossgrove
