// The profile panel on the shipped home panel (level labels, the bar's fill, the counter labels) and the
// small callbacks the result and profile screens hand to the picture loader and to tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/LevelProgression.h"
#include "core/NamedCounters.h"
#include "core/TextFormat.h"
#include "core/UserDataRecord.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EntrySceneFixture.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::online_texts;

namespace {

// Works on the controller found in the loaded entry scene. The search can come back empty, so the
// tests that use the pointer assert it first. The log is cleared after loading, so warnings from
// the scene's own start are not counted.
class ControllerProfile : public testing_support::EntrySceneFixture {
protected:
    ControllerProfile() {
        controller = FindObjectOfType<OnlineGameController>();
        log.Clear();
    }
    // The text component sits on a child of the label object, hence the second Find. The level
    // panel must contain both, as the result of each step is used directly.
    std::string LevelText(std::string_view label) const {
        return controller->levelPanel->transform()
            ->Find(label)
            ->Find(texts::kLevelLabelText)
            ->GetComponent<TextMeshProUGUI>()
            ->text();
    }
    float Fill() const {
        return controller->levelPanel->transform()
            ->Find(texts::kLevelBar)
            ->Find(texts::kLevelBarFill)
            ->GetComponent<Image>()
            ->fillAmount();
    }

    // Warnings of the profile panel itself (the picture views and the sign-up form have their own).
    int ProfileWarnings() const {
        // Matches the complete formatted message for the name "Ana", so a record with another
        // player name would not be counted.
        int count = 0;
        for (const LogEntry& entry : log.Entries(LogLevel::Warning))
            if (entry.text.find(FormatText(texts::kProfileNoCounters, {"Ana"})) != std::string::npos) ++count;
        return count;
    }

    OnlineGameController* controller = nullptr;
};

TEST_F(ControllerProfile, TheBarFillsInsideTheLevelAndTheLabelsShowTheLevelAndTheNext) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->levelPanel.Get(), nullptr);
    constexpr int kLevel = 3;
    // Level 3 runs from its own cumulative threshold to that of level 4, and the fill is the share
    // of that span already covered. Halfway between the two gives 0.5; 500 below the base would be
    // negative and is held at 0, and 5000 past the next threshold is held at 1.
    const float base = static_cast<float>(LevelProgression::GetCumulativeXp(kLevel));
    const float next = static_cast<float>(LevelProgression::GetCumulativeXp(kLevel + 1));
    const struct {
        const char* name;
        float xp;
        float fill;
    } cases[] = {
        {"below the base", base - 500, 0.0f},
        {"at the base", base, 0.0f},
        {"halfway", (base + next) / 2, 0.5f},
        {"at the next threshold", next, 1.0f},
        {"past it", next + 5000, 1.0f},
    };
    UserDataRecord user;
    user.playerName = "Ana";
    user.level = kLevel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.xp = c.xp;
        controller->UpdateProfilePanel(user);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        // The labels follow the record's level, not its experience: even with the experience past
        // the next threshold they still read 3 and 4.
        EXPECT_EQ(LevelText(texts::kLevelLabel), "3");
        EXPECT_EQ(LevelText(texts::kNextLevelLabel), "4");
    }
    EXPECT_EQ(controller->nameHolder->GetComponent<TextMeshProUGUI>()->text(), "Ana");
    // Where the two thresholds meet, and for an experience that is no number, the bar stays empty.
    EXPECT_EQ(OnlineGameController::LevelFill(LevelProgression::kMaxLevel + 1, 1e9f), 0.0f);
    EXPECT_EQ(OnlineGameController::LevelFill(kLevel, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_F(ControllerProfile, CountersShowFromTheRecordAndAMissingRecordKeepsTheLabels) {
    ASSERT_NE(controller, nullptr);
    auto* first = GameObject::CreateUI("first")->AddComponent<TextMeshProUGUI>();
    auto* balance = GameObject::CreateUI("balance")->AddComponent<TextMeshProUGUI>();
    auto* profile = GameObject::CreateUI("profile")->AddComponent<TextMeshProUGUI>();
    first->SetText("keep");
    // The scene's label lists are replaced by one label each, so the test sees exactly which
    // counter reaches which list.
    controller->counterLabels1 = {first};
    controller->counterLabels12 = {balance};
    controller->counterLabels9 = {profile};
    UserDataRecord user;
    user.playerName = "Ana";
    // The record has no counters yet. The label must keep its old text instead of dropping to
    // zero, and one warning names the player.
    controller->UpdateProfilePanel(user);
    EXPECT_EQ(first->text(), "keep");
    EXPECT_EQ(ProfileWarnings(), 1);

    // Three different values make a mix-up visible: 4 belongs in list 1, 250 in list 12 and 9 in
    // list 9.
    user.prices = std::make_shared<PlayerCounters>();
    user.prices->helper1Count = 4;
    user.prices->balance = 250;
    user.prices->profileCount1 = 9;
    log.Clear();
    controller->UpdateProfilePanel(user);
    EXPECT_EQ(first->text(), "4");
    EXPECT_EQ(balance->text(), "250");
    EXPECT_EQ(profile->text(), "9");
    EXPECT_EQ(ProfileWarnings(), 0);
}

TEST_F(ControllerProfile, PictureCallbacksPutTheSpriteOrNameTheMissingPicture) {
    using Callback = void (*)(Image*, Texture2D*, std::string_view);
    // A revealing callback activates the object and raises the image's alpha to 1; the other two
    // set the sprite and leave both alone. The logs column marks the one callback that also writes
    // an info line.
    const struct {
        const char* name;
        Callback callback;
        bool reveals;
        bool logs;
    } callbacks[] = {
        {"with reveal", &OnlineGameController::ShowPictureWithReveal, true, false},
        {"plain", &OnlineGameController::ShowPlainPicture, false, false},
        {"named", &OnlineGameController::ShowNamedPicture, false, true},
    };
    // The width of 4 is checked on the sprite later, which ties the sprite to this texture.
    Texture2D* texture = Object::Create<Texture2D>(4, 2);
    for (const auto& c : callbacks) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::CreateUI("picture");
        object->SetActive(false);
        auto* image = object->AddComponent<Image>();
        // Inactive and fully transparent is the starting point, so both effects of a reveal can be
        // told from doing nothing.
        image->SetColor({1, 1, 1, 0});
        log.Clear();
        // A null texture stands for a picture that could not be loaded: no sprite is set and the
        // single warning carries the file name.
        c.callback(image, nullptr, "pic.png");
        EXPECT_EQ(image->sprite(), nullptr);
        ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
        EXPECT_NE(log.Entries(LogLevel::Warning)[0].text.find("pic.png"), std::string::npos);

        log.Clear();
        c.callback(image, texture, "pic.png");
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->rect().width, 4.0f);
        EXPECT_EQ(object->activeSelf(), c.reveals);
        EXPECT_EQ(image->color().a, c.reveals ? 1.0f : 0.0f);
        EXPECT_EQ(log.Entries(LogLevel::Info).size(), c.logs ? 1u : 0u);
        EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    }
}

