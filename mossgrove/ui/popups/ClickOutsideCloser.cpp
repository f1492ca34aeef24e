/*
 * Polls for a new press each frame and closes whatever lies open away from it. Update passes the
 * position from TryGetPointerDown to CloseIfOutside, which tests the popups, the feed list, the
 * tabbed screen and the player slots independently, so one press can close several of them. The
 * tests go by rectangle alone, so another control drawn on top of an area does not change the
 * result.
 */
#include "ui/popups/ClickOutsideCloser.h"

#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "match/PlayerSlotView.h"
#include "screens/social/FeedListPanel.h"
#include "screens/TabScreenController.h"
#include "ui/panels/FlipCard.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void ClickOutsideCloser::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("firstPopup", &ClickOutsideCloser::firstPopup);
    type.Field("secondPopup", &ClickOutsideCloser::secondPopup);
    type.Field("playerSlots", &ClickOutsideCloser::playerSlots);
    type.Field("tabScreen", &ClickOutsideCloser::tabScreen);
    type.Field("feedList", &ClickOutsideCloser::feedList);
    type.Field("tabScreenArea1", &ClickOutsideCloser::tabScreenArea1);
    type.Field("feedArea1", &ClickOutsideCloser::feedArea1);
    type.Field("feedArea2", &ClickOutsideCloser::feedArea2);
    type.Field("tabScreenArea2", &ClickOutsideCloser::tabScreenArea2);
}

void ClickOutsideCloser::Update() {
    engine::Vector2 position;
    if (TryGetPointerDown(position)) CloseIfOutside(position);
}

bool ClickOutsideCloser::TryGetPointerDown(engine::Vector2& position) {
    if (auto* touchscreen = engine::Touchscreen::current()) {
        // Touches are searched in list order and the first new one wins; a finger that is merely
        // held down does not count, so the search can fall through to the mouse.
        for (const engine::TouchControl& touch : touchscreen->touches()) {
            if (touch.press().wasPressedThisFrame()) {
                position = touch.position();
                return true;
            }
        }
    }
    auto* mouse = engine::Mouse::current();
    if (!mouse || !mouse->leftButton().wasPressedThisFrame()) return false;
    position = mouse->position();
    return true;
}

bool ClickOutsideCloser::IsPointerOver(const engine::GameObject* object, engine::Vector2 position) {
    if (!object || !object->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<const engine::RectTransform*>(object->transform());
    if (!rect) return false;
    auto* canvas = object->GetComponentInParent<engine::Canvas>();
    if (!canvas) return false;
    // An overlay canvas is drawn straight in screen space without a camera, so the test takes null
    // there; the other render modes need the canvas's camera to map the point onto the rectangle.
    const engine::Object* camera = canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay
                                       ? nullptr
                                       : canvas->worldCamera();
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, position, camera);
}

bool ClickOutsideCloser::IsOver(const engine::Ref<engine::Component>& popup, engine::Vector2 position) {
    return popup && IsPointerOver(popup->gameObject(), position);
}

void ClickOutsideCloser::PopOut(const engine::Ref<engine::Component>& popup) {
    if (!popup) return;
    // Closed means inactive, as every popup closes: a popup left active at scale zero would take the next
    // open as "already shown" and never pop in again.
    engine::Ref<engine::GameObject> object = popup->gameObject();
    // The callback runs after the animation, when the popup may already be gone, so it holds its
    // own Ref to the object and tests it.
    UiEffects::AnimateScaleOut(popup->transform(), kPopOutSeconds, [object] {
        if (object) object->SetActive(false);
    });
}

void ClickOutsideCloser::CloseIfOutside(engine::Vector2 position) {
    // The two popups count as one area: a press on either keeps both open, and a press outside
    // both closes both.
    if (!IsOver(firstPopup, position) && !IsOver(secondPopup, position)) {
        PopOut(firstPopup);
        PopOut(secondPopup);
    }
    // The open flag limits this to one close per opening; it is cleared right after the call, so
    // the next press outside does not close the list again.
    if (feedList && feedList->isOpen && !IsPointerOver(feedArea1.Get(), position) &&
        !IsPointerOver(feedArea2.Get(), position)) {
        feedList->ClosePanelScaled();
        feedList->isOpen = false;
    }
    if (tabScreen && tabScreen->drawerOpen && !IsPointerOver(tabScreenArea1.Get(), position) &&
        !IsPointerOver(tabScreenArea2.Get(), position)) {
        tabScreen->ClosePanelScaled();
        tabScreen->drawerOpen = false;
    }
    // This return skips only the slots, so they have to stay the last step; a check added below it
    // would not run without `playerSlots`.
    if (!playerSlots) return;
    for (const engine::Ref<RecordDetailsPanel>& slot : playerSlots->rows) {
        // A press on one slot spares that slot's card alone; the cards of the other slots still
        // turn back.
        if (!slot || IsPointerOver(slot->gameObject(), position)) continue;
        engine::Transform* child = slot->transform()->Find(ui_texts::kSlotCardChild);
        if (!child) continue;
        // Called for every card outside the press: FlipBackIfFlipped itself ignores one that shows
        // its front or is still turning.
        if (auto* card = child->GetComponent<FlipCard>()) card->FlipBackIfFlipped();
    }
}

TERNWICK_COMPONENT(ClickOutsideCloser)

}  // namespace mossgrove
