// The group screen against the HTTP test peer: the own group and no group, create, edit, join and leave with
// their reply codes, invitations, the list builders' order and first-row click, and failed replies that leave
// the screen as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "screens/shop/LowBalancePanel.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;
namespace api_texts = mossgrove::api_texts;
using engine::test::PeerJson;

namespace {

// Owned strings, so that one constant can both script the peer's reply for a path and count the
// requests received on it.
const std::string kSharedPath(api_texts::kSharedListPath);
const std::string kCreatePath(api_texts::kRecordCreatePath);
const std::string kEditPath(api_texts::kRecordUpdatePath);
const std::string kJoinPath(api_texts::kRecordGroupPath);
const std::string kLeavePath(api_texts::kRecordStatusPath);
const std::string kInvitePath(api_texts::kModeListPath);
const std::string kWithdrawPath(api_texts::kOtherModeListPath);
const std::string kRequestsPath(api_texts::kRecordRequestsPath);
// The fixture writes this id to PlayerStore. Tests put it on a member record to mark the local
// player, and use it to show that inviting oneself sends nothing.
constexpr int kLocalPlayer = 7;

// The two common fields are written after `extra` is copied, so they win over keys of the same
// name in it. Reply(false, "x") gives an object with success false and message "x" and nothing
// more.
std::string Reply(bool success, std::string_view code, const PeerJson& extra = PeerJson::object()) {
    PeerJson reply = extra;
    reply["success"] = success;
    reply["message"] = std::string(code);
    return reply.dump();
}

PeerJson Member(int playerId, std::string_view role, int statB) {
    return {{"playerId", playerId}, {"role", std::string(role)}, {"statB", statB}};
}

// Group(2, 4, 1) is "group 2" at level 4 with one recruit, player 100. The list starts as an
// array, so zero members gives an empty array and not null. Member ids start at 100 again for each
// group and stay clear of kLocalPlayer.
PeerJson Group(int id, int level, int members) {
    PeerJson list = PeerJson::array();
    for (int i = 0; i < members; ++i) list.push_back(Member(100 + i, texts::kRoleRecruit, 0));
    return {{"id", id}, {"name", "group " + std::to_string(id)}, {"level", level}, {"members", list}};
}

// A screen with its panels, forms, markers and row prefabs, the UI-effects service that shows its toasts, and
// the low-balance popup.
class GroupScreen : public testing_support::ApiPeerTest {
protected:
    // Builds the whole scene in code: toasts first, then row prefabs, then the screen and its
    // references. The frame at the end runs only when each of these references is set, so code
    // that acts in that first frame finds them all.
    GroupScreen() {
        PlayerStore::playerId = kLocalPlayer;
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        effects->errorPanel = GameObject::CreateUI("error");
        effects->errorText =
            GameObject::CreateUI("text", effects->errorPanel->transform())->AddComponent<TextMeshProUGUI>();
        effects->infoPanel = GameObject::CreateUI("info");
        effects->infoText =
            GameObject::CreateUI("text", effects->infoPanel->transform())->AddComponent<TextMeshProUGUI>();
        // Shown() goes by the panels' active flags, so a panel left on here would read as a toast
        // before the screen has done anything.
        HideToasts();

        GameObject* prefabs = GameObject::CreateUI("prefabs");
        // Only the common parent is switched off. The templates stay out of view while their own
        // active flags are untouched, so rows cloned from them under a list parent can show.
        prefabs->SetActive(false);
        // The Button lets a test click a built row through onClick. The name matters too: the feed
        // test tells the kinds of row apart by the prefab name with "(Clone)" after it.
        auto rowPrefab = [&](const std::string& name) {
            GameObject* row = GameObject::CreateUI(name, prefabs->transform());
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            return row;
        };

        GameObject* root = GameObject::CreateUI("group screen");
        Transform* at = root->transform();
        screen = root->AddComponent<RecordListScreen>();
        screen->ownGroupPanel = GameObject::CreateUI("own", at);
        screen->detailsPanel = GameObject::CreateUI("details", at);
        screen->createPanel = GameObject::CreateUI("create", at);
        screen->ownGroupLoadingMarker = GameObject::CreateUI("own loading", at);
        screen->groupActionLoadingMarker = GameObject::CreateUI("action loading", at);
        screen->groupNameText = GameObject::CreateUI("name", at)->AddComponent<TextMeshProUGUI>();
        auto input = [&](const std::string& name) { return GameObject::CreateUI(name, at)->AddComponent<TMP_InputField>(); };
        screen->createNameInput = input("create name");
        screen->createDescriptionInput = input("create description");
        screen->createOptionInput = input("create option");
        screen->createOptionDropdown = GameObject::CreateUI("create dropdown", at)->AddComponent<TMP_Dropdown>();
        // Three options make 0 to 2 the valid indices; the create test picks 2, the last one.
        screen->createOptionDropdown->AddOptions({"a", "b", "c"});
        // With no mark on, the create form sends kJoinOpen; with mark 1 on, it sends
        // kJoinOnRequest. All start off so that a test switches on just the one it means.
        for (int i = 0; i < 3; ++i) {
            GameObject* mark = GameObject::CreateUI("join mark " + std::to_string(i), at);
            mark->SetActive(false);
            screen->createJoinTypeMarks.emplace_back(mark);
        }
        // Stays on, which makes the create form send the dropdown's index as optionValue. With the
        // mark off the form sends -1 instead.
        screen->createOptionMark = GameObject::CreateUI("option mark", at);
        screen->createButton = GameObject::CreateUI("create button", at)->AddComponent<Button>();
        screen->editNameInput = input("edit name");
        screen->editSaveButton = GameObject::CreateUI("save", at)->AddComponent<Button>();
        screen->detailsJoinButtonImage = GameObject::CreateUI("join", at)->AddComponent<Image>();
        screen->detailsJoinButtonText = GameObject::CreateUI("join text", at)->AddComponent<TextMeshProUGUI>();
        // Sprites without content are enough, because the tests at most compare which sprite
        // object an image holds.
        screen->inactiveButtonSprite = Sprite::Create(nullptr, {}, {});
        screen->requestJoinSprite = Sprite::Create(nullptr, {}, {});
        screen->ownMemberParent = GameObject::CreateUI("members", at)->transform();
        screen->ownMemberRowPrefab = rowPrefab("member row");
        screen->groupBrowserParent = GameObject::CreateUI("browser", at)->transform();
        screen->groupRowPrefab = rowPrefab("group row");
        screen->feedContent = GameObject::CreateUI("feed", at)->transform();
        screen->messageRowPrefabA = rowPrefab("message row");
        screen->messageRowPrefabB = rowPrefab("notice row");
        screen->feedRequestRowPrefab = rowPrefab("request row");
        screen->requestListParent = GameObject::CreateUI("requests", at)->transform();
        screen->requestRowPrefab = rowPrefab("join request row");
        screen->noRequestsMarker = GameObject::CreateUI("no requests", at);
        screen->requestListPanel = GameObject::CreateUI("request list", at);
        screen->requestActionsPanel = GameObject::CreateUI("request actions", at);
        screen->listLoadingMarker = GameObject::CreateUI("list loading", at);
        // Starts off so that the request list test can see StartRefreshRequests switch it on.
        screen->listLoadingMarker->SetActive(false);
        screen->sortedMemberParent = GameObject::CreateUI("sorted members", at)->transform();
        screen->sortedMemberRowPrefab = rowPrefab("sorted member row");
        screen->noMembersMarker = GameObject::CreateUI("no members", at);

        // The component sits on an outer object and opens an inner panel. The inner panel starts
        // hidden, so that finding it active proves that a reply opened it.
        GameObject* popup = GameObject::CreateUI("low balance", at);
        lowBalance = popup->AddComponent<LowBalancePanel>();
        lowBalance->panel = GameObject::CreateUI("low balance panel", popup->transform());
        lowBalance->panel->SetActive(false);
        screen->lowBalancePanel = lowBalance;
        Step();
    }

