// The own group's progress view and its reward claim: the bar, the counts, the tier stars, the claim button,
// the two task lists, the reward preview, and the claim reply that credits the player's named counters.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiService.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/math/Color.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "ui/rows/RecordActionRow.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// Both star colours are fully opaque, so a star above the tier stays visible and differs from a
// lit one in tint alone.
constexpr engine::Color32 kLitStar{255, 233, 182, 255};
constexpr engine::Color32 kUnlitStar{209, 198, 179, 255};

// The counters a claimed reward credits, by counter name; the ninth sprite's counter is not among them.
constexpr std::array<std::string_view, 8> kClaimCounters = {
    core_texts::kNamedCounterKey6, core_texts::kNamedCounterKey5, core_texts::kNamedCounterKey3,
    core_texts::kNamedCounterKey4, core_texts::kNamedCounterKey9, core_texts::kNamedCounterKey1,
    core_texts::kNamedCounterKey2, core_texts::kNamedCounterKey8,
};

// Accepts the collection as a list or as a keyed object and counts its direct members either way.
// Null, a number or a string gives 0, so a record without contributors reads as nobody having
// contributed.
int CountOf(const engine::Json& collection) {
    return collection.is_array() || collection.is_object() ? static_cast<int>(collection.size()) : 0;
}

// The reward's amounts in the service's order; members that are not whole numbers are left out.
std::vector<std::pair<std::string, int>> RewardAmounts(const engine::Json& reward) {
    std::vector<std::pair<std::string, int>> amounts;
    // A reward that is missing or not an object gives an empty list, so the preview and the claim
    // both loop over nothing.
    if (!reward.is_object()) return amounts;
    // Only the type is tested here. Zero and negative amounts come through, and both callers skip
    // them.
    for (auto it = reward.begin(); it != reward.end(); ++it)
        if (it.value().is_number_integer()) amounts.emplace_back(it.key(), engine::GetInt(reward, it.key(), 0));
    return amounts;
}

