#pragma once
// The player's stats panel: three values, a percentage bonus on their sum, the total, the level with its
// picture, and a countdown to the next reward whose claim button shows once the countdown ends.
//
//   panel->ApplyStats(PlayerStatsRecord::FromReply(reply));   // the user-data reply or RefreshStats
//   panel->ClaimReward();                                     // scene-wired
//
// The level picture comes from the upgrade-slots view's eighth sprite set, held to its bounds (levels go on
// past the set: the last picture, with one warning). The claim button is disabled while its request runs and
// usable again when it ends, whatever the outcome. The collection grid sets the bonus percentage from the
// equipped items and calls UpdateBonusValue.
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "api/ApiReplyRecords.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class LoadingOverlay;
class OnlineGameController;

// The statistics reply, with the members this panel reads named.
struct PlayerStatsRecord {
    bool success = false;
    std::string message;
    int statA = 0;
    int statB = 0;
    int statC = 0;
    int bonus = 0;
    int total = 0;
    int level = 0;
    int percent = 0;
    int countdownSeconds = 0;
    int countdownPeriod = 0;
    static PlayerStatsRecord FromReply(const ListReplyF& reply);
};

class PlayerStatsPanel : public engine::MonoBehaviour {
public:
    static constexpr float kPopSeconds = 0.7f;

    static void Reflect(engine::TypeBuilder& type);
    // The first live panel of the scene; null when there is none.
    static PlayerStatsPanel* Instance();

    void Open();
    void Close();
    void RefreshStats();
    void ApplyStats(const PlayerStatsRecord& record);
    // Bonus = the ceiling of the sum times the percentage (single precision), total = sum + bonus; shown.
    void UpdateBonusValue();
    // The user data's stats object, read as the stats reply and shown; one warning when it does not read. The
    // object is kept as given.
    void ApplyStats(const engine::Json& record);
    engine::Json stats;
    // The same figures, stored, without touching the texts.
    int ComputeTotal();
    void StartCountdown(int seconds, int period);
    void StopCountdown();
    void ClaimReward();
    int bonusUpdates() const { return bonusUpdates_; }
    bool IsClaiming() const { return claiming_; }

    engine::Ref<engine::TextMeshProUGUI> statAText;
    engine::Ref<engine::TextMeshProUGUI> statBText;
    engine::Ref<engine::TextMeshProUGUI> statCText;
    engine::Ref<engine::TextMeshProUGUI> bonusText;
    engine::Ref<engine::TextMeshProUGUI> percentText;
    engine::Ref<engine::TextMeshProUGUI> totalText;
    engine::Ref<engine::TextMeshProUGUI> levelText;
    engine::Ref<engine::GameObject> loadingMarker;
    engine::Ref<engine::GameObject> countdownGroup;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::TextMeshProUGUI> clockText;
    engine::Ref<engine::TextMeshProUGUI> daysText;
    engine::Ref<engine::Image> levelImage;
    engine::Ref<engine::Image> countdownFill;
    engine::Ref<engine::GameObject> noLevelMarker;
    engine::Ref<engine::GameObject> popup;
    engine::Ref<LoadingOverlay> overlay;
    engine::Ref<engine::Button> openButton;
    engine::Ref<OnlineGameController> onlineController;
    std::vector<engine::Ref<engine::Image>> slotIcons;  // entries 0 to 5 show equipment slots 1 to 6

    int statA = 0;
    int statB = 0;
    int statC = 0;
    int equipmentBonus = 0;  // the bonus percentage
    int bonus = 0;
    int total = 0;

protected:
    void Awake() override;

private:
    engine::Routine CountdownRoutine(int seconds, int period);

    engine::Coroutine countdownRoutine_;
    int bonusUpdates_ = 0;
    bool claiming_ = false;
};

}  // namespace mossgrove