    // Hides the panels but leaves their texts. Call it between two steps of a test, or the toast
    // of the first step is still what Shown() returns in the second.
    void HideToasts() {
        effects->errorPanel->SetActive(false);
        effects->infoPanel->SetActive(false);
    }
    // The toast in view, if any.
    std::optional<RecordListScreen::CodeToast> Shown() const {
        // The error panel is asked first, so an old error toast would mask a newer info toast. The
        // flag in CodeToast is true for an error and false for an info toast.
        if (effects->errorPanel->activeSelf()) return RecordListScreen::CodeToast{effects->errorText->text(), true};
        if (effects->infoPanel->activeSelf()) return RecordListScreen::CodeToast{effects->infoText->text(), false};
        return std::nullopt;
    }
    // Steps frames until `path` has received `count` requests, then a few more (a third of a game second,
    // well inside a toast's time) for their replies to land.
    void AwaitRequests(const std::string& path, std::size_t count = 1) {
        // `count` is the total for this path since the test began, not the number of new requests:
        // a second create is awaited with 2. A failed assertion here leaves only this helper, and
        // the calling test runs on.
        ASSERT_TRUE(PumpUntil([&] { return Received(path).size() >= count; })) << path;
        int frames = 0;
        // The condition is false for its first 20 checks and true at the 21st, so this wait is a
        // plain frame counter and its result needs no check.
        PumpUntil([&] { return ++frames > 20; });
    }
    // The peer records a request's body as text inside its own JSON record, so it has to be parsed
    // a second time before fields can be compared.
    static PeerJson BodyOf(const PeerJson& request) { return PeerJson::parse(request["body"].get<std::string>()); }

