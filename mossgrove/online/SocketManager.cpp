/*
 * Runs the real-time connection and brings its events to the main thread. Open builds a client,
 * registers handlers and starts it; the connected and error handlers queue steps tagged with a
 * generation number, which are ignored once a newer client exists. The subscription lists mirror
 * what the client was given, so a replacement can receive the same handlers. A rejected token
 * leads from OnErrorStep through the refresh to OnTokenRefreshed, which either schedules
 * ReconnectRoutine or disconnects and resets the session. An unfinished connect task is kept
 * across that replacement.
 */
#include "online/SocketManager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "api/ApiService.h"
#include "api/session/SessionManager.h"
#include "core/MainThreadDispatcher.h"
#include "core/PlayerStore.h"
#include "core/ServerAddress.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Json;
using engine::Log;

namespace {

// Separate from the client's own retry delays of 2000 to 5000 ms set in Open: this one applies
// after a token refresh.
constexpr float kReconnectDelaySeconds = 0.5f;

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// The event's first value; null when the event carries none.
Json FirstValue(const Json& args) {
    return args.is_array() && !args.empty() ? args.front() : Json();
}

}  // namespace

void SocketManager::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("serverAddress", &SocketManager::serverAddress)
        .Field("controller", &SocketManager::controller)
        .Field("disconnectNotice", &SocketManager::disconnectNotice);
}

SocketManager* SocketManager::Instance() {
    return Singleton<SocketManager>::Get();
}

SocketManager* SocketManager::GetInstance() {
    return Instance();
}

void SocketManager::SetInstance(SocketManager* instance) {
    Singleton<SocketManager>::Set(instance);
}

void SocketManager::Awake() {
    Singleton<SocketManager>::Claim(this, WakeRule::PersistentKeepFirst);
    // A service address given at launch overrides the one from the scene; an empty one leaves the
    // scene's value in place.
    if (!engine::LaunchSettings::serviceAddress().empty()) serverAddress = engine::LaunchSettings::serviceAddress();
}

void SocketManager::OnDestroy() {
    connection_.client.reset();
    // Answers a Connect that is still waiting, since no client is left to complete it.
    if (connection_.connectTask) connection_.connectTask->TrySetResult(false);
}

// ---- Connection ----

engine::Task<bool> SocketManager::Connect() {
    return Open(false);
}

// Shared by Connect and the token replacement. With carryOver false it starts afresh; with true it
// keeps the subscriptions and an unfinished connect task.
engine::Task<bool> SocketManager::Open(bool carryOver) {
    // Without this, a reconnect still waiting out its delay would later replace the client created
    // here.
    StopCoroutine(std::exchange(refresh_.reconnect, {}));
    DropClient();
    if (!carryOver) subscriptions_ = {};
    // A pending task is carried over to the client that replaces a rejected one; otherwise nothing will
    // complete it any more.
    if (!carryOver && connection_.connectTask) connection_.connectTask->TrySetResult(false);
    // A carried-over task is reused only while unfinished. If the replaced client had already
    // connected, its task is complete and a new one is needed; if it was rejected during the
    // handshake, the original caller keeps waiting on the same task.
    if (!carryOver || !connection_.connectTask || connection_.connectTask->GetTask().IsCompleted())
        connection_.connectTask = std::make_shared<engine::TaskCompletionSource<bool>>();
    engine::Task<bool> result = connection_.connectTask->GetTask();

    if (serverAddress.empty()) {
        Log::Warning(texts::kSocketNoAddress, this);
        connection_.connectTask->TrySetResult(false);
        return result;
    }
    // The old client is already gone here, so a refused address leaves the manager without a
    // client.
    if (!IsAllowedServerAddress(serverAddress)) {
        Log::Error(FormatText(texts::kSocketInsecureAddress, {serverAddress}), this);
        connection_.connectTask->TrySetResult(false);
        return result;
    }

    // Read at each opening, so a reconnect after a refresh picks up the newly stored token.
    std::string token = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    if (token.empty()) token = std::string(texts::kSocketDefaultToken);
    Log::Info(FormatText(texts::kSocketConnecting, {serverAddress, std::to_string(token.size())}), this);
    engine::SocketIOOptions options;
    options.auth = Json::object({{std::string(texts::kSocketAuthKey), token}});
    options.reconnection = true;
    options.reconnectionDelay = std::chrono::milliseconds(2000);
    options.reconnectionDelayMax = std::chrono::milliseconds(5000);
    options.reconnectionAttempts = engine::SocketIOOptions::kUnlimitedAttempts;
    // Moved only after the log line and the auth object have used it. OnErrorStep later copies it
    // as the rejected token.
    connection_.handshakeToken = std::move(token);

    // The handlers run on the network thread: they capture plain values and a handle that is only read on
    // the main thread, where it reads null once this manager is gone.
    const std::uint64_t generation = ++connection_.generation;
    engine::Ref<SocketManager> self(this);
    connection_.client = std::make_unique<engine::SocketIOClient>(serverAddress, std::move(options));
    engine::SocketIOClient& client = *connection_.client;
    client.OnConnected([self, generation] {
        MainThreadDispatcher::Enqueue([self, generation] {
            if (self) self->OnConnectedStep(generation);
        });
    });
    client.OnError([self, generation](const std::string& reason) {
        // The error is logged straight from the network thread; only the reaction to it waits for
        // the main thread.
        std::string text = reason.empty() ? std::string(texts::kSocketNoReason) : reason;
        Log::Error(FormatText(texts::kSocketError, {text}));
        MainThreadDispatcher::Enqueue([self, generation, text = std::move(text)] {
            if (self) self->OnErrorStep(generation, text);
        });
    });
    client.OnDisconnected([self](const std::string& reason) {
        MainThreadDispatcher::Enqueue([self, reason] {
            if (self) self->OnDisconnectedStep(reason);
        });
    });
    // Handlers go on before connecting, so events arriving right after the connection find them.
    // After a plain Connect the lists are empty and this adds nothing.
    Subscribe(client);
    client.Connect();
    return result;
}

