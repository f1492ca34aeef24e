// The group search, the two ranking searches and the details of a listed group, with the row selection
// that shows them.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/GroupRowSelection.h"
#include "screens/group/RecordListScreen.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/rows/RowsTexts.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// An unset object counts as inactive, so a filter mark that is not assigned reads as switched off.
bool IsActive(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// An index past the end also reads as inactive, which lets the mark lists be shorter than the
// number of rankings.
bool IsActiveAt(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t i) {
    return i < objects.size() && IsActive(objects[i]);
}

void SetText(const engine::Ref<engine::TextMeshProUGUI>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A reply is taken only when it succeeded and carries its list; anything else keeps the rows shown.
std::optional<std::vector<GroupRecord>> GroupsOf(const RecordSubmitReply& reply, RecordListScreen* screen) {
    // Both conditions are needed: a reply can report success and still hold something other than
    // an array. The caller gets nullopt, which differs from an empty list; an empty array is a
    // valid result and is passed on.
    if (!reply.success || !reply.groups.is_array()) {
        Log::Warning(FormatText(texts::kGroupSearchRefused, {reply.message}), screen);
        return std::nullopt;
    }
    return ReadGroupList<GroupRecord>(reply.groups);
}

}  // namespace

// This check also tells the player: with no mark active it shows a toast and logs, so callers just
// return on false.
bool RecordListScreen::AnySearchFilter() const {
    if (IsActive(searchFilterMarkA) || IsActive(searchFilterMarkB) || IsActive(searchFilterMarkC)) return true;
    Toast(texts::kGroupMessage71, true);
    Log::Info(texts::kGroupSearchNoFilter, this);
    return false;
}

void RecordListScreen::SearchGroups() {
    if (!AnySearchFilter()) return;
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Warning(texts::kGroupNoApi, this);
    // Surrounding whitespace is trimmed, and a missing input field searches with an empty text.
    std::string text = searchInput ? forms::Trimmed(searchInput->text()) : std::string();
    // The log line comes before the request because the text is moved into the request below.
    Log::Info(FormatText(texts::kGroupSearching, {text}), this);
    engine::Ref<RecordListScreen> self(this);
    // The marks go in the order A, C, B.
    StartCoroutine(api->RecordSubmitRoutine(
        std::move(text), IsActive(searchFilterMarkA), IsActive(searchFilterMarkC), IsActive(searchFilterMarkB),
        std::string(texts::kEmptyChatText), std::string(texts::kGroupSourceBrowser),
        [self](const RecordSubmitReply& reply) {
            if (!self) return;
            if (auto groups = GroupsOf(reply, self.Get())) self->StartGroupBrowser(std::move(*groups));
        },
        [self](const std::string& error) { Log::Error(FormatText(texts::kGroupSearchFailed, {error}), self.Get()); }));
}

void RecordListScreen::ClearGroupSearch() {
    // Resets the input and rebuilds the browser from the groups already held in allGroups, without
    // a new request.
    if (searchInput) searchInput->SetText(std::string(texts::kEmptyChatText));
    StartGroupBrowser(allGroups);
}

void RecordListScreen::SearchRankingA(bool useText) {
    SearchRanking(0, useText);
}

void RecordListScreen::SearchRankingB(bool useText) {
    SearchRanking(1, useText);
}

// Shared by both rankings: list 0 reads input A and any other value reads input B, while the same
// number indexes the category marks and loading markers.
void RecordListScreen::SearchRanking(int list, bool useText) {
    if (!AnySearchFilter()) return;
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Warning(texts::kGroupNoApi, this);
    const auto i = static_cast<std::size_t>(list);
    const engine::Ref<engine::TMP_InputField>& input = list == 0 ? rankingSearchInputA : rankingSearchInputB;
    const std::string text = input ? forms::Trimmed(input->text()) : std::string();
    Log::Info(FormatText(texts::kGroupRankingSearching, {std::to_string(list), text}), this);
    const std::string_view* categories = ui_texts::kStatModeTexts;
    // The first active mark wins in the order A, B, C. With only C active the category is entry 2;
    // with A and C both active it is entry 0, which is also the fallback when none is active.
    std::string category(IsActiveAt(rankingCategoryMarksA, i)   ? categories[0]
                         : IsActiveAt(rankingCategoryMarksB, i) ? categories[1]
                         : IsActiveAt(rankingCategoryMarksC, i) ? categories[2]
                                                                : categories[0]);
    // Captures a Ref and the index by value, so both callbacks can call it long after this method
    // has returned. It does nothing if the screen is gone or this ranking has no marker.
    auto showLoading = [self = engine::Ref<RecordListScreen>(this), i](bool shown) {
        if (self && i < self->rankingLoadingMarkers.size() && self->rankingLoadingMarkers[i])
            self->rankingLoadingMarkers[i]->SetActive(shown);
    };
    showLoading(true);
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordSubmitRoutine(
        useText ? text : std::string(texts::kEmptyChatText), false, false, false, category,
        std::string(texts::kGroupRankingListKind),
        [self, list, category, showLoading](const RecordSubmitReply& reply) {
            if (!self) return;
            // Uses the category captured when the request was sent, since the marks may have
            // changed while it was running.
            if (auto groups = GroupsOf(reply, self.Get())) self->StartGroupRanking(list, std::move(*groups), category);
            // Runs for a refused reply too, so the loading marker does not stay on.
            showLoading(false);
        },
        [self, showLoading](const std::string& error) {
            showLoading(false);
            Log::Error(FormatText(texts::kGroupRankingFailed, {error}), self.Get());
        }));
}