    // Gives the names in child order and leaves out rows already marked for destruction. Those can
    // still hang under the parent just after a rebuild, and the feed test reads the names without
    // stepping a frame in between.
    std::vector<std::string> ChildNames(Transform* parent) const {
        std::vector<std::string> names;
        for (Transform* child : parent->children())
            if (!child->gameObject()->IsDestroying()) names.push_back(child->gameObject()->GetName());
        return names;
    }

    // Set in the constructor and used by every test. The components belong to their game objects,
    // so the fixture deletes none of them.
    UiEffects* effects = nullptr;
    RecordListScreen* screen = nullptr;
    LowBalancePanel* lowBalance = nullptr;
};

// ---- The own group ----

TEST_F(GroupScreen, OwnGroupReplyKeepsTheGroupAndBuildsMembersRowByRowInRoleOrder) {
    // The reply's order is 3, 7, 4, 5. The guest has the highest statistic and the leader the
    // lowest, so sorting by statB alone would give nearly the reverse of the order expected below.
    PeerJson members = {Member(3, "guest", 50), Member(kLocalPlayer, texts::kRoleRecruit, 1),
                        Member(4, texts::kRoleLeader, 0), Member(5, texts::kRoleRecruit, 9)};
    Script(kSharedPath, 200,
           Reply(true, "", {{"group", {{"id", 12}, {"name", "Moss"}, {"markedPlayerIds", {4}}}},
                            {"members", members}}));
    screen->RequestOwnGroup();
    // The marker goes on inside the call, before any frame runs, which is what makes waiting for
    // it to go off again a valid sign that the reply was handled.
    EXPECT_TRUE(screen->ownGroupLoadingMarker->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return !screen->ownGroupLoadingMarker->activeSelf(); }));

    EXPECT_EQ(screen->ownGroupSummary.id, 12);
    EXPECT_EQ(screen->groupNameText->text(), "Moss");
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(screen->IdList(), nullptr);
    EXPECT_EQ(*screen->IdList(), std::vector<int>{4});
    // The sort shows in ownMembers itself, so the order can be read at once, while the rows are
    // still being built.
    std::vector<int> order;
    for (const GroupMemberRecord& member : screen->ownMembers) order.push_back(member.playerId);
    // Leader first, recruits by statB descending, the unknown role last whatever its statistic.
    EXPECT_EQ(order, (std::vector<int>{4, 5, kLocalPlayer, 3}));
    // Row by row: the list is not complete until each row has scaled in.
    EXPECT_LT(screen->ownMemberParent->childCount(), 4);
    // Enough frames for all four rows to scale in, one after the other.
    Steps(120);
    EXPECT_EQ(screen->ownMemberParent->childCount(), 4);
    // The local player is third in the sorted list, so the screen has to find its own record by
    // player id; taking the first or last entry would fail here.
    EXPECT_EQ(screen->ownMemberRecord.playerId, kLocalPlayer);
}

TEST_F(GroupScreen, NoGroupReplyRebuildsOnlyTheBrowserAndSelectsItsFirstRow) {
    // One member is planted so that a rebuild of the member list would leave a row behind. The
    // zero child count at the end then shows that the member list was not built.
    screen->ownMembers = {GroupMemberRecord{}};
    // Fill ratios 3/3, 1/4 and 0/2; the emptiest comes first.
    Script(kSharedPath, 200,
           Reply(true, "", {{"group", {{"id", kNoGroupId}}},
                            {"groups", {Group(1, 3, 3), Group(2, 4, 1), Group(3, 2, 0)}}}));
    screen->RequestOwnGroup();
    AwaitRequests(kSharedPath);
    // The browser builds its rows over several frames, and the first-row click can only be checked
    // once they are there.
    Steps(120);

    // The reply carries kNoGroupId, and the summary ends up with id 0, the value that stands for
    // no group on the screen's side.
    EXPECT_EQ(screen->ownGroupSummary.id, 0);
    EXPECT_EQ(screen->groupBrowserParent->childCount(), 3);
    EXPECT_EQ(screen->browsedGroupsById.size(), 3u);
    // Group 3 is last in the reply but first on screen, with a fill ratio of 0. Its selection
    // shows that the click goes to the first row built and not to the first group received.
    EXPECT_EQ(screen->selectedGroupId, 3);
    EXPECT_TRUE(screen->firstRowClicked);
    EXPECT_EQ(screen->ownMemberParent->childCount(), 0);
}

