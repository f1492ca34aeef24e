#pragma once
// The profile form: a display name, a password, a region from a dropdown and optionally a picture file, posted
// as one form (multipart when a picture goes with it) through ApiService::PostForm.
//
//   form->Prefill(PlayerStore::playerName, ThemeCatalog::MapDisplayText(PlayerStore::profileText));
//   form->OpenPanel();   // ... the player edits; the submit button calls Submit()
//
// Rules:
//   - Entries are trimmed. An empty name or password is no error and is left out of the form; a name shorter
//     than 5 characters or a password shorter than 8 (characters, not bytes), a region without a key, or a key
//     outside allowedOptionKeys (compared ignoring case) lists its error and nothing is sent.
//   - The picture file is read only up to kSignUpMaxPictureBytes: a larger or unreadable file lists an error and
//     nothing is sent; a missing file sends the form without a picture.
//   - The password is never logged and never stored. Once the request has ended, either way, the password entry
//     is emptied, and the form that carried it went with the request.
//   - A success stores the name, the region key and the picture address in the player store (memory and
//     PlayerPrefs, saved) and shows the picture; a refusal lists the service's errors (its message only when it
//     lists none). A transport failure is logged and shown.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class RectTransform;
class TMP_Dropdown;
class TMP_InputField;
class TextMeshProUGUI;
class WebForm;
}  // namespace engine

namespace mossgrove {

class ApiService;
class LoadingOverlay;
class OnlineGameController;
struct ProfileFormReply;

class SignUpForm : public engine::MonoBehaviour {
public:
    SignUpForm();
    static void Reflect(engine::TypeBuilder& type);

    void Submit();
    // Pops the panel in from scale zero over 0.7 s, holding the loading overlay under this form when one is set;
    // HidePanel lets it go.
    void OpenPanel();
    void HidePanel();
    // The name into the first entry; the first dropdown option whose text is `optionText` is selected (none:
    // one warning, the choice stays).
    void Prefill(std::string_view name, std::string_view optionText);
    // The focused entry's frame grows to 230 wide with focusColour and its marker; the others are 204 wide with
    // normalColour and no marker. The third also hides the profile row of the record list view and tells the
    // server.
    void FocusFirstField();
    void FocusSecondField();
    void FocusThirdField();
    // Each error becomes the message of the first fragment it holds, or stays as it is; all are shown joined.
    // An empty list hides the error line.
    void ShowErrors(const std::vector<std::string>& errors);
    void ShowError(std::string_view text);

    engine::Ref<engine::TMP_InputField> nameInput;
    engine::Ref<engine::TMP_InputField> secondInput;
    engine::Ref<engine::TMP_Dropdown> optionDropdown;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::TextMeshProUGUI> errorText;
    engine::Ref<ApiService> apiService;
    std::string picturePath;
    std::vector<std::string> allowedOptionKeys;  // lower case
    engine::Ref<OnlineGameController> onlineController;
    std::vector<engine::Ref<engine::RectTransform>> fieldFrames;
    std::vector<engine::Ref<engine::Graphic>> fieldBackgrounds;
    std::vector<engine::Ref<engine::GameObject>> fieldMarkers;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<LoadingOverlay> loadingOverlay;
    engine::Color normalColour;
    engine::Color focusColour;

protected:
    void Start() override;

private:
    struct Entries {
        std::string name;
        std::string second;
        std::string optionText;
        std::string optionKey;
    };
    // False with the errors listed (nothing is to be sent).
    bool Check(const Entries& entries);
    // Adds the picture part; false with an error listed when the file is too large or unreadable.
    bool AttachPicture(engine::WebForm& form);
    void OnReply(const Entries& entries, const ProfileFormReply& reply);
    void Focus(std::size_t index);
    void SetErrorShown(bool shown);
    void ForgetSecond();
};

}  // namespace mossgrove
