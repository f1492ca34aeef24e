// The group screen's list builders: each clears its container, sorts its records and brings the rows in one
// by one with a scale-in, waiting for each row before it makes the next.
#include <algorithm>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiService.h"
#include "api/ListRecords.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "screens/ScreensTexts.h"
#include "screens/group/GroupRowSelection.h"
#include "screens/group/RecordListScreen.h"
#include "ui/rows/PictureButtonRow.h"
#include "ui/rows/PictureRow.h"
#include "ui/rows/RecordRowView.h"
#include "ui/rows/RowsTexts.h"
#include "ui/rows/StatRecordRow.h"
#include "ui/rows/TypedRecordRow.h"
#include "api/ApiRequestBodies.h"
#include "ui/panels/ExpandableTab.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// The local player's own row stands out in the member list.
constexpr engine::Color32 kOwnRowColor{239, 218, 188, 255};

// Accepts null, so the routines can clear a container before they check that it still exists.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
}

// The row starts at scale zero and stays invisible until ScaleIn runs on it, so a row made here
// must also be scaled in.
engine::GameObject* NewRow(engine::GameObject* prefab, engine::Transform* parent) {
    engine::GameObject* row = engine::Instantiate(prefab, parent);
    row->transform()->SetLocalScale(engine::Vector3::zero());
    return row;
}