void SetText(engine::TextMeshProUGUI* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// Maps a percentage to 0 to 5 stars by testing the bounds from the highest down; the first one
// reached decides. With 65, the bounds 100 and 80 fail and 60 at index 2 matches, giving 5 - 2 =
// 3. Equality counts as reached, so 20 gives 1 while 19.9 gives 0. The bounds must stay in
// descending order, or a low one would match first.
int RecordListScreen::ProgressTier(float percent) {
    static constexpr std::array<float, 5> kBounds = {100.0f, 80.0f, 60.0f, 40.0f, 20.0f};
    for (std::size_t i = 0; i < kBounds.size(); ++i)
        if (percent >= kBounds[i]) return static_cast<int>(kBounds.size() - i);
    return 0;
}

void RecordListScreen::OnPlayerPictureLoaded(engine::Texture2D* texture) {
    if (!playerPicture || !texture || !playerPicture->gameObject()) return;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    playerPicture->SetSprite(engine::Sprite::Create(texture, whole, {0.5f, 0.5f}));
    playerPicture->gameObject()->SetActive(true);
    // Full white leaves the texture's own colours untinted.
    playerPicture->SetColor(engine::Color(1, 1, 1, 1));
}

// Searches a small table that holds the addresses of the sprite fields, so each lookup reads the
// sprite set at that moment. Null comes back for an unlisted name and also for a listed one whose
// field is empty.
engine::Sprite* RecordListScreen::GetCounterSprite(std::string_view counterName) const {
    const std::pair<std::string_view, const engine::Ref<engine::Sprite>*> table[] = {
        {core_texts::kNamedCounterKey1, &helper1Sprite},         {core_texts::kNamedCounterKey3, &helper3Sprite},
        {core_texts::kNamedCounterKey4, &helper4Sprite},         {core_texts::kNamedCounterKey5, &targetedHelper1Sprite},
        {core_texts::kNamedCounterKey2, &helper2Sprite},         {core_texts::kNamedCounterKey6, &targetedHelper2Sprite},
        {core_texts::kNamedCounterKey8, &namedHelperSprite},     {core_texts::kNamedCounterKey9, &balanceSprite},
        {core_texts::kNamedCounterKey7, &extraCounterSprite},
    };
    for (const auto& [name, sprite] : table)
        if (name == counterName) return sprite->Get();
    return nullptr;
}

void RecordListScreen::FillProgressView(const GroupProgressRecord& progress) {
    // The bar takes a fraction, so 65 percent becomes 0.65.
    if (progressBar) progressBar->SetFillAmount(progress.percent / 100.0f);
    const int contributors = CountOf(progress.contributors);
    SetText(contributionCountText.Get(), FormatText(texts::kGroupCountLine, {std::to_string(contributors),
                                                                            std::to_string(progress.requiredContributors)}));
    SetText(goalCountText.Get(), FormatText(texts::kGroupCountLine, {std::to_string(progress.goal.current),
                                                                    std::to_string(progress.goal.required)}));
    const int tier = ProgressTier(progress.percent);
    // Stars light from index 0 upwards: tier 3 lights 0, 1 and 2 and dims the rest.
    for (std::size_t i = 0; i < tierStars.size(); ++i)
        if (tierStars[i]) tierStars[i]->SetColor(static_cast<int>(i) < tier ? kLitStar : kUnlitStar);

    // The goal and the number of contributors must both be met; 50 of 50 with 3 of 4 contributors
    // keeps the claim area hidden. The percentage plays no part, so the stars and the claim are
    // decided separately.
    const bool reached = progress.goal.current >= progress.goal.required && contributors >= progress.requiredContributors;
    if (claimArea) claimArea->SetActive(reached);
    if (reached) {
        Log::Info(FormatText(texts::kGroupClaimStatus, {progress.status}), this);
        engine::Button* button = claimButtonImage ? claimButtonImage->GetComponent<engine::Button>() : nullptr;
        const bool claimed = progress.status == texts::kGroupRewardClaimed;
        // The view can be filled repeatedly on the same button. Clearing the listeners first keeps
        // one click from sending several claims, and leaves an already claimed reward with no
        // claim listener.
        if (button) button->onClick.RemoveAllListeners();
        if (claimButtonImage) claimButtonImage->SetSprite(claimed ? inactiveButtonSprite.Get() : activeButtonSprite.Get());
        if (button && !claimed)
            button->onClick.AddListener([self = engine::Ref<RecordListScreen>(this)] {
                if (self) self->ClaimProgressReward();
            });
        if (button) button->SetInteractable(!claimed);
        SetText(claimButtonText.Get(), std::string(claimed ? texts::kGroupClaimedButton : texts::kGroupClaimButton));
    }

    // Index 0 takes tasks with the first status and index 1 those with the second, matching the
    // order of the list parents. A task with another status is shown in neither list.
    std::array<std::vector<engine::Json>, 2> lists;
    if (progress.tasks.is_array())
        for (const engine::Json& task : progress.tasks) {
            if (!task.is_object()) continue;
            const std::string status = engine::GetString(task, "status");
            if (status == texts::kTaskStatusFirst) lists[0].push_back(task);
            else if (status == texts::kTaskStatusSecond) lists[1].push_back(task);
        }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // An earlier build may still be adding rows one by one, so it is stopped before the next
        // build clears and refills the same parent.
        StopCoroutine(builds_.tasks[i]);
        engine::Transform* parent = i < taskListParents.size() ? taskListParents[i].Get() : nullptr;
        builds_.tasks[i] = StartCoroutine(BuildActionRowsRoutine(parent, std::move(lists[i])));
    }

    std::size_t k = 0;
    for (const auto& [name, amount] : RewardAmounts(progress.reward)) {
        // Skipped amounts do not advance k, so the places fill without gaps: amounts 5, 0 and 2
        // use places 0 and 1.
        if (amount <= 0) continue;
        // The view holds as many places as a reward has kinds; a longer reward shows its first ones.
        if (k >= rewardIcons.size() || k >= rewardAmountTexts.size()) break;
        if (rewardIcons[k]) rewardIcons[k]->SetSprite(GetCounterSprite(name));
        SetText(rewardAmountTexts[k].Get(), std::to_string(amount));
        ++k;
    }
}

