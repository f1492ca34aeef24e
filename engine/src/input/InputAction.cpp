/*
 * Turns bound device controls into actions that raise started, performed and canceled. AddBinding
 * parses a path into device and control numbers, Enable registers the action with the
 * InputService, and the service's early update then calls Sample, which compares the controls with
 * the action's own pressed state. The bindings are combined, so a second bound key pressed while
 * the first is held raises nothing. Listeners run inside Sample and may disable the action, so
 * enabled_ is read again after they return.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/InputFeed.h"
#include "engine/input/Key.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "input/InputService.h"
#include "input/InputTexts.h"

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "<Device>/control" -> the device and control it names; false when it names none.
bool ParseBinding(std::string_view path, int& device, int& control) {
    std::string lower = Lower(path);
    // Strips the prefix when it matches: "<Keyboard>/Space" has been lowered by now and leaves
    // "space" for KeyFromName.
    auto take = [&](std::string_view prefix) {
        if (!lower.starts_with(prefix)) return false;
        lower.erase(0, prefix.size());
        return true;
    };
    if (take("<keyboard>/")) {
        Key key = KeyFromName(lower);
        device = static_cast<int>(InputDevice::Keyboard);
        control = static_cast<int>(key);
        return key != Key::None;
    }
    if (take("<mouse>/")) {
        // The order must match the mouse's button array, as the position found here becomes its
        // index: "middlebutton" gives 2.
        constexpr std::string_view kButtons[] = {"leftbutton", "rightbutton", "middlebutton"};
        auto found = std::find(std::begin(kButtons), std::end(kButtons), lower);
        device = static_cast<int>(InputDevice::Mouse);
        // A name not in the table gives 3, one past the last button, so callers must ignore the
        // outputs when the result is false.
        control = static_cast<int>(found - std::begin(kButtons));
        return found != std::end(kButtons);
    }
    if (take("<touchscreen>/")) {
        device = static_cast<int>(InputDevice::Touchscreen);
        // The number is unused for touch: InputService::Control goes straight to the primary
        // touch.
        control = 0;
        return lower == "press" || lower == "primarytouch/press";
    }
    return false;
}

}  // namespace

namespace detail {
void LogListenerException(const std::exception& error) {
    Log::Exception(std::string(input_texts::kListenerThrew) + error.what());
}
}  // namespace detail

InputAction::InputAction(std::string name, std::string_view binding) : name_(std::move(name)) {
    if (!binding.empty()) AddBinding(binding);
}

// The service holds plain pointers to enabled actions, so the action has to take itself off the
// list before it goes.
InputAction::~InputAction() {
    if (!enabled_) return;
    if (InputService* input = InputService::FindExisting()) input->RemoveAction(this);
}

bool InputAction::AddBinding(std::string_view path) {
    Binding binding{};
    if (!ParseBinding(path, binding.device, binding.control)) {
        Log::Warning(std::string(input_texts::kUnknownBinding) + "'" + std::string(path) + "' of " + name_);
        return false;
    }
    // Both lists grow together and only after a successful parse, so a path and its binding share
    // an index.
    paths_.emplace_back(path);
    bindings_.push_back(binding);
    return true;
}

void InputAction::Enable() {
    if (enabled_) return;
    InputService* input = InputService::Find();
    if (!input) {
        Log::Warning(std::string(input_texts::kNoRuntime) + name_);
        return;
    }
    input->AddAction(this);
    enabled_ = true;
    // Sample then finds the action pressed already and raises no started for the held key; letting
    // go of it still raises canceled.
    state_.pressed_ = ReadControls(nullptr);  // a key already held is not a press of the action
}

void InputAction::Disable() {
    if (!enabled_) return;
    if (InputService* input = InputService::FindExisting()) input->RemoveAction(this);
    // Cleared before canceled is raised, so a listener sees the phase as Disabled.
    enabled_ = false;
    if (state_.isPressed()) {
        state_.Set(false, Time::frameCount);
        canceled.Invoke({*this, InputActionPhase::Canceled});
    }
}

InputActionPhase InputAction::phase() const {
    if (!enabled_) return InputActionPhase::Disabled;
    return state_.isPressed() ? InputActionPhase::Performed : InputActionPhase::Waiting;
}

bool InputAction::ReadControls(bool* pressedThisFrame) const {
    InputService* input = InputService::Find();
    bool pressed = false;
    if (pressedThisFrame) *pressedThisFrame = false;
    if (!input) return false;
    // Each binding is read even after one is found pressed, since a later one may hold the press
    // of this frame. Bindings of an absent device are skipped.
    for (const Binding& binding : bindings_) {
        const ButtonControl* control = input->Control(binding.device, binding.control);
        if (!control) continue;
        pressed = pressed || control->isPressed();
        if (pressedThisFrame) *pressedThisFrame = *pressedThisFrame || control->wasPressedThisFrame();
    }
    return pressed;
}

void InputAction::Sample(std::int64_t frame) {
    bool pressedThisFrame = false;
    bool pressed = ReadControls(&pressedThisFrame);
    // A tap that goes down and up within one frame has pressed false but pressedThisFrame true, so
    // it still starts the action.
    if (!state_.isPressed() && (pressed || pressedThisFrame)) {
        state_.Set(true, frame);
        started.Invoke({*this, InputActionPhase::Started});
        // If a listener disabled the action, Disable has already raised canceled, and going on
        // would report a phase after the end.
        if (!enabled_) return;
        performed.Invoke({*this, InputActionPhase::Performed});
        if (!enabled_) return;
    }
    // Not an else branch: for a tap within one frame, canceled follows started and performed in
    // the same call.
    if (state_.isPressed() && !pressed) {
        state_.Set(false, frame);
        canceled.Invoke({*this, InputActionPhase::Canceled});
    }
}

}  // namespace engine
