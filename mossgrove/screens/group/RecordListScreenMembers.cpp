// The actions panels of a join request and of a member, the join-request decisions and the role changes.
// The buttons a role sees are the view's convenience only: the service decides every request from the
// session's own identity and role, never from the ids or roles the client sends.
#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/GroupRowSelection.h"
#include "screens/group/RecordListScreen.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/rows/RowFormat.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

// The five roles as the role dropdown lists them, from the lowest up.
constexpr std::string_view kDropdownRoles[5] = {texts::kRoleRecruit, texts::kRoleVeteran, texts::kRoleElder,
                                                texts::kRoleOfficer, texts::kRoleLeader};
// The toasts of an accepted role change, by the same order.
constexpr std::string_view kRoleChangedToasts[5] = {texts::kGroupMessage76, texts::kGroupMessage77,
                                                    texts::kGroupMessage78, texts::kGroupMessage79,
                                                    texts::kGroupMessage80};

// Accepts null, so the callers below can pass Get() of a reference that was not set up without
// testing it first.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::TextMeshProUGUI>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The dropdown entry a role literal names: the number after its first letter, counted from 1.
std::optional<int> DropdownEntryOf(std::string_view role) {
    // A role needs its letter and at least one digit. This also keeps the data() + 1 below inside
    // the text.
    if (role.size() < 2) return std::nullopt;
    int number = 0;
    const char* end = role.data() + role.size();
    const auto [at, error] = std::from_chars(role.data() + 1, end, number);
    // The whole rest of the text must be a number from 1 to 5. A letter followed by 3 gives entry
    // 2, while a letter followed by 12, 0 or 3a gives nothing. The at != end test is what rejects
    // the last of these, since from_chars stops at the first character that is no digit and still
    // reports success.
    if (error != std::errc() || at != end || number < 1 || number > 5) return std::nullopt;
    return number - 1;
}

// Replaces whatever the button did before. The panels are reused for one row after another, so
// without RemoveAllListeners a click after viewing requests 7 and then 9 would decide both. An
// empty action leaves the button with no listener.
void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

std::string_view RecordListScreen::RoleForDropdown(int value) {
    // Out-of-range values, among them the -1 that ShowMemberActions passes when there is no
    // dropdown, fall back to the first and lowest role. The returned view points into the static
    // table, so it stays valid for callbacks that run later.
    return value >= 0 && value < 5 ? kDropdownRoles[value] : kDropdownRoles[0];
}

void RecordListScreen::SelectJoinRequest(engine::GameObject* row, int requestId) {
    Log::Info(FormatText(texts::kGroupSelectRequest, {std::to_string(requestId)}), this);
    Log::Info(FormatText(texts::kGroupRequestRows, {std::to_string(requestRowViews.size())}), this);
    // The highlight moves within the request rows only; member rows have their own list and keep
    // their own mark.
    MarkSelected(requestRowViews, row);
    ShowJoinRequestActions(requestId);
}

void RecordListScreen::SelectMember(engine::GameObject* row, int playerId) {
    Log::Info(FormatText(texts::kGroupSelectMember, {std::to_string(playerId)}), this);
    MarkSelected(memberRowViews, row);
    ShowMemberActions(playerId);
}

