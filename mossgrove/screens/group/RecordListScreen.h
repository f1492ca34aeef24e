#pragma once
// The group screen. A player belongs to at most one group; the screen shows the own-group panel (header,
// members, a feed of messages mixed with join requests, an edit form, leaving) or, without a group, the
// details panel (a browser of groups, the create form, joining). Chat goes out over the real-time channel and
// live messages are added to the feed as they come.
//
//   RecordListScreen* screen = RecordListScreen::Instance();
//   screen->RequestOwnGroup();                 // loads the group; the reply fills the panels
//   screen->AddRecordRow(event);               // a live message from the online controller
//
// Rules:
//   - Replies are outside input. A failed reply is a failure: a reply without its group or list is logged once
//     and never read further, and the screen keeps what it showed. Codes map to toasts through fixed tables
//     (RecordListScreenErrors.cpp), looked up exactly and in order.
//   - Buttons that only some roles see are a convenience of the view: the service authorises every request
//     from the session's own identity and role, never from ids or roles the client sends.
//   - Names and chat texts are other players' text: the labels that show them have rich text off.
//   - A list is rebuilt row by row, each row scaling in before the next is made; starting a build of a list
//     stops the build of that list still running.
// Main thread only: requests are routines started on the screen, live messages arrive through the main-thread
// queue.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "api/ListRecords.h"
#include "engine/ui/Selectable.h"
#include "screens/group/GroupRecords.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Texture2D;
class Image;
class ScrollRect;
class Sprite;
class TMP_Dropdown;
class TMP_InputField;
class TextMeshProUGUI;
class Transform;
}  // namespace engine

namespace mossgrove {

class CountdownLabel;
class ExpandableTab;
class LoadingOverlay;
class LowBalancePanel;
class OnlineGameController;
class RemoteImageCache;
class RemoteImageView;
struct RecordSubmitReply;
struct FourTextReplyA;
struct FourTextReplyB;
struct ReplyJ;
struct SelectionListReply;
struct SharedListReply;
struct StatusReply;

class RecordListScreen : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first screen to wake, or null; it survives scene loads and later copies remove their object.
    static RecordListScreen* Instance();
    static RecordListScreen* GetInstance();

    // ---- Panels, requests and replies (RecordListScreenPanels.cpp) ----

    // Opening a panel scales it in over 0.7 s, clicks its first tab and makes the screen a requester key of
    // the loading overlay; closing removes the key and scales the panel out.
    void ShowOwnGroupPanel();
    void ShowNoGroupPanel();
    void OpenCreatePanel();
    void CloseOwnGroupPanel();
    void CloseDetailsPanel();
    void CloseCreatePanel();

    void RequestOwnGroup();
    void OnOwnGroupReply(const SharedListReply& reply);
    void OnOwnGroupFailed(const std::string& error);
    // Keeps what a successful own-group reply settles (the web API client calls it before the reply handler):
    // the group, members, messages, progress and the browsable groups; a locked name disables its input.
    // A reply without a readable group changes nothing.
    struct SharedSettings {
        engine::Json group;
        engine::Json members;
        engine::Json messages;
        engine::Json progress;
        engine::Json groups;
    };
    void ApplySharedSettings(SharedSettings settings);
    const std::optional<SharedSettings>& sharedSettings() const { return shared_; }

    // The create and edit forms: trimmed texts, an empty option text becomes the default one, the option
    // mark off sends the default text with value -1, the first active join-type mark picks the join type.
    void CreateGroup();
    void EditGroup();
    // Joins the group shown in the details; with none selected it shows a toast and sends nothing.
    void JoinSelectedGroup();
    void LeaveGroup();

    // The player card's two invitation buttons: invite the player, or withdraw the invitation. Player id 0 and
    // the signed-in player are ignored. A failed request puts the card back in the mode it had.
    void SwitchToInviteModeA(int playerId);
    void SwitchToInviteModeB(int playerId);
    // The card mode the last invitation switch left for `playerId` (a mode text), or empty.
    std::string InviteModeOf(int playerId) const;

    // Sends the chat input's text, untrimmed, unless it trims to the empty value; then clears the input.
    void SendChatMessage();
    // Adds a live message to the feed; scrolls to the newest end when the feed was already there.
    void AddRecordRow(const GroupMessageEvent& event);

