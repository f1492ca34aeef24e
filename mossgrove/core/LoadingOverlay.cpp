/*
 * Keeps two busy overlays visible for as long as some object still holds them. Each side pairs an
 * overlay with a set of keys: showing adds a key and activates the overlay, hiding removes the key
 * and deactivates the overlay once the set is empty. Update does the same for keys whose object is
 * gone.
 */
#include "core/LoadingOverlay.h"

#include <algorithm>
#include <string>

#include "core/CoreTexts.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

using engine::Object;
using engine::Ref;

LoadingOverlay* LoadingOverlay::Instance() {
    return Singleton<LoadingOverlay>::Get();
}

void LoadingOverlay::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("primaryOverlay", &LoadingOverlay::primaryOverlay)
        .Field("secondaryOverlay", &LoadingOverlay::secondaryOverlay)
        .Method("HideAll", &LoadingOverlay::HideAll);
}

void LoadingOverlay::Awake() {
    Singleton<LoadingOverlay>::Claim(this, WakeRule::SceneKeepFirst);
}

// Keeps keys unique, so a requester that shows twice needs to hide only once. Null is not
// recorded, though Show still activates the overlay for it.
bool LoadingOverlay::Add(KeySet& keys, const Object* key) {
    if (!key) return false;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
    // Ref takes a non-const pointer; the key is only compared here, never changed.
    keys.emplace_back(const_cast<Object*>(key));
    return true;
}

// Destroyed keys go as well, so they cannot keep the set from emptying. An unknown key is
// harmless.
void LoadingOverlay::Remove(KeySet& keys, const Object* key) {
    std::erase_if(keys, [key](const Ref<Object>& held) { return !held || held.Get() == key; });
}

bool LoadingOverlay::DropDestroyed(KeySet& keys) {
    return std::erase_if(keys, [](const Ref<Object>& held) { return !held; }) > 0;
}

void LoadingOverlay::SetShown(const Ref<engine::GameObject>& overlay, bool shown) {
    if (overlay) overlay->SetActive(shown);
}

void LoadingOverlay::Show(const Object* key) {
    Add(primaryRequesters_, key);
    SetShown(primaryOverlay, true);
    engine::Log::Info(
        FormatText(core_texts::kOverlayShownFormat, {std::to_string(primaryRequesters_.size())}));
}

void LoadingOverlay::Hide(const Object* key) {
    Remove(primaryRequesters_, key);
    if (primaryRequesters_.empty()) SetShown(primaryOverlay, false);
    engine::Log::Info(
        FormatText(core_texts::kOverlayShownFormat, {std::to_string(primaryRequesters_.size())}));
}

void LoadingOverlay::ShowSecondary(const Object* key) {
    Add(secondaryRequesters_, key);
    SetShown(secondaryOverlay, true);
}

void LoadingOverlay::HideSecondary(const Object* key) {
    Remove(secondaryRequesters_, key);
    if (secondaryRequesters_.empty()) SetShown(secondaryOverlay, false);
    engine::Log::Info(
        FormatText(core_texts::kSecondaryOverlayFormat, {std::to_string(secondaryRequesters_.size())}));
}

// Requesters that have not yet hidden lose their hold; their later Hide finds no key and changes
// nothing.
void LoadingOverlay::HideAll() {
    primaryRequesters_.clear();
    SetShown(primaryOverlay, false);
}

void LoadingOverlay::Update() {
    // A requester destroyed without hiding (a closed screen) must not keep the overlay up for good.
    if (DropDestroyed(primaryRequesters_) && primaryRequesters_.empty()) SetShown(primaryOverlay, false);
    // The overlay is touched only in a frame that dropped a key, not each time the set happens to
    // be empty.
    if (DropDestroyed(secondaryRequesters_) && secondaryRequesters_.empty())
        SetShown(secondaryOverlay, false);
}

TERNWICK_COMPONENT(LoadingOverlay)

}  // namespace mossgrove
