#pragma once
// The popup in which the player opens 1 to 10 units of the counted kind (price counter 8): the plus and
// minus buttons set the quantity, the send button asks the web service, an accepted request lowers the
// counter and reveals the rewards that came back, and the claim button adds them to their counters.
//
// Scene wiring: Open, Close, Increase, Decrease and Submit are button methods. The claim button is bound by
// the reveal. Safety rules the popup keeps:
//   - one request at a time; a second press of send while one is under way sends nothing;
//   - a reply counts only when it says success and carries a readable result: only then is counter 8
//     lowered, and then the rewards are always revealed and claimable (a success without a readable result
//     changes nothing, with one error line and a toast);
//   - a failed request is shown as a failure (error line and error toast), a refusal with its status toast;
//   - the rewards are added once, however often claim is pressed; rewards left unclaimed when a new reveal
//     rebinds the button are carried into the new claim, so a granted amount is never dropped.
// Counter keys and texts are in ui/UiTexts.h.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class CuePopup;
class LoadingOverlay;
class OnlineGameController;
struct PlayerCounters;

class QuantityPopup : public engine::MonoBehaviour {
public:
    static constexpr float kPanelSeconds = 0.7f;
    static constexpr float kFirstWait = 0.72f;
    static constexpr float kCueWait = 0.5f;
    static constexpr float kItemInterval = 0.2f;
    static constexpr float kItemPopSeconds = 0.7f;

    static void Reflect(engine::TypeBuilder& type);

    // Pops the panel in over 0.7 (and holds the overlay under this popup) or releases it and pops it out.
    void Open();
    void Close();
    // Plus and minus within [minQuantity, maxQuantity]; the text is written on every press.
    void Increase();
    void Decrease();
    // Sends the quantity the text shows when it is a whole number from 1 to maxQuantity; nothing otherwise.
    void Submit();

    // The information toast for a refused reply: the status's own text, or the prefix and the status.
    static void ShowReplyToast(const QuantityReply& reply);
    // The failure callback of the request: one error line and an error toast.
    static void LogRequestError(const std::string& message);

    // The reveal (not started): result object shown, claim button bound to these rewards, the outcome's
    // animation, the reward cue, the cue popup, then one reward label per reward, 0.2 s apart.
    engine::Routine RevealRewardsRoutine(std::string outcome, std::vector<RewardEntry> rewards);

    bool requestInFlight() const { return requestInFlight_; }
    // Rewards revealed and not yet claimed.
    std::size_t UnclaimedCount() const;

    engine::Ref<engine::TextMeshProUGUI> quantityText;
    int maxQuantity = 10;
    int minQuantity = 1;
    int quantity = 1;  // not saved; lives with the component
    engine::Ref<engine::Button> claimButton;
    engine::Ref<OnlineGameController> countersOwner;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<LoadingOverlay> busyOverlay;
    // The reveal's parts: the result object, the outcome prefab and its container, the reward label prefab
    // (a RewardLabelView) and its container, and the cue popup.
    engine::Ref<engine::GameObject> resultObject;
    engine::Ref<engine::GameObject> firstPrefab;
    engine::Ref<engine::Transform> firstContainer;
    engine::Ref<engine::GameObject> rewardItemPrefab;
    engine::Ref<engine::Transform> rewardContainer;
    engine::Ref<CuePopup> cuePopup;

private:
    struct Claim {
        std::vector<RewardEntry> rewards;
        bool claimed = false;
    };
    class RequestMark;

    void OnReply(const QuantityReply& reply, int number);
    engine::Routine RequestRoutine(engine::Routine request);
    void BindClaim(std::vector<RewardEntry> rewards);
    void ApplyRewardCountersLambda(Claim& claim);
    void WriteQuantity(int value);

    bool requestInFlight_ = false;
    std::shared_ptr<Claim> claim_;
    engine::Ref<engine::Button> boundButton_;
    std::uint64_t claimListener_ = 0;
    engine::Coroutine reveal_;
};

}  // namespace mossgrove
