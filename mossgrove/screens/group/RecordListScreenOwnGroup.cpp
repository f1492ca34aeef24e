// The own-group view: header texts, the experience bar, the standing trend, the season countdown, the edit
// form's current values and the objects only some roles see (the service checks every role itself).
#include <array>
#include <string>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/rows/RowFormat.h"
#include "ui/timers/CountdownLabel.h"

namespace mossgrove {

namespace texts = screens_texts;

namespace {

// Multiplied by 1, 3, 6, 10 and so on in GroupXpForLevel, so each level costs one step more than
// the level before.
constexpr std::int64_t kGroupXpStep = 10350;

void SetText(engine::TextMeshProUGUI* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// Total experience at which a level starts. Level 1 starts at 0, level 2 at 10350, level 3 at
// 31050 and level 4 at 62100.
std::int64_t RecordListScreen::GroupXpForLevel(int level) {
    if (level <= 1) return 0;
    // Widened before multiplying: from level 645 on the result no longer fits in 32 bits. One of n
    // and n - 1 is even, so the halving loses nothing.
    const std::int64_t n = level;
    return n * (n - 1) / 2 * kGroupXpStep;
}

// Each call also resets the edit form to the group's stored values. The members are needed for the
// player's own role and for the count, so the caller must have them loaded first.
void RecordListScreen::FillOwnGroupView(const OwnGroupRecord& group, const std::vector<GroupMemberRecord>& members) {
    if (!PlayerStore::pictureRef.empty())
        if (RemoteImageCache* cache = RemoteImageCache::Instance())
            cache->LoadImageCached(PlayerStore::pictureRef,
                                   [self = engine::Ref<RecordListScreen>(this)](engine::Texture2D* texture) {
                                       if (self) self->OnPlayerPictureLoaded(texture);
                                   },
                                   texts::kEmptyChatText);
    // A player who is not in the list is treated as holding kRoleRecruit.
    std::string role(texts::kRoleRecruit);
    for (const GroupMemberRecord& member : members) {
        if (member.playerId == PlayerStore::playerId) {
            role = member.role;
            break;
        }
    }
    const int rank = RoleRank(role);
    // Rank 0 is the highest, so a smaller number shows more: rank 0 sees all three objects, rank 1
    // the two officer ones, and larger ranks none of them.
    if (leaderOnlyObject) leaderOnlyObject->SetActive(rank == 0);
    if (officerObjectB) officerObjectB->SetActive(rank <= 1);
    if (officerObjectA) officerObjectA->SetActive(rank <= 1);

    SetText(groupNameText.Get(), group.name);
    SetText(levelText.Get(), std::to_string(group.level));
    SetText(nextLevelText.Get(), std::to_string(group.level + 1));
    if (editNameInput) {
        editNameInput->SetText(group.name);
        editNameInput->SetInteractable(group.nameLocked == 0);
    }
    if (editDescriptionInput) editDescriptionInput->SetText(group.description);
    if (editOptionInput) editOptionInput->SetText(std::to_string(group.optionValue));
    // The record counts choices from 1 and the dropdown from 0, so choice 3 selects entry 2.
    if (editOptionDropdown) editOptionDropdown->SetValue(group.optionChoice - 1);
    static constexpr std::array<std::string_view, 3> kJoinTypes = {texts::kJoinOpen, texts::kJoinOnRequest,
                                                                   texts::kJoinClosed};
    // The marks follow the order of kJoinTypes, and ReadForm reads them back in that same order,
    // so both tables must change together. A join type outside the three turns every mark off.
    for (std::size_t i = 0; i < editJoinTypeMarks.size(); ++i)
        if (editJoinTypeMarks[i])
            editJoinTypeMarks[i]->SetActive(i < kJoinTypes.size() && kJoinTypes[i] == group.joinType);

    const std::int64_t levelStart = GroupXpForLevel(group.level);
    const std::int64_t nextLevel = GroupXpForLevel(group.level + 1);
    // The text gives total experience against the next threshold, while the bar counts from the
    // start of the level. At level 3 with 40000, the text pairs 40000 with 62100 and the bar shows
    // 8950 of 31050, about 0.29.
    SetText(xpText.Get(), FormatText(texts::kGroupXpLine, {RowNumberText(group.xp), RowNumberText(nextLevel)}));
    // A level without a step (level 0 or 1 from a bad reply) shows an empty bar rather than dividing by zero.
    const std::int64_t step = nextLevel - levelStart;
    // The step is 0 only at level 0 and below, where both thresholds are 0. Level 1 runs from 0 to
    // 10350 and fills normally.
    const float fill = step > 0 ? static_cast<float>(group.xp - levelStart) / static_cast<float>(step) : 0.0f;
    if (xpBar) xpBar->SetFillAmount(fill);
    engine::Log::Info(FormatText(texts::kGroupXpFill, {std::to_string(fill), std::to_string(group.xp - levelStart),
                                                       std::to_string(step), std::to_string(group.level)}),
                      this);

    SetText(memberCountText.Get(),
            FormatText(texts::kGroupMemberCountLine, {std::to_string(members.size()), std::to_string(group.level)}));
    SetText(standingText.Get(), std::to_string(group.standing));
    if (standingArrow) {
        const bool moved = group.standing != group.previousStanding;
        standingArrow->gameObject()->SetActive(moved);
        if (moved)
            standingArrow->SetSprite(group.standing < group.previousStanding ? standingUpSprite.Get()
                                                                             : standingDownSprite.Get());
    }
    if (seasonCountdown) seasonCountdown->StartCountdown(group.seasonEnd);
}

}  // namespace mossgrove
