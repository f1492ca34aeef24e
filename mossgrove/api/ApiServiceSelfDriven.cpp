// Requests that read their own replies: the player list, the feed entries and the session continuation after a
// socket event. They share the request core's headers, time-outs and single refresh-and-resend on a 401.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "online/controller/OnlineGameController.h"

namespace mossgrove {

using engine::Log;
using engine::Ref;
namespace texts = api_texts;

namespace {

// The start and address lines, written when the routine runs rather than when it is made.
engine::Routine Logged(std::string_view startLine, std::string_view path, engine::Routine request) {
    Log::Info(startLine);
    Log::Info(FormatText(texts::kSelfDrivenUrl, {ApiService::BuildUrl(path)}));
    co_await std::move(request);
}

// Every failure is logged here once, then handed on.
ApiService::ErrorCallback LoggedFailure(ApiService::ErrorCallback onError) {
    return [onError = std::move(onError)](const std::string& error) {
        Log::Error(FormatText(texts::kSelfDrivenFailed, {error}));
        if (onError) onError(error);
    };
}

}  // namespace

engine::Routine ApiService::PlayerListQueryRoutine(SuccessCallback<std::vector<PlayerSummary>> onSuccess,
                                                   ErrorCallback onError) {
    ReplyReader read = [onSuccess = std::move(onSuccess)](std::string_view text,
                                                          std::string& error) -> std::function<void()> {
        engine::ParseResult parsed = engine::TryParse(text);
        if (!parsed.ok()) {
            error = std::move(parsed.error);
            return {};
        }
        if (!parsed.value.is_array()) {
            error = FormatText(texts::kPlayerListNotArray, {parsed.value.type_name()});
            return {};
        }
        auto list = std::make_shared<std::vector<PlayerSummary>>();
        for (const engine::Json& entry : parsed.value) {
            PlayerSummary& summary = list->emplace_back();
            if (engine::JsonReadResult member = engine::FromJson(entry, summary); !member.ok())
                WarnMembersIgnored(member);
            summary.BuildEscaped();
        }
        return [onSuccess, list] {
            if (onSuccess) onSuccess(*list);
        };
    };
    return Logged(texts::kPlayerListStart, texts::kPlayerListPath,
                  Create(Transport::Get, std::string(texts::kPlayerListPath), {}, {}, std::move(read),
                         LoggedFailure(std::move(onError))));
}

engine::Routine ApiService::AuthorizedQueryRoutine(SuccessCallback<AuthorizedQueryReply> onSuccess,
                                                   ErrorCallback onError) {
    return Logged(texts::kAuthorizedQueryStart, texts::kAuthorizedQueryPath,
                  Create(Transport::Get, std::string(texts::kAuthorizedQueryPath), {}, {},
                         ReaderFor<AuthorizedQueryReply>(std::move(onSuccess)), LoggedFailure(std::move(onError)),
                         texts::kAuthorizedQueryUnauthorized));
}

engine::Routine ApiService::SocketContinuationRoutine(Ref<OnlineGameController> controller, std::string text,
                                                      SuccessCallback<SessionContinuationReply> onSuccess,
                                                      ErrorCallback onError, int start) {
    engine::WebForm form;
    form.AddField(std::string(texts::kSocketContinuationField), text);
    // The record is applied on the next frame, outside the request's callback, and then the caller hears.
    SuccessCallback<SessionContinuationReply> apply = [controller, onSuccess = std::move(onSuccess),
                                                       start](const SessionContinuationReply& reply) {
        MainThreadDispatcher::Enqueue([controller, onSuccess, start, reply] {
            if (OnlineGameController* target = controller.Get()) target->ApplySessionPayloadFrom(reply.session, start);
            if (onSuccess) onSuccess(reply);
        });
    };
    return Logged(texts::kSocketContinuationStart, texts::kSocketContinuationPath,
                  Create(Transport::AuthorizedForm, std::string(texts::kSocketContinuationPath), {}, std::move(form),
                         ReaderFor<SessionContinuationReply>(std::move(apply)), LoggedFailure(std::move(onError))));
}

}  // namespace mossgrove
