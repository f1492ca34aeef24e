/*
 * Steps the sprite components with a fixed frame time and compares the sprite on the image with
 * the expected frame index. The helpers supply distinct sprites, an object with or without an
 * Image, and a list of the indices shown step by step. The sequence player goes once through its
 * frames and then reports to a callback or a waiting coroutine, the cycler loops on a repeating
 * timer, and the swapper chooses between two sprites by the alpha of a canvas group. Table-driven
 * tests that check the log clear it for each case, so an earlier message cannot satisfy a later
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "ui/sprites/SpriteCycler.h"
#include "ui/sprites/SpriteSequencePlayer.h"
#include "ui/sprites/SpriteSwapper.h"
#include "ui/UiTexts.h"

using namespace engine;
using mossgrove::SpriteCycler;
using mossgrove::SpriteSequencePlayer;
using mossgrove::SpriteSwapper;
namespace ui_texts = mossgrove::ui_texts;

namespace {

// A step that 0.5 s divides exactly, so frame times land on frame boundaries.
constexpr double kDt = 0.125;

// An empty behaviour that exists to run coroutines.
struct Host : MonoBehaviour {};

class SpriteAnimators : public testing_support::EngineTest {
protected:
    // Each frame gets its own texture and sprite, so comparing pointers is enough to tell frames
    // apart.
    std::vector<Ref<Sprite>> MakeFrames(int count) {
        std::vector<Ref<Sprite>> out;
        for (int i = 0; i < count; ++i) {
            auto* texture = Object::Create<Texture2D>(4, 4);
            out.emplace_back(Sprite::Create(texture, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f)));
        }
        return out;
    }
    // Returns -1 when the image shows none of the frames, which includes showing no sprite, as
    // MakeFrames puts no null in the list.
    static int IndexOf(const std::vector<Ref<Sprite>>& frames, const Sprite* sprite) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].Get() == sprite) return static_cast<int>(i);
        return -1;
    }
    template <typename T>
    T* MakeAnimated(bool withImage = true) {
        GameObject* object = GameObject::CreateUI("animated");
        // The Image goes on before the animated component, which can then find it on waking; tests
        // read the component's image field straight after this call.
        if (withImage) object->AddComponent<Image>();
        return object->AddComponent<T>();
    }
    // The frame index shown after each step, for `seconds` of steps.
    std::vector<int> ShownFor(const Image& image, const std::vector<Ref<Sprite>>& frames, double seconds) {
        std::vector<int> shown;
        // The step is a power of two, so the sum is exact and the end is excluded: 1.375 s gives
        // exactly 11 entries.
        for (double t = 0; t < seconds; t += kDt) {
            Step(kDt);
            shown.push_back(IndexOf(frames, image.sprite()));
        }
        return shown;
    }
    // Lives on an object of its own, so a waiting coroutine survives when the animated object is
    // deactivated or destroyed.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

// ---- Sequence player ----

TEST_F(SpriteAnimators, SequenceShowsEachFrameThenHidesAndCallsBack) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    Image* image = player->image.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->enabled()) << "hidden from wake";

    player->frames = MakeFrames(3);
    const double start = Time::timeAsDouble;
    double calledAt = -1;
    // Starts with the opposite of the expected value, so a callback that never ran cannot pass the
    // check below.
    bool enabledAtCallback = true;
    player->Play([&] {
        calledAt = Time::timeAsDouble;
        enabledAtCallback = image->enabled();
    });
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(IndexOf(player->frames, image->sprite()), 0) << "frame 0 shows at once";

    // Each frame holds for 0.5 s: four steps of 0.125.
    EXPECT_EQ(ShownFor(*image, player->frames, 1.375), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
    // Eleven steps end at 1.375 s, before the sequence is over. The list has three zeros, not
    // four, because frame 0 was already up before the first step and the fourth lands on 0.5 s,
    // where frame 1 takes over.
    EXPECT_LT(calledAt, 0);
    Step(kDt);
    EXPECT_DOUBLE_EQ(calledAt - start, 1.5);
    // The image is hidden before the callback runs, so a callback that plays again is not undone
    // by a late hide.
    EXPECT_FALSE(enabledAtCallback);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SpriteAnimators, SequenceWithoutFramesLogsAndPlaysNothing) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    bool called = false;
    player->Play([&] { called = true; });
    runtime->RunFor(2, kDt);
    EXPECT_FALSE(called);
    EXPECT_FALSE(player->image->enabled());
    EXPECT_TRUE(log.Contains(ui_texts::kSequenceNoFrames));
}

TEST_F(SpriteAnimators, ANewPlayRestartsAndDropsTheEarlierCallback) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    player->frames = MakeFrames(2);
    std::vector<std::string> calls;
    player->Play([&] { calls.push_back("first"); });
    // 0.75 s is halfway through the second of two frames, so the restart visibly goes back to
    // frame 0.
    runtime->RunFor(0.75, kDt);
    EXPECT_EQ(player->frameIndex(), 1);
    player->Play([&] { calls.push_back("second"); });
    EXPECT_EQ(player->frameIndex(), 0);
    EXPECT_EQ(IndexOf(player->frames, player->image->sprite()), 0);
    // By now 1.625 s have passed since the first play, which would have ended at 1 s. An empty
    // list therefore also proves that its callback was dropped.
    runtime->RunFor(0.875, kDt);
    EXPECT_TRUE(calls.empty()) << "the second play runs its full second";
    runtime->RunFor(2, kDt);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(SpriteAnimators, ACallbackMayPlayAgain) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    player->frames = MakeFrames(1);
    int plays = 0;
    // The function captures itself by reference and must outlive the plays. Its first two runs
    // start a replay; the third does not, so the requested destroy then goes through.
    std::function<void()> again = [&] {
        if (++plays < 3) player->Play(again, true);
    };
    player->Play(again, true);
    // One frame lasts 0.5 s, so callbacks fall at 0.5 s and 1 s, and 1.25 s is in the middle of
    // the third play.
    runtime->RunFor(1.25, kDt);
    ASSERT_EQ(plays, 2);
    EXPECT_TRUE(player->IsPlaying()) << "the replay runs; its object is not destroyed under it";
    runtime->RunFor(1, kDt);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(FindObjectOfType<SpriteSequencePlayer>(true), nullptr) << "the last play destroyed it";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SpriteAnimators, PlayAndWaitEndsWithTheCallbackAndTheDestroy) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    player->frames = MakeFrames(3);
    // The Ref turns false once the object is destroyed, while the raw player pointer would dangle.
    Ref<GameObject> object = player->gameObject();
    bool called = false;
    Coroutine wait = host->StartCoroutine(SpriteSequencePlayer::PlayAndWait(
        player, [&] { called = true; }, true));
    // One step short of the full 1.5 s for three frames.
    runtime->RunFor(1.375, kDt);
    EXPECT_TRUE(wait.IsRunning());
    Step(kDt);
    EXPECT_TRUE(called);
    EXPECT_TRUE(wait.IsDone()) << "resumes in the frame the callback ran";
    EXPECT_FALSE(object) << "destroyed at the end of that frame";
}

// However the play fails to end normally, the waiter resumes; the callback runs only for a finished play.
TEST_F(SpriteAnimators, PlayAndWaitNeverStrandsItsWaiter) {
    struct Case {
        const char* name;
        std::function<void(SpriteSequencePlayer*&)> arrange;  // before the wait starts; may null the player
        std::function<void(SpriteSequencePlayer*)> disturb;   // 0.5 s into the play
        std::string_view logged;
        bool objectSurvives;
    };
    // A play that is refused leaves the object alone although the destroy flag is passed. Once the
    // play has begun, deactivating the object destroys it because of that flag. Destroying just
    // the component ends the wait but keeps the object.
    const Case cases[] = {
        {"no player",
         [](SpriteSequencePlayer*& p) { p = nullptr; },
         {},
         ui_texts::kSequencePlayerMissing,
         true},
        {"no frames",
         [](SpriteSequencePlayer*& p) { p->frames.clear(); },
         {},
         ui_texts::kSequenceNoFrames,
         true},
        {"no image",
         [](SpriteSequencePlayer*& p) { p->image = nullptr; },
         {},
         ui_texts::kSequenceNoImage,
         true},
        {"object deactivated",
         {},
         [](SpriteSequencePlayer* p) { p->gameObject()->SetActive(false); },
         {},
         false},
        {"object destroyed",
         {},
         [](SpriteSequencePlayer* p) { Object::Destroy(p->gameObject()); },
         {},
         false},
        {"component destroyed", {}, [](SpriteSequencePlayer* p) { Object::Destroy(p); }, {}, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto* player = MakeAnimated<SpriteSequencePlayer>();
        player->frames = MakeFrames(3);
        Ref<GameObject> object = player->gameObject();
        // A separate pointer, because the first case sets it to null while the real player is
        // still needed.
        SpriteSequencePlayer* target = player;
        if (c.arrange) c.arrange(target);
        bool called = false;
        Coroutine wait = host->StartCoroutine(SpriteSequencePlayer::PlayAndWait(
            target, [&] { called = true; }, true));
        // The full play takes 1.5 s, so at 0.5 s, and two steps later, it cannot have ended by
        // itself; a finished wait is due to the disturbance.
        runtime->RunFor(0.5, kDt);
        if (c.disturb) c.disturb(player);
        Steps(2, kDt);
        EXPECT_TRUE(wait.IsDone()) << c.name;
        EXPECT_FALSE(called) << c.name;
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
        EXPECT_EQ(static_cast<bool>(object), c.objectSurvives) << c.name;
        // Survivors are removed, so that each case begins without the previous player.
        if (object) Object::Destroy(object.Get());
        Step(kDt);
    }
}

TEST_F(SpriteAnimators, AReplacedWaiterResumesAndTheLaterOneWaitsForItsPlay) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    player->frames = MakeFrames(2);
    std::vector<std::string> calls;
    Coroutine first = host->StartCoroutine(SpriteSequencePlayer::PlayAndWait(
        player, [&] { calls.push_back("first"); }, false));
    runtime->RunFor(0.5, kDt);
    Coroutine second = host->StartCoroutine(SpriteSequencePlayer::PlayAndWait(
        player, [&] { calls.push_back("second"); }, false));
    // A single step is enough for the replaced waiter to resume, although its callback is dropped.
    // The later waiter has most of its one-second play ahead.
    Step(kDt);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsRunning());
    runtime->RunFor(1, kDt);
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(SpriteAnimators, DeactivatingKeepsAnEffectThatIsNotFlagged) {
    auto* player = MakeAnimated<SpriteSequencePlayer>();
    player->frames = MakeFrames(2);
    Ref<GameObject> object = player->gameObject();
    player->Play({}, false);
    Step(kDt);
    // With the flag set, deactivating destroys the object, as in the table above. Here the flag is
    // false, so neither this nor the direct DestroyIfFlagged call may remove it.
    object->SetActive(false);
    Step(kDt);
    EXPECT_TRUE(object);
    player->DestroyIfFlagged();
    Step(kDt);
    EXPECT_TRUE(object);
}

// ---- Cycler ----

TEST_F(SpriteAnimators, CyclerLoopsFromStartEveryInterval) {
    auto* cycler = MakeAnimated<SpriteCycler>();
    Image* image = cycler->image.Get();
    EXPECT_FALSE(image->enabled());
    // The frames arrive after waking but before Start, which the first step runs.
    cycler->frames = MakeFrames(4);
    Step(kDt);  // Start begins the cycle
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(IndexOf(cycler->frames, image->sprite()), 0);
    EXPECT_EQ(ShownFor(*image, cycler->frames, 2.5),
              (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 0, 0, 0, 1}));
}

TEST_F(SpriteAnimators, ASecondStartRestartsTheCycleAtTheSameRate) {
    auto* cycler = MakeAnimated<SpriteCycler>();
    Image* image = cycler->image.Get();
    cycler->frames = MakeFrames(8);
    Step(kDt);
    // The first tick came at 0.5 s and the next is due at 1 s, so the restart falls midway between
    // two ticks.
    runtime->RunFor(0.75, kDt);
    EXPECT_EQ(cycler->frameIndex(), 1);
    cycler->StartCycle();
    EXPECT_EQ(cycler->frameIndex(), 0);
    // A surviving old timer would fire 0.25 s after the restart and show frame 1 at the second
    // step; with one timer it appears at the fourth.
    EXPECT_EQ(ShownFor(*image, cycler->frames, 2),
              (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}));
}

TEST_F(SpriteAnimators, CyclerWithoutFramesOrImageLogsAndStaysStill) {
    struct Case {
        const char* name;
        bool withImage;
        int frames;
        std::string_view logged;
    };
    const Case cases[] = {
        {"no frames", true, 0, ui_texts::kCyclerNoFrames},
        {"no image", false, 2, ui_texts::kCyclerNoImage},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto* cycler = MakeAnimated<SpriteCycler>(c.withImage);
        cycler->frames = MakeFrames(c.frames);
        runtime->RunFor(1.5, kDt);
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        // Exactly one error in 1.5 s, three intervals long, means that the timer never started
        // rather than failing at each tick.
        EXPECT_EQ(log.Errors().size(), 1u) << c.name;
        EXPECT_EQ(cycler->frameIndex(), 0) << c.name;
        EXPECT_FALSE(cycler->IsInvoking()) << c.name;
        Object::Destroy(cycler->gameObject());
    }
}

TEST_F(SpriteAnimators, CyclerSurvivesItsFramesBeingTakenAway) {
    auto* cycler = MakeAnimated<SpriteCycler>();
    cycler->frames = MakeFrames(2);
    Step(kDt);
    // The timer is already running, so its next ticks meet an empty list. They must neither index
    // into it nor wrap by a size of zero.
    cycler->frames.clear();
    runtime->RunFor(1.5, kDt);
    EXPECT_EQ(cycler->frameIndex(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

// ---- Swapper ----

TEST_F(SpriteAnimators, SwapperShowsTheSecondOnlyWhenFullyOpaque) {
    struct Case {
        const char* name;
        bool withGroup;
        float alpha;
        bool second;
    };
    // 0.99 pins the threshold: anything below full alpha still counts as fading. Without a group
    // the request for the second sprite is refused too, and logged.
    const Case cases[] = {
        {"opaque", true, 1.0f, true},
        {"fading", true, 0.99f, false},
        {"hidden", true, 0.0f, false},
        {"no canvas group", false, 1.0f, false},
    };
    const auto sprites = MakeFrames(2);
    for (const Case& c : cases) {
        log.Clear();
        auto* swapper = MakeAnimated<SpriteSwapper>();
        if (c.withGroup) swapper->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(c.alpha);
        swapper->firstSprite = sprites[0];
        swapper->secondSprite = sprites[1];
        // Puts a known sprite on the image, so a refused ShowSecond leaves the first one to be
        // found.
        swapper->ShowFirst();
        swapper->ShowSecond();
        EXPECT_EQ(swapper->image->sprite(), (c.second ? sprites[1] : sprites[0]).Get()) << c.name;
        EXPECT_EQ(log.Contains(ui_texts::kSwapperNoCanvasGroup), !c.withGroup) << c.name;
        // Going back to the first sprite works at any alpha, and without a group.
        swapper->ShowFirst();
        EXPECT_EQ(swapper->image->sprite(), sprites[0].Get()) << c.name;
    }
}

TEST_F(SpriteAnimators, SwapperWithoutImageLogsOnceAndIgnoresRequests) {
    auto* swapper = MakeAnimated<SpriteSwapper>(false);
    const auto sprites = MakeFrames(2);
    swapper->firstSprite = sprites[0];
    swapper->secondSprite = sprites[1];
    swapper->ShowSecond();
    swapper->ShowFirst();
    // Two requests leave one error, so the missing image is not reported on each call.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(ui_texts::kSwapperNoImage));
}

TEST_F(SpriteAnimators, SwapperWithoutTheRequestedSpriteKeepsTheImage) {
    auto* swapper = MakeAnimated<SpriteSwapper>();
    // The group is there so that ShowSecond is not turned down for lacking one; what is missing in
    // this test is the sprite.
    swapper->gameObject()->AddComponent<CanvasGroup>();
    const auto sprites = MakeFrames(1);
    swapper->image->SetSprite(sprites[0].Get());
    swapper->ShowSecond();
    swapper->ShowFirst();
    EXPECT_EQ(swapper->image->sprite(), sprites[0].Get());
}

}  // namespace
