// The group screen's sort keys and the merged feed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/text/Invariant.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"

namespace mossgrove {

namespace texts = screens_texts;

namespace {

// Larger than any index RoleRank can return (0 to 4), so members with an unknown role sort after
// the known ones. It also fails the rank check that shows join requests.
constexpr int kUnknownRoleRank = 99;

// A time that does not read sorts before every time that does: the feed stays whole and ordered.
std::int64_t FeedTimeKey(const FeedItem& item) {
    // The key is parsed from the text on each call, so the sort parses an item's time again for
    // each comparison it takes part in.
    return engine::ParseUtcDate(item.timeText).value_or(std::numeric_limits<std::int64_t>::min());
}

// Stable: by role rank, then `after` (true when a goes before b within a rank).
template <typename After>
std::vector<GroupMemberRecord> SortByRankThen(std::vector<GroupMemberRecord> members, After after) {
    // The stable sort keeps members that tie on both rank and statistic in their incoming order,
    // so rebuilding a list does not shuffle them.
    std::stable_sort(members.begin(), members.end(), [&](const GroupMemberRecord& a, const GroupMemberRecord& b) {
        const int rankA = RecordListScreen::RoleRank(a.role), rankB = RecordListScreen::RoleRank(b.role);
        if (rankA != rankB) return rankA < rankB;
        return after(a, b);
    });
    return members;
}

}  // namespace

// The rank is the role's position in kRoles: kRoleLeader gives 0, kRoleOfficer 1, kRoleRecruit 4.
// The comparison is exact and case-sensitive.
int RecordListScreen::RoleRank(std::string_view role) {
    // The order of this array is a rule, not just a list. It sets the sort order of members, and
    // MaySeeRequests relies on the first two places, so moving or inserting a role changes who
    // sees requests.
    static constexpr std::array<std::string_view, 5> kRoles = {texts::kRoleLeader, texts::kRoleOfficer,
                                                               texts::kRoleElder, texts::kRoleVeteran,
                                                               texts::kRoleRecruit};
    for (std::size_t i = 0; i < kRoles.size(); ++i)
        if (kRoles[i] == role) return static_cast<int>(i);
    return kUnknownRoleRank;
}

// Modes here and in SortMemberRows do not mean the same: mode 0 is statB here and points there,
// mode 1 is statC here and statD there; mode 2 is statE in both.
std::vector<GroupMemberRecord> RecordListScreen::SortMembers(std::vector<GroupMemberRecord> members, int mode) {
    auto statistic = [mode](const GroupMemberRecord& member) -> std::int64_t {
        switch (mode) {
            case 0: return member.statB;
            case 1: return member.statC;
            case 2: return member.statE;
            // Not reached by the sort, since modes outside 0 to 2 return before it.
            default: return 0;
        }
    };
    // An unknown mode leaves the order untouched, without even grouping by role.
    if (mode < 0 || mode > 2) return members;
    return SortByRankThen(std::move(members),
                          [&](const GroupMemberRecord& a, const GroupMemberRecord& b) { return statistic(a) > statistic(b); });
}

std::vector<GroupMemberRecord> RecordListScreen::SortMemberRows(std::vector<GroupMemberRecord> members, int mode) {
    // One mode more than SortMembers accepts: mode 3 orders by textKey.
    if (mode < 0 || mode > 3) return members;
    // Descending by the mode's key within a rank.
    auto after = [mode](const GroupMemberRecord& a, const GroupMemberRecord& b) {
        switch (mode) {
            case 0: return a.points > b.points;
            case 1: return a.statD > b.statD;
            case 2: return a.statE > b.statE;
            // Only mode 3 gets here, because other values returned at the top.
            default: return a.textKey > b.textKey;
        }
    };
    return SortByRankThen(std::move(members), after);
}

std::vector<GroupRecord> RecordListScreen::SortGroups(std::vector<GroupRecord> groups) {
    // Members per level as floats: level 0 gives infinity (last), or NaN for no members, which orders first.
    auto ratio = [](const GroupRecord& group) {
        return static_cast<float>(group.members.size()) / static_cast<float>(group.level);
    };
    // Comparisons with NaN are false both ways, which would make NaN tie with every number and
    // break the consistent ordering std::stable_sort requires. Putting NaN explicitly first
    // restores it.
    auto before = [](float a, float b) {
        if (std::isnan(a)) return !std::isnan(b);
        if (std::isnan(b)) return false;
        return a < b;
    };
    std::stable_sort(groups.begin(), groups.end(), [&](const GroupRecord& a, const GroupRecord& b) {
        const float ra = ratio(a), rb = ratio(b);
        // Asking in both directions leaves equal ratios, or two NaNs, for the level to decide.
        if (before(ra, rb)) return true;
        if (before(rb, ra)) return false;
        return a.level < b.level;
    });
    return groups;
}

// Either pointer may be null, which counts as an empty list. Records are copied into the items, so
// the result does not refer to the inputs.
std::vector<FeedItem> RecordListScreen::MergeFeed(const std::vector<GroupMessageRecord>* messages,
                                                  const std::vector<JoinRequestRecord>* requests) {
    std::vector<FeedItem> items;
    if (messages)
        for (const GroupMessageRecord& message : *messages)
            items.push_back(FeedItem{FeedItem::kMessage, message.timeText, message, std::nullopt});
    if (requests)
        for (const JoinRequestRecord& request : *requests)
            items.push_back(FeedItem{FeedItem::kRequest, request.timeText, std::nullopt, request});
    // Oldest first. Messages were added before requests, so at the same time a message stands
    // before a request.
    std::stable_sort(items.begin(), items.end(),
                     [](const FeedItem& a, const FeedItem& b) { return FeedTimeKey(a) < FeedTimeKey(b); });
    return items;
}

}  // namespace mossgrove
