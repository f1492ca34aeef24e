// The registry row's setup: progress fill and label from goal and fallback goal, the pictures from the
// registry's sprite index, and the claim button by status.
#include <gtest/gtest.h>

#include <string>

#include "api/ApiReplyRecords.h"
#include "core/AssetRegistry.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"
#include "support/RegistryRowFixture.h"
#include "ui/collection/RegistryItemView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// A new sprite on every call, so that comparing pointers tells the pictures apart.
Sprite* MakeSprite() {
    return Sprite::Create(Object::Create<Texture2D>(1, 1), Rect(0, 0, 1, 1), {0.5f, 0.5f});
}

// Tests rely on the fixed values: id 9 is read back after a null setup, the title carries tags,
// and "medals" with number 2 picks the pictures.
RegistryEntry Entry(int progress, int goal, int altGoal, int status = 0, int claimed = 0) {
    RegistryEntry entry;
    entry.id = 9;
    entry.progress = progress;
    entry.goal = goal;
    entry.altGoal = altGoal;
    entry.status = status;
    entry.claimed = claimed;
    entry.title = "<i>Title</i>";
    entry.itemKey = "medals";
    entry.number = 2;
    return entry;
}

// Builds the expected label with the view's own format and number text, so it checks which two
// numbers are shown and not how they look. The literal "12,345 / 20,000" below does that.
std::string Of(int progress, int target) {
    return FormatText(texts::kRegistryProgressFormat,
                      {RegistryItemView::NumberText(progress), RegistryItemView::NumberText(target)});
}

class RegistryItemViewTest : public testing_support::EngineTest {
protected:
    // The index is static and outlives a test, so it is emptied both before and after each one.
    RegistryItemViewTest() {
        AssetRegistry::ClearIndex();
        view = testing_support::MakeRegistryRow(nullptr);
    }
    ~RegistryItemViewTest() override { AssetRegistry::ClearIndex(); }

    RegistryItemView* view = nullptr;
};

TEST_F(RegistryItemViewTest, FillAndLabelFollowTheGoalOrItsFallback) {
    struct Case {
        RegistryEntry entry;
        float fill;
        std::string label;
    };
    const std::string done(texts::kRegistryDoneLabel);
    // A goal of 0 hands over to the fallback: 5 of 10 fills 0.5. With neither, 3 counts as done
    // and 0 shows a bare "0". A set goal wins over the fallback, so 15 is measured against 10 and
    // not 99. The fill is held between 0 and 1 while the label keeps 15 or -4. A claimed entry
    // reads as done, yet its fill stays at 0.2.
    for (const Case& c : {Case{Entry(5, 0, 10), 0.5f, Of(5, 10)}, Case{Entry(3, 0, 0), 1.0f, done},
                          Case{Entry(0, 0, 0), 0.0f, "0"}, Case{Entry(15, 10, 99), 1.0f, Of(15, 10)},
                          Case{Entry(-4, 8, 0), 0.0f, Of(-4, 8)},
                          Case{Entry(12345, 20000, 0), 12345.0f / 20000, "12,345 / 20,000"},
                          Case{Entry(2, 10, 0, 1, 1), 0.2f, done}, Case{Entry(0, 10, 0, 0, 1), 0.0f, done}}) {
        view->Setup(&c.entry);
        EXPECT_FLOAT_EQ(view->progressFill->fillAmount(), c.fill) << c.label;
        EXPECT_EQ(view->progressLabel->text(), c.label);
    }
    EXPECT_EQ(view->titleText->text(), "<i>Title</i>");
    // With rich text off the tags in the title appear as plain characters.
    EXPECT_FALSE(view->titleText->richText());
}

TEST_F(RegistryItemViewTest, PicturesComeFromTheIndexAndTheLastNumberHasNoNext) {
    Sprite* two = MakeSprite();
    Sprite* three = MakeSprite();
    AssetRegistry::BuildIndex({SequenceGroup{"medals", {{1, MakeSprite()}, {2, two}, {3, three}}}});
    RegistryEntry entry = Entry(1, 5, 0);
    view->Setup(&entry);
    EXPECT_EQ(view->currentImage->sprite(), two);
    EXPECT_EQ(view->nextImage->sprite(), three);
    // The same view is set up again, so the next picture left from number 2 has to be cleared, not
    // merely left unset.
    entry.number = 3;
    view->Setup(&entry);
    EXPECT_EQ(view->currentImage->sprite(), three);
    EXPECT_EQ(view->nextImage->sprite(), nullptr);
    EXPECT_EQ(view->nextSprite.Get(), nullptr);
    entry.itemKey = "unknown";
    view->Setup(&entry);
    EXPECT_EQ(view->currentImage->sprite(), nullptr);
}

TEST_F(RegistryItemViewTest, TheClaimButtonFollowsTheStatus) {
    struct Case {
        int status;
        int claimed;
        bool interactable;
        bool marker;
        int listeners;
    };
    // The first case comes back at the end to show that the button recovers after being off, and
    // it leaves the marker on for the check after the loop. Status 2 expects no marker only
    // because the case before it switched the marker off.
    for (Case c : {Case{1, 0, true, true, 1}, Case{0, 0, false, false, 0}, Case{1, 1, false, false, 0},
                   Case{2, 0, false, false, 0}, Case{1, 0, true, true, 1}}) {
        RegistryEntry entry = Entry(1, 5, 0, c.status, c.claimed);
        view->Setup(&entry);
        view->Setup(&entry);  // set up twice: still one claim listener at most
        EXPECT_EQ(view->claimButton->interactable(), c.interactable) << c.status << c.claimed;
        EXPECT_EQ(view->claimMarker->activeSelf(), c.marker) << c.status << c.claimed;
        EXPECT_EQ(view->claimButton->onClick.GetListenerCount(), c.listeners) << c.status << c.claimed;
    }
    // Any other combination leaves the marker as it was.
    RegistryEntry other = Entry(1, 5, 0, 2, 0);
    view->Setup(&other);
    EXPECT_TRUE(view->claimMarker->activeSelf());
    // A null entry changes nothing: the view keeps id 9 from the setup before.
    view->Setup(nullptr);
    EXPECT_EQ(view->entryId(), 9);
}

}  // namespace
