#pragma once
// A button that claims the reward of one named counter from the web service. A click sends the counter key;
// when the service grants the claim, the upgrade-slot view's record takes the new value and is refreshed,
// the button hides, the counter's slot is revealed and an icon jumps from the flyer's place to the target;
// when it lands, the granted amount is added to the online controller's stored counter and the counter
// label gets a short scale punch. A failed or refused claim brings the button back with its hint pulsing.
//
// A granted amount is credited exactly once, whatever happens to the view: without an upgrade-slot view (or
// its record) the slot update is skipped and the rest goes on; a flight that is killed or dropped before it
// lands credits the amount at once (or shortly after its landing time), as does destroying the button.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class ApiService;
class OnlineGameController;
class TimedRevealWidget;
struct SlotStateRecord;

class RewardClaimButton : public engine::MonoBehaviour {
public:
    using SlotSetter = std::function<void(SlotStateRecord& record, const std::string& value)>;
    // Counter key n (1 to 9) to the setter of field n of the slot record.
    static std::map<std::string, SlotSetter, std::less<>> SetterTable();

    static void Reflect(engine::TypeBuilder& type);

    // Starts a claim; without flyer, target or button it warns and shows the hint instead. Ignored while a
    // claim is under way.
    void OnClick();
    // The claim: request, then the granted or the failure path. Started by OnClick.
    engine::Routine ClaimRoutine();
    // Jumps `flyer` to where `target` stands now while shrinking it to `endScale`; on landing hides the flyer
    // and calls onArrived. Nothing happens when either is missing.
    void JumpTo(engine::Transform* flyer, engine::Transform* target, float power, int jumps, float duration,
                float endScale, std::function<void()> onArrived);
    // The landing: hides the two hide-on-arrival objects, credits `amount` to the stored counter, punches the
    // label and puts the flyer back where it was at wake.
    void OnFlyerArrived(int amount);

    bool IsClaiming() const { return claiming_; }
    bool HasPendingGrant() const { return pendingGrant_.has_value(); }

    engine::Ref<engine::Transform> flyer;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> hideOnArrivalA;
    engine::Ref<engine::GameObject> hideOnArrivalB;
    engine::Ref<engine::TextMeshProUGUI> counterLabel;  // bound to the counter on wake
    float jumpPower = 100;
    int jumpCount = 1;
    float jumpDuration = 0.8f;  // jump and shrink
    float arrivalScale = 0.3f;
    float punchScale = 1.3f;
    float punchDuration = 0.3f;  // each half of the punch
    engine::Ref<TimedRevealWidget> hint;
    engine::Ref<ApiService> api;  // the live service when not set
    std::string requestAddress;
    std::string counterKey;
    engine::Ref<OnlineGameController> controller;

    RewardClaimButton();

protected:
    void Awake() override;
    // A claim whose object is hidden mid-request is abandoned (its request stops with it): the button is made
    // usable again rather than left disabled.
    void OnDisable() override;
    // Credits a grant still in flight.
    void OnDestroy() override;

private:
    // True when the label showed a whole number and the counter was credited.
    bool Credit(int amount);
    void SettlePendingGrant();
    void PunchLabel();
    void RestoreFlyer();
    void FailureTail();

    engine::Vector3 savedFlyerScale_{1, 1, 1};
    engine::Vector3 savedLabelScale_{1, 1, 1};
    engine::Vector3 savedFlyerPosition_;
    engine::Ref<engine::Button> button_;
    engine::UnityEvent::ListenerId clickListener_ = 0;
    bool claiming_ = false;
    std::optional<int> pendingGrant_;
    engine::Sequence flight_;
    engine::Tween backstop_;
};

}  // namespace mossgrove
