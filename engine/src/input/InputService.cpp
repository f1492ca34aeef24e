/*
 * Brings queued input into the device objects once per frame. InputFeed's key, mouse, touch and
 * text calls only queue changes; EarlyUpdate first ends what belonged to the previous frame, then
 * applies the queue, then samples the registered actions, so an action sees the frame's finished
 * state. Presses and releases are stamped with the frame number, which makes the this-frame
 * readings lapse without a reset. Connecting and disconnecting act at once, outside the queue.
 */
#include "input/InputService.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "input/InputTexts.h"

namespace engine {

// --- controls and devices ---

bool ButtonControl::wasPressedThisFrame() const {
    // Release stores -1 for no press, and the first test keeps that from ever counting as a frame.
    return pressedFrame_ >= 0 && pressedFrame_ == Time::frameCount;
}

bool ButtonControl::wasReleasedThisFrame() const {
    return releasedFrame_ >= 0 && releasedFrame_ == Time::frameCount;
}

void ButtonControl::Set(bool pressed, std::int64_t frame) {
    // A repeated down keeps the first frame stamp, so key repeat does not look like a new press.
    // Down and up in one frame stamp both fields, and both this-frame readings are then true.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    (pressed ? pressedFrame_ : releasedFrame_) = frame;
}

Keyboard::Keyboard() {
    // Each entry sits at the index of its own key value, which the lookup below relies on.
    for (int i = 0; i < kKeyCount; ++i) keys_[static_cast<std::size_t>(i)] = KeyControl(static_cast<Key>(i));
}

const KeyControl& Keyboard::operator[](Key key) const {
    int index = static_cast<int>(key);
    // An invalid key falls back to entry 0. Apply never touches that entry, so it cannot become
    // pressed through the feed.
    return keys_[index > 0 && index < kKeyCount ? static_cast<std::size_t>(index) : 0];
}

const KeyControl* Keyboard::FindKey(std::string_view name) const {
    Key key = KeyFromName(name);
    // Unlike the index operator, this tells an unknown name apart by returning null.
    return key == Key::None ? nullptr : &(*this)[key];
}

bool Keyboard::anyKeyPressed() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const KeyControl& key) { return key.isPressed(); });
}

// The order left, right, middle is the numbering that mouse bindings use.
Mouse::Mouse()
    : buttons_{ButtonControl("leftButton"), ButtonControl("rightButton"), ButtonControl("middleButton")} {}

// Returns a reference, so the empty case needs an object that outlives the call. Otherwise the
// primary touch is the oldest in the list; once it leaves, the next one takes its place.
const TouchControl& Touchscreen::primaryTouch() const {
    static const TouchControl none;
    return touches_.empty() ? none : touches_.front();
}

// Null without a runtime or while no keyboard is connected, so callers have to test the result.
Keyboard* Keyboard::current() {
    InputService* input = InputService::Find();
    return input && input->Present(InputDevice::Keyboard) ? &input->keyboard : nullptr;
}

Mouse* Mouse::current() {
    InputService* input = InputService::Find();
    return input && input->Present(InputDevice::Mouse) ? &input->mouse : nullptr;
}

Touchscreen* Touchscreen::current() {
    InputService* input = InputService::Find();
    return input && input->Present(InputDevice::Touchscreen) ? &input->touchscreen : nullptr;
}

// --- the service ---

InputDevice InputService::Change::device() const {
    switch (kind) {
        case KeyDown:
        case KeyUp:
        case TextInput:
            return InputDevice::Keyboard;
        case MouseMove:
        case MouseDown:
        case MouseUp:
        case MouseScroll:
            return InputDevice::Mouse;
        // Covers the touch kinds; a new kind for another device needs its own case, or it would be
        // taken for touch.
        default:
            return InputDevice::Touchscreen;
    }
}

InputService::InputService() = default;

InputService::~InputService() {
    // Actions may outlive the runtime; they must not reach back into it.
    for (InputAction* action : actions_) action->enabled_ = false;
}

InputService* InputService::Find() {
    return Runtime::Exists() ? &Runtime::Current().Service<InputService>() : nullptr;
}

InputService* InputService::FindExisting() {
    return Runtime::Exists() ? Runtime::Current().FindService<InputService>() : nullptr;
}

