/*
 * Keeps the upgrade screen in step with the slot records of the user-data reply. RefreshAll draws
 * the slots from slotData and starts a CycleRoutine for each running timer; kSpecialSlot has its
 * own path. UpgradeSlot takes the cost first, then runs an animation and a service request side by
 * side, so either may finish first. upgrade_ records how far each slot has come, and
 * OnUpgradeAnswered uses it to give the cost back and to undo or prevent the level change when the
 * upgrade is not granted. Later steps find the record again by number, because slotData may have
 * changed meanwhile.
 */
#include "screens/UpgradeSlotsView.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "api/ApiService.h"
#include "core/PlayerStore.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/WallClock.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/text/Invariant.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "match/BoardKinds.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "ui/collection/ScaleTable.h"
#include "ui/effects/UiEffects.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

constexpr std::int64_t kMicros = 1'000'000;
constexpr std::int64_t kYear2000 = 946'684'800;  // 1 January 2000, Unix seconds
// Upper limit for a cycle. It also rejects the seconds::max() that GetCycleDuration gives for an
// unknown level, before the product with kMicros could overflow 64 bits; 365 days come to about
// 3.15e13 microseconds, which fits.
constexpr std::chrono::seconds kLongestCycle = std::chrono::hours(24 * 365);

// The element at `index`, or null when the index lies outside or the element is unset.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(index)].Get();
}

// This overload, the next one, SetText and ParentObject accept null, so the result of At can be
// passed on untested and a slot part left unset in the scene is skipped.
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::TextMeshProUGUI* label, std::string_view text) {
    if (label) label->SetText(std::string(text));
}

engine::GameObject* ParentObject(engine::Component* part) {
    if (!part) return nullptr;
    engine::Transform* parent = part->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

std::string LevelText(int level) {
    return FormatText(texts::kUpgradeLevelFormat, {std::to_string(level)});
}

std::string CostText(int cost) {
    return FormatText(texts::kUpgradeCostFormat, {ThemeCatalog::NumberFormat.Format(cost)});
}

std::string ScaleText(const engine::Vector3& scale) {
    return std::to_string(scale.x);
}

// The profile's special-slot value, which opens slot 8's display (the last whole number of the profile).
int SpecialSlotValue() {
    // Without a profile the value is 0, which RefreshSpecialSlot reads as locked.
    return PlayerStore::currentRecord ? PlayerStore::currentRecord->extraValue9 : 0;
}

// Changes the stored balance through the controller, so that its labels follow; directly without one.
void ChangeBalance(OnlineGameController* controller, int delta) {
    if (!PlayerStore::prices) return;
    int& balance = PlayerStore::prices->balance;
    // The direct path adds in 64 bits and clamps between 0 and the int maximum: a balance of 100
    // with a delta of -150 becomes 0, and a large refund cannot wrap round.
    if (controller)
        controller->AddToCounter(kBalanceCounter, balance, delta);
    else
        balance = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(balance) + delta, 0,
                                                            std::numeric_limits<int>::max()));
}

void ShowErrorToast(std::string_view text) {
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, true, UiEffects::kToastSeconds);
}

// The toast of a refusal message; empty for a message with none.
std::string_view RefusalToast(std::string_view message) {
    if (message == texts::kUpgradeMessageLocked || message == texts::kUpgradeMessageBusy ||
        message == texts::kUpgradeMessageUnknown)
        return texts::kUpgradeRefusedFirst;
    if (message == texts::kUpgradeMessageTop) return texts::kUpgradeRefusedSecond;
    if (message == texts::kUpgradeMessageBalance) return texts::kUpgradeNotEnoughBalance;
    return {};
}

}  // namespace

// Builds both look-ups from the same board tables, so a key and its counter name lead to the same
// slot number. stageScales grows by 0.05 per stage, from 1 to 1.2.
UpgradeSlotsView::UpgradeSlotsView()
    : stageScales{engine::Vector3{1, 1, 1}, engine::Vector3{1.05f, 1.05f, 1}, engine::Vector3{1.1f, 1.1f, 1},
                  engine::Vector3{1.15f, 1.15f, 1}, engine::Vector3{1.2f, 1.2f, 1}} {
    for (int k = 0; k < kBoardKindCount; ++k) {
        const int slot = kSlotOfBoardKind[static_cast<std::size_t>(k)];
        slotKeyNumbers[static_cast<UpgradeSlotKey>(k)] = slot;
        counterSlotNumbers[std::string(kBoardKinds[static_cast<std::size_t>(k)])] = slot;
    }
}

