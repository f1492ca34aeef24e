/*
 * Copies three placement values out of a rect and writes them back; size, anchors and pivot are
 * not part of it.
 */
#include "ui/helpers/TransformSnapshot.h"

#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "ui/UiTexts.h"

namespace mossgrove {

TransformSnapshot TransformSnapshot::CaptureFrom(const engine::RectTransform* rect) {
    if (!rect) {
        engine::Log::Warning(ui_texts::kSnapshotNoRect);
        return {};
    }
    // The values fill the struct by position, so their order must match the order its members are
    // declared in.
    return {rect->anchoredPosition(), rect->localScale(), rect->localRotation()};
}

void TransformSnapshot::ApplyTo(engine::RectTransform* rect) const {
    if (!rect) {
        engine::Log::Warning(ui_texts::kRestoreNoRect);
        return;
    }
    rect->SetAnchoredPosition(anchoredPosition);
    rect->SetLocalScale(localScale);
    rect->SetLocalRotation(localRotation);
}

}  // namespace mossgrove
