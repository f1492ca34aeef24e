/*
 * Holds the scene references that the UI effects share and gives other code one instance to reach
 * them through. Reflect ties each serialised member to a text name, Awake claims the singleton
 * slot that Instance and GetInstance read, and Start then records where the three tier objects
 * rest. Start finds those objects through TierObject, so an unassigned reference leaves a gap in
 * the recorded positions instead of stopping the start-up. PlayCue passes sound requests on to the
 * audio manager when there is one.
 */
#include "ui/effects/UiEffects.h"

#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/LoadingOverlay.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "online/PopupPresenter.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::GameObject;

UiEffects* UiEffects::Instance() {
    return Singleton<UiEffects>::Get();
}

// A second name for the same lookup; it goes through Instance so that both return the same object.
UiEffects* UiEffects::GetInstance() {
    return Instance();
}

// The text names are the keys under which values are stored and methods are found, so renaming a
// member in C++ is harmless as long as its string stays the same. A new member that the scene must
// fill needs its own entry here.
void UiEffects::Reflect(engine::TypeBuilder& type) {
    // Registers the base class's members on the same builder; without it they would be absent from
    // this type.
    MonoBehaviour::Reflect(type);
    // Shared scene references
    type.Field("tierObject1", &UiEffects::tierObject1)
        .Field("tierObject2", &UiEffects::tierObject2)
        .Field("tierObject3", &UiEffects::tierObject3)
        .Field("groupContainer", &UiEffects::groupContainer)
        .Field("entryContainer", &UiEffects::entryContainer)
        .Field("listContainerB", &UiEffects::listContainerB)
        .Field("onlineController", &UiEffects::onlineController)
        .Field("rowContainer", &UiEffects::rowContainer)
        .Field("imageCache", &UiEffects::imageCache)
        .Field("sceneReference", &UiEffects::sceneReference)
        .Field("cardContainer", &UiEffects::cardContainer);
    // Pop-in and pop-out
    type.Field("loadingOverlay", &UiEffects::loadingOverlay);
    // Moves and flights, fills: nothing serialised.
    // Toasts
    type.Field("errorPanel", &UiEffects::errorPanel)
        .Field("infoPanel", &UiEffects::infoPanel)
        .Field("errorText", &UiEffects::errorText)
        .Field("infoText", &UiEffects::infoText);
    // Spawned cards, item popups and effects
    type.Field("popupParent", &UiEffects::popupParent)
        .Field("popupPrefab", &UiEffects::popupPrefab)
        .Field("cardTemplate", &UiEffects::cardTemplate);
    // Reveal sequence
    type.Field("centerEffectPrefab", &UiEffects::centerEffectPrefab)
        .Field("anchorEffectPrefab", &UiEffects::anchorEffectPrefab)
        .Field("effectAnchor1", &UiEffects::effectAnchor1)
        .Field("effectAnchor2", &UiEffects::effectAnchor2)
        .Field("effectAnchor3", &UiEffects::effectAnchor3)
        .Field("revealTemplate", &UiEffects::revealTemplate)
        .Field("revealParent", &UiEffects::revealParent)
        .Field("revealHideOnStart", &UiEffects::revealHideOnStart)
        .Field("revealInstance", &UiEffects::revealInstance);
    // Play result rows
    type.Field("rowPrefab", &UiEffects::rowPrefab);
    // Board, entries and tier objects
    type.Field("detailCard", &UiEffects::detailCard)
        .Field("popupPresenter", &UiEffects::popupPresenter)
        .Method("ClearTrackedMarkers", &UiEffects::ClearTrackedMarkers)
        .Method("HideChildMarkers", &UiEffects::HideChildMarkers)
        .Method("HideEntryChildren", &UiEffects::HideEntryChildren)
        .Method("HideChildrenOfSecondList", &UiEffects::HideChildrenOfSecondList)
        .Method("SetChildGroupsVisible", &UiEffects::SetChildGroupsVisible)
        .Method("DimEntryLabel", &UiEffects::DimEntryLabel)
        .Method("BrightenEntryLabel", &UiEffects::BrightenEntryLabel)
        .Method("DestroySpawnedPieces", &UiEffects::DestroySpawnedPieces);
    // Board pieces
    type.Field("boardParent", &UiEffects::boardParent);
    // Marker animation, reward flights, chat rows and speech bubbles
    type.Field("messageRowPrefab", &UiEffects::messageRowPrefab)
        .Field("messageContainer", &UiEffects::messageContainer)
        .Field("flyItemPrefab", &UiEffects::flyItemPrefab)
        .Field("balanceLabel", &UiEffects::balanceLabel)
        .Field("punchScale", &UiEffects::punchScale)
        .Field("punchDuration", &UiEffects::punchDuration);
    // Tier objects and kind marks: nothing serialised; their resets are registered with the child groups'.
    // Child groups and containers
    type.Field("imageObject", &UiEffects::imageObject)
        .Field("listContainerA", &UiEffects::listContainerA)
        .Field("numberedGroupRoot", &UiEffects::numberedGroupRoot)
        .Field("overlayObject", &UiEffects::overlayObject);
    // Adds its entries to the same builder, so they belong to this type just like the ones above.
    ReflectBoardResets(type);
    // Ranking rows, JSON-chosen children and random pairs: nothing serialised.
}

// The claim is made in Awake, which the engine runs before Start, so the instance is registered
// before the home positions are read.
void UiEffects::Awake() {
    Singleton<UiEffects>::Claim(this, WakeRule::PersistentKeepFirst);
}

void UiEffects::Start() {
    // The order matters: index 0 goes with tier 1, index 1 with tier 2 and index 2 with tier 3.
    // Swapping two names would store each position under the other kind.
    const std::array<std::string_view, 3> kinds{core_texts::kKindName1, core_texts::kKindName2,
                                                core_texts::kKindName3};
    for (int tier = 1; tier <= 3; ++tier) {
        GameObject* object = TierObject(tier);
        // A missing object or one without a RectTransform adds no entry, so readers of
        // kindHomePositions must allow for an absent kind. The position is the one held at this
        // moment; anything that moves a tier object before Start changes its recorded home.
        if (engine::RectTransform* rect = object ? object->rectTransform() : nullptr)
            kindHomePositions.insert_or_assign(std::string(kinds[tier - 1]), rect->anchoredPosition());
    }
}

// ---- Shared scene references ----

GameObject* UiEffects::TierObject(int tier) const {
    // Tiers count from 1. Any other number gives null, and so can a valid tier whose reference is
    // not set, so callers test the result as Start does.
    switch (tier) {
        case 1:
            return tierObject1.Get();
        case 2:
            return tierObject2.Get();
        case 3:
            return tierObject3.Get();
        default:
            return nullptr;
    }
}

void UiEffects::PlayCue(int cue) {
    // Returns right after handing the cue over, so the warning below is reached only without an
    // audio manager. Cue 7 would then put "7" into the message and play nothing.
    if (AudioManager* sound = AudioManager::Instance()) return sound->PlaySound(cue);
    engine::Log::Warning(FormatText(ui_texts::kEffectsNoSoundManager, {std::to_string(cue)}));
}

// Names the class without a qualifier, so it has to stay inside the namespace.
TERNWICK_COMPONENT(UiEffects)

}  // namespace mossgrove