void RecordListScreen::ShowCachedGroupDetails(int groupId, std::string_view source, int mode) {
    Log::Info(FormatText(texts::kGroupDetailsShowing, {std::to_string(groupId)}), this);
    const bool browser = source == texts::kGroupSourceBrowser;
    if (!browser && source != texts::kGroupSourceRankingFirst) Log::Info(texts::kGroupDetailsOtherSource, this);
    // Both ranking sources read the same map; the source only decides which detail view is filled.
    // An unrecognised source is logged and then treated as a ranking.
    const std::map<int, GroupRecord>& groups = browser ? browsedGroupsById : rankedGroupsById;
    const auto found = groups.find(groupId);
    // The pointer refers into the map and is null when the id is unknown, a case ShowGroupDetails
    // handles itself.
    ShowGroupDetails(found == groups.end() ? nullptr : &found->second, groupId, source, mode);
}

void RecordListScreen::ShowGroupDetails(const GroupRecord* found, int groupId, std::string_view source, int mode) {
    // Gathers the labels, member list index and selected id of one detail view, so the code below
    // is written once for all three. The label pointers address fields of the screen; the Ref
    // behind each may still be empty.
    struct View {
        const engine::Ref<engine::TextMeshProUGUI>*name, *description, *level, *count;
        std::size_t parent;
        int* id;
    };
    // The browser uses view 0 and the first ranking source view 1; every other source falls
    // through to view 2.
    const bool browser = source == texts::kGroupSourceBrowser;
    const bool first = !browser && source == texts::kGroupSourceRankingFirst;
    const View view = browser ? View{&detailsNameText, &detailsDescriptionText, &detailsLevelText, &detailsCountText,
                                     0, &selectedGroupId}
                      : first ? View{&rankedDetailsNameText, &rankedDetailsDescriptionText, &rankedDetailsLevelText,
                                     &rankedDetailsCountText, 1, &selectedRankedGroupId}
                              : View{&rankedAltDetailsNameText, &rankedAltDetailsDescriptionText,
                                     &rankedAltDetailsLevelText, &rankedAltDetailsCountText, 2,
                                     &selectedRankedGroupIdAlt};
    if (browser) mode = 0;
    // For an unknown group only the name label changes. The method returns before the member list
    // and the selected id are updated.
    if (!found) {
        SetText(*view.name, std::string(texts::kGroupMessage73));
        Log::Info(FormatText(texts::kGroupDetailsMissing, {std::to_string(groupId)}), this);
        return;
    }
    const GroupRecord& group = *found;
    // Group names and descriptions are other players' text.
    SetPeerText(view.name->Get(), group.name);
    SetPeerText(view.description->Get(),
                group.description.empty() ? std::string(texts::kGroupMessage74) : group.description);
    SetText(*view.level, std::to_string(group.level));
    SetText(*view.count, FormatText(texts::kGroupMemberCountLine,
                                    {std::to_string(group.memberCount), std::to_string(group.level)}));
    StartMemberList(mode, view.parent < detailsMemberParents.size() ? detailsMemberParents[view.parent].Get() : nullptr,
                    group.members);
    *view.id = groupId;
    // Only the browser view goes on to set up the join button; ranking details end here.
    if (!browser || !detailsJoinButtonImage) return;
    if (group.joinType == texts::kJoinClosed) {
        detailsJoinButtonImage->gameObject()->SetActive(false);
        return;
    }
    // Closed groups have returned by now, so any join type other than on request is presented as
    // open.
    const bool onRequest = group.joinType == texts::kJoinOnRequest;
    detailsJoinButtonImage->SetSprite(onRequest ? requestJoinSprite.Get() : activeButtonSprite.Get());
    SetText(detailsJoinButtonText, std::string(onRequest ? texts::kJoinButtonOnRequest : texts::kJoinButtonOpen));
    // A closed group shown earlier may have hidden the button, so it has to be switched on again.
    detailsJoinButtonImage->gameObject()->SetActive(true);
}

