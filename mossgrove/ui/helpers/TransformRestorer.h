#pragma once
// One shared snapshot of a RectTransform's placement: Capture replaces it, Restore puts it back on a rect.
// For more than one remembered placement, keep TransformSnapshot values instead.
//
//   TransformRestorer::Capture(card);
//   TransformRestorer::Restore(card);
#include "ui/helpers/TransformSnapshot.h"

namespace mossgrove {

class TransformRestorer {
public:
    TransformRestorer() = delete;

    // The snapshot becomes the rect's values (the previous one is replaced). A null rect logs a warning and
    // keeps the previous snapshot.
    static void Capture(const engine::RectTransform* rect);
    // Applies the snapshot. Before the first capture the snapshot is all zero, which would collapse the
    // rect, so the rect is left alone with a warning.
    static void Restore(engine::RectTransform* rect);

    static const TransformSnapshot& snapshot() { return snapshot_; }
    static bool hasSnapshot() { return captured_; }
    // Back to the all-zero snapshot of a fresh start.
    static void Reset();

private:
    static inline TransformSnapshot snapshot_;
    static inline bool captured_ = false;
};

}  // namespace mossgrove
