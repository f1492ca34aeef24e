// The group screen's progress, reward claim, search, rankings, details, join-request decisions and member
// actions against the HTTP test peer, with their reply codes as tables.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiTexts.h"
#include "core/NamedCounters.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "screens/ScreensTexts.h"
#include "screens/group/RecordListScreen.h"
#include "support/ApiPeerTest.h"
#include "ui/effects/UiEffects.h"
#include "ui/rows/RowsTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::screens_texts;
namespace api_texts = mossgrove::api_texts;
using engine::test::PeerJson;
using Toast = RecordListScreen::CodeToast;

namespace {

const std::string kClaimPath(api_texts::kSelectionListPath);
// The group search, the rankings and the details lookup all go to this one path, so a test that
// sends several has to count requests from a known total.
const std::string kSubmitPath(api_texts::kRecordSubmitPath);
const std::string kDecidePath(api_texts::kRecordDecisionPath);
const std::string kRolePath(api_texts::kRecordValuePath);
const std::string kMembersPath(api_texts::kRecordMembersPath);
const std::string kSharedPath(api_texts::kSharedListPath);
// The tests' members are numbered 11 and 12, so none of them is the local player.
constexpr int kLocalPlayer = 7;

// Builds a reply body in the service's form. success and message are written after extra is
// copied, so they win over fields of the same name in it.
std::string Reply(bool success, std::string_view code, const PeerJson& extra = PeerJson::object()) {
    PeerJson reply = extra;
    reply["success"] = success;
    reply["message"] = std::string(code);
    return reply.dump();
}

// Fixture that builds the group screen, its row prefabs and the toast panels in code. Fields that
// a single test needs, such as the stars and the claim button, are added by that test.
class GroupActions : public testing_support::ApiPeerTest {
protected:
    GroupActions() {
        PlayerStore::playerId = kLocalPlayer;
        effects = GameObject::Create("effects")->AddComponent<UiEffects>();
        // The pairs hold addresses of the effects' fields, so both toast panels are built by the
        // same lines and written back through the pointers.
        for (auto [panel, text] : {std::pair{&effects->errorPanel, &effects->errorText},
                                   std::pair{&effects->infoPanel, &effects->infoText}}) {
            *panel = GameObject::CreateUI("toast");
            *text = GameObject::CreateUI("text", (*panel)->transform())->AddComponent<TextMeshProUGUI>();
        }
        // Without this the newly made panels could read as toasts already on show.
        HideToasts();
        // The row prefabs live under an inactive parent, so they are not live rows of the screen,
        // while their own active flags stay untouched.
        prefabs = GameObject::CreateUI("prefabs");
        prefabs->SetActive(false);

        root = GameObject::CreateUI("group screen");
        screen = root->AddComponent<RecordListScreen>();
        screen->detailsPanel = Child("details");
        screen->ownGroupPanel = Child("own");
        screen->groupBrowserParent = Child("browser")->transform();
        screen->groupRowPrefab = RowPrefab("group row");
        screen->searchInput = Child("search")->AddComponent<TMP_InputField>();
        screen->rankingSearchInputA = Child("ranking search A")->AddComponent<TMP_InputField>();
        screen->rankingSearchInputB = Child("ranking search B")->AddComponent<TMP_InputField>();
        screen->searchFilterMarkA = Child("mark A");
        screen->searchFilterMarkB = Child("mark B");
        screen->searchFilterMarkC = Child("mark C");
        // Index 0 belongs to the first ranking and index 1 to the second, in the parents, the
        // loading markers and the three category lists alike.
        for (int i = 0; i < 2; ++i) {
            screen->rankingParents.emplace_back(Child("ranking " + std::to_string(i))->transform());
            screen->rankingLoadingMarkers.emplace_back(Child("ranking loading " + std::to_string(i)));
            // Starts off, so finding it on after a search proves that the search switched it on.
            screen->rankingLoadingMarkers.back()->SetActive(false);
            for (auto* marks : {&screen->rankingCategoryMarksA, &screen->rankingCategoryMarksB,
                                &screen->rankingCategoryMarksC}) {
                marks->emplace_back(Child("category"));
                // No category is chosen at first; a test switches on the one it wants.
                marks->back()->SetActive(false);
            }
        }
        screen->rankingRowPrefab = RowPrefab("ranking row");
        auto label = [&](const std::string& name) { return Child(name)->AddComponent<TextMeshProUGUI>(); };
        screen->detailsNameText = label("details name");
        screen->detailsDescriptionText = label("details description");
        screen->detailsLevelText = label("details level");
        screen->detailsCountText = label("details count");
        // The first ranking writes its details to rankedDetailsNameText and the second to
        // rankedAltDetailsNameText, which lets the tests tell the two apart.
        screen->rankedDetailsNameText = label("ranked name");
        screen->rankedAltDetailsNameText = label("ranked alt name");
        for (int i = 0; i < 3; ++i) screen->detailsMemberParents.emplace_back(Child("details members")->transform());
        screen->otherMemberRowPrefab = RowPrefab("other member row");
        screen->detailsJoinButtonImage = Child("join")->AddComponent<Image>();
        screen->detailsJoinButtonText = label("join text");
        // These three sprites have the same empty content but are separate objects. The tests
        // compare pointers, so sharing one object would make the button checks pass for the wrong
        // state.
        screen->activeButtonSprite = Sprite::Create(nullptr, {}, {});
        screen->inactiveButtonSprite = Sprite::Create(nullptr, {}, {});
        screen->requestJoinSprite = Sprite::Create(nullptr, {}, {});

        screen->requestListParent = Child("requests")->transform();
        screen->requestRowPrefab = RowPrefab("request row");
        screen->noRequestsMarker = Child("no requests");
        screen->requestListPanel = Child("request list");
        screen->requestActionsPanel = Child("request actions");
        screen->requestNameText = label("request name");
        screen->acceptButton = Child("accept")->AddComponent<Button>();
        screen->rejectButton = Child("reject")->AddComponent<Button>();
        screen->listLoadingMarker = Child("list loading");
        screen->ownMemberParent = Child("own members")->transform();
        screen->ownMemberRowPrefab = RowPrefab("own member row");
        screen->sortedMemberParent = Child("sorted members")->transform();
        screen->sortedMemberRowPrefab = RowPrefab("sorted member row");
        screen->memberActionsPanel = Child("member actions");
        screen->memberNameText = label("member name");
        screen->roleDropdown = Child("role")->AddComponent<TMP_Dropdown>();
        // The options follow the order of kRoleDisplayTexts, and the dropdown's value is an index
        // into it, so reordering those texts changes which role a value means.
        screen->roleDropdown->AddOptions(std::vector<std::string>(std::begin(texts::kRoleDisplayTexts),
                                                                  std::end(texts::kRoleDisplayTexts)));
        for (auto* button : {&screen->memberActionButtonA, &screen->memberActionButtonB, &screen->memberActionButtonC,
                             &screen->memberActionButtonD})
            *button = Child("member action")->AddComponent<Button>();
        screen->roleChangePanel = Child("role change");
        // The role-change panel's parts are looked up by name, so the nesting matters: each group
        // object is a child of the panel, and its text is a child of the group.
        for (auto [group, text] : {std::pair{texts::kRoleChangeGroup, texts::kRoleChangeText},
                                   std::pair{texts::kRemoveMemberGroup, texts::kRemoveMemberText}}) {
            GameObject* part = GameObject::CreateUI(std::string(group), screen->roleChangePanel->transform());
            GameObject::CreateUI(std::string(text), part->transform())->AddComponent<TextMeshProUGUI>();
        }
        // Closed at first, so the confirmation test can tell that the screen opened it.
        screen->roleChangePanel->SetActive(false);
        // The first frame runs only after the references above are set.
        Step();
    }

