/*
 * Passes layout requests on to the UiService, either at once or by marking the rect dirty; without
 * a service both do nothing.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "ui/UiService.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (UiService* ui = UiService::Find()) ui->RebuildLayout(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (UiService* ui = UiService::Find()) ui->MarkLayoutDirty(rect);
}

}  // namespace engine
