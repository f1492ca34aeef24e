// The group screen's panels, its requests and their replies, chat, live messages and the invitation switches.
#include <memory>
#include <string>
#include <utility>

#include "api/ApiReplyRecords.h"
#include "api/ApiRequestBodies.h"
#include "api/ApiService.h"
#include "api/forms/FormText.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/SocketManager.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "match/MatchTexts.h"
#include "match/ModeSwitchView.h"
#include "screens/shop/LowBalancePanel.h"
#include "ui/effects/UiEffects.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/rows/RecordRowView.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Log;

namespace {

constexpr float kPanelSeconds = 0.7f;
// The feed counts as being at its end from this scroll position down, so 0.005 is still at the end
// and 0.02 is not. The small margin allows for a position that does not come to rest exactly at 0.
constexpr float kFeedEndPosition = 0.01f;

// Clicks the tab's button instead of switching content directly, so the listeners attached to it
// run as for a player's click. An empty list, a missing first tab or a tab without a button does
// nothing.
void ClickFirstTab(const std::vector<engine::Ref<ExpandableTab>>& tabs) {
    if (tabs.empty() || !tabs.front()) return;
    if (auto* button = tabs.front()->GetComponent<engine::Button>()) button->onClick.Invoke();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetInteractable(engine::Selectable* selectable, bool interactable) {
    if (selectable) selectable->SetInteractable(interactable);
}

// A missing field reads as an empty text, so ReadForm needs no null tests for its inputs.
std::string TrimmedText(const engine::TMP_InputField* input) {
    return input ? forms::Trimmed(input->text()) : std::string();
}



}  // namespace

// The overlay is told which screen it is shown for. Methods that open a panel end with this call,
// and those that close one call Unregister, which passes the same screen to Hide.
void RecordListScreen::Register() {
    if (loadingOverlay) loadingOverlay->Show(this);
}

void RecordListScreen::Unregister() {
    if (loadingOverlay) loadingOverlay->Hide(this);
}

void RecordListScreen::Toast(std::string_view text, bool isError) const {
    // Without a UiEffects instance the toast is dropped silently, so a toast must not be the only
    // trace of something that matters.
    if (UiEffects* effects = UiEffects::Instance()) effects->ShowToast(text, isError, UiEffects::kToastSeconds);
}

void RecordListScreen::ScaleOutAndHide(engine::GameObject* panel) {
    if (!panel) return;
    // The panel is switched off only when the animation is over; switching it off first would hide
    // the shrinking. The callback holds a reference and tests it because the panel can be
    // destroyed during those 0.7 seconds.
    UiEffects::AnimateScaleOut(panel->transform(), kPanelSeconds,
                               [held = engine::Ref<engine::GameObject>(panel)] {
                                   if (held) held->SetActive(false);
                               });
}

// ---- Panels ----

void RecordListScreen::ShowOwnGroupPanel() {
    Log::Info(texts::kGroupShowOwnPanel, this);
    if (ownGroupPanel) {
        // The scale is set to zero before the panel is activated, so it cannot appear at full size
        // before AnimateScale starts to grow it.
        ownGroupPanel->transform()->SetLocalScale(engine::Vector3::zero());
        ownGroupPanel->SetActive(true);
    }
    SetActive(detailsPanel.Get(), false);
    Unregister();
    if (ownGroupPanel) UiEffects::AnimateScale(ownGroupPanel->transform(), kPanelSeconds);
    // Runs after the panel has been activated, so the first tab's listeners find their panel
    // switched on.
    ClickFirstTab(firstTabs);
    Register();
}

void RecordListScreen::ShowNoGroupPanel() {
    Log::Info(texts::kGroupShowNoGroupPanel, this);
    if (ownGroupPanel) {
        ownGroupPanel->transform()->SetLocalScale(engine::Vector3::zero());
        // Switched off at once, without the shrinking animation that CloseOwnGroupPanel uses,
        // because the details panel takes its place right away.
        ownGroupPanel->SetActive(false);
    }
    SetActive(detailsPanel.Get(), true);
    ClickFirstTab(secondTabs);
    Unregister();
    if (detailsPanel) UiEffects::AnimateScale(detailsPanel->transform(), kPanelSeconds);
    Register();
}

void RecordListScreen::OpenCreatePanel() {
    Log::Info(texts::kGroupOpenCreate, this);
    if (createPanel) {
        createPanel->transform()->SetLocalScale(engine::Vector3::zero());
        createPanel->SetActive(true);
    }
    // The details panel is closed through ClosePopup after the create panel is active, so the one
    // replaces the other. Without effects the details panel stays as it is.
    if (UiEffects* effects = UiEffects::Instance(); effects && detailsPanel)
        effects->ClosePopup(detailsPanel.Get(), this);
    if (createPanel) UiEffects::AnimateScale(createPanel->transform(), kPanelSeconds);
    Register();
}

void RecordListScreen::CloseOwnGroupPanel() {
    Unregister();
    ScaleOutAndHide(ownGroupPanel.Get());
}

void RecordListScreen::CloseDetailsPanel() {
    Unregister();
    ScaleOutAndHide(detailsPanel.Get());
}

void RecordListScreen::CloseCreatePanel() {
    Log::Info(texts::kGroupCloseCreate, this);
    Unregister();
    ScaleOutAndHide(createPanel.Get());
}

// ---- The own group ----

void RecordListScreen::ApplySharedSettings(SharedSettings settings) {
    OwnGroupRecord group;
    if (settings.group.is_object()) {
        // A read error is only logged, and the record is then used as FromJson left it.
        if (auto read = engine::FromJson(settings.group, group); !read.ok())
            Log::Warning(FormatText(texts::kGroupReplyUnreadable, {read.ErrorText()}), this);
    } else {
        // Returns before any field has been assigned, so settings without a group object leave the
        // screen's previous data whole.
        Log::Warning(FormatText(texts::kGroupReplyUnreadable, {settings.group.dump()}), this);
        return;
    }
    ownGroupSummary = std::move(group);
    ownMembers = ReadGroupList<GroupMemberRecord>(settings.members);
    ownMessages = ReadGroupList<GroupMessageRecord>(settings.messages);
    ownProgress = ReadGroupRecord<GroupProgressRecord>(settings.progress);
    browsableGroups = ReadGroupList<GroupRecord>(settings.groups);
    // A separate copy of the same list, so changing one of the two leaves the other as it was.
    allGroups = browsableGroups;
    heldIds = ownGroupSummary.markedPlayerIds;
    // This only locks the name field and does not unlock it again; FillOwnGroupView sets it both
    // ways.
    if (ownGroupSummary.nameLocked == 1) SetInteractable(editNameInput.Get(), false);
    // Must stay the last step, since the reads above still need the settings that are moved away
    // here.
    shared_ = std::move(settings);
}

// Asks for the player's own group and leaves the rest to the two handlers below. Other steps, such
// as leaving the group or changing a role, call it to bring the screen up to date.
void RecordListScreen::RequestOwnGroup() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    // Switched on only after the service test, because just the reply and failure handlers switch
    // it off. Before the test, a missing service would leave the marker on.
    SetActive(ownGroupLoadingMarker.Get(), true);
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->SharedListRoutine(
        [self](const SharedListReply& reply) { if (self) self->OnOwnGroupReply(reply); },
        [self](const std::string& error) { if (self) self->OnOwnGroupFailed(error); }));
}

