#pragma once
// Sends an id the player chose to the real-time server (ui_texts::kEvtIdChosen, the id as the one argument).
// A match-screen routine calls OnClick with the id. Without a socket manager: one warning, nothing sent.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class SocketIdButton : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void OnClick(int id);
};

}  // namespace mossgrove