// Fills the panel for one request and binds both decision buttons to it. The chain from there is
// click, DecideJoinRequest, then OnDecided, which removes the row and moves on to the next
// request.
void RecordListScreen::ShowJoinRequestActions(int requestId) {
    Log::Info(FormatText(texts::kGroupActionsOf, {std::to_string(requestId)}), this);
    const auto found = requestsById.find(requestId);
    if (found == requestsById.end()) {
        SetActive(requestActionsPanel.Get(), false);
        // The listeners go along with the panel, so neither button keeps a decision for the
        // request shown before.
        Rebind(acceptButton.Get(), {});
        Rebind(rejectButton.Get(), {});
        return;
    }
    const JoinRequestRecord request = found->second;
    SetActive(requestActionsPanel.Get(), true);
    SetPeerText(requestNameText.Get(), request.playerName);
    if (requestPictureView)
        requestPictureView->LoadWithOptions(request.pictureAddress, request.level, imageCache.Get(), request.pictureStyle);
    SetText(requestLevelText, std::to_string(request.level));
    SetText(requestPointsText, RowNumberText(request.points));
    engine::Ref<RecordListScreen> self(this);
    // Builds the click action for one decision. The request id is captured by value, so the action
    // depends neither on selectedRequestId nor on the map entry still being there when the button
    // is clicked.
    auto decide = [self, id = request.id](int decision) {
        return [self, id, decision] {
            // The screen is tested at the click and again when the answer comes in, because it can
            // go away between the two.
            if (!self) return;
            self->DecideJoinRequest(id, decision, [self, id, decision](bool accepted, const std::string& message) {
                // OnDecided takes a flag instead of the number: decision 1 counts as a rejection,
                // any other value as an acceptance.
                if (self) self->OnDecided(id, decision == 1, accepted, message);
            });
        };
    };
    Rebind(acceptButton.Get(), decide(static_cast<int>(RecordListMode::Accept)));
    Rebind(rejectButton.Get(), decide(static_cast<int>(RecordListMode::Reject)));
    selectedRequestId = requestId;
}

// Runs once the service has answered. Here accepted means that the decision went through, not that
// the player was let in; rejected tells which decision it was. A failed decision leaves rows and
// panels as they are, so it can be tried again.
void RecordListScreen::OnDecided(int requestId, bool rejected, bool accepted, const std::string& message) {
    if (!accepted) {
        Log::Warning(FormatText(texts::kGroupDecisionFailed, {message}), this);
        return;
    }
    // Counted before the feed row is erased, for the log line at the end: with 4 feed rows before
    // and a matching one removed, a rejection logs 4 and 3.
    const std::size_t feedRowsBefore = feedRequestRowsById.size();
    if (!rejected) {
        Log::Info(texts::kGroupRequestAccepted, this);
        // Only an acceptance adds a member, so a rejection does not refresh the member list.
        StartRefreshMembers(0);
    }
    if (const auto row = requestRowsById.find(requestId); row != requestRowsById.end()) {
        // Copied out first, because erasing the map entry invalidates the iterator and the row
        // object is still needed for the list removal and for Destroy.
        engine::Ref<engine::GameObject> done = row->second;
        requestRowsById.erase(row);
        std::erase(requestRowViews, done);
        // Drops references whose row object is already gone, so that front() below can be
        // dereferenced without a test.
        std::erase_if(requestRowViews, [](const engine::Ref<engine::GameObject>& view) { return !view; });
        // The next request in list order takes the panel; with none left the request panels close.
        if (!requestRowViews.empty()) {
            // Clicking the row's own button runs the same listeners as a player's click. The
            // decided row has already left the list, so it cannot be picked as the next one.
            if (auto* button = requestRowViews.front()->GetComponent<engine::Button>()) button->onClick.Invoke();
        } else {
            SetActive(noRequestsMarker.Get(), true);
            SetActive(requestActionsPanel.Get(), false);
            SetActive(requestListPanel.Get(), false);
        }
        if (done) engine::Object::Destroy(done.Get());
    }
    if (const auto feedRow = feedRequestRowsById.find(requestId); feedRow != feedRequestRowsById.end()) {
        // Destroy comes before erase because feedRow->second is no longer readable once the entry
        // is gone.
        if (feedRow->second) engine::Object::Destroy(feedRow->second.Get());
        feedRequestRowsById.erase(feedRow);
    }
    if (rejected)
        Log::Info(FormatText(texts::kGroupRequestRejected, {std::to_string(requestId), std::to_string(feedRowsBefore),
                                                            std::to_string(feedRequestRowsById.size())}),
                  this);
}