void RecordListScreen::OnOwnGroupReply(const SharedListReply& reply) {
    SetActive(ownGroupLoadingMarker.Get(), false);
    // A failed reply carries no group to read: the screen keeps what it shows and only the notices apply.
    if (!reply.success || !reply.group.is_object()) {
        Log::Warning(FormatText(texts::kGroupReplyWithoutGroup, {reply.message}), this);
        ShowRequestError(reply.message);
        return;
    }
    const int id = ReadGroupRecord<OwnGroupRecord>(reply.group).id;
    if (id == kNoGroupId) {
        Log::Info(texts::kGroupNone, this);
        // The screen's own mark for having no group is 0, set here whatever kNoGroupId is.
        // OnLeaveGroupReply uses the same value.
        ownGroupSummary.id = 0;
        StartGroupBrowser(ReadGroupList<GroupRecord>(reply.groups));
    } else {
        Log::Info(FormatText(texts::kGroupOwnLoaded, {std::to_string(id)}), this);
        // Comes first because it fills ownMembers if that list is still empty.
        FillFromOwnGroup(reply);
        StartRequestList(ReadGroupRecord<OwnGroupRecord>(reply.group).joinRequests);
        FillProgressView(ReadGroupRecord<GroupProgressRecord>(reply.progress));
        StartSortedMemberRows();
    }
    ShowRequestError(reply.message);
}