    // Names may repeat, as with the category marks and the member action buttons, because these
    // objects are reached through the screen's fields and not by name.
    GameObject* Child(const std::string& name) { return GameObject::CreateUI(name, root->transform()); }
    // A row with a button and the selection marker child.
    GameObject* RowPrefab(const std::string& name) {
        GameObject* row = GameObject::CreateUI(name, prefabs->transform());
        row->AddComponent<Image>();
        row->AddComponent<Button>();
        // The marker is left as created and not switched off here, so the state that the tests
        // read on a row is up to the screen.
        GameObject::CreateUI(std::string(texts::kRowSelectionMarker), row->transform());
        return row;
    }
    // Needed before each case that checks a toast, since Shown would otherwise report the one from
    // the case before.
    void HideToasts() {
        effects->errorPanel->SetActive(false);
        effects->infoPanel->SetActive(false);
    }
    // Gives the visible toast's text, with true for an error and false for an info toast, or
    // nullopt when neither panel is active. With both active only the error is reported.
    std::optional<Toast> Shown() const {
        if (effects->errorPanel->activeSelf()) return Toast{effects->errorText->text(), true};
        if (effects->infoPanel->activeSelf()) return Toast{effects->infoText->text(), false};
        return std::nullopt;
    }
    // count is the total received on the path since the start of the test, not the number of new
    // requests, so callers note the total first and pass one more. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    void AwaitRequests(const std::string& path, std::size_t count = 1) {
        ASSERT_TRUE(PumpUntil([&] { return Received(path).size() >= count; })) << path;
        int frames = 0;
        // A request counts as received before its reply has been handled. The condition turns true
        // on the 21st call, which leaves frames for the screen to act on the reply.
        PumpUntil([&] { return ++frames > 20; });
    }
    // The peer keeps the body as text, so it takes a second parse; the query, in contrast, is read
    // directly as an object.
    static PeerJson BodyOf(const PeerJson& request) { return PeerJson::parse(request["body"].get<std::string>()); }
    // Works only for rows made from RowPrefab, which have the marker child: the result of Find is
    // used without a check.
    static bool Marked(Transform* row) {
        return row->Find(texts::kRowSelectionMarker)->gameObject()->activeSelf();
    }
    // An object marked for destruction can still be among the children for a while. Skipping it
    // keeps a count taken right after a removal or a rebuild from including old rows. The order is
    // that of the children.
    std::vector<Transform*> Rows(Transform* parent) const {
        std::vector<Transform*> rows;
        for (Transform* child : parent->children())
            if (!child->gameObject()->IsDestroying()) rows.push_back(child);
        return rows;
    }

