/*
 * Keeps one static snapshot for all callers, with a flag that tells a captured one from the
 * initial zeros.
 */
#include "ui/helpers/TransformRestorer.h"

#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void TransformRestorer::Capture(const engine::RectTransform* rect) {
    // Checked here because CaptureFrom answers null with a zero snapshot, which would overwrite
    // the stored one.
    if (!rect) {
        engine::Log::Warning(ui_texts::kSnapshotNoRect);
        return;
    }
    snapshot_ = TransformSnapshot::CaptureFrom(rect);
    captured_ = true;
}

void TransformRestorer::Restore(engine::RectTransform* rect) {
    if (!captured_) {
        engine::Log::Warning(ui_texts::kRestoreNothingCaptured);
        return;
    }
    snapshot_.ApplyTo(rect);
}

void TransformRestorer::Reset() {
    snapshot_ = {};
    captured_ = false;
}

}  // namespace mossgrove