// Returns the tween so that a routine can wait for it. OutBack overshoots full size slightly
// before it settles at 1.
engine::Tweener ScaleIn(engine::GameObject* row, float seconds) {
    return engine::DOScale(row->transform(), 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

// Shared by the own, sorted and details member lists. All the statistics are filled in whatever
// the sort mode; the mode goes to the row's SetData separately.
PlayerRowRecord MemberRowOf(const GroupMemberRecord& member) {
    PlayerRowRecord row;
    row.playerId = member.playerId;
    row.badgeKind = member.role;
    row.name = member.playerName;
    row.pictureName = member.pictureAddress;
    row.value1 = member.level;
    row.value2 = member.statB;
    row.value3 = member.statD;
    row.value4 = member.points;
    row.value5 = member.statE;
    return row;
}

// firstCount is the member count and secondCount the level, the same assignment as in
// RankingRowOf.
TypedStatRecord GroupRowOf(const GroupRecord& group) {
    TypedStatRecord row;
    row.name = group.name;
    row.firstCount = group.memberCount;
    row.secondCount = group.level;
    return row;
}

// kJoinOnRequest gives 1 and kJoinClosed gives 2. The index goes to TypedRecordRow::SetData with
// the row's data.
int JoinTypeIndex(std::string_view joinType) {
    if (joinType == texts::kJoinOnRequest) return 1;
    if (joinType == texts::kJoinClosed) return 2;
    return 0;  // the first type, and any text the screen does not know
}

constexpr engine::Color32 kOwnRankingRowColor{255, 227, 189, 255};

// New rows start unselected; the click handlers select one later.
void HideSelection(engine::GameObject* row) {
    ShowRowSelection(row, false);
}

// positionBefore and positionNow come from the record, while the place passed to the row's SetData
// is counted from the list order.
StatRecord RankingRowOf(const GroupRecord& group) {
    StatRecord row;
    row.name = group.name;
    row.modeValue1 = group.totalPoints;
    row.modeValue2 = group.weekPoints;
    row.modeValue3 = group.seasonPoints;
    row.firstCount = group.memberCount;
    row.secondCount = group.level;
    row.positionBefore = group.previousPlace;
    row.positionNow = group.place;
    return row;
}

// Invokes the first tab's click handlers from code, as a press would. No tabs, a destroyed tab or
// a tab without a button is silently ignored.
void ClickFirstOwnTab(const std::vector<engine::Ref<ExpandableTab>>& tabs) {
    if (tabs.empty() || !tabs.front()) return;
    if (auto* button = tabs.front()->GetComponent<engine::Button>()) button->onClick.Invoke();
}

// True for ranks 0 and 1, the first two roles of RoleRank. An unknown role ranks 99 and is
// refused.
bool MaySeeRequests(const GroupMemberRecord& member) {
    return RecordListScreen::RoleRank(member.role) <= 1;
}


// The row for the request list, with points as its value; that list is sorted by the same field.
PictureValueRecord RequestPictureRowOf(const JoinRequestRecord& request) {
    PictureValueRecord row;
    row.name = request.playerName;
    row.value = request.points;
    row.pictureName = request.pictureAddress;
    return row;
}

// The row for the feed, where the request's time takes the place of its points.
ActivityRecordCompact RequestRowOf(const JoinRequestRecord& request) {
    ActivityRecordCompact row;
    row.title = request.playerName;
    row.subtitle = request.timeText;
    row.pictureName = request.pictureAddress;
    return row;
}

}  // namespace

// Carries the sender's data into the general activity record. The message text goes into note and
// the time text, unparsed, into statusText.
ActivityRecord RecordListScreen::MessageRowOf(const GroupMessageRecord& message) {
    ActivityRecord row;
    row.playerId = message.senderId;
    row.name = message.senderName;
    row.note = message.text;
    row.statusText = message.timeText;
    row.pictureName = message.senderPicture;
    row.badgeKind = message.senderRole;
    row.entryKind = ui_texts::kEntryKindMember;  // a message row, not a status line
    return row;
}

// Spreads about two seconds over the list, with 0.05 to 0.3 seconds a row. Example: 5 rows would
// get 0.4 and are held to 0.3, 10 rows get 0.2, and 100 rows stop at 0.05, so that list takes
// about 5 seconds. Zero is handled first to avoid a division by zero.
float RecordListScreen::ShortRowSeconds(std::size_t rows) {
    if (rows == 0) return 0.3f;
    return std::clamp(2.0f / static_cast<float>(rows), 0.05f, 0.3f);
}

// The total time grows with the list, from 0.6 seconds at one row to 2.0 at fifty, and is then
// shared out within 0.05 to 0.2 seconds a row. Example: 10 rows give t = 9/49, a total of about
// 0.86 and so about 0.086 each; 50 rows would give 0.04 and are held to 0.05.
float RecordListScreen::LongRowSeconds(std::size_t rows) {
    if (rows == 0) return 0.2f;
    const float n = static_cast<float>(rows);
    const float t = std::clamp((n - 1.0f) / 49.0f, 0.0f, 1.0f);
    return std::clamp((0.6f + 1.4f * t) / n, 0.05f, 0.2f);
}

// ---- Starters: a new build of a list stops the one still running ----

void RecordListScreen::StartOwnMemberList(int mode) {
    // The stop must come before the handle is overwritten. Otherwise the old build could no longer
    // be stopped and would go on adding rows to the same container. The other starters follow the
    // same order.
    StopCoroutine(builds_.ownMembers);
    builds_.ownMembers = StartCoroutine(BuildOwnMemberListRoutine(mode));
}

void RecordListScreen::StartGroupBrowser(std::vector<GroupRecord> groups) {
    // The list is moved into the routine, which needs its own copy because it runs on after this
    // call returns.
    StopCoroutine(builds_.browser);
    builds_.browser = StartCoroutine(BuildGroupBrowserRoutine(std::move(groups)));
}

void RecordListScreen::StartFeed(std::vector<GroupMessageRecord> messages, std::vector<JoinRequestRecord> requests) {
    StopCoroutine(builds_.feed);
    builds_.feed = StartCoroutine(BuildFeedRoutine(std::move(messages), std::move(requests)));
}

void RecordListScreen::StartRequestList(std::vector<JoinRequestRecord> requests) {
    // Also called from RefreshRequestsRoutine when a reply arrives, so a newer reply replaces a
    // build that is still bringing rows in.
    StopCoroutine(builds_.requests);
    builds_.requests = StartCoroutine(BuildRequestListRoutine(std::move(requests)));
}

void RecordListScreen::StartSortedMemberRows() {
    StopCoroutine(builds_.sortedMembers);
    // Mode 3 sorts by textKey. ownMembers is passed as a copy, so the screen's own list keeps its
    // order.
    builds_.sortedMembers = StartCoroutine(BuildSortedMemberRowsRoutine(3, ownMembers));
}

void RecordListScreen::StartRefreshMembers(int mode) {
    // The refresh has its own handle, apart from the list build it starts, so the build can run on
    // after the refresh ends.
    StopCoroutine(builds_.refreshMembers);
    builds_.refreshMembers = StartCoroutine(RefreshMembersRoutine(mode));
}

void RecordListScreen::StartRefreshRequests() {
    StopCoroutine(builds_.refreshRequests);
    builds_.refreshRequests = StartCoroutine(RefreshRequestsRoutine());
}

void RecordListScreen::StartScrollFeedToEnd() {
    // A separate routine, so a new scroll replaces one still waiting for its frames.
    StopCoroutine(builds_.scroll);
    builds_.scroll = StartCoroutine(ScrollFeedToEndRoutine());
}

// ---- Routines ----

engine::Routine RecordListScreen::BuildOwnMemberListRoutine(int mode) {
    // Clearing comes before the checks, so an empty member list leaves an empty container rather
    // than old rows.
    DestroyChildren(ownMemberParent.Get());
    // The sorted order is written back to ownMembers. As the sort is stable, members that tie in
    // the next mode keep the order this one gave them.
    ownMembers = SortMembers(std::move(ownMembers), mode);
    if (ownMembers.empty() || !ownMemberRowPrefab || !ownMemberParent) co_return;
    // The loop runs over a copy because it is suspended at each row, and ownMembers may be
    // replaced meanwhile, which would invalidate the iteration.
    const std::vector<GroupMemberRecord> members = ownMembers;
    const float seconds = ShortRowSeconds(members.size());
    for (const GroupMemberRecord& member : members) {
        const bool own = member.playerId == PlayerStore::playerId;
        // Refreshes the screen's record of the local player. The feed reads its role to decide on
        // requests and the ranking reads its groupId to mark a row.
        if (own) ownMemberRecord = member;
        // Checked again for each row, since the screen's objects may be destroyed while the
        // routine waits on a tween.
        if (!ownMemberRowPrefab || !ownMemberParent) co_return;
        engine::GameObject* row = NewRow(ownMemberRowPrefab.Get(), ownMemberParent.Get());
        if (own)
            if (auto* image = row->GetComponent<engine::Image>()) image->SetColor(kOwnRowColor);
        if (auto* view = row->GetComponent<PictureButtonRow>()) view->SetData(MemberRowOf(member), mode);
        // Waiting here is what brings the rows in one after another.
        co_await ScaleIn(row, seconds);
    }
}

engine::Routine RecordListScreen::BuildGroupBrowserRoutine(std::vector<GroupRecord> groups) {
    // This flag is shared with BuildGroupRankingRoutine; resetting it lets the new list select its
    // own first row.
    firstRowClicked = false;
    DestroyChildren(groupBrowserParent.Get());
    if (groups.empty()) {
        Log::Info(texts::kGroupBrowserEmpty, this);
        co_return;
    }
    if (!groupRowPrefab || !groupBrowserParent) co_return;
    groups = SortGroups(std::move(groups));
    const float seconds = ShortRowSeconds(groups.size());
    // The lookups are refilled row by row, so while the list builds they hold just the groups
    // already shown.
    browsedGroupsById.clear();
    groupRowViews.clear();
    for (const GroupRecord& group : groups) {
        if (!groupRowPrefab || !groupBrowserParent) co_return;
        engine::GameObject* row = NewRow(groupRowPrefab.Get(), groupBrowserParent.Get());
        // A copy under the group's id; the click handler carries only the id.
        browsedGroupsById[group.id] = group;
        HideSelection(row);
        groupRowViews.emplace_back(row);
        if (auto* view = row->GetComponent<TypedRecordRow>())
            view->SetData(GroupRowOf(group), JoinTypeIndex(group.joinType));
        // Held as a Ref because the button is used again after the wait below, when it may already
        // be gone.
        engine::Ref<engine::Button> button(row->GetComponent<engine::Button>());
        if (button) {
            // Drops listeners added before, so a click runs just the selection below.
            button->onClick.RemoveAllListeners();
            // The handler can outlive this routine and the screen, so it holds Refs and an id by
            // value rather than pointers or a reference to the loop's group.
            button->onClick.AddListener([self = engine::Ref<RecordListScreen>(this), held = engine::Ref<engine::GameObject>(row),
                                         id = group.id] {
                if (self) self->SelectBrowsedGroup(held.Get(), id);
            });
        }
        co_await ScaleIn(row, seconds);
        // The first row with a button is selected once it has reached full size. If the first row
        // has no button, the next one that has it is taken.
        if (!firstRowClicked && button) {
            button->onClick.Invoke();
            firstRowClicked = true;
        }
    }
}

engine::Routine RecordListScreen::BuildFeedRoutine(std::vector<GroupMessageRecord> messages,
                                                   std::vector<JoinRequestRecord> requests) {
    // The old rows and both request lookups go together, so the lookups do not lead to rows of the
    // previous feed.
    DestroyChildren(feedContent.Get());
    feedRequestRowsById.clear();
    feedRequestsById.clear();
    const std::vector<FeedItem> items = MergeFeed(&messages, &requests);
    // An empty feed ends here, without the scroll to the end.
    if (items.empty() || !feedContent) co_return;
    // Join requests are shown only to the two top roles; the service decides on them in any case.
    const bool showRequests = MaySeeRequests(ownMemberRecord);
    for (const FeedItem& item : items) {
        if (item.kind == FeedItem::kMessage && item.message) {
            const GroupMessageRecord& message = *item.message;
            // The two known kinds have their own prefabs. Both an unknown kind and a prefab that
            // is not set give null and are handled alike below.
            engine::GameObject* prefab = message.kind == texts::kMessageKindPlain    ? messageRowPrefabA.Get()
                                         : message.kind == texts::kMessageKindNotice ? messageRowPrefabB.Get()
                                                                                     : nullptr;
            if (!prefab) {
                Log::Warning(FormatText(texts::kGroupFeedUnknownKind, {message.kind}), this);
                // One message that cannot be shown is skipped and the rest of the feed is still
                // built.
                continue;
            }
            // Feed rows are made directly, not through NewRow: they appear at the prefab's scale
            // with no wait between them, so the whole feed is built in one go.
            engine::GameObject* row = engine::Instantiate(prefab, feedContent.Get());
            if (auto* view = row->GetComponent<RecordRowView>()) view->SetData(MessageRowOf(message));
        } else if (item.kind == FeedItem::kRequest && item.request && showRequests && feedRequestRowPrefab) {
            const JoinRequestRecord& request = *item.request;
            engine::GameObject* row = engine::Instantiate(feedRequestRowPrefab.Get(), feedContent.Get());
            if (auto* view = row->GetComponent<RecordRowView>()) view->SetDataCompact(RequestRowOf(request));
            // Row and request are kept under the same id; the accept handler removes the row's
            // entry after a successful decision.
            feedRequestRowsById[request.id] = row;
            feedRequestsById[request.id] = request;
            AddFeedAccept(row, request.id);
        }
    }
    // A frame passes between making the rows and starting the scroll, which then waits for the
    // layout itself.
    co_await engine::NextFrame{};
    StartScrollFeedToEnd();
}

engine::Routine RecordListScreen::BuildRequestListRoutine(std::vector<JoinRequestRecord> requests) {
    // Everything tied to the old rows is reset before the empty check, so an empty list also hides
    // the actions panel and swaps the list panel for the marker.
    requestRowViews.clear();
    requestRowsById.clear();
    requestsById.clear();
    if (requestActionsPanel) requestActionsPanel->SetActive(false);
    if (noRequestsMarker) noRequestsMarker->SetActive(requests.empty());
    if (requestListPanel) requestListPanel->SetActive(!requests.empty());
    DestroyChildren(requestListParent.Get());
    if (requests.empty() || !requestRowPrefab || !requestListParent) co_return;
    // Most points first; equal points keep the order of the list passed in.
    std::stable_sort(requests.begin(), requests.end(),
                     [](const JoinRequestRecord& a, const JoinRequestRecord& b) { return a.points > b.points; });
    const float seconds = LongRowSeconds(requests.size());
    for (const JoinRequestRecord& request : requests) {
        if (!requestRowPrefab || !requestListParent) co_return;
        engine::GameObject* row = NewRow(requestRowPrefab.Get(), requestListParent.Get());
        if (auto* view = row->GetComponent<PictureRow>()) view->SetData(RequestPictureRowOf(request));
        // Hidden on each new row; the click on the top row at the end then selects that one.
        HideSelection(row);
        requestRowViews.emplace_back(row);
        // Used after the loop to find the top row again by its request id.
        requestRowsById[request.id] = row;
        requestsById[request.id] = request;
        if (auto* button = row->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self = engine::Ref<RecordListScreen>(this), held = engine::Ref<engine::GameObject>(row),
                                         id = request.id] {
                if (self) self->SelectJoinRequest(held.Get(), id);
            });
        }
        // The top row is clicked only after the last row has finished, unlike in the group
        // browser, where it is clicked as soon as it is in.
        co_await ScaleIn(row, seconds);
    }
    // The top request is selected, which shows its actions.
    if (auto found = requestRowsById.find(requests.front().id); found != requestRowsById.end() && found->second)
        if (auto* button = found->second->GetComponent<engine::Button>()) button->onClick.Invoke();
}