void UpgradeSlotsView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    // Slot parts, by slot number - 1.
    type.Field("timerImages", &UpgradeSlotsView::timerImages)
        .Field("slotImages", &UpgradeSlotsView::slotImages)
        .Field("currentLevelImages", &UpgradeSlotsView::currentLevelImages)
        .Field("nextLevelImages", &UpgradeSlotsView::nextLevelImages)
        .Field("costLabels", &UpgradeSlotsView::costLabels)
        .Field("extraMarkers", &UpgradeSlotsView::extraMarkers)
        .Field("levelLabels", &UpgradeSlotsView::levelLabels)
        .Field("nextLevelLabels", &UpgradeSlotsView::nextLevelLabels)
        .Field("levelNameLabels", &UpgradeSlotsView::levelNameLabels)
        .Field("nextLevelNameLabels", &UpgradeSlotsView::nextLevelNameLabels)
        .Field("slotFrames", &UpgradeSlotsView::slotFrames)
        .Field("stageImagesA", &UpgradeSlotsView::stageImagesA)
        .Field("stageImagesB", &UpgradeSlotsView::stageImagesB)
        .Field("stageSprites", &UpgradeSlotsView::stageSprites)
        .Field("SpriteSets", &UpgradeSlotsView::SpriteSets)
        .Field("specialLockedView", &UpgradeSlotsView::specialLockedView)
        .Field("specialOpenView", &UpgradeSlotsView::specialOpenView)
        .Field("readyMarkers", &UpgradeSlotsView::readyMarkers)
        .Field("lockOverlays", &UpgradeSlotsView::lockOverlays)
        .Field("lockedMaterial", &UpgradeSlotsView::lockedMaterial)
        .Field("intros", &UpgradeSlotsView::intros)
        .Field("upgradeButtons", &UpgradeSlotsView::upgradeButtons)
        .Field("gameController", &UpgradeSlotsView::gameController);
    // The claim button's and the collection grid's parts.
    type.Field("lockObjects", &UpgradeSlotsView::lockObjects)
        .Field("slotItems", &UpgradeSlotsView::slotItems)
        .Field("slotTransforms", &UpgradeSlotsView::slotTransforms)
        .Method("RefreshAll", &UpgradeSlotsView::RefreshAll);
}

UpgradeSlotsView* UpgradeSlotsView::Instance() {
    return Singleton<UpgradeSlotsView>::Get();
}

UpgradeSlotsView* UpgradeSlotsView::GetInstance() {
    return Instance();
}

void UpgradeSlotsView::Awake() {
    // An instance whose claim is refused stops here, so its buttons get no listeners.
    if (!Singleton<UpgradeSlotsView>::Claim(this, WakeRule::PersistentKeepFirst)) return;
    // Scene events call methods without arguments, so the view wires its own buttons to their slot numbers.
    engine::Ref<UpgradeSlotsView> self(this);
    for (int e = 0; e < static_cast<int>(upgradeButtons.size()); ++e)
        if (engine::Button* button = At(upgradeButtons, e))
            button->onClick.AddListener([self, number = e + 1] {
                if (self) self->UpgradeSlot(number);
            });
}

// ---- Look-ups ----

int UpgradeSlotsView::GetUpgradeCost(int number, int level) {
    if (level < 1) return 0;
    // Slots 9 and 10 have cost tables of their own. The current level is the index, so level 2 of
    // slot 3 costs kUpgradeCostsB[2]; levels above 4 read the entry of level 4, which keeps the
    // index in range.
    const auto& table = number == 9 ? texts::kUpgradeCostsC : number == 10 ? texts::kUpgradeCostsA : texts::kUpgradeCostsB;
    return table[static_cast<std::size_t>(std::min(level, 4))];
}

