#pragma once
// Sends an id the player chose to the real-time server (ui_texts::kEvtIdChosen, the id as the one argument).
// A match-screen routine or a list row calls OnClick with the id. Without a socket manager: one warning, nothing sent.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace mossgrove {

class SocketIdButton : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void OnClick(int id);

    engine::Ref<engine::Button> button;  // the row's click target, for lists that wire rows to OnClick
};

}  // namespace mossgrove