// Sends one decision and reports through result: true with an empty text when the service agrees,
// false with a text otherwise. Without a service the result is called before this method returns,
// so callers must be ready for an immediate answer.
void RecordListScreen::DecideJoinRequest(int requestId, int decision, DecisionResult result) {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        if (result) result(false, std::string(texts::kGroupNoApi));
        return;
    }
    // One answer, shared by the two callbacks.
    auto answer = std::make_shared<DecisionResult>(std::move(result));
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordListRoutineL(
        requestId, static_cast<RecordListMode>(decision),
        [self, answer, decision](const ModeNameReply& reply) {
            // If the screen is gone, result is not called at all, neither here nor in the error
            // callback below.
            if (!self) return;
            if (reply.success) {
                Log::Info(FormatText(texts::kGroupDecided, {std::to_string(decision)}), self.Get());
                if (*answer) (*answer)(true, std::string());
                return;
            }
            // The player sees the service's own message through ShowDecisionError, while the
            // caller gets the fixed kDecisionRefused text. A transport error has no such display
            // and hands its error text to the caller instead.
            self->ShowDecisionError(reply.message);
            if (*answer) (*answer)(false, std::string(texts::kDecisionRefused));
        },
        [self, answer](const std::string& error) {
            Log::Error(FormatText(texts::kGroupRoleChangeFailed, {error}), self.Get());
            if (self && *answer) (*answer)(false, error);
        }));
}

// Fills the panel for one member and binds two pairs of buttons. A and B open the confirmation for
// a role change or a removal; D and C send the role change or the removal itself.
void RecordListScreen::ShowMemberActions(int playerId) {
    Log::Info(FormatText(texts::kGroupActionsOf, {std::to_string(playerId)}), this);
    const auto found = sortedMembersById.find(playerId);
    if (found == sortedMembersById.end()) {
        SetActive(memberActionsPanel.Get(), false);
        SetActive(roleChangePanel.Get(), false);
        // All four buttons lose their listeners, so none can still act on the member shown before.
        for (engine::Button* button : {memberActionButtonA.Get(), memberActionButtonB.Get(), memberActionButtonC.Get(),
                                       memberActionButtonD.Get()})
            Rebind(button, {});
        return;
    }
    // A copy, which the button actions below also capture by value. They keep working with the
    // record as it was when the panel opened, even if sortedMembersById is rebuilt in the
    // meantime.
    const GroupMemberRecord member = found->second;
    SetActive(memberActionsPanel.Get(), true);
    SetPeerText(memberNameText.Get(), member.playerName);
    if (memberPictureView)
        memberPictureView->LoadWithOptions(member.pictureAddress, member.level, imageCache.Get(), member.pictureStyle);
    SetText(memberLevelText, std::to_string(member.level));
    SetText(memberPointsText, RowNumberText(member.points));
    // A role outside the five names no entry: the dropdown goes to the lowest role rather than keep the
    // previous member's, and the buttons still bind to this member.
    const std::optional<int> entry = DropdownEntryOf(member.role);
    if (!entry || RoleRank(member.role) == 99)
        Log::Warning(FormatText(texts::kGroupRoleUnreadable, {std::to_string(member.playerId), member.role}), this);
    // The entry is used only if the number can be read and RoleRank knows the role; otherwise
    // entry 0 is set.
    if (roleDropdown) roleDropdown->SetValue(entry && RoleRank(member.role) != 99 ? *entry : 0);
    selectedMemberId = playerId;
    engine::Ref<RecordListScreen> self(this);
    // Reads the dropdown at the moment of the click, not when the buttons are bound, so a role
    // chosen after the panel opened is the one that counts. With no dropdown the value is -1,
    // which RoleForDropdown turns into the lowest role.
    auto picked = [self] {
        const int value = self && self->roleDropdown ? self->roleDropdown->value() : -1;
        Log::Info(FormatText(texts::kGroupRolePicked, {std::to_string(value)}), self.Get());
        return RoleForDropdown(value);
    };
    auto confirm = [self, member, picked](std::string_view action) {
        return [self, member, picked, action] {
            if (self) self->ConfirmRoleChange(action, member, picked());
        };
    };
    auto change = [self, member, picked](std::string_view action) {
        return [self, member, picked, action] {
            if (!self) return;
            self->ChangeMemberRole(member.playerId, picked(), action);
            // The confirmation closes as soon as the request is started; success or refusal shows
            // up later through the callbacks of ChangeMemberRole.
            SetActive(self->roleChangePanel.Get(), false);
        };
    };
    Rebind(memberActionButtonA.Get(), confirm(texts::kMemberActionRole));
    Rebind(memberActionButtonB.Get(), confirm(texts::kMemberActionRemove));
    Rebind(memberActionButtonD.Get(), change(texts::kMemberActionRole));
    Rebind(memberActionButtonC.Get(), change(texts::kMemberActionRemove));
}

