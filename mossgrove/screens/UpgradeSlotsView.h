#pragma once
// The upgrade slots of the lobby, numbered 1 to 10. Slots 1 to 7, 9 and 10 are ordinary: a level from 1 to 5,
// open or locked, a timed cycle whose length falls with the level (7 days at level 1 to 3 hours at level 5),
// and an upgrade button that spends the balance. Slot 8 is never upgraded here: its level (0 to 14 and on)
// picks the stage pictures of two rows. The session client sets `slotData` from each user-data reply and
// calls RefreshAll; the action board, the reward sequence and the stats panel read the slot list, the intros,
// the markers and the sprite sets.
//
//   view->slotData = reply.upgrades;
//   view->RefreshAll();          // every slot, its cycle routine and slot 8's stage rows
//   view->UpgradeSlot(3);        // scene-wired: pays, animates, asks the service
//
// Outside data is bounded, never trusted:
//   - cycle start times are UTC in the invariant forms (engine/text/Invariant.h); an unreadable one is one
//     warning and that slot shows no cycle;
//   - a level outside a sprite set shows the set's nearest picture (none for an empty set), with one warning;
//   - an upgrade pays first and shows the next level at once; when the service refuses it or the request
//     fails, the cost is given back and the level shown goes back to what it was.
// The cost is the client's own reckoning; the service decides it, and a granted reply that carries the new
// balance is shown as the service has it.
//
// It also keeps the parts the reward claim button and the collection grid use: the claim record of the
// nine claimable counters, each slot's lock object and item, and the six equipment-slot transforms (each
// with an empty child and a filled child, names in screens/ScreensTexts.h; the filled child carries an Image).
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/json/Json.h"
#include "engine/math/Vector.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/UpgradeSlotRecord.h"
#include "ui/rewards/RewardSequence.h"

namespace mossgrove {

class OnlineGameController;

// What the slots show of the nine claimable counters, in the claim button's key order.
struct SlotStateRecord {
    std::string sparks;
    std::string shields;
    std::string lanterns;
    std::string compasses;
    std::string seeds;
    std::string feathers;
    std::string acorns;
    std::string ribbons;
    std::string pebbles;
};

TERN_RECORD(SlotStateRecord, sparks, shields, lanterns, compasses, seeds, feathers, acorns, ribbons, pebbles);

struct UpgradeSlotsRecord {
    std::optional<SlotStateRecord> slotState;
};
TERN_RECORD(UpgradeSlotsRecord, slotState);

// The start of each ordinary slot's current cycle, in the service's order (UTC, an invariant date form).
struct UpgradeSlotTimes {
    std::string slot2;
    std::string slot4;
    std::string slot3;
    std::string slot6;
    std::string slot5;
    std::string slot1;
    std::string slot7;
    std::string slot9;
    std::string slot10;
};
TERN_RECORD(UpgradeSlotTimes, slot2, slot4, slot3, slot6, slot5, slot1, slot7, slot9, slot10);

// The user-data reply's upgrade section.
struct UpgradeSlotData {
    std::vector<UpgradeSlotRecord> slots;
    UpgradeSlotTimes startTimes;
};
TERN_RECORD(UpgradeSlotData, slots, startTimes);

// One slot's pictures, by level - 1.
struct SpriteSet {
    std::vector<engine::Ref<engine::Sprite>> sprites;
};

// The action board's nine kinds, one per ordinary slot (see LookupSlotId).
enum class UpgradeSlotKey : int { Key0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8 };

class UpgradeSlotsView : public engine::MonoBehaviour {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kSpecialSlot = 8;
    static constexpr int kTopLevel = 5;
    static constexpr int kLastSpecialLevel = 14;  // slot 8's levels above it show as 14

    UpgradeSlotsView();
    static void Reflect(engine::TypeBuilder& type);
    // The first view to wake, or null; it survives scene loads and later copies remove their object.
    static UpgradeSlotsView* Instance();
    static UpgradeSlotsView* GetInstance();

    // Rebuilds every slot from `slotData` (nothing without a signed-in profile or slot data), and logs that
    // the claim record was shown when there is one.
    void RefreshAll();
    // The upgrade buttons' click handler: pays the cost, animates, asks the service. Not enough balance: one
    // error toast and nothing else. Refused or failed: the cost comes back and the level shown goes back.
    void UpgradeSlot(int number);
    // The upgrade animation: the current and next pictures scale out, the level advances, they scale back.
    void AnimateUpgrade(int number);
    // Raises the record's level first when `advance`; fills the slot's texts and pictures; calls onComplete.
    void RefreshSlot(UpgradeSlotRecord& record, bool advance, const std::function<void()>& onComplete);
    // Hides slot index + 1's timer group and shows its ready marker.
    void CompleteCycle(int index);
    // Plays the slot's intro on the reward sequence when the slot is not unlocked yet.
    void PlayIntroIfLocked(int number);