// Clears the stamps directly instead of calling Set, so a disconnect does not show up as a release
// in this frame.
void InputService::Release(ButtonControl& control) {
    control.pressed_ = false;
    control.pressedFrame_ = control.releasedFrame_ = -1;
}

// Disconnecting wipes the device's state. An action held through it is canceled at its next sample
// if no other binding is pressed, because Control returns null for an absent device.
void InputService::SetPresent(InputDevice device, bool present) {
    present_[static_cast<int>(device)] = present;
    if (present) return;
    // Without this, input queued before the disconnect would be applied if the device came back
    // before the next early update.
    std::erase_if(queue_, [device](const Change& change) { return change.device() == device; });
    switch (device) {
        case InputDevice::Keyboard:
            for (KeyControl& key : keyboard.keys_) Release(key);
            keyboard.textInput_.clear();
            break;
        case InputDevice::Mouse:
            for (ButtonControl& button : mouse.buttons_) Release(button);
            mouse.position_ = mouse.lastPosition_ = mouse.delta_ = mouse.scroll_ = Vector2();
            break;
        case InputDevice::Touchscreen:
            touchscreen.touches_.clear();
            break;
    }
}

// Expects numbers produced by ParseBinding; the mouse index is used as given, and the touchscreen
// ignores the control number.
const ButtonControl* InputService::Control(int device, int control) const {
    if (!present_[device]) return nullptr;
    switch (static_cast<InputDevice>(device)) {
        case InputDevice::Keyboard:
            return &keyboard[static_cast<Key>(control)];
        case InputDevice::Mouse:
            return &mouse.buttons_[control];
        case InputDevice::Touchscreen:
            return &touchscreen.primaryTouch().press();
    }
    return nullptr;
}

void InputService::AddAction(InputAction* action) {
    // Keeps an action from being listed twice and so sampled twice in a frame.
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) actions_.push_back(action);
}

void InputService::RemoveAction(InputAction* action) {
    std::erase(actions_, action);
}

TouchControl* InputService::TouchInProgress(int id) {
    for (TouchControl& touch : touchscreen.touches_)
        if (touch.id_ == id && touch.isInProgress()) return &touch;
    return nullptr;
}

void InputService::EarlyUpdate() {
    const std::int64_t frame = Time::frameCount;

    // What the previous frame showed is over: ended touches leave, the rest stand still until moved.
    std::erase_if(touchscreen.touches_, [](const TouchControl& touch) { return !touch.isInProgress(); });
    for (TouchControl& touch : touchscreen.touches_) {
        touch.phase_ = TouchPhase::Stationary;
        touch.delta_ = Vector2();
        // The base for this frame's delta, taken before any move is applied.
        touch.lastPosition_ = touch.position_;
    }
    mouse.lastPosition_ = mouse.position_;
    mouse.scroll_ = Vector2();
    keyboard.textInput_.clear();

    std::vector<Change> changes;
    // The queue is emptied first, so a change queued from here on waits for the next frame.
    changes.swap(queue_);
    for (const Change& change : changes)
        if (Present(change.device())) Apply(change, frame);
    // Worked out once after all moves: from x 10 through 14 to 20, the delta is 10.
    mouse.delta_ = mouse.position_ - mouse.lastPosition_;

    // Listeners may enable, disable or destroy actions: walk a copy and skip the ones gone meanwhile.
    std::vector<InputAction*> actions = actions_;
    // The search compares pointer values only, so an action destroyed by a listener is skipped
    // without being read.
    for (InputAction* action : actions)
        if (std::find(actions_.begin(), actions_.end(), action) != actions_.end()) action->Sample(frame);
}