void RecordListScreen::FillFromOwnGroup(const SharedListReply& reply) {
    const OwnGroupRecord group = ReadGroupRecord<OwnGroupRecord>(reply.group);
    if (ownMembers.empty()) ownMembers = ReadGroupList<GroupMemberRecord>(reply.members);
    StartOwnMemberList(0);
    // The feed mixes two sources, the chat messages and the group's open join requests, which is
    // why it needs the group record as well as the message list.
    StartFeed(ReadGroupList<GroupMessageRecord>(reply.messages), group.joinRequests);
    // Comes after the member list is loaded, because the view looks the player's own role up in it
    // and counts it.
    FillOwnGroupView(group, ownMembers);
}

// Only the marker goes off and the error is logged; what the screen already shows stays.
void RecordListScreen::OnOwnGroupFailed(const std::string& error) {
    SetActive(ownGroupLoadingMarker.Get(), false);
    Log::Error(FormatText(texts::kGroupOwnFailed, {error}), this);
}

// ---- Create and edit ----

RecordListScreen::FormChoice RecordListScreen::ReadForm(
    engine::TMP_InputField* name, engine::TMP_InputField* description, engine::TMP_InputField* option,
    engine::TMP_Dropdown* dropdown, const std::vector<engine::Ref<engine::GameObject>>& joinMarks,
    engine::GameObject* optionMark) const {
    // Shared by the create and the edit form, which differ only in the widgets passed in. The
    // result owns its texts, so the request can take them over.
    FormChoice choice;
    choice.name = TrimmedText(name);
    choice.description = TrimmedText(description);
    choice.optionText = TrimmedText(option);
    // Applies to a field holding only blanks as well, since the text has been trimmed by then.
    if (choice.optionText.empty()) choice.optionText = texts::kDefaultOptionText;
    choice.optionValue = dropdown ? dropdown->value() : 0;
    // The first active mark, in join-type order; none keeps the first type.
    static constexpr std::string_view kJoinTypes[] = {texts::kJoinOpen, texts::kJoinOnRequest, texts::kJoinClosed};
    choice.joinType = kJoinTypes[0];
    for (std::size_t i = 0; i < joinMarks.size() && i < std::size(kJoinTypes); ++i) {
        if (joinMarks[i] && joinMarks[i]->activeSelf()) {
            choice.joinType = kJoinTypes[i];
            break;
        }
    }
    // The option counts only while its mark is on. With the mark off, a typed 500 and dropdown
    // entry 2 are both discarded, and the default text goes out with -1.
    if (!optionMark || !optionMark->activeSelf()) {
        choice.optionText = texts::kDefaultOptionText;
        choice.optionValue = -1;
    }
    return choice;
}

