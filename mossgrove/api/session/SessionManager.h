#pragma once
// The session client: every start of the game runs through it. It waits two seconds, restores the saved
// sign-in from the player store, asks the service for its status, checks the version and hands over to the
// home loading; or it signs the player in through a form. It also resets the session, signs out and quits.
//
//   Start -> DelayedSignInRoutine (2 s) -> SavedSignInRoutine:
//       no restorable session        -> ResetSession (entry panels)
//       status notice / unreachable  -> notice or connection-error popup, start-up ends
//       version refused / failed     -> update or connection-error popup, start-up ends
//       otherwise                    -> EnterHomeRoutine(player id)
//
// Passwords are never logged and are not kept once the form is sent (the input is cleared, the routine's
// copy wiped). Tokens are logged by presence only; sign-in replies are logged with their token members masked.
// Main thread only; the first copy survives scene loads, a later one removes its object.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace engine {
class Selectable;
class TMP_InputField;
class TextMeshProUGUI;
}  // namespace engine

namespace mossgrove {

class ApiService;
class ItemShopPanel;
class LeaderboardList;
class LoadingOverlay;
class NoticeLogger;
class OfflineRetryView;
class OnlineGameController;
class SocketManager;
class TabScreenController;
struct UserDataReply;
namespace session_texts {
struct SignInForm;
}  // namespace session_texts

class SessionManager : public engine::MonoBehaviour {
public:
    // What the service status check found. A status the service could not give ends the start-up just as a
    // notice does, so the check reports it apart from "no notice".
    enum class ServiceState { Open, Notice, Unreachable };

    static void Reflect(engine::TypeBuilder& type);
    static SessionManager* Instance();
    static void SetInstance(SessionManager* instance);

    // The one-line status under the sign-in form (mirrored into statusLabel when it is set).
    const std::string& statusText() const { return statusText_; }
    void SetStatusText(std::string_view text);

    // ---- Start-up (SessionManagerStartup.cpp) ----

    // Two seconds of scaled time, then SavedSignInRoutine on this component.
    engine::Routine DelayedSignInRoutine();
    engine::Routine SavedSignInRoutine();
    // The service status: a notice opens the notice popup, a failure the connection-error popup.
    engine::Routine CreateSessionReadyRoutine(std::function<void(ServiceState)> onDone);
    // Sends the platform name and the version; onDone(true) unless an update is required (update popup) or
    // the check failed (connection-error popup).
    engine::Routine CheckVersionRoutine(std::function<void(bool)> onDone);

    // ---- Home loading (SessionManagerHomeLoading.cpp) ----
    //
    //   EnterHomeRoutine: start panel -> loading panel -> LoadUserDataRoutine -> home panel
    //   LoadUserDataRoutine: user data (ApplyUserData), socket connect (10 s watch), player list, feed entries,
    //       feed refresh, tab screen, shared list, server events, player-ready once connected
    //
    // Every way out ends the loading: a failed request, an unusable user-data reply, a stop notice or a missing
    // refresh token reset the session (entry panels, loading panel down), and so does a reset from elsewhere; a
    // newer home loading (a second sign-in) ends the one before it. Nothing waits for ever.

    engine::Routine EnterHomeRoutine(std::string playerIdText);
    engine::Routine LoadUserDataRoutine(std::string playerIdText);
    // Counts the frame times while `task` runs, up to `seconds`; then logs whether it finished in time.
    engine::Routine WaitForConnectRoutine(engine::Task<bool> task, float seconds);
    // Waits for the connect task (within the watch), then sends player-ready once the socket is connected and
    // after two seconds lobby-ready unless the lobby is already shown.
    engine::Routine LobbyReadyRoutine(engine::Task<bool> task);
    // The user-data reply: true when it was applied whole; false (the session reset) otherwise.
    bool ApplyUserData(const UserDataReply& reply);
    // Ends a running home loading (its routine ends at its next step).
    void EndHomeLoading();
    int homeLoadingStarts() const { return homeLoadingStarts_; }
    const std::string& lastHomePlayerId() const { return lastHomePlayerId_; }
    // Home loading routines alive now (0 or 1 once a newer one has taken over).
    int homeLoadingsRunning() const { return *loadingsRunning_; }

    // ---- Sign-in (SessionManagerSignIn.cpp) ----

    // The sign-in button: nothing while a form sign-in runs; a missing input shows a text and sends nothing.
    void OnSignInClicked();
    engine::Routine FormSignInRoutine(std::string first, std::string second);
    // The desktop browser sign-in's two texts.
    engine::Routine CredentialSignInRoutine(std::string first, std::string second);
    bool signInBusy() const { return signInBusy_; }

    // ---- Network probe (SessionManagerNetworkProbe.cpp) ----

    // The retry control: with no network, the welcome panel and the offline view's retry routine; otherwise
    // one request to the probe address, whose outcome is the status text. Each call sends its own request.
    void CheckReachability();
    engine::Routine NetworkProbeRoutine();
    // The probe address in use: probeAddress, else the fixed default.
    std::string_view ProbeAddress() const;

    // ---- Reset, sign-out and panels (SessionManagerReset.cpp) ----

    // Ends a running home loading, disconnects the socket (no client keeps reconnecting behind the entry
    // panels), clears the stored session unless a saved login exists, and shows the entry panels.
    void ResetSession();
    // Home loading ended, entry panels, socket disconnected, stored session (tokens and backups) cleared,
    // signed-out panel.
    void SignOut();
    // The full sign-out after an accepted text request: SignOut, with the notice logger's second line.
    void ClearAndReloadScene();
    void QuitGame();
    // The store page of this platform (Android, the Windows player); nothing on the others.
    void OpenStorePage();
    void OpenUpdatePanel();
    void OpenConnectionErrorPanel();
    void OpenPopupPanel();
    void OpenFormPanelA();
    void OpenFormPanelB();
    void RefreshAccessToken();
    engine::Routine ShowEntryPanelsRoutine();

    // ---- Scene references ----

    engine::Ref<engine::GameObject> welcomePanel;
    engine::Ref<engine::TextMeshProUGUI> progressText;
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> homePanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> signInPanel;
    engine::Ref<engine::GameObject> formPanelB;
    engine::Ref<engine::GameObject> formPanelA;
    std::vector<engine::Ref<engine::GameObject>> formPanelAParts;  // the first is shown, the others hidden
    engine::Ref<engine::GameObject> updatePanel;
    engine::Ref<engine::GameObject> connectionErrorPanel;
    engine::Ref<engine::GameObject> noticePopup;
    engine::Ref<LoadingOverlay> loadingOverlay;
    engine::Ref<engine::GameObject> signedOutPanel;
    engine::Ref<engine::TMP_InputField> firstInput;
    engine::Ref<engine::TMP_InputField> secondInput;
    engine::Ref<engine::Selectable> signInButton;
    engine::Ref<engine::Behaviour> signInButtonGraphic;
    engine::Ref<engine::GameObject> signInSpinner;
    engine::Ref<engine::TextMeshProUGUI> statusLabel;
    engine::Ref<SocketManager> socketManager;
    engine::Ref<engine::GameObject> entryDecor;
    engine::Ref<ApiService> apiService;
    engine::Ref<engine::TextMeshProUGUI> versionText;
    engine::Ref<OnlineGameController> onlineController;
    engine::Ref<LeaderboardList> leaderboard;
    engine::Ref<ItemShopPanel> itemShop;
    engine::Ref<TabScreenController> tabScreen;
    engine::Ref<NoticeLogger> noticeLogger;
    engine::Ref<OfflineRetryView> offlineRetryView;
    // https, or http on a loopback host (tests); empty takes the fixed default.
    std::string probeAddress;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine SignInExchange(const session_texts::SignInForm& form, std::string first, std::string second,
                                   bool fromForm);
    void OpenPopup(engine::GameObject* popup);
    void SignOutFully(NoticeLogger* notices);
    void EndFormBusy();

    std::string statusText_;
    bool signInBusy_ = false;
    int homeLoadingStarts_ = 0;
    std::string lastHomePlayerId_;
    // The running home loading's shared state; replaced by each new one.
    struct HomeLoading;
    std::shared_ptr<HomeLoading> loading_;
    std::shared_ptr<int> loadingsRunning_ = std::make_shared<int>(0);
};

}  // namespace mossgrove
