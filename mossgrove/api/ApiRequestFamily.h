#pragma once
// The common form of the request methods (internal to the web API client's sources): a routine that logs its
// start line, runs its request as a coroutine of the service, waits for it and ends after exactly one of the
// caller's two callbacks, plus the standard success and failure handlers the methods put in front of them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/runtime/Log.h"

namespace mossgrove::api_family {

// The two callbacks of one request, called at most once between them. Once the calling routine has ended or
// was stopped, later answers are dropped.
template <typename T>
struct Pending {
    ApiService::SuccessCallback<T> onSuccess;
    ApiService::ErrorCallback onError;
    bool settled = false;
    bool dropped = false;

    void Succeed(const T& reply) {
        if (settled || dropped) return;
        settled = true;
        if (onSuccess) onSuccess(reply);
    }
    void Fail(const std::string& error) {
        if (settled || dropped) return;
        settled = true;
        if (onError) onError(error);
    }
};

template <typename T>
struct DropWhenGone {
    std::shared_ptr<Pending<T>> pending;
    ~DropWhenGone() { pending->dropped = true; }
};

template <typename T>
using MakeRequest = std::function<engine::Routine(
    ApiService& client, ApiService::SuccessCallback<T> onSuccess, ApiService::ErrorCallback onError)>;

// When run: logs `startLines`, then runs the request made by `make` as a coroutine of the client and waits
// for it. Without a client, or when the request ends unanswered, the error callback gets a fixed text.
template <typename T>
engine::Routine AwaitOnClient(std::vector<std::string> startLines, engine::Ref<ApiService> client,
                              MakeRequest<T> make, ApiService::SuccessCallback<T> onSuccess,
                              ApiService::ErrorCallback onError) {
    for (const std::string& line : startLines) engine::Log::Info(line);
    auto pending = std::make_shared<Pending<T>>();
    pending->onSuccess = std::move(onSuccess);
    pending->onError = std::move(onError);
    DropWhenGone<T> guard{pending};
    if (!client) {
        pending->Fail(std::string(api_texts::kNoClient));
        co_return;
    }
    engine::Coroutine request = client->StartCoroutine(make(
        *client, [pending](const T& reply) { pending->Succeed(reply); },
        [pending](const std::string& error) { pending->Fail(error); }));
    co_await request;
    if (!pending->settled) pending->Fail(std::string(api_texts::kEndedUnanswered));
}

// The error callback behind a log line, `pattern` filled with the error; an empty pattern leaves the logging
// to the callback.
inline ApiService::ErrorCallback LoggedError(std::string_view pattern, ApiService::ErrorCallback onError) {
    if (pattern.empty()) return onError;
    return [pattern = std::string(pattern), onError = std::move(onError)](const std::string& error) {
        engine::Log::Error(FormatText(pattern, {error}));
        if (onError) onError(error);
    };
}

// The standard success handler: the reply as indented JSON (secrets masked), then the caller's callback.
template <typename T>
ApiService::SuccessCallback<T> LoggedReply(ApiService::SuccessCallback<T> onSuccess) {
    return [onSuccess = std::move(onSuccess)](const T& reply) {
        engine::Log::Info(JsonForLog(engine::ToJson(reply), true));
        if (onSuccess) onSuccess(reply);
    };
}

// A JSON request of the catalogue: `body` to `path`, standard handlers.
template <typename T, typename Body>
engine::Routine JsonRequest(engine::Ref<ApiService> client, std::string_view startLine, std::string path,
                            Body body, std::string_view failPattern, ApiService::SuccessCallback<T> onSuccess,
                            ApiService::ErrorCallback onError) {
    MakeRequest<T> make = [path = std::move(path), body = std::move(body)](
                              ApiService& api, ApiService::SuccessCallback<T> done,
                              ApiService::ErrorCallback failed) {
        return api.SendJson<T>(path, body, std::move(done), std::move(failed));
    };
    return AwaitOnClient<T>({std::string(startLine)}, std::move(client), std::move(make),
                            LoggedReply<T>(std::move(onSuccess)), LoggedError(failPattern, std::move(onError)));
}

// A GET request of the catalogue. `startLines` are logged first; the success callback is the caller's, so a
// method decides whether the reply is logged (LoggedReply) or forwarded as it is.
template <typename T>
engine::Routine GetRequest(engine::Ref<ApiService> client, std::vector<std::string> startLines, std::string path,
                           std::string_view failPattern, ApiService::SuccessCallback<T> onSuccess,
                           ApiService::ErrorCallback onError) {
    MakeRequest<T> make = [path = std::move(path)](ApiService& api, ApiService::SuccessCallback<T> done,
                                                   ApiService::ErrorCallback failed) {
        return api.SendGet<T>(path, std::move(done), std::move(failed));
    };
    return AwaitOnClient<T>(std::move(startLines), std::move(client), std::move(make), std::move(onSuccess),
                            LoggedError(failPattern, std::move(onError)));
}

}  // namespace mossgrove::api_family