TEST_F(GroupScreen, FailedOwnGroupRepliesLeaveTheScreenAsItWas) {
    // Planted by hand, so any write from a failed reply would show as a changed id or name.
    screen->ownGroupSummary.id = 12;
    screen->ownGroupSummary.name = "Moss";
    struct Case {
        int status;
        std::string body;
    };
    // The cases fail at different depths: a readable refusal, a refusal whose fields have
    // unexpected JSON types, and a body that is not JSON at all under status 500. Each must still
    // take the loading marker down.
    const std::vector<Case> cases = {
        {200, Reply(false, texts::kGroupCode15)},                        // failed, no group
        {200, Reply(false, "", {{"group", nullptr}, {"groups", 5}})},     // failed, members of the wrong kind
        {500, "down"},                                                    // transport failure
    };
    for (const Case& c : cases) {
        HideToasts();
        Script(kSharedPath, c.status, c.body);
        screen->RequestOwnGroup();
        // This waits for a real reply only because RequestOwnGroup has already switched the marker
        // on; otherwise the condition would hold at once.
        ASSERT_TRUE(PumpUntil([&] { return !screen->ownGroupLoadingMarker->activeSelf(); })) << c.body;
        EXPECT_EQ(screen->ownGroupSummary.id, 12) << c.body;
        EXPECT_EQ(screen->ownGroupSummary.name, "Moss") << c.body;
        EXPECT_EQ(screen->groupBrowserParent->childCount(), 0) << c.body;
    }
    // The own-group notices still apply to a failed reply.
    HideToasts();
    // The numbers of codes and messages do not run in step: kGroupCode16 belongs to
    // kGroupMessage17. Take each pair from the expectations here and not from equal numbers.
    Script(kSharedPath, 200, Reply(false, texts::kGroupCode16));
    screen->RequestOwnGroup();
    ASSERT_TRUE(PumpUntil([&] { return Shown().has_value(); }));
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage17), true}));
}

// ---- Create, edit, join, leave ----

TEST_F(GroupScreen, CreateSendsTheFormAsItsMarksSay) {
    // The spaces around both texts must be gone in the request: "  Moss  " is sent as "Moss" and "
    // green " as "green".
    screen->createNameInput->SetText("  Moss  ");
    screen->createDescriptionInput->SetText(" green ");
    screen->createOptionDropdown->SetValue(2);
    screen->createJoinTypeMarks[1]->SetActive(true);
    // A refusal keeps the test on the form, since an accepted create would go on to reload the
    // group.
    Script(kCreatePath, 200, Reply(false, texts::kGroupCode01));
    screen->CreateGroup();  // option mark on, option text empty
    // Checked before any frame runs: the button is locked from the call until the reply, which
    // stops a second click from sending the form twice. The last check of the test sees it
    // unlocked again.
    EXPECT_FALSE(screen->createButton->interactable());
    AwaitRequests(kCreatePath);
    screen->createOptionMark->SetActive(false);
    screen->createJoinTypeMarks[1]->SetActive(false);
    // With the option mark off the typed "x" must not be sent. The body carries the default text
    // and optionValue -1, although the dropdown still stands at 2.
    screen->createOptionInput->SetText("x");
    screen->CreateGroup();  // option mark off, no join mark
    AwaitRequests(kCreatePath, 2);

    std::vector<PeerJson> sent = Received(kCreatePath);
    // Fatal, because the checks below index both requests.
    ASSERT_EQ(sent.size(), 2u);
    // Compares the entire body, so a missing or additional field fails as well. The second request
    // is checked only for the fields that its changed marks affect.
    EXPECT_EQ(BodyOf(sent[0]), PeerJson({{"name", "Moss"}, {"description", "green"},
                                         {"optionText", texts::kDefaultOptionText},
                                         {"joinType", texts::kJoinOnRequest}, {"optionValue", 2}}));
    EXPECT_EQ(BodyOf(sent[1])["optionText"], texts::kDefaultOptionText);
    EXPECT_EQ(BodyOf(sent[1])["optionValue"], -1);
    EXPECT_EQ(BodyOf(sent[1])["joinType"], texts::kJoinOpen);
    EXPECT_TRUE(screen->createButton->interactable());
}