void SocketManager::Disconnect() {
    StopCoroutine(std::exchange(refresh_.reconnect, {}));
    subscriptions_ = {};
    DropClient();
    if (connection_.connectTask) connection_.connectTask->TrySetResult(false);
}

// Leaves the subscriptions and the connect task alone, because a replacement client still needs
// them. Callers that end the connection for good clear them themselves.
void SocketManager::DropClient() {
    if (!connection_.client) return;
    connection_.client->Disconnect();
    connection_.client.reset();
    Log::Info(texts::kSocketClosed, this);
}

bool SocketManager::IsConnected() const {
    return connection_.client && connection_.client->Connected();
}

int SocketManager::AddConnected(ConnectedHandler handler) {
    const int id = connected_.nextId.fetch_add(1);
    std::shared_ptr<const ConnectedList> current = connected_.handlers.load();
    std::shared_ptr<const ConnectedList> next;
    // Copy on write: the published list is never modified. When another thread publishes first,
    // the failed exchange reloads current and the loop copies again, which is why handler is
    // copied rather than moved.
    do {
        auto grown = std::make_shared<ConnectedList>(*current);
        grown->emplace_back(id, handler);
        next = std::move(grown);
    } while (!connected_.handlers.compare_exchange_weak(current, next));
    return id;
}

void SocketManager::RemoveConnected(int id) {
    std::shared_ptr<const ConnectedList> current = connected_.handlers.load();
    std::shared_ptr<const ConnectedList> next;
    do {
        auto shrunk = std::make_shared<ConnectedList>(*current);
        // An unknown id removes nothing and simply publishes an equal list.
        std::erase_if(*shrunk, [id](const auto& entry) { return entry.first == id; });
        next = std::move(shrunk);
    } while (!connected_.handlers.compare_exchange_weak(current, next));
}

void SocketManager::RaiseConnected() const {
    // Works on a snapshot, so a callback may add or remove callbacks while this loop runs; the
    // change takes effect at the next raise.
    std::shared_ptr<const ConnectedList> handlers = connected_.handlers.load();
    for (const auto& [id, handler] : *handlers)
        if (handler) handler();
}

// ---- Sending ----

engine::Task<void> SocketManager::Emit(std::string_view eventName, Json payload) {
    // The payload becomes the single element of the argument array. The default null is therefore
    // still sent as one argument, unlike the empty array of OnAndEmitEmpty.
    return EmitArguments(eventName, Json::array({std::move(payload)}));
}

