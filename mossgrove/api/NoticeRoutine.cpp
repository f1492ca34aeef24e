/*
 * Sends the notice request with an empty JSON object as its body, passes the reply to the caller's
 * callback, and logs a failure before handing it on.
 */
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"

namespace mossgrove {

engine::Routine ApiService::NoticeRoutine(SuccessCallback<NoticeReply> onSuccess, ErrorCallback onError) {
    engine::Log::Info(api_texts::kNoticeSending);
    ErrorCallback failed = [onError = std::move(onError)](const std::string& error) {
        engine::Log::Error(FormatText(api_texts::kNoticeFailed, {error}));
        // The caller may give no error callback; the failure is then only logged.
        if (onError) onError(error);
    };
    engine::Routine send = SendJson<NoticeReply>(std::string(api_texts::kNoticePath), engine::Json::object(),
                                                 std::move(onSuccess), std::move(failed));
    co_await std::move(send);
}

}  // namespace mossgrove
