#pragma once
// The UI event system: what lies under a screen point, and pointer events delivered to the handler interfaces
// of EventInterfaces.h. It needs no input device: pointer input is fed through PointerDown / PointerMove /
// PointerUp / Scroll (by tests, and by whatever samples the mouse or the touches), and each call is delivered
// at once, in the frame it is made.
//
//   auto* events = EventSystem::current();
//   events->Click({960, 540});                  // down and up at one point: a click on the button there
//   events->PointerDown({100, 500});
//   events->PointerMove({100, 300});            // past the drag threshold: begin drag, drag
//   events->PointerUp({100, 300});              // end drag; no click
//   events->Scroll({960, 540}, {0, -1});        // IScrollHandler with scrollDelta
//
// Rules:
//  - Hits come from rect geometry: active, enabled graphics with raycastTarget under a canvas, front first
//    (see Canvas.h for the drawing order). Canvas groups with blocksRaycasts off, masks and an image's alpha
//    threshold veto hits on and below them.
//  - Each event goes to the nearest object, from the top hit upwards, that has a handler for it.
//  - Press: pointer down, and the pressed object is the down handler (else the click handler). Release:
//    pointer up to the pressed object, and a click when the release is over that same object.
//  - A drag starts when the pointer has moved pixelDragThreshold pixels from the press; if the dragged object
//    is not the pressed one, the press is cancelled (pointer up, no click).
//  - Enter and exit go to every object between the old and the new hovered object and their common parent.
//  - A press selects the nearest interactable Selectable above the hit, and clears a selection elsewhere.
// One button per pointer at a time; the mouse is pointer -1, touches 0 and up (a touch leaves when lifted).
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class EventSystem : public MonoBehaviour {
public:
    static constexpr int kMousePointerId = -1;
    using Button = PointerEventData::InputButton;
    static void Reflect(TypeBuilder& type);

    // The first enabled event system, or null.
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = object; }

    // Selection: deselect goes to the old object's IDeselectHandler, select to the new one's ISelectHandler.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // Every UI graphic under the point, front first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Whether the pointer is over a UI object (from its last event).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;

    // Pointer input. Each call first moves the pointer to `position` (enter and exit, and a drag when
    // pressed).
    void PointerMove(Vector2 position, int pointerId = kMousePointerId);
    void PointerDown(Vector2 position, int pointerId = kMousePointerId, Button button = Button::Left);
    void PointerUp(Vector2 position, int pointerId = kMousePointerId);
    void Scroll(Vector2 position, Vector2 scrollDelta, int pointerId = kMousePointerId);
    void Click(Vector2 position, int pointerId = kMousePointerId, Button button = Button::Left);
    // The pointer's state after its last event, or null before its first.
    const PointerEventData* pointerData(int pointerId = kMousePointerId) const;
    bool isPointerPressed(int pointerId = kMousePointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool placed = false;                // has a position
        Ref<GameObject> pressedSelectable;  // whose pressed look this press set
    };
    bool Accepting() const;
    Pointer& PointerFor(int pointerId);
    GameObject* MoveTo(Pointer& pointer, Vector2 position);
    void Hover(Pointer& pointer, GameObject* target);
    void ExitAll(Pointer& pointer);
    void Press(Pointer& pointer, GameObject* over, Button button);
    void Release(Pointer& pointer, GameObject* over);
    void Drag(Pointer& pointer);
    void CancelPress(Pointer& pointer);
    void SelectOnPress(GameObject* over);

    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
