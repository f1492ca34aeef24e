#include "match/ServerRecordListView.h"

#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "online/SocketManager.h"

namespace mossgrove {

ServerRecordListView* ServerRecordListView::Instance() {
    return Singleton<ServerRecordListView>::Get();
}

void ServerRecordListView::SetInstance(ServerRecordListView* view) {
    Singleton<ServerRecordListView>::Set(view);
}

void ServerRecordListView::Awake() {
    Singleton<ServerRecordListView>::Claim(this, WakeRule::PersistentKeepFirst);
}

void ServerRecordListView::HideRow(std::string_view key) {
    engine::Log::Info(FormatText(match_texts::kRowHidden, {key}), this);
}

void ServerRecordListView::HideRowAndEmit(std::string_view key) {
    HideRow(key);
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(match_texts::kRowNoSocket, this);
        return;
    }
    engine::Json payload = engine::Json::object();
    payload[std::string(match_texts::kRowKeyMember)] = std::string(key);
    socket->Emit(match_texts::kEvtHideRow, std::move(payload));
}

TERNWICK_COMPONENT(ServerRecordListView)

}  // namespace mossgrove
