#pragma once
// The session client: start-up sign-in, user-data refresh and sign-out against the web service. So far it
// holds its singleton slot (the first copy survives scene loads), the one-line status under the sign-in
// form and the part of the session reset that needs no panel.
#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace mossgrove {

class SessionManager : public engine::MonoBehaviour {
public:
    static SessionManager* Instance();
    static void SetInstance(SessionManager* instance);

    const std::string& statusText() const { return statusText_; }
    void SetStatusText(std::string_view text) { statusText_ = text; }

    // Ends the signed-in session: keeps the stored session when a saved login exists, clears it otherwise,
    // and empties the status line. For now it switches no panel.
    void ResetSession();

protected:
    void Awake() override;

private:
    std::string statusText_;
};

}  // namespace mossgrove