// Time one cycle takes at a level: it falls from 7 days at level 1 to 3 hours at level 5. Other
// levels give seconds::max(), which stands for no cycle and must be tested for before any
// arithmetic.
std::chrono::seconds UpgradeSlotsView::GetCycleDuration(int level) {
    switch (level) {
        case 1: return std::chrono::hours(24 * 7);
        case 2: return std::chrono::hours(24);
        case 3: return std::chrono::hours(12);
        case 4: return std::chrono::hours(6);
        case 5: return std::chrono::hours(3);
        default: return std::chrono::seconds::max();
    }
}

// Returns -1 for a key without a slot; callers must test for it before using the result as an
// index.
int UpgradeSlotsView::LookupSlotId(UpgradeSlotKey key) const {
    if (auto found = slotKeyNumbers.find(key); found != slotKeyNumbers.end()) return found->second;
    std::cout << FormatText(texts::kUpgradeNoKeySlot, {std::to_string(static_cast<int>(key))}) << '\n';
    return -1;
}

int UpgradeSlotsView::GetSlotNumberForCounter(std::string_view counterName) const {
    if (auto found = counterSlotNumbers.find(counterName); found != counterSlotNumbers.end()) return found->second;
    std::cout << FormatText(texts::kUpgradeNoCounterSlot, {counterName}) << '\n';
    return -1;
}

// An intro belongs to a slot when its `kind` equals the slot number. The pointer leads into
// `intros` and holds only until that list changes.
RewardRecord* UpgradeSlotsView::FindIntro(int number) {
    for (RewardRecord& intro : intros)
        if (intro.kind == number) return &intro;
    return nullptr;
}

// Gives a pointer into slotData, or null when there is no data or no such slot. It must not be
// kept across a wait, since a change of the list would leave it dangling; the animation steps call
// this again instead.
UpgradeSlotRecord* UpgradeSlotsView::FindSlot(int number) {
    if (!slotData) return nullptr;
    for (UpgradeSlotRecord& slot : slotData->slots)
        if (slot.number == number) return &slot;
    return nullptr;
}

bool UpgradeSlotsView::IsSlotUnlocked(int number) const {
    if (!slotData) return false;
    for (const UpgradeSlotRecord& slot : slotData->slots)
        if (slot.number == number) return slot.unlocked == 1;
    return false;
}

// Picture of a level, with level 1 at index 0. A level outside the set is logged and takes the
// nearest picture: with five sprites, level 7 wants index 6 and gets index 4, and level 0 gets
// index 0. Null comes back for a missing or empty set, or an unset entry.
engine::Sprite* UpgradeSlotsView::LevelSprite(int setIndex, int level) {
    const std::vector<engine::Ref<engine::Sprite>>* sprites =
        setIndex >= 0 && setIndex < static_cast<int>(SpriteSets.size())
            ? &SpriteSets[static_cast<std::size_t>(setIndex)].sprites
            : nullptr;
    const int count = sprites ? static_cast<int>(sprites->size()) : 0;
    const int wanted = level - 1;
    if (wanted >= 0 && wanted < count) return (*sprites)[static_cast<std::size_t>(wanted)].Get();
    const int nearest = count == 0 ? -1 : std::clamp(wanted, 0, count - 1);
    Log::Warning(FormatText(texts::kUpgradeSpriteOutside, {std::to_string(setIndex), std::to_string(level),
                                                           std::to_string(nearest + 1), std::to_string(count)}),
                 this);
    return nearest < 0 ? nullptr : (*sprites)[static_cast<std::size_t>(nearest)].Get();
}

// Plays the intro of a slot only if the reply marks it as not unlocked. An unknown slot, a missing
// intro or a missing sequence ends quietly.
void UpgradeSlotsView::PlayIntroIfLocked(int number) {
    const UpgradeSlotRecord* slot = FindSlot(number);
    if (!slot || slot->unlocked == 1) return;
    const RewardRecord* intro = FindIntro(number);
    RewardSequence* sequence = RewardSequence::GetInstance();
    if (intro && sequence) sequence->Play(*intro);
}

// Hides the timer through its parent object, the same one CycleRoutine shows, and turns on the
// ready marker.
void UpgradeSlotsView::CompleteCycle(int index) {
    SetShown(ParentObject(At(timerImages, index)), false);
    SetShown(At(readyMarkers, index), true);
}

// ---- Refresh of all slots ----

