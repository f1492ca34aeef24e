/*
 * Registers the router as a component, exposes its two scene references to the type registry, and
 * supplies the small conversions shared by the command table and the presenters. The conversions
 * hold no state, so they can be called in any order.
 */
#include "online/router/CommandRouter.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/serial/TypeRegistry.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/UiJsonBinder.h"

namespace mossgrove {

namespace texts = online_texts;

void CommandRouter::Reflect(engine::TypeBuilder& type) {
    // The base class registers its own fields first; without this call the router's type would
    // lack them.
    MonoBehaviour::Reflect(type);
    type.Field("controller", &CommandRouter::controller).Field("jsonBinder", &CommandRouter::jsonBinder);
}

std::optional<int> CommandRouterLambdaCache::TokenToIntLambda(const engine::Json& token) {
    return engine::AsInt(token);
}

int CommandRouterLambdaCache::EntryPointsKeyLambda(const ResultPlayerEntry& entry) { return entry.points; }

std::string CommandRouterLambdaCache::EntryStandingTextLambda(const ResultPlayerEntry& entry) {
    return FormatText(texts::kRouterStanding, {entry.id, std::to_string(entry.points)});
}

TERNWICK_COMPONENT(CommandRouter)

}  // namespace mossgrove
