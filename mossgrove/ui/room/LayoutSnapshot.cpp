/*
 * Moves a list of UI targets between two sets of positions. Capture stores the targets,
 * CreateTargetRoutine takes them to the arranged positions, and Restore puts them back at the home
 * positions and resets the slot view. Targets and positions are matched by index, so the order of
 * the three lists must agree. Capture reads no positions: both position lists have to be filled
 * separately.
 */
#include "ui/room/LayoutSnapshot.h"

#include <string>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "match/PlayerSlotView.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Log;

void LayoutSnapshot::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("targets", &LayoutSnapshot::targets)
        .Field("audio", &LayoutSnapshot::audio)
        .Field("arrangedPositions", &LayoutSnapshot::arrangedPositions)
        .Field("homePositions", &LayoutSnapshot::homePositions)
        .Field("slotView", &LayoutSnapshot::slotView)
        .Field("extraObject", &LayoutSnapshot::extraObject)
        .Method("Restore", &LayoutSnapshot::Restore)
        .Method("Clear", &LayoutSnapshot::Clear);
}

void LayoutSnapshot::Capture(std::vector<engine::Ref<engine::RectTransform>> list) {
    if (list.empty()) {
        Log::Error(texts::kLayoutNoTargetsGiven, this);
        return;
    }
    // An empty list was refused above, so the earlier targets survive such a call; Clear is what
    // empties them.
    targets = std::move(list);
    // Missing targets are reported but kept in the list: removing one would shift the later
    // targets onto the wrong positions.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (!targets[i]) Log::Warning(FormatText(texts::kLayoutTargetMissing, {std::to_string(i)}), this);
    Log::Info(FormatText(texts::kLayoutCaptured, {std::to_string(targets.size())}));
}

void LayoutSnapshot::Clear() {
    targets.clear();
    Log::Info(texts::kLayoutCleared);
}

engine::Routine LayoutSnapshot::CreateTargetRoutine(bool animate) {
    if (targets.empty()) {
        Log::Error(texts::kLayoutNoTargets, this);
        co_return;
    }
    // The caller may run this on another host: stop when this component goes.
    engine::Ref<LayoutSnapshot> self(this);
    // A copy: a Capture or Clear during the walk must not pull the list from under it.
    const std::vector<engine::Ref<engine::RectTransform>> walk = targets;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        engine::RectTransform* target = walk[i].Get();
        if (!target) {
            Log::Warning(FormatText(texts::kLayoutTargetMissing, {std::to_string(i)}), this);
            continue;
        }
        // Tested on each turn because the positions are read from the member, which can change
        // during the waits, unlike the copied targets.
        if (i >= arrangedPositions.size()) {
            Log::Warning(FormatText(texts::kLayoutNoArranged, {std::to_string(i)}), this);
            continue;
        }
        // Without animation no wait is reached, so the whole list is placed in one go. With it,
        // three usable targets take three step waits and then one hold; skipped targets add no
        // wait.
        if (!animate) {
            target->SetAnchoredPosition(arrangedPositions[i]);
            continue;
        }
        // The move is not awaited: kStepSeconds sets the pace, so moves overlap if kMoveSeconds is
        // the longer of the two.
        engine::DOAnchorPos(target, arrangedPositions[i], kMoveSeconds).SetEase(engine::Ease::Linear);
        if (audio) audio->PlaySound(kMoveCue);
        co_await engine::WaitForSeconds{kStepSeconds};
        // The next turn reads the positions and the audio from this component, so its life is
        // checked right after the wait.
        if (!self) co_return;
    }
    if (animate) co_await engine::WaitForSeconds{kHoldSeconds};
}

void LayoutSnapshot::Restore() {
    if (targets.empty()) {
        Log::Error(texts::kLayoutNoTargets, this);
        return;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) {
            Log::Warning(FormatText(texts::kLayoutTargetMissing, {std::to_string(i)}), this);
        } else if (i < homePositions.size()) {
            // With 5 targets and 3 home positions, indices 0 to 2 are moved here and the warning
            // below names 3 to 4.
            targets[i]->SetAnchoredPosition(homePositions[i]);
        }
    }
    // More targets than home positions: the rest stay where they are, named in one line.
    if (targets.size() > homePositions.size())
        Log::Warning(FormatText(texts::kLayoutNoHome,
                                {std::to_string(homePositions.size()), std::to_string(targets.size() - 1)}),
                     this);
    // Reached even when some targets were missing or had no home position; only an empty target
    // list skips the slot view and the extra object.
    if (PlayerSlotView* view = slotView.Get()) {
        view->ResetSlotCounters();
        view->RefreshSlotSprites();
        view->RefreshSlotRows();
    } else {
        Log::Warning(texts::kLayoutNoSlotView, this);
    }
    if (extraObject)
        extraObject->SetActive(false);
    else
        Log::Warning(texts::kLayoutNoExtra, this);
}

TERNWICK_COMPONENT(LayoutSnapshot)

}  // namespace mossgrove
