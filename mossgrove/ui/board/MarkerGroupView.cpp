/*
 * Shows a list of kinds by switching on the one prepared layout whose marker count matches the
 * list's length. ShowMarkers first hides everything, then finds the markers by child name and
 * tints them through SetMarkerColour, which takes its colours from GetKindColour. The instance is
 * claimed on wake, so Instance has this view to return only after Awake has run.
 */
#include "ui/board/MarkerGroupView.h"

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {
// Marker child `name` of a layout, or null (a missing marker is skipped).
engine::Transform* MarkerOf(const engine::Ref<engine::GameObject>& layout, std::string_view name) {
    // Dereferences the layout unchecked; ShowMarkers has made sure that all the layouts are set.
    return layout->transform()->Find(name);
}
}  // namespace

void MarkerGroupView::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("container", &MarkerGroupView::container);
    type.Field("oneMarkerLayout", &MarkerGroupView::oneMarkerLayout);
    type.Field("twoMarkerLayout", &MarkerGroupView::twoMarkerLayout);
    type.Field("threeMarkerLayout", &MarkerGroupView::threeMarkerLayout);
}

MarkerGroupView* MarkerGroupView::Instance() {
    return Singleton<MarkerGroupView>::Get();
}

void MarkerGroupView::Awake() {
    Singleton<MarkerGroupView>::Claim(this, WakeRule::SceneKeepFirst);
}

void MarkerGroupView::ShowMarkers(const std::vector<int>& kinds) {
    // All four references are checked before anything changes, because the code below dereferences
    // them freely. An incomplete setup therefore leaves the display as it was.
    if (!container || !oneMarkerLayout || !twoMarkerLayout || !threeMarkerLayout) {
        engine::Log::Warning(texts::kMarkerGroupMissingLayout, this);
        return;
    }
    // Clears what an earlier call left: going from three markers to one would otherwise show both
    // layouts together.
    for (const auto* shown : {&container, &oneMarkerLayout, &twoMarkerLayout, &threeMarkerLayout})
        (*shown)->SetActive(false);
    if (kinds.empty()) return;
    container->SetActive(true);
    switch (kinds.size()) {
        case 1:
            oneMarkerLayout->SetActive(true);
            SetMarkerColour(MarkerOf(oneMarkerLayout, texts::kMarkerOneName), kinds[0]);
            break;
        case 2:
            // For kinds {2, 3}, the first marker gets the colour of kind 2 and the second that of
            // kind 3.
            twoMarkerLayout->SetActive(true);
            SetMarkerColour(MarkerOf(twoMarkerLayout, texts::kMarkerFirstName), kinds[0]);
            SetMarkerColour(MarkerOf(twoMarkerLayout, texts::kMarkerTwoSecondName), kinds[1]);
            break;
        case 3:
            threeMarkerLayout->SetActive(true);
            SetMarkerColour(MarkerOf(threeMarkerLayout, texts::kMarkerFirstName), kinds[0]);
            SetMarkerColour(MarkerOf(threeMarkerLayout, texts::kMarkerThreeSecondName), kinds[1]);
            SetMarkerColour(MarkerOf(threeMarkerLayout, texts::kMarkerThreeThirdName), kinds[2]);
            break;
        default:
            engine::Log::Warning(FormatText(texts::kMarkerGroupBadCount, {std::to_string(kinds.size())}),
                                 this);
            break;
    }
}

void MarkerGroupView::SetMarkerColour(engine::Transform* marker, int kind) {
    // Covers both a child that was not found and one without an Image, so one bad marker does not
    // stop the others.
    auto* image = marker ? marker->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::DOKill(image);  // a refill restarts the fade rather than running two
    // The colour arrives with alpha 0, so the fade starts from invisible even on a refill. Kind 2
    // begins as (0, 0.68, 0, 0) and reaches alpha 1 after 0.4 s.
    image->SetColor(GetKindColour(kind, 0));
    engine::DOFade(image, 1.0f, kFadeSeconds);
}

// The caller picks the alpha, so the same table serves both a fade's start and a solid tint.
engine::Color MarkerGroupView::GetKindColour(int kind, float alpha) {
    switch (kind) {
        case 1:
            return {0.77f, 0, 0, alpha};
        case 2:
            return {0, 0.68f, 0, alpha};
        case 3:
            return {0.16f, 0.43f, 0.716f, alpha};
        default:
            return engine::Color::clear();
    }
}

TERNWICK_COMPONENT(MarkerGroupView)

}  // namespace mossgrove
