#pragma once
// The tabbed screen: four tab panels of which one is on show, switched with a cross-fade, and a side panel
// that slides open and closed.
//
//   controller->ShowTab(2);          // fades the panel on show out, then tab 2 in, over fadeDuration each
//   controller->ClosePanelScaled();  // slides the side panel shut (the caller clears isOpen)
//
// A new switch stops the fade still running, so two fades never drive one panel; a panel that fade was
// still fading out is hidden at once rather than left half visible.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace mossgrove {

class TabScreenController : public engine::MonoBehaviour {
public:
    static constexpr int kTabCount = 4;
    static constexpr float kSlideSeconds = 0.1f;

    static void Reflect(engine::TypeBuilder& type);

    // Makes tab `index` (0..3) the panel on show; an index outside the tabs logs a warning.
    void ShowTab(int index);
    // The switching rule: when `panel` is not already on show, stops the fade still running, starts a
    // cross-fade from the panel on show to `panel` on this controller and takes `panel` as the one on show.
    void ShowPanel(engine::CanvasGroup* panel);
    engine::CanvasGroup* shownPanel() const { return shownPanel_.Get(); }
    // The running cross-fade; empty once it ended or when none ran.
    const engine::Coroutine& runningRoutine() const { return runningRoutine_; }

    // Fades `from` out and hides it, then shows `to` and fades it in, each over fadeDuration on scaled frame
    // time; either may be null. Clears runningRoutine() when it ends, unless a newer fade has started.
    engine::Routine CrossFadeRoutine(engine::CanvasGroup* from, engine::CanvasGroup* to);

    // Kills the side panel's slide, slides it to closedX over 0.1 s and shows the closed state object in
    // place of the open one. Leaves isOpen as it is.
    void ClosePanelScaled();
    // The same towards openX with the open state object shown; sets isOpen.
    void OpenPanelScaled();

    // Hides every tab panel but the one whose object is named `panelKey` (shown when it is a tab).
    void HideAllPanels(std::string_view panelKey);

    std::string currentPanel;  // the panel key the web service last named
    bool isOpen = false;  // the side panel is open
    float fadeDuration = 0.25f;
    std::vector<engine::Ref<engine::CanvasGroup>> tabPanels;  // kTabCount entries, set in the scene
    engine::Ref<engine::RectTransform> sidePanel;
    float openX = 0;
    float closedX = 0;
    engine::Ref<engine::GameObject> openStateObject;
    engine::Ref<engine::GameObject> closedStateObject;

protected:
    // Takes the first active tab panel as the one on show when none was chosen yet.
    void Start() override;

private:
    bool IsTabPanel(const engine::CanvasGroup* group) const;
    void SlideSidePanel(float x, bool open);
    // Ends an interrupted fade-out at once: alpha 0, hidden, and not interactive when it is a tab.
    void HidePanel(engine::CanvasGroup* group);
    // Scene buttons call these (persistent listeners take no arguments).
    void ShowTab1() { ShowTab(0); }
    void ShowTab2() { ShowTab(1); }
    void ShowTab3() { ShowTab(2); }
    void ShowTab4() { ShowTab(3); }

    engine::Ref<engine::CanvasGroup> shownPanel_;
    engine::Ref<engine::CanvasGroup> fadingOut_;  // the panel the running fade is fading out, if any
    engine::Coroutine runningRoutine_;
    std::uint64_t fadeSerial_ = 0;  // which fade is the newest; an older one leaves the handle alone
    engine::Tweener slideTween_;
};

}  // namespace mossgrove