void RecordListScreen::CreateGroup() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    FormChoice form = ReadForm(createNameInput.Get(), createDescriptionInput.Get(), createOptionInput.Get(),
                               createOptionDropdown.Get(), createJoinTypeMarks, createOptionMark.Get());
    // The form is logged before the request is built, because the request moves its texts away.
    Log::Info(FormatText(texts::kGroupCreateSending, {form.name, form.description, form.optionText,
                                                      std::to_string(form.optionValue), form.joinType}),
              this);
    // Blocks a second click while the request is under way. The reply and the error callback each
    // switch the button on again, and the service test above returns before it is ever switched
    // off.
    SetInteractable(createButton.Get(), false);
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordListRoutineD(
        std::move(form.name), std::move(form.description), std::move(form.optionText), form.optionValue,
        std::move(form.joinType), [self](const FourTextReplyA& reply) { if (self) self->OnCreateGroupReply(reply); },
        [self](const std::string& error) {
            if (!self) return;
            SetInteractable(self->createButton.Get(), true);
            Log::Error(FormatText(texts::kGroupCreateFailed, {error}), self.Get());
        }));
}

void RecordListScreen::OnCreateGroupReply(const FourTextReplyA& reply) {
    SetInteractable(createButton.Get(), true);
    SetActive(groupActionLoadingMarker.Get(), false);
    if (!reply.success) {
        // This one code also opens the low balance panel; the toast for it still follows, as for
        // any other refusal.
        if (reply.message == texts::kGroupCode08 && lowBalancePanel) lowBalancePanel->Open();
        ShowCodeToast(CodeTable::Create, reply.message);
        return;
    }
    Log::Info(texts::kGroupCreated, this);
    ApiService* api = ApiService::Instance();
    if (!api) return;
    engine::Ref<RecordListScreen> self(this);
    // The group is fetched here rather than through RequestOwnGroup, because this reply must also
    // close the create panel and open the own-group one, which OnOwnGroupReply does not do.
    StartCoroutine(api->SharedListRoutine(
        [self](const SharedListReply& reloaded) { if (self) self->OnOwnGroupAfterCreate(reloaded); },
        [self](const std::string& error) {
            if (!self) return;
            Log::Error(FormatText(texts::kGroupReloadAfterCreateFailed, {error}), self.Get());
            self->Toast(FormatText(texts::kGroupMessage15, {error}), false);
            SetInteractable(self->createButton.Get(), true);
        }));
}

void RecordListScreen::OnOwnGroupAfterCreate(const SharedListReply& reply) {
    if (!reply.success || !reply.group.is_object()) {
        Log::Warning(FormatText(texts::kGroupReplyWithoutGroup, {reply.message}), this);
        // The create panel stays open in this case, as neither popup is touched before the group
        // has arrived.
        ShowRequestError(reply.message);
        return;
    }
    Log::Info(FormatText(texts::kGroupOwnLoaded, {std::to_string(ReadGroupRecord<OwnGroupRecord>(reply.group).id)}), this);
    // The views are filled before the panel opens, so it does not grow into sight with the
    // contents of an earlier group.
    FillFromOwnGroup(reply);
    if (UiEffects* effects = UiEffects::Instance(); effects && createPanel) effects->ClosePopup(createPanel.Get(), this);
    ShowOwnGroupPanel();
    ShowRequestError(reply.message);
}

void RecordListScreen::EditGroup() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    // Works like the create button: off while the request runs, on again in both outcomes.
    SetInteractable(editSaveButton.Get(), false);
    FormChoice form = ReadForm(editNameInput.Get(), editDescriptionInput.Get(), editOptionInput.Get(),
                               editOptionDropdown.Get(), editJoinTypeMarks, editOptionMark.Get());
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordListRoutineE(
        std::move(form.name), std::move(form.description), std::move(form.optionText), form.optionValue,
        std::move(form.joinType), [self](const FourTextReplyB& reply) { if (self) self->OnEditGroupReply(reply); },
        [self](const std::string& error) {
            if (!self) return;
            Log::Error(FormatText(texts::kGroupEditFailed, {error}), self.Get());
            SetInteractable(self->editSaveButton.Get(), true);
        }));
}

