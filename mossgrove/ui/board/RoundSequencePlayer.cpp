/*
 * Claims the scene's single instance on wake, so Instance gives this copy only after its Awake,
 * and answers callers from two scene references that may both be unset.
 */
#include "ui/board/RoundSequencePlayer.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/board/MarkerGroupView.h"

namespace mossgrove {

void RoundSequencePlayer::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("overlay", &RoundSequencePlayer::overlay);
    type.Field("markers", &RoundSequencePlayer::markers);
}

RoundSequencePlayer* RoundSequencePlayer::Instance() { return Singleton<RoundSequencePlayer>::Get(); }

void RoundSequencePlayer::Awake() { Singleton<RoundSequencePlayer>::Claim(this, WakeRule::SceneKeepFirst); }

void RoundSequencePlayer::HideOverlay() {
    if (overlay) overlay->SetActive(false);
}

MarkerGroupView* RoundSequencePlayer::Markers() const {
    // Looked up at each call, so a row that wakes later is still found.
    return markers ? markers.Get() : MarkerGroupView::Instance();
}

TERNWICK_COMPONENT(RoundSequencePlayer)

}  // namespace mossgrove
