#pragma once
// A popup with one text input: it sends the trimmed text to the service. Accepted, the popup closes, a toast
// shows the reply's value and the session manager signs the player out fully (ClearAndReloadScene). Refused,
// one of three messages is shown by the reply's code; any other code is only logged.
//
//   panel->Open();    // input emptied, popped in, the overlay held under the panel
//   panel->Submit();  // white space only: one warning and nothing is sent
//
// A transport failure is only logged: the popup stays open with its text. The popup holds no state between
// operations; Close leaves it active at scale zero. Main thread only.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class TMP_InputField;
}  // namespace engine

namespace mossgrove {

class ApiService;
class LoadingOverlay;
class SessionManager;
struct TextRequestReply;

class TextRequestPanel : public engine::MonoBehaviour {
public:
    static constexpr float kPopSeconds = 0.6f;

    static void Reflect(engine::TypeBuilder& type);

    void Open();
    void Close();
    void Submit();
    void OnReply(const TextRequestReply& reply);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::TMP_InputField> inputField;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<LoadingOverlay> overlay;
    engine::Ref<SessionManager> sessionManager;
    engine::Ref<ApiService> api;

protected:
    void Start() override;
};

}  // namespace mossgrove