void RecordListScreen::OnEditGroupReply(const FourTextReplyB& reply) {
    SetInteractable(editSaveButton.Get(), true);
    if (!reply.success) {
        ShowCodeToast(CodeTable::Edit, reply.message);
        return;
    }
    Toast(texts::kGroupMessage72, false);
    // After a saved edit the name can no longer be typed over. The field opens again only if a
    // later FillOwnGroupView finds nameLocked at 0.
    SetInteractable(editNameInput.Get(), false);
    // The title takes the name from the reply, not the typed one, so it shows what the service
    // stored.
    if (groupNameText) groupNameText->SetText(reply.name);
}

// ---- Join and leave ----

void RecordListScreen::JoinSelectedGroup() {
    // The id -1 stands for no chosen group. It is tested before the service so that the player
    // gets the hint and no request goes out.
    if (selectedGroupId == -1) {
        Toast(texts::kGroupMessage70, true);
        return;
    }
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    SetActive(groupActionLoadingMarker.Get(), true);
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordListRoutineJ(
        selectedGroupId, [self](const ReplyJ& reply) { if (self) self->OnJoinGroupReply(reply); },
        [self](const std::string& error) {
            if (!self) return;
            SetActive(self->groupActionLoadingMarker.Get(), false);
            Log::Error(FormatText(texts::kGroupJoinFailed, {error}), self.Get());
        }));
}

void RecordListScreen::OnJoinGroupReply(const ReplyJ& reply) {
    SetActive(groupActionLoadingMarker.Get(), false);
    if (!reply.success) {
        ShowCodeToast(CodeTable::JoinFailure, reply.message);
        Log::Warning(FormatText(texts::kGroupJoinRefused, {reply.message}), this);
        return;
    }
    // A successful reply can mean three things, told apart by its message. Code 18 means the
    // player is in, so the own-group panel opens. Code 19 means a request is waiting, and the join
    // button turns inactive. Code 20 gives the button its request look again. Any other message
    // changes nothing.
    if (reply.message == texts::kGroupCode18) {
        Log::Info(texts::kGroupJoined, this);
        if (UiEffects* effects = UiEffects::Instance(); effects && detailsPanel)
            effects->ClosePopup(detailsPanel.Get(), this);
        ShowOwnGroupPanel();
    } else if (reply.message == texts::kGroupCode19 || reply.message == texts::kGroupCode20) {
        const bool pending = reply.message == texts::kGroupCode19;
        if (detailsJoinButtonImage)
            detailsJoinButtonImage->SetSprite(pending ? inactiveButtonSprite.Get() : requestJoinSprite.Get());
        if (detailsJoinButtonText)
            detailsJoinButtonText->SetText(std::string(pending ? texts::kJoinPendingButton : texts::kJoinButtonOnRequest));
    }
}

void RecordListScreen::LeaveGroup() {
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    engine::Ref<RecordListScreen> self(this);
    StartCoroutine(api->RecordListRoutineK(
        [self](const StatusReply& reply) { if (self) self->OnLeaveGroupReply(reply); },
        [self](const std::string& error) {
            if (!self) return;
            SetActive(self->groupActionLoadingMarker.Get(), false);
            Log::Error(FormatText(texts::kGroupLeaveFailed, {error}), self.Get());
        }));
}

void RecordListScreen::OnLeaveGroupReply(const StatusReply& reply) {
    // A refused leave ends here, with the own-group panel still open and the stored group id
    // unchanged.
    if (!reply.success) {
        ShowLeaveError(reply.message);
        return;
    }
    ShowCodeToast(CodeTable::LeaveNotice, reply.message);
    Unregister();
    ScaleOutAndHide(ownGroupPanel.Get());
    // The reload is only started here. The switch to the other panel and the cleared id below do
    // not wait for its answer.
    RequestOwnGroup();
    ShowNoGroupPanel();
    ownGroupSummary.id = 0;
}

