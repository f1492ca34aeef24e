#pragma once
// Closes what is open when the player presses anywhere outside it: the two popups (popped out over 0.4 s,
// then deactivated), the feed list's and the tabbed screen's side panels (each with two areas that count as
// inside), and the cards of the player slots (turned back). It acts once per press, in the frame the press
// begins; a touch beginning in that frame wins over the mouse.
//
// Every reference is optional: a missing popup, panel or slot view is skipped, and a missing area counts as
// a press outside it. A slot without the card child (ui_texts::kSlotCardChild) or its FlipCard is skipped.
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class FeedListPanel;
class PlayerSlotView;
class TabScreenController;

class ClickOutsideCloser : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr float kPopOutSeconds = 0.4f;

    // The screen position of a press that began this frame: the first touch pressed this frame, else the
    // mouse's left button.
    static bool TryGetPointerDown(engine::Vector2& position);
    void CloseIfOutside(engine::Vector2 position);
    // The point lies inside the object's rectangle: false for a missing or inactive object and for one
    // without a RectTransform or a Canvas on itself or above.
    static bool IsPointerOver(const engine::GameObject* object, engine::Vector2 position);

    engine::Ref<engine::Component> firstPopup;
    engine::Ref<engine::Component> secondPopup;
    engine::Ref<PlayerSlotView> playerSlots;
    engine::Ref<TabScreenController> tabScreen;
    engine::Ref<FeedListPanel> feedList;
    engine::Ref<engine::GameObject> tabScreenArea1;
    engine::Ref<engine::GameObject> feedArea1;
    engine::Ref<engine::GameObject> feedArea2;
    engine::Ref<engine::GameObject> tabScreenArea2;

protected:
    void Update() override;

private:
    static bool IsOver(const engine::Ref<engine::Component>& popup, engine::Vector2 position);
    static void PopOut(const engine::Ref<engine::Component>& popup);
};

}  // namespace mossgrove
