#include "engine/ui/LayoutRebuilder.h"

#include "ui/UiService.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (UiService* ui = UiService::Find()) ui->RebuildLayout(root);
}

}  // namespace engine
