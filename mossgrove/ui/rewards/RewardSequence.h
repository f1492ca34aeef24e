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
#include <string>
#include <vector>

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

struct RewardRecord {
    int kind = 0;  // 1-based
    std::vector<RewardTextEntry> entries;
};

class RewardSequence : public engine::MonoBehaviour {
public:
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kTypeInterval = 0.03f;

    static void Reflect(engine::TypeBuilder& type);
    static RewardSequence* Instance();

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

    RewardRecord currentReward;  // state, set before a reveal
    int step = 0;                // index into currentReward.entries and the marker's state

protected:
    void Awake() override;

private:
    void ShowKindPictures();
    void ShowStepMarker();

    engine::Coroutine reveal_;
};

}  // namespace mossgrove
