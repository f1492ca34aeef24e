/*
 * Maps each command key to the code that carries it out and runs one command at a time. Run looks
 * the key up in a constant table and calls the row's function, which checks the argument, fetches
 * the controller and then either calls a method or starts a routine. Three templates cover the
 * rows that only pass an object on, and the other rows have functions of their own. A bad argument
 * or a missing reference ends the action with a log line, while exceptions are caught in Run.
 */
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "online/router/CommandRouter.h"
#include "ui/effects/UiJsonBinder.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/scene/CoroutineHost.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Json;
using engine::Log;

namespace {

using Action = CommandRouter::Action;

// Argument texts in warnings are cut short: the argument is the server's.
constexpr std::size_t kLoggedArgumentChars = 200;

// The text cut to kLoggedArgumentChars bytes, never inside a UTF-8 sequence.
std::string Clipped(std::string_view text) {
    // Returning short texts whole also guarantees that text[cut] below exists, since the text is
    // then at least 201 bytes long.
    if (text.size() <= kLoggedArgumentChars) return std::string(text);
    // text[cut] is the first byte dropped. While it is a UTF-8 continuation byte the cut moves
    // back, so a character goes as a whole: for a three-byte character at bytes 199 to 201 the cut
    // moves from 200 to 199 and 199 bytes remain.
    std::size_t cut = kLoggedArgumentChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut));
}

// The whole argument is written out before the cut, so the limit shortens the log line but not the
// work of producing it.
std::string Shown(const Json& argument) { return Clipped(engine::Dump(argument)); }

// Callers must test the result and return quietly on null, because the warning has already been
// written here.
OnlineGameController* ControllerFor(CommandRouter& router, std::string_view key) {
    OnlineGameController* controller = router.controller.Get();
    if (!controller) Log::Warning(FormatText(texts::kRouterNoController, {key}), &router);
    return controller;
}

// The argument when it is an object; otherwise one warning and null.
const Json* ObjectArgument(CommandRouter& router, std::string_view key, const Json& argument) {
    if (argument.is_object()) return &argument;
    // A command without an argument reaches the actions as a null value, so null is reported as
    // missing and any other non-object as the wrong kind.
    Log::Warning(FormatText(argument.is_null() ? texts::kRouterNoArgument : texts::kRouterNotObject, {key}),
                 &router);
    return nullptr;
}

// An action that hands the object argument to a controller method.
template <std::string_view const& Key, void (OnlineGameController::*Method)(const Json&)>
void WithObject(CommandRouter& router, const Json& argument) {
    // The argument is checked first and the controller is fetched only if it passes, so a command
    // that fails on both counts still logs a single warning.
    const Json* object = ObjectArgument(router, Key, argument);
    OnlineGameController* controller = object ? ControllerFor(router, Key) : nullptr;
    if (controller) (controller->*Method)(*object);
}

// The same for the turn starts, which the table runs with their flag set.
template <std::string_view const& Key, void (OnlineGameController::*Method)(const Json&, bool)>
void WithObjectAndFlag(CommandRouter& router, const Json& argument) {
    const Json* object = ObjectArgument(router, Key, argument);
    OnlineGameController* controller = object ? ControllerFor(router, Key) : nullptr;
    if (controller) (controller->*Method)(*object, true);
}

// An action that starts a controller routine over the object argument on the router.
template <std::string_view const& Key, engine::Routine (OnlineGameController::*Factory)(Json)>
void StartWithObject(CommandRouter& router, const Json& argument) {
    const Json* object = ObjectArgument(router, Key, argument);
    OnlineGameController* controller = object ? ControllerFor(router, Key) : nullptr;
    // The factory takes its Json by value, so the routine has its own copy and does not depend on
    // the command list once the action has returned.
    if (controller) router.StartCoroutine((controller->*Factory)(*object));
}

