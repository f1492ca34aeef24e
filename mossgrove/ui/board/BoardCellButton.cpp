/*
 * Turns pointer events on one cell into a highlight fade or a message to the server. The pointer
 * handlers only forward to HighlightOn, HighlightOff and Choose, which are also registered by name
 * for use from outside. The turn state is shared and static, so it is read afresh at each event
 * and not stored here.
 */
#include "ui/board/BoardCellButton.h"

#include <string>

#include "core/AudioManager.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "online/controller/OnlineGameController.h"
#include "online/OnlineTexts.h"
#include "online/SocketManager.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void BoardCellButton::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("highlightGroup", &BoardCellButton::highlightGroup);
    type.Method("HighlightOn", &BoardCellButton::HighlightOn)
        .Method("HighlightOff", &BoardCellButton::HighlightOff)
        .Method("Choose", &BoardCellButton::Choose);
}

void BoardCellButton::Start() {
    cellImage = GetComponent<engine::Image>();
    if (cellImage) cellImage->SetAlphaHitTestMinimumThreshold(kHitAlphaThreshold);
    if (highlightGroup) {
        highlightGroup->SetAlpha(0.0f);
        // The highlight must not catch the pointer itself, or it could come between the pointer
        // and the cell image.
        highlightGroup->SetBlocksRaycasts(false);
    }
}

// Does not check highlightGroup; both callers do so first.
void BoardCellButton::FadeHighlight(float alpha) {
    // One fade at a time: a quick enter and leave must not leave two tweens fighting over the alpha.
    engine::DOTween::Kill(highlightGroup.Get());
    // Starts from whatever alpha the killed fade had reached, so a reversal does not jump.
    engine::DOFade(highlightGroup.Get(), alpha, kFadeSeconds);
}

void BoardCellButton::HighlightOn() {
    if (OnlineGameController::IsLocalTurn && highlightGroup) FadeHighlight(1.0f);
}

void BoardCellButton::HighlightOff() {
    // Not tied to the turn: the turn may end while the pointer is still over the cell, and the
    // highlight must still go out.
    if (highlightGroup) FadeHighlight(0.0f);
}

int BoardCellButton::CellNumber() const {
    // The sibling index counts from 0, so the first child is cell 1. Reordering the children, or
    // putting another object among them, changes the numbers that are sent.
    return transform()->GetSiblingIndex() + 1;
}

void BoardCellButton::Choose() {
    if (!OnlineGameController::IsLocalTurn) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(0);
    const int cell = CellNumber();
    engine::Log::Info(FormatText(texts::kCellChosen, {std::to_string(cell)}), this);

    const std::string& kind = OnlineGameController::TurnKind;
    const bool asCell = kind == online_texts::kTurnKindCell;
    // An unsupported kind leaves before the socket lookup, so it does not cause the missing-socket
    // warning.
    if (!asCell && kind != online_texts::kTurnKindNumber) return;
    SocketManager* socket = SocketManager::Instance();
    if (!socket) {
        engine::Log::Warning(FormatText(texts::kCellNoSocket, {std::to_string(cell)}), this);
        return;
    }
    if (asCell) {
        engine::Json choice = engine::Json::object();
        // Cell 5 goes out as an object nested under the choice key, whereas the other branch sends
        // the bare 5.
        choice[std::string(texts::kCellChoiceKey)] =
            engine::Json::object({{std::string(texts::kCellChoiceCellKey), cell}});
        socket->Emit(texts::kEvtCellChosen, std::move(choice));
    } else {
        socket->Emit(texts::kEvtNumberChosen, cell);
    }
}

void BoardCellButton::OnPointerEnter(engine::PointerEventData&) {
    HighlightOn();
}
void BoardCellButton::OnPointerExit(engine::PointerEventData&) {
    HighlightOff();
}
void BoardCellButton::OnPointerClick(engine::PointerEventData&) {
    Choose();
}

TERNWICK_COMPONENT(BoardCellButton)

}  // namespace mossgrove
