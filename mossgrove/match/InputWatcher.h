#pragma once
// Types the answer with the physical keyboard while the match listens for it: the digit keys of the main
// row and of the keypad append their digit, backspace removes the last character (both repeat while held:
// first after repeatDelay, then every repeatInterval of game time), delete clears the input and enter or
// keypad enter submits through the response panel.
//
//   InputWatcher::Instance()->SetListening(1);   // the match set-up; 0 on the result screen
//
// Rules:
//   - Keys count only while listening and a keyboard is present. Switching off forgets the held key, so a
//     key held across turns does not repeat into the next one.
//   - Only the key pressed last repeats; of several digit keys acting in one frame, the first in kDigitKeys
//     wins. The input holds at most kMaxAnswerLength characters typed this way.
//   - The first watcher survives scene loads; later copies remove themselves. Main thread only.
#include <array>

#include "engine/input/Key.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"

namespace engine {
class KeyControl;
}

namespace mossgrove {

class InputWatcher : public engine::MonoBehaviour {
public:
    static constexpr int kMaxAnswerLength = 9;
    // Main row first, then the keypad, each 0 to 9.
    static const std::array<engine::Key, 20> kDigitKeys;

    static void Reflect(engine::TypeBuilder& type);
    static InputWatcher* Instance();
    static InputWatcher* get_Instance() { return Instance(); }
    static void set_Instance(InputWatcher* instance);

    // 1 switches listening on; any other mode switches it off and forgets the held key.
    void SetListening(int mode);
    // The scene's submit button: the response panel submits the typed answer.
    void SubmitFromButton();

    bool IsListening() const { return listening; }

    engine::Ref<engine::TMP_InputField> answerInput;
    bool listening = false;
    float repeatDelay = 0.5f;
    float repeatInterval = 0.1f;

protected:
    void Awake() override;
    void Update() override;

private:
    // Runs `action` when the key was pressed this frame (and makes it the held key) or when it is the held
    // key, still down, and its repeat is due. True when the action ran.
    template <typename Action>
    bool HandleRepeat(const engine::KeyControl& key, Action action);
    void RemoveLastCharacter();
    void AppendDigit(char digit);

    struct Repeat {
        float nextRepeatTime = 0;
        const engine::KeyControl* heldKey = nullptr;  // keys are fixed objects of the runtime's keyboard
    } repeat_;
};

}  // namespace mossgrove