void Snapshot(CommandRouter& router, const Json&) {
    OnlineGameController* controller = ControllerFor(router, texts::kRouterKeySnapshot);
    if (!controller) return;
    // Checked before the capture, so without a snapshot object neither the capture nor the routine
    // happens.
    LayoutSnapshot* snapshot = controller->layoutSnapshot.Get();
    if (!snapshot) return Log::Error(texts::kRouterNoSnapshot, &router);
    controller->CaptureLayoutOnce();
    router.StartCoroutine(snapshot->CreateTargetRoutine(false));
}

// Accepts the number bare or inside an object under kRouterNumberIdKey: 5, 5.0 and an object
// holding 5 there all give 5. The text "5" gives no number and ends in a warning that quotes the
// clipped argument.
void NumberStep(CommandRouter& router, const Json& argument) {
    constexpr std::string_view key = texts::kRouterKeyNumberStep;
    if (argument.is_null()) return Log::Warning(FormatText(texts::kRouterNoArgument, {key}), &router);
    std::optional<int> number = CommandRouterLambdaCache::TokenToIntLambda(argument);
    if (!number && argument.is_object()) {
        const auto id = argument.find(texts::kRouterNumberIdKey);
        if (id != argument.end()) number = CommandRouterLambdaCache::TokenToIntLambda(*id);
    }
    if (!number) return Log::Warning(FormatText(texts::kRouterNoNumber, {key, Shown(argument)}), &router);
    // Zero is a valid number that asks for no step, so it ends here without a warning and before
    // the controller or host is needed.
    if (*number == 0) return;
    OnlineGameController* controller = ControllerFor(router, key);
    if (!controller) return;
    // This routine runs on the shared coroutine host, not on the router as the other routines
    // started here do, so the host must exist as well as the controller.
    CoroutineHost* host = CoroutineHost::Instance();
    if (!host) return Log::Warning(FormatText(texts::kRouterNoHost, {key}), &router);
    host->Run(controller->CreateNumberStepRoutine(*number));
}

// Reads the whole list before colouring anything. For [1, "x", 3] the warning names index 1 and no
// image changes, not even the first. An empty array passes and colours nothing.
void Parts(CommandRouter& router, const Json& argument) {
    constexpr std::string_view key = texts::kRouterKeyParts;
    if (!argument.is_array()) return Log::Warning(FormatText(texts::kRouterNotArray, {key}), &router);
    std::vector<int> numbers;
    numbers.reserve(argument.size());
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const std::optional<int> number = CommandRouterLambdaCache::TokenToIntLambda(argument[i]);
        if (!number) return Log::Warning(FormatText(texts::kRouterBadPart, {key, std::to_string(i)}), &router);
        numbers.push_back(*number);
    }
    router.ShowPartsList(numbers);
}

void InfoPanel(CommandRouter& router, const Json&) {
    if (OnlineGameController* controller = ControllerFor(router, texts::kRouterKeyInfoPanel))
        controller->SlideInfoPanelAside();
}

void Record(CommandRouter& router, const Json& argument) {
    constexpr std::string_view key = texts::kRouterKeyRecord;
    const Json* record = ObjectArgument(router, key, argument);
    OnlineGameController* controller = record ? ControllerFor(router, key) : nullptr;
    if (controller) router.StartCoroutine(controller->CreateMatchSummaryRoutine(*record));
}

void Binder(CommandRouter& router, const Json& argument) {
    constexpr std::string_view key = texts::kRouterKeyBinder;
    OnlineGameController* controller = ControllerFor(router, key);
    if (!controller) return;
    // Comes before the argument and binder checks, so the info panel moves aside even when the
    // argument is not an array and nothing is applied.
    controller->SlideInfoPanelAside();
    if (!argument.is_array()) return Log::Warning(FormatText(texts::kRouterNotArray, {key}), &router);
    UiJsonBinder* binder = router.jsonBinder.Get();
    if (!binder) return Log::Warning(FormatText(texts::kRouterNoBinder, {key}), &router);
    binder->StartApplyJsonWithFade(argument);
}