    UiEffects* effects = nullptr;
    GameObject* prefabs = nullptr;
    GameObject* root = nullptr;
    RecordListScreen* screen = nullptr;
};

// Level, member count and description are the same for each group, so rows differ only by id and
// name and nothing else can explain their order.
PeerJson GroupJson(int id, std::string_view name, std::string_view joinType = texts::kJoinOpen) {
    return {{"id", id}, {"name", std::string(name)}, {"level", 2}, {"memberCount", 3},
            {"joinType", std::string(joinType)}, {"description", "d"}};
}

// The role goes in as given, so a test can also pass a text that the screen does not know.
PeerJson MemberJson(int playerId, std::string_view role, std::string_view name) {
    return {{"playerId", playerId}, {"role", std::string(role)}, {"playerName", std::string(name)}};
}

// ---- Progress and reward claim ----

TEST_F(GroupActions, ProgressTiersCountTheirBoundsInclusively) {
    // A tier starts exactly at each multiple of 20: 19.99 is still tier 0 and 20 is tier 1. Past
    // 100 the tier stays at 5.
    const std::vector<std::pair<float, int>> cases = {{0, 0},  {19.99f, 0}, {20, 1},  {40, 2},
                                                      {60, 3}, {80, 4},     {100, 5}, {250, 5}};
    for (auto [percent, tier] : cases) EXPECT_EQ(RecordListScreen::ProgressTier(percent), tier) << percent;
}

// Calls FillProgressView three times on one record, changing one field between calls, so each
// change on the screen can be traced to that field.
TEST_F(GroupActions, ProgressViewLightsItsStarsShowsTheClaimAreaAndPreviewsPositiveRewards) {
    // Seven stars are more than the five tiers can light, so a loop over all of them has to leave
    // the rest in the unlit colour.
    for (int i = 0; i < 7; ++i) screen->tierStars.emplace_back(Child("star")->AddComponent<Image>());
    screen->claimArea = Child("claim area");
    GameObject* claim = Child("claim");
    screen->claimButtonImage = claim->AddComponent<Image>();
    auto* claimButton = claim->AddComponent<Button>();
    screen->claimButtonText = Child("claim text")->AddComponent<TextMeshProUGUI>();
    screen->helper1Sprite = Sprite::Create(nullptr, {}, {});
    screen->balanceSprite = Sprite::Create(nullptr, {}, {});
    for (int i = 0; i < 3; ++i) {
        screen->rewardIcons.emplace_back(Child("icon")->AddComponent<Image>());
        screen->rewardAmountTexts.emplace_back(Child("amount")->AddComponent<TextMeshProUGUI>());
    }
    // A known text in the third place shows whether the fill touches a place that has no positive
    // reward.
    screen->rewardAmountTexts[2]->SetText("kept");

    GroupProgressRecord progress;
    progress.percent = 60;
    progress.goal = {5, 5};
    // The number of entries counts, not their values: two contributors meet the requirement of
    // two.
    progress.contributors = PeerJson::array({1, 2});
    progress.requiredContributors = 2;
    progress.reward = PeerJson{{std::string(core_texts::kNamedCounterKey9), 40},
                               {std::string(core_texts::kNamedCounterKey2), 0},
                               {std::string(core_texts::kNamedCounterKey1), 3}};
    screen->FillProgressView(progress);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(screen->tierStars[i]->color(), i < 3 ? Color(Color32{255, 233, 182, 255}) : Color(Color32{209, 198, 179, 255}))
            << i;
    EXPECT_TRUE(screen->claimArea->activeSelf());
    EXPECT_TRUE(claimButton->interactable());
    EXPECT_EQ(screen->claimButtonText->text(), texts::kGroupClaimButton);
    // In the reply's order, the zero amount left out; places past the positive ones keep what they showed.
    EXPECT_EQ(screen->rewardIcons[0]->sprite(), screen->balanceSprite.Get());
    EXPECT_EQ(screen->rewardAmountTexts[0]->text(), "40");
    EXPECT_EQ(screen->rewardIcons[1]->sprite(), screen->helper1Sprite.Get());
    EXPECT_EQ(screen->rewardAmountTexts[1]->text(), "3");
    EXPECT_EQ(screen->rewardAmountTexts[2]->text(), "kept");

    // A reward already claimed keeps the area visible but turns the button off and gives it the
    // inactive sprite.
    progress.status = texts::kGroupRewardClaimed;
    screen->FillProgressView(progress);
    EXPECT_TRUE(screen->claimArea->activeSelf());
    EXPECT_FALSE(claimButton->interactable());
    EXPECT_EQ(screen->claimButtonImage->sprite(), screen->inactiveButtonSprite.Get());

    // One contributor against the two required hides the whole area, even though the percentage
    // and the goal have not changed.
    progress.contributors = PeerJson::array({1});
    screen->FillProgressView(progress);
    EXPECT_FALSE(screen->claimArea->activeSelf());
}