engine::Task<void> SocketManager::OnAndEmit(std::string_view responseEvent, TextHandler onResponse,
                                            std::string_view requestEvent, std::string_view payload) {
    // The response handler is in place before the request goes out, so a quick answer cannot
    // arrive unheard.
    Off(responseEvent);
    On(responseEvent, std::move(onResponse));
    return Emit(requestEvent, Json(std::string(payload)));
}

engine::Task<void> SocketManager::OnAndEmitEmpty(std::string_view responseEvent, TextHandler onResponse,
                                                 std::string_view requestEvent) {
    Off(responseEvent);
    On(responseEvent, std::move(onResponse));
    return EmitArguments(requestEvent, Json::array());
}

engine::Task<void> SocketManager::EmitArguments(std::string_view eventName, Json arguments) {
    // Also guards the dereference below, since IsConnected is false without a client.
    if (!IsConnected()) {
        Log::Warning(FormatText(texts::kSocketEmitNotConnected, {eventName}), this);
        return engine::Task<void>::FromError(std::string(texts::kSocketNotConnected));
    }
    return connection_.client->Emit(std::string(eventName), std::move(arguments));
}

// ---- Receiving ----

void SocketManager::On(std::string_view eventName, TextHandler handler) {
    if (!connection_.client) {
        Log::Warning(FormatText(texts::kSocketNoClientForOn, {eventName}), this);
        return;
    }
    // An empty handler is accepted: the event is then received and ignored.
    engine::SocketIOClient::EventHandler wrapper = [handler = std::move(handler)](const Json& args) {
        if (handler) handler(engine::ElementText(FirstValue(args)));
    };
    std::string name(eventName);
    auto& named = subscriptions_.named;
    // Keeps one entry per name, so a replacement client gets just the latest handler.
    std::erase_if(named, [&name](const auto& entry) { return entry.first == name; });
    named.emplace_back(name, wrapper);
    connection_.client->On(name, std::move(wrapper));
}

void SocketManager::OnAny(AnyHandler handler, std::string_view key) {
    if (!connection_.client) {
        Log::Error(texts::kSocketNoClientForAny, this);
        return;
    }
    auto& any = subscriptions_.any;
    // An empty key never counts as a duplicate, so unkeyed handlers add up.
    if (!key.empty() && std::ranges::any_of(any, [key](const auto& entry) { return entry.first == key; })) return;
    engine::SocketIOClient::AnyHandler wrapper = [self = engine::Ref<SocketManager>(this),
                                                  handler = std::move(handler)](const std::string& name,
                                                                                const Json& args) {
        // The client's arguments are only borrowed for this call: the controller gets a copy of its own.
        Json value = FirstValue(args);
        // Only an object can carry the command name. A text, number or null goes to the handler
        // alone.
        if (value.is_object()) {
            value[std::string(texts::kCommandNameKey)] = name;
            // The queued command is a copy of its own, because the handler below uses value on the
            // network thread while the main thread may already be moving the command on.
            MainThreadDispatcher::Enqueue([self, name, command = value]() mutable {
                if (!self) return;
                if (OnlineGameController* target = self->controller.Get())
                    target->AcceptCommand(std::move(command));
                else
                    Log::Warning(FormatText(texts::kSocketNoController, {name}), self.Get());
            });
        }
        if (handler) handler(name, value);
    };
    any.emplace_back(std::string(key), wrapper);
    connection_.client->OnAny(std::move(wrapper));
}

void SocketManager::Off(std::string_view eventName) {
    if (!connection_.client) return;
    // Forgotten here too, or a token refresh would bring the handler back on the next client.
    // OnAny handlers are not affected.
    std::erase_if(subscriptions_.named, [eventName](const auto& entry) { return entry.first == eventName; });
    connection_.client->Off(std::string(eventName));
}

void SocketManager::Subscribe(engine::SocketIOClient& client) const {
    for (const auto& [name, handler] : subscriptions_.named) client.On(name, handler);
    for (const auto& [key, handler] : subscriptions_.any) client.OnAny(handler);
}

// ---- Connection changes, on the main thread ----

