#pragma once
// The tabbed screen: four tab panels of which one is on show, switched with a cross-fade, and a side panel
// that slides open and closed.
//
//   controller->ShowTab(2);          // fades the panel on show out, then tab 2 in, over fadeDuration each
//   controller->ToggleDrawer();      // the drawer slides open (or shut); true when it is now open
//   controller->ClosePanelScaled();  // slides the drawer shut (the caller clears drawerOpen)
//
// A new switch stops the fade still running, so two fades never drive one panel; a panel that fade was
// still fading out is hidden at once rather than left half visible.
//
// The ranked tabs: two main panels of two sub panels each, one tab button per sub panel.
//
//   controller->SwitchByName(screens_texts::kRankedTabNames[2]);   // main B, sub B1, then its list request
//
// - One switch at a time: a name while a switch runs is refused with a warning; an unknown name is an error.
// - A switch cross-fades the main panel, then the sub panel (each waits for its fade), runs the list request
//   of the two list tabs, then sets the header mode and the tab buttons' children. Choosing the tab in view
//   still runs the switch: the fades are refused with a warning, the rest runs.
// - A list request hides the loading indicator with its answer; a failure leaves the old rows in place.
// - Rows pop in one after another (OutBack, rowDelayStep apart), the first three with medal pictures, the
//   others with their place number. Names are other players' text: shown as plain text. A row's click opens
//   that player's card.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweener.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/RankedTabRecords.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace mossgrove {

class ApiService;
class RemoteImageCache;

class TabScreenController : public engine::MonoBehaviour {
public:
    static constexpr int kTabCount = 4;
    static constexpr float kDrawerOvershootSeconds = 0.1f;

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

    // ---- Drawer ----
    // Every slide works in the drawer's scale s = its local x scale / referenceScale, read when it starts; a
    // new slide kills the one running. Only ToggleDrawer changes drawerOpen.

    // The backdrop shown, the drawer slid to s x drawerOpenX (OutCubic), the close marker shown in place of
    // the open marker.
    void OpenDrawer();
    // The open marker back at once; the drawer overshoots to s x drawerOvershootX (0.1 s), then slides to
    // s x drawerClosedX (InCubic); then the backdrop and the drawer's kTabDrawerChild are hidden.
    void ClosePanelScaled();
    // Closes when drawerOpen, else opens; then flips drawerOpen and returns it.
    bool ToggleDrawer();
    void StopDrawerTween();
    const engine::Tweener& drawerTween() const { return drawerTween_; }

    // Hides every tab panel but the one whose object is named `panelKey` (shown when it is a tab).
    void HideAllPanels(std::string_view panelKey);

    std::string currentPanel;  // the panel key the web service last named
    float fadeDuration = 0.25f;
    std::vector<engine::Ref<engine::CanvasGroup>> tabPanels;  // kTabCount entries, set in the scene
    engine::Ref<engine::RectTransform> drawer;
    engine::Ref<engine::GameObject> drawerBackdrop;  // shown while the drawer is open
    engine::Ref<engine::GameObject> openMarker;      // shown while the drawer is closed
    engine::Ref<engine::GameObject> closeMarker;     // shown while it is open
    float drawerSlideSeconds = 0.5f;
    bool drawerOpen = false;
    float drawerOpenX = 585;
    float drawerOvershootX = 600;
    float drawerClosedX = -11;
    float referenceScale = 1;

    // ---- Ranked tabs (TabScreenControllerRanking.cpp) ----

    enum class RankedRequest { B, D };

    void SwitchByName(const std::string& name);
    // The cross-fades of a switch; a missing panel or the one in view is refused (a warning, busy cleared).
    void SwitchMain(engine::CanvasGroup* panel);
    void SwitchSub(engine::CanvasGroup* panel, engine::Button* tab);
    // Fills the four list parents from `rankedLists`.
    void HideAllPanels(const RankedLists& rankedLists);
    // Replaces the rows under `parent` with one row per entry.
    void FillList(engine::GameObject* parent, const std::vector<RankedEntry>& entries);
    void EnableTabButton(engine::Button* button);
    bool SetTabColour(engine::Button* button, engine::Color colour);
    // Every child of the button; with `all` false, children with a text keep their state.
    void SetTabChildren(engine::Button* button, bool active, bool all);
    // Header children named with the header marker show in mode 1, the others in mode 0.
    void SetHeaderMode(int mode);
    void ShowLoading();
    void HideLoading();
    engine::Routine RankedListRequestRoutine(RankedRequest which);
    bool busy = false;  // a tab switch runs

    RankedLists lists;
    engine::Ref<engine::GameObject> listParentA;
    engine::Ref<engine::GameObject> listParentB;
    engine::Ref<engine::GameObject> listParentC;
    engine::Ref<engine::GameObject> listParentD;
    engine::Ref<engine::GameObject> rowPrefab;
    engine::Ref<RemoteImageCache> imageCache;
    engine::Ref<engine::CanvasGroup> subPanelA1;
    engine::Ref<engine::CanvasGroup> subPanelA2;
    engine::Ref<engine::CanvasGroup> subPanelB1;
    engine::Ref<engine::CanvasGroup> subPanelB2;
    engine::Ref<engine::CanvasGroup> mainPanelA;
    engine::Ref<engine::CanvasGroup> mainPanelB;
    engine::Ref<engine::Button> tabButton1;
    engine::Ref<engine::Button> tabButton2;
    engine::Ref<engine::Button> tabButton3;
    engine::Ref<engine::Button> tabButton4;
    engine::Ref<engine::Button> headerButton;
    engine::Color activeTabColour{1.0f, 174.0f / 255.0f, 174.0f / 255.0f, 1.0f};
    engine::Color inactiveTabColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::CanvasGroup> currentMain;
    engine::Ref<engine::CanvasGroup> currentSub;
    engine::Ref<engine::Button> currentTab;
    float rowScaleSeconds = 0.3f;
    float rowDelayStep = 0.1f;
    engine::Ref<ApiService> api;
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Ref<engine::TextMeshProUGUI> titleText;

protected:
    void OnDisable() override { StopDrawerTween(); }
    void OnDestroy() override { StopDrawerTween(); }
    // Takes the first active tab panel as the one on show when none was chosen yet, and puts the ranked
    // tabs in their first state: main A, sub A1 and tab 1 in view.
    void Start() override;

private:
    // Stops the running fade (hiding what it was fading out) and starts one from `from` to `to`.
    void StartTransition(engine::CanvasGroup* from, engine::CanvasGroup* to);
    void StartRankedTabs();
    engine::Routine SwitchRoutine(std::size_t which);
    bool IsTabPanel(const engine::CanvasGroup* group) const;
    float DrawerScale() const;
    // Ends an interrupted fade-out at once: alpha 0, hidden, and not interactive when it is a tab.
    void HidePanel(engine::CanvasGroup* group);
    // Scene buttons call these (persistent listeners take no arguments).
    void ShowTab1() { ShowTab(0); }
    void ShowTab2() { ShowTab(1); }
    void ShowTab3() { ShowTab(2); }
    void ShowTab4() { ShowTab(3); }
    void SwitchToTab1();
    void SwitchToTab2();
    void SwitchToTab3();
    void SwitchToTab4();
    void SwitchToggle();

    engine::Ref<engine::CanvasGroup> shownPanel_;
    engine::Ref<engine::CanvasGroup> fadingOut_;  // the panel the running fade is fading out, if any
    engine::Coroutine runningRoutine_;
    std::uint64_t fadeSerial_ = 0;  // which fade is the newest; an older one leaves the handle alone
    engine::Tweener drawerTween_;
};

}  // namespace mossgrove