void UpgradeSlotsView::RefreshAll() {
    if (data && data->slotState)
        Log::Info(texts::kUpgradeSlotsRefreshed, this);
    else
        Log::Info(texts::kUpgradeSlotsNoRecord, this);
    if (!slotData || !PlayerStore::currentRecord) return Log::Info(texts::kUpgradeNoSlotData, this);

    Log::Info(texts::kUpgradeRefreshStart, this);
    // Old cycles must stop first. One left running would go on filling the same timer from its old
    // start time and later mark the slot ready on its own.
    for (const engine::Coroutine& cycle : cycles_) StopCoroutine(cycle);
    cycles_.clear();
    // One time stamp for the whole pass, so slots with equal start and length get the same answer.
    const std::int64_t now = engine::WallClock::UtcNowMicros();
    const int special = SpecialSlotValue();
    Log::Info(FormatText(texts::kUpgradeSpecialValue, {std::to_string(special)}), this);

    for (UpgradeSlotRecord& record : slotData->slots)
        if (record.number != kSpecialSlot) RefreshOrdinarySlot(record, now);
    RefreshSpecialSlot(special);
}

void UpgradeSlotsView::ApplyLockedLook(engine::Image* image, bool open) {
    if (image) image->SetMaterial(open ? nullptr : lockedMaterial.Get());
}

void UpgradeSlotsView::ShowSlotPicture(const UpgradeSlotRecord& record) {
    engine::Image* image = At(slotImages, record.number - 1);
    if (!image) return;
    image->SetSprite(LevelSprite(record.number - 1, record.level));
    const engine::Vector3 scale = ScaleTable::GetScale(record.number, record.level);
    image->transform()->SetLocalScale(scale);
    Log::Info(FormatText(texts::kUpgradeSlotScale,
                         {std::to_string(record.number), std::to_string(record.level), ScaleText(scale)}),
              this);
}

// Requires slotData, which RefreshAll has tested. Slot 8 and unknown numbers have no start time
// here and give null.
const std::string* UpgradeSlotsView::StartTimeOf(int number) const {
    const UpgradeSlotTimes& times = slotData->startTimes;
    switch (number) {
        case 1: return &times.slot1;
        case 2: return &times.slot2;
        case 3: return &times.slot3;
        case 4: return &times.slot4;
        case 5: return &times.slot5;
        case 6: return &times.slot6;
        case 7: return &times.slot7;
        case 9: return &times.slot9;
        case 10: return &times.slot10;
        default: return nullptr;
    }
}

// Draws one slot in two parts: first lock, picture, level and cost, then the timer. An early
// return in the second part leaves timer and ready marker as they were, except that an open slot
// with an empty start time is marked ready.
void UpgradeSlotsView::RefreshOrdinarySlot(UpgradeSlotRecord& record, std::int64_t now) {
    const int number = record.number;
    const std::string numberText = std::to_string(number);
    if (number < 1) return Log::Info(FormatText(texts::kUpgradeBadNumber, {numberText}), this);
    const int i = number - 1;
    const bool open = record.state == 1;

    SetShown(At(lockOverlays, i), !open);
    Log::Info(FormatText(texts::kUpgradeSlotState, {numberText, open ? "true" : "false"}), this);
    ApplyLockedLook(At(slotImages, i), open);
    ShowSlotPicture(record);
    RefreshSlot(record, false, {});
    ApplyLockedLook(At(slotFrames, i), open);

    const std::string* startText = StartTimeOf(number);
    if (!startText) return Log::Info(FormatText(texts::kUpgradeNoStartField, {numberText}), this);
    if (startText->empty()) {
        Log::Info(FormatText(texts::kUpgradeEmptyStart, {numberText}), this);
        if (open) SetShown(At(readyMarkers, i), true);
        return;
    }
    // The service writes UTC: reading it in the device's zone would shift every cycle by the zone offset.
    const std::optional<std::int64_t> startSeconds = engine::ParseUtcDate(*startText);
    if (!startSeconds) return Log::Warning(FormatText(texts::kUpgradeBadStart, {numberText, *startText}), this);
    if (*startSeconds < kYear2000) return Log::Info(FormatText(texts::kUpgradeEarlyStart, {numberText}), this);
    const std::chrono::seconds duration = GetCycleDuration(record.level);
    if (duration <= std::chrono::seconds::zero() || duration > kLongestCycle)
        return Log::Info(FormatText(texts::kUpgradeNoCycle, {numberText, std::to_string(record.level)}), this);

    // Worked example for level 4: 6 hours are 21,600 seconds or 21,600,000,000 microseconds.
    // Ninety minutes after the start, progress is 0.25, and the slot is ready from the full sixth
    // hour on.
    const std::int64_t start = *startSeconds * kMicros;
    const std::int64_t length = duration.count() * kMicros;
    const bool ready = now >= start + length;
    if (engine::Image* timer = At(timerImages, i)) {
        if (open && !ready) {
            const double progress = std::clamp(static_cast<double>(now - start) / static_cast<double>(length), 0.0, 1.0);
            timer->SetFillAmount(static_cast<float>(progress));
            SetShown(ParentObject(timer), true);
            Log::Info(FormatText(texts::kUpgradeCycleRunning, {numberText, std::to_string(progress)}), this);
            cycles_.push_back(StartCoroutine(CycleRoutine(i, start, length)));
        } else {
            timer->SetFillAmount(0);
            SetShown(ParentObject(timer), false);
            Log::Info(FormatText(texts::kUpgradeCycleIdle, {numberText}), this);
        }
    } else {
        Log::Info(FormatText(texts::kUpgradeNoTimer, {numberText}), this);
    }
    // Also takes away a marker left from a finished cycle when a new one is running.
    SetShown(At(readyMarkers, i), ready);
}

