/*
 * Turns clicks in the room panel into socket events and makes the few local changes that go with
 * them. The plain requests go through Send, while EmitAndLogReply talks to the socket manager
 * itself because it also registers a reply handler. What is sent depends on state kept in the
 * panel: the chosen room id, the owner flag and the option flag. Leaving and resetting change the
 * local view right after the emit, without waiting for an answer.
 */
#include <string>

#include "api/forms/FormText.h"
#include "core/MainThreadDispatcher.h"
#include "core/TextFormat.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "online/controller/OnlineGameController.h"
#include "online/room/RoomPanelController.h"

namespace mossgrove {

namespace texts = online_texts;
using engine::Log;

// Every button below only asks the server; whether this player may remove a member, reset the room or change
// a setting is the server's decision, whatever this client shows.

void RoomPanelController::SendRoomId() {
    if (roomId.empty()) return Log::Error(texts::kNoRoomId, this);
    Send(texts::kEvtRoomId, roomId);
}

void RoomPanelController::SendRoomIdAndReturnHome() {
    // Stopping here also skips the return home, so with no room chosen the player stays on the
    // panel.
    if (roomId.empty()) return Log::Error(texts::kNoRoomId, this);
    Send(texts::kEvtRoomIdReturn, roomId);
    if (controller) controller->ReturnToHomePanel();
}

void RoomPanelController::LeaveRoom() {
    Send(texts::kEvtRoomLeave, engine::Json::object());
    if (controller) controller->ReturnToHomePanel();
}

// Shares its event with LeaveRoom: an empty payload means the sender leaves, one with a member id
// names the member to take out. The dialog stays open until CloseDialog runs.
void RoomPanelController::RemoveMember(const std::string& memberId) {
    Send(texts::kEvtRoomLeave, engine::ToJson(MemberRemoval{memberId, true}));
}

void RoomPanelController::ResetRoomAsOwner() {
    if (!isOwner) return Log::Info(texts::kResetNotOwner, this);
    Send(texts::kEvtOwnerReset, engine::Json::object());
    if (!controller) return;
    // The reset plays no cue: the owner asked for it.
    controller->ResetRoom(false);
    // Without a room panel the lookup gives null too, so both cases end in the same log line.
    engine::Transform* header = controller->roomPanel ? controller->roomPanel->transform()->Find(texts::kRoomHeaderChild)
                                                       : nullptr;
    if (!header) return Log::Error(texts::kNoRoomHeader, this);
    engine::Transform* picture = header->Find(texts::kHeaderPictureChild);
    if (picture && picture->GetComponent<engine::Image>())
        picture->gameObject()->SetActive(true);
    else
        Log::Error(texts::kHeaderPictureNoImage, this);
    if (engine::Transform* mark = header->Find(texts::kOwnerMarkChild))
        mark->gameObject()->SetActive(false);
    else
        Log::Error(texts::kNoHeaderOwnerMark, this);
}

// Asks for the opposite of what the marker shows and leaves the marker alone. A toggle named
// "Chat" with its marker on sends "chat" and false; a missing marker counts as off, so true is
// sent.
void RoomPanelController::RequestToggle(engine::GameObject* toggle) {
    if (!toggle || !isOwner) return;
    engine::Transform* check = toggle->transform()->Find(texts::kToggleMarker);
    const bool shown = check && check->gameObject()->activeSelf();
    Send(texts::kEvtRoomToggle, engine::ToJson(ToggleRequest{forms::Lower(toggle->GetName()), !shown}));
}

void RoomPanelController::SendTypedText() {
    if (!textInput) return Log::Error(texts::kNoTextInput, this);
    // Text of blanks alone is refused and stays in the field; the field is emptied only after a
    // send.
    const std::string text = forms::Trimmed(textInput->text());
    if (text.empty()) return Log::Error(texts::kEmptyTypedText, this);
    Send(texts::kEvtRoomText, text);
    textInput->SetText({});
}

void RoomPanelController::ToggleRoomOption(engine::GameObject* button) {
    // Flipped before the emit so that event and caption both describe the new state: from false,
    // the first click sends the "on" event.
    optionFlag = !optionFlag;
    Send(optionFlag ? texts::kEvtRoomOptionOn : texts::kEvtRoomOptionOff, engine::Json::object());
    engine::Transform* label = button ? button->transform()->Find(texts::kOptionLabelChild) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::TextMeshProUGUI>() : nullptr)
        text->SetText(std::string(optionFlag ? texts::kOptionOnCaption : texts::kOptionOffCaption));
}

void RoomPanelController::EmitAndLogReply() {
    SocketManager* manager = socketManager ? socketManager.Get() : SocketManager::Instance();
    if (!manager) return Log::Error(FormatText(texts::kNoRoomSocket, {texts::kEvtRoomQuery}), this);
    // The reply arrives on the network thread; the log line is written on the main thread.
    manager->OnAndEmitEmpty(
        texts::kEvtRoomQueryReply,
        [](const std::string& reply) {
            // The reply is captured by value because the queued lambda runs after this callback
            // has returned.
            MainThreadDispatcher::Enqueue([reply] { Log::Info(FormatText(texts::kQueryReply, {reply})); });
        },
        texts::kEvtRoomQuery);
}

}  // namespace mossgrove
