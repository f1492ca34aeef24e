// The ranking panel as the entry scene wires it: the open button, the tab strip with its expandable tabs,
// and the pooled lists, with the category requests answered by the HTTP test peer.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiService.h"
#include "api/SignInSummaryRecords.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/ThemeCatalog.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EntrySceneFixture.h"
#include "support/Peer.h"
#include "ui/panels/ExpandableTab.h"
#include "ui/lists/ItemSpawner.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/rows/RankedEntryRow.h"
#include "ui/images/RemoteImageView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Takes the spawner, tabs and slots as the entry scene has wired them and adds only the category
// replies. A failure here while the hand-wired tests pass therefore points to the scene's wiring.
class RankingInEntryScene : public testing_support::EntrySceneFixture {
protected:
    // The peer is started once for the whole suite. Each test resets it in the constructor and
    // then scripts its own replies.
    static void SetUpTestSuite() { peer.Start(); }
    static void TearDownTestSuite() {
        peer.Stop();
    }

    RankingInEntryScene() {
        peer->Post("/http/reset");
        ApiService::SetBaseAddress(peer->HttpUrl());
        // Category 0 answers with 3 rows, category 1 with 4 and category 2 with 5, so the row
        // count alone tells which category is on show. Only the first list is sent. The counts
        // fall from 100, so "k1-0" is the top row of category 1.
        for (int key = 0; key < 3; ++key) {
            Json reply = {{"success", true}, {"firstList", Json::array()}};
            for (int i = 0; i < 3 + key; ++i)
                reply["firstList"].push_back(
                    {{"name", "k" + std::to_string(key) + "-" + std::to_string(i)}, {"count", 100 - i}});
            peer->Post("/http/script", {{"path", "/" + std::string(texts::kRankingPathPrefix) +
                                                     std::string(texts::kRankingCategoryKeys[key])},
                                        {"status", 200},
                                        {"body", Dump(reply)}});
        }
        // May be null if the scene has no spawner. ASSERT macros cannot be used in a constructor,
        // so each test checks it first.
        spawner = ItemSpawner::Instance();
    }

    Transform* List(int i) const { return spawner->rowContainers[static_cast<std::size_t>(i)].Get(); }
    // The list must have at least one row, as front() on an empty vector is undefined. Callers
    // wait for the row count first.
    std::string FirstName() const {
        return List(0)->children().front()->gameObject()->GetComponent<RankedEntryRow>()->nameText->text();
    }
    ExpandableTab* Tab(int i) const { return spawner->tabButtons[static_cast<std::size_t>(i)].Get(); }

    // Static because the suite's set-up and tear-down are static functions and all its tests share
    // one peer.
    static inline engine::test::SuitePeer peer;
    ItemSpawner* spawner = nullptr;
};

TEST_F(RankingInEntryScene, OpeningShowsTheFirstCategoryAndATabShowsItsOwn) {
    ASSERT_NE(spawner, nullptr);
    // Loading the scene must not have logged a warning before the panel is touched.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    ASSERT_EQ(spawner->tabButtons.size(), 3u);
    EXPECT_FALSE(spawner->rankingPanel->activeSelf());

    spawner->OpenRankingPanel();
    EXPECT_TRUE(spawner->rankingPanel->activeSelf());
    EXPECT_EQ(spawner->busyOverlay->PrimaryCount(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return List(0)->children().size() == 3; }));
    EXPECT_EQ(FirstName(), "k0-0");

    // The second tab of the strip, clicked as the player would: it moves to the chosen place, widens, and its
    // category's rows replace the first one's.
    Button* second = Tab(1)->GetComponent<Button>();
    // Invoke runs the listeners that the scene attached to the button, so this one call has to
    // cause the move, the widening and the category request.
    second->onClick.Invoke();
    EXPECT_EQ(Tab(1)->transform()->parent(), spawner->selectedTabParent.Get());
    EXPECT_EQ(Tab(0)->transform()->parent(), spawner->normalTabParent.Get());
    // The first category has three rows, so a count of four can only come from the second one's
    // reply.
    ASSERT_TRUE(PumpUntil([&] { return List(0)->children().size() == 4; }));
    EXPECT_EQ(FirstName(), "k1-0");
    // The parents changed within the click, but the widths are animated. 0.3 s is longer than the
    // animation, so both tabs have reached their final widths of 280 and 86.
    runtime->RunFor(0.3, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(Tab(1)->rect()->sizeDelta().x, 280.0f);
    EXPECT_FLOAT_EQ(Tab(0)->rect()->sizeDelta().x, 86.0f);
    // Three rows were returned to the pool and four were needed, so all three came back out and
    // one more was created.
    EXPECT_EQ(spawner->rowPool(0).size(), 0u);  // the three earlier rows were reused first

    spawner->CloseRankingPanel();
    runtime->RunFor(0.4, 1.0 / 60.0);
    EXPECT_FALSE(spawner->rankingPanel->activeSelf());
    EXPECT_EQ(spawner->busyOverlay->PrimaryCount(), 0u);
    // The rows ask for their pictures, and the test has no picture host; nothing else may fail.
    for (const LogEntry& e : log.Errors())
        EXPECT_NE(e.text.rfind("Picture cache: download failed", 0), std::string::npos) << e.text;
}

TEST_F(RankingInEntryScene, TheSignInSummaryFillsTheWiredSlots) {
    ASSERT_NE(spawner, nullptr);
    SummaryRecord summary;
    ASSERT_TRUE(FromJson(Parse(R"({"pictureEntries": [{"id": 4, "value": 1500, "name": "Ann",
                                                        "pictureName": "ann.png", "pictureOption": 2}],
                                   "keyEntries": [{"key": "ashvale", "value": 12}]})"),
                         summary)
                    .ok());
    // This is static state that an earlier test may have changed. The label checked at the end
    // depends on it: with kind 0 it shows the text for no item.
    PlayerStore::currentItemKind = 0;
    spawner->FillItems(summary);
    // The at() calls throw if the scene lacks a slot or a text, so a gap in the wiring fails the
    // test instead of reading past the end.
    const PictureSlotGroup& slot = spawner->pictureSlots.at(0);
    EXPECT_EQ(slot.nameTexts.at(0)->text(), "Ann");
    // The expected text comes from the shared formatter, so the check follows any change of number
    // format. The display text of the key is compared in the same way below.
    EXPECT_EQ(slot.valueTexts.at(0)->text(), ThemeCatalog::NumberFormat.Format(1500));
    ASSERT_EQ(slot.pictureViews.size(), 1u);
    EXPECT_EQ(slot.pictureViews[0]->requestedName(), "ann.png");
    // The view must use the scene's one cache instance, not a cache of its own.
    EXPECT_EQ(slot.pictureViews[0]->cache.Get(), RemoteImageCache::Instance());
    EXPECT_EQ(spawner->entryButtons.at(0)->onClick.GetListenerCount(), 1);
    EXPECT_EQ(spawner->keySlots.at(0).displayTexts.at(0)->text(), ThemeCatalog::MapDisplayText("ashvale"));
    EXPECT_EQ(spawner->itemKindLabel->text(), texts::kSummaryNoItem);
}

}  // namespace
