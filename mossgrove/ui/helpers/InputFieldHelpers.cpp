/*
 * Reacts to calls and events around input fields by changing how a field, its icons or a tinted
 * graphic look. For passwords, both the start and the toggle go through Apply, which derives the
 * content type and the two icons from one boolean. The focus tint subscribes to its field on
 * start, and its handlers then swap the target between two colours. The caret component keeps no
 * state beyond its field reference and acts only when called.
 */
#include "ui/helpers/InputFieldHelpers.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace mossgrove {

using ContentType = engine::TMP_InputField::ContentType;

// ---- Password visibility ----

void PasswordVisibilityToggle::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("passwordField", &PasswordVisibilityToggle::passwordField)
        .Field("shownIcon", &PasswordVisibilityToggle::shownIcon)
        .Field("hiddenIcon", &PasswordVisibilityToggle::hiddenIcon)
        .Method("Toggle", &PasswordVisibilityToggle::Toggle);
}

// Without a password field it returns before Apply, so the icons keep the active state the scene
// gave them.
void PasswordVisibilityToggle::Start() {
    // Hidden whatever came before; the flag follows, so the next Toggle shows the text.
    if (!passwordField) return;
    hidden_ = true;
    Apply(true);
}

void PasswordVisibilityToggle::Toggle() {
    hidden_ = !hidden_;
    Apply(hidden_);
}

// Does not store `hide`: Start and Toggle set hidden_ before calling. A direct call leaves the
// flag as it was, and the next Toggle flips that flag, not what is on screen.
void PasswordVisibilityToggle::Apply(bool hide) {
    if (engine::TMP_InputField* field = passwordField.Get()) {
        field->SetContentType(hide ? ContentType::Password : ContentType::Standard);
        field->ForceLabelUpdate();
    }
    if (shownIcon) shownIcon->SetActive(!hide);
    if (hiddenIcon) hiddenIcon->SetActive(hide);
}

// ---- Focus tint ----

void InputFieldFocusTint::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("inputField", &InputFieldFocusTint::inputField)
        .Field("normalColor", &InputFieldFocusTint::normalColor)
        .Field("focusColor", &InputFieldFocusTint::focusColor)
        .Field("tintTarget", &InputFieldFocusTint::tintTarget);
}

// The field is looked up once, here, so a field assigned to inputField later is not followed.
void InputFieldFocusTint::Start() {
    if (engine::TMP_InputField* field = inputField.Get()) {
        // The field may outlive this component: its listeners hold a handle, not the component.
        engine::Ref<InputFieldFocusTint> self(this);
        field->onSelect.AddListener([self](const std::string& text) {
            if (InputFieldFocusTint* tint = self.Get()) tint->OnFocused(text);
        });
        field->onDeselect.AddListener([self](const std::string& text) {
            if (InputFieldFocusTint* tint = self.Get()) tint->OnUnfocused(text);
        });
    }
    // Outside the field check: a target takes normalColor even when no input field is set.
    if (tintTarget) tintTarget->SetColor(normalColor);
}

void InputFieldFocusTint::OnFocused(const std::string&) {
    if (tintTarget) tintTarget->SetColor(focusColor);
}

void InputFieldFocusTint::OnUnfocused(const std::string&) {
    if (tintTarget) tintTarget->SetColor(normalColor);
}

// ---- Caret ----

void CaretToEnd::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("inputField", &CaretToEnd::inputField).Method("MoveCaretToEnd", &CaretToEnd::MoveCaretToEnd);
}

void CaretToEnd::MoveCaretToEnd() {
    // false is the shift argument; true would extend the selection to the end.
    if (inputField) inputField->MoveTextEnd(false);
}

TERNWICK_COMPONENT(PasswordVisibilityToggle)
TERNWICK_COMPONENT(InputFieldFocusTint)
TERNWICK_COMPONENT(CaretToEnd)

}  // namespace mossgrove