TEST_F(GroupActions, AcceptedClaimCreditsTheNamedCountersAndRefusedClaimsShowTheirCode) {
    // PlayerStore::prices is shared static state, so the test puts in fresh counters before it
    // checks exact amounts.
    PlayerStore::prices = std::make_shared<PlayerCounters>();
    PlayerStore::prices->balance = 10;
    screen->onlineController = GameObject::Create("controller")->AddComponent<OnlineGameController>();
    GameObject* claim = Child("claim");
    screen->claimButtonImage = claim->AddComponent<Image>();
    claim->AddComponent<Button>();
    screen->claimButtonText = Child("claim text")->AddComponent<TextMeshProUGUI>();

    // The balance of 10 grows by 50 to 60 and the first helper counter reaches 2. The zero and the
    // negative amount change nothing, so -4 must not lower a counter.
    PeerJson reward = {{std::string(core_texts::kNamedCounterKey9), 50},
                       {std::string(core_texts::kNamedCounterKey1), 2},
                       {std::string(core_texts::kNamedCounterKey7), 3},   // the ninth sprite's: credits nothing
                       {std::string(core_texts::kNamedCounterKey2), 0},
                       {std::string(core_texts::kNamedCounterKey6), -4}};
    Script(kClaimPath, 200, Reply(true, "", {{"reward", reward}}));
    screen->ClaimProgressReward();
    AwaitRequests(kClaimPath);
    EXPECT_EQ(PlayerStore::prices->balance, 60);
    EXPECT_EQ(PlayerStore::prices->helper1Count, 2);
    EXPECT_EQ(PlayerStore::prices->quantityCount, 0);
    EXPECT_EQ(PlayerStore::prices->helper2Count, 0);
    EXPECT_EQ(PlayerStore::prices->targetedHelper2Count, 0);
    // An accepted claim switches the button to its claimed look straight from the reply, without
    // another progress fill.
    EXPECT_EQ(screen->claimButtonImage->sprite(), screen->inactiveButtonSprite.Get());
    EXPECT_EQ(screen->claimButtonText->text(), texts::kGroupClaimedButton);

    struct Case {
        std::string code;
        Toast toast;
    };
    // The first two codes have messages of their own; an unknown code is placed inside a general
    // message. All three show as errors.
    for (const Case& c : std::vector<Case>{
             {std::string(texts::kGroupCode54), {std::string(texts::kGroupMessage59), true}},
             {std::string(texts::kGroupCode57), {std::string(texts::kGroupMessage62), true}},
             {"elsewhere", {FormatText(texts::kGroupMessage63, {"elsewhere"}), true}}}) {
        HideToasts();
        // The refusals carry the same reward as the accepted claim, so crediting without looking
        // at success would lift the balance from 60 to 110.
        Script(kClaimPath, 200, Reply(false, c.code, {{"reward", reward}}));
        // Taken before the claim, because the earlier claims on this path are still in the total.
        const std::size_t sent = Received(kClaimPath).size();
        screen->ClaimProgressReward();
        AwaitRequests(kClaimPath, sent + 1);
        EXPECT_EQ(Shown(), c.toast) << c.code;
        EXPECT_EQ(PlayerStore::prices->balance, 60) << c.code;
    }
}

// ---- Search, rankings and details ----

TEST_F(GroupActions, SearchesNeedAFilterMarkAndTheGroupSearchSendsTheMarksInTheOrderACB) {
    // With all three marks off, each kind of search has to stop at the error toast before sending
    // anything.
    for (auto* mark : {&screen->searchFilterMarkA, &screen->searchFilterMarkB, &screen->searchFilterMarkC})
        (*mark)->SetActive(false);
    // The plus sign turns each lambda into a plain function pointer. Without it the three would
    // have different types, and the braced list could not be deduced.
    for (auto search : {+[](RecordListScreen* s) { s->SearchGroups(); },
                        +[](RecordListScreen* s) { s->SearchRankingA(true); },
                        +[](RecordListScreen* s) { s->SearchRankingB(false); }}) {
        HideToasts();
        search(screen);
        EXPECT_EQ(Shown(), (Toast{std::string(texts::kGroupMessage71), true}));
    }
    // One wait covers all three searches: if any of them had sent a request, it would arrive in
    // these frames.
    Steps(10);
    EXPECT_TRUE(Received(kSubmitPath).empty());

    // A and B on with C off separates the orders: A, C, B gives 1, 0, 1, while A, B, C would give
    // 1, 1, 0.
    screen->searchFilterMarkA->SetActive(true);
    screen->searchFilterMarkB->SetActive(true);
    // The blanks around the word check that the name is trimmed before it is sent.
    screen->searchInput->SetText("  moss ");
    Script(kSubmitPath, 200, Reply(true, "", {{"groups", {GroupJson(1, "a"), GroupJson(2, "b")}}}));
    screen->SearchGroups();
    AwaitRequests(kSubmitPath);
    Steps(60);
    const PeerJson query = Received(kSubmitPath).back()["query"];
    EXPECT_EQ(query["name"], "moss");
    EXPECT_EQ(query["first"], "1");   // mark A
    EXPECT_EQ(query["second"], "0");  // mark C
    EXPECT_EQ(query["third"], "1");   // mark B
    EXPECT_EQ(query["note"], std::string(texts::kGroupSourceBrowser));
    EXPECT_EQ(Rows(screen->groupBrowserParent.Get()).size(), 2u);

    // A refused search, or one without its list, keeps the rows.
    for (const std::string& body : {Reply(false, "x", {{"groups", PeerJson::array()}}), Reply(true, "", {{"groups", 3}})}) {
        Script(kSubmitPath, 200, body);
        const std::size_t sent = Received(kSubmitPath).size();
        screen->SearchGroups();
        AwaitRequests(kSubmitPath, sent + 1);
        Steps(30);
        // Two rows still stand after a refusal with an empty list and after a success whose groups
        // field is a number. The old rows may be cleared only once a usable list is there.
        EXPECT_EQ(Rows(screen->groupBrowserParent.Get()).size(), 2u) << body;
    }
}