// Serves both the role change and the removal, told apart by action. The role is sent in either
// case.
void RecordListScreen::ChangeMemberRole(int playerId, std::string_view role, std::string_view action) {
    ApiService* api = ApiService::Instance();
    if (!api) return Log::Warning(texts::kGroupNoApi, this);
    // The role goes out as its dropdown number; the service maps it back and checks the sender may give it.
    const std::int64_t roleNumber = DropdownEntryOf(role).value_or(0) + 1;
    engine::Ref<RecordListScreen> self(this);
    // The callback owns string copies of role and action, because the views passed in need not
    // outlive this call while the reply arrives later.
    StartCoroutine(api->RecordListRoutineM(
        playerId, roleNumber, std::string(action),
        [self, role = std::string(role), action = std::string(action)](const ValueTextReply& reply) {
            if (!self) return;
            if (!reply.success) return self->ShowRoleChangeError(reply.message);
            Log::Info(texts::kGroupRoleChanged, self.Get());
            // The screen does not patch the member record itself; it asks for the group again
            // after a successful change.
            self->RequestOwnGroup();
            // A removal has a single toast. For a role change the loop below finds the toast at
            // the same index as the role in kDropdownRoles, so both tables must keep the same
            // order.
            if (action != texts::kMemberActionRole) return self->Toast(texts::kGroupMessage81, false);
            for (std::size_t i = 0; i < std::size(kDropdownRoles); ++i)
                if (kDropdownRoles[i] == role) self->Toast(kRoleChangedToasts[i], false);
        },
        [self](const std::string& error) { Log::Error(FormatText(texts::kGroupRoleChangeFailed, {error}), self.Get()); }));
}

// Prepares the confirmation text only and sends nothing. The role is the one picked in the
// dropdown, not the one the member holds.
void RecordListScreen::ConfirmRoleChange(std::string_view action, const GroupMemberRecord& member, std::string_view role) {
    Log::Info(FormatText(texts::kGroupRoleConfirm, {role}), this);
    std::string_view display = texts::kEmptyChatText;
    for (std::size_t i = 0; i < std::size(kDropdownRoles); ++i)
        if (kDropdownRoles[i] == role) display = texts::kRoleDisplayTexts[i];
    if (!roleChangePanel) return;
    engine::Transform* changeGroup = roleChangePanel->transform()->Find(texts::kRoleChangeGroup);
    engine::Transform* removeGroup = roleChangePanel->transform()->Find(texts::kRemoveMemberGroup);
    // Looks a label up by name below its group and gives null if the group, the child or the
    // component is missing.
    auto textOf = [](engine::Transform* group, std::string_view name) -> engine::TextMeshProUGUI* {
        engine::Transform* text = group ? group->Find(name) : nullptr;
        return text ? text->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    };
    const bool changing = action == texts::kMemberActionRole;
    if (changing || action == texts::kMemberActionRemove) {
        // The two groups share one panel, so showing one always hides the other; otherwise the
        // sentence of an earlier confirmation would stay visible beside the new one.
        if (changeGroup) changeGroup->gameObject()->SetActive(changing);
        if (removeGroup) removeGroup->gameObject()->SetActive(!changing);
        engine::TextMeshProUGUI* text =
            changing ? textOf(changeGroup, texts::kRoleChangeText) : textOf(removeGroup, texts::kRemoveMemberText);
        // The name is another player's text: shown as written.
        SetPeerText(text, changing ? FormatText(texts::kRoleChangeSentence, {member.playerName, display})
                                   : FormatText(texts::kRemoveMemberSentence, {member.playerName}));
    }
    roleChangePanel->SetActive(true);
}

}  // namespace mossgrove
