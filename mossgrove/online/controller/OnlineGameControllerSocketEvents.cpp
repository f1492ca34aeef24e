#include <cstdint>
#include <optional>
#include <string>

#include "core/MainThreadDispatcher.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "ui/room/ThresholdColorLabel.h"

namespace mossgrove {

void OnlineGameController::SubscribeSocketEvents(SocketManager& socket) {
    socket.On(online_texts::kEvtPong, &OnlineGameController::OnPongEvent);
}

void OnlineGameController::OnPongEvent(const std::string&) {
    const std::optional<std::int64_t> ms = ThresholdColorLabel::PingWatch().Stop();
    if (!ms) return;
    MainThreadDispatcher::Enqueue([value = *ms] {
        if (ThresholdColorLabel* label = ThresholdColorLabel::Instance()) label->SetValue(value);
    });
}

}  // namespace mossgrove
