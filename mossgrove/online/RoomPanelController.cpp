/*
 * Stores the values handed to the room panel and does nothing further with them. Each method
 * overwrites its own fields, so a text set through ApplyPanelText outlasts a later
 * ApplyPanelState.
 */
#include "online/RoomPanelController.h"

#include <utility>

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void RoomPanelController::Reflect(engine::TypeBuilder& type) { engine::MonoBehaviour::Reflect(type); }

void RoomPanelController::ApplyPanelState(std::string newTitle, std::string newSubtitle, int newFirst,
                                          std::string newCaption, int newSecond) {
    title = std::move(newTitle);
    subtitle = std::move(newSubtitle);
    first = newFirst;
    caption = std::move(newCaption);
    second = newSecond;
}

void RoomPanelController::ApplyPanelText(std::string newText) { text = std::move(newText); }

// Sets owner and membership together, so the two always describe the same call.
void RoomPanelController::ShowOwner(std::string owner, bool member) {
    ownerId = std::move(owner);
    ownerIsMember = member;
}

TERNWICK_COMPONENT(RoomPanelController)

}  // namespace mossgrove
