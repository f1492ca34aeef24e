/*
 * Checks a dropdown's value, caption and change notifications together, since each way of setting
 * a value or the options has to keep them in step. The fixture wires a caption label and a
 * listener to an empty dropdown, and the tests then fill it and read back what it shows and what
 * the listener recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Dropdown : public testing_support::EngineTest {
protected:
    Dropdown() {
        GameObject* root = GameObject::CreateUI("dropdown");
        dropdown = root->AddComponent<TMP_Dropdown>();
        caption = GameObject::CreateUI("Label", root->transform())->AddComponent<TextMeshProUGUI>();
        dropdown->SetCaptionText(caption);
        dropdown->onValueChanged.AddListener([this](int value) { changes.push_back(value); });
    }
    TMP_Dropdown* dropdown = nullptr;
    TextMeshProUGUI* caption = nullptr;
    // Values passed to onValueChanged, in order; tests clear it before the step they want to look
    // at.
    std::vector<int> changes;
};

TEST_F(Dropdown, ValueIsClampedToTheOptionsAndShownInTheCaption) {
    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    EXPECT_EQ(caption->text(), "Red");
    struct Step {
        int set;
        int value;
        bool notified;
    };
    // Each step starts from the value the last one left. 99 is clamped to 2, the last index, and
    // -5 to 0. Notification depends on the clamped value: -1 also becomes 0, which is already set,
    // so nothing is sent.
    const Step steps[] = {{1, 1, true}, {1, 1, false}, {99, 2, true}, {-5, 0, true}, {-1, 0, false}};
    for (const auto& step : steps) {
        changes.clear();
        dropdown->SetValue(step.set);
        EXPECT_EQ(dropdown->value(), step.value) << step.set;
        EXPECT_EQ(caption->text(), dropdown->options()[static_cast<std::size_t>(step.value)].text);
        EXPECT_EQ(changes, step.notified ? std::vector<int>{step.value} : std::vector<int>{}) << step.set;
    }
    changes.clear();
    // Only the event is skipped; the caption still follows.
    dropdown->SetValueWithoutNotify(2);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Blue");
    EXPECT_TRUE(changes.empty());
}

TEST_F(Dropdown, ClearingAndAddingOptionsRefreshesTheCaption) {
    dropdown->AddOptions(std::vector<std::string>{"A", "B"});
    dropdown->SetValue(1);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    changes.clear();
    dropdown->SetValue(3);  // no options: ignored
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(changes.empty());

    dropdown->AddOptions(std::vector<TMP_Dropdown::OptionData>{{"Solo"}, {"Duo"}});
    EXPECT_EQ(caption->text(), "Solo");
    // Changes the label behind the dropdown's back; the refresh writes the text of the selected
    // option over it.
    caption->SetText("edited");
    dropdown->RefreshShownValue();
    EXPECT_EQ(caption->text(), "Solo");
}

// The copy has its own options and its own label, found among its copied children, but its options
// point at the same sprite as the original's.
TEST_F(Dropdown, InstantiateCopiesOptionsWithTheirImages) {
    auto* texture = Object::Create<Texture2D>(4, 4);
    Sprite* icon = Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    dropdown->SetOptions({{"Plain"}, {"With icon", icon}});
    dropdown->SetValueWithoutNotify(1);

    auto* copy = Instantiate(dropdown->gameObject())->GetComponent<TMP_Dropdown>();
    ASSERT_NE(copy, nullptr);
    // Stops here if the options were not copied, as the lines below index into them.
    ASSERT_EQ(copy->options().size(), 2u);
    EXPECT_EQ(copy->options()[1].text, "With icon");
    EXPECT_EQ(copy->options()[1].image.Get(), icon);
    EXPECT_EQ(copy->options()[0].image.Get(), nullptr);
    EXPECT_EQ(copy->value(), 1);
    ASSERT_NE(copy->captionText(), nullptr);
    EXPECT_NE(copy->captionText(), caption);
    Step();  // Start refreshes the copy's caption
    EXPECT_EQ(copy->captionText()->text(), "With icon");
}

}  // namespace
