/*
 * Tests a component that moves a captured list of UI targets between two sets of positions.
 * Capture stores the targets; a coroutine from CreateTargetRoutine then moves them to the arranged
 * positions, one per second with a sound or all at once, and Restore sends them home and resets
 * the score rows. Targets and positions are matched by index, so a target beyond the lists stays
 * put with a warning. Timing is checked on a manually advanced clock, and sounds through the audio
 * play log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "match/PlayerSlotView.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/scene/CoroutineHost.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/UiTexts.h"

using namespace engine;
using namespace mossgrove;
namespace texts = mossgrove::ui_texts;

namespace {

// Arranged positions vary only in x and home positions only in y, and the start point is in
// neither set, so a target's position tells which move was last applied to it.
const Vector2 kArranged[3] = {{100, 0}, {200, 0}, {300, 0}};
const Vector2 kHome[3] = {{0, -100}, {0, -200}, {0, -300}};
const Vector2 kStart{-1, -1};

class LayoutSnapshotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Closes any store left open before opening one in this test's own folder, so saved sound
        // settings cannot leak between tests.
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
        GameObject* audioHost = GameObject::Create("sound");
        // The host is inactive while the manager gets its entries, so they are in place when
        // activation below starts it.
        audioHost->SetActive(false);
        audio = audioHost->AddComponent<AudioManager>();
        audio->entries = {SoundEntry{LayoutSnapshot::kMoveCue, Object::Create<AudioClip>("move", 0.2f)}};
        audioHost->SetActive(true);

        GameObject* room = GameObject::CreateUI("Room");
        snapshot = room->AddComponent<LayoutSnapshot>();
        snapshot->arrangedPositions.assign(std::begin(kArranged), std::end(kArranged));
        snapshot->homePositions.assign(std::begin(kHome), std::end(kHome));
        extra = GameObject::Create("Extra");
        snapshot->extraObject = extra;

        slotView = room->AddComponent<PlayerSlotView>();
        for (int i = 0; i < 2; ++i) {
            auto* slot = GameObject::CreateUI("Slot" + std::to_string(i))->AddComponent<RecordDetailsPanel>();
            // A score other than zero, in both the field and the text, so that the reset done by
            // Restore can be seen.
            slot->score = 7;
            slot->scoreText = slot->gameObject()->AddComponent<TextMeshProUGUI>();
            slot->scoreText->SetText("7");
            slotView->rows.emplace_back(slot);
        }
        snapshot->slotView = slotView;
        snapshot->audio = audio;
        // Setup itself may play or log something. Both records are emptied last, so the tests
        // count only what they cause.
        AudioPlayLog::Clear();
        log.Clear();  // the bare sound manager's notes about its missing buttons
    }
    // Runs before folder_ is destroyed, so the store is closed while its folder object still
    // exists.
    void TearDown() override { PlayerPrefs::Close(); }

    // Creates targets at the start point, each on its own object outside the room, so they outlive
    // the snapshot when a test destroys it.
    std::vector<Ref<RectTransform>> MakeTargets(int count) {
        std::vector<Ref<RectTransform>> list;
        for (int i = 0; i < count; ++i) {
            auto* rect =
                static_cast<RectTransform*>(GameObject::CreateUI("Seat" + std::to_string(i))->transform());
            rect->SetAnchoredPosition(kStart);
            list.emplace_back(rect);
        }
        return list;
    }
    // Counts all logged plays; the move cue is the only sound the manager has been given.
    int MoveSounds() const { return static_cast<int>(AudioPlayLog::Entries().size()); }
    bool WarnedWith(std::string_view text) const {
        for (const auto& entry : log.Entries(LogLevel::Warning))
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }

    testing_support::TempFolder folder_;
    AudioManager* audio = nullptr;
    LayoutSnapshot* snapshot = nullptr;
    PlayerSlotView* slotView = nullptr;
    GameObject* extra = nullptr;
};

TEST_F(LayoutSnapshotTest, AnimatedLayoutMovesOneTargetASecondThenHolds) {
    auto targets = MakeTargets(3);
    snapshot->Capture(targets);
    // The first target starts inside this call, which is why one sound is already logged before
    // any time passes.
    Coroutine run = snapshot->StartCoroutine(snapshot->CreateTargetRoutine(true));
    EXPECT_EQ(MoveSounds(), 1);
    runtime->RunFor(0.5, 0.05);
    EXPECT_EQ(targets[0]->anchoredPosition(), kArranged[0]);
    EXPECT_EQ(targets[1]->anchoredPosition(), kStart);
    // Now at 2.5 s: the moves began at 0, 1 and 2 s, so the third target has had half a second to
    // arrive.
    runtime->RunFor(2.0, 0.05);  // the third starts moving 2 s after the first
    EXPECT_EQ(MoveSounds(), 3);
    EXPECT_EQ(targets[2]->anchoredPosition(), kArranged[2]);
    // Now at 5.9 s, just short of the 6 s total, so the routine must still be holding.
    runtime->RunFor(3.4, 0.05);
    EXPECT_TRUE(run.IsRunning());
    runtime->RunFor(0.2, 0.05);  // 3 x 1 s of steps and a 3 s hold
    EXPECT_TRUE(run.IsDone());
}

TEST_F(LayoutSnapshotTest, PlacingAtOnceMovesEveryTargetInTheSameFrame) {
    auto targets = MakeTargets(3);
    snapshot->Capture(targets);
    Coroutine run = snapshot->StartCoroutine(snapshot->CreateTargetRoutine(false));
    // Without animation the routine has no wait at all, neither between targets nor at the end, so
    // it is finished when StartCoroutine returns.
    EXPECT_TRUE(run.IsDone());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[i]->anchoredPosition(), kArranged[i]) << i;
    EXPECT_EQ(MoveSounds(), 0);
}

TEST_F(LayoutSnapshotTest, AFourthTargetHasNoPositionsAndStaysWhereItIs) {
    auto targets = MakeTargets(4);
    snapshot->Capture(targets);
    Coroutine run = snapshot->StartCoroutine(snapshot->CreateTargetRoutine(true));
    // If the fourth target cost a second as well, the end would move from 6 s to 7 s and the check
    // at 6.1 s would fail.
    runtime->RunFor(5.9, 0.05);
    EXPECT_TRUE(run.IsRunning());
    runtime->RunFor(0.2, 0.05);  // 3 s + 3 x 1 s: no wait for the fourth
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(targets[3]->anchoredPosition(), kStart);
    // The number in the message is the target's zero-based index, so the fourth target is 3.
    EXPECT_TRUE(WarnedWith(FormatText(texts::kLayoutNoArranged, {"3"})));

    snapshot->Restore();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[i]->anchoredPosition(), kHome[i]) << i;
    EXPECT_EQ(targets[3]->anchoredPosition(), kStart);
    EXPECT_TRUE(WarnedWith(FormatText(texts::kLayoutNoHome, {"3", "3"})));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LayoutSnapshotTest, RestoreResetsTheSlotsAndHidesTheExtraObject) {
    auto targets = MakeTargets(3);
    snapshot->Capture(targets);
    snapshot->StartCoroutine(snapshot->CreateTargetRoutine(false));
    snapshot->Restore();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[i]->anchoredPosition(), kHome[i]) << i;
    for (const auto& slot : slotView->rows) {
        EXPECT_EQ(slot->score, 0);
        EXPECT_EQ(slot->scoreText->text(), "0");
    }
    EXPECT_FALSE(extra->activeSelf());
    // With every part set, a full capture, layout and restore gives no warning.
    EXPECT_TRUE(log.Entries(LogLevel::Warning).empty());

    // Without the slot view and the extra object the positions still go home, with a warning for each.
    snapshot->slotView = nullptr;
    snapshot->extraObject = nullptr;
    // The target was already home from the first Restore, so it is moved away to make the second
    // one visible.
    targets[0]->SetAnchoredPosition(kStart);
    snapshot->Restore();
    EXPECT_EQ(targets[0]->anchoredPosition(), kHome[0]);
    EXPECT_TRUE(WarnedWith(texts::kLayoutNoSlotView));
    EXPECT_TRUE(WarnedWith(texts::kLayoutNoExtra));
}

TEST_F(LayoutSnapshotTest, CaptureClearAndTheEmptyList) {
    EXPECT_FALSE(snapshot->HasNonEmptyList());
    snapshot->Restore();
    Coroutine run = snapshot->StartCoroutine(snapshot->CreateTargetRoutine(true));
    EXPECT_TRUE(run.IsDone());
    // One error from Restore and one from the routine, which ends at once instead of holding for 3
    // s over an empty list.
    EXPECT_EQ(log.Errors().size(), 2u);

    auto targets = MakeTargets(1);
    // A null target is kept in the list, so later targets keep their index and with it their
    // positions. The warning names index 1.
    snapshot->Capture({targets[0], nullptr});
    EXPECT_TRUE(snapshot->HasNonEmptyList());
    EXPECT_EQ(snapshot->targets.size(), 2u);
    EXPECT_TRUE(WarnedWith(FormatText(texts::kLayoutTargetMissing, {"1"})));
    EXPECT_TRUE(log.Contains("Layout: 2 targets captured"));

    snapshot->Capture({});  // an empty list is refused; the earlier targets stay
    EXPECT_EQ(snapshot->targets.size(), 2u);
    EXPECT_TRUE(log.Contains(texts::kLayoutNoTargetsGiven));

    snapshot->Clear();
    EXPECT_FALSE(snapshot->HasNonEmptyList());
}

TEST_F(LayoutSnapshotTest, ARunOnAnotherHostEndsWhenTheSnapshotGoes) {
    auto targets = MakeTargets(3);
    snapshot->Capture(targets);
    auto* host = GameObject::Create("Host")->AddComponent<CoroutineHost>();
    // The coroutine belongs to another object, so destroying the snapshot does not stop it. The
    // routine has to notice for itself that its snapshot is gone.
    Coroutine run = host->Run(snapshot->CreateTargetRoutine(true));
    runtime->RunFor(0.5, 0.05);
    Object::Destroy(snapshot->gameObject());
    // Now at 1.5 s, past the moment when the second target would have started; it must not have
    // moved, and the run must have ended without an error.
    runtime->RunFor(1.0, 0.05);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(targets[1]->anchoredPosition(), kStart);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
