/*
 * Turns pointer positions and presses into hover, press, click, drag, drop, scroll and selection
 * events on game objects. Each input call finds the pointer's record by id, then MoveTo raycasts
 * and updates the hover state before Press, Drag or Release act on the result. The record carries
 * a press from down to up, and its event data is what the handlers receive. Handlers may destroy
 * objects, so objects are held as Ref and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "ui/UiRaycast.h"
#include "ui/UiService.h"
#include "ui/UiTexts.h"

namespace engine {

namespace {
// Measured from press to press, since Press stamps clickTime when the pointer goes down.
constexpr float kDoubleClickSeconds = 0.3f;

GameObject* Alive(const Ref<GameObject>& object) {
    return object.Get();
}

// The nearest enabled Selectable on `object` or above it.
Selectable* SelectableAbove(GameObject* object) {
    // The nearest level with an active Selectable wins; disabled ones are passed over and the
    // climb goes on.
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (Selectable* selectable : t->gameObject()->GetComponents<Selectable>())
            if (selectable->isActiveAndEnabled()) return selectable;
    return nullptr;
}

template <typename Call>
void ForSelectablesOn(GameObject* object, Call&& call) {
    if (!object) return;
    for (Selectable* selectable : object->GetComponents<Selectable>()) call(*selectable);
}

// Climbs from `a` to the first transform that `b` is a child of; null if either is null or they
// share none. Hover uses it to leave common parents alone.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}
}  // namespace

void EventSystem::Reflect(TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("firstSelectedGameObject", &EventSystem::firstSelected_)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents_)
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold,
                  &EventSystem::SetPixelDragThreshold);
}
TERNWICK_COMPONENT(EventSystem)

EventSystem* EventSystem::current() {
    UiService* ui = UiService::Find();
    if (!ui) return nullptr;
    // List order decides: the first active system is the current one, and disabled ones are
    // skipped.
    for (auto& system : ui->eventSystems)
        if (system && system->isActiveAndEnabled()) return system.Get();
    return nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
    if (!system) return;
    auto& list = UiService::Get().eventSystems;
    // Taking the system out first keeps it from being listed twice when it moves to the front.
    UiService::Remove(list, system);
    list.insert(list.begin(), Ref<EventSystem>(system));
}

void EventSystem::OnEnable() {
    UiService::Add(UiService::Get().eventSystems, this);
}

void EventSystem::OnDisable() {
    // Each pointer is wound down in order: the press is cancelled without a click, a running drag
    // ends, then hovered objects get their exit.
    for (auto& [id, pointer] : pointers_) {
        CancelPress(pointer);
        if (pointer.data.dragging && pointer.data.pointerDrag) {
            ExecuteEvents::Execute<IEndDragHandler>(Alive(pointer.data.pointerDrag),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
        }
        ExitAll(pointer);
        // Entries stay (an event being delivered may still hold one); only their state goes.
        pointer = Pointer{};
        // The reset also wiped the id, which PointerFor sets only when it adds an entry.
        pointer.data.pointerId = id;
    }
    SetSelectedGameObject(nullptr);
    if (UiService* ui = UiService::Find()) UiService::Remove(ui->eventSystems, this);
}

void EventSystem::Start() {
    if (firstSelected_) SetSelectedGameObject(firstSelected_.Get());
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // A select or deselect handler that changes the selection again would nest inside the change
    // under way, so that call is logged and dropped.
    if (selecting_) {
        Log::Error(ui_texts::kSelectionReentered, this);
        return;
    }
    if (selected_.Get() == selected) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.Get()) {
        // The Selectable's own state changes before the event goes out, so a handler sees it up to
        // date.
        ForSelectablesOn(old, [](Selectable& s) { s.SetHasSelection(false); });
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // Switched between the two events: during OnDeselect the old object is still the selected one,
    // and during OnSelect the new one is.
    selected_ = selected;
    if (selected) {
        ForSelectablesOn(selected, [](Selectable& s) { s.SetHasSelection(true); });
        ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    return detail::RaycastGraphics(screenPosition);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results = detail::RaycastGraphics(data.position);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.data.pointerEnter;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto found = pointers_.find(pointerId);
    // Null until the pointer id has first sent input.
    return found == pointers_.end() ? nullptr : &found->second.data;
}

bool EventSystem::isPointerPressed(int pointerId) const {
    auto found = pointers_.find(pointerId);
    return found != pointers_.end() && found->second.pressed;
}

bool EventSystem::Accepting() const {
    return isActiveAndEnabled();
}

EventSystem::Pointer& EventSystem::PointerFor(int pointerId) {
    auto [it, added] = pointers_.try_emplace(pointerId);
    if (added) it->second.data.pointerId = pointerId;
    return it->second;
}

// ----- pointer input -----

void EventSystem::PointerMove(Vector2 position, int pointerId) {
    if (!Accepting()) return;
    Pointer& pointer = PointerFor(pointerId);
    MoveTo(pointer, position);
    // Drag relies on the position and delta that MoveTo has just set.
    if (pointer.pressed) Drag(pointer);
}

void EventSystem::PointerDown(Vector2 position, int pointerId, Button button) {
    if (!Accepting()) return;
    Pointer& pointer = PointerFor(pointerId);
    MoveTo(pointer, position);
    // A second press without an up between them first finishes the old one, so its handlers still
    // get their up and end-drag events.
    if (pointer.pressed) {
        Drag(pointer);
        Release(pointer, Alive(pointer.data.pointerCurrentRaycast.gameObject));
    }
    Press(pointer, Alive(pointer.data.pointerCurrentRaycast.gameObject), button);
}

void EventSystem::PointerUp(Vector2 position, int pointerId) {
    if (!Accepting()) return;
    Pointer& pointer = PointerFor(pointerId);
    MoveTo(pointer, position);
    // An up without a press only moves the pointer.
    if (!pointer.pressed) return;
    Drag(pointer);
    Release(pointer, Alive(pointer.data.pointerCurrentRaycast.gameObject));
    if (pointerId != kMousePointerId) ExitAll(pointer);  // a lifted finger hovers nothing
}

void EventSystem::Scroll(Vector2 position, Vector2 scrollDelta, int pointerId) {
    if (!Accepting()) return;
    Pointer& pointer = PointerFor(pointerId);
    MoveTo(pointer, position);
    if (pointer.pressed) Drag(pointer);
    GameObject* over = Alive(pointer.data.pointerCurrentRaycast.gameObject);
    pointer.data.scrollDelta = scrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over,
                                                    [&](IScrollHandler& h) { h.OnScroll(pointer.data); });
    // The delta holds only while the scroll event is delivered, so later events do not carry it.
    pointer.data.scrollDelta = {};
}

void EventSystem::Click(Vector2 position, int pointerId, Button button) {
    PointerDown(position, pointerId, button);
    PointerUp(position, pointerId);
}

// Moves the pointer, raycasts, and sends exit and enter; returns the object now under it.
GameObject* EventSystem::MoveTo(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    // The first position has nothing to be measured from, so its delta is zero: a pointer first
    // seen at (300, 200) and then at (310, 200) reports (0, 0), then (10, 0).
    data.delta = pointer.placed ? position - data.position : Vector2{};
    data.position = position;
    pointer.placed = true;
    auto hits = detail::RaycastGraphics(position);
    // Only the first hit counts; with no hit the stored result is cleared, so no old object stays
    // under the pointer.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = Alive(data.pointerCurrentRaycast.gameObject);
    Hover(pointer, over);
    return over;
}

void EventSystem::ExitAll(Pointer& pointer) {
    // The list is copied and the state cleared before any handler runs, so handlers see the
    // pointer as already gone and cannot disturb the loop.
    auto hovered = pointer.data.hovered;
    pointer.data.hovered.clear();
    pointer.data.pointerEnter = nullptr;
    for (auto& object : hovered) {
        ForSelectablesOn(object.Get(), [](Selectable& s) { s.SetPointerInside(false); });
        ExecuteEvents::Execute<IPointerExitHandler>(
            object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    }
}

void EventSystem::Hover(Pointer& pointer, GameObject* target) {
    PointerEventData& data = pointer.data;
    GameObject* entered = Alive(data.pointerEnter);
    // If the entered object has been destroyed its parents can no longer be reached from it, so
    // everything still listed as hovered exits and the new path is entered afresh.
    if (!target || !entered) {
        ExitAll(pointer);
        if (!target) return;
    } else if (entered == target) {
        return;
    }
    // Read again because ExitAll clears pointerEnter.
    entered = Alive(data.pointerEnter);
    // Moving from one child of a panel to another makes the panel the root: the first child exits,
    // the second enters, and the panel gets neither event.
    GameObject* root = CommonRoot(entered, target);
    if (entered) {
        for (Transform* t = entered->transform(); t && t->gameObject() != root; t = t->parent()) {
            GameObject* object = t->gameObject();
            std::erase_if(data.hovered,
                          [object](const Ref<GameObject>& h) { return !h || h.Get() == object; });
            ForSelectablesOn(object, [](Selectable& s) { s.SetPointerInside(false); });
            ExecuteEvents::Execute<IPointerExitHandler>(
                object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    data.pointerEnter = target;
    // An enter handler may destroy the target; the reference then reads as null and ends the loop.
    Ref<GameObject> keep(target);
    for (Transform* t = target->transform(); keep && t && t->gameObject() != root; t = t->parent()) {
        GameObject* object = t->gameObject();
        data.hovered.emplace_back(object);
        ForSelectablesOn(object, [](Selectable& s) { s.SetPointerInside(true); });
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::SelectOnPress(GameObject* over) {
    Selectable* selectable = SelectableAbove(over);
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    GameObject* selectableObject = selectable ? selectable->gameObject() : nullptr;
    // Whichever of the two lies nearer the hit is what the press lands on.
    GameObject* target = handler;
    if (!target || (selectableObject && selectableObject->transform()->IsChildOf(handler->transform())))
        target = selectableObject;
    // A press on another object or on nothing clears the selection, while a press on the selected
    // object keeps it without a deselect and select pair.
    if (target != selected_.Get()) SetSelectedGameObject(nullptr);
    // A Selectable that is not interactable is not selected, though a press on it still clears the
    // selection of another object.
    if (selectable && selectable->IsInteractable()) SetSelectedGameObject(selectableObject);
}

void EventSystem::Press(Pointer& pointer, GameObject* over, Button button) {
    PointerEventData& data = pointer.data;
    data.button = button;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set before the potential-drag event below, so a handler of that event can clear it and let
    // the drag start with the first move.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    pointer.pressed = true;
    // Selection and pointer-down handlers can destroy the object, so it is read again through this
    // reference at each step.
    Ref<GameObject> overRef(over);

    SelectOnPress(over);
    over = overRef.Get();
    Selectable* selectable = SelectableAbove(over);
    // Remembered so that the up state goes to the same Selectable, wherever the pointer is by
    // then.
    pointer.pressedSelectable = selectable ? selectable->gameObject() : nullptr;
    if (selectable) selectable->SetPointerDown(true);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        overRef.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a pointer-down handler the nearest click handler becomes the pressed object, so it
    // can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.Get());

    float now = Time::unscaledTime;
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, because the last gap of
    // 0.4 is over the limit.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = overRef.Get();

    GameObject* dragged = ExecuteEvents::GetEventHandler<IDragHandler>(overRef.Get());
    // Chosen once at the press and kept until the release, so the drag stays with this object when
    // the pointer leaves it.
    data.pointerDrag = dragged;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        dragged, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Ends the press with an up event but no click. It leaves pointer.pressed set, so a drag that
// takes over goes on until the real release.
void EventSystem::CancelPress(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (GameObject* pressed = Alive(data.pointerPress))
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    ForSelectablesOn(pointer.pressedSelectable.Get(), [](Selectable& s) { s.SetPointerDown(false); });
    pointer.pressedSelectable = nullptr;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* dragged = Alive(data.pointerDrag);
    if (!dragged || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = float(pixelDragThreshold_);
        // Compares squares to save a root: with a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100 and just starts the drag.
        bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the event, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
    }
    // When the drag belongs to another object than the press, as with a button inside a dragged
    // list, the button gets its up event and loses the click. If both are one object, the press
    // stays.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) CancelPress(pointer);
    // Looked up again because the handlers above may have destroyed the dragged object.
    ExecuteEvents::Execute<IDragHandler>(Alive(data.pointerDrag), [&](IDragHandler& h) { h.OnDrag(data); });
}

// Sends the up event first, then either a click or a drop, and the end of the drag last.
void EventSystem::Release(Pointer& pointer, GameObject* over) {
    PointerEventData& data = pointer.data;
    Ref<GameObject> overRef(over);
    GameObject* pressed = Alive(data.pointerPress);
    if (pressed)
        ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    ForSelectablesOn(pointer.pressedSelectable.Get(), [](Selectable& s) { s.SetPointerDown(false); });
    pointer.pressedSelectable = nullptr;

    // A click needs the handler under the pointer to be the pressed object, so a release elsewhere
    // does not click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.Get());
    // The up handler may have destroyed the pressed object, which then gets no click.
    pressed = Alive(data.pointerPress);
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (data.dragging && data.pointerDrag)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(overRef.Get(),
                                                      [&](IDropHandler& h) { h.OnDrop(data); });

    data.eligibleForClick = false;
    // After a cancelled press this is null, so the next press starts again at a click count of 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Comes after the drop, and the drag fields are cleared only afterwards, so both handlers can
    // still read what was dragged.
    if (data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(Alive(data.pointerDrag),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    pointer.pressed = false;
}

}  // namespace engine