// ---- Invitations ----

void RecordListScreen::SwitchToInviteModeA(int playerId) {
    SwitchInvite(playerId, true);
}

void RecordListScreen::SwitchToInviteModeB(int playerId) {
    SwitchInvite(playerId, false);
}

std::string RecordListScreen::InviteModeOf(int playerId) const {
    // Uses find because operator[] would add an empty entry for every player asked about, and
    // could not be called in a const method. An empty result means that no mode is recorded for
    // the player.
    auto found = inviteModes_.find(playerId);
    return found == inviteModes_.end() ? std::string() : found->second;
}

namespace {

// The player card in its first invitation mode (the first switch) or its second (the other switch).
void ShowCardInviteMode(int playerId, bool firstMode) {
    // The card may not exist at the moment; the mode is then kept only in inviteModes_.
    if (ModeSwitchView* card = ModeSwitchView::Instance())
        card->SetModeByName(firstMode ? match_texts::kInviteModeA : match_texts::kInviteModeB, playerId);
}

}  // namespace

void RecordListScreen::SwitchInvite(int playerId, bool invite) {
    // Id 0 and the player's own id are ignored without a message, before anything is shown or
    // sent.
    if (playerId == 0 || playerId == PlayerStore::playerId) return;
    ApiService* api = ApiService::Instance();
    if (!api) {
        Log::Warning(texts::kGroupNoApi, this);
        return;
    }
    const std::string shown(invite ? texts::kInviteModeInvited : texts::kInviteModeNotInvited);
    const std::string before(invite ? texts::kInviteModeNotInvited : texts::kInviteModeInvited);
    // The new mode is shown before the service answers. Inviting player 42 records
    // kInviteModeInvited and puts the card in its first mode at once; a refusal sets
    // kInviteModeNotInvited and the second mode again. The earlier mode is taken as the opposite
    // of the new one, not read from the map.
    inviteModes_[playerId] = shown;
    ShowCardInviteMode(playerId, invite);
    engine::Ref<RecordListScreen> self(this);
    // Any failure, refused or in transport, means the invitation stands as it did: the card goes back.
    auto restore = [self, playerId, before, invite] {
        if (!self) return;
        self->inviteModes_[playerId] = before;
        ShowCardInviteMode(playerId, !invite);
    };
    auto onReply = [self, restore](const StatusReply& reply) {
        // Success needs no further step, since the new mode is already on show.
        if (!self || reply.success) return;
        restore();
        self->ShowCodeToast(CodeTable::Invitation, reply.message);
    };
    auto onError = [self, restore, invite](const std::string& error) {
        if (!self) return;
        restore();
        Log::Error(FormatText(texts::kGroupInviteFailed, {error}), self.Get());
        // A transport error is shown to the player only for an invitation; for the opposite switch
        // it is only logged. A refusal by the service gives a toast in both cases.
        if (invite) self->Toast(error, true);
    };
    StartCoroutine(invite ? api->RecordListRoutineA(playerId, onReply, onError)
                          : api->RecordListRoutineI(playerId, onReply, onError));
}

// ---- Chat and live messages ----

void RecordListScreen::SendChatMessage() {
    if (!chatInput) return;
    const std::string text = chatInput->text();
    // Trimming is for this test alone; the text goes out as typed, with its outer blanks.
    if (forms::Trimmed(text) == texts::kEmptyChatText) return;
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        Log::Warning(texts::kGroupNoSocket, this);
        return;
    }
    Log::Info(FormatText(texts::kGroupChatSending, {text}), this);
    // No row is added here. Rows for live messages are built in AddRecordRow from a
    // GroupMessageEvent.
    socket->Emit(texts::kGroupChatEvent, engine::Json{{std::string(texts::kGroupChatTextField), text}});
    // Cleared only after the message has been handed to the socket, so without a socket the
    // player's text stays in the field.
    chatInput->SetText(std::string(texts::kEmptyChatText));
}

