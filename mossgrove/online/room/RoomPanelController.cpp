/*
 * Connects the room panel's buttons to their requests and passes events to the socket. Start finds
 * the canvas, switches on the slot parents that are off and then wires the buttons, whose
 * listeners call back into this component. Send chooses the socket manager and logs an error when
 * there is none. Two helpers turn a picture name into an address and a JSON id into text.
 */
#include "online/room/RoomPanelController.h"

#include <cmath>
#include <utility>

#include "core/TextFormat.h"
#include "engine/net/Url.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

DialogRequest::DialogRequest(std::string shownName, int first, std::string pictureName, bool shownFlag, int second)
    : name(std::move(shownName)),
      firstNumber(first),
      picture(std::move(pictureName)),
      flag(shownFlag),
      secondNumber(second) {}

// An empty picture name gives an empty address and not the bare prefix. The constructor does not
// call this, so it has to run before pictureAddress is read.
void DialogRequest::BuildPictureAddress() {
    pictureAddress = picture.empty() ? std::string()
                                     : std::string(texts::kDialogPictureAddressPrefix) + engine::EscapeUrl(picture);
}

std::string MemberIdText(const engine::Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return engine::Dump(id);
    // A float only when it is a whole number a 64-bit integer holds exactly (no out-of-range cast).
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    if (id.is_number_float()) {
        const double value = id.get<double>();
        // The limit test also turns away infinity and NaN, because a comparison with NaN is false,
        // so the cast sees only values it can hold.
        if (std::abs(value) <= kExactLimit && std::floor(value) == value)
            return std::to_string(static_cast<long long>(value));
    }
    return {};
}

void RoomPanelController::Reflect(engine::TypeBuilder& type) {
    using C = RoomPanelController;
    MonoBehaviour::Reflect(type);
    type.Field("pictureSource", &C::pictureSource)
        .Field("slotParent1", &C::slotParent1)
        .Field("slotParent2", &C::slotParent2)
        .Field("slotParent3", &C::slotParent3)
        .Field("dialogPrefab", &C::dialogPrefab)
        .Field("dialogHost", &C::dialogHost)
        .Field("socketManager", &C::socketManager)
        .Field("ownerButton", &C::ownerButton)
        .Field("controller", &C::controller)
        .Field("textInput", &C::textInput)
        .Field("controlGroup", &C::controlGroup)
        .Field("toolArea", &C::toolArea)
        .Field("sideArea", &C::sideArea)
        .Field("optionButton", &C::optionButton)
        .Method("SendRoomId", &C::SendRoomId)
        .Method("SendRoomIdAndReturnHome", &C::SendRoomIdAndReturnHome)
        .Method("LeaveRoom", &C::LeaveRoom)
        .Method("ResetRoomAsOwner", &C::ResetRoomAsOwner)
        .Method("SendTypedText", &C::SendTypedText)
        .Method("EmitAndLogReply", &C::EmitAndLogReply)
        .Method("ToggleToolPanels", &C::ToggleToolPanels)
        .Method("ClearRoomRows", &C::ClearRoomRows);
}

void RoomPanelController::Start() {
    canvas = engine::FindObjectOfType<engine::Canvas>(true);
    // A missing canvas is only logged; the slot parents and the buttons are still set up.
    if (!canvas) Log::Error(texts::kNoCanvas, this);
    for (const engine::Ref<engine::Transform>& parent : {slotParent1, slotParent2, slotParent3}) {
        // activeSelf is the parent's own switch, so one that is on beneath an inactive ancestor is
        // left alone.
        if (!parent || parent->gameObject()->activeSelf()) continue;
        parent->gameObject()->SetActive(true);
        Log::Info(FormatText(texts::kSlotParentActivated, {parent->gameObject()->GetName()}), this);
    }
    WireArgumentButtons();
}

void RoomPanelController::Send(std::string_view event, engine::Json payload) {
    // The manager set on this component comes first, and the shared instance is used only without
    // one. With neither, the event is dropped and not kept for later.
    SocketManager* manager = socketManager ? socketManager.Get() : SocketManager::Instance();
    if (!manager) return Log::Error(FormatText(texts::kNoRoomSocket, {event}), this);
    manager->Emit(event, std::move(payload));
}

// Adds listeners without removing earlier ones, so a second call would make one click run its
// handler twice.
void RoomPanelController::WireArgumentButtons() {
    // The listeners capture this Ref and test it, because a button may outlive the component.
    engine::Ref<RoomPanelController> self(this);
    if (controller && controller->toggleContainer) {
        for (std::string_view list : {texts::kToggleListA, texts::kToggleListB}) {
            engine::Transform* group = controller->toggleContainer->transform()->Find(list);
            // The group is null when the list is not found, and the loop condition then skips it.
            for (int i = 0; group && i < group->childCount(); ++i) {
                engine::GameObject* toggle = group->GetChild(i)->gameObject();
                if (auto* button = toggle->GetComponent<engine::Button>())
                    button->onClick.AddListener([self, toggle = engine::Ref<engine::GameObject>(toggle)] {
                        if (self) self->RequestToggle(toggle.Get());
                    });
            }
        }
    }
    if (optionButton)
        if (auto* button = optionButton->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                // The button is read again at click time, so a later change of optionButton is
                // followed.
                if (self) self->ToggleRoomOption(self->optionButton.Get());
            });
}

TERNWICK_COMPONENT(RoomPanelController)

}  // namespace mossgrove