TEST_F(GroupActions, RankingsKeepTheReplyOrderShowTheirCategoryAndSelectTheFirstRow) {
    // With false the search leaves this field unread and sends kEmptyChatText as the name.
    screen->rankingSearchInputB->SetText("ignored");
    // Index 1 is the second ranking's mark; list C selects the third entry of kStatModeTexts,
    // checked below as the query's kind.
    screen->rankingCategoryMarksC[1]->SetActive(true);
    // Fern with id 5 comes before Ash with id 4, so sorting upwards by name or by id would swap
    // them and fail the checks on the rows.
    Script(kSubmitPath, 200, Reply(true, "", {{"groups", {GroupJson(5, "Fern"), GroupJson(4, "Ash")}}}));
    screen->SearchRankingB(false);
    // The loading marker is on as soon as the call returns, before any reply, and off again once
    // the reply is handled.
    EXPECT_TRUE(screen->rankingLoadingMarkers[1]->activeSelf());
    AwaitRequests(kSubmitPath);
    Steps(60);
    const PeerJson query = Received(kSubmitPath).back()["query"];
    EXPECT_EQ(query["name"], std::string(texts::kEmptyChatText));
    EXPECT_EQ(query["kind"], std::string(ui_texts::kStatModeTexts[2]));
    EXPECT_EQ(query["note"], std::string(texts::kGroupRankingListKind));
    EXPECT_FALSE(screen->rankingLoadingMarkers[1]->activeSelf());
    const std::vector<Transform*> rows = Rows(screen->rankingParents[1].Get());
    ASSERT_EQ(rows.size(), 2u);
    // Both groups are kept by id, not just the selected one.
    EXPECT_EQ(screen->rankedGroupsById.size(), 2u);
    // The second ranking's first row clicked itself: its details are the second ranking's.
    EXPECT_TRUE(Marked(rows[0]));
    EXPECT_FALSE(Marked(rows[1]));
    EXPECT_EQ(screen->rankedAltDetailsNameText->text(), "Fern");
    EXPECT_EQ(screen->selectedRankedGroupIdAlt, 5);
    // A click moves the selection: the old row loses its marker in the same call that marks the
    // new one.
    rows[1]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Marked(rows[0]));
    EXPECT_TRUE(Marked(rows[1]));
    EXPECT_EQ(screen->rankedAltDetailsNameText->text(), "Ash");
}

