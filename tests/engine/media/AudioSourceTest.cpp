/*
 * Checks when an AudioSource counts as playing, what AudioPlayLog records about it, and how
 * activation and copying affect it. The fixture gives the tests one source and two clips of known
 * length. Tests call the source, move the clock with Step, and then compare isPlaying, time or the
 * log entries. The first test runs a table of timelines on the same source, so every case has to
 * begin by stopping what the last one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/AudioPlayLog.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Summary = std::vector<std::string>;

class Audio : public testing_support::EngineTest {
protected:
    // The lengths, 1 s and 0.5 s, are multiples of the 0.25 s step, so a clip's end falls exactly
    // on a step. Play on awake is turned off so that the play log holds nothing but the calls a
    // test makes.
    Audio() {
        music = Object::Create<AudioClip>("music", 1.0f);
        click = Object::Create<AudioClip>("click", 0.5f);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(music);
    }
    AudioClip* music;
    AudioClip* click;
    AudioSource* source;
};

enum class Do { Play, OneShot, Pause, UnPause, Stop };

// Times count from the start of the case. Both lists must be in ascending order, because the test
// walks each of them once and does not go back.
struct Timeline {
    const char* what;
    bool loop;
    std::vector<std::pair<double, Do>> actions;          // at these times
    std::vector<std::pair<double, bool>> expectPlaying;  // isPlaying at these times
};

TEST_F(Audio, IsPlayingFollowsTheClipLengthOnUnscaledTime) {
    // In the restart case, Play at 0.75 begins the 1 s clip again, so it ends at 1.75 and not at
    // 1.0. In the overlap case the one shot runs from 0.75 to 1.25 and outlasts the clip. In the
    // pause case 0.5 s has played before the pause, so the other 0.5 s runs from 2.5 to 3.0.
    const Timeline cases[] = {
        {"ends at the clip's length",
         false,
         {{0, Do::Play}},
         {{0, true}, {0.75, true}, {1.0, false}, {3, false}}},
        {"looping never ends", true, {{0, Do::Play}}, {{0.75, true}, {1.0, true}, {60, true}}},
        {"Play restarts a playing source",
         false,
         {{0, Do::Play}, {0.75, Do::Play}},
         {{1.0, true}, {1.5, true}, {1.75, false}}},
        {"a one shot overlaps and ends on its own length",
         false,
         {{0, Do::Play}, {0.75, Do::OneShot}},
         {{1.0, true}, {1.25, false}}},
        {"a one shot alone", false, {{0, Do::OneShot}}, {{0.25, true}, {0.5, false}}},
        {"Stop ends the clip and the one shots",
         false,
         {{0, Do::Play}, {0.25, Do::OneShot}, {0.5, Do::Stop}},
         {{0.5, false}, {0.75, false}}},
        {"Pause holds the time, UnPause goes on",
         false,
         {{0, Do::Play}, {0.5, Do::Pause}, {2.5, Do::UnPause}},
         {{0.5, false}, {2.0, false}, {2.5, true}, {2.75, true}, {3.0, false}}},
        {"Play after a pause starts over",
         false,
         {{0, Do::Play}, {0.5, Do::Pause}, {2.0, Do::Play}},
         {{2.75, true}, {3.0, false}}},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.what);
        // The looping case leaves the source playing, which would spoil the next case.
        source->Stop();
        source->SetLoop(c.loop);
        // The clock is not reset between cases, so times are measured from here.
        double start = Time::unscaledTimeAsDouble;
        // Scaled time stands still at zero, so a source that followed it would not reach the end
        // of its clip.
        Time::timeScale = 0.0f;  // audio runs on unscaled time
        auto action = c.actions.begin();
        for (auto [at, playing] : c.expectPlaying) {
            while (true) {
                double now = Time::unscaledTimeAsDouble - start;
                // Actions due now run before the check at the same time: a Stop at 0.5 is already
                // done when isPlaying is checked at 0.5. The small tolerance absorbs rounding from
                // the subtraction of the start time.
                for (; action != c.actions.end() && action->first <= now + 1e-9; ++action) {
                    switch (action->second) {
                        case Do::Play:
                            source->Play();
                            break;
                        case Do::OneShot:
                            source->PlayOneShot(click);
                            break;
                        case Do::Pause:
                            source->Pause();
                            break;
                        case Do::UnPause:
                            source->UnPause();
                            break;
                        case Do::Stop:
                            source->Stop();
                            break;
                    }
                }
                if (now >= at - 1e-9) break;
                Step(0.25);
            }
            EXPECT_EQ(source->isPlaying(), playing) << "at " << at;
        }
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Audio, TheLogRecordsRequestsAndOneShotsLeaveTheClipAlone) {
    source->SetVolume(0.8f);
    source->Play();
    Step(0.25);
    // The factor multiplies the source's own volume: 0.8 * 0.5 gives the 0.4 expected in the entry
    // below.
    source->PlayOneShot(click, 0.5f);
    EXPECT_EQ(source->clip(), music);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // Muting between the one shot and the pause shows that an entry keeps the mute state of its
    // own moment: entry 0 stays unmuted while entry 2 is muted.
    source->SetMute(true);
    source->Pause();
    source->Pause();  // nothing more to pause
    source->UnPause();
    source->Stop();
    source->Stop();  // nothing left to stop
    EXPECT_EQ(AudioPlayLog::Summary(),
              (Summary{"Play music", "OneShot click", "Pause music", "UnPause music", "Stop music"}));
    const auto& entries = AudioPlayLog::Entries();
    EXPECT_EQ(entries[1].source, source);
    EXPECT_EQ(entries[1].sourceName, "Speaker");
    EXPECT_DOUBLE_EQ(entries[1].time, 0.25);
    EXPECT_FLOAT_EQ(entries[1].volume, 0.4f);
    EXPECT_FALSE(entries[0].muted);
    EXPECT_TRUE(entries[2].muted);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // Volumes above 1 are clamped to 1.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetClip(nullptr);
    source->Play();  // no clip: nothing to play
    // Still the five entries from above, so a Play without a clip is not recorded.
    EXPECT_EQ(AudioPlayLog::Entries().size(), 5u);
}

TEST_F(Audio, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    GameObject* object = GameObject::Create("Jingle");
    // The object is inactive while the clip is set, so activation finds the clip in place and can
    // start it. Play on awake is left at its default, which has to be on for this test.
    object->SetActive(false);
    auto* jingle = object->AddComponent<AudioSource>();
    jingle->SetClip(music);
    EXPECT_FALSE(jingle->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(jingle->isPlaying());
    jingle->SetEnabled(false);
    EXPECT_FALSE(jingle->isPlaying());
    EXPECT_EQ(AudioPlayLog::Summary(), (Summary{"Play music", "Stop music"}));

    jingle->Play();  // a disabled source cannot play
    EXPECT_FALSE(jingle->isPlaying());
    EXPECT_TRUE(log.Contains("disabled audio source"));
    EXPECT_EQ(AudioPlayLog::Entries().size(), 2u);
}

TEST_F(Audio, InstantiateCopiesTheSettingsAndDumpShowsWhatPlays) {
    source->SetLoop(true);
    source->SetVolume(0.3f);
    source->SetMute(true);
    source->Play();
    // The original is playing at this point. Its settings go over to the copy, but its playback
    // does not, and with play on awake off the copy stays silent.
    GameObject* copy = Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip(), music);
    EXPECT_TRUE(copied->loop());
    EXPECT_FLOAT_EQ(copied->volume(), 0.3f);
    EXPECT_TRUE(copied->mute());
    EXPECT_FALSE(copied->playOnAwake());
    EXPECT_FALSE(copied->isPlaying());

    Step(0.5);
    source->PlayOneShot(click);
    Json state;
    source->DumpState(state);
    EXPECT_EQ(state["playing"], "music");
    EXPECT_FLOAT_EQ(state["time"].get<float>(), 0.5f);
    EXPECT_EQ(state["oneShots"], Json::array({"click"}));
}

}  // namespace
