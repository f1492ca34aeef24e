#pragma once
// A panel of reset buttons for the stored player (scene-wired). Both resets take the player's tokens with
// them: in memory (the store and the current record), their keys and their backups, and the socket
// connection made with them, so no credential outlives the reset or comes back at the next start.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ProfileResetPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Hides the panel's object.
    void Hide();
    // Forgets the stored player (id, name and the first extra text, in memory and on disk) and its tokens,
    // saves, and loads the active scene again. The rest of the profile stays.
    void ForgetPlayerAndReload();
    // Deletes the stored tokens, in memory and on disk, and saves.
    void DeleteAccessToken();

    engine::Ref<engine::GameObject> panel;

private:
    static void ForgetTokens();
};

}  // namespace mossgrove
