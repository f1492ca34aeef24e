#pragma once
// Moves the room view's elements between two fixed layouts: the arranged layout, into which the online
// controller sends them one by one with a sound (or places them at once), and the home layout they return
// to when the room is reset, together with a reset of the player slots. Index i of each positions array
// belongs to target i.
//
//   snapshot->Capture({seat1, seat2, seat3});
//   StartCoroutine(snapshot->CreateTargetRoutine(true));  // 0.2 s moves 1 s apart, then a 3 s hold
//   ...
//   if (snapshot->HasNonEmptyList()) snapshot->Restore();
//
// Targets without a position in the layout asked for are skipped with a warning and stay where they are.
#include <vector>

#include "core/AudioManager.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "match/PlayerSlotView.h"

namespace mossgrove {

class LayoutSnapshot : public engine::MonoBehaviour {
public:
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr int kMoveCue = 6;

    static void Reflect(engine::TypeBuilder& type);

    // Keeps `list` as the targets (missing entries included, each with a warning). An empty list logs an
    // error and keeps the earlier targets.
    void Capture(std::vector<engine::Ref<engine::RectTransform>> list);
    void Clear();
    bool HasNonEmptyList() const { return !targets.empty(); }
    // Sends the targets to their arranged positions: with `animate`, one by one (see above); otherwise all
    // at once, without waiting. Run it with StartCoroutine.
    engine::Routine CreateTargetRoutine(bool animate);
    // Puts the targets back at their home positions, resets the slot view and hides the extra object.
    void Restore();

    std::vector<engine::Ref<engine::RectTransform>> targets;
    engine::Ref<AudioManager> audio;
    std::vector<engine::Vector2> arrangedPositions = std::vector<engine::Vector2>(3);
    std::vector<engine::Vector2> homePositions = std::vector<engine::Vector2>(3);
    engine::Ref<PlayerSlotView> slotView;
    engine::Ref<engine::GameObject> extraObject;
};

}  // namespace mossgrove