// Adds one live message to the end of the feed. The event keeps sender and message apart, so both
// are first copied into a GroupMessageRecord, the form that MessageRowOf takes.
void RecordListScreen::AddRecordRow(const GroupMessageEvent& event) {
    if (!messageRowPrefabA || !feedContent) return;
    engine::GameObject* row = engine::Instantiate(messageRowPrefabA.Get(), feedContent.Get());
    GroupMessageRecord message;
    message.senderId = event.sender.playerId;
    message.senderName = event.sender.name;
    message.senderPicture = event.sender.picture;
    message.text = event.message.text;
    message.senderRole = event.sender.role;
    message.timeText = event.message.timeText;
    message.kind = event.message.kind;
    if (auto* view = row->GetComponent<RecordRowView>()) view->SetData(MessageRowOf(message));
    // Scrolls along only for someone reading the end of the feed. At position 0.4 the player is
    // looking at older messages and is not pulled away from them.
    if (IsFeedAtEnd(feedScrollRect.Get())) StartScrollFeedToEnd();
}

// ---- Selection ----

void RecordListScreen::SubmitSelection(int id, SubmitAnswer answer) {
    ApiService* api = ApiService::Instance();
    // The request runs on this screen: an inactive one could not start it and would never answer.
    const std::string_view problem = !api                    ? texts::kSelectionNoApi
                                     : !isActiveAndEnabled() ? texts::kSelectionInactive
                                                             : std::string_view{};
    if (!problem.empty()) {
        Log::Warning(problem, this);
        // The caller gets the same refusal text for every kind of failure, while the actual reason
        // goes to the log. This call happens before the method returns.
        if (answer) answer(false, std::string(texts::kSelectionRefused));
        return;
    }
    Log::Info(FormatText(texts::kSelectionSending, {std::to_string(id)}), this);
    // One answer, shared by the two callbacks.
    auto shared = std::make_shared<SubmitAnswer>(std::move(answer));
    // The callbacks capture the answer and the id but not the screen, since they touch nothing on
    // it. Just one of them reports: true with an empty text, or false with kSelectionRefused.
    StartCoroutine(api->SendJson<StatusReply>(
        std::string(texts::kSelectionPath), IdBody{id},
        [shared, id](const StatusReply& reply) {
            if (!reply.success) Log::Warning(FormatText(texts::kSelectionDeclined, {std::to_string(id)}));
            if (*shared)
                (*shared)(reply.success, reply.success ? std::string() : std::string(texts::kSelectionRefused));
        },
        [shared, id](const std::string& error) {
            Log::Warning(FormatText(texts::kSelectionFailed, {std::to_string(id), error}));
            if (*shared) (*shared)(false, std::string(texts::kSelectionRefused));
        }));
}

// ---- Helpers ----

void RecordListScreen::ShowObject(engine::GameObject* object) {
    SetActive(object, true);
}

void RecordListScreen::HideObject(engine::GameObject* object) {
    SetActive(object, false);
}

void RecordListScreen::SelectSortTab(int mode) {
    // Exactly one marker is on if mode is a valid index: mode 2 lights the third. Any other value,
    // such as -1, turns all of them off. The index is cast to int so that a negative mode is
    // compared as a signed number.
    for (std::size_t i = 0; i < sortTabMarkers.size(); ++i)
        SetActive(sortTabMarkers[i].Get(), static_cast<int>(i) == mode);
}

void RecordListScreen::SetStatusText(const std::string& text) {
    if (statusText) statusText->SetText(text);
}

void RecordListScreen::ShowListPanel() {
    SetActive(listPanel.Get(), true);
}

bool RecordListScreen::IsFeedAtEnd(const engine::ScrollRect* view) {
    // A missing view counts as not being at the end, so AddRecordRow does not start a scroll
    // without one.
    return view && view->verticalNormalizedPosition() <= kFeedEndPosition;
}

}  // namespace mossgrove
