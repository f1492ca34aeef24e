#include "online/SocketManager.h"

#include <string>
#include <utility>

#include "core/MainThreadDispatcher.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/OnlineTexts.h"

namespace mossgrove {

void SocketManager::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("serverAddress", &SocketManager::serverAddress);
}

SocketManager* SocketManager::Instance() { return Singleton<SocketManager>::Get(); }

void SocketManager::Awake() {
    if (!Singleton<SocketManager>::Claim(this, WakeRule::PersistentKeepFirst)) return;
    if (serverAddress.empty()) serverAddress = std::string(online_texts::kSocketServerAddress);
}

void SocketManager::OnDestroy() { client_.reset(); }

engine::Task<bool> SocketManager::Connect() {
    engine::SocketIOOptions options;
    std::string token = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    if (token.empty()) token = std::string(online_texts::kSocketDefaultToken);
    options.auth = engine::Json::object({{std::string(online_texts::kSocketAuthKey), std::move(token)}});
    options.reconnection = true;
    options.reconnectionDelay = std::chrono::milliseconds(2000);
    options.reconnectionDelayMax = std::chrono::milliseconds(5000);
    options.reconnectionAttempts = engine::SocketIOOptions::kUnlimitedAttempts;

    // The handlers run on the network thread: they only hand work to the main thread, through a handle that
    // reads null once this manager is gone.
    connectTask_ = std::make_shared<engine::TaskCompletionSource<bool>>();
    engine::Ref<SocketManager> self(this);
    auto connected = connectTask_;
    client_ = std::make_unique<engine::SocketIOClient>(serverAddress, std::move(options));
    client_->OnConnected([self, connected] {
        MainThreadDispatcher::Enqueue([self, connected] {
            if (!self) return;
            engine::Log::Info(online_texts::kSocketConnected);
            connected->TrySetResult(true);
        });
    });
    client_->OnError([](const std::string& reason) {
        engine::Log::Error(
            FormatText(online_texts::kSocketError,
                       {reason.empty() ? online_texts::kSocketNoReason : std::string_view(reason)}));
    });
    client_->OnDisconnected([self](const std::string& reason) {
        MainThreadDispatcher::Enqueue([self, reason] {
            if (!self) return;
            engine::Log::Warning(FormatText(online_texts::kSocketDisconnected, {reason}));
        });
    });
    for (const auto& [name, handler] : handlers_) client_->On(name, handler);
    client_->Connect();
    return connectTask_->GetTask();
}

void SocketManager::Disconnect() {
    if (!client_) return;
    client_->Disconnect();
    client_.reset();
    engine::Log::Info(online_texts::kSocketClosed);
}

engine::Task<void> SocketManager::Emit(std::string_view eventName, engine::Json payload) {
    if (!IsConnected()) {
        engine::Log::Warning(FormatText(online_texts::kSocketEmitNotConnected, {eventName}));
        engine::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.GetTask();
    }
    return client_->Emit(std::string(eventName), engine::Json::array({std::move(payload)}));
}

void SocketManager::On(std::string eventName, engine::SocketIOClient::EventHandler handler) {
    if (client_) client_->On(eventName, handler);
    handlers_[std::move(eventName)] = std::move(handler);
}

bool SocketManager::IsConnected() const { return client_ && client_->Connected(); }

TERNWICK_COMPONENT(SocketManager)

}  // namespace mossgrove
