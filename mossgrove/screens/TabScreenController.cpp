/*
 * Runs two independent animations: a cross-fade between canvas groups, written as a coroutine, and
 * a sliding drawer, written as tweens. A tab request passes from ShowTab through ShowPanel to
 * StartTransition, which stops the old fade, tidies up after it and starts CrossFadeRoutine.
 * shownPanel_ names the target of the newest switch, fadingOut_ the panel on its way out, and
 * fadeSerial_ tells a late fade that it is no longer the newest. The drawer keeps its current
 * tween in drawerTween_, which each new slide kills first.
 */
#include "screens/TabScreenController.h"

#include <charconv>
#include <cmath>
#include <string>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/math/Mathf.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ScreensTexts.h"
#include "ui/images/RemoteImageCache.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::CanvasGroup;
using engine::Ref;

namespace {

// Uses to_chars because it ignores the locale: 0.256 gives "0.26" and 1 gives "1.00". A value too
// long for the buffer gives "?" instead of a cut-off number.
std::string Alpha(float alpha) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, alpha, std::chars_format::fixed, 2);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

std::string_view Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// The names are plain strings that the compiler does not check against the members, so renaming a
// member leaves its registered name as it was. The base class registers its own members first.
void TabScreenController::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("fadeDuration", &TabScreenController::fadeDuration)
        .Field("tabPanels", &TabScreenController::tabPanels)
        // Drawer
        .Field("drawer", &TabScreenController::drawer)
        .Field("drawerBackdrop", &TabScreenController::drawerBackdrop)
        .Field("openMarker", &TabScreenController::openMarker)
        .Field("closeMarker", &TabScreenController::closeMarker)
        .Field("drawerSlideSeconds", &TabScreenController::drawerSlideSeconds)
        .Field("drawerOpen", &TabScreenController::drawerOpen)
        .Field("drawerOpenX", &TabScreenController::drawerOpenX)
        .Field("drawerOvershootX", &TabScreenController::drawerOvershootX)
        .Field("drawerClosedX", &TabScreenController::drawerClosedX)
        .Field("referenceScale", &TabScreenController::referenceScale)
        // Ranked tabs
        .Field("listParentA", &TabScreenController::listParentA)
        .Field("listParentB", &TabScreenController::listParentB)
        .Field("listParentC", &TabScreenController::listParentC)
        .Field("listParentD", &TabScreenController::listParentD)
        .Field("rowPrefab", &TabScreenController::rowPrefab)
        .Field("imageCache", &TabScreenController::imageCache)
        .Field("subPanelA1", &TabScreenController::subPanelA1)
        .Field("subPanelA2", &TabScreenController::subPanelA2)
        .Field("subPanelB1", &TabScreenController::subPanelB1)
        .Field("subPanelB2", &TabScreenController::subPanelB2)
        .Field("mainPanelA", &TabScreenController::mainPanelA)
        .Field("mainPanelB", &TabScreenController::mainPanelB)
        .Field("tabButton1", &TabScreenController::tabButton1)
        .Field("tabButton2", &TabScreenController::tabButton2)
        .Field("tabButton3", &TabScreenController::tabButton3)
        .Field("tabButton4", &TabScreenController::tabButton4)
        .Field("headerButton", &TabScreenController::headerButton)
        .Field("activeTabColour", &TabScreenController::activeTabColour)
        .Field("inactiveTabColour", &TabScreenController::inactiveTabColour)
        .Field("rowScaleSeconds", &TabScreenController::rowScaleSeconds)
        .Field("rowDelayStep", &TabScreenController::rowDelayStep)
        .Field("api", &TabScreenController::api)
        .Field("loadingIndicator", &TabScreenController::loadingIndicator)
        .Field("titleText", &TabScreenController::titleText)
        .Method("SwitchToTab1", &TabScreenController::SwitchToTab1)
        .Method("SwitchToTab2", &TabScreenController::SwitchToTab2)
        .Method("SwitchToTab3", &TabScreenController::SwitchToTab3)
        .Method("SwitchToTab4", &TabScreenController::SwitchToTab4)
        .Method("SwitchToggle", &TabScreenController::SwitchToggle)
        .Method("ShowTab1", &TabScreenController::ShowTab1)
        .Method("ShowTab2", &TabScreenController::ShowTab2)
        .Method("ShowTab3", &TabScreenController::ShowTab3)
        .Method("ShowTab4", &TabScreenController::ShowTab4)
        .Method("OpenDrawer", &TabScreenController::OpenDrawer)
        .Method("ClosePanelScaled", &TabScreenController::ClosePanelScaled)
        .Method("ToggleDrawer", &TabScreenController::ToggleDrawer);
}

void TabScreenController::Start() {
    StartRankedTabs();
    // A panel chosen before Start is already in shownPanel_; replacing it here would make the next
    // switch fade out the wrong panel.
    if (shownPanel_) return;
    // List order decides: if tabs 2 and 3 are both active, tab 2 is taken and tab 3 is left
    // active.
    for (const auto& panel : tabPanels) {
        if (panel && panel->gameObject()->activeSelf()) {
            shownPanel_ = panel;
            return;
        }
    }
}

