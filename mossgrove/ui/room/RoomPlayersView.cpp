/*
 * Turns the server's player lists into rows under the slots and flips the opponents through them
 * in a coroutine. Open and ApplyUpdate read JSON into players, ArrangePlayers derives roomPlayers
 * and otherPlayers from it, and RotationRoutine looks up otherPlayers again at each slot, so new
 * lists reach a running cycle without a restart. The running flag, the rotation_ handle and
 * rotationOffset tie the cycle to the methods that start, stop or clear it. BuildRows and
 * ClearRows end the cycle before they empty slots, because a live one would go on adding rows. The
 * queue methods send the socket messages, and the saved choice is kept as text in PlayerPrefs.
 */
#include "ui/room/RoomPlayersView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "api/session/SessionManager.h"
#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "core/Shuffle.h"
#include "core/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "ui/records/CallbackBodies.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// Clears the view's running flag when the routine that set it ends, however it ends: stopping a routine
// destroys its frame, and so this guard.
class RunningFlagGuard {
public:
    // Sets the flag at once, so the guard has to be created after the routine's early exits: a
    // second start that is refused must not clear the flag the first cycle still holds.
    explicit RunningFlagGuard(RoomPlayersView* view) : view_(view) { view->running = true; }
    ~RunningFlagGuard() {
        if (RoomPlayersView* view = view_.Get()) view->running = false;
    }
    // A copy would clear the flag when it died, while the routine holding the original was still
    // running.
    RunningFlagGuard(const RunningFlagGuard&) = delete;
    RunningFlagGuard& operator=(const RunningFlagGuard&) = delete;

private:
    engine::Ref<RoomPlayersView> view_;
};

}  // namespace

void RoomPlayersView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("rowPrefab", &RoomPlayersView::rowPrefab)
        .Field("slots", &RoomPlayersView::slots)
        .Field("pictureCache", &RoomPlayersView::pictureCache)
        .Field("controller", &RoomPlayersView::controller)
        .Field("rotationOffset", &RoomPlayersView::rotationOffset)
        .Field("queueButtons", &RoomPlayersView::queueButtons)
        .Field("choiceOnColour", &RoomPlayersView::choiceOnColour)
        .Field("choiceGraphic", &RoomPlayersView::choiceGraphic)
        .Field("choiceImage", &RoomPlayersView::choiceImage)
        .Field("choiceOnSprite", &RoomPlayersView::choiceOnSprite)
        .Field("choiceOffSprite", &RoomPlayersView::choiceOffSprite)
        .Method("JoinQueue", &RoomPlayersView::JoinQueue)
        .Method("LeaveQueue", &RoomPlayersView::LeaveQueue)
        .Method("ToggleSavedChoice", &RoomPlayersView::ToggleSavedChoice);
}

// ---- The room's players ----

namespace {

// The local player's id as the room lists it: compared as decimal text, as the server may send either.
bool IsLocal(const PlayerRow& row) {
    return std::to_string(row.id) == std::to_string(PlayerStore::playerId);
}

// The negative id keeps placeholders apart from one another: Placeholder(2) has id -2, the name
// "Player 2" and level 1.
PlayerRow Placeholder(int number) {
    return {-number, std::string(texts::kPlaceholderName) + std::to_string(number), 1,
            std::string(core_texts::kDefaultPictureRef), 0, engine::WallClock::UtcNowSeconds()};
}

// One player of a payload; false (with the reader's complaint in `error`) for anything but a well-formed object.
bool ReadPlayer(const engine::Json& entry, PlayerRow& row, std::string& error) {
    if (!entry.is_object()) {
        error = entry.type_name();
        return false;
    }
    engine::JsonReadResult read = engine::FromJson(entry, row);
    error = read.ErrorText();
    return read.ok();
}

}  // namespace

