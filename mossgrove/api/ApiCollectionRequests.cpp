// The registry and collection request routines, and the slot helpers of their records.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"

namespace mossgrove {

namespace texts = api_texts;
using engine::Log;
using engine::Ref;

int EquipSlotsRecord::Get(int slotType) const {
    switch (slotType) {
        case 1:
            return slot1;
        case 2:
            return slot2;
        case 3:
            return slot3;
        case 4:
            return slot4;
        case 5:
            return slot5;
        case 6:
            return slot6;
        default:
            return 0;
    }
}

bool EquipSlotsRecord::Set(int slotType, int itemId) {
    int* slots[] = {&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};
    if (!IsSlotType(slotType)) return false;
    *slots[slotType - 1] = itemId;
    return true;
}

namespace {

// The two callbacks of one request, called at most once between them. Once the calling routine has ended
// or was stopped, later answers are dropped.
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
// for it.
template <typename T>
engine::Routine AwaitOnClient(std::vector<std::string> startLines, Ref<ApiService> client,
                              MakeRequest<T> make, ApiService::SuccessCallback<T> onSuccess,
                              ApiService::ErrorCallback onError) {
    for (const std::string& line : startLines) Log::Info(line);
    auto pending = std::make_shared<Pending<T>>();
    pending->onSuccess = std::move(onSuccess);
    pending->onError = std::move(onError);
    DropWhenGone<T> guard{pending};
    if (!client) {
        pending->Fail(std::string(texts::kNoClient));
        co_return;
    }
    engine::Coroutine request = client->StartCoroutine(make(
        *client, [pending](const T& reply) { pending->Succeed(reply); },
        [pending](const std::string& error) { pending->Fail(error); }));
    co_await request;
    if (!pending->settled) pending->Fail(std::string(texts::kEndedUnanswered));
}

// The error callback behind a log line, `pattern` filled with the error.
ApiService::ErrorCallback LoggedError(std::string_view pattern, ApiService::ErrorCallback onError) {
    return [pattern = std::string(pattern), onError = std::move(onError)](const std::string& error) {
        Log::Error(FormatText(pattern, {error}));
        if (onError) onError(error);
    };
}

}  // namespace

engine::Routine ApiService::FetchAllRoutine(Ref<ApiService> client,
                                            SuccessCallback<RegistryListReply> onSuccess,
                                            ErrorCallback onError) {
    MakeRequest<RegistryListReply> make = [](ApiService& api, SuccessCallback<RegistryListReply> done,
                                             ErrorCallback failed) {
        return api.SendGet<RegistryListReply>(std::string(texts::kRegistryListPath), std::move(done),
                                              std::move(failed));
    };
    return AwaitOnClient<RegistryListReply>(
        {FormatText(texts::kRegistryListStart, {texts::kRegistryListPath})}, std::move(client),
        std::move(make), std::move(onSuccess), LoggedError(texts::kRegistryListFailed, std::move(onError)));
}

engine::Routine ApiService::FetchByIdRoutine(Ref<ApiService> client, int id,
                                             SuccessCallback<RegistryEntryReply> onSuccess,
                                             ErrorCallback onError) {
    MakeRequest<RegistryEntryReply> make = [id](ApiService& api, SuccessCallback<RegistryEntryReply> done,
                                                ErrorCallback failed) {
        return api.SendJson<RegistryEntryReply>(std::string(texts::kRegistryClaimPath), IdBody{id},
                                                std::move(done), std::move(failed));
    };
    auto logged = [onSuccess = std::move(onSuccess)](const RegistryEntryReply& reply) {
        Log::Info(FormatText(texts::kRegistryClaimReply, {JsonForLog(engine::ToJson(reply), true)}));
        if (onSuccess) onSuccess(reply);
    };
    return AwaitOnClient<RegistryEntryReply>({FormatText(texts::kRegistryClaimStart, {std::to_string(id)})},
                                             std::move(client), std::move(make), std::move(logged),
                                             LoggedError(texts::kRegistryClaimFailed, std::move(onError)));
}

engine::Routine ApiService::CollectionGridLoadRoutine(int requestNumber,
                                                      SuccessCallback<CollectionResponse> onReply,
                                                      ErrorCallback onError) {
    std::string path = FormatText(texts::kCollectionLoadPath, {std::to_string(requestNumber)});
    MakeRequest<CollectionResponse> make = [path](ApiService& api, SuccessCallback<CollectionResponse> done,
                                                  ErrorCallback failed) {
        return api.SendGet<CollectionResponse>(path, std::move(done), std::move(failed));
    };
    return AwaitOnClient<CollectionResponse>(
        {std::string(texts::kCollectionLoadStart), FormatText(texts::kCollectionLoadUrl, {path})},
        Ref<ApiService>(Instance()), std::move(make), std::move(onReply), std::move(onError));
}

engine::Routine ApiService::CollectionGridRoutine(int slotType, int itemId,
                                                  SuccessCallback<EquipResponse> onReply,
                                                  ErrorCallback onError) {
    MakeRequest<EquipResponse> make = [slotType, itemId](ApiService& api, SuccessCallback<EquipResponse> done,
                                                         ErrorCallback failed) {
        return api.SendJson<EquipResponse>(std::string(texts::kCollectionEquipPath),
                                           GridPageBody{slotType, itemId}, std::move(done),
                                           std::move(failed));
    };
    return AwaitOnClient<EquipResponse>(
        {FormatText(texts::kCollectionEquipStart, {std::to_string(itemId), std::to_string(slotType)})},
        Ref<ApiService>(Instance()), std::move(make), std::move(onReply), std::move(onError));
}

}  // namespace mossgrove
