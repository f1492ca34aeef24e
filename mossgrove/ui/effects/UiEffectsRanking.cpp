// The ranking list of one tier, built under the online controller's list container.
#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/media/Sprite.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/ModeSwitchView.h"
#include "online/controller/OnlineGameController.h"
#include "ui/images/PictureSprite.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::GameObject;
using engine::Ref;

namespace {

// Rebuilds the ranking list of one tier and dresses its header. BuildItemRows checks the
// controller and container, clears the old rows, adds one row per entry and, where needed, the
// signed-in player's own row, then sets the header's label and icon. Rows are filled through
// helpers that look children up by name and skip a missing one, so a prefab may leave parts out.
// Pictures arrive through a callback that can run after the row is gone. A missing row prefab ends
// the build before the header is touched.
template <typename T>
T* ChildComponent(GameObject* row, std::string_view name) {
    engine::Transform* child = row->transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

void SetChildActive(GameObject* row, std::string_view name, bool active) {
    if (engine::Transform* child = row->transform()->Find(name)) child->gameObject()->SetActive(active);
}

void SetChildText(GameObject* row, std::string_view name, std::string text, bool peerText = false) {
    auto* label = ChildComponent<engine::TextMeshProUGUI>(row, name);
    if (!label) return;
    // With rich text on, TextMeshPro would read tags inside a name as formatting. Other labels
    // keep the prefab's setting.
    if (peerText) label->SetRichText(false);  // a player's name is shown as written
    label->SetText(std::move(text));
}

void OpenPlayerPopup(int userId) {
    // Looked up at the click, not when the row is built, so the popup view may come into being
    // after the list.
    if (auto* popup = ModeSwitchView::Instance())
        popup->OpenPopup(userId);
    else
        engine::Log::Warning(FormatText(texts::kRankNoPopup, {std::to_string(userId)}));
}

// One row: name, picture, movement marks, position and score; null (with a warning) without a row prefab.
// The click is wired by the caller.
GameObject* AddRankingRow(OnlineGameController& controller, RemoteImageCache* cache,
                          const RankingEntry& entry, int shownPosition) {
    if (!controller.rankingRowPrefab) {
        engine::Log::Warning(texts::kRankNoPrefab, &controller);
        return nullptr;
    }
    GameObject* row =
        engine::Instantiate(controller.rankingRowPrefab.Get(), controller.rankingListContainer.Get());
    // Keeps the rows in the order in which they are added.
    row->transform()->SetAsLastSibling();
    SetChildText(row, texts::kRankNameChild, entry.name, true);

    if (auto* picture = ChildComponent<engine::Image>(row, texts::kRankPictureChild)) {
        // Without a cache the row is still built and keeps the prefab's picture.
        if (!cache) {
            engine::Log::Warning(FormatText(texts::kRankNoCache, {entry.name}));
        } else {
            cache->LoadImageCached(
                entry.pictureUrl,
                [image = Ref<engine::Image>(picture), name = entry.pictureUrl](engine::Texture2D* texture) {
                    if (!image) return;  // the row is gone
                    if (!texture) {
                        engine::Log::Warning(FormatText(texts::kRankNoPicture, {name}));
                        return;
                    }
                    image->SetSprite(PictureSprite(texture));
                },
                texts::kRankPictureLabel);
        }
    }

    // Equal tiers give false for both, so neither mark shows. Going from tier 2 to 3 shows mark A
    // and hides mark B; both are set explicitly, whatever state the prefab has.
    const bool up = entry.tier > entry.previousTier;
    const bool down = entry.tier < entry.previousTier;
    SetChildActive(row, texts::kRankMarkAChild, up);
    SetChildActive(row, texts::kRankMarkBChild, down);
    SetChildText(row, texts::kRankPositionChild,
                 FormatText(texts::kRankPositionFormat, {std::to_string(shownPosition)}));
    SetChildText(row, texts::kRankScoreChild,
                 FormatText(texts::kRankScoreFormat, {std::to_string(entry.score)}));
    return row;
}

}  // namespace

void UiEffects::BuildItemRows(const std::vector<RankingEntry>& entries, int tier,
                              const std::optional<RankingEntry>& ownEntry) {
    OnlineGameController* controller = onlineController.Get();
    if (!controller) {
        engine::Log::Warning(texts::kRankNoController, this);
        return;
    }
    if (!controller->rankingListContainer) {
        engine::Log::Warning(texts::kRankNoContainer, this);
        return;
    }
    // Done only after both checks above, so a missing controller or container leaves the old list
    // standing.
    ThemeCatalog::DestroyChildren(controller->rankingListContainer.Get());

    const int signedIn = engine::PlayerPrefs::GetInt(core_texts::kKeyPlayerId, 0);
    bool found = false;
    int index = 0;
    for (const RankingEntry& entry : entries) {
        if (entry.userId == signedIn) found = true;
        // The number shown is the place in the list, counted from 1, not the entry's own position
        // field.
        GameObject* row = AddRankingRow(*controller, imageCache.Get(), entry, ++index);
        // Null means the row prefab is missing, which would hold for the other entries too, so one
        // warning is enough.
        if (!row) return;
        if (auto* button = row->GetComponent<engine::Button>()) {
            button->SetEnabled(true);
            // The id is captured by value because the listener outlives the caller's entries.
            button->onClick.AddListener([userId = entry.userId] { OpenPlayerPopup(userId); });
        }
    }
    // Adds the player's own row when the list lacks it and the tier matches. It shows the stored
    // position, so a player at 57 below a list of 50 reads 57. AddRankingRow stands last in the
    // chain and so runs only when the other conditions hold; the branch is taken only when it
    // returns null. This row gets no click listener.
    if (!found && ownEntry && ownEntry->tier == tier &&
        !AddRankingRow(*controller, imageCache.Get(), *ownEntry, ownEntry->position))
        return;

    GameObject* header = controller->rankingHeader.Get();
    if (!header) {
        engine::Log::Warning(texts::kRankNoHeader, this);
        return;
    }
    const std::string label = ThemeCatalog::GetLabelByKind(tier);
    // A tier without a label changes neither the header's text nor its icon.
    if (label.empty()) return;
    SetChildText(header, texts::kRankHeaderLabelChild, label);
    if (auto* icon = ChildComponent<engine::Image>(header, texts::kRankHeaderIconChild))
        icon->SetSprite(engine::Resources::Load<engine::Sprite>(
            FormatText(texts::kRankTierIconPattern, {std::to_string(tier)})));
}

}  // namespace mossgrove
