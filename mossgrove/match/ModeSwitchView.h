#pragma once
// The player popup of the match screens. For now it holds only what the UI kit calls: opening the popup for
// a user, which shows the backdrop, pops the panel in and keeps the user id. Loading that user's details
// comes with the match screens.
#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class ModeSwitchView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The view that woke first in the scene, or null.
    static ModeSwitchView* Instance();

    // Shows the backdrop, puts the popup panel at scale zero, activates it and scales it in over 0.7 s.
    void OpenPopup(int userId);

    int userId() const { return userId_; }
    // The server's mode record, in its least form until the view slides its panel in: it is kept.
    void SlideInPanel(const engine::Json& mode) { slideRecord = mode; }
    engine::Json slideRecord;

    engine::Ref<engine::GameObject> backdrop;
    engine::Ref<engine::GameObject> popupPanel;

protected:
    void Awake() override;

private:
    int userId_ = 0;
};

}  // namespace mossgrove