// Fills the timer each frame until the cycle is over. Progress comes from the wall clock, not from
// summed frame times, so a pause of the app does not slow it down.
engine::Routine UpgradeSlotsView::CycleRoutine(int index, std::int64_t start, std::int64_t length) {
    SetShown(ParentObject(At(timerImages, index)), true);
    for (;;) {
        const double progress =
            std::clamp(static_cast<double>(engine::WallClock::UtcNowMicros() - start) / static_cast<double>(length),
                       0.0, 1.0);
        if (engine::Image* timer = At(timerImages, index)) timer->SetFillAmount(static_cast<float>(progress));
        // Waiting before the test keeps the full timer on screen for one frame before
        // CompleteCycle hides it.
        co_await engine::NextFrame{};
        if (progress >= 1.0) break;
    }
    CompleteCycle(index);
}

void UpgradeSlotsView::RefreshSpecialSlot(int special) {
    const UpgradeSlotRecord* slot = FindSlot(kSpecialSlot);
    if (!slot) return;
    const int level = slot->level;
    Log::Info(FormatText(texts::kUpgradeSpecialSlot, {std::to_string(special), std::to_string(level)}), this);
    const bool open = special >= 1 && level >= 1;
    if (open)
        if (engine::Image* image = At(slotImages, kSpecialSlot - 1)) image->SetSprite(LevelSprite(kSpecialSlot - 1, level));
    SetShown(specialOpenView.Get(), open);
    SetShown(specialLockedView.Get(), !open);

    const int j = std::min(level, kLastSpecialLevel);
    const int last = static_cast<int>(stageSprites.size()) - 1;
    // The two rows advance in turn: level 1 gives stage 0 to row A only, level 2 adds stage 0 in
    // row B, level 3 raises A to stage 1, level 4 raises B to stage 1. A stage of -1 means none
    // yet, and levels past kLastSpecialLevel count as that level.
    const int stageA = j >= 1 ? (j + 1) / 2 - 1 : -1;
    const int stageB = j >= 2 ? j / 2 - 1 : -1;
    // With no stage sprites `last` is -1, so both calls return without indexing the empty list.
    ApplyStage(stageImagesA, std::min(stageA, last));
    ApplyStage(stageImagesB, std::min(stageB, last));
}

// `stage` must be below the size of stageSprites, which the caller's std::min ensures. Stages
// beyond stageScales keep the scale they have. The marker is a child of the image's parent and is
// only turned on here.
void UpgradeSlotsView::ApplyStage(std::vector<engine::Ref<engine::Image>>& row, int stage) {
    if (stage < 0) return;
    engine::Sprite* sprite = stageSprites[static_cast<std::size_t>(stage)].Get();
    for (const engine::Ref<engine::Image>& image : row) {
        if (!image) continue;
        image->SetSprite(sprite);
        if (stage < static_cast<int>(stageScales.size()))
            image->transform()->SetLocalScale(stageScales[static_cast<std::size_t>(stage)]);
        if (engine::Transform* parent = image->transform()->parent())
            if (engine::Transform* marker = parent->Find(texts::kUpgradeStageMarkerChild))
                marker->gameObject()->SetActive(true);
    }
}

