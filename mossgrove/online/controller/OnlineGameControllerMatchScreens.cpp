/*
 * Lists some of the controller's match-screen fields for the type registry and passes a helper
 * confirmation on to the round-state view. The payload is unpacked here into a success flag, a
 * kind and a data object. The kind alone decides which of the view's four helper methods gets the
 * other two.
 */
#include "online/controller/OnlineGameController.h"

#include "core/NamedCounters.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "match/RoundStateView.h"
#include "ui/room/RoomPlayersView.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

void OnlineGameController::ReflectMatchScreens(engine::TypeBuilder& type) {
    using C = OnlineGameController;
    type.Field("inputArea", &C::inputArea)
        .Field("inputGroup", &C::inputGroup)
        .Field("choicesBoard", &C::choicesBoard)
        .Field("percentPanel", &C::percentPanel)
        .Field("turnIndicator", &C::turnIndicator)
        .Field("turnAnimatedPanel", &C::turnAnimatedPanel);
}

// The helper event as the round-state view plays it out; the controller's event table hands it the
// server's payload on the main thread.
void OnlineGameController::ApplyHelperConfirmation(const engine::Json& event) {
    namespace texts = match_texts;
    RoundStateView* view = RoundStateView::Instance();
    if (!view) return engine::Log::Warning(texts::kHelperNoView);
    const bool succeeded = engine::GetBool(event, texts::kHelperConfirmSuccessKey, false);
    const std::string kind = engine::GetString(event, texts::kHelperConfirmKindKey);
    // The order of these tests matters: the key is looked up only once the event is known to be an
    // object that has it. Data of another type, such as a list or a string, counts as missing.
    const bool hasData = event.is_object() && event.contains(texts::kHelperConfirmDataKey) &&
                         event[std::string(texts::kHelperConfirmDataKey)].is_object();
    if (!hasData) return engine::Log::Error(texts::kHelperNoData, view);
    const engine::Json& data = event[std::string(texts::kHelperConfirmDataKey)];
    if (kind == core_texts::kNamedCounterKey1) return view->ApplyHelper1(succeeded, data);
    if (kind == core_texts::kNamedCounterKey2) return view->ApplyHelper2(succeeded, data);
    if (kind == core_texts::kNamedCounterKey3) return view->ApplyHelper3(succeeded, data);
    if (kind == core_texts::kNamedCounterKey4) return view->ApplyHelper4(succeeded, data);
    // A kind that matches none of the four keys changes nothing in the view. Only its first 40
    // characters are logged, which bounds the line however long the payload's text is.
    engine::Log::Warning(FormatText(texts::kHelperUnknownKind, {kind.substr(0, 40)}), view);
}

}  // namespace mossgrove
