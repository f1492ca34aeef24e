// The registry and collection request routines, and the slot helpers of their records.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/ApiReplyLog.h"
#include "api/ApiRequestFamily.h"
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
        // 0 also stands for an empty slot, so a caller that must tell a wrong type from an empty
        // slot has to ask IsSlotType.
        default:
            return 0;
    }
}

bool EquipSlotsRecord::Set(int slotType, int itemId) {
    // The order of the pointers is the mapping: type 3 uses index 2, which is slot3. It must agree
    // with the switch in Get.
    int* slots[] = {&slot1, &slot2, &slot3, &slot4, &slot5, &slot6};
    // Has to come before the indexing: type 0 would give index -1 and type 7 index 6, both outside
    // the array.
    if (!IsSlotType(slotType)) return false;
    *slots[slotType - 1] = itemId;
    return true;
}

using api_family::AwaitOnClient;
using api_family::LoggedError;
using api_family::MakeRequest;

// An ordinary function, not a coroutine: it puts the request together and returns the routine that
// AwaitOnClient makes. The request is a closure that is given the client and both callbacks, so it
// need not capture them. The caller's onError is wrapped by LoggedError.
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

// Sends the id as a JSON body to the registry's claim path, so it claims an entry and does not
// merely read one.
engine::Routine ApiService::FetchByIdRoutine(Ref<ApiService> client, int id,
                                             SuccessCallback<RegistryEntryReply> onSuccess,
                                             ErrorCallback onError) {
    // Takes id by value, since the parameter is gone once this function has returned its routine.
    MakeRequest<RegistryEntryReply> make = [id](ApiService& api, SuccessCallback<RegistryEntryReply> done,
                                                ErrorCallback failed) {
        return api.SendJson<RegistryEntryReply>(std::string(texts::kRegistryClaimPath), IdBody{id},
                                                std::move(done), std::move(failed));
    };
    // Logs the reply with secret members masked, then passes it on; an empty onSuccess is allowed.
    // reply.success is not examined, so a refusal sent as a normal reply reaches onSuccess too.
    auto logged = [onSuccess = std::move(onSuccess)](const RegistryEntryReply& reply) {
        Log::Info(FormatText(texts::kRegistryClaimReply, {JsonForLog(engine::ToJson(reply), true)}));
        if (onSuccess) onSuccess(reply);
    };
    return AwaitOnClient<RegistryEntryReply>({FormatText(texts::kRegistryClaimStart, {std::to_string(id)})},
                                             std::move(client), std::move(make), std::move(logged),
                                             LoggedError(texts::kRegistryClaimFailed, std::move(onError)));
}

// Works on the current Instance() where the registry routines take the client from the caller, and
// passes onError on without the LoggedError wrapping.
engine::Routine ApiService::CollectionGridLoadRoutine(int requestNumber,
                                                      SuccessCallback<CollectionResponse> onReply,
                                                      ErrorCallback onError) {
    std::string path = FormatText(texts::kCollectionLoadPath, {std::to_string(requestNumber)});
    // Copies path into the closure, because the log line below still needs it; moving it would
    // leave that line without its address.
    MakeRequest<CollectionResponse> make = [path](ApiService& api, SuccessCallback<CollectionResponse> done,
                                                  ErrorCallback failed) {
        return api.SendGet<CollectionResponse>(path, std::move(done), std::move(failed));
    };
    return AwaitOnClient<CollectionResponse>(
        {std::string(texts::kCollectionLoadStart), FormatText(texts::kCollectionLoadUrl, {path})},
        Ref<ApiService>(Instance()), std::move(make), std::move(onReply), std::move(onError));
}

// Asks the service to put itemId into slotType. The result is only reported through onReply; no
// local EquipSlotsRecord is changed here.
engine::Routine ApiService::CollectionGridRoutine(int slotType, int itemId,
                                                  SuccessCallback<EquipResponse> onReply,
                                                  ErrorCallback onError) {
    MakeRequest<EquipResponse> make = [slotType, itemId](ApiService& api, SuccessCallback<EquipResponse> done,
                                                         ErrorCallback failed) {
        // The body takes the slot type first, while the start text below takes the item id first.
        // Both are plain integers, so a swap would still compile.
        return api.SendJson<EquipResponse>(std::string(texts::kCollectionEquipPath),
                                           GridPageBody{slotType, itemId}, std::move(done),
                                           std::move(failed));
    };
    return AwaitOnClient<EquipResponse>(
        {FormatText(texts::kCollectionEquipStart, {std::to_string(itemId), std::to_string(slotType)})},
        Ref<ApiService>(Instance()), std::move(make), std::move(onReply), std::move(onError));
}

}  // namespace mossgrove
