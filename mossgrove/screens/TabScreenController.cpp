#include "screens/TabScreenController.h"

#include <charconv>
#include <string>

#include "core/TextFormat.h"
#include "engine/math/Mathf.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::CanvasGroup;
using engine::Ref;

namespace {

std::string Alpha(float alpha) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, alpha, std::chars_format::fixed, 2);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

std::string_view Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void TabScreenController::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("isOpen", &TabScreenController::isOpen)
        .Field("fadeDuration", &TabScreenController::fadeDuration)
        .Field("tabPanels", &TabScreenController::tabPanels)
        .Field("sidePanel", &TabScreenController::sidePanel)
        .Field("openX", &TabScreenController::openX)
        .Field("closedX", &TabScreenController::closedX)
        .Field("openStateObject", &TabScreenController::openStateObject)
        .Field("closedStateObject", &TabScreenController::closedStateObject)
        .Method("ShowTab1", &TabScreenController::ShowTab1)
        .Method("ShowTab2", &TabScreenController::ShowTab2)
        .Method("ShowTab3", &TabScreenController::ShowTab3)
        .Method("ShowTab4", &TabScreenController::ShowTab4)
        .Method("ClosePanelScaled", &TabScreenController::ClosePanelScaled)
        .Method("OpenPanelScaled", &TabScreenController::OpenPanelScaled);
}

void TabScreenController::Start() {
    if (shownPanel_) return;
    for (const auto& panel : tabPanels) {
        if (panel && panel->gameObject()->activeSelf()) {
            shownPanel_ = panel;
            return;
        }
    }
}

void TabScreenController::HideAllPanels(std::string_view panelKey) {
    for (const auto& panel : tabPanels) {
        if (panel) panel->gameObject()->SetActive(panel->gameObject()->GetName() == panelKey);
    }
}

void TabScreenController::ShowTab(int index) {
    if (index < 0 || index >= kTabCount || index >= static_cast<int>(tabPanels.size()) || !tabPanels[index]) {
        engine::Log::Warning(FormatText(texts::kTabNoSuchTab, {std::to_string(index + 1)}), this);
        return;
    }
    ShowPanel(tabPanels[index].Get());
}

void TabScreenController::ShowPanel(CanvasGroup* panel) {
    if (panel == shownPanel_.Get()) return;
    StopCoroutine(runningRoutine_);
    runningRoutine_ = {};
    // The stopped fade may have been half-way through fading a panel out: finish that at once.
    if (CanvasGroup* stranded = fadingOut_.Get(); stranded && stranded != panel) HidePanel(stranded);
    fadingOut_ = nullptr;
    CanvasGroup* from = shownPanel_.Get();
    shownPanel_ = panel;
    runningRoutine_ = StartCoroutine(CrossFadeRoutine(from, panel));
    // A fade of no duration ends inside StartCoroutine, before there is a handle for it to clear.
    if (runningRoutine_.IsDone()) runningRoutine_ = {};
}

engine::Routine TabScreenController::CrossFadeRoutine(CanvasGroup* fromPanel, CanvasGroup* toPanel) {
    Ref<TabScreenController> self(this);
    Ref<CanvasGroup> from(fromPanel);
    Ref<CanvasGroup> to(toPanel);
    const std::uint64_t serial = ++fadeSerial_;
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
        if (fadeSerial_ == serial) fadingOut_ = nullptr;
    }

    if (!to) {
        finish();
        co_return;
    }
    to->gameObject()->SetActive(true);
    to->SetAlpha(0);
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
        to->SetAlpha(1);
        engine::Log::Info(
            FormatText(texts::kTabFadedIn, {to->gameObject()->GetName(), Flag(to->gameObject()->activeSelf()),
                                            Alpha(to->alpha()), Flag(to->interactable())}));
    }
    finish();
}

void TabScreenController::HidePanel(CanvasGroup* group) {
    group->SetAlpha(0);
    group->gameObject()->SetActive(false);
    // Other groups (a caller's own panel) keep their interactivity for when they are shown again.
    if (IsTabPanel(group)) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

bool TabScreenController::IsTabPanel(const CanvasGroup* group) const {
    for (const auto& panel : tabPanels)
        if (panel && panel.Get() == group) return true;
    return false;
}

void TabScreenController::ClosePanelScaled() {
    SlideSidePanel(closedX, false);
}

void TabScreenController::OpenPanelScaled() {
    SlideSidePanel(openX, true);
    isOpen = true;
}

void TabScreenController::SlideSidePanel(float x, bool open) {
    if (!sidePanel) {
        engine::Log::Warning(texts::kTabNoSidePanel, this);
        return;
    }
    if (slideTween_.IsActive()) slideTween_.Kill();
    slideTween_ = engine::DOAnchorPosX(sidePanel.Get(), x, kSlideSeconds);
    if (openStateObject) openStateObject->SetActive(open);
    if (closedStateObject) closedStateObject->SetActive(!open);
}

TERNWICK_COMPONENT(TabScreenController)

}  // namespace mossgrove