void RecordListScreen::StartOpenGroupDetails(int groupId) {
    StartCoroutine(OpenGroupDetailsRoutine(groupId));
}

// Looks for the group in the nearest place first: the player's own group, then the two cached
// maps, and last a request to the service. Each hit ends the routine, so the request is sent only
// when nothing held locally matches.
engine::Routine RecordListScreen::OpenGroupDetailsRoutine(int groupId) {
    // Testing for 0 keeps an id of 0 from matching an own record whose id is also 0.
    if (groupId != 0 && ownGroupSummary.id == groupId) {
        ShowOwnGroupPanel();
        co_return;
    }
    // The member record can name the group while the summary does not match it, so the own group
    // is requested before its panel is shown.
    if (groupId != 0 && ownMemberRecord.groupId == groupId) {
        RequestOwnGroup();
        ShowOwnGroupPanel();
        co_return;
    }
    // The browser map comes first, so a group held in both maps opens in the browser view.
    for (auto [groups, source] : {std::pair{&browsedGroupsById, texts::kGroupSourceBrowser},
                                  std::pair{&rankedGroupsById, texts::kGroupSourceRankingFirst}}) {
        if (!groups->contains(groupId)) continue;
        ShowNoGroupPanel();
        ShowCachedGroupDetails(groupId, source, 0);
        co_return;
    }
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        co_return;
    }
    if (groupActionLoadingMarker) groupActionLoadingMarker->SetActive(true);
    struct Outcome {
        bool done = false;
        std::optional<RecordSubmitReply> reply;
        std::string error;
    };
    // The routine and both callbacks share ownership, so a late reply still writes to valid memory
    // if the routine has already been stopped.
    auto outcome = std::make_shared<Outcome>();
    StartCoroutine(api->RecordSubmitRoutine(
        std::string(texts::kEmptyChatText), true, true, true, std::string(ui_texts::kStatModeTexts[0]),
        std::string(texts::kGroupRankingListKind),
        [outcome](const RecordSubmitReply& reply) {
            // The result is stored before done is set, because done is what lets the waiting loop
            // go on.
            outcome->reply = reply;
            outcome->done = true;
        },
        [outcome](const std::string& error) {
            // An empty error text is replaced so that a non-empty error reliably marks a failed
            // request in the check below.
            outcome->error = error.empty() ? std::string(texts::kGroupDetailsNoError) : error;
            outcome->done = true;
        }));
    while (!outcome->done) co_await engine::NextFrame{};
    // Switched off before the result is examined, so every exit below leaves the marker hidden.
    if (groupActionLoadingMarker) groupActionLoadingMarker->SetActive(false);
    // Four cases count as failure: an error, no reply, a refused reply, or groups that are not an
    // array. The log shows the reply's message if there is one, and otherwise the error text.
    if (!outcome->error.empty() || !outcome->reply || !outcome->reply->success || !outcome->reply->groups.is_array()) {
        Log::Error(FormatText(texts::kGroupDetailsFailed,
                              {outcome->reply ? outcome->reply->message : outcome->error}),
                   this);
        Toast(texts::kGroupMessage75, true);
        co_return;
    }
    // The request carries no group id, so the returned list is scanned for it. The group is passed
    // straight to the detail view and not added to the cached maps by this routine.
    for (const GroupRecord& group : ReadGroupList<GroupRecord>(outcome->reply->groups)) {
        if (group.id != groupId) continue;
        ShowNoGroupPanel();
        ShowGroupDetails(&group, groupId, texts::kGroupSourceBrowser, 0);
        co_return;
    }
    // The request worked but its list lacks this group, hence a different message from the failure
    // above.
    Toast(texts::kGroupMessage21, true);
}

void RecordListScreen::SelectBrowsedGroup(engine::GameObject* row, int groupId) {
    MarkSelected(groupRowViews, row);
    ShowCachedGroupDetails(groupId, texts::kGroupSourceBrowser, 0);
}

// Fills detail view 1 through the first ranking source and passes the label index on as the mode
// of the member list.
void RecordListScreen::SelectRankedGroupAlt(engine::GameObject* row, int groupId, int labelIndex) {
    MarkSelected(rankingRowViews, row);
    ShowCachedGroupDetails(groupId, texts::kGroupSourceRankingFirst, labelIndex);
}

// Marks rows in the same collection as the method above, but its source leads to detail view 2 and
// the separate selected id kept for it.
void RecordListScreen::SelectRankedGroup(engine::GameObject* row, int groupId, int labelIndex) {
    MarkSelected(rankingRowViews, row);
    ShowCachedGroupDetails(groupId, texts::kGroupSourceRankingSecond, labelIndex);
}

}  // namespace mossgrove