TEST_F(GroupActions, CachedDetailsSetTheJoinButtonByJoinTypeAndAMissingGroupChangesOnlyTheName) {
    struct Case {
        std::string joinType;
        bool shown;
        Sprite* sprite;
        std::string_view text;
    };
    // A join type that the screen does not know is treated as open, while a closed group hides the
    // button. For that case the sprite and text are not compared.
    for (const Case& c : std::vector<Case>{
             {std::string(texts::kJoinOpen), true, screen->activeButtonSprite.Get(), texts::kJoinButtonOpen},
             {std::string(texts::kJoinOnRequest), true, screen->requestJoinSprite.Get(), texts::kJoinButtonOnRequest},
             {"unknown", true, screen->activeButtonSprite.Get(), texts::kJoinButtonOpen},
             {std::string(texts::kJoinClosed), false, nullptr, {}}}) {
        GroupRecord group;
        group.id = 9;
        group.name = "<b>Moss</b>";
        group.level = 4;
        group.memberCount = 12;
        group.joinType = c.joinType;
        // The details come from this map alone, so no request has to be scripted here.
        screen->browsedGroupsById = {{9, group}};
        // The button starts in the opposite state to the expected one, so a call that leaves it
        // alone fails.
        screen->detailsJoinButtonImage->gameObject()->SetActive(!c.shown);
        screen->ShowCachedGroupDetails(9, texts::kGroupSourceBrowser, 2);
        EXPECT_EQ(screen->detailsJoinButtonImage->gameObject()->activeSelf(), c.shown) << c.joinType;
        if (c.shown) {
            EXPECT_EQ(screen->detailsJoinButtonImage->sprite(), c.sprite) << c.joinType;
            EXPECT_EQ(screen->detailsJoinButtonText->text(), c.text) << c.joinType;
        }
    }
    // The name is kept exactly as received, and rich text is off so that its tags appear as
    // characters and do not format the label.
    EXPECT_EQ(screen->detailsNameText->text(), "<b>Moss</b>");
    EXPECT_FALSE(screen->detailsNameText->richText());
    // The record was given no description, so a standing message takes its place.
    EXPECT_EQ(screen->detailsDescriptionText->text(), texts::kGroupMessage74);
    // The line takes the member count first and the level second: 12 members at level 4.
    EXPECT_EQ(screen->detailsCountText->text(), FormatText(texts::kGroupMemberCountLine, {"12", "4"}));
    EXPECT_EQ(screen->selectedGroupId, 9);

    // Group 10 is not in the map. Only the name changes, to a message; the level and the selected
    // id still belong to group 9.
    screen->ShowCachedGroupDetails(10, texts::kGroupSourceBrowser, 0);
    EXPECT_EQ(screen->detailsNameText->text(), texts::kGroupMessage73);
    EXPECT_EQ(screen->detailsLevelText->text(), "4");
    EXPECT_EQ(screen->selectedGroupId, 9);
    // Any source but the first two reads as the second ranking.
    screen->ShowCachedGroupDetails(10, "elsewhere", 0);
    EXPECT_EQ(screen->rankedAltDetailsNameText->text(), texts::kGroupMessage73);
}

// Goes through the sources in turn: the player's own group, then a group already browsed, then the
// service. Only the last sends a request, so the path stays empty through the first two.
TEST_F(GroupActions, OpeningAGroupsDetailsUsesWhatTheScreenHoldsElseTheServicesList) {
    screen->ownGroupSummary.id = 4;
    screen->StartOpenGroupDetails(4);
    EXPECT_TRUE(screen->ownGroupPanel->activeSelf());
    EXPECT_TRUE(Received(kSubmitPath).empty());

    GroupRecord listed;
    listed.id = 8;
    listed.name = "Listed";
    screen->browsedGroupsById = {{8, listed}};
    screen->StartOpenGroupDetails(8);
    EXPECT_TRUE(screen->detailsPanel->activeSelf());
    EXPECT_EQ(screen->detailsNameText->text(), "Listed");
    EXPECT_TRUE(Received(kSubmitPath).empty());

    // An empty toast means that none may be shown, which the comparison with Shown checks as
    // strictly as a text.
    struct Case {
        std::string name;
        int status;
        std::string body;
        std::optional<Toast> toast;
        std::string shownName;
    };
    // A lookup that fails in any of three ways leaves the old name standing. A group missing from
    // the reply gets its own message, while a refusal and a transport failure share one.
    const std::vector<Case> cases = {
        {"listed by the service", 200, Reply(true, "", {{"groups", {GroupJson(3, "Other"), GroupJson(9, "Wanted")}}}),
         std::nullopt, "Wanted"},
        {"not listed", 200, Reply(true, "", {{"groups", {GroupJson(3, "Other")}}}),
         Toast{std::string(texts::kGroupMessage21), true}, "Listed"},
        {"refused", 200, Reply(false, "no"), Toast{std::string(texts::kGroupMessage75), true}, "Listed"},
        {"in transport", 500, "down", Toast{std::string(texts::kGroupMessage75), true}, "Listed"},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message, including those raised inside AwaitRequests.
        SCOPED_TRACE(c.name);
        HideToasts();
        // Put back each time, because the first case replaces it with the found group's name.
        screen->detailsNameText->SetText("Listed");
        Script(kSubmitPath, c.status, c.body);
        const std::size_t sent = Received(kSubmitPath).size();
        screen->StartOpenGroupDetails(9);
        AwaitRequests(kSubmitPath, sent + 1);
        EXPECT_EQ(Shown(), c.toast);
        EXPECT_EQ(screen->detailsNameText->text(), c.shownName);
    }
    // The first request on the path is the first case's, since the two opens before it sent none.
    // A lookup by id turns on all three filters, whatever marks the screen shows.
    const PeerJson query = Received(kSubmitPath).front()["query"];
    EXPECT_EQ(query["first"], "1");
    EXPECT_EQ(query["second"], "1");
    EXPECT_EQ(query["third"], "1");
    EXPECT_EQ(query["kind"], std::string(ui_texts::kStatModeTexts[0]));
    EXPECT_EQ(screen->selectedGroupId, 9);
}

// ---- Join-request decisions ----

