/*
 * Runs one step of a reveal as a coroutine: the button and marker are hidden, the entry of the
 * current step is picked, pictures and marker are set, the root is shown, the groups fade in if
 * asked, the lines are typed one after the other, and the button returns. The routine reads
 * currentReward and step when it runs, so both must be set before StartReveal. A part that is not
 * set is skipped, and the remaining parts still play.
 */
#include "ui/rewards/RewardSequence.h"

#include <utility>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Switches the parent object, so whatever else sits under that parent goes with the part. A part
// without a parent is left as it is.
void SetParentShown(engine::Component* part, bool shown) {
    if (!part) return;
    if (engine::Transform* parent = part->transform()->parent()) parent->gameObject()->SetActive(shown);
}

// The sprite at `index` of `sprites`, or null when there is none.
engine::Sprite* SpriteAt(const std::vector<engine::Ref<engine::Sprite>>& sprites, int index) {
    // Catches kind 0, which arrives here as index -1, as well as a list that is too short for the
    // kind.
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void RewardSequence::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("kindPicture", &RewardSequence::kindPicture)
        .Field("stepMarker", &RewardSequence::stepMarker)
        .Field("kindIcon", &RewardSequence::kindIcon)
        .Field("kindPictures", &RewardSequence::kindPictures)
        .Field("firstLine", &RewardSequence::firstLine)
        .Field("secondLine", &RewardSequence::secondLine)
        .Field("kindIcons", &RewardSequence::kindIcons)
        .Field("continueButton", &RewardSequence::continueButton)
        .Field("revealRoot", &RewardSequence::revealRoot)
        .Field("firstGroup", &RewardSequence::firstGroup)
        .Field("secondGroup", &RewardSequence::secondGroup);
    // The intro's buttons.
    type.Method("NextStep", &RewardSequence::NextStep).Method("Skip", &RewardSequence::Skip);
}

RewardSequence* RewardSequence::Instance() {
    return Singleton<RewardSequence>::Get();
}

void RewardSequence::Awake() {
    Singleton<RewardSequence>::Claim(this, WakeRule::PersistentKeepFirst);
}

void RewardSequence::StartReveal(bool withFadeIn) {
    // The old routine has to stop first: two at once would type into the same lines and switch the
    // same button.
    StopCoroutine(reveal_);
    reveal_ = StartCoroutine(NewSequenceRoutine(withFadeIn));
}

void RewardSequence::LogWithPrefixLambda(const std::string& message) {
    engine::Log::Error(FormatText(texts::kSequenceRequestFailed, {message}));
}

engine::Routine RewardSequence::NewFadeRoutine(engine::TextMeshProUGUI* label, std::string text,
                                               float interval) {
    return ThemeCatalog::TypeTextRoutine(label, std::move(text), interval);
}

void RewardSequence::ShowKindPictures() {
    // Kinds count from 1 and the sprite lists from 0: kind 2 takes index 1 of both lists.
    const int k = currentReward.kind - 1;
    engine::Sprite* icon = SpriteAt(kindIcons, k);
    engine::Sprite* picture = SpriteAt(kindPictures, k);
    if (!icon || !picture)
        engine::Log::Warning(FormatText(texts::kSequenceBadKind, {std::to_string(currentReward.kind)}), this);
    // The two sprites are set independently, so a kind with an icon but no picture still gets its
    // icon.
    if (icon && kindIcon) kindIcon->SetSprite(icon);
    if (picture && kindPicture) kindPicture->SetSprite(picture);
}

void RewardSequence::ShowStepMarker() {
    engine::Log::Info(FormatText(texts::kSequenceStep, {std::to_string(step)}), this);
    // Steps 1 to 4 have a marker state. At step 0, or from step 5 on, the marker stays hidden, as
    // the routine left it just before this call.
    if (step < 1 || step > 4 || !stepMarker) return;
    SetShown(stepMarker.Get(), true);
    engine::Color color = stepMarker->color();
    // At step 1 the marker is active but fully transparent; at steps 2 to 4 it is opaque. Only the
    // alpha is replaced, so the marker keeps its tint.
    color.a = step == 1 ? 0.0f : 1.0f;
    stepMarker->SetColor(color);
    // Step 3 leaves out the second line by hiding its parent. The routine shows that parent again
    // at the start of each reveal, so the hiding does not carry over into another step.
    if (step == 3) SetParentShown(secondLine.Get(), false);
    if (step == 4) SetParentShown(secondLine.Get(), true);
}

engine::Routine RewardSequence::NewSequenceRoutine(bool withFadeIn) {
    if (!continueButton || !stepMarker || !firstLine || !secondLine || !revealRoot)
        engine::Log::Warning(texts::kSequenceMissingPart, this);
    if (continueButton) {
        // The button stays off and hidden until the end of this routine, so a reveal that is
        // stopped early leaves it that way until a later one finishes.
        continueButton->SetInteractable(false);
        SetShown(continueButton.Get(), false);
    }
    SetShown(stepMarker.Get(), false);
    SetParentShown(secondLine.Get(), true);

    // A copy, because currentReward can be replaced while the routine waits. When the step has no
    // entry it keeps two empty strings, so the typing still runs and the button still returns.
    // With 3 entries, steps 0 to 2 are valid.
    RewardTextEntry entry;
    if (step >= 0 && step < static_cast<int>(currentReward.entries.size()))
        entry = currentReward.entries[static_cast<std::size_t>(step)];
    else
        engine::Log::Warning(FormatText(texts::kSequenceBadStep,
                                        {std::to_string(step), std::to_string(currentReward.entries.size())}),
                             this);
    ShowKindPictures();
    ShowStepMarker();

    // The lines may carry text from the match's data: shown as written.
    for (engine::TextMeshProUGUI* line : {firstLine.Get(), secondLine.Get()}) {
        if (!line) continue;
        line->SetRichText(false);
        // Emptied before the root is shown, so the text of the previous step does not appear, and
        // the second line stays blank while the first is typed.
        line->SetText("");
    }
    SetShown(revealRoot.Get(), true);

    if (withFadeIn) {
        // The alpha drops to 0 before the first wait, in the same run that shows the root, so the
        // groups do not appear at full strength ahead of the fade.
        if (firstGroup) firstGroup->SetAlpha(0);
        if (secondGroup) secondGroup->SetAlpha(0);
        co_await engine::WaitForSeconds{kFadeDelay};
        engine::Sequence fade = engine::DOTween::Sequence();
        // Joined tweens run side by side, so two groups take kFadeSeconds together, not twice
        // that.
        if (firstGroup) fade.Join(engine::DOFade(firstGroup.Get(), 1.0f, kFadeSeconds));
        if (secondGroup) fade.Join(engine::DOFade(secondGroup.Get(), 1.0f, kFadeSeconds));
        co_await fade.WaitForCompletion();
    }

    if (firstLine) co_await NewFadeRoutine(firstLine.Get(), entry.firstText, kTypeInterval);
    if (secondLine) co_await NewFadeRoutine(secondLine.Get(), entry.secondText, kTypeInterval);

    if (continueButton) {
        continueButton->SetInteractable(true);
        SetShown(continueButton.Get(), true);
    }
}

TERNWICK_COMPONENT(RewardSequence)

}  // namespace mossgrove