void InputService::Apply(const Change& change, std::int64_t frame) {
    switch (change.kind) {
        case Change::KeyDown:
        case Change::KeyUp: {
            int index = change.code;
            // Index 0 is refused along with values out of range, which keeps the fallback entry
            // unpressed.
            if (index > 0 && index < kKeyCount)
                keyboard.keys_[static_cast<std::size_t>(index)].Set(change.kind == Change::KeyDown, frame);
            break;
        }
        case Change::MouseMove:
            mouse.position_ = change.value;
            break;
        case Change::MouseDown:
        case Change::MouseUp:
            if (change.code >= 0 && change.code < 3)
                mouse.buttons_[change.code].Set(change.kind == Change::MouseDown, frame);
            break;
        case Change::MouseScroll:
            // Scroll adds up over the frame, whereas a mouse move replaces the position and the
            // last one wins.
            mouse.scroll_ += change.value;
            break;
        case Change::TouchDown: {
            // A second down for an id in progress is logged and dropped, so at most one touch in
            // progress has a given id.
            if (TouchInProgress(change.code)) {
                Log::Warning(std::string(input_texts::kTouchAlreadyDown) + std::to_string(change.code));
                break;
            }
            TouchControl touch;
            touch.id_ = change.code;
            touch.phase_ = TouchPhase::Began;
            // All three start out equal, so the first move is measured from where the touch
            // landed.
            touch.position_ = touch.lastPosition_ = touch.startPosition_ = change.value;
            touch.press_.Set(true, frame);
            touchscreen.touches_.push_back(touch);
            break;
        }
        case Change::TouchMove:
        case Change::TouchUp:
        case Change::TouchCancel: {
            TouchControl* touch = TouchInProgress(change.code);
            if (!touch) {
                Log::Warning(std::string(input_texts::kTouchNotDown) + std::to_string(change.code));
                break;
            }
            if (change.kind == Change::TouchMove) {
                touch->position_ = change.value;
                // Measured from the start of the frame, not from the previous move: from x 5 to 8
                // and then 12 gives 7.
                touch->delta_ = touch->position_ - touch->lastPosition_;
                // A touch that moves in its first frame keeps Began, so code polling once per
                // frame does not miss the start.
                if (touch->phase_ != TouchPhase::Began) touch->phase_ = TouchPhase::Moved;
            } else {
                // The touch stays listed until the next early update, so readers can see how it
                // ended. One that begins and ends within a frame shows only the end phase, while
                // its press carries both stamps.
                touch->phase_ = change.kind == Change::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                touch->press_.Set(false, frame);
            }
            break;
        }
        case Change::TextInput:
            keyboard.textInput_ += change.text;
            break;
    }
}

// --- the feed ---

namespace {
void Feed(InputService::Change::Kind kind, int code, Vector2 value = {}) {
    // Without a runtime the input is dropped silently.
    if (InputService* input = InputService::Find()) input->Queue({kind, code, value, {}});
}
}  // namespace

void InputFeed::Connect(InputDevice device) {
    if (InputService* input = InputService::Find()) input->SetPresent(device, true);
}
void InputFeed::Disconnect(InputDevice device) {
    if (InputService* input = InputService::Find()) input->SetPresent(device, false);
}
void InputFeed::KeyDown(Key key) {
    Feed(InputService::Change::KeyDown, static_cast<int>(key));
}
void InputFeed::KeyUp(Key key) {
    Feed(InputService::Change::KeyUp, static_cast<int>(key));
}
void InputFeed::TextInput(std::string_view utf8) {
    if (utf8.empty()) return;
    // Queues directly because Feed has no way to carry text; the string is copied, so the caller's
    // buffer need not outlive the call.
    if (InputService* input = InputService::Find())
        input->Queue({InputService::Change::TextInput, 0, {}, std::string(utf8)});
}
void InputFeed::MouseMove(Vector2 position) {
    Feed(InputService::Change::MouseMove, 0, position);
}
void InputFeed::MouseDown(MouseButton button) {
    Feed(InputService::Change::MouseDown, static_cast<int>(button));
}
void InputFeed::MouseUp(MouseButton button) {
    Feed(InputService::Change::MouseUp, static_cast<int>(button));
}
void InputFeed::MouseScroll(Vector2 delta) {
    Feed(InputService::Change::MouseScroll, 0, delta);
}
void InputFeed::TouchDown(int id, Vector2 position) {
    Feed(InputService::Change::TouchDown, id, position);
}
void InputFeed::TouchMove(int id, Vector2 position) {
    Feed(InputService::Change::TouchMove, id, position);
}
void InputFeed::TouchUp(int id) {
    Feed(InputService::Change::TouchUp, id);
}
void InputFeed::TouchCancel(int id) {
    Feed(InputService::Change::TouchCancel, id);
}

}  // namespace engine
