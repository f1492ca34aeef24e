// The asset registry: the sprite index and its wake rule, entry order, and the list request and reward claim
// against the HTTP test peer, with rows under two containers.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "api/ApiReplyRecords.h"
#include "api/ApiTexts.h"
#include "core/AssetRegistry.h"
#include "core/CoreTexts.h"
#include "core/CuePopup.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "support/ApiPeerTest.h"
#include "support/RegistryRowFixture.h"
#include "ui/collection/CollectionGrid.h"
#include "ui/collection/RegistryItemView.h"
#include "ui/rewards/RewardLabelView.h"

using namespace engine;
using namespace mossgrove;
using namespace std::chrono_literals;
namespace texts = mossgrove::core_texts;
namespace api_texts = mossgrove::api_texts;

namespace {

// Each call makes a new Sprite, so the tests can tell sprites apart by pointer alone; the picture
// itself plays no part.
Sprite* MakeSprite() {
    return Sprite::Create(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
}

// Builds a record in memory, without a list reply. The sort test varies title, status and claimed;
// the remaining fields get fixed values.
RegistryEntry Entry(int id, std::string title, int status, int claimed) {
    RegistryEntry entry;
    entry.id = id;
    entry.serial = 100 + id;  // differs from the id on purpose
    entry.title = std::move(title);
    entry.status = status;
    entry.claimed = claimed;
    entry.itemKey = "medals";
    entry.number = 1;
    entry.goal = 10;
    return entry;
}

// Reduces a list to its ids in list order, so one comparison checks both which entries are present
// and how they are ordered.
std::vector<int> Ids(const std::vector<RegistryEntry>& entries) {
    std::vector<int> ids;
    for (const RegistryEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

const std::string kList(api_texts::kRegistryListPath);
const std::string kClaim(api_texts::kRegistryClaimPath);

// Builds a complete registry in code, with two row containers, and talks to the scripted HTTP peer
// of the base class. Tests set a reply with Script, start a request, pump until it ends, then look
// at records, rows and badge.
class AssetRegistryTest : public testing_support::ApiPeerTest {
protected:
    AssetRegistryTest() {
        // The index is static and outlives any one registry, so it is emptied before and after
        // each test to keep sprites from leaking between them.
        AssetRegistry::ClearIndex();
        GameObject* templates = GameObject::Create("templates");
        // Switched off before the children are added, so the row and reward templates stay asleep
        // and serve just as sources to copy.
        templates->SetActive(false);
        testing_support::MakeRegistryRow(templates->transform());
        GameObject* reward = GameObject::CreateUI("Reward", templates->transform());
        auto* label = reward->AddComponent<RewardLabelView>();
        // The image sits on the same object as the label; the claim test later reads the awarded
        // sprite from it.
        label->iconImage = reward->AddComponent<Image>();

        medal = MakeSprite();
        GameObject* root = GameObject::CreateUI("Registry");
        root->SetActive(false);  // fields first, then the wake
        registry = root->AddComponent<AssetRegistry>();
        // Relies on MakeRegistryRow having created a direct child called "Row", since the result
        // of Find is used at once.
        registry->rowPrefab = templates->transform()->Find("Row")->gameObject();
        registry->rewardPrefab = reward;
        for (const char* name : {"ListA", "ListB"})
            registry->rowContainers.push_back(GameObject::CreateUI(name, root->transform())->transform());
        // The list tests take this marker going off as the end of a request, so it starts hidden
        // and RequestAll has to show it before the wait begins.
        registry->busyMarker = GameObject::CreateUI("Busy", root->transform());
        registry->busyMarker->SetActive(false);
        registry->claimBadge = GameObject::CreateUI("Badge", root->transform());
        registry->rewardContainer = GameObject::CreateUI("Rewards", root->transform())->transform();
        GameObject* cue = GameObject::CreateUI("Cue", root->transform());
        registry->rewardEffect = cue->AddComponent<CuePopup>();
        registry->rewardEffect->panel = GameObject::CreateUI("CuePanel", cue->transform());
        // Number 1 of "medals" is the sprite kept in medal. Number 2 exists so that one lookup
        // hits the last number of a group.
        registry->sequenceGroups = {SequenceGroup{"medals", {{1, medal}, {2, MakeSprite()}}}};
        // Activation wakes the registry, which builds the sprite index from sequenceGroups, so the
        // groups must be set by now.
        root->SetActive(true);
    }
    ~AssetRegistryTest() override { AssetRegistry::ClearIndex(); }

    // Reads titles from the child objects in sibling order, which shows what the containers hold
    // independently of registry->records. A child without a RegistryItemView would break it.
    std::vector<std::string> Titles(int container) {
        std::vector<std::string> titles;
        for (Transform* child : registry->rowContainers[static_cast<std::size_t>(container)]->children())
            titles.push_back(child->gameObject()->GetComponent<RegistryItemView>()->titleText->text());
        return titles;
    }
    // Lists three entries: 1 "A" and 2 "B" claimable, 3 "C" in progress.
    void LoadThree() {
        // The reply lists ids 3, 2, 1, so the order 1, 2, 3 that the tests expect can come only
        // from sorting. Just entry 1 names a sprite.
        Script(
            kList, 200,
            R"({"success":true,"entries":[{"id":3,"title":"C","status":0},{"id":2,"title":"B","status":1},)"
            R"({"id":1,"title":"A","status":1,"itemKey":"medals","number":1}]})");
        registry->RequestAll();
        // A failed ASSERT in a helper returns from the helper, not from the test, so the calling
        // test still runs on after a timeout.
        ASSERT_TRUE(PumpUntil([&] { return !registry->busyMarker->activeSelf(); }));
        Step();  // deferred destroys of earlier rows
    }
    // Counts calls rather than setting flags, so a callback that ran twice, or both callbacks
    // running, would show up in the numbers.
    struct Claim {
        int successes = 0;
        int errors = 0;
        std::string text;
    };
    // Sends one claim and waits for either callback. Both callbacks hold claim by reference, so it
    // has to stay alive until one of them has run.
    void RequestClaim(int id, Claim& claim) {
        registry->RequestById(
            id,
            [&claim](const std::string& m) {
                ++claim.successes;
                claim.text = m;
            },
            [&claim](const std::string& m) {
                ++claim.errors;
                claim.text = m;
            });
        ASSERT_TRUE(PumpUntil([&] { return claim.successes + claim.errors > 0; }));
    }

    // Set by the constructor once the wake fields can be filled in; the tests read its public
    // fields directly.
    AssetRegistry* registry = nullptr;
    Sprite* medal = nullptr;
};

// ---- Order ----

TEST_F(AssetRegistryTest, EntriesSortClaimableFirstThenInProgressThenByTitle) {
    std::vector<RegistryEntry> entries = {Entry(1, "B", 1, 0), Entry(2, "A", 0, 0), Entry(3, "C", 1, 1),
                                          Entry(4, "A", 1, 0), Entry(5, "a", 1, 0), Entry(6, "Z", 2, 0)};
    // Entries 4, 1 and 5 have status 1 and are unclaimed, so they lead with titles "A", "B", "a".
    // Entry 2 is in progress. Entry 3 is already claimed and entry 6 has status 2, so they end the
    // list.
    AssetRegistry::SortRecords(entries);
    EXPECT_EQ(Ids(entries), (std::vector<int>{4, 1, 5, 2, 3, 6}));  // "B" < "a" byte-wise
}

// ---- The sprite index and the wake ----

TEST_F(AssetRegistryTest, TheIndexAnswersSpritesAndFollowsTheRegistryThatWokeLast) {
    EXPECT_EQ(AssetRegistry::FindSprite("medals", 1), medal);
    Sprite* current = nullptr;
    Sprite* next = nullptr;
    // Number 2 is the largest in "medals", so it has a sprite of its own but nothing after it.
    AssetRegistry::FindEntryAndNext("medals", 2, current, next);
    EXPECT_NE(current, nullptr);
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(AssetRegistry::FindSprite("medals", 7), nullptr);

    // A later group replaces an earlier one with the same key.
    Sprite* other = MakeSprite();
    AssetRegistry::BuildIndex({SequenceGroup{"k", {{1, medal}}}, SequenceGroup{"k", {{1, other}}}});
    EXPECT_EQ(AssetRegistry::FindSprite("k", 1), other);

    // Nothing follows the largest number (no wrap to the smallest).
    constexpr int kMax = std::numeric_limits<int>::max();
    // The group also holds the smallest int. A search for number + 1 that wrapped round would land
    // there and return other instead of null.
    AssetRegistry::BuildIndex(
        {SequenceGroup{"edge", {{kMax, medal}, {std::numeric_limits<int>::min(), other}}}});
    AssetRegistry::FindEntryAndNext("edge", kMax, current, next);
    EXPECT_EQ(current, medal);
    EXPECT_EQ(next, nullptr);

    // A second registry removes itself, but its groups replace the index.
    GameObject* second = GameObject::Create("second");
    second->SetActive(false);
    auto* copy = second->AddComponent<AssetRegistry>();
    copy->sequenceGroups = {SequenceGroup{"flags", {{4, other}}}};
    // Taken before the wake, because the raw pointer could not show afterwards whether the object
    // was destroyed.
    const Ref<AssetRegistry> copyRef(copy);
    second->SetActive(true);
    // The copy's destruction is deferred, so a step has to pass before copyRef turns empty.
    Step();
    EXPECT_EQ(AssetRegistry::Instance(), registry);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(AssetRegistry::FindSprite("flags", 4), other);
    // The index is replaced as a whole, not merged: the first registry is still the instance, yet
    // its "medals" group is gone.
    EXPECT_EQ(AssetRegistry::FindSprite("medals", 1), nullptr);

    AssetRegistry::ClearIndex();
    EXPECT_EQ(AssetRegistry::FindSprite("flags", 4), nullptr);
    // current still holds medal from the "edge" lookup, so this also proves that a miss writes
    // null to it.
    AssetRegistry::FindEntryAndNext("flags", 4, current, next);
    EXPECT_EQ(current, nullptr);
}

// ---- The list ----

TEST_F(AssetRegistryTest, AListReplyBuildsSortedRowsUnderEveryContainer) {
    LoadThree();
    // The records themselves are sorted, not just the rows built from them.
    EXPECT_EQ(Ids(registry->records), (std::vector<int>{1, 2, 3}));
    for (int container : {0, 1}) EXPECT_EQ(Titles(container), (std::vector<std::string>{"A", "B", "C"}));
    for (int id : {1, 2, 3}) {
        ASSERT_NE(registry->RowsOf(id), nullptr);
        // One row per container, so an id maps to two row objects here.
        EXPECT_EQ(registry->RowsOf(id)->size(), 2u);
    }
    EXPECT_TRUE(registry->claimBadge->activeSelf());
    EXPECT_TRUE(log.Errors().empty());

    // Without claimable entries the badge hides; a new list replaces the rows.
    Script(kList, 200, R"({"success":true,"entries":[{"id":8,"title":"Q","status":1,"claimed":1}]})");
    registry->RequestAll();
    ASSERT_TRUE(PumpUntil([&] { return !registry->busyMarker->activeSelf(); }));
    // Replaced rows stay children of their containers until their deferred destroy runs, and
    // Titles would count them.
    Step();
    EXPECT_EQ(Titles(0), std::vector<std::string>{"Q"});
    // An id that is no longer listed gives null, not an empty list.
    EXPECT_EQ(registry->RowsOf(1), nullptr);
    EXPECT_FALSE(registry->claimBadge->activeSelf());
}

TEST_F(AssetRegistryTest, ARefusedOrFailedListLeavesRowsAndRecords) {
    LoadThree();
    // Covers both kinds of failure: a well-formed reply that refuses, and an HTTP error whose body
    // is not JSON. In both cases the busy marker must still go off, or the wait fails.
    for (auto [status, body] : {std::pair{200, std::string(R"({"success":false,"message":"later"})")},
                                std::pair{500, std::string("down")}}) {
        Script(kList, status, body);
        // Cleared on each pass, so the count below belongs to this reply alone.
        log.Clear();
        registry->RequestAll();
        ASSERT_TRUE(PumpUntil([&] { return !registry->busyMarker->activeSelf(); }));
        Step();
        EXPECT_EQ(Ids(registry->records), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(Titles(1), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(log.Errors().size(), 1u) << body;
    }
}

// ---- Claims ----

TEST_F(AssetRegistryTest, AClaimUpdatesAndReordersTheRowsOfEveryContainer) {
    LoadThree();
    Script(kClaim, 200,
           R"({"success":true,"message":"granted","entry":{"id":1,"title":"A","status":1,"claimed":1,)"
           R"("itemKey":"medals","number":1}})");
    Claim claim;
    RequestClaim(1, claim);
    EXPECT_EQ(claim.successes, 1);
    EXPECT_EQ(claim.text, "granted");
    // Once claimed, entry 1 falls from the front to the back: 2 is claimable, 3 is in progress, 1
    // is done.
    EXPECT_EQ(Ids(registry->records), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(registry->records[2].claimed, 1);
    for (int container : {0, 1}) {
        EXPECT_EQ(Titles(container), (std::vector<std::string>{"B", "C", "A"})) << container;
        // Child 2 is the third row, which is entry 1 after the reorder.
        auto* row = registry->rowContainers[static_cast<std::size_t>(container)]->GetChild(2)->gameObject();
        EXPECT_FALSE(row->GetComponent<RegistryItemView>()->claimButton->interactable());
    }
    EXPECT_TRUE(registry->claimBadge->activeSelf());  // entry 2 is still claimable
    EXPECT_TRUE(registry->rewardEffect->panel->activeSelf());
    // The reward is shown once per claim, although the entry has a row in two containers.
    ASSERT_EQ(registry->rewardContainer->childCount(), 1);
    GameObject* popup = registry->rewardContainer->GetChild(0)->gameObject();
    // The sprite is found through the entry's itemKey and number: "medals", 1 gives medal.
    EXPECT_EQ(popup->GetComponent<RewardLabelView>()->iconImage->sprite(), medal);
    // Gives the popup's scale animation time to finish at full size.
    runtime->RunFor(1.0, 1.0 / 60.0);
    EXPECT_EQ(popup->transform()->localScale(), Vector3::one());
    EXPECT_EQ(Received(kClaim)[0]["body"], R"({"id":1})");
}

TEST_F(AssetRegistryTest, ClaimingTheLastClaimableEntryTakesTheBadgeDownAndOnlyTheLatestPopupStays) {
    LoadThree();
    for (auto [id, title] : {std::pair{1, "A"}, std::pair{2, "B"}}) {
        Script(kClaim, 200,
               FormatText(R"({"success":true,"entry":{"id":{},"title":"{}","status":1,"claimed":1}})",
                          {std::to_string(id), title}));
        Claim claim;
        RequestClaim(id, claim);
        ASSERT_EQ(claim.successes, 1);
        // After claim 1 entry 2 keeps the badge up, so true is expected; after claim 2 nothing is
        // claimable and it goes down.
        EXPECT_EQ(registry->claimBadge->activeSelf(), id == 1) << id;  // entry 2 is claimable until its own claim
        Step();  // the earlier popup's deferred destroy
    }
    ASSERT_EQ(registry->rewardContainer->childCount(), 1);
    EXPECT_EQ(Ids(registry->records), (std::vector<int>{3, 1, 2}));  // in progress first, then by title
}

TEST_F(AssetRegistryTest, AClaimReloadsTheCollectionGrid) {
    auto* grid = GameObject::Create("grid")->AddComponent<CollectionGrid>();
    grid->busyIndicator = GameObject::Create("busy");
    std::string loadPath = FormatText(api_texts::kCollectionLoadPath, {"1"});
    Script(loadPath, 200, R"({"success":true,"ownedItems":[{"id":70}]})");
    Script(kClaim, 200, R"({"success":true,"entry":{"id":5}})");
    Claim claim;
    RequestClaim(5, claim);  // not in records: still answered
    EXPECT_EQ(claim.successes, 1);
    // The grid loads through a request of its own, which may end after the claim's callback, so it
    // needs a separate wait.
    ASSERT_TRUE(PumpUntil([&] { return grid->ownedItems.size() == 1; }));
    EXPECT_EQ(Received(loadPath).size(), 1u);
}

TEST_F(AssetRegistryTest, RefusedEmptyOrFailedClaimsReachOnErrorAndChangeNothing) {
    LoadThree();
    struct Case {
        int status;
        std::string body;
        std::string expected;
    };
    // A refusal passes on the peer's message. A success without an entry counts as an error and
    // shows the registry's own text, not "ok". An HTTP failure shows the general failure text, not
    // the body.
    for (const Case& c :
         {Case{200, R"({"success":false,"message":"too early"})", "too early"},
          Case{200, R"({"success":true,"message":"ok"})", std::string(texts::kRegistryNoEntryText)},
          Case{500, "down", std::string(texts::kRegistryFailedText)}}) {
        Script(kClaim, c.status, c.body);
        log.Clear();
        Claim claim;
        RequestClaim(2, claim);
        EXPECT_EQ(claim.errors, 1) << c.body;
        EXPECT_EQ(claim.successes, 0);
        EXPECT_EQ(claim.text, c.expected);
        // Entry 2 keeps its place among the claimable ones, so the player can try again.
        EXPECT_EQ(Ids(registry->records), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(registry->rewardContainer->childCount(), 0);
        EXPECT_EQ(log.Errors().size(), 1u) << c.body;
    }
}

TEST_F(AssetRegistryTest, AClaimClickSendsOnceAndTheButtonComesBackOnlyWhenStillClaimable) {
    LoadThree();
    Script(kClaim, 500, "down", 150);
    // The pointer is used again after both claims, so a claim has to update the row in place
    // instead of building a new one.
    auto* row = registry->RowsOf(2)->front()->GetComponent<RegistryItemView>();
    row->claimButton->onClick.Invoke();
    row->claimButton->onClick.Invoke();  // while the first claim runs
    EXPECT_FALSE(row->claimButton->interactable());
    // A click passes through the row, which offers no callback to the test, so its pending state
    // marks the end.
    ASSERT_TRUE(PumpUntil([&] { return !row->claimPending(); }));
    EXPECT_EQ(Received(kClaim).size(), 1u);
    EXPECT_TRUE(row->claimButton->interactable());  // failed: claim again

    Script(kClaim, 200, R"({"success":true,"entry":{"id":2,"title":"B","status":1,"claimed":1}})");
    row->claimButton->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return !row->claimPending(); }));
    EXPECT_FALSE(row->claimButton->interactable());  // claimed: stays off
    // With the listener removed, even a direct Invoke on the event sends no further claim.
    EXPECT_EQ(row->claimButton->onClick.GetListenerCount(), 0);
}

}  // namespace