    // The cost of raising a slot from `level`: 0 below level 1, then its table's entry min(level, 4).
    static int GetUpgradeCost(int number, int level);
    // 7 days, 24, 12, 6 or 3 hours for levels 1 to 5; the largest span (no cycle) for any other level.
    static std::chrono::seconds GetCycleDuration(int level);
    // The slot number of a kind, or -1 (one line on the standard output).
    int LookupSlotId(UpgradeSlotKey key) const;
    // The slot number of a counter name, or -1 (one line on the standard output).
    int GetSlotNumberForCounter(std::string_view counterName) const;
    // The first intro of `number`, or null.
    RewardRecord* FindIntro(int number);
    // The first slot record of `number`, or null.
    UpgradeSlotRecord* FindSlot(int number);
    bool IsSlotUnlocked(int number) const;
    // Sprite `level - 1` of set `setIndex`, held to the set's bounds: outside them the nearest sprite (none
    // for an empty or missing set) and one warning.
    engine::Sprite* LevelSprite(int setIndex, int level);
    bool IsAnimating(int number) const { return upgrade_.animating.count(number) > 0; }

    // ---- Slot data and scene parts (arrays by slot number - 1) ----
    std::optional<UpgradeSlotData> slotData;
    std::vector<engine::Ref<engine::Image>> timerImages;  // fill = cycle progress; the parent is the timer group
    std::vector<engine::Ref<engine::Image>> slotImages;
    std::vector<engine::Ref<engine::Image>> currentLevelImages;
    std::vector<engine::Ref<engine::Image>> nextLevelImages;  // the parent is the next-level group
    std::vector<engine::Ref<engine::TextMeshProUGUI>> costLabels;
    std::vector<engine::Ref<engine::GameObject>> extraMarkers;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> levelLabels;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> nextLevelLabels;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> levelNameLabels;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> nextLevelNameLabels;
    std::vector<engine::Ref<engine::Image>> slotFrames;
    std::vector<engine::Ref<engine::Image>> stageImagesA;
    std::vector<engine::Ref<engine::Image>> stageImagesB;
    std::vector<engine::Ref<engine::Sprite>> stageSprites;
    std::vector<SpriteSet> SpriteSets;  // one per slot
    engine::Ref<engine::GameObject> specialLockedView;
    engine::Ref<engine::GameObject> specialOpenView;
    std::vector<engine::Ref<engine::GameObject>> readyMarkers;
    std::vector<engine::Ref<engine::GameObject>> lockOverlays;
    engine::Ref<engine::Object> lockedMaterial;
    std::vector<RewardRecord> intros;  // the reward sequence's intros; an intro's kind is its slot number
    std::vector<engine::Ref<engine::Button>> upgradeButtons;
    engine::Ref<OnlineGameController> gameController;

    // Set at construction.
    std::array<engine::Vector3, 5> stageScales;
    std::map<std::string, int, std::less<>> counterSlotNumbers;
    std::map<UpgradeSlotKey, int> slotKeyNumbers;

    // ---- The claim button's and the collection grid's parts ----
    std::optional<UpgradeSlotsRecord> data;
    std::vector<engine::Ref<engine::GameObject>> lockObjects;  // per slot, hidden once the slot is claimed
    std::vector<engine::Ref<engine::Transform>> slotItems;  // per slot; the parent is the slot's visible part
    std::vector<engine::Ref<engine::Transform>> slotTransforms;

protected:
    void Awake() override;

private:
    void RefreshOrdinarySlot(UpgradeSlotRecord& record, std::int64_t nowMicros);
    void RefreshSpecialSlot(int specialValue);
    void ApplyStage(std::vector<engine::Ref<engine::Image>>& row, int stage);
    void ApplyLockedLook(engine::Image* image, bool open);
    const std::string* StartTimeOf(int number) const;
    engine::Routine CycleRoutine(int index, std::int64_t startMicros, std::int64_t durationMicros);
    enum class UpgradeOutcome { Granted, Refused, Failed };
    void OnUpgradeAnswered(int number, int cost, UpgradeOutcome outcome, std::string_view message);
    // A granted reply's data may carry the service's balance: shown as it stands.
    void ShowServiceBalance(const engine::Json& replyData);
    void ShowSlotPicture(const UpgradeSlotRecord& record);

    // One upgrade per slot at a time: the level it had, and whether the animation has advanced it yet.
    struct UpgradeState {
        std::set<int> animating;                 // slots whose animation runs
        std::map<int, int> levelBefore;          // slots whose request is under way
        std::set<int> advanced;                  // of those, the ones the animation has raised
        std::set<int> undone;                    // refused before the animation raised them: it must not
    } upgrade_;
    std::vector<engine::Coroutine> cycles_;
};

}  // namespace mossgrove

namespace engine {
template <>
struct FieldCodec<mossgrove::SpriteSet> {
    static Json Save(const mossgrove::SpriteSet& value, SerialWriter& writer);
    static void Load(mossgrove::SpriteSet& value, const Json& in, SerialReader& reader);
    static void Copy(const mossgrove::SpriteSet& from, mossgrove::SpriteSet& to, const CloneMap& map);
};
}  // namespace engine
