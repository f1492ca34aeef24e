#pragma once
// A registry row template: a RegistryItemView with its two pictures, title, progress fill and label, claim
// button and marker, under an inactive holder so the template itself never wakes.
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/collection/RegistryItemView.h"

namespace testing_support {

inline mossgrove::RegistryItemView* MakeRegistryRow(engine::Transform* parent,
                                                    const std::string& name = "Row") {
    using engine::GameObject;
    GameObject* row = GameObject::CreateUI(name, parent);
    auto* view = row->AddComponent<mossgrove::RegistryItemView>();
    view->currentImage = GameObject::CreateUI("Current", row->transform())->AddComponent<engine::Image>();
    view->nextImage = GameObject::CreateUI("Next", row->transform())->AddComponent<engine::Image>();
    view->titleText =
        GameObject::CreateUI("Title", row->transform())->AddComponent<engine::TextMeshProUGUI>();
    view->progressFill = GameObject::CreateUI("Fill", row->transform())->AddComponent<engine::Image>();
    view->progressLabel =
        GameObject::CreateUI("Label", row->transform())->AddComponent<engine::TextMeshProUGUI>();
    view->claimButton = GameObject::CreateUI("Claim", row->transform())->AddComponent<engine::Button>();
    view->claimMarker = GameObject::CreateUI("Marker", row->transform());
    return view;
}

}  // namespace testing_support