    // Sends the selection of record `id` to the web service; `answer` gets true and no message when the
    // service accepted it, false and a fixed message when it refused or the request failed (also without a
    // web API client, or while the screen is inactive). Exactly one answer per call, unless the screen is
    // destroyed first.
    using SubmitAnswer = std::function<void(bool accepted, const std::string& message)>;
    void SubmitSelection(int id, SubmitAnswer answer);

    // The marked player ids of the own group (the member rows mark them); null while the screen holds none.
    const std::vector<int>* IdList() const { return heldIds ? &*heldIds : nullptr; }

    // Small helpers wired in the scene.
    void ShowObject(engine::GameObject* object);
    void HideObject(engine::GameObject* object);
    void SelectSortTab(int mode);
    void SetStatusText(const std::string& text);
    void ShowListPanel();
    static bool IsFeedAtEnd(const engine::ScrollRect* view);

    // The own group as last loaded; id 0 while the player has none.
    OwnGroupRecord ownGroupSummary;
    std::vector<GroupMemberRecord> ownMembers;
    std::vector<GroupMessageRecord> ownMessages;
    GroupProgressRecord ownProgress;
    std::vector<GroupRecord> browsableGroups;
    std::vector<GroupRecord> allGroups;  // restores the browser after a search
    std::optional<std::vector<int>> heldIds;
    int memberCount = 0;  // the member count the service last reported
    int selectedGroupId = -1;

    std::vector<engine::Ref<ExpandableTab>> firstTabs;   // the own-group panel's tabs
    std::vector<engine::Ref<ExpandableTab>> secondTabs;  // the details panel's tabs
    engine::Ref<engine::GameObject> ownGroupPanel;
    engine::Ref<engine::GameObject> detailsPanel;
    engine::Ref<engine::GameObject> createPanel;
    engine::Ref<engine::GameObject> listPanel;
    engine::Ref<LoadingOverlay> loadingOverlay;
    engine::Ref<LowBalancePanel> lowBalancePanel;
    engine::Ref<engine::GameObject> ownGroupLoadingMarker;
    engine::Ref<engine::GameObject> groupActionLoadingMarker;
    engine::Ref<engine::GameObject> listLoadingMarker;
    std::vector<engine::Ref<engine::GameObject>> sortTabMarkers;
    engine::Ref<engine::TextMeshProUGUI> statusText;
    engine::Ref<engine::TextMeshProUGUI> groupNameText;

    engine::Ref<engine::TMP_InputField> createNameInput;
    engine::Ref<engine::TMP_InputField> createDescriptionInput;
    engine::Ref<engine::TMP_InputField> createOptionInput;
    engine::Ref<engine::TMP_Dropdown> createOptionDropdown;
    std::vector<engine::Ref<engine::GameObject>> createJoinTypeMarks;
    engine::Ref<engine::GameObject> createOptionMark;
    engine::Ref<engine::Selectable> createButton;
    engine::Ref<engine::TMP_InputField> editNameInput;
    engine::Ref<engine::TMP_InputField> editDescriptionInput;
    engine::Ref<engine::TMP_InputField> editOptionInput;
    engine::Ref<engine::TMP_Dropdown> editOptionDropdown;
    std::vector<engine::Ref<engine::GameObject>> editJoinTypeMarks;
    engine::Ref<engine::GameObject> editOptionMark;
    engine::Ref<engine::Selectable> editSaveButton;

    engine::Ref<engine::Image> detailsJoinButtonImage;
    engine::Ref<engine::TextMeshProUGUI> detailsJoinButtonText;
    engine::Ref<engine::Sprite> activeButtonSprite;
    engine::Ref<engine::Sprite> inactiveButtonSprite;
    engine::Ref<engine::Sprite> requestJoinSprite;

    engine::Ref<engine::TMP_InputField> chatInput;
    engine::Ref<engine::Transform> feedContent;
    engine::Ref<engine::ScrollRect> feedScrollRect;
    engine::Ref<engine::GameObject> messageRowPrefabA;
    engine::Ref<engine::GameObject> messageRowPrefabB;
    engine::Ref<engine::GameObject> feedRequestRowPrefab;

    // ---- Reply codes (RecordListScreenErrors.cpp) ----

