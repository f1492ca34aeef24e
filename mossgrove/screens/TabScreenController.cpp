#include "screens/TabScreenController.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void TabScreenController::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("isOpen", &TabScreenController::isOpen);
    type.Field("openStateObject", &TabScreenController::openStateObject);
    type.Field("closedStateObject", &TabScreenController::closedStateObject);
}

void TabScreenController::ClosePanelScaled() {
    if (openStateObject) openStateObject->SetActive(false);
    if (closedStateObject) closedStateObject->SetActive(true);
}

TERNWICK_COMPONENT(TabScreenController)

}  // namespace mossgrove
