/*
 * Checks the turn banners and the mode markers on a controller wired by hand, without a scene. The
 * first fixture builds the sound manager, both banner cards, the backdrop and the timer, and the
 * marker fixture extends it with two markers and a fill. Tests call the controller's methods
 * directly, let the runtime play the animations where an end value matters, and read colours,
 * active states, played cues and log counts. Most cases run in a loop on the same objects, so
 * state left by one pass has to be reset before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/ThemeCatalog.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "support/EngineTest.h"
#include "ui/timers/CountdownFill.h"
#include "ui/timers/TimedToggle.h"

using namespace engine;
using namespace mossgrove;
namespace texts = online_texts;

namespace {

// Seconds per simulated frame, small enough for the short banner and marker animations to pass
// through several frames.
constexpr double kFrame = 0.05;

// A null parent gives a root object. The object is created first and then switched on or off, so
// components added later to an inactive one join it while it is off.
GameObject* Child(GameObject* parent, std::string_view name, bool active = true) {
    GameObject* child = GameObject::CreateUI(std::string(name), parent ? parent->transform() : nullptr);
    child->SetActive(active);
    return child;
}

// A controller with its sound manager, the turn banner with both cards, the backdrop and the banner timer.
class TurnBanners : public testing_support::EngineTest {
protected:
    TurnBanners() {
        // Kept inactive until its cues are in the list, so that the manager is switched on with
        // its entries complete.
        GameObject* sound = Child(nullptr, "sound", false);
        audio = sound->AddComponent<AudioManager>();
        // The clips are named after their cue numbers, so the play log shows which cue was asked
        // for: 10 for the waiting banner and 20 for a player's.
        for (int cue : {2, 10, 20})
            audio->entries.push_back({cue, Object::Create<AudioClip>("cue-" + std::to_string(cue), 1.0f)});
        sound->SetActive(true);
        controller = Child(nullptr, "controller")->AddComponent<OnlineGameController>();
        controller->audio = audio;

        // Banner and waiting card start hidden and the player card shown, so the waiting banner
        // has to change all three.
        controller->turnBanner = Child(nullptr, "banner", false);
        waiting = Child(controller->turnBanner.Get(), texts::kBannerWaitCard, false);
        icon = Child(waiting, texts::kBannerWaitIcon)->AddComponent<Image>();
        player = Child(controller->turnBanner.Get(), texts::kBannerPlayerCard);
        name = Child(player, texts::kBannerPlayerName)->AddComponent<TextMeshProUGUI>();
        frame = Child(player, texts::kBannerPlayerFrame)->AddComponent<Image>();
        Child(frame->gameObject(), texts::kBannerPlayerPicture)->AddComponent<Image>();

        controller->backdropGraphic = Child(nullptr, "backdrop", false);
        // Starts fully transparent, so an alpha of 1 later proves that the backdrop faded in.
        controller->backdropGraphic->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
        GameObject* timer = Child(nullptr, "timer");
        controller->bannerTimer = timer->AddComponent<TimedToggle>();
        controller->bannerTimer->fillImage = Child(timer, "fill")->AddComponent<Image>();
    }

    AudioManager* audio = nullptr;
    OnlineGameController* controller = nullptr;
    GameObject* waiting = nullptr;
    GameObject* player = nullptr;
    Image* icon = nullptr;
    TextMeshProUGUI* name = nullptr;
    Image* frame = nullptr;
};

TEST_F(TurnBanners, TheWaitingBannerShowsTheWaitingCardTintedByTheColourName) {
    // The three known names take the palette colours in order. An unknown name and an empty one
    // both fall back to white.
    const std::pair<std::string_view, Color> cases[] = {{core_texts::kKindName1, ThemeCatalog::Palette[0]},
                                                        {core_texts::kKindName2, ThemeCatalog::Palette[1]},
                                                        {core_texts::kKindName3, ThemeCatalog::Palette[2]},
                                                        {"violet", Color::white()},
                                                        {"", Color::white()}};
    for (const auto& [colourName, tint] : cases) {
        SCOPED_TRACE(std::string(colourName));
        // Black is none of the expected tints. Without it the last case would pass on the white
        // left by the one before.
        icon->SetColor({0, 0, 0, 1});
        AudioPlayLog::Clear();
        controller->ShowWaitBanner(colourName);
        // Long enough for the backdrop to reach full alpha, and short enough that the banner timer
        // is still counting.
        runtime->RunFor(0.6, kFrame);
        EXPECT_EQ(icon->color(), tint);
        EXPECT_EQ(AudioPlayLog::Summary().front(), "Play cue-10");
        EXPECT_TRUE(controller->turnBanner->activeSelf());
        EXPECT_TRUE(waiting->activeSelf());
        EXPECT_FALSE(player->activeSelf());
        EXPECT_TRUE(controller->backdropGraphic->activeSelf());
        EXPECT_EQ(controller->backdropGraphic->GetComponent<CanvasGroup>()->alpha(), 1.0f);
        EXPECT_TRUE(controller->bannerTimer->IsCounting());
    }
}

TEST_F(TurnBanners, ThePlayerBannerShowsTheNameAsWrittenInTheKindsColour) {
    // Kinds 1 to 3 map to palette entries 0 to 2. The values just outside that range, 0 and 4,
    // give white.
    const std::pair<int, Color> cases[] = {{1, ThemeCatalog::Palette[0]},
                                           {2, ThemeCatalog::Palette[1]},
                                           {3, ThemeCatalog::Palette[2]},
                                           {4, Color::white()},
                                           {0, Color::white()}};
    for (const auto& [kind, colour] : cases) {
        SCOPED_TRACE(kind);
        // The cards are put the wrong way round before each pass, so that each call has to swap
        // them.
        waiting->SetActive(true);
        player->SetActive(false);
        AudioPlayLog::Clear();
        log.Clear();
        controller->ShowTurnBanner(kind, "<b>Rowan</b>", "avatar-7");
        EXPECT_EQ(AudioPlayLog::Summary().front(), "Play cue-20");
        EXPECT_EQ(name->text(), "<b>Rowan</b>");
        // With rich text off the tags in a name are shown as plain characters and cannot style the
        // banner.
        EXPECT_FALSE(name->richText());
        EXPECT_EQ(name->color(), colour);
        EXPECT_EQ(frame->color(), colour);
        EXPECT_TRUE(player->activeSelf());
        EXPECT_FALSE(waiting->activeSelf());
        EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);  // no image cache for the picture
    }
    EXPECT_EQ(OnlineGameController::KindColourName(4), texts::kNeutralColourName);
}

TEST_F(TurnBanners, ABannerWithoutItsPlayerCardWarnsAndStillHidesTheWaitingCard) {
    // Takes effect at once, so the call below already finds no card. The name and the frame are
    // its children and go with it, so they must not be used from here on.
    Object::DestroyImmediate(player);
    waiting->SetActive(true);
    log.Clear();
    controller->ShowTurnBanner(1, "Rowan", "");
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
}

// ---- Mode markers ----

class ModeMarkers : public TurnBanners {
protected:
    // Both markers start inactive, so an active one was placed by the controller.
    ModeMarkers() {
        controller->modeMarkerA = Child(nullptr, "marker A", false);
        controller->modeMarkerB = Child(nullptr, "marker B", false);
        GameObject* fill = Child(nullptr, "mode fill");
        controller->modeFill = fill->AddComponent<CountdownFill>();
    }
    Vector2 Anchored(GameObject* marker) const {
        // The cast is unchecked and holds because the markers are made with CreateUI, which gives
        // them a RectTransform.
        return static_cast<RectTransform*>(marker->transform())->anchoredPosition();
    }
};

TEST_F(ModeMarkers, TheMarkersGoToTheThemesPositionsForTheModeNumber) {
    // Marker B appears here because of the second entry, whose flag is set.
    const Json placesBoth = Json::parse(R"({"number": 6, "data": {"entries": [{"flag": false}, {"flag": true}]}})");
    controller->ApplyModeLayout(placesBoth);
    // Position and scale are compared exactly, so the animation must have ended.
    runtime->RunFor(0.7, kFrame);
    const Vector3 a = ThemeCatalog::LookupNumberedValueA(6);
    const Vector3 b = ThemeCatalog::LookupNumberedValueB(6);
    EXPECT_EQ(Anchored(controller->modeMarkerA.Get()), (Vector2{a.x, a.y}));
    EXPECT_EQ(Anchored(controller->modeMarkerB.Get()), (Vector2{b.x, b.y}));
    EXPECT_TRUE(controller->modeMarkerB->activeSelf());
    EXPECT_EQ(controller->modeMarkerA->transform()->localScale(), Vector3::one());

    // Marker B is still on from the first layout and is hidden again, so the loop can show that it
    // stays off.
    controller->modeMarkerB->SetActive(false);
    // A flag on the first entry does not bring in marker B, and neither does an empty list.
    for (const char* firstOnly : {R"({"number": 2, "data": {"entries": [{"flag": true}]}})",
                                  R"({"number": 2, "data": {"entries": []}})"}) {
        SCOPED_TRACE(firstOnly);
        controller->ApplyModeLayout(Json::parse(firstOnly));
        EXPECT_TRUE(controller->modeMarkerA->activeSelf());
        EXPECT_FALSE(controller->modeMarkerB->activeSelf());
    }
}

TEST_F(ModeMarkers, ACommandWithoutANumberOrALayoutIsOneErrorAndPlacesNothing) {
    // The number must be a positive integer that fits an int: 0, the text "6" and 99999999999
    // (above 2147483647) are all refused. The layout must be an object, its entries an array, and
    // the whole command an object.
    for (const char* bad : {R"({"data": {"entries": []}})", R"({"number": 0, "data": {}})",
                            R"({"number": "6", "data": {}})", R"({"number": 6})", R"({"number": 6, "data": 3})",
                            R"({"number": 6, "data": {"entries": 5}})", R"({"number": 99999999999, "data": {}})",
                            R"([1, 2])"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        controller->ApplyModeLayout(Json::parse(bad));
        EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);
        EXPECT_FALSE(controller->modeMarkerA->activeSelf());
    }
}

}  // namespace