engine::Routine RecordListScreen::BuildSortedMemberRowsRoutine(int mode, std::vector<GroupMemberRecord> members) {
    DestroyChildren(sortedMemberParent.Get());
    members = SortMemberRows(std::move(members), mode);
    // The marker is set in both directions, so it disappears again when a later list has members.
    if (noMembersMarker) noMembersMarker->SetActive(members.empty());
    if (members.empty() || !sortedMemberRowPrefab || !sortedMemberParent) co_return;
    const float seconds = LongRowSeconds(members.size());
    // Not reached for an empty list, which returned above.
    sortedMembersById.clear();
    memberRowViews.clear();
    for (const GroupMemberRecord& member : members) {
        if (!sortedMemberRowPrefab || !sortedMemberParent) co_return;
        engine::GameObject* row = NewRow(sortedMemberRowPrefab.Get(), sortedMemberParent.Get());
        if (auto* view = row->GetComponent<PictureButtonRow>()) view->SetData(MemberRowOf(member), mode);
        HideSelection(row);
        memberRowViews.emplace_back(row);
        // Keyed by playerId, the same id the click handler hands to SelectMember.
        sortedMembersById[member.playerId] = member;
        if (auto* button = row->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self = engine::Ref<RecordListScreen>(this), held = engine::Ref<engine::GameObject>(row),
                                         id = member.playerId] {
                if (self) self->SelectMember(held.Get(), id);
            });
        }
        co_await ScaleIn(row, seconds);
    }
}