    // The replies whose code selects a toast. Each table is ordered; the first equal code (exact, case
    // sensitive) wins, and a code that none lists gets the table's fallback (or nothing).
    enum class CodeTable {
        Create, Edit, JoinFailure, LeaveNotice, LeaveFailure, OwnGroupNotices, RequestListFailure,
        Decision, RoleChange, Claim, Invitation, Selection,
    };
    struct CodeToast {
        std::string text;
        bool isError = true;
        bool operator==(const CodeToast&) const = default;
    };
    static std::optional<CodeToast> ToastForCode(CodeTable table, std::string_view code);
    // Shows the table's toast for the code (5 s), if it gives one.
    void ShowCodeToast(CodeTable table, std::string_view code) const;
    // The own-group notices, shown after every own-group reply, whatever its success flag.
    void ShowRequestError(std::string_view code) const;
    void ShowLeaveError(std::string_view code) const;
    void ShowDecisionError(std::string_view code) const;
    void ShowRoleChangeError(std::string_view code) const;

    // ---- Home loading's shared list (RecordListScreenSharedList.cpp) ----

    // The session's home loading hands the screen its own-group reply: without a group the browser is built
    // (the first visit), with one the member list, the join requests and the feed (the refresh routines); the
    // progress view and the sorted member rows wait for the screen's own load.
    void StartFirstVisit(std::vector<GroupRecord> groups);
    void StartRefreshRoutines(const OwnGroupRecord& group, std::vector<GroupMessageRecord> messages);
    // The whole reply as the home loading gives it; a failed reply, or one without a group object, shows only
    // the own-group notices.
    void ApplyHomeLoadingReply(const SharedListReply& reply);

    // ---- List builders (RecordListScreenLists.cpp) ----

    // Each builder clears its container, sorts its records and brings the rows in one by one, waiting for each
    // row's scale-in. Starting a builder stops the run of the same builder still going.
    void StartOwnMemberList(int mode);
    void StartGroupBrowser(std::vector<GroupRecord> groups);
    void StartFeed(std::vector<GroupMessageRecord> messages, std::vector<JoinRequestRecord> requests);
    void StartScrollFeedToEnd();
    engine::Routine BuildOwnMemberListRoutine(int mode);
    engine::Routine BuildGroupBrowserRoutine(std::vector<GroupRecord> groups);
    engine::Routine BuildFeedRoutine(std::vector<GroupMessageRecord> messages,
                                     std::vector<JoinRequestRecord> requests);
    engine::Routine ScrollFeedToEndRoutine();
    // The join requests, most points first; the top request's row is clicked at the end, which shows its
    // actions. An empty list shows the no-requests marker and hides both request panels.
    void StartRequestList(std::vector<JoinRequestRecord> requests);
    engine::Routine BuildRequestListRoutine(std::vector<JoinRequestRecord> requests);
    // The own members by role rank, then by the mode's key descending (0 points, 1 statD, 2 statE, 3 textKey).
    void StartSortedMemberRows();
    engine::Routine BuildSortedMemberRowsRoutine(int mode, std::vector<GroupMemberRecord> members);
    // Reloads the members (sort tab `mode` selected, the list marker shown meanwhile) or the join requests.
    void StartRefreshMembers(int mode);
    void StartRefreshRequests();
    engine::Routine RefreshMembersRoutine(int mode);
    engine::Routine RefreshRequestsRoutine();
    // Per-row scale-in seconds for n rows: the short form (2 / n within 0.05-0.3 s) and the long form (0.6 s
    // for one row growing to 2 s for 50, shared between the rows, within 0.05-0.2 s).
    static float ShortRowSeconds(std::size_t rows);
    static float LongRowSeconds(std::size_t rows);
    // What a feed row shows of a message.
    static ActivityRecord MessageRowOf(const GroupMessageRecord& message);
    // The groups of a ranking in the order received, with their place, under each parent; the row of the own
    // group stands out and the first row is clicked. `variant` picks which ranking's details a click shows.
    void StartGroupRanking(int list, std::vector<GroupRecord> groups, std::string label);
    engine::Routine BuildGroupRankingRoutine(std::vector<GroupRecord> groups,
                                             std::vector<engine::Ref<engine::Transform>> parents, std::string label,
                                             bool variant);
    // Another group's members under `parent` (the details views), by role rank and the mode's statistic.
    void StartMemberList(int mode, engine::Transform* parent, std::vector<GroupMemberRecord> members);
    engine::Routine BuildMemberListRoutine(int mode, engine::Transform* parent, std::vector<GroupMemberRecord> members);