// ---- One slot ----

void UpgradeSlotsView::RefreshSlot(UpgradeSlotRecord& record, bool advance, const std::function<void()>& onComplete) {
    // Called on every way out, because AnimateUpgrade passes its reveal step here: without the
    // call the images would stay at scale 0 and the button disabled.
    auto complete = [&onComplete] {
        if (onComplete) onComplete();
    };
    // Raises the level in the record itself, so later look-ups and the cost below see the new one.
    if (advance) ++record.level;
    const int level = record.level;
    const int e = record.number - 1;
    // Levels come from the service: only 1 to 5 name a level and a picture.
    if (level < 1 || level > kTopLevel || e < 0) return complete();

    SetText(At(costLabels, e), CostText(GetUpgradeCost(record.number, level)));
    if (engine::Image* current = At(currentLevelImages, e)) {
        if (engine::Sprite* sprite = LevelSprite(e, level)) current->SetSprite(sprite);
        Log::Info(FormatText(texts::kUpgradeSlotLevel, {std::to_string(e), std::to_string(level)}), this);
        SetText(At(levelLabels, e), LevelText(level));
        SetText(At(levelNameLabels, e), texts::kUpgradeLevelNames[static_cast<std::size_t>(level - 1)]);
    }
    engine::Image* next = At(nextLevelImages, e);
    if (!next) return complete();

    engine::Sprite* nextSprite = nullptr;
    int setIndex = -1;
    int spriteIndex = -1;
    if (!SpriteSets.empty()) {
        setIndex = std::min(e, static_cast<int>(SpriteSets.size()) - 1);
        const auto& sprites = SpriteSets[static_cast<std::size_t>(setIndex)].sprites;
        if (!sprites.empty()) {
            // The picture of a level sits at level - 1, so the next level's is at index `level`:
            // level 2 takes index 2, the third sprite. When the set is too short, the cap repeats
            // its last picture.
            spriteIndex = std::max(std::min(level, static_cast<int>(sprites.size()) - 1), 0);
            nextSprite = sprites[static_cast<std::size_t>(spriteIndex)].Get();
        }
    }
    Log::Info(FormatText(texts::kUpgradeNextPicture,
                         {std::to_string(e), std::to_string(level), std::to_string(spriteIndex),
                          std::to_string(setIndex), std::to_string(SpriteSets.size())}),
              this);

    engine::TextMeshProUGUI* cost = At(costLabels, e);
    engine::Button* button = At(upgradeButtons, e);
    SetShown(At(extraMarkers, e), false);
    // At the top level, or without a picture, there is nothing to offer and the upgrade parts are
    // hidden. Below it, index `level` names the next level, since the current one is at level - 1.
    if (nextSprite && level < kTopLevel) {
        next->SetSprite(nextSprite);
        SetText(At(nextLevelNameLabels, e), texts::kUpgradeLevelNames[static_cast<std::size_t>(level)]);
        SetText(At(nextLevelLabels, e), LevelText(level + 1));
        SetShown(cost, true);
        SetShown(button, true);
        SetShown(At(nextLevelNameLabels, e), true);
    } else {
        SetShown(cost, false);
        SetShown(ParentObject(next), false);
        SetShown(button, false);
        SetShown(At(nextLevelNameLabels, e), false);
        SetShown(At(nextLevelLabels, e), false);
    }
    complete();
}

// ---- Upgrade ----