engine::Routine RecordListScreen::RefreshMembersRoutine(int mode) {
    // Without the service nothing is changed: the tab, the marker and the rows stay as they are.
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        co_return;
    }
    Log::Info(FormatText(texts::kGroupRefreshMembers, {std::to_string(mode)}), this);
    // The tab changes at once, before the reply; the rows follow only when the request succeeds.
    SelectSortTab(mode);
    if (listLoadingMarker) listLoadingMarker->SetActive(true);
    // The callbacks may run after the screen is gone, so they hold a Ref and test it before
    // touching a member.
    engine::Ref<RecordListScreen> self(this);
    co_await StartCoroutine(api->RecordListRoutineG(
        [self, mode](const ListReplyG&) {
            if (!self) return;
            if (self->listLoadingMarker) self->listLoadingMarker->SetActive(false);
            // The reply is not read here: the rows are built from ownMembers as it stands at that
            // moment.
            self->StartOwnMemberList(mode);
        },
        [self](const std::string& error) {
            if (!self) return;
            Log::Error(FormatText(texts::kGroupMembersFailed, {error}), self.Get());
            // A failed request takes the marker away too and leaves the rows already shown.
            if (self->listLoadingMarker) self->listLoadingMarker->SetActive(false);
        }));
}

engine::Routine RecordListScreen::RefreshRequestsRoutine() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        co_return;
    }
    // Turned on before the request; both callbacks turn it off, including for a refused reply.
    if (listLoadingMarker) listLoadingMarker->SetActive(true);
    engine::Ref<RecordListScreen> self(this);
    co_await StartCoroutine(api->RecordListRoutineH(
        [self](const ListReplyH& reply) {
            if (!self) return;
            if (self->listLoadingMarker) self->listLoadingMarker->SetActive(false);
            // A refused reply carries no list to show: the rows stay as they were.
            if (!reply.success) {
                // A refusal arrives through the success callback, with its code in message; the
                // error callback below only logs and shows no toast.
                self->ShowCodeToast(CodeTable::RequestListFailure, reply.message);
                return;
            }
            // Parses the reply into records and starts a fresh build, which stops a request list
            // still being built.
            self->StartRequestList(ReadGroupList<JoinRequestRecord>(reply.requests));
        },
        [self](const std::string& error) {
            if (!self) return;
            if (self->listLoadingMarker) self->listLoadingMarker->SetActive(false);
            Log::Error(FormatText(texts::kGroupRequestsFailed, {error}), self.Get());
        }));
}

