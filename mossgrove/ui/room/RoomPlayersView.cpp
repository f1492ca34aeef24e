#include "ui/room/RoomPlayersView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerStore.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/TextMeshProUGUI.h"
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
    explicit RunningFlagGuard(RoomPlayersView* view) : view_(view) { view->running = true; }
    ~RunningFlagGuard() {
        if (RoomPlayersView* view = view_.Get()) view->running = false;
    }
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
        .Field("rotationOffset", &RoomPlayersView::rotationOffset);
}

void RoomPlayersView::StartRotation() {
    // A start that ends at once (one is running already) must not lose the running one's handle.
    engine::Coroutine started = StartCoroutine(RotationRoutine());
    if (started.IsRunning()) rotation_ = started;
}

void RoomPlayersView::StopRotation() {
    StopCoroutine(rotation_);
    rotation_ = {};
}

void RoomPlayersView::FillRow(engine::GameObject* row, const UserEntry& player) const {
    if (!row) return;
    if (auto* name = row->transform()->Find(texts::kUserRowNameChild)) {
        if (auto* text = name->gameObject()->GetComponent<engine::TextMeshProUGUI>()) {
            text->SetRichText(false);  // another player's name, not markup
            text->SetText(player.name);
        }
    }
    if (auto* holder = row->transform()->Find(texts::kUserRowPictureChild))
        if (auto* picture = holder->gameObject()->GetComponent<RemoteImageView>())
            picture->LoadWithOptions(player.pictureName, player.level, pictureCache.Get(), player.frameTier);
}

engine::Routine RoomPlayersView::RotationRoutine() {
    if (running || roomPlayers.empty() || !gameObject()->activeInHierarchy()) co_return;
    if (!rowPrefab) {
        engine::Log::Error(texts::kRotationNoPrefab, this);
        co_return;
    }
    RunningFlagGuard guard(this);

    auto local = std::find_if(roomPlayers.begin(), roomPlayers.end(),
                              IdStringEqualsLambda(&UserEntry::id, std::to_string(PlayerStore::playerId)));
    engine::Transform* localSlot = slots.empty() ? nullptr : slots[0].Get();
    if (localSlot && localSlot->childCount() == 0 && local != roomPlayers.end())
        FillRow(engine::Instantiate(rowPrefab.Get(), localSlot, false), *local);

    for (;;) {
        for (std::size_t i = 1; i < slots.size(); ++i) {
            const std::size_t others = otherPlayers.size();
            engine::Transform* slot = slots[i].Get();
            if (others < i || !slot || !rowPrefab) continue;  // the slot keeps what it shows

            // Every row the slot holds flips out: a rotation stopped mid-flip may have left two.
            std::vector<engine::Ref<engine::GameObject>> oldRows;
            for (engine::Transform* child : slot->children()) {
                oldRows.emplace_back(child->gameObject());
                engine::DOTween::Kill(child);  // a flip-in left running by a stopped rotation
                engine::DOScaleY(child, 0.0f, kFlipOutSeconds).SetEase(engine::Ease::InBack);
            }
            const UserEntry player =
                otherPlayers[(i + static_cast<std::size_t>(std::max(rotationOffset, 0)) - 1) % others];
            engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), slot, false);
            row->transform()->SetLocalScale(engine::Vector3(1, 0, 1));
            FillRow(row, player);
            engine::Tweener flipIn =
                engine::DOScaleY(row->transform(), 1.0f, kFlipInSeconds).SetEase(engine::Ease::OutBack);
            co_await flipIn;

            for (const auto& oldRow : oldRows)
                if (oldRow) engine::Object::Destroy(oldRow.Get());
        }
        rotationOffset = static_cast<int>((static_cast<std::size_t>(std::max(rotationOffset, 0)) + 1) %
                                          std::max<std::size_t>(otherPlayers.size(), 1));
        co_await engine::WaitForSeconds{kPassPauseSeconds};
    }
}

void RoomPlayersView::ClearRows() {
    StopRotation();
    roomPlayers.clear();
    otherPlayers.clear();
}

TERNWICK_COMPONENT(RoomPlayersView)

}  // namespace mossgrove