void UpgradeSlotsView::UpgradeSlot(int number) {
    if (number < 0 || number == kSpecialSlot) return;
    UpgradeSlotRecord* record = FindSlot(number);
    // One upgrade of a slot at a time: a second one would pay twice for one level.
    if (!record || upgrade_.levelBefore.count(number)) return;
    const int cost = GetUpgradeCost(number, record->level);
    Log::Info(FormatText(texts::kUpgradeCost, {std::to_string(number), std::to_string(cost)}), this);
    if (!PlayerStore::prices) return Log::Warning(texts::kUpgradeNoCounters, this);
    if (PlayerStore::prices->balance < cost) return ShowErrorToast(texts::kUpgradeNotEnoughBalance);
    // Tested before the cost is taken, so that this exit has nothing to give back.
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Error(texts::kUpgradeNoApi, this);

    // The cost leaves the balance before the service has answered, so a second slot cannot be
    // bought with the same money in between. The callbacks keep `cost` by value: the level may
    // have risen by then, and the refund must equal what was taken.
    ChangeBalance(gameController.Get(), -cost);
    // Has to be set before the animation reaches its level step, which reads an entry here as an
    // answer still awaited.
    upgrade_.levelBefore[number] = record->level;
    AnimateUpgrade(number);
    engine::Ref<UpgradeSlotsView> self(this);
    StartCoroutine(api->UpgradeSlotRoutine(
        number,
        [self, number, cost](const UpgradeSlotReply& reply) {
            if (!self) return;
            self->OnUpgradeAnswered(number, cost, reply.success ? UpgradeOutcome::Granted : UpgradeOutcome::Refused,
                                    reply.message);
            if (reply.success) self->ShowServiceBalance(reply.data);
        },
        [self, number, cost](const std::string& error) {
            if (!self) return;
            Log::Error(FormatText(texts::kUpgradeFailed, {std::to_string(number), error}), self.Get());
            self->OnUpgradeAnswered(number, cost, UpgradeOutcome::Failed, {});
        }));
}

// Accepts only an integer balance and clamps it between 0 and the int maximum. The change goes
// through ChangeBalance as a difference, so the labels follow: 70 shown and 65 reported give a
// delta of -5.
void UpgradeSlotsView::ShowServiceBalance(const engine::Json& replyData) {
    if (!PlayerStore::prices || !replyData.is_object() || !replyData.contains(texts::kUpgradeReplyBalance)) return;
    const engine::Json& balance = replyData[std::string(texts::kUpgradeReplyBalance)];
    if (!balance.is_number_integer()) return;
    const std::int64_t figure = std::clamp<std::int64_t>(balance.get<std::int64_t>(), 0, std::numeric_limits<int>::max());
    ChangeBalance(gameController.Get(), static_cast<int>(figure - PlayerStore::prices->balance));
}

// Settles one upgrade. What has to be undone depends on whether the animation has raised the
// level: if not yet, `undone` tells it not to; if it has, the record goes back to levelBefore. For
// a refusal at level 2, the record either stays at 2 or returns from 3 to 2. An answer without an
// entry is ignored, so the refund is paid once.
void UpgradeSlotsView::OnUpgradeAnswered(int number, int cost, UpgradeOutcome outcome, std::string_view message) {
    const auto before = upgrade_.levelBefore.find(number);
    if (before == upgrade_.levelBefore.end()) return;
    const int levelBefore = before->second;
    upgrade_.levelBefore.erase(before);
    const bool advanced = upgrade_.advanced.erase(number) > 0;
    if (outcome == UpgradeOutcome::Granted) return;

    // Not granted: nothing was bought, so the balance and the level shown go back.
    ChangeBalance(gameController.Get(), cost);
    if (outcome == UpgradeOutcome::Refused) {
        Log::Warning(FormatText(texts::kUpgradeRefused, {std::to_string(number), message}), this);
        if (std::string_view toast = RefusalToast(message); !toast.empty()) ShowErrorToast(toast);
    } else {
        ShowErrorToast(texts::kUpgradeRequestFailed);
    }
    if (upgrade_.animating.count(number) && !advanced) {
        upgrade_.undone.insert(number);  // the animation has not raised it yet: it must not
        return;
    }
    if (!advanced) return;
    if (UpgradeSlotRecord* record = FindSlot(number)) {
        record->level = levelBefore;
        RefreshSlot(*record, false, {});
        ShowSlotPicture(*record);
    }
}

