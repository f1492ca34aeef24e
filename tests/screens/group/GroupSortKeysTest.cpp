// The group screen's sort keys: role ranks, member and group orders (stable), and the merged feed's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"

using namespace mossgrove;
namespace texts = mossgrove::screens_texts;

namespace {

// Statistics left out stay zero, so a test names only the values that matter to its order.
GroupMemberRecord Member(int id, std::string_view role, int statB = 0, int statC = 0, std::int64_t statE = 0) {
    GroupMemberRecord member;
    member.playerId = id;
    member.role = role;
    member.statB = statB;
    member.statC = statC;
    member.statE = statE;
    return member;
}

// Reduces a sorted list to its ids, so that an order can be compared as a whole and a failure
// prints short numbers.
std::vector<int> Ids(const std::vector<GroupMemberRecord>& members) {
    std::vector<int> ids;
    for (const GroupMemberRecord& member : members) ids.push_back(member.playerId);
    return ids;
}

}  // namespace

TEST(GroupSortKeys, TheFiveRolesRankFromTheTopAndAnyOtherTextRanks99) {
    // The match is exact: a different case or an unknown name falls to 99, which ranks below the
    // five known roles.
    const std::vector<std::pair<std::string_view, int>> cases = {
        {texts::kRoleLeader, 0}, {texts::kRoleOfficer, 1}, {texts::kRoleElder, 2}, {texts::kRoleVeteran, 3},
        {texts::kRoleRecruit, 4}, {"", 99}, {"Leader", 99}, {"R5", 99}, {"r6", 99}, {"7", 99}};
    for (const auto& [role, rank] : cases) EXPECT_EQ(RecordListScreen::RoleRank(role), rank) << role;
}

TEST(GroupSortKeys, MembersSortByRankThenTheModesStatisticAndKeepTiesInReplyOrder) {
    // Member 1 has the highest statistics but an unknown role, and member 5 a top role with zeros,
    // so any order that put statistics before rank would fail.
    const std::vector<GroupMemberRecord> members = {
        Member(1, "unknown", 99, 99, 99), Member(2, texts::kRoleRecruit, 5, 1, 3),
        Member(3, texts::kRoleRecruit, 5, 2, 1), Member(4, texts::kRoleRecruit, 8, 0, 2),
        Member(5, texts::kRoleLeader)};
    struct Case {
        int mode;
        std::vector<int> order;
    };
    // Mode 0 puts the highest statB first among the recruits: 4 has 8, while 2 and 3 tie at 5 and
    // keep their reply order. Mode 1 uses statC (2, 1, 0 for ids 3, 2, 4) and mode 2 uses statE
    // (3, 2, 1 for ids 2, 4, 3).
    for (const Case& c : std::vector<Case>{{0, {5, 4, 2, 3, 1}},
                                           {1, {5, 3, 2, 4, 1}},
                                           {2, {5, 2, 4, 3, 1}},
                                           {7, {1, 2, 3, 4, 5}}})  // an unknown mode keeps the order
        EXPECT_EQ(Ids(RecordListScreen::SortMembers(members, c.mode)), c.order) << c.mode;
}

TEST(GroupSortKeys, GroupsSortByFillRatioWithEmptyLevelZeroFirstAndFullLevelZeroLast) {
    auto group = [](int id, int level, int members) {
        GroupRecord record;
        record.id = id;
        record.level = level;
        // Only the number of members counts for the ratio, so default records are enough.
        record.members.resize(static_cast<std::size_t>(members));
        return record;
    };
    // Ratios: 1/2, NaN (0/0), inf (1/0), 1/2 at a lower level, 0/5.
    std::vector<GroupRecord> sorted =
        RecordListScreen::SortGroups({group(1, 2, 1), group(2, 0, 0), group(3, 0, 1), group(4, 2, 1), group(5, 5, 0)});
    std::vector<int> ids;
    for (const GroupRecord& record : sorted) ids.push_back(record.id);
    // NaN compares false with everything, so it needs a defined place, here the front, for the
    // sort to have a consistent order. Then come 0/5, the two groups at 1/2 in input order, and
    // infinity.
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 1, 4, 3}));
}

TEST(GroupSortKeys, MergedFeedOrdersByTimeKeepsMessagesBeforeRequestsAtEqualTimesAndPutsBadTimesFirst) {
    GroupMessageRecord early, late, broken;
    early.text = "early";
    early.timeText = "2026-03-01 08:00:00";
    late.text = "late";
    late.timeText = "2026-03-02T08:00:00Z";
    broken.text = "broken";
    broken.timeText = "yesterday";
    JoinRequestRecord sameTime, missing;
    sameTime.id = 1;
    sameTime.timeText = "2026-03-01 08:00:00";
    missing.id = 2;
    // The messages are passed out of time order, so the result cannot come from simply keeping the
    // input.
    const std::vector<GroupMessageRecord> messages = {late, early, broken};
    const std::vector<JoinRequestRecord> requests = {sameTime, missing};

    std::vector<std::string> order;
    for (const FeedItem& item : RecordListScreen::MergeFeed(&messages, &requests))
        order.push_back(item.message ? item.message->text : "request " + std::to_string(item.request->id));
    // The unreadable and the empty time tie at the front and the message precedes the request, as
    // it does again at 08:00. Both ways of writing a time are understood.
    EXPECT_EQ(order, (std::vector<std::string>{"broken", "request 2", "early", "request 1", "late"}));
    // Either list may be null, and two nulls give an empty feed.
    EXPECT_TRUE(RecordListScreen::MergeFeed(nullptr, nullptr).empty());
}

TEST(GroupSortKeys, RowScaleInSecondsStayInTheirBounds) {
    struct Case {
        std::size_t rows;
        float shortForm, longForm;
    };
    // For 10 rows the long form is (0.6 + 0.257) / 10, about 0.086 seconds. The same formula gives
    // 0.6 for one row, held down to 0.2, and about 0.043 for 40 rows, raised to 0.05.
    for (const Case& c : std::vector<Case>{{1, 0.3f, 0.2f}, {10, 0.2f, (0.6f + 1.4f * 9 / 49) / 10}, {40, 0.05f, 0.05f},
                                           {50, 0.05f, 0.05f}}) {
        EXPECT_FLOAT_EQ(RecordListScreen::ShortRowSeconds(c.rows), c.shortForm) << c.rows;
        EXPECT_FLOAT_EQ(RecordListScreen::LongRowSeconds(c.rows), c.longForm) << c.rows;
    }
}
