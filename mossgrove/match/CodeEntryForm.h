#pragma once
// The three-step code-entry form: an identifier is sent, then a four-digit code with it (the reply carries
// a verification token), then a final value with the token. One step panel shows at a time.
//
//   form->SendIdentifier();   // the identifier step's button; a successful reply shows the code step
//
// Rules:
// - The four code boxes act as one field: digits typed or pasted into a box spread over it and the boxes
//   after it (extra digits dropped), the focus moves on; anything not a decimal digit (any script's) is
//   refused. Not exactly four boxes: one error in Start and the boxes are not watched.
// - A send button is not interactable from its request until one of its two callbacks ran. An empty
//   identifier, an incomplete code or an empty final value sends nothing.
// - A refused reply shows its step's text for the reply's code; a failed request logs and frees the button.
// - The token and the pending identifier live in memory only and are never logged. Both are cleared after
//   the final step succeeds and when the player goes back to the identifier step; going back to the code
//   step clears the token.
// Main thread only.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/CodeEntryRecords.h"

namespace mossgrove {

class ApiService;

class CodeEntryForm : public engine::MonoBehaviour {
public:
    static constexpr int kCodeLength = 4;
    static constexpr float kCloseSeconds = 0.3f;
    static constexpr float kCloseScale = 3.0f;

    static void Reflect(engine::TypeBuilder& type);

    void ShowStep(engine::GameObject* step);
    void SendIdentifier();
    void VerifyCode();
    void SubmitFinalValue();
    void OnBoxChanged(int index, const std::string& text);
    engine::Routine FillBoxesRoutine(int startIndex, std::vector<std::string> digits);
    void Close();
    // The back buttons.
    void BackToIdentifier();
    void BackToCode();

    void OnIdentifierReply(const IdentifierReply& reply);
    void OnIdentifierError(const std::string& error);
    void OnCodeReply(const CodeReply& reply);
    void OnCodeError(const std::string& error);
    void OnFinalReply(const FinalValueReply& reply);
    void OnFinalError(const std::string& error);

    const std::string& pendingIdentifier() const { return pendingIdentifier_; }
    bool HasVerificationToken() const { return !verificationToken_.empty(); }
    bool IsTyping() const { return typingRoutine_.IsRunning(); }

    engine::Ref<engine::TMP_InputField> identifierInput;
    engine::Ref<engine::Button> sendIdentifierButton;
    std::vector<engine::Ref<engine::TMP_InputField>> codeBoxes;
    engine::Ref<engine::Button> verifyCodeButton;
    engine::Ref<engine::Button> backToIdentifierButton;
    engine::Ref<engine::TMP_InputField> finalValueInput;
    engine::Ref<engine::Button> submitFinalButton;
    engine::Ref<engine::Button> backToCodeButton;
    engine::Ref<engine::GameObject> identifierStep;
    engine::Ref<engine::GameObject> codeStep;
    engine::Ref<engine::GameObject> finalStep;
    engine::Ref<ApiService> api;
    engine::Ref<engine::GameObject> closeFromPanel;
    engine::Ref<engine::GameObject> closeToPanel;
    engine::Ref<engine::TextMeshProUGUI> identifierMessage;
    engine::Ref<engine::TextMeshProUGUI> codeMessage;
    engine::Ref<engine::TextMeshProUGUI> finalMessage;

protected:
    void Start() override;

private:
    template <typename Reply, typename Body>
    void Send(std::string_view path, const Body& body, void (CodeEntryForm::*onReply)(const Reply&),
              void (CodeEntryForm::*onError)(const std::string&));

    std::string pendingIdentifier_;
    std::string verificationToken_;
    engine::Coroutine typingRoutine_;
};

}  // namespace mossgrove