void SocketManager::OnConnectedStep(std::uint64_t generation) {
    if (generation != connection_.generation) return;  // a client dropped since
    Log::Info(texts::kSocketConnected, this);
    // The overlay a drop may have shown; a scene without one has nothing to hide.
    if (UiEffects* effects = UiEffects::Instance(); effects && effects->overlayObject) effects->HideOverlayObject();
    // The server is told about the room panel before the connect task completes and the callbacks
    // run, so their own sends come after this one.
    Emit(texts::kEvtRoomState, Json::object({{std::string(texts::kRoomStateShownKey), RoomPanelShown()}}));
    if (connection_.connectTask) connection_.connectTask->TrySetResult(true);
    RaiseConnected();
}

void SocketManager::OnErrorStep(std::uint64_t generation, const std::string& reason) {
    // A late error from a replaced client must not start a refresh against the new client's token.
    if (generation != connection_.generation) return;
    // Other errors end here and leave the client to its own reconnection settings.
    if (!ContainsIgnoringCase(reason, texts::kSocketAuthFailureMarker)) return;
    if (refresh_.running.IsRunning()) {
        Log::Info(texts::kSocketRefreshUnderWay, this);
        return;
    }
    Log::Error(texts::kSocketTokenRejected, this);
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Error(texts::kSocketNoApiService, this);
        return;
    }
    // Set before the routine starts, because its answer may come during StartCoroutine and is
    // compared with this token.
    refresh_.rejectedToken = connection_.handshakeToken;
    // The routine may answer before StartCoroutine returns; then the handle kept is already done.
    refresh_.running = api->StartCoroutine(
        api->UnauthorizedRoutine([self = engine::Ref<SocketManager>(this)](bool refreshed) {
            if (self) self->OnTokenRefreshed(refreshed);
        }));
}

void SocketManager::OnTokenRefreshed(bool refreshed) {
    refresh_.running = {};
    // A refresh that was under way when the token was rejected answers its waiters false even when it
    // stored a new token: a new token is that refresh's success.
    const std::string stored = PlayerStore::ReadStoredToken(PlayerStore::Token::Access);
    // For example, with "A" rejected and an answer of false, a stored "B" counts as replaced,
    // while a stored "A" or an empty token counts as a failed refresh.
    const bool replaced = !refreshed && !stored.empty() && stored != refresh_.rejectedToken;
    refresh_.rejectedToken.clear();
    if (refreshed || replaced) {
        Log::Info(refreshed ? texts::kSocketTokenRefreshed : texts::kSocketTokenRefreshedMeanwhile, this);
        // The client was dropped while the refresh ran, for instance by Disconnect, so no new
        // connection is opened.
        if (!connection_.client) return;
        DropClient();
        refresh_.reconnect = StartCoroutine(ReconnectRoutine(engine::Ref<SocketManager>(this)));
        return;
    }
    Log::Error(texts::kSocketRefreshFailed, this);
    // Completes a waiting connect task with false before the session is reset.
    Disconnect();
    if (SessionManager* session = SessionManager::Instance()) session->ResetSession();
}

// Static and holding a Ref, so it can check after the delay whether the manager still exists.
engine::Routine SocketManager::ReconnectRoutine(engine::Ref<SocketManager> self) {
    co_await engine::WaitForSeconds{kReconnectDelaySeconds};
    if (!self) co_return;
    self->refresh_.reconnect = {};  // this routine ends here: Open must not stop it
    self->Open(true);
}

void SocketManager::OnDisconnectedStep(const std::string& reason) {
    Log::Warning(FormatText(texts::kSocketDisconnected, {reason}), this);
    if (disconnectNotice && disconnectNotice->activeInHierarchy())
        if (UiEffects* effects = UiEffects::Instance()) effects->ShowOverlayObject();
    // RoomPanelShown is true only with a controller present, so the call needs no null check of
    // its own.
    if (RoomPanelShown()) controller->ResetRoom(true);
}

bool SocketManager::RoomPanelShown() const {
    OnlineGameController* target = controller.Get();
    return target && target->roomPanel && target->roomPanel->activeInHierarchy();
}

TERNWICK_COMPONENT(SocketManager)

}  // namespace mossgrove
