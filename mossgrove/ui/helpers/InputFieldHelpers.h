#pragma once
// Three small companions of the forms' input fields, wired in the scenes:
//
//   PasswordVisibilityToggle   the eye button calls Toggle(): the text shows or hides, one of two icons shows
//   InputFieldFocusTint        tints a graphic while its field has the focus
//   CaretToEnd                 MoveCaretToEnd() puts the caret after the last character, selecting nothing
//
// Each step acts only on the references that are set; a missing one is skipped.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Graphic;
class TMP_InputField;
}  // namespace engine

namespace mossgrove {

// Starts hidden: on start the field shows its text as a password, the hidden icon on and the shown icon off.
class PasswordVisibilityToggle : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void Toggle();
    // hide: the password content type, else the standard one; the label shows the change at once.
    void Apply(bool hide);

    engine::Ref<engine::TMP_InputField> passwordField;
    engine::Ref<engine::GameObject> shownIcon;
    engine::Ref<engine::GameObject> hiddenIcon;

protected:
    void Start() override;

private:
    bool hidden_ = true;
};

// On start the target takes normalColor and follows the field's select and deselect events from then on.
class InputFieldFocusTint : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void OnFocused(const std::string& text);
    void OnUnfocused(const std::string& text);

    engine::Ref<engine::TMP_InputField> inputField;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color focusColor{1, 0.92156863f, 0.015686275f, 1};  // (255, 235, 4)
    engine::Ref<engine::Graphic> tintTarget;

protected:
    void Start() override;
};

class CaretToEnd : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void MoveCaretToEnd();

    engine::Ref<engine::TMP_InputField> inputField;
};

}  // namespace mossgrove