// Matches on the object's name, so a key that fits no panel hides them all. Only the active state
// changes here; alpha and shownPanel_ stay as they were.
void TabScreenController::HideAllPanels(std::string_view panelKey) {
    for (const auto& panel : tabPanels) {
        if (panel) panel->gameObject()->SetActive(panel->gameObject()->GetName() == panelKey);
    }
}

void TabScreenController::ShowTab(int index) {
    // The null test must come last, since it indexes the list, which the scene may have filled
    // with fewer than kTabCount entries. The warning counts from 1, so index 4 is reported as tab
    // 5.
    if (index < 0 || index >= kTabCount || index >= static_cast<int>(tabPanels.size()) || !tabPanels[index]) {
        engine::Log::Warning(FormatText(texts::kTabNoSuchTab, {std::to_string(index + 1)}), this);
        return;
    }
    ShowPanel(tabPanels[index].Get());
}

// The target is recorded before its fade starts, so asking again for a panel that is still fading
// in does nothing. A null panel fades out the one on show and leaves none.
void TabScreenController::ShowPanel(CanvasGroup* panel) {
    if (panel == shownPanel_.Get()) return;
    CanvasGroup* from = shownPanel_.Get();
    shownPanel_ = panel;
    StartTransition(from, panel);
}

void TabScreenController::StartTransition(CanvasGroup* from, CanvasGroup* to) {
    // Example: a fade from A to B is interrupted by a request for C while A is still fading. The
    // new fade runs from B to C, so only fadingOut_ still knows about A, which is hidden here. If
    // the request is for A itself, it is left alone because the new fade brings it back in.
    StopCoroutine(runningRoutine_);
    runningRoutine_ = {};
    // The stopped fade may have been half-way through fading a panel out: finish that at once.
    if (CanvasGroup* stranded = fadingOut_.Get(); stranded && stranded != to) HidePanel(stranded);
    fadingOut_ = nullptr;
    runningRoutine_ = StartCoroutine(CrossFadeRoutine(from, to));
    // A fade of no duration ends inside StartCoroutine, before there is a handle for it to clear.
    if (runningRoutine_.IsDone()) runningRoutine_ = {};
}

engine::Routine TabScreenController::CrossFadeRoutine(CanvasGroup* fromPanel, CanvasGroup* toPanel) {
    // The routine is suspended between frames, and the controller or either panel can be destroyed
    // meanwhile. The raw pointers are therefore held as Refs and tested again after each wait.
    Ref<TabScreenController> self(this);
    Ref<CanvasGroup> from(fromPanel);
    Ref<CanvasGroup> to(toPanel);
    // Each fade takes the next number. If fade 1 is still suspended when fade 2 starts, fade 1
    // finds 2 in fadeSerial_ at its end and leaves the newer fade's handle and fadingOut_
    // untouched.
    const std::uint64_t serial = ++fadeSerial_;
    // Copied so that a change to fadeDuration applies from the next fade on. With a duration of 0
    // both loops are skipped, which also avoids dividing by zero.
    const float duration = fadeDuration;
    auto finish = [self, serial] {
        if (self && self->fadeSerial_ == serial) {
            self->runningRoutine_ = {};
            self->fadingOut_ = nullptr;
        }
    };

    if (from) {
        fadingOut_ = from;
        from->gameObject()->SetActive(true);
        // Starts from the current alpha so that a half-visible panel does not jump: from 0.6,
        // halfway through the duration, it is at 0.3.
        const float start = from->alpha();
        float elapsed = 0;
        while (elapsed < duration && from) {
            from->SetAlpha(start + (0 - start) * engine::Mathf::Clamp01(elapsed / duration));
            elapsed += engine::Time::deltaTime;
            co_await engine::NextFrame{};
            if (!self) co_return;  // started on another host, and this controller is gone
        }
        if (from) {
            HidePanel(from.Get());
            engine::Log::Info(FormatText(
                texts::kTabFadedOut, {from->gameObject()->GetName(), Flag(from->gameObject()->activeSelf()),
                                      Alpha(from->alpha())}));
        }
        // Cleared before the fade-in, so that an interruption from here on does not hide a panel
        // whose fade-out is already over.
        if (fadeSerial_ == serial) fadingOut_ = nullptr;
    }

    // Reached with no target given, or with one destroyed during the fade-out; the bookkeeping
    // still has to be cleared.
    if (!to) {
        finish();
        co_return;
    }
    to->gameObject()->SetActive(true);
    to->SetAlpha(0);
    // HidePanel switches these off for tabs, so they are restored here. This happens at the start
    // of the fade-in, so the panel takes input while it is still partly transparent.
    to->SetInteractable(true);
    to->SetBlocksRaycasts(true);
    engine::Log::Info(
        FormatText(texts::kTabFadingIn,
                   {to->gameObject()->GetName(), Flag(to->gameObject()->activeSelf()), Alpha(to->alpha())}));
    float elapsed = 0;
    while (elapsed < duration && to) {
        to->SetAlpha(engine::Mathf::Clamp01(elapsed / duration));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame{};
        if (!self) co_return;
    }
    if (to) {
        // The loop stops short of full alpha: with a duration of 0.25 s and frames of 0.1 s it
        // writes 0, 0.4 and 0.8, and this line writes the 1.
        to->SetAlpha(1);
        engine::Log::Info(
            FormatText(texts::kTabFadedIn, {to->gameObject()->GetName(), Flag(to->gameObject()->activeSelf()),
                                            Alpha(to->alpha()), Flag(to->interactable())}));
    }
    finish();
}

