/*
 * Requests the ranked lists of one category and returns the routine of SendGet. A reply goes to
 * onReply; an error is logged with its category, and onFailure is then called without the error
 * text. Either callback may be empty.
 */
#include <string>

#include "api/ApiService.h"
#include "api/RankedListsReply.h"
#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

engine::Routine ApiService::ItemSpawnerRoutine(std::string categoryKey,
                                               std::function<void(const RankedListsReply&)> onReply,
                                               std::function<void()> onFailure) {
    // Escaping keeps a key with reserved characters in one piece: "a/b" becomes "a%2Fb". The path
    // must be built before categoryKey is moved into the error handler below.
    std::string path = std::string(ui_texts::kRankingPathPrefix) + engine::EscapeDataString(categoryKey);
    return SendGet<RankedListsReply>(
        std::move(path),
        [onReply = std::move(onReply)](const RankedListsReply& reply) {
            if (onReply) onReply(reply);
        },
        [key = std::move(categoryKey), onFailure = std::move(onFailure)](const std::string& error) {
            engine::Log::Warning(FormatText(ui_texts::kRankingFailed, {key, error}));
            if (onFailure) onFailure();
        });
}

}  // namespace mossgrove
