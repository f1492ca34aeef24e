#pragma once
// The round's reveal player as the online controller uses it: the overlay the round shows over the board, which
// a match result hides, and the marker row the score reveal shows its winners on. The reveal's own playback
// belongs to the UI-effects service; this holds what the controller reaches of it.
//
//   if (auto* player = RoundSequencePlayer::Instance()) player->HideOverlay();
//
// One per scene: the first copy to wake is the instance; later ones are destroyed.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class MarkerGroupView;

class RoundSequencePlayer : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static RoundSequencePlayer* Instance();

    void HideOverlay();
    // The held marker row, else the scene's marker row; null without either.
    MarkerGroupView* Markers() const;

    engine::Ref<engine::GameObject> overlay;
    engine::Ref<MarkerGroupView> markers;

protected:
    void Awake() override;
};

}  // namespace mossgrove