TEST_F(GroupScreen, CreateRepliesShowTheirCodesAndLowBalanceOpensThePopup) {
    struct Case {
        std::string_view code;
        RecordListScreen::CodeToast toast;
        bool popup;
    };
    // A known code shows its own error text, and kGroupCode08 opens the popup besides. An unknown
    // code is put into kGroupMessage15 and shown as an info toast, hence the false in its
    // CodeToast.
    const std::vector<Case> cases = {
        {texts::kGroupCode03, {std::string(texts::kGroupMessage03), true}, false},
        {texts::kGroupCode08, {std::string(texts::kGroupMessage08), true}, true},
        {"other", {FormatText(texts::kGroupMessage15, {"other"}), false}, false},
    };
    std::size_t sentBefore = 0;
    for (const Case& c : cases) {
        HideToasts();
        // The second case leaves the popup open and the third expects it closed, so it has to be
        // reset for each case.
        lowBalance->panel->SetActive(false);
        Script(kCreatePath, 200, Reply(false, c.code));
        screen->CreateGroup();
        // Incremented before use, so the three cases wait for totals of 1, 2 and 3 requests.
        AwaitRequests(kCreatePath, ++sentBefore);
        EXPECT_EQ(Shown(), c.toast) << c.code;
        EXPECT_EQ(lowBalance->panel->activeSelf(), c.popup) << c.code;
    }
}

TEST_F(GroupScreen, SuccessfulCreateReloadsTheGroupAndOpensTheOwnPanel) {
    // Both replies are scripted before the call, because the screen sends the reload by itself as
    // soon as the create is accepted.
    Script(kCreatePath, 200, Reply(true, ""));
    Script(kSharedPath, 200, Reply(true, "", {{"group", {{"id", 30}, {"name", "New"}}}}));
    screen->CreateGroup();
    AwaitRequests(kSharedPath);
    EXPECT_EQ(screen->ownGroupSummary.id, 30);
    EXPECT_TRUE(screen->ownGroupPanel->activeSelf());
    EXPECT_FALSE(screen->detailsPanel->activeSelf());
}

TEST_F(GroupScreen, EditAcceptedLocksTheNameAndShowsTheStoredName) {
    // The name in the reply differs from the edit field, which was never filled, so "Stored" in
    // the header can only come from the reply.
    Script(kEditPath, 200, Reply(true, "", {{"name", "Stored"}}));
    screen->EditGroup();
    EXPECT_FALSE(screen->editSaveButton->interactable());
    AwaitRequests(kEditPath);
    EXPECT_TRUE(screen->editSaveButton->interactable());
    // An accepted edit unlocks the save button but locks the name field, so after it the name can
    // no longer be typed over.
    EXPECT_FALSE(screen->editNameInput->interactable());
    EXPECT_EQ(screen->groupNameText->text(), "Stored");
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage72), false}));

    HideToasts();
    // The same form refused: the toast turns into an error and the header keeps the name from the
    // accepted edit.
    Script(kEditPath, 200, Reply(false, texts::kGroupCode16));
    screen->EditGroup();
    AwaitRequests(kEditPath, 2);
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage17), true}));
    EXPECT_EQ(screen->groupNameText->text(), "Stored");
}

TEST_F(GroupScreen, JoinWithoutASelectedGroupSendsNothing) {
    // Switched off by hand so that the check after the call proves that the join never switched it
    // on.
    screen->groupActionLoadingMarker->SetActive(false);
    screen->JoinSelectedGroup();
    EXPECT_FALSE(screen->groupActionLoadingMarker->activeSelf());
    // Gives a request that should not exist a few frames to go out before the peer's list is
    // checked for being empty.
    Steps(5);
    EXPECT_TRUE(Received(kJoinPath).empty());
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage70), true}));
}

TEST_F(GroupScreen, JoinOutcomesByReplyCode) {
    // Set once for all six cases. No reply before the last one clears it, as each later case still
    // sends its request.
    screen->selectedGroupId = 44;
    struct Case {
        bool success;
        std::string_view code;
        std::optional<RecordListScreen::CodeToast> toast;
        std::string buttonText;
        bool ownPanel;
    };
    // Accepted replies show no toast and are told apart by code: two change the join button's
    // text, kGroupCode18 opens the own panel, and an unknown code changes nothing. A refusal with
    // an unknown code falls back to kGroupMessage26.
    const std::vector<Case> cases = {
        {true, texts::kGroupCode19, std::nullopt, std::string(texts::kJoinPendingButton), false},
        {true, texts::kGroupCode20, std::nullopt, std::string(texts::kJoinButtonOnRequest), false},
        {true, "other", std::nullopt, "", false},
        {false, texts::kGroupCode22, RecordListScreen::CodeToast{std::string(texts::kGroupMessage22), true}, "", false},
        {false, "other", RecordListScreen::CodeToast{std::string(texts::kGroupMessage26), true}, "", false},
        {true, texts::kGroupCode18, std::nullopt, "", true},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        HideToasts();
        // Cleared for each case, so an expected "" means that the reply left the button's text
        // alone.
        screen->detailsJoinButtonText->SetText("");
        screen->ownGroupPanel->SetActive(false);
        Script(kJoinPath, 200, Reply(c.success, c.code));
        screen->JoinSelectedGroup();
        EXPECT_TRUE(screen->groupActionLoadingMarker->activeSelf());
        AwaitRequests(kJoinPath, ++sent);
        // The marker must go off on every outcome, accepted or refused, known code or not.
        EXPECT_FALSE(screen->groupActionLoadingMarker->activeSelf()) << c.code;
        EXPECT_EQ(Shown(), c.toast) << c.code;
        EXPECT_EQ(screen->detailsJoinButtonText->text(), c.buttonText) << c.code;
        EXPECT_EQ(screen->ownGroupPanel->activeSelf(), c.ownPanel) << c.code;
    }
    EXPECT_EQ(BodyOf(Received(kJoinPath)[0]), PeerJson({{"groupId", 44}}));
}

