// The reward label (icon by kind, amount) and the category tab item (lines or alternate part by state).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"
#include "ui/rewards/RewardLabelView.h"
#include "ui/rewards/TabItemView.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Builds a new texture and sprite on each call, because the tests compare sprites by pointer and
// two kinds sharing one object could not be told apart.
Sprite* MakeSprite() {
    auto* texture = Object::Create<Texture2D>(2, 2);
    return Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f));
}

class RewardLabel : public testing_support::EngineTest {
protected:
    // Builds the label by hand with one sprite per entry of kRewardKinds, in the same order, so
    // index i means the same kind in kRewardKinds, rewardSprites and sprites.
    RewardLabel() {
        auto* root = GameObject::CreateUI("Reward");
        view = root->AddComponent<RewardLabelView>();
        view->amountText = GameObject::CreateUI("Amount", root->transform())->AddComponent<TextMeshProUGUI>();
        view->iconImage = GameObject::CreateUI("Icon", root->transform())->AddComponent<Image>();
        for (std::size_t i = 0; i < std::size(texts::kRewardKinds); ++i) {
            sprites.push_back(MakeSprite());
            view->rewardSprites.emplace_back(sprites.back());
        }
        // This sprite is on the image but not in rewardSprites. Finding it there after SetData
        // therefore shows that no kind's sprite was applied.
        start = MakeSprite();
        view->iconImage->SetSprite(start);
    }
    RewardLabelView* view = nullptr;
    std::vector<Sprite*> sprites;
    Sprite* start = nullptr;
};

TEST_F(RewardLabel, EachKindShowsItsOwnSpriteAndTheAmount) {
    for (std::size_t i = 0; i < std::size(texts::kRewardKinds); ++i) {
        // The amounts 5, 105, 205 and so on differ per kind, so a text left over from the previous
        // pass would fail the comparison.
        view->SetData(RewardEntry{std::string(texts::kRewardKinds[i]), static_cast<int>(i) * 100 + 5});
        EXPECT_EQ(view->iconImage->sprite(), sprites[i]) << texts::kRewardKinds[i];
        EXPECT_EQ(view->amountText->text(), std::to_string(i * 100 + 5));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RewardLabel, AnUnknownKindKeepsTheIconAndShowsTheAmount) {
    // Exact comparison: another case, a stray space or the spent counter's key match nothing.
    for (const char* kind : {"COINS", "coins ", "quantity", ""}) {
        // A negative amount is printed as it is, and it is set even though the kind matches
        // nothing: the icon and the amount do not depend on each other.
        view->SetData(RewardEntry{kind, -3});
        EXPECT_EQ(view->iconImage->sprite(), start) << kind;
        EXPECT_EQ(view->amountText->text(), "-3");
    }
}

TEST_F(RewardLabel, AMissingSpriteOrPartWarnsAndKeepsTheRest) {
    // Only the sprites at index 0 and 1 remain, while the kind at index 5 is still a known one.
    // This is the case of a valid kind whose sprite is absent, and it needs kRewardKinds to hold
    // at least six entries.
    view->rewardSprites.resize(2);
    view->SetData(RewardEntry{std::string(texts::kRewardKinds[5]), 7});
    EXPECT_EQ(view->iconImage->sprite(), start);
    EXPECT_EQ(view->amountText->text(), "7");
    EXPECT_TRUE(log.Contains("no sprite for reward kind"));

    // With no amount text the icon must still change. Index 0 survived the resize above, so its
    // sprite is the expected one.
    view->amountText = nullptr;
    view->SetData(RewardEntry{std::string(texts::kRewardKinds[0]), 9});
    EXPECT_EQ(view->iconImage->sprite(), sprites[0]);
    EXPECT_TRUE(log.Contains(std::string(texts::kRewardLabelNoText)));
}

TEST_F(RewardLabel, SetIconShowsAnySprite) {
    Sprite* own = MakeSprite();
    view->SetIcon(own);
    EXPECT_EQ(view->iconImage->sprite(), own);
    // Without an image there is nothing to show the sprite on, so the call must come back with a
    // logged message instead of dereferencing the null part.
    view->iconImage = nullptr;
    view->SetIcon(own);
    EXPECT_TRUE(log.Contains(std::string(texts::kRewardLabelNoImage)));
}

class TabItem : public testing_support::EngineTest {
protected:
    TabItem() {
        auto* root = GameObject::CreateUI("Entry");
        view = root->AddComponent<TabItemView>();
        view->firstText = GameObject::CreateUI("First", root->transform())->AddComponent<TextMeshProUGUI>();
        view->secondText = GameObject::CreateUI("Second", root->transform())->AddComponent<TextMeshProUGUI>();
        view->titleText = GameObject::CreateUI("Title", root->transform())->AddComponent<TextMeshProUGUI>();
        alternate = GameObject::CreateUI("Alternate", root->transform());
        view->alternatePart = alternate->AddComponent<Image>();
    }
    // True only while both lines are on; a single hidden line already makes it false.
    bool LinesShown() const {
        return view->firstText->gameObject()->activeSelf() && view->secondText->gameObject()->activeSelf();
    }
    TabItemView* view = nullptr;
    GameObject* alternate = nullptr;
};

// One view goes through all the cases in turn, so the order matters: the shown state comes first
// and again after two other states, which checks that the view switches back as well as away.
TEST_F(TabItem, TheShownStateShowsTheLinesAndOtherStatesTheAlternatePart) {
    struct Case {
        std::string state;
        bool lines;
    };
    const std::string shown(texts::kTabEntryShownState);
    std::string upper = shown;
    // The cast to unsigned char is required because toupper is undefined for negative char values.
    // The upper-case copy and the trailing space below check that the state is compared exactly.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Case& c : {Case{shown, true}, Case{upper, false}, Case{"", false}, Case{shown, true},
                          Case{shown + " ", false}}) {
        view->SetState(TabEntryRecord{"Title <b>", "first", "second", c.state});
        EXPECT_EQ(LinesShown(), c.lines) << c.state;
        EXPECT_EQ(alternate->activeSelf(), !c.lines) << c.state;
        EXPECT_EQ(view->titleText->text(), "Title <b>");
        // With rich text off, the "<b>" in the title is displayed as typed instead of being read
        // as a tag.
        EXPECT_FALSE(view->titleText->richText());
        EXPECT_EQ(view->firstText->text(), "first");
        EXPECT_EQ(view->secondText->text(), "second");
    }
}

TEST_F(TabItem, AMissingPartWarnsOnceAndTheRestIsSet) {
    view->alternatePart = nullptr;
    view->SetState(TabEntryRecord{"t", "a", "b", "other"});
    EXPECT_FALSE(LinesShown());
    EXPECT_EQ(view->titleText->text(), "t");
    // Counts entries of every level, so the missing part may produce one line in total and nothing
    // beside it.
    EXPECT_EQ(log.Entries().size(), 1u);
}

}  // namespace
