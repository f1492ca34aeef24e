#pragma once
// The round-state view: the local player's helpers during a round. It marks each helper button usable or not
// from the player's counts and locks, lays the helpers panel out for the kind of match, plays out the four
// helpers the server confirms (fill the answer, offer alternative answers, keep some choices, show
// percentages) and sends the targeted and named helpers the player aims at someone.
//
//   view->ShowResultIcons(counts, locks);            // the match set-up
//   view->ApplyHelper3(succeeded, data);             // the server confirmed helper 3
//   view->UseTargetedHelper1(clickedSlot);           // a player-slot click
//
// Rules:
//   - A helper's count is lowered by one through the controller's AddToCounter only when it is really used:
//     a confirmed helper (succeeded) lowers it even when its data then fails to read, since the server has
//     counted the use; a targeted or named helper lowers it only when its event goes out, so a target that
//     no table knows, or no connection, sends nothing and lowers nothing.
//   - Each missing scene object or payload member ends the step with one log line; nothing throws.
//   - Main thread only. One view per scene: the first to wake is the instance, later copies remove
//     themselves.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NamedCounters.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class OnlineGameController;

// One helper button and whether it can be used now (the low-time pulse swings the usable ones).
struct HelperState {
    engine::Ref<engine::Button> button;
    bool usable = true;
};

// The four helper buttons' locks in the button fields' order (helper 1, 3, 2, 4); true is locked.
struct HelperLocks {
    bool lock1 = false;
    bool lock2 = false;
    bool lock3 = false;
    bool lock4 = false;
};
TERN_RECORD(HelperLocks, lock1, lock2, lock3, lock4);

class RoundStateView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in this scene, or null.
    static RoundStateView* Instance();

    // ---- Confirmed helpers ----

    // Helper 1 writes the data's text into the answer.
    void ApplyHelper1(bool succeeded, const engine::Json& data);
    // Helper 2 shows the overlay of alternative answers in place of the typed input.
    void ApplyHelper2(bool succeeded, const engine::Json& data);
    // Helper 3 keeps only the choices whose indices the data lists.
    void ApplyHelper3(bool succeeded, const engine::Json& data);
    // Helper 4 shows one percentage per choice.
    void ApplyHelper4(bool succeeded, const engine::Json& data);

    // ---- Aimed helpers ----

    // Sends the targeted helper at the player whose slot or seat object is `target`.
    void UseTargetedHelper1(engine::GameObject* target);
    void UseTargetedHelper2(engine::GameObject* target);
    // Sends the named helper with the target's name in lower case.
    void UseNamedHelper(engine::GameObject* target);
    // Sends the name of the selected UI object, in lower case, as the player's choice.
    void SendSelectedChoice();
    // An alternative answer: hides the overlay, brings the typed input back, writes the text as the answer
    // and submits it through the response panel.
    void ShowChoiceAndSubmit(const std::string& text);
    void HideOverlay();

    // ---- Layouts and marks ----

    // The helpers panel with helpers 1 and 2 (A) or 3 and 4 (B).
    void ShowOutcomeA();
    void ShowOutcomeB();
    // Marks the four helper buttons from the counts (the counter record) and the locks.
    void ShowResultIcons(const PlayerCounters* counts, const HelperLocks* locks);
    // Usable when enabled with a count of at least 1: the usable sprite and the count; otherwise the default
    // sprite and the state label (the first state text with some left, the second with none).
    void SetHelperButton(engine::Button* button, int count, bool enabled);
    void ResetHelperButton(engine::Button* button);

    // ---- Callback bodies ----

    // A token of a server payload as an int: nullopt, with one warning, when it is not an int that fits.
    static std::optional<int> JsonIntValueLambda(const engine::Json& token);
    // True for the entry whose button is on `target`. A missing target, or an entry without a button, matches
    // nothing (a destroyed object is not "equal" to another missing one).
    static std::function<bool(const HelperState&)> IsSameObjectLambda(engine::GameObject* target);
    // The deferred alternative answer `text` on `view`; does nothing once the view is gone.
    static std::function<void()> InvokeRoundStateStepLambda(RoundStateView* view, std::string text);

    // ---- Scene references ----

    engine::Ref<engine::Button> helper1Button;
    engine::Ref<engine::Button> helper3Button;
    engine::Ref<engine::Button> helper2Button;
    engine::Ref<engine::Button> helper4Button;
    engine::Ref<engine::GameObject> iconsAnchor;
    engine::Ref<engine::TMP_InputField> answerInput;
    engine::Ref<engine::GameObject> helpersPanel;
    engine::Ref<engine::GameObject> overlayPanel;
    engine::Ref<engine::GameObject> shakeTarget;
    engine::Ref<OnlineGameController> controller;
    std::vector<HelperState> helperStates;

protected:
    void Awake() override;

private:
    // The counter field of `key` lowered by one through the controller (a missing controller or record logs).
    void LowerCount(std::string_view key);
    void ResetHelperButtons();
    void UseTargetedHelper(engine::GameObject* target, std::string_view key, std::string_view eventName);
    // The player id whose slot (or, failing that, whose seat object) is `target`.
    static std::optional<int> FindTargetPlayer(const engine::GameObject* target);
    void ShowLayout(bool layoutA);
};

// The view's cached selectors: made once, on first use, and kept for the run.
struct RoundStateViewLambdaCache {
    std::function<std::optional<int>(const engine::Json&)> jsonIntValue = &RoundStateView::JsonIntValueLambda;
    static const RoundStateViewLambdaCache& Get();
};

}  // namespace mossgrove