    engine::Ref<engine::Transform> ownMemberParent;
    engine::Ref<engine::GameObject> ownMemberRowPrefab;
    engine::Ref<engine::Transform> groupBrowserParent;
    engine::Ref<engine::GameObject> groupRowPrefab;
    GroupMemberRecord ownMemberRecord;  // the local player's member record, once a member list reached it
    std::map<int, GroupRecord> browsedGroupsById;
    std::map<int, engine::Ref<engine::GameObject>> feedRequestRowsById;
    std::map<int, JoinRequestRecord> feedRequestsById;
    bool firstRowClicked = false;
    engine::Ref<engine::Transform> requestListParent;
    engine::Ref<engine::GameObject> requestRowPrefab;
    engine::Ref<engine::GameObject> noRequestsMarker;
    engine::Ref<engine::GameObject> requestActionsPanel;
    engine::Ref<engine::GameObject> requestListPanel;
    std::map<int, engine::Ref<engine::GameObject>> requestRowsById;
    std::map<int, JoinRequestRecord> requestsById;
    int selectedRequestId = -1;
    engine::Ref<engine::Transform> sortedMemberParent;
    engine::Ref<engine::GameObject> sortedMemberRowPrefab;
    engine::Ref<engine::GameObject> noMembersMarker;
    std::map<int, GroupMemberRecord> sortedMembersById;
    int selectedMemberId = 0;

    // ---- Search and details (RecordListScreenSearch.cpp) ----

    // The group search and the two ranking searches need one search filter mark on at least; with none they
    // show a toast and send nothing. A refused reply, or one without a group list, keeps the rows shown.
    void SearchGroups();
    void ClearGroupSearch();
    void SearchRankingA(bool useText);
    void SearchRankingB(bool useText);
    void SearchRankingAText() { SearchRankingA(true); }
    void SearchRankingBText() { SearchRankingB(true); }
    // Shows a listed group in the details of its source (browser, first or second ranking); a group not listed
    // shows the not-found text in the name and changes nothing else.
    void ShowCachedGroupDetails(int groupId, std::string_view source, int mode);
    // Opens a group's details: the own-group panel for the own group, the listed details of a listed group,
    // else the group as the service lists it (a group it does not list is a toast).
    void StartOpenGroupDetails(int groupId);
    engine::Routine OpenGroupDetailsRoutine(int groupId);
    // Row clicks: the clicked row alone shows its selection marker, then its details or actions follow.
    void SelectBrowsedGroup(engine::GameObject* row, int groupId);
    void SelectRankedGroup(engine::GameObject* row, int groupId, int labelIndex);
    void SelectRankedGroupAlt(engine::GameObject* row, int groupId, int labelIndex);

    engine::Ref<engine::TMP_InputField> searchInput;
    engine::Ref<engine::TMP_InputField> rankingSearchInputA;
    engine::Ref<engine::TMP_InputField> rankingSearchInputB;
    engine::Ref<engine::GameObject> searchFilterMarkA;
    engine::Ref<engine::GameObject> searchFilterMarkB;
    engine::Ref<engine::GameObject> searchFilterMarkC;
    std::vector<engine::Ref<engine::GameObject>> rankingCategoryMarksA;
    std::vector<engine::Ref<engine::GameObject>> rankingCategoryMarksB;
    std::vector<engine::Ref<engine::GameObject>> rankingCategoryMarksC;
    std::vector<engine::Ref<engine::GameObject>> rankingLoadingMarkers;
    std::vector<engine::Ref<engine::Transform>> rankingParents;
    engine::Ref<engine::GameObject> rankingRowPrefab;
    std::map<int, GroupRecord> rankedGroupsById;
    engine::Ref<engine::TextMeshProUGUI> detailsNameText, detailsDescriptionText, detailsLevelText, detailsCountText;
    engine::Ref<engine::TextMeshProUGUI> rankedDetailsNameText, rankedDetailsDescriptionText, rankedDetailsLevelText,
        rankedDetailsCountText;
    engine::Ref<engine::TextMeshProUGUI> rankedAltDetailsNameText, rankedAltDetailsDescriptionText,
        rankedAltDetailsLevelText, rankedAltDetailsCountText;
    std::vector<engine::Ref<engine::Transform>> detailsMemberParents;
    engine::Ref<engine::GameObject> otherMemberRowPrefab;
    int selectedRankedGroupId = 0;
    int selectedRankedGroupIdAlt = -1;
    // The selectable rows of the browser, the rankings, the join requests and the sorted members.
    std::vector<engine::Ref<engine::GameObject>> groupRowViews, rankingRowViews, requestRowViews, memberRowViews;

