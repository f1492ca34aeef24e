/*
 * Turns a list of users into clickable rows, spread over several frames by a coroutine. A fill
 * first checks its targets, stops the fill before it and empties the container, then works on its
 * own copy of the entries. Each row gets a click listener, the name and a picture view that loads
 * through the shared image cache. A click goes to the real-time server through the socket manager.
 */
#include "ui/lists/ItemListBuilder.h"

#include <string>
#include <utility>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"
#include "ui/rows/UserListRow.h"

namespace mossgrove {

namespace texts = ui_texts;

void ItemListBuilder::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("rowPrefab", &ItemListBuilder::rowPrefab)
        .Field("container", &ItemListBuilder::container)
        .Field("imageCache", &ItemListBuilder::imageCache);
}

ItemListBuilder* ItemListBuilder::Instance() {
    return Singleton<ItemListBuilder>::Get();
}
void ItemListBuilder::SetInstance(ItemListBuilder* builder) {
    Singleton<ItemListBuilder>::Set(builder);
}

void ItemListBuilder::Awake() {
    Singleton<ItemListBuilder>::Claim(this, WakeRule::SceneKeepFirst);
}

// The checks come before anything is changed, so a refused call also leaves a running fill alone.
// An empty list is not refused: it clears the container and builds no rows.
void ItemListBuilder::ClearAndRefill(const std::vector<UserEntry>* entries) {
    if (!entries) {
        engine::Log::Error(texts::kListNoEntries, this);
        return;
    }
    if (!imageCache) {
        engine::Log::Error(texts::kListNoCache, this);
        return;
    }
    if (!rowPrefab || !container) {
        engine::Log::Error(texts::kListNoTarget, this);
        return;
    }
    // The old fill must stop before the container is cleared, or its next step would add old rows
    // among the new ones.
    if (fill_.IsRunning()) {
        StopCoroutine(fill_);
        engine::Log::Info(texts::kListFillStopped, this);
    }
    // Detached first, so the container holds only the new rows from now on (destruction waits for the end
    // of the frame).
    std::vector<engine::Transform*> old = container->children();
    // Walks a separate vector, because SetParent takes children out of the container during the
    // loop.
    for (engine::Transform* child : old) {
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
    // Passes a copy of the entries, so the caller's vector may change or go away while the fill
    // waits between frames.
    fill_ = StartCoroutine(FillRoutine(*entries));
}

// The parameter is taken by value on purpose: a coroutine keeps its parameters in its frame,
// whereas a reference could dangle after the first wait.
engine::Routine ItemListBuilder::FillRoutine(std::vector<UserEntry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!rowPrefab || !container) co_return;  // the scene took them away mid-fill
        BuildRow(entries[i]);
        // Waits after i = 0, 3, 6 and so on, that is after the first, fourth and seventh row.
        if (i % 3 == 0) co_await engine::NextFrame{};
    }
    // The container may have been destroyed during the last wait, so it is tested again before the
    // layout.
    if (!container) co_return;
    // Forces the layout now that the rows are in place, so the container has its final size in
    // this frame.
    engine::Canvas::ForceUpdateCanvases();
    if (engine::RectTransform* rect = container->gameObject()->rectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::Log::Info(texts::kListFilled, this);
}

void ItemListBuilder::BuildRow(const UserEntry& entry) {
    engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), container.Get(), false);
    if (!row) return;
    // A row without a UserListRow or a button is still shown; it just does not react to clicks.
    if (auto* view = row->GetComponent<UserListRow>(); view && view->button) {
        // A fresh copy never carries code listeners, so this is the row's only one.
        view->button->onClick.AddListener(
            [rowRef = engine::Ref<UserListRow>(view), id = entry.id] { OnEntryClicked(rowRef, id); });
    }

    // A missing name label costs one warning and the row goes on, while a missing picture child or
    // view below ends the row's setup.
    engine::Transform* nameChild = row->transform()->FindPath(texts::kUserRowNameChild);
    auto* name = nameChild ? nameChild->gameObject()->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (name) {
        name->SetRichText(false);  // another player's name, not markup
        name->SetText(entry.name);
    } else {
        engine::Log::Warning(texts::kListRowNoName, row);
    }

    engine::Transform* pictureChild = row->transform()->FindPath(texts::kUserRowPictureChild);
    if (!pictureChild) {
        engine::Log::Error(FormatText(texts::kListNoPictureChild, {entry.name}), row);
        return;
    }
    auto* picture = pictureChild->gameObject()->GetComponent<RemoteImageView>();
    if (!picture) {
        engine::Log::Error(FormatText(texts::kListNoPictureView, {entry.name}), row);
        return;
    }
    engine::Log::Info(FormatText(texts::kListPictureName, {entry.pictureName}));
    engine::Log::Info(FormatText(texts::kListLevel, {std::to_string(entry.level)}));
    engine::Log::Info(FormatText(texts::kListTier, {std::to_string(entry.frameTier)}));
    // The cache was checked when the fill began, but may be gone by a later frame; the view then
    // logs an error and still shows the level.
    picture->LoadWithOptions(entry.pictureName, entry.level, imageCache.Get(), entry.frameTier);
}

// The listener holds the id by value, so a click does not depend on the entries, which go away
// with the fill's frame.
void ItemListBuilder::OnEntryClicked(const engine::Ref<UserListRow>& row, int entryId) {
    if (!row) return;
    const std::string id = std::to_string(entryId);
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(FormatText(texts::kListNoSocket, {id}));
        return;
    }
    engine::Log::Info(FormatText(texts::kListEntryPicked, {id}));
    socket->Emit(texts::kEvtUserPicked, entryId);
}

TERNWICK_COMPONENT(ItemListBuilder)

}  // namespace mossgrove
