#pragma once
// The feedback form: a name, an e-mail address, a phone number and a region, checked here and posted as one
// form through ApiService::PostForm.
//
// Rules:
//   - Submit checks in a fixed order and shows only the first problem: every field (and a known region) is
//     required; the name has at least 3 characters, matches the name pattern and holds none of the forbidden
//     words (ignoring case); the phone number has at least 8 characters and matches the phone pattern; the
//     e-mail address holds "@" and "." and has at most 100 characters.
//   - While a post runs the form is busy: the send button is not interactable, busyBehaviour is disabled, the
//     busy marker shows, and another Submit does nothing. Either outcome makes the form usable again, and so
//     does disabling the form (which stops the post).
//   - A refusal shows the display text of the service's message (a default for any message it does not know);
//     a transport failure shows one fixed text. The phone number is never logged.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class TMP_Dropdown;
class TMP_InputField;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class ApiService;
struct FeedbackReply;

class FeedbackForm : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Cross-fades from the host panel to the form panel.
    void Open();
    void Submit();
    // Posts the four values (name, phone, e-mail, region key, in that order) and marks the form busy.
    void Send(const std::string& first, const std::string& second, const std::string& third,
              const std::string& optionKey);
    void ClearBusy() { busy = false; }

    // The first check that fails, as its message; empty when all pass.
    static std::string_view FirstProblem(const std::string& first, const std::string& second,
                                         const std::string& third, const std::string& optionKey);
    // The display text of a refusal's message.
    static std::string_view ShownReply(std::string_view serverMessage);

    engine::Ref<engine::GameObject> hostPanel;
    engine::Ref<engine::GameObject> formPanel;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> busyMarker;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::Behaviour> busyBehaviour;
    engine::Ref<engine::TMP_InputField> firstInput;   // name
    engine::Ref<engine::TMP_InputField> secondInput;  // e-mail address
    engine::Ref<engine::TMP_InputField> thirdInput;   // phone number
    engine::Ref<engine::TMP_Dropdown> optionDropdown;
    engine::Ref<engine::TextMeshProUGUI> messageText;
    bool busy = false;
    engine::Ref<ApiService> apiService;

protected:
    void OnDisable() override;

private:
    void SetBusy(bool on);
    void ShowMessage(std::string_view text);
    void OnReply(const FeedbackReply& reply);
    void OnError(const std::string& error);
};

}  // namespace mossgrove