engine::Routine RecordListScreen::ScrollFeedToEndRoutine() {
    // The two waits let the new rows take part in a layout pass before the position is set.
    co_await engine::NextFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (feedContent)
        if (auto* rect = feedContent->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The normalized position depends on the content's height, so the layout and the canvases must
    // be up to date first; otherwise the feed could stop short of its new end.
    engine::Canvas::ForceUpdateCanvases();
    // Zero is the bottom of the content, where MergeFeed's ascending order puts the newest item.
    if (feedScrollRect) feedScrollRect->SetVerticalNormalizedPosition(0.0f);
}

// list chooses the container, the coroutine handle and the click variant. It must be a valid index
// into builds_.rankings, as it is used there without a check.
void RecordListScreen::StartGroupRanking(int list, std::vector<GroupRecord> groups, std::string label) {
    const auto i = static_cast<std::size_t>(list);
    std::vector<engine::Ref<engine::Transform>> parents;
    // An index beyond rankingParents leaves parents empty, and the routine then logs and stops.
    if (i < rankingParents.size()) parents.push_back(rankingParents[i]);
    StopCoroutine(builds_.rankings[i]);
    builds_.rankings[i] = StartCoroutine(BuildGroupRankingRoutine(std::move(groups), std::move(parents),
                                                                  std::move(label), list == 1));
}

// Shows the groups in the order given, without sorting them. label goes to each row and also picks
// the index passed on with a click; variant chooses between the two selection methods.
engine::Routine RecordListScreen::BuildGroupRankingRoutine(std::vector<GroupRecord> groups,
                                                           std::vector<engine::Ref<engine::Transform>> parents,
                                                           std::string label, bool variant) {
    // Shared with the group browser, so whichever list is built last decides which first row is
    // clicked.
    firstRowClicked = false;
    for (const engine::Ref<engine::Transform>& parent : parents) DestroyChildren(parent.Get());
    if (groups.empty() || parents.empty() || !rankingRowPrefab) {
        Log::Info(texts::kGroupRankingEmpty, this);
        co_return;
    }
    const float seconds = ShortRowSeconds(groups.size());
    // Cleared only once there is something to show; an empty list has returned before this point.
    rankingRowViews.clear();
    rankedGroupsById.clear();
    // The label names the ranking's category: a row click shows the details with its index.
    const int labelIndex = label == ui_texts::kStatModeTexts[1] ? 1 : label == ui_texts::kStatModeTexts[2] ? 2 : 0;
    // The loop counts from 0 and the rows from 1, so groups[0] is shown as place 1.
    for (std::size_t place = 0; place < groups.size(); ++place) {
        const GroupRecord& group = groups[place];
        rankedGroupsById[group.id] = group;
        // A group gets one row in each container; StartGroupRanking passes at most one.
        for (const engine::Ref<engine::Transform>& parent : parents) {
            if (!parent || !rankingRowPrefab) co_return;
            engine::GameObject* row = NewRow(rankingRowPrefab.Get(), parent.Get());
            Log::Info(FormatText(texts::kGroupRankingRow, {std::to_string(group.id), std::to_string(ownMemberRecord.groupId)}),
                      this);
            // The own group is known from ownMemberRecord, so the highlight depends on that record
            // having been filled earlier by a member list.
            if (group.id == ownMemberRecord.groupId)
                if (auto* image = row->GetComponent<engine::Image>()) image->SetColor(kOwnRankingRowColor);
            HideSelection(row);
            rankingRowViews.emplace_back(row);
            if (auto* view = row->GetComponent<StatRecordRow>())
                view->SetData(RankingRowOf(group), static_cast<int>(place) + 1, label);
            engine::Ref<engine::Button> button(row->GetComponent<engine::Button>());
            if (button) {
                button->onClick.RemoveAllListeners();
                // labelIndex and variant are captured by value, so an old row keeps the category
                // it was built with.
                button->onClick.AddListener([self = engine::Ref<RecordListScreen>(this),
                                             held = engine::Ref<engine::GameObject>(row), id = group.id, labelIndex, variant] {
                    if (!self) return;
                    if (variant)
                        self->SelectRankedGroup(held.Get(), id, labelIndex);
                    else
                        self->SelectRankedGroupAlt(held.Get(), id, labelIndex);
                });
            }
            co_await ScaleIn(row, seconds);
            // Selects the first row that has a button, once, after it has scaled in.
            if (!firstRowClicked && button) {
                button->onClick.Invoke();
                firstRowClicked = true;
            }
        }
    }
}

// Each details container has its own handle, so filling one does not stop the build in another.
void RecordListScreen::StartMemberList(int mode, engine::Transform* parent, std::vector<GroupMemberRecord> members) {
    std::size_t slot = 0;
    // Looks for the slot whose container is parent. The size check comes before the element
    // access, so a short detailsMemberParents is not read past its end. With three handles and
    // parent at index 1, slot 0 fails and slot 1 ends the search; an unknown parent ends at slot
    // 2, the last handle, which is taken without a match.
    while (slot + 1 < std::size(builds_.detailMembers) &&
           (slot >= detailsMemberParents.size() || detailsMemberParents[slot].Get() != parent))
        ++slot;
    StopCoroutine(builds_.detailMembers[slot]);
    builds_.detailMembers[slot] = StartCoroutine(BuildMemberListRoutine(mode, parent, std::move(members)));
}

engine::Routine RecordListScreen::BuildMemberListRoutine(int mode, engine::Transform* parentIn,
                                                         std::vector<GroupMemberRecord> members) {
    // The raw pointer is wrapped at once, so the checks in the loop notice a container destroyed
    // during a wait.
    engine::Ref<engine::Transform> parent(parentIn);
    DestroyChildren(parent.Get());
    // SortMembers knows modes 0 to 2; with another mode the members are shown in the order they
    // came.
    members = SortMembers(std::move(members), mode);
    if (members.empty() || !parent || !otherMemberRowPrefab) co_return;
    const float seconds = LongRowSeconds(members.size());
    for (const GroupMemberRecord& member : members) {
        if (!parent || !otherMemberRowPrefab) co_return;
        // If the local player is in the displayed group, the screen's own record is refreshed from
        // this list as well.
        if (member.playerId == PlayerStore::playerId) ownMemberRecord = member;
        engine::GameObject* row = NewRow(otherMemberRowPrefab.Get(), parent.Get());
        if (auto* view = row->GetComponent<PictureButtonRow>()) view->SetData(MemberRowOf(member), mode);
        co_await ScaleIn(row, seconds);
    }
}

// Finds the accept button by its object name among the row's buttons, so renaming it in the prefab
// would leave the row without this action.
void RecordListScreen::AddFeedAccept(engine::GameObject* row, int requestId) {
    engine::Button* accept = nullptr;
    for (engine::Button* button : row->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->GetName() == texts::kFeedAcceptButton) {
            accept = button;
            break;
        }
    // A row without such a button is still shown, just without the handler.
    if (!accept) return;
    // Added beside what the prefab's button already does.
    accept->onClick.AddListener([self = engine::Ref<RecordListScreen>(this), held = engine::Ref<engine::GameObject>(row),
                                 requestId] {
        // The screen may be destroyed between building the row and the click, and again before the
        // decision comes back, so self is tested in both callbacks.
        if (!self) return;
        // The row stays in place until the answer arrives; it is removed only when the decision is
        // accepted.
        self->DecideJoinRequest(requestId, static_cast<int>(RecordListMode::Accept),
                                [self, held, requestId](bool accepted, const std::string& message) {
                                    if (!self) return;
                                    // On a refusal the message is logged and the row stays, so the
                                    // request can be tried again.
                                    if (!accepted)
                                        return Log::Warning(FormatText(texts::kGroupDecisionFailed, {message}), self.Get());
                                    // The feed may have been rebuilt meanwhile, in which case held
                                    // is already empty and there is nothing to destroy.
                                    if (held) engine::Object::Destroy(held.Get());
                                    self->feedRequestRowsById.erase(requestId);
                                    // Clicks the first tab after the accepted request, running
                                    // whatever handlers that tab has.
                                    ClickFirstOwnTab(self->firstTabs);
                                });
    });
}

}  // namespace mossgrove
