#pragma once
// The lobby's feed popup: Open pops the panel in over 0.7 s, holds the loading overlay under this component,
// clicks the default tab and asks the feed list to reload; Close releases the overlay and pops the panel out,
// then deactivates it (also when it was already at scale zero). Both are scene-wired. One per scene: the
// first copy to wake stays, later copies remove their object.
//
// Opening does not need an ads manager (the interstitial hook is called only when there is one); a missing
// overlay or default tab skips its step; a missing panel writes one warning and stops.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
}

namespace mossgrove {

class ExpandableTab;
class LoadingOverlay;

class PopupPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    static PopupPanel* Instance();

    static constexpr float kPopSeconds = 0.7f;

    void Open();
    void Close();

    // The panel's side tabs: read by the tabs to find their siblings, not used here.
    std::vector<engine::Ref<ExpandableTab>> tabButtons;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<LoadingOverlay> busyOverlay;
    engine::Ref<engine::Button> defaultTab;

protected:
    void Awake() override;

private:
    // The close's completion: deactivates the panel that was closed (still the one it was, should the
    // reference change meanwhile).
    static std::function<void()> HideCapturedPopupObject(engine::Ref<engine::GameObject> popup);
};

}  // namespace mossgrove
