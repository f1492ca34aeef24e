#pragma once
// The round-state view of the match screen. For now it holds what the item popups and the match code call:
// the two targeted helpers (which only log what they were used on), the round's action items, the chosen
// value's submit, and the small callback bodies the view hands to list queries and deferred calls.
#include <functional>
#include <optional>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

// One action item of the round: its button and whether it can be used now.
struct RoundActionItem {
    engine::Ref<engine::Button> button;
    bool usable = false;
};

class RoundStateView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in this scene, or null.
    static RoundStateView* Instance();

    // The actions of an item popup's two marker buttons; `target` is the popup.
    void UseTargetedHelper1(engine::GameObject* target);
    void UseTargetedHelper2(engine::GameObject* target);

    // Hides the round's overlay object. Least form for the room reset; the round-state view completes it.
    void HideOverlay();
    engine::Ref<engine::GameObject> overlay;

    // Shows the chosen value in choiceLabel and sends it to the real-time server (when connected).
    void ShowChoiceAndSubmit(int value);

    // ---- Callback bodies ----

    // A token of a server payload as an int: nullopt, with one warning, when it is not an int that fits.
    static std::optional<int> JsonIntValueLambda(const engine::Json& token);
    // True for the item whose button is on `target`. A missing target, or an item without a button, matches
    // nothing (a destroyed object is not "equal" to another missing one).
    static std::function<bool(const RoundActionItem&)> IsSameObjectLambda(engine::GameObject* target);
    // The deferred submit of `value` on `view`; does nothing once the view is gone.
    static std::function<void()> InvokeRoundStateStepLambda(RoundStateView* view, int value);

    // The server's helper effects, in their least form until the round-state view plays them: each keeps the
    // helper's number and payload.
    void ApplyHelper1(bool flag, const engine::Json& payload) { KeepHelper(1, flag, payload); }
    void ApplyHelper2(bool flag, const engine::Json& payload) { KeepHelper(2, flag, payload); }
    void ApplyHelper3(bool flag, const engine::Json& payload) { KeepHelper(3, flag, payload); }
    void ApplyHelper4(bool flag, const engine::Json& payload) { KeepHelper(4, flag, payload); }
    int lastHelper = 0;
    bool lastHelperFlag = false;
    engine::Json lastHelperPayload;

    std::vector<RoundActionItem> actionItems;
    engine::Ref<engine::TextMeshProUGUI> choiceLabel;

protected:
    void KeepHelper(int helper, bool flag, const engine::Json& payload) {
        lastHelper = helper;
        lastHelperFlag = flag;
        lastHelperPayload = payload;
    }

    void Awake() override;
};

// The view's cached selectors: made once, on first use, and kept for the run.
struct RoundStateViewLambdaCache {
    std::function<std::optional<int>(const engine::Json&)> jsonIntValue = &RoundStateView::JsonIntValueLambda;
    static const RoundStateViewLambdaCache& Get();
};

}  // namespace mossgrove