// Reads the whole list into a local vector first, so one bad entry leaves the players, the slots
// and the controller as they were. An empty array is accepted: otherPlayers then holds two
// placeholders, but no new cycle starts because roomPlayers is empty.
void RoomPlayersView::Open(const engine::Json& list) {
    std::vector<PlayerRow> received;
    // Starts as the type name of the whole payload, which is what gets logged when that is not an
    // array; ReadPlayer overwrites it for a bad entry.
    std::string error = list.type_name();
    bool readable = list.is_array();
    for (std::size_t i = 0; readable && i < list.size(); ++i)
        readable = ReadPlayer(list[i], received.emplace_back(), error);
    if (!readable) return engine::Log::Error(FormatText(texts::kRoomPlayersNotRead, {error}), this);
    if (controller)
        controller->ResetRoom(false);
    else
        engine::Log::Warning(texts::kRoomNoController, this);
    players = std::move(received);
    ArrangePlayers();
    if (!running) StartRotation();
    SetQueueButtons(true);
}

// Arranging shuffles the opponents again, so their order can change in the middle of a pass.
void RoomPlayersView::ApplyUpdate(const engine::Json& player) {
    PlayerRow row;
    if (std::string error; !ReadPlayer(player, row, error))
        return engine::Log::Error(FormatText(texts::kRoomPlayerNotRead, {error}), this);
    players.push_back(std::move(row));
    ArrangePlayers();
}

// Rebuilds both lists from players. With one other player, that player and Placeholder(2) make up
// the opponents; with none, Placeholder(1) and Placeholder(2) do. Without the local player in the
// list, roomPlayers simply starts with the first of the others.
void RoomPlayersView::ArrangePlayers() {
    roomPlayers.clear();
    otherPlayers.clear();
    auto local = std::find_if(players.begin(), players.end(), IsLocal);
    if (local != players.end()) roomPlayers.push_back(*local);
    for (const PlayerRow& row : players)
        if (!IsLocal(row)) {
            roomPlayers.push_back(row);
            otherPlayers.push_back(row);
        }
    while (otherPlayers.size() < kMinOpponents) otherPlayers.push_back(Placeholder(static_cast<int>(otherPlayers.size()) + 1));
    Shuffle(otherPlayers);
    // The padding above guarantees two entries, so the upper bound is at least 1. An offset of 4
    // left from a longer list becomes 2 when three opponents remain.
    rotationOffset = std::clamp(rotationOffset, 0, static_cast<int>(otherPlayers.size()) - 1);
}

void RoomPlayersView::BuildRows(const engine::Json& list) {
    SetQueueButtons(false);
    running = false;
    // Ends more than the cycle: the session routine JoinQueue started on this view stops here too.
    StopAllCoroutines();
    rotation_ = {};
    // Slot 0 is left out, so the local player's row stays.
    EmptySlots(1);
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const engine::Json& e) { return e.is_object(); }))
        return engine::Log::Error(texts::kRoomRowsNotObjects, this);
    // Entry k goes to slot k + 1. With four slots, entries 0 to 2 are shown and later ones are
    // dropped. Writing the bound as k + 1 also keeps it from wrapping around when there are no
    // slots.
    for (std::size_t k = 0; k < list.size() && k + 1 < slots.size(); ++k) {
        // What the entry leaves out keeps the placeholder's value.
        PlayerRow row{0, std::string(texts::kPlaceholderName), 1, std::string(core_texts::kDefaultPictureRef), 0,
                      engine::WallClock::UtcNowSeconds()};
        engine::FromJson(list[k], row);
        // Set after the read, so an id or picture style in the entry is overridden: entry 0 gets
        // id -1, entry 1 id -2.
        row.id = -static_cast<int>(k + 1);
        row.pictureStyle = 0;
        engine::Transform* slot = slots[k + 1].Get();
        if (!slot || !rowPrefab) continue;
        engine::GameObject* shown = engine::Instantiate(rowPrefab.Get(), slot, false);
        shown->transform()->SetLocalScale(engine::Vector3::one());
        FillRow(shown, row);
    }
}

// With roomPlayers empty, StartRotation has no effect until players are arranged again.
void RoomPlayersView::ClearRows() {
    StopAllCoroutines();
    rotation_ = {};
    running = false;
    EmptySlots(0);
    players.clear();
    roomPlayers.clear();
    otherPlayers.clear();
    rotationOffset = 0;
}