TEST_F(GroupScreen, LeaveRefusedKeepsTheGroupAndAcceptedOpensTheBrowser) {
    screen->ownGroupSummary.id = 12;
    screen->ownGroupPanel->SetActive(true);
    Script(kLeavePath, 200, Reply(false, texts::kGroupCode28));
    screen->LeaveGroup();
    AwaitRequests(kLeavePath);
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage29), true}));
    EXPECT_EQ(screen->ownGroupSummary.id, 12);
    EXPECT_TRUE(screen->ownGroupPanel->activeSelf());

    HideToasts();
    // An accepted leave is followed by a reload of the own group. That second reply says there is
    // none, and this is what resets the id to 0 and brings up the details panel.
    Script(kLeavePath, 200, Reply(true, texts::kGroupCode26));
    Script(kSharedPath, 200, Reply(true, "", {{"group", {{"id", kNoGroupId}}}}));
    screen->LeaveGroup();
    AwaitRequests(kSharedPath);
    Steps(60);
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage27), false}));
    EXPECT_EQ(screen->ownGroupSummary.id, 0);
    EXPECT_FALSE(screen->ownGroupPanel->activeSelf());
    EXPECT_TRUE(screen->detailsPanel->activeSelf());
}

// ---- Invitations ----

TEST_F(GroupScreen, InvitationsIgnoreNobodyAndSelfAndRestoreTheCardWhenTheyFail) {
    screen->SwitchToInviteModeA(0);
    screen->SwitchToInviteModeA(kLocalPlayer);
    // Waits in real time, so that a request sent by mistake could reach the peer before the list
    // is checked for being empty.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Received(kInvitePath).empty());

    // A refused invitation shows its code and the card says "not invited" again.
    Script(kInvitePath, 200, Reply(false, texts::kGroupCode59));
    screen->SwitchToInviteModeA(21);
    // The card changes before the peer has answered; a refusal then takes the change back, as the
    // check after the wait shows.
    EXPECT_EQ(screen->InviteModeOf(21), texts::kInviteModeInvited);
    AwaitRequests(kInvitePath);
    EXPECT_EQ(screen->InviteModeOf(21), texts::kInviteModeNotInvited);
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage65), true}));

    // A withdrawal that fails in transport leaves the invitation standing, and the card shows it.
    HideToasts();
    Script(kWithdrawPath, 500, "down");
    // Player 22 was never invited in this test, yet ends as invited when the withdrawal fails. So
    // the card returns to the opposite of the mode asked for, not to a remembered earlier state.
    screen->SwitchToInviteModeB(22);
    EXPECT_EQ(screen->InviteModeOf(22), texts::kInviteModeNotInvited);
    AwaitRequests(kWithdrawPath);
    EXPECT_EQ(screen->InviteModeOf(22), texts::kInviteModeInvited);
    EXPECT_EQ(Shown(), std::nullopt);

    Script(kInvitePath, 200, Reply(true, ""));
    screen->SwitchToInviteModeA(23);
    // The total is 2 because player 21's invitation was the first on this path; the calls for 0
    // and for the local player sent nothing.
    AwaitRequests(kInvitePath, 2);
    EXPECT_EQ(screen->InviteModeOf(23), texts::kInviteModeInvited);
}

// ---- Feed and lists ----

