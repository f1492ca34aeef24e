/*
 * Clears the stored player's identity or only the tokens, depending on the button. Both resets go
 * through ForgetTokens, which clears the store first, then the current record, and disconnects the
 * socket last. Each then saves the preferences, and the full reset finally reloads the scene.
 */
#include "ui/popups/ProfileResetPanel.h"

#include "core/CoreTexts.h"
#include "core/PlayerStore.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/SocketManager.h"
#include "ui/UiTexts.h"

namespace mossgrove {

using engine::PlayerPrefs;

void ProfileResetPanel::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("panel", &ProfileResetPanel::panel)
        .Method("Hide", &ProfileResetPanel::Hide)
        .Method("ForgetPlayerAndReload", &ProfileResetPanel::ForgetPlayerAndReload)
        .Method("DeleteAccessToken", &ProfileResetPanel::DeleteAccessToken);
}

void ProfileResetPanel::Hide() {
    if (panel) panel->SetActive(false);
}

void ProfileResetPanel::ForgetTokens() {
    // The store's own path: both tokens in memory, their keys and their backups (then a save).
    PlayerStore::ClearTokens();
    // The current record holds its own copies of the tokens, so clearing the store alone would
    // leave them in memory. With no record there is nothing to clear.
    if (const auto& record = PlayerStore::currentRecord) {
        record->accessToken.clear();
        record->refreshToken.clear();
    }
    // A live connection would reconnect with the forgotten token.
    if (auto* socket = SocketManager::Instance()) socket->Disconnect();
}

// Memory and keys are cleared and saved before the reload, so the reloaded scene starts from the
// reset state. Without an active scene the reset still takes effect, but nothing is loaded.
void ProfileResetPanel::ForgetPlayerAndReload() {
    PlayerStore::playerId = 0;
    PlayerStore::playerName.clear();
    for (auto key : {core_texts::kKeyPlayerId, core_texts::kKeyPlayerName, core_texts::kKeyExtraText1})
        PlayerPrefs::DeleteKey(key);
    ForgetTokens();
    PlayerPrefs::Save();
    engine::Log::Info(ui_texts::kResetForgotPlayer);
    if (engine::Scene* active = engine::SceneManager::GetActiveScene())
        engine::SceneManager::LoadScene(active->buildIndex());
}

void ProfileResetPanel::DeleteAccessToken() {
    ForgetTokens();
    PlayerPrefs::Save();
    engine::Log::Info(ui_texts::kResetTokensDeleted);
}

TERNWICK_COMPONENT(ProfileResetPanel)

}  // namespace mossgrove
