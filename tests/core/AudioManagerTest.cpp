/*
 * Checks which cue sounds on which source, how two stored mute switches silence their groups, and
 * how the toggles, icons and cue popup follow. The first fixture builds the manager in code with
 * short made-up clips and a preference store in a temporary folder; the second loads the project's
 * first scene and checks its wiring. Sound is judged from AudioPlayLog and the state of the
 * sources. The log, the preference store and AudioManager::Instance are shared state, so tests
 * store switch values before making a manager and destroy one manager before making the next in
 * the same scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/CoreTexts.h"
#include "core/CuePopup.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/AssetProject.h"
#include "engine/serial/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::core_texts;

namespace {

// Length of the made-up clips. The waits for sounds to end are multiples of it.
constexpr float kClipSeconds = 1.0f;
// Written out here apart from kFirstMuteGroup, so that a change to the production list fails a
// test. A cue missing from this set belongs to the second switch.
const std::set<SoundId> kFirstGroup = {1, 10, 15, 16, 17, 19, 20, 25, 63, 65};

// Puts the cue number in the clip's name, so a log line such as "Play cue-4" tells which clip was
// used.
std::string ClipName(SoundId cue) {
    return "cue-" + std::to_string(cue);
}

// A free function because both fixtures use it. The button must have the "on" child, as the result
// of Find is used unchecked.
bool OnShownIn(GameObject* button) {
    return button->transform()->Find(texts::kToggleOnChild)->gameObject()->activeSelf();
}

// Copies the log entries of one kind in the order they were played, so an index picks the first or
// second play.
std::vector<AudioPlayEntry> EntriesOf(AudioPlayKind kind) {
    std::vector<AudioPlayEntry> found;
    for (const AudioPlayEntry& entry : AudioPlayLog::Entries())
        if (entry.kind == kind) found.push_back(entry);
    return found;
}

class Sound : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Closes whatever store is open and opens one in this test's own folder, so saved switches
        // cannot pass from one test to another.
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
        // Clips are added in cue order starting from the first id, which is 0, so clips_[cue] is
        // the clip of that cue. Entries depends on this.
        for (SoundId cue = kFirstSoundId; cue <= kLastSoundId; ++cue)
            clips_.push_back(Object::Create<AudioClip>(ClipName(cue), kClipSeconds));
    }
    // TearDown runs before the members are destroyed, so the store is closed while folder_ still
    // exists.
    void TearDown() override { PlayerPrefs::Close(); }

    // Drops the values in memory and reads the store back, as the next run would.
    void ReloadStore() { ASSERT_TRUE(PlayerPrefs::Open(folder_.path())); }

    // Writes both switches and saves them. Called before Make, so that the new manager starts from
    // these values.
    static void Store(int a, int b) {
        PlayerPrefs::SetInt(texts::kKeyMuteGroupA, a);
        PlayerPrefs::SetInt(texts::kKeyMuteGroupB, b);
        PlayerPrefs::Save();
    }

    // Keeps the order of cues. They must be valid ids, because each one indexes clips_ without a
    // check.
    std::vector<SoundEntry> Entries(const std::vector<SoundId>& cues) const {
        std::vector<SoundEntry> list;
        for (SoundId cue : cues) list.push_back(SoundEntry{cue, clips_[std::size_t(cue)]});
        return list;
    }
    // The loop includes kLastSoundId, so the list has exactly one entry for each clip.
    std::vector<SoundEntry> AllEntries() const {
        std::vector<SoundId> cues;
        for (SoundId cue = kFirstSoundId; cue <= kLastSoundId; ++cue) cues.push_back(cue);
        return Entries(cues);
    }

    // A toggle button with its two children and an icon with a graphic, as the settings panel has them.
    static GameObject* MakeToggle(const char* name) {
        GameObject* button = GameObject::Create(name);
        GameObject::Create(std::string(texts::kToggleOnChild), button->transform());
        GameObject::Create(std::string(texts::kToggleOffChild), button->transform());
        return button;
    }
    static bool OnShown(GameObject* button) { return OnShownIn(button); }
    // The "off" child is checked apart from the "on" child, since they are two objects and both
    // could be showing.
    static bool OffShown(GameObject* button) {
        return button->transform()->Find(texts::kToggleOffChild)->gameObject()->activeSelf();
    }

    // The fields are set before the object first becomes active, as a scene file sets them before wake.
    // Unwired, it has no toggle buttons or icons.
    AudioManager* Make(std::vector<SoundEntry> list, const char* name = "sound", bool wired = true) {
        GameObject* host = GameObject::Create(name);
        // Adding the component to an active object would wake it at once, with an empty list and
        // no buttons.
        host->SetActive(false);
        auto* manager = host->AddComponent<AudioManager>();
        manager->entries = std::move(list);
        if (wired) {
            manager->muteToggleA = toggleA;
            manager->muteToggleB = toggleB;
            manager->muteIconA = iconA;
            manager->muteIconB = iconB;
        }
        host->SetActive(true);
        // The result may be a manager that is about to destroy itself, if another one already
        // holds the instance.
        return manager;
    }

    // Built by member initialisers, so they exist before SetUp runs and before any test calls
    // Make.
    GameObject* toggleA = MakeToggle("toggle A");
    GameObject* toggleB = MakeToggle("toggle B");
    GameObject* iconA = GameObject::Create("icon A");
    GameObject* iconB = GameObject::Create("icon B");
    // Declared after the icons because members are initialised in order of declaration and these
    // lines use iconA and iconB.
    Graphic* graphicA = iconA->AddComponent<Graphic>();
    Graphic* graphicB = iconB->AddComponent<Graphic>();
    std::vector<AudioClip*> clips_;

private:
    testing_support::TempFolder folder_;
};

// Icon colour while a group can be heard; a muted group's icon is white.
const Color kAudible{0.735849f, 0.686369f, 0.503293f, 1.0f};

TEST_F(Sound, EveryCuePlaysItsOwnClipOnItsOwnSource) {
    AudioManager* manager = Make(AllEntries());
    EXPECT_EQ(AudioManager::Instance(), manager);
    // One source per entry and the shared one-shot source.
    EXPECT_EQ(manager->gameObject()->GetComponents<AudioSource>().size(), clips_.size() + 1);

    // Collects the source of each cue. If two cues shared a source, the set would end up smaller
    // than clips_.
    std::set<AudioSource*> seen;
    for (SoundId cue = kFirstSoundId; cue <= kLastSoundId; ++cue) {
        // Cleared for each cue, so that exactly one entry is expected and index 0 is this cue's
        // play.
        AudioPlayLog::Clear();
        manager->PlaySound(cue);
        AudioSource* source = manager->SourceOf(cue);
        ASSERT_NE(source, nullptr) << cue;
        ASSERT_EQ(AudioPlayLog::Entries().size(), 1u) << cue;
        const AudioPlayEntry& played = AudioPlayLog::Entries()[0];
        EXPECT_EQ(played.kind, AudioPlayKind::Play) << cue;
        EXPECT_EQ(played.clip, ClipName(cue)) << cue;
        // Compares the source that really played with the one SourceOf reports, so the two cannot
        // drift apart.
        EXPECT_EQ(played.source.Get(), source) << cue;
        EXPECT_FALSE(played.loop) << cue;
        EXPECT_NE(source, manager->oneShotSource()) << cue;
        seen.insert(source);
    }
    EXPECT_EQ(seen.size(), clips_.size());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Sound, EachSwitchSilencesItsOwnGroupOnly) {
    // Compared as sets, so the order of the production list does not matter.
    EXPECT_EQ(std::set<SoundId>(kFirstMuteGroup.begin(), kFirstMuteGroup.end()), kFirstGroup);
    struct Case {
        int storedA, storedB;
        bool silencesFirst, silencesSecond;
    };
    // Covers the four combinations of 0 and 1, then values that are neither: 2 and -1 must both
    // count as audible.
    const Case cases[] = {
        {1, 0, true, false},  {0, 1, false, true},   {1, 1, true, true},
        {0, 0, false, false}, {2, -1, false, false},  // only 1 means muted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.storedA << "/" << c.storedB);
        Store(c.storedA, c.storedB);
        AudioManager* manager = Make(AllEntries());
        EXPECT_EQ(manager->IsMutedA(), c.silencesFirst);
        EXPECT_EQ(manager->IsMutedB(), c.silencesSecond);
        for (SoundId cue = kFirstSoundId; cue <= kLastSoundId; ++cue) {
            // With 1/0 stored, cue 10 is in the first group and silent, while cue 4 is in the
            // second and plays.
            bool silent = kFirstGroup.contains(cue) ? c.silencesFirst : c.silencesSecond;
            AudioPlayLog::Clear();
            // Runs the calls in a fixed order and compares the whole log. For a muted cue nothing
            // starts, so StopSound has nothing to stop and the log stays empty.
            manager->PlaySound(cue);
            manager->PlayOneShot(cue);
            manager->StopSound(cue);  // no mute test: stops what sounds
            manager->PlayLooped(cue);
            std::vector<std::string> expected;
            if (!silent)
                expected = {"Play " + ClipName(cue), "OneShot " + ClipName(cue), "Stop " + ClipName(cue),
                            "Play " + ClipName(cue)};
            EXPECT_EQ(AudioPlayLog::Summary(), expected) << "cue " << cue;
            // Ends the loop that PlayLooped left running. Whatever this logs is dropped by the
            // Clear of the next pass.
            manager->StopAll();
        }
        // Must go before the next pass: while it holds the instance, a new manager would treat
        // itself as a copy and destroy itself.
        Object::DestroyImmediate(manager->gameObject());
    }
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Sound, TogglesShowStoreAndOutliveAReloadOfTheStore) {
    // Starts with the first group audible and the second muted, so both pictures of a toggle are
    // checked in one go.
    Store(0, 1);
    AudioManager* manager = Make(Entries({19, 4}));
    EXPECT_TRUE(OnShown(toggleA));
    EXPECT_FALSE(OffShown(toggleA));
    EXPECT_FALSE(OnShown(toggleB));
    EXPECT_TRUE(OffShown(toggleB));
    EXPECT_EQ(graphicA->color(), kAudible);
    EXPECT_EQ(graphicB->color(), Color::white());

    // Started before the switch is flipped, as a muted cue would not start. Cue 19 belongs to the
    // first group.
    manager->PlayLooped(19);
    manager->ToggleMuteA();
    manager->ToggleMuteB();
    EXPECT_TRUE(manager->IsMutedA());
    EXPECT_FALSE(manager->IsMutedB());
    EXPECT_TRUE(OffShown(toggleA));
    EXPECT_FALSE(OnShown(toggleA));
    EXPECT_TRUE(OnShown(toggleB));
    EXPECT_EQ(graphicA->color(), Color::white());
    EXPECT_EQ(graphicB->color(), kAudible);
    // Three clip lengths: a play without looping would have ended long before, so isPlaying proves
    // the loop survived the mute.
    runtime->RunFor(3 * kClipSeconds);
    EXPECT_TRUE(manager->SourceOf(19)->isPlaying()) << "muting leaves a looping cue sounding";
    manager->StopSound(19);
    EXPECT_FALSE(manager->SourceOf(19)->isPlaying());

    // The next run reads the switches back from the store.
    Object::DestroyImmediate(manager->gameObject());
    // Reads the values back from disk, which shows that the toggles saved them and did not just
    // change them in memory.
    ReloadStore();
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyMuteGroupA), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyMuteGroupB), 0);
    manager = Make(Entries({19, 4}));
    EXPECT_TRUE(manager->IsMutedA());
    EXPECT_FALSE(manager->IsMutedB());
    EXPECT_TRUE(OffShown(toggleA));
    EXPECT_EQ(graphicA->color(), Color::white());

    // Flipping stores and saves but leaves the buttons as they were.
    manager->FlipMuteA();
    manager->FlipMuteB();
    ReloadStore();
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyMuteGroupA), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(texts::kKeyMuteGroupB), 1);
    EXPECT_TRUE(OffShown(toggleA));
    EXPECT_TRUE(OnShown(toggleB));
    EXPECT_EQ(graphicB->color(), kAudible);
}

TEST_F(Sound, PlaySoundRestartsItsSourceWhileOneShotsOverlap) {
    AudioManager* manager = Make(Entries({4, 62}));
    AudioSource* source = manager->SourceOf(4);
    manager->PlaySound(4);
    manager->PlayOneShot(62);
    // Half a clip, so the first plays are still running when the second ones start.
    runtime->RunFor(0.5 * kClipSeconds);
    manager->PlaySound(4);
    manager->PlayOneShot(62);
    EXPECT_EQ(AudioPlayLog::Summary(),
              (std::vector<std::string>{"Play cue-4", "OneShot cue-62", "Play cue-4", "OneShot cue-62"}));
    // Without a restart the source would stand at about half a second.
    EXPECT_LT(source->time(), 0.1f) << "the second play starts the clip again";
    EXPECT_EQ(EntriesOf(AudioPlayKind::OneShot)[1].source.Get(), manager->oneShotSource());
    EXPECT_FALSE(manager->SourceOf(62)->isPlaying()) << "one-shots leave the cue's own source alone";

    Json state;
    manager->oneShotSource()->DumpState(state);
    // Both one-shots run at the same time on the one shared source; the second did not cut off the
    // first.
    EXPECT_EQ(state["oneShots"].size(), 2u);
    // Time is now 1.2 clips. The first one-shot ended at 1.0; the second began at 0.5 and lasts
    // until 1.5, as does the restarted cue 4.
    runtime->RunFor(0.7 * kClipSeconds);  // past the first one-shot, inside the second
    EXPECT_TRUE(manager->oneShotSource()->isPlaying());
    EXPECT_TRUE(source->isPlaying());
    // At 1.7 clips everything has run out.
    runtime->RunFor(0.5 * kClipSeconds);
    EXPECT_FALSE(manager->oneShotSource()->isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sound, LoopedCuesPlayOnceUntilStopped) {
    AudioManager* manager = Make(Entries({19, 10, 20, 4}));
    AudioSource* loop = manager->SourceOf(19);
    manager->PlayLooped(19);
    runtime->RunFor(0.5 * kClipSeconds);
    // Half a clip in, the loop is still sounding, so this call must neither restart it nor log
    // another play.
    manager->PlayLooped(19);
    EXPECT_EQ(EntriesOf(AudioPlayKind::Play).size(), 1u) << "a second call while it plays does nothing";
    runtime->RunFor(5 * kClipSeconds);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(loop->loop());

    manager->StopSound(19);
    EXPECT_FALSE(loop->isPlaying());
    // StopSound also clears the loop flag, so that a later PlaySound on the same source would not
    // repeat.
    EXPECT_FALSE(loop->loop());
    manager->PlayLooped(19);
    EXPECT_TRUE(loop->isPlaying());

    // StopAll ends the loop, the other cues and the one-shots, and takes looping off.
    manager->PlaySound(10);
    manager->PlaySound(4);
    manager->PlayOneShot(20);
    manager->StopAll();
    // Cue 20 was played as a one-shot, so its own source was idle all along; the shared source is
    // checked separately.
    for (SoundId cue : {19, 10, 20, 4}) EXPECT_FALSE(manager->SourceOf(cue)->isPlaying()) << cue;
    EXPECT_FALSE(manager->oneShotSource()->isPlaying());
    EXPECT_FALSE(loop->loop());
    // Waits past the clip length to show that the loop does not start up again by itself.
    runtime->RunFor(2 * kClipSeconds);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

TEST_F(Sound, ACueThatIsNotConfiguredWritesOneWarningAndNothingElse) {
    // One wrong call and the warning it must give. The member pointer lets one loop drive four
    // different methods.
    struct Case {
        const char* call;
        void (AudioManager::*play)(SoundId);
        SoundId cue;
        std::string_view warning;
    };
    // Cue 30 is a valid id without an entry, while -1, 66, 1000 and -7 lie outside the id range.
    // For cue 30 the two plain plays report a missing clip, but PlayLooped and StopSound report a
    // missing source.
    const Case cases[] = {
        {"PlaySound", &AudioManager::PlaySound, 30, texts::kSoundNoClip},
        {"PlaySound", &AudioManager::PlaySound, -1, texts::kSoundNotACue},
        {"PlaySound", &AudioManager::PlaySound, 66, texts::kSoundNotACue},
        {"PlayOneShot", &AudioManager::PlayOneShot, 30, texts::kSoundNoClip},
        {"PlayOneShot", &AudioManager::PlayOneShot, 1000, texts::kSoundNotACue},
        {"PlayLooped", &AudioManager::PlayLooped, 30, texts::kSoundNoSource},
        {"PlayLooped", &AudioManager::PlayLooped, -7, texts::kSoundNotACue},
        {"StopSound", &AudioManager::StopSound, 30, texts::kSoundNoSource},
        {"StopSound", &AudioManager::StopSound, 66, texts::kSoundNotACue},
    };
    AudioManager* manager = Make(Entries({4}));
    // Keeps a configured cue sounding through the cases, as a witness that a bad call does not
    // disturb it.
    manager->PlaySound(4);
    // Taken up front to show that a failed call adds no AudioSource to the object.
    const std::size_t sources = manager->gameObject()->GetComponents<AudioSource>().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.call << "(" << c.cue << ")");
        log.Clear();
        AudioPlayLog::Clear();
        (manager->*c.play)(c.cue);
        auto warnings = log.Entries(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // Counts log lines of all levels, so the warning must be the sole message.
        EXPECT_EQ(log.Entries().size(), 1u);
        // Searches inside the message, so text around the expected warning is allowed.
        EXPECT_NE(warnings[0].text.find(FormatText(c.warning, {std::to_string(c.cue)})), std::string::npos)
            << warnings[0].text;
        EXPECT_NE(warnings[0].text.find(std::to_string(c.cue)), std::string::npos) << warnings[0].text;
        EXPECT_TRUE(AudioPlayLog::Entries().empty());
        EXPECT_TRUE(manager->SourceOf(4)->isPlaying()) << "other cues are left alone";
        EXPECT_EQ(manager->gameObject()->GetComponents<AudioSource>().size(), sources);
    }
}

TEST_F(Sound, TheListIsCheckedOnWake) {
    std::vector<SoundEntry> list = Entries({4, 5});
    list.push_back(SoundEntry{4, clips_[9]});    // a repeated cue keeps its first clip and source
    list.push_back(SoundEntry{7, nullptr});      // no clip
    list.push_back(SoundEntry{70, clips_[10]});  // not a cue
    AudioManager* manager = Make(std::move(list));
    // One warning for each of the three bad rows; the two good ones pass silently.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
    // Cues 4 and 5 get a source each, and the shared one-shot source makes three.
    EXPECT_EQ(manager->gameObject()->GetComponents<AudioSource>().size(), 3u);
    manager->PlaySound(4);
    // The repeated row carried the clip "cue-9", so "cue-4" shows that the first row won.
    EXPECT_EQ(AudioPlayLog::Summary(), (std::vector<std::string>{"Play cue-4"}));
    log.Clear();
    // A row without a clip leaves its cue unconfigured, so playing it warns just as for a cue that
    // was not listed.
    manager->PlaySound(7);
    EXPECT_TRUE(log.Contains(FormatText(texts::kSoundNoClip, {"7"})));
}

TEST_F(Sound, ADestroyedSourceIsReplacedOnTheNextPlay) {
    AudioManager* manager = Make(Entries({4}));
    Object::DestroyImmediate(manager->SourceOf(4));
    // SourceOf notices the destroyed component and returns null instead of a dead pointer.
    EXPECT_EQ(manager->SourceOf(4), nullptr);
    manager->PlaySound(4);
    ASSERT_NE(manager->SourceOf(4), nullptr);
    EXPECT_TRUE(manager->SourceOf(4)->isPlaying());
    // The replacement is added to the manager's own object, like the source it stands in for.
    EXPECT_EQ(manager->SourceOf(4)->gameObject(), manager->gameObject());
}

TEST_F(Sound, ButtonsAndIconsWithoutTheirPartsAreSkippedOrNamed) {
    GameObject* bare = GameObject::Create("bare button");
    GameObject* half = GameObject::Create("half button");
    GameObject* on = GameObject::Create(std::string(texts::kToggleOnChild), half->transform());
    // The second argument is the muted state: true hides the "on" child. A missing child is
    // skipped without a message, unlike a missing button further down.
    AudioManager::UpdateToggle(bare, true);
    AudioManager::UpdateToggle(half, true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(log.Entries().empty());

    AudioManager::SetIconColour(GameObject::Create("plain icon"), true);
    ASSERT_EQ(log.Entries(LogLevel::Warning).size(), 1u);
    // The message starts with the object's name, so the badly set up icon can be found in the
    // scene.
    EXPECT_EQ(log.Entries(LogLevel::Warning)[0].text,
              "plain icon: " + std::string(texts::kSoundIconNoGraphic));
    AudioManager::SetIconColour(nullptr, true);
    AudioManager::UpdateToggle(nullptr, true);
    // The earlier warning plus one for each null object: 1 + 1 + 1.
    EXPECT_EQ(log.Entries(LogLevel::Warning).size(), 3u);
}

TEST_F(Sound, TheFirstManagerOfASceneKeepsTheInstance) {
    SceneManager::SetBuildList({"one", "two"});
    // Stands in for scene files: LoadScene runs this to fill the new scene. The managers are
    // unwired because the fixture's buttons belong to the scene that is being replaced.
    SceneManager::SetSceneBuilder([this](const std::string& scene, Scene&) {
        if (scene == "one") {
            Make(Entries({4}), "first", false);
            Make(Entries({5}), "second", false);
        } else {
            Make(Entries({6}), "next", false);
        }
        return true;
    });
    SceneManager::LoadScene("one");
    // The load is deferred, so nothing of the new scene can be checked before a step has run. The
    // same step carries out the copy's destruction.
    Step();
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->GetName(), "first");
    ASSERT_EQ(FindObjectsOfType<AudioManager>().size(), 1u) << "the copy destroyed its own object";
    // Cue 4's source and the shared one-shot source. Had the copy set itself up, there would be
    // four.
    EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 2u) << "the copy built no sources";

    // Nothing survives a scene load: the next scene's copy becomes the instance.
    SceneManager::LoadScene("two");
    Step();
    AudioManager* next = AudioManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->GetName(), "next");
    // Shows that the new instance went through its full setup and did not mistake itself for a
    // copy of the destroyed one.
    EXPECT_NE(next->SourceOf(6), nullptr);
    EXPECT_EQ(FindObjectsOfType<AudioManager>().size(), 1u);
}

TEST_F(Sound, TheCuePopupShowsItsPanelWithTheCue) {
    AudioManager* manager = Make(Entries({63}));
    GameObject* host = GameObject::Create("popup");
    GameObject* panel = GameObject::Create("panel", host->transform());
    GameObject* card = GameObject::Create("card", panel->transform());
    // Hidden and scaled to zero, so that a visible panel and a full-size card can come only from
    // Show.
    panel->SetActive(false);
    card->transform()->SetLocalScale(Vector3::zero());
    auto* popup = host->AddComponent<CuePopup>();
    popup->panel = panel;
    popup->target = card->transform();

    popup->Show();
    EXPECT_TRUE(panel->activeSelf());
    // Runs for exactly the length of the pop animation, after which the card must have reached
    // full size.
    runtime->RunFor(CuePopup::kPopSeconds);
    EXPECT_EQ(card->transform()->localScale(), Vector3::one());
    ASSERT_EQ(EntriesOf(AudioPlayKind::OneShot).size(), 1u);
    // The popup plays its cue through the manager's shared one-shot source, so it can overlap
    // other sounds.
    EXPECT_EQ(EntriesOf(AudioPlayKind::OneShot)[0].source.Get(), manager->oneShotSource());
    EXPECT_EQ(EntriesOf(AudioPlayKind::OneShot)[0].clip, "cue-63");
    popup->Hide();
    EXPECT_FALSE(panel->activeSelf());

    // The cue follows the first switch; without a manager the panel still shows.
    manager->ToggleMuteA();
    popup->Show();
    // Still one entry: cue 63 is in the first group, which was just muted.
    EXPECT_EQ(EntriesOf(AudioPlayKind::OneShot).size(), 1u);
    Object::DestroyImmediate(manager->gameObject());
    log.Clear();
    popup->Show();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(log.Contains(texts::kCuePopupNoManager));
}

}  // namespace

namespace {

// Loads the real project assets instead of building objects in code, so it catches wrong wiring in
// the scene data that the other fixture cannot see.
class EntrySceneSound : public testing_support::EngineTest {
protected:
    EntrySceneSound() {
        // No preference store is open here, so switches saved elsewhere do not decide what the
        // toggles show.
        PlayerPrefs::Close();
        // EXPECT instead of ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(AssetProject::Open(TERNWICK_ASSETS_DIR));
        SceneManager::LoadScene(0);
        // Carries out the deferred load now, so that the steps after it already run in the new
        // scene.
        SceneManager::FlushPendingLoad();
        Steps(3);
    }
    ~EntrySceneSound() override { PlayerPrefs::Close(); }
};

TEST_F(EntrySceneSound, TheSceneWiresTheManagerToItsClipsAndSwitches) {
    // The manager checks its list on wake, so an empty log means the scene's list has no repeated
    // cue, no missing clip and no invalid id.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    struct Case {
        SoundId cue;
        const char* clip;
    };
    // A sample of cues with the asset each must point to, so entries swapped in the scene are
    // noticed even though both would play.
    const Case cases[] = {{0, "sounds/tap"},         {1, "sounds/lobby-music"},  {10, "sounds/turn-music"},
                          {19, "sounds/queue-loop"}, {20, "sounds/round-music"}, {62, "sounds/coin"},
                          {63, "sounds/popup"},      {64, "sounds/reward"}};
    for (const Case& c : cases) {
        AudioSource* source = manager->SourceOf(c.cue);
        ASSERT_NE(source, nullptr) << c.cue;
        ASSERT_NE(source->clip(), nullptr) << c.cue;
        EXPECT_EQ(Resources::NameOf(source->clip()), c.clip);
        // A length above zero shows that the clip has sound data, not just a name.
        EXPECT_GT(source->clip()->length(), 0.0f) << c.cue;
    }
    // Fatal, because the lines below use these references without checking them.
    ASSERT_TRUE(manager->muteToggleA && manager->muteToggleB && manager->muteIconA && manager->muteIconB);
    EXPECT_TRUE(OnShownIn(manager->muteToggleA.Get()));
    auto* button = manager->muteToggleA->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    // Goes through the button's event and not ToggleMuteA, so it also proves that the scene
    // connects the click to the manager.
    button->onClick.Invoke();
    EXPECT_TRUE(manager->IsMutedA());
    EXPECT_FALSE(OnShownIn(manager->muteToggleA.Get()));
    EXPECT_EQ(manager->muteIconA->GetComponent<Graphic>()->color(), Color::white());
    // The second toggle keeps its picture, so the first button is tied to its own switch alone.
    EXPECT_TRUE(OnShownIn(manager->muteToggleB.Get()));
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());
}

}  // namespace