// Rebuilds one task list, adding rows in sequence. The tasks are taken by value because the
// routine outlives the call that starts it.
engine::Routine RecordListScreen::BuildActionRowsRoutine(engine::Transform* parentIn, std::vector<engine::Json> tasks) {
    engine::Ref<engine::Transform> parent(parentIn);
    if (parent)
        for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
    // Tasks with equal order values keep the order they arrived in.
    std::stable_sort(tasks.begin(), tasks.end(), [](const engine::Json& a, const engine::Json& b) {
        return engine::GetInt(a, "order") < engine::GetInt(b, "order");
    });
    // This test comes after the clearing above, so an empty task list still removes the old rows.
    if (tasks.empty() || !parent || !taskRowPrefab) co_return;
    const float seconds = LongRowSeconds(tasks.size());
    for (const engine::Json& task : tasks) {
        // The loop is suspended during each row's animation, and the parent or prefab may be gone
        // when it resumes.
        if (!parent || !taskRowPrefab) co_return;
        engine::GameObject* row = engine::Instantiate(taskRowPrefab.Get(), parent.Get());
        row->transform()->SetLocalScale(engine::Vector3::zero());
        if (auto* view = row->GetComponent<RecordActionRow>()) view->SetData(ReadGroupRecord<TaskRecord>(task));
        // Both task lists write to this one map, so a later row with the same id replaces the
        // earlier entry.
        taskRowsById[engine::GetInt(task, "id")] = row;
        co_await engine::DOScale(row->transform(), 1.0f, seconds).SetEase(engine::Ease::OutBack);
    }
}

void RecordListScreen::ClaimProgressReward() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    engine::Ref<RecordListScreen> self(this);
    // The request finishes later, so the callbacks hold a Ref and the reply is dropped if the
    // screen no longer exists.
    StartCoroutine(api->RecordListRoutineC(
        [self](const SelectionListReply& reply) { if (self) self->OnClaimRewardReply(reply); },
        [self](const std::string& error) { Log::Error(FormatText(texts::kGroupClaimFailed, {error}), self.Get()); }));
}

void RecordListScreen::OnClaimRewardReply(const SelectionListReply& reply) {
    // A refused claim returns before the button or a counter is touched.
    if (!reply.success) {
        ShowCodeToast(CodeTable::Claim, reply.message);
        return;
    }
    if (claimButtonImage) claimButtonImage->SetSprite(inactiveButtonSprite.Get());
    SetText(claimButtonText.Get(), std::string(texts::kGroupClaimedButton));
    PlayerCounters* counters = PlayerStore::prices.get();
    for (const auto& [name, amount] : RewardAmounts(reply.reward)) {
        if (amount < 1) continue;
        // A name must pass two tests: it is in the claim list, and CounterField finds a field for
        // it. A failure logs a warning and moves on, so one unknown name does not block the
        // remaining amounts.
        const bool credited = std::find(kClaimCounters.begin(), kClaimCounters.end(), name) != kClaimCounters.end();
        int* stored = credited && counters ? CounterField(*counters, name) : nullptr;
        if (!stored || !onlineController) {
            Log::Warning(FormatText(texts::kGroupClaimUnknownCounter, {name}), this);
            continue;
        }
        onlineController->AddToCounter(name, *stored, amount);
    }
    Log::Info(texts::kGroupClaimed, this);
}

}  // namespace mossgrove