TEST_F(ControllerProfile, TheDelayedCloseSlidesThePanelOutAndHidesIt) {
    GameObject* panel = GameObject::CreateUI("panel");
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    rect->SetAnchoredPosition({10, 20});
    OnlineGameController::CloseAfterDelay(panel, 1.0f);
    // At 0.9 of the 1.0 second delay nothing has moved. The next run ends at 1.9 seconds, when the
    // slide has added 1000 to the starting x of 10 and the panel is off.
    runtime->RunFor(0.9);
    EXPECT_EQ(rect->anchoredPosition().x, 10.0f);
    runtime->RunFor(1.0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1010.0f);
    // The alpha stands at 1 once the panel is hidden, so activating it again shows it fully
    // opaque.
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha(), 1.0f);

    GameObject* target = GameObject::CreateUI("target");
    GameObject* child = GameObject::CreateUI("Mark", target->transform());
    // The child is looked up by name under the target and is switched off when the short tween
    // ends.
    OnlineGameController::FadeAndShift(target, "Mark");
    runtime->RunFor(0.4);
    EXPECT_FALSE(child->activeSelf());
}

// Only a whole number, or text that is entirely one, counts as an id. 12.5 would become 12 if it
// were merely cut off, and "12x" would if the parse stopped at the letter; both must fail. A reply
// with no id, a null id or no object at all is a plain mismatch and must not throw.
TEST_F(ControllerProfile, TheReplyIdTestReadsANumberOrItsDecimalText) {
    const struct {
        Json reply;
        bool matches;
    } cases[] = {
        {Json{{"id", 12}}, true},   {Json{{"id", "12"}}, true},   {Json{{"id", 13}}, false},
        {Json{{"id", "12x"}}, false}, {Json{{"id", 12.5}}, false}, {Json::object(), false},
        {Json::array(), false},      {Json{{"id", nullptr}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(OnlineGameController::ReplyHasId(c.reply, 12), c.matches) << c.reply.dump();
}

}  // namespace
