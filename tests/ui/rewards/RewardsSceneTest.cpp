// The quantity popup and the reward sequence as the entry scene ships them: the popup opens from its button
// above the loading overlay it holds, its reveal fills the shipped reward labels, the claim adds to the
// scene's counters and the close button stays reachable over the result; the sequence types its lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CuePopup.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/UserDataRecord.h"
#include "engine/media/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"
#include "ui/rewards/QuantityPopup.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/rewards/RewardSequence.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Screen points of the popup's buttons: the canvas centre plus their anchored positions.
constexpr Vector2 kOpen{960 + 620, 540 - 460};
constexpr Vector2 kPlus{960 + 100, 540};
constexpr Vector2 kClaim{960, 540 - 220};
constexpr Vector2 kClose{960 + 260, 540 + 200};

// Runs against the shipped entry scene, so the references checked below come from the scene and
// its prefabs and not from the test.
class RewardsInEntryScene : public testing_support::EntrySceneFixture {
protected:
    // The counters are shared static state. A new object per test makes them start at zero, and
    // the destructor drops it so that the next test does not inherit the amounts.
    RewardsInEntryScene() { PlayerStore::prices = std::make_shared<PlayerCounters>(); }
    ~RewardsInEntryScene() override { PlayerStore::prices.reset(); }
    // Goes through the event system by screen position, so a button covered by something else
    // would not receive the click.
    static void Click(Vector2 at) { EventSystem::current()->Click(at); }
    LoadingOverlay* Overlay() const { return FindObjectOfType<LoadingOverlay>(); }
};

TEST_F(RewardsInEntryScene, TheQuantityPopupOpensRevealsClaimsAndClosesThroughItsButtons) {
    // Checked before any input: loading the scene must not warn by itself.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    auto* popup = FindObjectOfType<QuantityPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->countersOwner && popup->busyOverlay && popup->claimButton && popup->quantityText &&
                popup->resultObject && popup->firstPrefab && popup->firstContainer &&
                popup->rewardItemPrefab && popup->rewardContainer && popup->cuePopup);

    Click(kOpen);
    EXPECT_TRUE(popup->panel->activeSelf());
    // Opening the popup takes one primary hold on the loading overlay, and closing it has to give
    // that hold back.
    EXPECT_EQ(Overlay()->PrimaryCount(), 1u);
    runtime->RunFor(0.8);
    Click(kPlus);  // above the overlay the popup holds
    EXPECT_EQ(popup->quantityText->text(), "2");

    const std::string coins(core_texts::kNamedCounterKey9);
    const std::string helper1(core_texts::kNamedCounterKey1);
    // The reveal is started directly with two made-up rewards, so this test needs no answer from a
    // service to reach the result page.
    popup->StartCoroutine(popup->RevealRewardsRoutine("rare", {{coins, 5}, {helper1, 2}}));
    EXPECT_TRUE(popup->resultObject->activeSelf());
    ASSERT_EQ(popup->firstContainer->childCount(), 1);
    // The rarity name passed to the routine is also the name of the animator flag it sets on the
    // first item.
    EXPECT_TRUE(popup->firstContainer->GetChild(0)->GetComponent<Animator>()->GetBool("rare"));
    // The labels come with a delay, so they are counted after 2.5 s, when both must be there.
    runtime->RunFor(2.5);
    ASSERT_EQ(popup->rewardContainer->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* label = popup->rewardContainer->GetChild(i)->GetComponent<RewardLabelView>();
        ASSERT_NE(label, nullptr);
        // Coins use sprite 0 and the first helper sprite 1, so here the loop index is also the
        // sprite index. The null check that follows is needed because two unset sprites would
        // compare equal.
        EXPECT_EQ(label->iconImage->sprite(), label->rewardSprites.at(static_cast<std::size_t>(i)).Get());
        EXPECT_NE(label->iconImage->sprite(), nullptr);
    }
    EXPECT_EQ(popup->rewardContainer->GetChild(0)->GetComponent<RewardLabelView>()->amountText->text(), "5");

    Click(kClaim);
    // The counters started at zero, so the values are the revealed amounts themselves: nothing is
    // added before the claim and nothing twice.
    EXPECT_EQ(PlayerStore::prices->balance, 5);
    EXPECT_EQ(PlayerStore::prices->helper1Count, 2);

    Click(kClose);  // drawn over the result page
    // The hold on the overlay is released by the click itself, while the panel is checked only 0.8
    // s later.
    EXPECT_EQ(Overlay()->PrimaryCount(), 0u);
    runtime->RunFor(0.8);
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardsInEntryScene, TheRewardSequenceRevealsAStepAndGivesTheContinueButtonBack) {
    RewardSequence* sequence = RewardSequence::Instance();
    ASSERT_NE(sequence, nullptr);
    // Stops the test here if the scene leaves a part unset, since the lines below dereference
    // these parts.
    ASSERT_TRUE(sequence->continueButton && sequence->stepMarker && sequence->revealRoot &&
                sequence->firstGroup && sequence->secondGroup && sequence->kindIcon && sequence->kindPicture);
    sequence->currentReward = RewardRecord{2, {{"ab", "cd"}, {"Found it", "Keep it"}}};
    // Step 1 picks the second entry and shows the marker with alpha 0; kind 2 picks index 1 of the
    // icons and pictures.
    sequence->step = 1;
    sequence->StartReveal(true);
    EXPECT_FALSE(sequence->continueButton->gameObject()->activeSelf());
    EXPECT_EQ(sequence->kindIcon->sprite(), sequence->kindIcons.at(1).Get());
    EXPECT_EQ(sequence->kindPicture->sprite(), sequence->kindPictures.at(1).Get());
    EXPECT_TRUE(sequence->stepMarker->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sequence->stepMarker->color().a, 0.0f);
    // The limit of 3 s has to cover the wait, the fade-in and the typing of both lines.
    ASSERT_TRUE(runtime->RunUntil([&] { return sequence->continueButton->gameObject()->activeSelf(); }, 3.0));
    EXPECT_TRUE(sequence->continueButton->interactable());
    EXPECT_EQ(sequence->firstLine->text(), "Found it");
    EXPECT_EQ(sequence->secondLine->text(), "Keep it");
    EXPECT_FLOAT_EQ(sequence->firstGroup->alpha(), 1.0f);
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace
