/*
 * Wires a scene button to the action board: a click asks the board to show an entry, and that
 * entry's callback buys the bundle.
 */
#include "screens/BundleBuyButton.h"

#include "engine/object/GameObject.h"
#include "engine/serial/TypeRegistry.h"
#include "match/ActionBoardView.h"

namespace mossgrove {

void BundleBuyButton::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("kind", &BundleBuyButton::kind).Field("count", &BundleBuyButton::count).Field("board", &BundleBuyButton::board);
}

void BundleBuyButton::Start() {
    button_ = gameObject()->GetComponent<engine::Button>();
    if (!button_ || !board) return;
    engine::Ref<BundleBuyButton> self(this);
    button_->onClick.AddListener([self] {
        // Tested at click time, in case the component is gone by then.
        if (self) self->OnClick();
    });
}

void BundleBuyButton::OnClick() {
    if (!board) return;
    engine::Ref<ActionBoardView> target = board;
    // Copies of kind and count keep the purchase equal to what was shown.
    board->ShowEntry(kind, count, [target, kind = kind, count = count] {
        if (target) target->BuyBundle(kind, count);
    });
}

TERNWICK_COMPONENT(BundleBuyButton)

}  // namespace mossgrove