TEST_F(GroupActions, DecisionsRemoveTheRowAndSelectTheNextOrCloseTheRequestPanels) {
    // Passed in with the fewer points first, so selecting request 2 below proves that the list is
    // ordered by points and not by arrival or id.
    JoinRequestRecord low{.id = 1, .playerName = "Low", .points = 5};
    JoinRequestRecord high{.id = 2, .playerName = "High", .points = 50};
    screen->StartRequestList({low, high});
    // Gives the rows time to be built before the selection is read.
    Steps(120);
    // The top request is selected.
    EXPECT_EQ(screen->selectedRequestId, 2);
    EXPECT_EQ(screen->requestNameText->text(), "High");
    EXPECT_TRUE(screen->requestActionsPanel->activeSelf());

    // Accepting leads to two requests, the decision and the member reload, so both paths need a
    // reply.
    Script(kDecidePath, 200, Reply(true, ""));
    Script(kMembersPath, 200, Reply(true, ""));
    screen->acceptButton->onClick.Invoke();
    AwaitRequests(kDecidePath);
    EXPECT_EQ(BodyOf(Received(kDecidePath).back()), (PeerJson{{"mode", "accept"}, {"id", 2}}));
    AwaitRequests(kMembersPath);  // an accepted request reloads the members
    // The handled row goes away, and the selection passes to the one request left, which the
    // reject button then acts on.
    EXPECT_EQ(screen->selectedRequestId, 1);
    EXPECT_EQ(Rows(screen->requestListParent.Get()).size(), 1u);

    screen->rejectButton->onClick.Invoke();
    // The total includes the accept, so 2 means that one new decision was sent.
    AwaitRequests(kDecidePath, 2);
    EXPECT_EQ(BodyOf(Received(kDecidePath).back())["mode"], "reject");
    // Still the single reload from the accept: a rejected request does not change the members.
    EXPECT_EQ(Received(kMembersPath).size(), 1u);
    // With the last request gone, both request panels close and the marker for an empty list
    // appears.
    EXPECT_TRUE(screen->noRequestsMarker->activeSelf());
    EXPECT_FALSE(screen->requestActionsPanel->activeSelf());
    EXPECT_FALSE(screen->requestListPanel->activeSelf());
    EXPECT_TRUE(Rows(screen->requestListParent.Get()).empty());
}

TEST_F(GroupActions, RefusedDecisionsShowTheirCodeAndKeepTheRows) {
    screen->StartRequestList({JoinRequestRecord{.id = 3, .playerName = "Ann"}});
    Steps(60);
    struct Case {
        std::string code;
        Toast toast;
    };
    // Three codes have their own error messages. The last one is unknown, so the code itself is
    // shown, and as an info toast rather than an error.
    for (const Case& c : std::vector<Case>{
             {std::string(texts::kGroupCode33), {std::string(texts::kGroupMessage37), true}},
             {std::string(texts::kGroupCode17), {std::string(texts::kGroupMessage40), true}},
             {std::string(texts::kGroupCode38), {std::string(texts::kGroupMessage42), true}},
             {"Group_33", {"Group_33", false}}}) {
        HideToasts();
        Script(kDecidePath, 200, Reply(false, c.code));
        const std::size_t sent = Received(kDecidePath).size();
        // The same button is pressed for each case, so a refusal also has to leave it bound to the
        // request.
        screen->acceptButton->onClick.Invoke();
        AwaitRequests(kDecidePath, sent + 1);
        EXPECT_EQ(Shown(), c.toast) << c.code;
        EXPECT_EQ(Rows(screen->requestListParent.Get()).size(), 1u) << c.code;
        // The lookup by id must keep its entry along with the visible row.
        EXPECT_EQ(screen->requestRowsById.count(3), 1u) << c.code;
    }
}

// ---- Member actions and role changes ----

TEST_F(GroupActions, MemberActionsBindTheShownMemberEvenWhenItsRoleIsUnknown) {
    // The second member's role text is not one that the screen recognises, though it resembles
    // one.
    screen->ownMembers = {ReadGroupRecord<GroupMemberRecord>(MemberJson(11, texts::kRoleOfficer, "Oak")),
                          ReadGroupRecord<GroupMemberRecord>(MemberJson(12, "Officer", "Elm"))};
    screen->StartSortedMemberRows();
    Steps(120);
    const std::vector<Transform*> rows = Rows(screen->sortedMemberParent.Get());
    ASSERT_EQ(rows.size(), 2u);
    rows[0]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Marked(rows[0]));
    EXPECT_EQ(screen->memberNameText->text(), "Oak");
    EXPECT_EQ(screen->roleDropdown->value(), 3);  // the officer's entry
    // RoleForDropdown is the way back from index to role, and must agree with the value that the
    // dropdown was just given.
    EXPECT_EQ(screen->RoleForDropdown(3), texts::kRoleOfficer);

    rows[1]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Marked(rows[0]));
    EXPECT_EQ(screen->memberNameText->text(), "Elm");
    // An unknown role falls back to the first entry, but the member's name and id are still taken
    // over.
    EXPECT_EQ(screen->roleDropdown->value(), 0);
    EXPECT_EQ(screen->selectedMemberId, 12);
    Script(kRolePath, 200, Reply(true, ""));
    Script(kSharedPath, 200, Reply(false, ""));
    // This button was bound to Oak a moment ago; choosing Elm has to replace that binding, not add
    // to it.
    screen->memberActionButtonD->onClick.Invoke();
    AwaitRequests(kRolePath);
    const PeerJson body = BodyOf(Received(kRolePath).back());
    // front() is the first value of the body, the player id in the body that the role-change test
    // compares in full.
    EXPECT_EQ(body.front(), 12);  // the member shown, not the one before

    // A member no longer listed hides the panel and unbinds its buttons.
    screen->ShowMemberActions(99);
    EXPECT_FALSE(screen->memberActionsPanel->activeSelf());
    // Invoke fires whatever is bound, even with the panel hidden, so only removing the binding
    // prevents a request here.
    screen->memberActionButtonD->onClick.Invoke();
    Steps(20);
    // Still the one request sent for Elm.
    EXPECT_EQ(Received(kRolePath).size(), 1u);
}

