#pragma once
// The step-by-step reveal of a reward or result at the end of a match: the pictures of the reward's kind,
// the step marker, an optional fade-in of two groups, then two typed lines; the continue button comes back
// when the typing is done. One sequence lives across scene loads (the first one to wake).
//
//   sequence->currentReward = RewardRecord{2, {{"You found {player}'s lantern", "Keep it safe"}}};
//   sequence->step = 0;
//   sequence->StartReveal(true);
//
// The step and the kind come from the match's data, so both are checked: a step with no entry types empty
// lines, a kind with no icon or picture leaves that picture as it is (one warning each), and the rest of the
// reveal goes on. Typing counts code points, so no character is ever cut in half.
//
// An intro of a locked upgrade slot is a RewardRecord whose kind is the slot number; the upgrade-slots view
// keeps them. Play starts it at step 0, NextStep (the continue button) goes on, and past the last step, or
// on Skip, the panel hides and the slot's reward is claimed from the web service. The slot is unlocked only
// when the service grants the claim, whichever way the intro ended: a failed or refused claim leaves it
// locked, so the intro (and its claim) comes again, and a granted one never plays twice. A claim granted
// after the last step then opens the slot on the action board.
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

struct RewardTextEntry {
    std::string firstText;
    std::string secondText;
};
TERN_RECORD(RewardTextEntry, firstText, secondText);

struct RewardRecord {
    int kind = 0;  // 1-based; an intro's slot number
    std::vector<RewardTextEntry> entries;
};
TERN_RECORD(RewardRecord, kind, entries);

struct UpgradeSlotRecord;

class RewardSequence : public engine::MonoBehaviour {
public:
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kTypeInterval = 0.03f;

    static void Reflect(engine::TypeBuilder& type);
    static RewardSequence* Instance();
    static RewardSequence* GetInstance() { return Instance(); }

    // The reveal of entries[step] (not started). Without fade-in the typing starts in the frame it starts.
    engine::Routine NewSequenceRoutine(bool withFadeIn);
    // Types `text` (the player's name put in) into `label`: the empty text, then one more code point every
    // `interval` seconds; n code points take n + 1 steps.
    static engine::Routine NewFadeRoutine(engine::TextMeshProUGUI* label, std::string text, float interval);
    // Stops a reveal still running and starts a new one on this sequence.
    void StartReveal(bool withFadeIn);
    // The failure callback of the sequence's web requests: one error line with a fixed prefix.
    static void LogWithPrefixLambda(const std::string& message);

    engine::Ref<engine::Image> kindPicture;
    engine::Ref<engine::Graphic> stepMarker;
    engine::Ref<engine::Image> kindIcon;
    std::vector<engine::Ref<engine::Sprite>> kindPictures;
    engine::Ref<engine::TextMeshProUGUI> firstLine;
    engine::Ref<engine::TextMeshProUGUI> secondLine;
    std::vector<engine::Ref<engine::Sprite>> kindIcons;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Component> revealRoot;
    engine::Ref<engine::CanvasGroup> firstGroup;
    engine::Ref<engine::CanvasGroup> secondGroup;

    RewardRecord currentReward;  // state, set before a reveal: the current intro
    int step = 0;                // index into currentReward.entries and the marker's state

    // ---- Intros (RewardSequenceIntros.cpp) ----

    // Starts `intro` at its first step (with the fade-in).
    void Play(const RewardRecord& intro);
    // The next step; past the last one the panel hides and the claim goes out.
    void NextStep();
    // Hides the panel and claims at once.
    void Skip();
    // Whether `slot` is the current intro's slot.
    bool MatchPlayedSlot(const UpgradeSlotRecord& slot) const;
    // While the claim of an ended intro is under way; a second claim of that intro waits for it.
    bool IsClaiming() const { return claiming_; }

protected:
    void Awake() override;

private:
    void ShowKindPictures();
    void ShowStepMarker();

    void Claim(bool openBoard);
    void OnRewardClaimed(int slot, bool openBoard);

    engine::Coroutine reveal_;
    bool claiming_ = false;
};

}  // namespace mossgrove