using C = OnlineGameController;

// clang-format off
constexpr std::array<Action, CommandRouter::kActionCount> kActions{{
    {texts::kRouterKeySnapshot, &Snapshot},
    {texts::kRouterKeyNumberStep, &NumberStep},
    {texts::kRouterKeyParts, &Parts},
    {texts::kRouterKeyInfoPanel, &InfoPanel},
    {texts::kRouterKeyResultMode2, &WithObject<texts::kRouterKeyResultMode2, &C::ApplyMatchResultMode2>},
    {texts::kRouterKeyRevealThree, &StartWithObject<texts::kRouterKeyRevealThree, &C::CreateScoreRevealRoutine3>},
    {texts::kRouterKeyMatchEnd, &WithObject<texts::kRouterKeyMatchEnd, &C::ApplyMatchEnd>},
    {texts::kRouterKeyTurnStart, &WithObjectAndFlag<texts::kRouterKeyTurnStart, &C::ApplyTurnStart>},
    {texts::kRouterKeyTurnStartAlt, &WithObjectAndFlag<texts::kRouterKeyTurnStartAlt, &C::ApplyTurnStartAlt>},
    {texts::kRouterKeyResultMode1, &WithObject<texts::kRouterKeyResultMode1, &C::ApplyMatchResultMode1>},
    {texts::kRouterKeyCellResult, &StartWithObject<texts::kRouterKeyCellResult, &C::CreateCellResultRoutine>},
    {texts::kRouterKeyRevealTwo, &StartWithObject<texts::kRouterKeyRevealTwo, &C::CreateScoreRevealRoutine>},
    {texts::kRouterKeyTurnResult, &WithObject<texts::kRouterKeyTurnResult, &C::ApplyTurnResult>},
    {texts::kRouterKeyHelperUse, &WithObject<texts::kRouterKeyHelperUse, &C::ApplyHelperUse>},
    {texts::kRouterKeyRecord, &Record},
    {texts::kRouterKeyBinder, &Binder},
}};
// clang-format on

constexpr bool KeysDistinct() {
    // Compares each pair once, 120 pairs for sixteen rows, and does so at compile time, so it
    // costs nothing when the game runs.
    for (std::size_t i = 0; i < kActions.size(); ++i)
        for (std::size_t j = i + 1; j < kActions.size(); ++j)
            if (kActions[i].key == kActions[j].key) return false;
    return true;
}
// Find returns the first match, so a second row with the same key could not be reached; this turns
// such a row into a build error.
static_assert(KeysDistinct(), "every command key of the router's table is distinct");

}  // namespace

std::span<const CommandRouter::Action> CommandRouter::Actions() { return kActions; }

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// does not own it. The comparison is exact, including case.
const CommandRouter::Action* CommandRouter::Find(std::string_view key) {
    const auto found = std::ranges::find(kActions, key, &Action::key);
    return found == kActions.end() ? nullptr : &*found;
}

// True means that the action returned without throwing, not that it had an effect: an action that
// only warned about its argument also gives true, and a started routine may still be running.
bool CommandRouter::Run(std::string_view key, const Json& argument) {
    const Action* action = Find(key);
    if (!action) {
        // Only an unknown key is clipped, because its length is up to the sender; a key that was
        // found equals one of the table's own.
        Log::Warning(FormatText(texts::kRouterUnknownKey, {Clipped(key)}), this);
        return false;
    }
    Log::Info(FormatText(texts::kRouterRunning, {key}), this);
    try {
        action->run(*this, argument);
        return true;
    } catch (const std::exception& failure) {
        Log::Error(FormatText(texts::kRouterActionFailed, {key, failure.what()}), this);
    } catch (...) {
        Log::Error(FormatText(texts::kRouterActionFailed, {key, "?"}), this);
    }
    return false;
}

}  // namespace mossgrove
