/*
 * Keeps named counters in step with their labels, tracks the local turn and passes the latency
 * pong on for display. Counter finds or creates a stored value, BindCounterLabel ties labels to
 * the same key, and AddToCounter changes the value and rewrites those labels. The turn state is
 * static, so all instances share it. The pong handler runs on the network thread and reaches its
 * label through the main-thread queue.
 */
#include "online/OnlineGameController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "ui/room/ThresholdColorLabel.h"

namespace mossgrove {

void OnlineGameController::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("groupRoot", &OnlineGameController::groupRoot);
    type.Field("rankingListContainer", &OnlineGameController::rankingListContainer);
    type.Field("rankingRowPrefab", &OnlineGameController::rankingRowPrefab);
    type.Field("rankingHeader", &OnlineGameController::rankingHeader);
    type.Field("resultObject", &OnlineGameController::resultObject)
        .Field("boardObject", &OnlineGameController::boardObject)
        .Field("centerAnchor", &OnlineGameController::centerAnchor);
}

int& OnlineGameController::Counter(std::string_view key) {
    // The scratch value is zeroed on each call, so a write made under an empty key does not carry
    // over.
    if (key.empty()) return scratch_ = 0;
    auto found = counters_.find(key);
    if (found == counters_.end()) found = counters_.emplace(std::string(key), 0).first;
    return found->second;
}

void OnlineGameController::AddToCounter(std::string_view key, int& value, int delta) {
    if (key.empty()) return;
    // The wider type keeps the addition from overflowing: 2 with a delta of -3 gives -1 and
    // becomes 0, while the largest int plus 1 stays the largest int.
    const long long sum = static_cast<long long>(value) + delta;
    value = sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    const std::string shown = std::to_string(value);
    if (auto labels = counterLabels_.find(key); labels != counterLabels_.end())
        for (const auto& label : labels->second)
            if (label) label->SetText(shown);
    engine::Log::Info(FormatText(online_texts::kCounterChanged, {key, std::to_string(delta), shown}));
}

// A newly bound label keeps its present text until the next AddToCounter for its key.
void OnlineGameController::BindCounterLabel(std::string_view key, engine::TextMeshProUGUI* label) {
    if (key.empty() || !label) return;
    auto found = counterLabels_.find(key);
    if (found == counterLabels_.end())
        found = counterLabels_.emplace(std::string(key), std::vector<engine::Ref<engine::TextMeshProUGUI>>{})
                    .first;
    found->second.emplace_back(label);
}

void OnlineGameController::ShowRoomPanel(const ListingRecord& record) {
    engine::Log::Info(FormatText(online_texts::kRoomPanelShown, {record.id}));
}

void OnlineGameController::BeginLocalTurn(std::string_view kind) {
    TurnKind = std::string(kind);
    IsLocalTurn = true;
}

// TurnKind keeps the last kind, so read it only while IsLocalTurn is true.
void OnlineGameController::EndLocalTurn() { IsLocalTurn = false; }

void OnlineGameController::SubscribeSocketEvents(SocketManager& socket) {
    socket.On(std::string(online_texts::kEvtPong), &OnlineGameController::OnPongEvent);
}

void OnlineGameController::OnPongEvent(const engine::Json&) {
    const std::optional<std::int64_t> ms = ThresholdColorLabel::PingWatch().Stop();
    if (!ms) return;
    // The label is looked up when the queued step runs, so one that has gone by then is skipped.
    MainThreadDispatcher::Enqueue([value = *ms] {
        if (ThresholdColorLabel* label = ThresholdColorLabel::Instance()) label->SetValue(value);
    });
}

TERNWICK_COMPONENT(OnlineGameController)

}  // namespace mossgrove