// Serves both the normal end of a fade-out and an interrupted one. The group must not be null;
// both callers test it first.
void TabScreenController::HidePanel(CanvasGroup* group) {
    group->SetAlpha(0);
    group->gameObject()->SetActive(false);
    // Other groups (a caller's own panel) keep their interactivity for when they are shown again.
    if (IsTabPanel(group)) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

// Covers the tab panels and the four sub panels, but not the two main panels, which count only if
// they are also listed in tabPanels. Empty slots are skipped, so a null group matches nothing.
bool TabScreenController::IsTabPanel(const CanvasGroup* group) const {
    for (const auto& panel : tabPanels)
        if (panel && panel.Get() == group) return true;
    for (const CanvasGroup* sub : {subPanelA1.Get(), subPanelA2.Get(), subPanelB1.Get(), subPanelB2.Get()})
        if (sub && sub == group) return true;
    return false;
}

// Needs a drawer, which both callers check first. With a local x scale of 0.5 and a referenceScale
// of 1 the result is 0.5, so drawerOpenX 585 becomes a slide to 292.5. A referenceScale of 0 gives
// infinity or NaN and falls back to 1.
float TabScreenController::DrawerScale() const {
    const float scale = drawer->localScale().x / referenceScale;
    // A scene scale of zero (or a broken one) would put NaN on screen: slide unscaled instead.
    return std::isfinite(scale) ? scale : 1.0f;
}

void TabScreenController::StopDrawerTween() {
    if (drawerTween_.IsActive()) drawerTween_.Kill();
}

// The markers swap even when there is no drawer to slide; in that case only the warning replaces
// the tween.
void TabScreenController::OpenDrawer() {
    if (drawerBackdrop) drawerBackdrop->SetActive(true);
    StopDrawerTween();
    if (drawer)
        drawerTween_ = engine::DOAnchorPosX(drawer.Get(), DrawerScale() * drawerOpenX, drawerSlideSeconds)
                           .SetEase(engine::Ease::OutCubic);
    else
        engine::Log::Warning(texts::kTabNoSidePanel, this);
    if (openMarker) openMarker->SetActive(false);
    if (closeMarker) closeMarker->SetActive(true);
}

void TabScreenController::ClosePanelScaled() {
    StopDrawerTween();
    if (openMarker) openMarker->SetActive(true);
    if (closeMarker) closeMarker->SetActive(false);
    if (!drawer) return engine::Log::Warning(texts::kTabNoSidePanel, this);
    // Read once for both legs, so a scale change during the overshoot does not affect where the
    // drawer ends. With s = 0.5 and the default positions it moves out to 300, then back to -5.5.
    const float s = DrawerScale();
    Ref<TabScreenController> self(this);
    drawerTween_ = engine::DOAnchorPosX(drawer.Get(), s * drawerOvershootX, kDrawerOvershootSeconds)
                       .OnComplete([self, closedX = s * drawerClosedX] {
                           if (!self || !self->drawer) return;
                           // The second leg goes into the same member, so StopDrawerTween can
                           // reach it too. Otherwise opening the drawer during this leg would
                           // leave two tweens moving it.
                           self->drawerTween_ =
                               engine::DOAnchorPosX(self->drawer.Get(), closedX, self->drawerSlideSeconds)
                                   .SetEase(engine::Ease::InCubic)
                                   .OnComplete([self] {
                                       if (!self) return;
                                       // Comes before the drawer test, so the backdrop still goes
                                       // away if the drawer was destroyed during the slide.
                                       if (self->drawerBackdrop) self->drawerBackdrop->SetActive(false);
                                       if (!self->drawer) return;
                                       if (engine::Transform* child = self->drawer->Find(texts::kTabDrawerChild))
                                           child->gameObject()->SetActive(false);
                                   });
                       });
}

bool TabScreenController::ToggleDrawer() {
    if (drawerOpen)
        ClosePanelScaled();
    else
        OpenDrawer();
    // Flips as soon as the slide has been requested, not when it ends, so a second call during the
    // slide reverses it.
    drawerOpen = !drawerOpen;
    return drawerOpen;
}

TERNWICK_COMPONENT(TabScreenController)

}  // namespace mossgrove
