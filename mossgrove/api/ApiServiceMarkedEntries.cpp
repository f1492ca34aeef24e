#include <string>
#include <utility>

#include "api/ApiReplyLog.h"
#include "api/ApiService.h"
#include "api/ApiTexts.h"
#include "api/MarkedEntryRecords.h"
#include "api/forms/FormText.h"
#include "core/SessionDataStore.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

using engine::Log;
namespace texts = api_texts;

std::string ApiService::CollectMarkedEntries(engine::GameObject* panel) {
    std::string joined;
    engine::Transform* container = panel ? panel->transform()->Find(texts::kMarkedEntryContainer) : nullptr;
    if (!container) {
        Log::Warning(texts::kMarkedEntryNoContainer, panel);
        return joined;
    }
    bool first = true;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* entry = container->GetChild(i);
        engine::Transform* marker = entry->Find(texts::kMarkedEntryMarker);
        if (!marker) continue;
        if (marker->gameObject()->activeSelf()) {
            engine::Transform* label = entry->Find(texts::kMarkedEntryLabel);
            auto* text = label ? label->gameObject()->GetComponent<engine::TextMeshProUGUI>() : nullptr;
            if (text) {
                if (!first) joined += texts::kMarkedEntrySeparator;
                joined += forms::Trimmed(text->text());
                first = false;
            }
        }
        marker->gameObject()->SetActive(false);
    }
    return joined;
}

void ApiService::SubmitMarkedEntriesBySocket() {
    SessionDataStore* session = SessionDataStore::Instance();
    if (!session || session->entryIdText.empty()) {
        Log::Error(texts::kMarkedEntryNoSession, this);
        return;
    }
    const std::string sessionText = session->entryIdText;
    Log::Info(FormatText(texts::kMarkedEntrySession, {sessionText}), this);
    engine::Component* panel = markedEntryPanel.Get();
    if (!panel) {
        Log::Warning(texts::kMarkedEntryNoPanel, this);
        return;
    }
    panel->gameObject()->SetActive(false);
    std::string joined = CollectMarkedEntries(panel->gameObject());
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        Log::Warning(texts::kMarkedEntryNoSocket, this);
        return;
    }
    engine::Json payload = engine::Json::object();
    payload[std::string(texts::kMarkedEntrySessionMember)] = sessionText;
    payload[std::string(texts::kMarkedEntryEntriesMember)] = std::move(joined);
    socket->Emit(texts::kEvtMarkedEntries, std::move(payload));
}

void ApiService::SubmitMarkedEntriesByApi() {
    engine::GameObject* panel = markedEntryApiPanel.Get();
    if (!panel) {
        Log::Warning(texts::kMarkedEntryNoPanel, this);
        return;
    }
    panel->SetActive(false);
    MarkedEntriesBody body;
    body.entries = CollectMarkedEntries(panel);
    if (SessionDataStore* session = SessionDataStore::Instance()) body.playerNumber = session->localSeat;
    // Neither callback holds state: one pair serves every call.
    static const SuccessCallback<MarkedEntriesReply> onSuccess = [](const MarkedEntriesReply& reply) {
        Log::Info(FormatText(texts::kMarkedEntriesReplied, {reply.status, reply.message}));
    };
    static const ErrorCallback onError = [](const std::string& error) {
        Log::Error(FormatText(texts::kMarkedEntriesFailed, {error}));
    };
    ApiService* service = Instance() ? Instance() : this;
    service->StartCoroutine(
        service->SendJson<MarkedEntriesReply>(std::string(texts::kMarkedEntriesPath), body, onSuccess, onError));
}

void ApiService::RequestEntryDetails(engine::GameObject* entry) {
    if (!entry) {
        Log::Warning(texts::kEntryDetailsNoEntry, this);
        return;
    }
    const int number = entry->transform()->GetSiblingIndex() + 1;
    engine::Ref<engine::GameObject> placeholder;
    UiEffects* effects = UiEffects::Instance();
    engine::Transform* slot =
        entryDetailsContent ? entryDetailsContent->transform()->Find(texts::kEntryDetailsSlot) : nullptr;
    if (slot && effects && effects->rowPrefab) placeholder = engine::Instantiate(effects->rowPrefab.Get(), slot);
    auto dropPlaceholder = [placeholder] {
        if (engine::GameObject* row = placeholder.Get()) engine::Object::Destroy(row);
    };
    engine::Ref<ApiService> self(this);
    StartCoroutine(SendGet<EntryDetailsReply>(
        FormatText(texts::kEntryDetailsPath, {std::to_string(number)}),
        [self, dropPlaceholder, number](const EntryDetailsReply& reply) {
            dropPlaceholder();
            Log::Info(FormatText(texts::kEntryDetailsReplied,
                                 {reply.success ? texts::kTrue : texts::kFalse, reply.message,
                                  JsonForLog(engine::ToJson(reply), true)}),
                      self.Get());
            if (UiEffects* live = UiEffects::Instance()) live->BuildItemRows(reply.entries, number, reply.ownEntry);
        },
        [self, dropPlaceholder](const std::string& error) {
            dropPlaceholder();
            Log::Error(FormatText(texts::kEntryDetailsFailed, {error}), self.Get());
        }));
}

}  // namespace mossgrove
