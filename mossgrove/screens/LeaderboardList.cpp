/*
 * Shows players as rows, either the kept entries or the matches of a name search. Start, Search
 * and OnSearchChanged all lead to StartBuild, which ends a build in progress, clears the old rows
 * and starts BuildRows as a coroutine. BuildRows spreads the work over several frames, has
 * BuildRow fill in each copy of the prefab, and refreshes the layout at the end. build_ holds the
 * current build, so a new search can replace it midway.
 */
#include "screens/LeaderboardList.h"

#include <string>
#include <utility>

#include "api/forms/FormText.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/room/IdButton.h"

namespace mossgrove {

namespace texts = screens_texts;

void LeaderboardList::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("searchInput", &LeaderboardList::searchInput)
        .Field("searchButton", &LeaderboardList::searchButton)
        .Field("rowPrefab", &LeaderboardList::rowPrefab)
        .Field("rowParent", &LeaderboardList::rowParent)
        .Field("imageCache", &LeaderboardList::imageCache);
}

LeaderboardList* LeaderboardList::Instance() {
    return Singleton<LeaderboardList>::Get();
}
void LeaderboardList::SetInstance(LeaderboardList* list) {
    Singleton<LeaderboardList>::Set(list);
}

void LeaderboardList::Awake() {
    Singleton<LeaderboardList>::Claim(this, WakeRule::SceneKeepFirst);
}

void LeaderboardList::Start() {
    // The listeners hold this reference and test it, since the button and the input may outlive
    // the list.
    engine::Ref<LeaderboardList> self(this);
    if (searchButton)
        searchButton->onClick.AddListener([self] {
            if (self) self->Search();
        });
    if (searchInput)
        searchInput->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnSearchChanged(text);
        });
    StartBuild(keptEntries);
}

void LeaderboardList::Search() {
    // A missing input field counts as empty text, which brings back the kept entries.
    const std::string text = searchInput ? forms::Lower(forms::Trimmed(searchInput->text())) : std::string();
    if (text.empty()) {
        StartBuild(keptEntries);
        return;
    }
    std::vector<PlayerSummary> matching;
    // Both texts go through Lower so that they compare in the same form, and the match may be
    // anywhere in the name: "an" is found in "dana". An empty result still goes to StartBuild,
    // which clears the list.
    for (const PlayerSummary& friendEntry : PlayerStore::playerList)
        if (forms::Lower(friendEntry.playerName).find(text) != std::string::npos) matching.push_back(friendEntry);
    StartBuild(InPresenceOrder(matching, texts::kFriendSearchLength));
}

void LeaderboardList::OnSearchChanged(const std::string& text) {
    // Clearing the field restores the kept entries at once; other text waits for the search
    // button.
    if (forms::Trimmed(text).empty()) Search();
}

void LeaderboardList::StartBuild(std::vector<PlayerSummary> entries) {
    // A build left running would go on adding its rows to the same parent, mixed with those of the
    // new one.
    if (build_.IsRunning()) {
        StopCoroutine(build_);
        engine::Log::Info(texts::kFriendBuildStopped, this);
    }
    if (rowParent) {
        // Detached first, so the parent holds only the new rows from now on (destruction waits for the end
        // of the frame).
        std::vector<engine::Transform*> old = rowParent->children();
        // Walks a separate vector, because detaching a child changes the parent's own list of
        // children.
        for (engine::Transform* child : old) {
            child->SetParent(nullptr, false);
            engine::Object::Destroy(child->gameObject());
        }
    }
    if (!rowPrefab || !rowParent) {
        // Having nothing to show is no error, so missing parts are logged just when there are
        // entries to build. The old rows have already been removed if there is a parent.
        if (!entries.empty()) engine::Log::Error(texts::kFriendNoRowParts, this);
        return;
    }
    build_ = StartCoroutine(BuildRows(std::move(entries)));
}

// Takes the entries by value so that the coroutine owns them: the reference to the current entry
// stays valid across the waits, whatever the caller does with its list.
engine::Routine LeaderboardList::BuildRows(std::vector<PlayerSummary> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!rowPrefab || !rowParent) co_return;  // the scene took them away mid-build
        const PlayerSummary& entry = entries[i];
        engine::Log::Info(FormatText(texts::kFriendRowBuilt, {std::to_string(i + 1), std::to_string(entries.size()),
                                                              entry.playerName, std::to_string(entry.playerId)}),
                          this);
        BuildRow(entry);
        // Waits after the rows with index 0, 3, 6 and so on, so the first row appears alone and
        // three follow per frame: 8 rows come as 1, 3, 3 and 1.
        if (i % 3 == 0) co_await engine::NextFrame{};
    }
    // The check in the loop does not cover a wait after the last row, as happens with 1 or 4
    // entries, so the parent is tested again.
    if (!rowParent) co_return;
    // Done once after the last row rather than per row, so the layout is worked out with all rows
    // in place.
    engine::Canvas::ForceUpdateCanvases();
    if (engine::RectTransform* rect = rowParent->gameObject()->rectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Log::Info(texts::kFriendRowsDone, this);
}

void LeaderboardList::BuildRow(const PlayerSummary& entry) {
    engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), rowParent.Get(), false);
    if (!row) return;
    // The listener copies the player id, because the entry belongs to the build and is gone when a
    // click comes later.
    if (auto* idButton = row->GetComponent<SocketIdButton>(); idButton && idButton->button) {
        // A fresh copy never carries code listeners, so this is the row's only one.
        idButton->button->onClick.AddListener([target = engine::Ref<SocketIdButton>(idButton), id = entry.playerId] {
            if (target) target->OnClick(id);
        });
    }

    engine::Transform* nameChild = row->transform()->FindPath(texts::kFriendRowNameChild);
    auto* name = nameChild ? nameChild->gameObject()->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (name) {
        name->SetRichText(false);  // another player's name, not markup
        name->SetText(entry.playerName);
    } else {
        // A missing name is just a warning and the row goes on to its picture; a missing picture
        // child or view ends the method, with the name and button already set.
        engine::Log::Warning(texts::kFriendRowNoName, row);
    }

    engine::Transform* pictureChild = row->transform()->FindPath(texts::kFriendRowPictureChild);
    if (!pictureChild) {
        engine::Log::Error(FormatText(texts::kFriendRowNoPictureChild, {entry.playerName}), row);
        return;
    }
    auto* picture = pictureChild->gameObject()->GetComponent<RemoteImageView>();
    if (!picture) {
        engine::Log::Error(FormatText(texts::kFriendRowNoPictureView, {entry.playerName}), row);
        return;
    }
    engine::Log::Info(FormatText(texts::kFriendRowPicture, {entry.pictureRef, std::to_string(entry.level),
                                                             std::to_string(entry.badgeValue)}),
                      row);
    picture->LoadWithOptions(entry.pictureRef, entry.level, imageCache.Get(), entry.badgeValue);
}

TERNWICK_COMPONENT(LeaderboardList)

}  // namespace mossgrove