TEST_F(GroupScreen, FeedMergesByTimeShowsRequestsOnlyToTopRolesAndSkipsUnknownKinds) {
    // Given out of time order on purpose. By time the notice of 08:00 comes first, then the join
    // request of 12:00 the same day, then the plain message of the next day; the 09:00 message has
    // an unknown kind and gets no row.
    const std::vector<GroupMessageRecord> messages = {
        {1, "late", "2026-01-02 10:00:00", "a", "", std::string(texts::kMessageKindPlain), ""},
        {2, "odd", "2026-01-01 09:00:00", "b", "", "unknown kind", ""},
        {3, "early", "2026-01-01 08:00:00", "c", "", std::string(texts::kMessageKindNotice), ""},
    };
    JoinRequestRecord request;
    request.id = 9;
    request.timeText = "2026-01-01 12:00:00";
    screen->ownMemberRecord.role = texts::kRoleRecruit;
    screen->StartFeed(messages, {request});
    // Read straight after the call with no frame stepped, so the feed is built in one go, unlike
    // the member and group lists. For a recruit the request gets neither a row nor an entry in the
    // map.
    EXPECT_EQ(ChildNames(screen->feedContent.Get()), (std::vector<std::string>{"notice row(Clone)", "message row(Clone)"}));
    EXPECT_TRUE(screen->feedRequestsById.empty());

    screen->ownMemberRecord.role = texts::kRoleOfficer;
    // The second call replaces the earlier rows and does not add to them: three names are
    // expected, not five.
    screen->StartFeed(messages, {request});
    EXPECT_EQ(ChildNames(screen->feedContent.Get()),
              (std::vector<std::string>{"notice row(Clone)", "request row(Clone)", "message row(Clone)"}));
    EXPECT_EQ(screen->feedRequestsById.count(9), 1u);
}

TEST_F(GroupScreen, ANewBrowserBuildStopsTheOneStillRunning) {
    std::vector<GroupRecord> first(5), second(2);
    // The two lists use separate id ranges, and their groups differ only in id. With equal fill
    // ratios the given order stands, so 20 is the row to be selected.
    for (int i = 0; i < 5; ++i) first[i].id = 10 + i, first[i].level = 1;
    for (int i = 0; i < 2; ++i) second[i].id = 20 + i, second[i].level = 1;
    screen->StartGroupBrowser(first);
    // Two frames leave the first build part of the way through its five rows.
    Steps(2);
    screen->StartGroupBrowser(second);
    // Long enough for the first build to add its remaining rows if it were still running, which
    // would show in all three checks below.
    Steps(120);
    EXPECT_EQ(ChildNames(screen->groupBrowserParent.Get()).size(), 2u);
    EXPECT_EQ(screen->browsedGroupsById.size(), 2u);
    EXPECT_EQ(screen->selectedGroupId, 20);
}

TEST_F(GroupScreen, OwnGroupViewFillsTheHeaderTheEditFormAndTheRoleGatedObjects) {
    // The fixture leaves the objects made here unset, so the other tests run the screen without
    // them.
    Transform* at = screen->transform();
    screen->leaderOnlyObject = GameObject::CreateUI("leader only", at);
    screen->officerObjectA = GameObject::CreateUI("officer a", at);
    screen->xpBar = GameObject::CreateUI("xp bar", at)->AddComponent<Image>();
    screen->xpText = GameObject::CreateUI("xp", at)->AddComponent<TextMeshProUGUI>();
    screen->standingArrow = GameObject::CreateUI("arrow", at)->AddComponent<Image>();
    screen->standingUpSprite = Sprite::Create(nullptr, {}, {});
    screen->editOptionDropdown = GameObject::CreateUI("edit dropdown", at)->AddComponent<TMP_Dropdown>();
    screen->editOptionDropdown->AddOptions({"a", "b", "c"});
    for (int i = 0; i < 3; ++i) screen->editJoinTypeMarks.emplace_back(GameObject::CreateUI("edit mark", at));

    OwnGroupRecord group;
    group.name = "Moss";
    group.level = 3;
    // Level 3 spans 31050 to 62100, so the bar shows (40000 - 31050) / 31050, about 0.29: progress
    // within the level, not the share of all points.
    group.xp = 40000;
    // A smaller number is a better standing, so going from 5 to 2 shows the up sprite.
    group.standing = 2;
    group.previousStanding = 5;
    // The stored choice counts from 1 and the dropdown from 0, so 2 selects index 1.
    group.optionChoice = 2;
    group.joinType = texts::kJoinClosed;
    group.nameLocked = 1;
    // The officer is the local player, so the view takes its role from this record: objects for
    // officers show, the one for the leader does not.
    GroupMemberRecord officer;
    officer.playerId = kLocalPlayer;
    officer.role = texts::kRoleOfficer;
    screen->FillOwnGroupView(group, {officer});
    EXPECT_FALSE(screen->leaderOnlyObject->activeSelf());
    EXPECT_TRUE(screen->officerObjectA->activeSelf());
    EXPECT_EQ(screen->editNameInput->text(), "Moss");
    EXPECT_FALSE(screen->editNameInput->interactable());
    EXPECT_EQ(screen->editOptionDropdown->value(), 1);
    EXPECT_EQ(std::vector<bool>({screen->editJoinTypeMarks[0]->activeSelf(), screen->editJoinTypeMarks[1]->activeSelf(),
                                 screen->editJoinTypeMarks[2]->activeSelf()}),
              (std::vector<bool>{false, false, true}));
    // Level 3 starts at 31050 and level 4 at 62100.
    EXPECT_FLOAT_EQ(screen->xpBar->fillAmount(), (40000.0f - 31050.0f) / 31050.0f);
    EXPECT_EQ(screen->standingArrow->sprite(), screen->standingUpSprite.Get());

    // Without the local player among the members the lowest role applies; a level without a step shows an
    // empty bar.
    group.level = 0;
    // Equal standings mean no movement, and the arrow's whole object is hidden.
    group.standing = group.previousStanding;
    // The role is worked out anew on each call. The officer role from the call above does not
    // carry over when the member list is empty.
    screen->FillOwnGroupView(group, {});
    EXPECT_FALSE(screen->officerObjectA->activeSelf());
    EXPECT_EQ(screen->xpBar->fillAmount(), 0.0f);
    EXPECT_FALSE(screen->standingArrow->gameObject()->activeSelf());
}