void RoomPlayersView::EmptySlots(std::size_t from) {
    for (std::size_t i = from; i < slots.size(); ++i) {
        engine::Transform* slot = slots[i].Get();
        if (!slot) continue;
        // Counting down keeps the remaining indexes valid whether or not a destroyed child leaves
        // the slot at once. Its tweens are killed first, so none goes on scaling a destroyed row.
        for (int c = slot->childCount() - 1; c >= 0; --c) {
            engine::Transform* child = slot->GetChild(c);
            engine::DOTween::Kill(child);
            engine::Object::Destroy(child->gameObject());
        }
    }
}

void RoomPlayersView::SetQueueButtons(bool interactable) {
    for (const engine::Ref<engine::Button>& button : queueButtons)
        if (button) button->SetInteractable(interactable);
}

// ---- The queue and the saved choice ----

void RoomPlayersView::JoinQueue() {
    if (SocketManager* socket = SocketManager::Instance()) {
        engine::Json message = engine::Json::object();
        message[std::string(texts::kQueueChoiceKey)] = savedChoice;
        socket->Emit(texts::kEvtQueueJoin, std::move(message));
    }
    if (controller) controller->SwitchPanelWithPhrase(savedChoice);
    // Without a session manager the status check is skipped, but the waiting sound still starts.
    SessionManager* session = SessionManager::Instance();
    if (!session) {
        engine::Log::Warning(texts::kRoomNoSession, this);
    } else {
        auto status = std::make_shared<int>(0);
        StartCoroutine(session->CreateSessionReadyRoutine(
            [status](SessionManager::ServiceState state) { *status = static_cast<int>(state); }));
        if (*status != 0)
            return engine::Log::Warning(FormatText(texts::kRoomServiceNotOpen, {std::to_string(*status)}), this);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayLooped(kQueueCue);
}

void RoomPlayersView::LeaveQueue() {
    if (SocketManager* socket = SocketManager::Instance()) socket->Emit(texts::kEvtQueueLeave, engine::Json::object());
    if (controller) controller->ReturnToHomePanel();
    ClearRows();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSound(kQueueCue);
}

void RoomPlayersView::ShowChoice() {
    if (choiceImage) choiceImage->SetSprite(savedChoice ? choiceOnSprite.Get() : choiceOffSprite.Get());
    if (choiceGraphic) choiceGraphic->SetColor(savedChoice ? choiceOnColour : engine::Color(1, 1, 1, 1));
}

// The new choice is shown and stored at once; the server learns of it with the next JoinQueue.
void RoomPlayersView::ToggleSavedChoice() {
    engine::Log::Info(FormatText(texts::kRoomChoiceWas, {savedChoice ? texts::kSavedChoiceOn : texts::kSavedChoiceOff}),
                      this);
    savedChoice = !savedChoice;
    ShowChoice();
    const std::string_view stored = savedChoice ? texts::kSavedChoiceOn : texts::kSavedChoiceOff;
    engine::PlayerPrefs::SetString(texts::kSavedChoiceKey, stored);
    engine::Log::Info(FormatText(texts::kRoomChoiceStored, {stored}), this);
}

void RoomPlayersView::RestoreSavedChoice() {
    const std::string stored = engine::PlayerPrefs::GetString(texts::kSavedChoiceKey, texts::kSavedChoiceOff);
    engine::Log::Info(FormatText(texts::kRoomChoiceRestored, {stored.substr(0, 40)}), this);
    // Only the exact text "True" turns the choice on; a missing key or other text gives off.
    savedChoice = stored == texts::kSavedChoiceOn;
    ShowChoice();
}

void RoomPlayersView::StartRotation() {
    // A start that ends at once (one is running already) must not lose the running one's handle.
    engine::Coroutine started = StartCoroutine(RotationRoutine());
    if (started.IsRunning()) rotation_ = started;
}

void RoomPlayersView::StopRotation() {
    // The running flag needs no reset here, as stopping the routine destroys its guard. Rows
    // caught in mid-flip stay in their slot until the next cycle or EmptySlots removes them.
    StopCoroutine(rotation_);
    rotation_ = {};
}

void RoomPlayersView::FillRow(engine::GameObject* row, const PlayerRow& player) const {
    if (!row) return;
    if (auto* name = row->transform()->Find(texts::kUserRowNameChild)) {
        if (auto* text = name->gameObject()->GetComponent<engine::TextMeshProUGUI>()) {
            text->SetRichText(false);  // another player's name, not markup
            text->SetText(player.name);
        }
    }
    if (auto* holder = row->transform()->Find(texts::kUserRowPictureChild))
        if (auto* picture = holder->gameObject()->GetComponent<RemoteImageView>())
            picture->LoadWithOptions(player.picture, player.level, pictureCache.Get(), player.pictureStyle);
}

engine::Routine RoomPlayersView::RotationRoutine() {
    if (running || roomPlayers.empty() || !gameObject()->activeInHierarchy()) co_return;
    if (!rowPrefab) {
        engine::Log::Error(texts::kRotationNoPrefab, this);
        co_return;
    }
    RunningFlagGuard guard(this);

    // This iterator must be used before the first co_await: ArrangePlayers may rebuild roomPlayers
    // while the routine is suspended, which would invalidate it.
    auto local = std::find_if(roomPlayers.begin(), roomPlayers.end(),
                              IdStringEqualsLambda(&PlayerRow::id, std::to_string(PlayerStore::playerId)));
    engine::Transform* localSlot = slots.empty() ? nullptr : slots[0].Get();
    // Filled only when empty, so a restarted cycle does not stack a second local row in slot 0.
    if (localSlot && localSlot->childCount() == 0 && local != roomPlayers.end())
        FillRow(engine::Instantiate(rowPrefab.Get(), localSlot, false), *local);

    for (;;) {
        for (std::size_t i = 1; i < slots.size(); ++i) {
            const std::size_t others = otherPlayers.size();
            engine::Transform* slot = slots[i].Get();
            // With two opponents and four slots, slots 1 and 2 cycle and slot 3 is left alone;
            // otherwise the modulo below would show an opponent twice. An empty list also ends
            // here, before it could become a zero divisor.
            if (others < i || !slot || !rowPrefab) continue;  // the slot keeps what it shows

            // Every row the slot holds flips out: a rotation stopped mid-flip may have left two.
            std::vector<engine::Ref<engine::GameObject>> oldRows;
            for (engine::Transform* child : slot->children()) {
                oldRows.emplace_back(child->gameObject());
                engine::DOTween::Kill(child);  // a flip-in left running by a stopped rotation
                engine::DOScaleY(child, 0.0f, kFlipOutSeconds).SetEase(engine::Ease::InBack);
            }
            // With three opponents and offset 2, slot 1 takes index (1 + 2 - 1) % 3 = 2 and slot 2
            // takes index 0; the next pass has offset 0 and gives them 0 and 1. Since i starts at
            // 1, the subtraction cannot go below zero.
            const PlayerRow player =
                otherPlayers[(i + static_cast<std::size_t>(std::max(rotationOffset, 0)) - 1) % others];
            // Created after the old rows were collected, so it is not flipped out with them. It
            // starts at height 0 and grows while they shrink.
            engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), slot, false);
            row->transform()->SetLocalScale(engine::Vector3(1, 0, 1));
            FillRow(row, player);
            engine::Tweener flipIn =
                engine::DOScaleY(row->transform(), 1.0f, kFlipInSeconds).SetEase(engine::Ease::OutBack);
            // Waiting here makes the slots flip one after another instead of together.
            co_await flipIn;

            // The old rows' 0.3 s flip-out is shorter than the 0.5 s flip-in just awaited, so they
            // have already shrunk away when they are destroyed.
            for (const auto& oldRow : oldRows)
                if (oldRow) engine::Object::Destroy(oldRow.Get());
        }
        // Kept in the view, not in the routine, so a restarted cycle carries on from the same
        // place. The minimum divisor of 1 covers an opponent list emptied during the pass.
        rotationOffset = static_cast<int>((static_cast<std::size_t>(std::max(rotationOffset, 0)) + 1) %
                                          std::max<std::size_t>(otherPlayers.size(), 1));
        // This pause also makes a pass that skipped its slots give up control; without it such a
        // pass would loop forever and block the main thread.
        co_await engine::WaitForSeconds{kPassPauseSeconds};
    }
}

TERNWICK_COMPONENT(RoomPlayersView)

}  // namespace mossgrove