TEST_F(GroupActions, RoleChangeConfirmationAndRepliesByCode) {
    // The markup in the name shows below whether the sentence treats a player's name as plain
    // text.
    const GroupMemberRecord member = ReadGroupRecord<GroupMemberRecord>(MemberJson(11, texts::kRoleRecruit, "<i>Oak</i>"));
    screen->ConfirmRoleChange(texts::kMemberActionRole, member, texts::kRoleElder);
    // Both parts sit under the same panel, and each call has to show one and hide the other, so
    // the second call also checks that the first part is cleared away.
    Transform* change = screen->roleChangePanel->transform()->Find(texts::kRoleChangeGroup);
    Transform* remove = screen->roleChangePanel->transform()->Find(texts::kRemoveMemberGroup);
    EXPECT_TRUE(screen->roleChangePanel->activeSelf());
    EXPECT_TRUE(change->gameObject()->activeSelf());
    EXPECT_FALSE(remove->gameObject()->activeSelf());
    auto* sentence = change->Find(texts::kRoleChangeText)->GetComponent<TextMeshProUGUI>();
    // The sentence uses the role's display text, entry 2 for the elder, and not the role value
    // passed in.
    EXPECT_EQ(sentence->text(), FormatText(texts::kRoleChangeSentence, {"<i>Oak</i>", texts::kRoleDisplayTexts[2]}));
    EXPECT_FALSE(sentence->richText());
    screen->ConfirmRoleChange(texts::kMemberActionRemove, member, texts::kRoleElder);
    EXPECT_FALSE(change->gameObject()->activeSelf());
    EXPECT_TRUE(remove->gameObject()->activeSelf());

    struct Case {
        bool success;
        std::string code;
        std::string_view action;
        std::string_view role;
        Toast toast;
    };
    // One script ahead of the loop serves this path; only the role path gets a new reply for each
    // case.
    Script(kSharedPath, 200, Reply(false, ""));
    // A success carries no code, so its message depends on the action and the role: recruit gives
    // one text for a role change and another for a removal. Two of the refusal codes share a
    // message, and an unknown code is shown inside a general one as info.
    for (const Case& c : std::vector<Case>{
             {true, "", texts::kMemberActionRole, texts::kRoleOfficer, {std::string(texts::kGroupMessage79), false}},
             {true, "", texts::kMemberActionRole, texts::kRoleRecruit, {std::string(texts::kGroupMessage76), false}},
             {true, "", texts::kMemberActionRemove, texts::kRoleRecruit, {std::string(texts::kGroupMessage81), false}},
             {false, std::string(texts::kGroupCode33), texts::kMemberActionRole, texts::kRoleElder,
              {std::string(texts::kGroupMessage45), true}},
             {false, std::string(texts::kGroupCode48), texts::kMemberActionRole, texts::kRoleElder,
              {std::string(texts::kGroupMessage45), true}},
             {false, std::string(texts::kGroupCode42), texts::kMemberActionRole, texts::kRoleElder,
              {std::string(texts::kGroupMessage46), true}},
             {false, "other", texts::kMemberActionRole, texts::kRoleElder,
              {FormatText(texts::kGroupMessage33, {"other"}), false}}}) {
        HideToasts();
        Script(kRolePath, 200, Reply(c.success, c.code));
        const std::size_t sent = Received(kRolePath).size();
        // The role comes before the action here, whereas ConfirmRoleChange takes the action first.
        // Both are texts, so a swap would still compile.
        screen->ChangeMemberRole(11, c.role, c.action);
        AwaitRequests(kRolePath, sent + 1);
        EXPECT_EQ(Shown(), c.toast) << c.code << " " << c.role;
    }
    // The first request is the officer's. Its role is sent as the text "4", while the officer's
    // dropdown index is 3, so the index must not be sent in its place.
    const PeerJson body = BodyOf(Received(kRolePath).front());
    EXPECT_EQ(body, (PeerJson{{"playerId", 11}, {"value", "4"}, {"text", std::string(texts::kMemberActionRole)}}));
}

}  // namespace
