#pragma once
// One cell of the match board that the local player picks on their turn. Its image takes clicks only where
// the sprite is at least 10% opaque; pointing at it fades its highlight in (only on the local turn) and
// leaving fades it out (always). A click on the local turn plays cue 0 and sends the cell's number, its
// 1-based place among its siblings:
//   turn kind "cell"    ui_texts::kEvtCellChosen with {"choice": {"cell": n}}
//   turn kind "number"  ui_texts::kEvtNumberChosen with n
//   any other kind      nothing is sent (the cue and the log line still happen)
// The turn is read from OnlineGameController::IsLocalTurn and TurnKind. Without a socket manager: one
// warning, nothing sent. Main thread only.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace mossgrove {

class BoardCellButton : public engine::MonoBehaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler {
public:
    static void Reflect(engine::TypeBuilder& type);

    static constexpr float kHitAlphaThreshold = 0.1f;
    static constexpr float kFadeSeconds = 0.2f;

    void HighlightOn();
    void HighlightOff();
    void Choose();
    // This cell's number: its place among its parent's children, from 1.
    int CellNumber() const;

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::Ref<engine::Image> cellImage;  // the Image on this object, taken at start
    engine::Ref<engine::CanvasGroup> highlightGroup;

protected:
    void Start() override;

private:
    void FadeHighlight(float alpha);
};

}  // namespace mossgrove