    // ---- Member actions (RecordListScreenMembers.cpp) ----

    void SelectJoinRequest(engine::GameObject* row, int requestId);
    void SelectMember(engine::GameObject* row, int playerId);
    // Fills the actions panel of a listed request or member and binds its buttons to that one; an id not
    // listed hides the panel (and the role confirmation), so no button acts on the one shown before.
    void ShowJoinRequestActions(int requestId);
    void ShowMemberActions(int playerId);
    // Accepts (0) or rejects (1) a join request; `result` hears true and no message, or false and why.
    using DecisionResult = std::function<void(bool accepted, const std::string& message)>;
    void DecideJoinRequest(int requestId, int decision, DecisionResult result);
    // The role change (or removal) of member `playerId`; the service checks the sender's own role.
    void ChangeMemberRole(int playerId, std::string_view role, std::string_view action);
    void ConfirmRoleChange(std::string_view action, const GroupMemberRecord& member, std::string_view role);
    // The role the dropdown's value picks: its entry from the lowest role up, any other value the lowest.
    static std::string_view RoleForDropdown(int value);

    engine::Ref<engine::TextMeshProUGUI> requestNameText, requestLevelText, requestPointsText;
    engine::Ref<RemoteImageView> requestPictureView;
    engine::Ref<engine::Button> acceptButton, rejectButton;
    engine::Ref<engine::GameObject> memberActionsPanel;
    engine::Ref<engine::TextMeshProUGUI> memberNameText, memberLevelText, memberPointsText;
    engine::Ref<RemoteImageView> memberPictureView;
    engine::Ref<engine::TMP_Dropdown> roleDropdown;
    engine::Ref<engine::Button> memberActionButtonA, memberActionButtonB, memberActionButtonC, memberActionButtonD;
    engine::Ref<engine::GameObject> roleChangePanel;
    engine::Ref<RemoteImageCache> imageCache;

    // ---- Listeners and sort keys (RecordListScreenListeners.cpp) ----

    // The rank of a role text: the five roles from the top give 0-4, any other text 99.
    static int RoleRank(std::string_view role);
    // Members ordered by role rank, then by the mode's statistic descending (mode 0 statB, 1 statC, 2 statE);
    // other modes keep the order. Stable.
    static std::vector<GroupMemberRecord> SortMembers(std::vector<GroupMemberRecord> members, int mode);
    // The same for the sorted member rows: mode 0 points, 1 statD, 2 statE, 3 textKey (by code point).
    static std::vector<GroupMemberRecord> SortMemberRows(std::vector<GroupMemberRecord> members, int mode);
    // Groups ordered by fill ratio (members per level), then level, both ascending. Stable.
    static std::vector<GroupRecord> SortGroups(std::vector<GroupRecord> groups);
    // Messages then requests as feed items, ordered by time ascending (stable); an item whose time does not
    // read sorts first, in its place among the others without a time.
    static std::vector<FeedItem> MergeFeed(const std::vector<GroupMessageRecord>* messages,
                                           const std::vector<JoinRequestRecord>* requests);

    // ---- Own-group view (RecordListScreenOwnGroup.cpp) ----

    // The total experience at which a group reaches level n: 0 up to level 1, then n (n - 1) / 2 x 10350.
    static std::int64_t GroupXpForLevel(int level);
    // Fills the header and the edit form from the own group, and shows the role-gated objects for the local
    // player's role among `members` (the lowest role when absent). The view's progress is not part of it.
    void FillOwnGroupView(const OwnGroupRecord& group, const std::vector<GroupMemberRecord>& members);

    engine::Ref<engine::GameObject> leaderOnlyObject;
    engine::Ref<engine::GameObject> officerObjectA;
    engine::Ref<engine::GameObject> officerObjectB;
    engine::Ref<engine::TextMeshProUGUI> levelText;
    engine::Ref<engine::TextMeshProUGUI> nextLevelText;
    engine::Ref<engine::TextMeshProUGUI> xpText;
    engine::Ref<engine::TextMeshProUGUI> memberCountText;
    engine::Ref<engine::TextMeshProUGUI> standingText;
    engine::Ref<engine::Image> standingArrow;
    engine::Ref<engine::Sprite> standingUpSprite;
    engine::Ref<engine::Sprite> standingDownSprite;
    engine::Ref<engine::Image> xpBar;
    engine::Ref<CountdownLabel> seasonCountdown;
    engine::Ref<engine::Image> playerPicture;