TEST_F(GroupScreen, JoinRequestsListMostPointsFirstAndSelectTheTopOneAtTheEnd) {
    PeerJson requests = PeerJson::array();
    // Expected order is 2, 3, 4, 1. Requests 2 and 3 tie at 40 points and keep the order of the
    // reply, so 2 comes out on top.
    for (auto [id, points] : std::vector<std::pair<int, int>>{{1, 5}, {2, 40}, {3, 40}, {4, 9}})
        requests.push_back({{"id", id}, {"points", points}, {"playerName", "p" + std::to_string(id)}});
    Script(kRequestsPath, 200, Reply(true, "", {{"requests", requests}}));
    screen->StartRefreshRequests();
    EXPECT_TRUE(screen->listLoadingMarker->activeSelf());
    AwaitRequests(kRequestsPath);
    EXPECT_FALSE(screen->listLoadingMarker->activeSelf());
    EXPECT_FALSE(screen->noRequestsMarker->activeSelf());
    EXPECT_TRUE(screen->requestListPanel->activeSelf());
    EXPECT_FALSE(screen->requestActionsPanel->activeSelf());
    EXPECT_EQ(screen->selectedRequestId, -1);  // not before every row is in
    Steps(120);
    EXPECT_EQ(screen->requestListParent->childCount(), 4);
    EXPECT_EQ(screen->requestRowsById.size(), 4u);
    EXPECT_EQ(screen->selectedRequestId, 2);  // the first of the two with most points

    // A refused reload shows its code and keeps the rows; an empty list shows the empty marker.
    Script(kRequestsPath, 200, Reply(false, texts::kGroupCode32));
    // A refusal and an empty list are different outcomes: the refusal leaves the four rows
    // standing, while an accepted reply with no entries clears them and swaps the panel for the
    // empty marker.
    screen->StartRefreshRequests();
    AwaitRequests(kRequestsPath, 2);
    EXPECT_EQ(Shown(), (RecordListScreen::CodeToast{std::string(texts::kGroupMessage34), true}));
    EXPECT_EQ(screen->requestRowsById.size(), 4u);
    Script(kRequestsPath, 200, Reply(true, "", {{"requests", PeerJson::array()}}));
    screen->StartRefreshRequests();
    AwaitRequests(kRequestsPath, 3);
    EXPECT_TRUE(screen->noRequestsMarker->activeSelf());
    EXPECT_FALSE(screen->requestListPanel->activeSelf());
    EXPECT_TRUE(screen->requestRowsById.empty());
}

TEST_F(GroupScreen, SortedMemberRowsOrderByRankThenTextKeyAndShowTheEmptyMarker) {
    auto member = [](int id, std::string_view role, std::string key) {
        GroupMemberRecord record;
        record.playerId = id;
        record.role = role;
        record.textKey = std::move(key);
        return record;
    };
    // The leader has the lowest key and the unknown role the highest, so sorting by key alone
    // would fail. The expected order is 4, 3, 1, 2.
    screen->ownMembers = {member(1, texts::kRoleRecruit, "b"), member(2, "??", "z"),
                          member(3, texts::kRoleRecruit, "c"), member(4, texts::kRoleLeader, "a")};
    screen->StartSortedMemberRows();
    Steps(120);
    EXPECT_FALSE(screen->noMembersMarker->activeSelf());
    ASSERT_EQ(screen->sortedMemberParent->childCount(), 4);
    // Clicking the second row reveals which member it was built for, and checks the row's click
    // handler at the same time.
    screen->sortedMemberParent->GetChild(1)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(screen->selectedMemberId, 3);  // leader, then recruits by key descending, the unknown role last
    EXPECT_EQ(screen->sortedMembersById.size(), 4u);

    screen->ownMembers.clear();
    // With no members the marker is set inside the call, so no frame is needed before the check.
    screen->StartSortedMemberRows();
    EXPECT_TRUE(screen->noMembersMarker->activeSelf());
}

}  // namespace