void UpgradeSlotsView::AnimateUpgrade(int number) {
    UpgradeSlotRecord* record = FindSlot(number);
    const int e = number - 1;
    engine::Image* current = At(currentLevelImages, e);
    engine::Image* next = At(nextLevelImages, e);
    if (upgrade_.animating.count(number) || !record || !current || !next || record->level > 4) return;

    if (engine::Button* button = At(upgradeButtons, e)) button->SetInteractable(false);
    upgrade_.animating.insert(number);
    engine::Ref<UpgradeSlotsView> self(this);
    // The tweens run on after this call has returned, when the images may have been destroyed, so
    // the reveal step tests these references before using them.
    engine::Ref<engine::Image> currentRef(current);
    engine::Ref<engine::Image> nextRef(next);

    // Runs after the reveal, and also when the slot's record has vanished halfway; otherwise the
    // slot would stay marked as animating and its button disabled. The record is looked up again
    // for the new cost and picture.
    auto finish = [self, number, e] {
        if (!self) return;
        self->upgrade_.animating.erase(number);
        if (engine::Button* button = At(self->upgradeButtons, e)) button->SetInteractable(true);
        const UpgradeSlotRecord* slot = self->FindSlot(number);
        if (!slot) return;
        Log::Info(FormatText(texts::kUpgradeDone, {std::to_string(number), std::to_string(slot->level)}),
                  self.Get());
        SetText(At(self->costLabels, e), CostText(GetUpgradeCost(number, slot->level)));
        self->ShowSlotPicture(*slot);
    };
    // Runs as the completion of RefreshSlot, so the images grow back from scale 0 with their new
    // sprites already set.
    auto reveal = [self, currentRef, nextRef, finish] {
        if (!self) return;
        engine::Sequence show = engine::DOTween::Sequence();
        if (currentRef) show.Append(engine::DOScale(currentRef->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
        show.AppendInterval(0.3f);
        if (nextRef) show.Join(engine::DOScale(nextRef->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
        show.OnComplete(finish);
    };
    // Both images shrink away before anything changes: 0.14 + 0.21 + 0.3 + 0.14 + 0.21 gives 1.0
    // second from the start to the callback, and the answer may arrive on either side of that
    // moment.
    engine::Sequence hide = engine::DOTween::Sequence();
    hide.Append(engine::DOScale(current->transform(), 1.2f, 0.14f).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScale(current->transform(), 0.0f, 0.21f).SetEase(engine::Ease::InBack))
        .AppendInterval(0.3f)
        .Append(engine::DOScale(next->transform(), 1.2f, 0.14f).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScale(next->transform(), 0.0f, 0.21f).SetEase(engine::Ease::InBack))
        .AppendCallback([self, number, reveal, finish] {
            if (!self) return;
            UpgradeSlotRecord* slot = self->FindSlot(number);
            if (!slot) return finish();
            // A refusal that came before this step keeps the level where it was.
            const bool advance = self->upgrade_.undone.erase(number) == 0;
            // Noted only while the answer is awaited, so that a later refusal can lower the level
            // again. After a grant the entry in levelBefore is gone and nothing has to be undone.
            if (advance && self->upgrade_.levelBefore.count(number)) self->upgrade_.advanced.insert(number);
            self->RefreshSlot(*slot, advance, reveal);
        });
}

TERNWICK_COMPONENT(UpgradeSlotsView)

}  // namespace mossgrove

// ---- Scene file codec of the sprite sets ----

namespace engine {

// Stored as an object with one key; the list itself is left to the codec for vectors of sprite
// references.
Json FieldCodec<mossgrove::SpriteSet>::Save(const mossgrove::SpriteSet& value, SerialWriter& writer) {
    return Json{{"sprites", FieldCodec<std::vector<Ref<Sprite>>>::Save(value.sprites, writer)}};
}

// A value that is not an object is reported and `value` stays as it was. An object without the key
// also leaves it unchanged, but with no report.
void FieldCodec<mossgrove::SpriteSet>::Load(mossgrove::SpriteSet& value, const Json& in, SerialReader& reader) {
    if (!in.is_object()) return reader.Mismatch("expected {\"sprites\": [references]}");
    if (in.contains("sprites")) FieldCodec<std::vector<Ref<Sprite>>>::Load(value.sprites, in["sprites"], reader);
}

void FieldCodec<mossgrove::SpriteSet>::Copy(const mossgrove::SpriteSet& from, mossgrove::SpriteSet& to,
                                            const CloneMap& map) {
    FieldCodec<std::vector<Ref<Sprite>>>::Copy(from.sprites, to.sprites, map);
}

}  // namespace engine