    // ---- Progress and reward claim (RecordListScreenProgress.cpp) ----

    // The progress bar, the two counts, the lit tier stars, the claim area (shown once the goal and the
    // contributors are reached; a claimed reward leaves the button inactive), the two task lists and the
    // reward preview, one icon and amount per positive reward member in the reply's order.
    void FillProgressView(const GroupProgressRecord& progress);
    // 0 below 20 percent, then one more per 20 (bounds included), 5 from 100 on.
    static int ProgressTier(float percent);
    // The sprite of a counter name (exact text), or null.
    engine::Sprite* GetCounterSprite(std::string_view counterName) const;
    void OnPlayerPictureLoaded(engine::Texture2D* texture);
    // Claims the reached goal's reward. An accepted claim credits each positive amount to the named counter
    // through the online controller; a name of no creditable counter is logged and credits nothing.
    void ClaimProgressReward();
    void OnClaimRewardReply(const SelectionListReply& reply);
    // Task rows by order, row by row with their scale-in.
    engine::Routine BuildActionRowsRoutine(engine::Transform* parent, std::vector<engine::Json> tasks);

    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::TextMeshProUGUI> goalCountText;
    engine::Ref<engine::TextMeshProUGUI> contributionCountText;
    std::vector<engine::Ref<engine::Graphic>> tierStars;
    engine::Ref<engine::GameObject> claimArea;
    engine::Ref<engine::Image> claimButtonImage;
    engine::Ref<engine::TextMeshProUGUI> claimButtonText;
    std::vector<engine::Ref<engine::Transform>> taskListParents;
    engine::Ref<engine::GameObject> taskRowPrefab;
    std::map<int, engine::Ref<engine::GameObject>> taskRowsById;
    std::vector<engine::Ref<engine::Image>> rewardIcons;
    std::vector<engine::Ref<engine::TextMeshProUGUI>> rewardAmountTexts;
    engine::Ref<engine::Sprite> helper1Sprite, helper3Sprite, helper4Sprite, targetedHelper1Sprite, helper2Sprite,
        targetedHelper2Sprite, namedHelperSprite, balanceSprite, extraCounterSprite;
    engine::Ref<OnlineGameController> onlineController;

protected:
    void Awake() override;
    void Start() override;

private:
    void Register();
    void Unregister();
    void ScaleOutAndHide(engine::GameObject* panel);
    struct FormChoice {
        std::string name, description, optionText, joinType;
        int optionValue = -1;
    };
    FormChoice ReadForm(engine::TMP_InputField* name, engine::TMP_InputField* description,
                        engine::TMP_InputField* option, engine::TMP_Dropdown* dropdown,
                        const std::vector<engine::Ref<engine::GameObject>>& joinMarks,
                        engine::GameObject* optionMark) const;
    void OnCreateGroupReply(const FourTextReplyA& reply);
    void OnOwnGroupAfterCreate(const SharedListReply& reply);
    void OnEditGroupReply(const FourTextReplyB& reply);
    void OnJoinGroupReply(const ReplyJ& reply);
    void OnLeaveGroupReply(const StatusReply& reply);
    void SwitchInvite(int playerId, bool invite);
    void FillFromOwnGroup(const SharedListReply& reply);
    void Toast(std::string_view text, bool isError) const;
    void SearchRanking(int list, bool useText);
    bool AnySearchFilter() const;
    // The details of `group` (null: not listed) in the view of `source`.
    void ShowGroupDetails(const GroupRecord* group, int groupId, std::string_view source, int mode);
    void OnDecided(int requestId, bool rejected, bool accepted, const std::string& message);
    void AddFeedAccept(engine::GameObject* row, int requestId);

    std::optional<SharedSettings> shared_;
    std::map<int, std::string> inviteModes_;
    struct Builds {
        engine::Coroutine ownMembers, browser, feed, scroll, requests, sortedMembers, refreshMembers, refreshRequests;
        engine::Coroutine tasks[2], rankings[2], detailMembers[3];
    } builds_;
};

}  // namespace mossgrove
