/*
 * Drives a ranking screen with two main panels, four sub panels and four tabs. SwitchByName turns
 * a tab or toggle name into an index of kSwitches, and SwitchRoutine plays that row: main panel,
 * sub panel, an optional list request, then the header and the tab children. currentMain and
 * currentSub hold what is in view, so StartRankedTabs has to set them before the first switch. A
 * request that comes while `busy` is set is turned down. List replies end in FillList, which
 * rebuilds the rows under one parent.
 */
#include <cctype>
#include <memory>
#include <string>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "engine/media/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "match/ModeSwitchView.h"
#include "ui/images/RemoteImageCache.h"
#include "screens/ScreensTexts.h"
#include "screens/TabScreenController.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = screens_texts;
using engine::Button;
using engine::CanvasGroup;
using engine::Ref;

namespace {

using PanelField = Ref<CanvasGroup> TabScreenController::*;
using TabField = Ref<Button> TabScreenController::*;

enum class Request { None, B, D };

// One row of the switch table. Panels and tabs are pointers to members, so the constant table
// names fields and `this->*step.main` reads them from the running screen. Rows 0 to 3 follow the
// tab names; 4 and 5 serve the toggle.
struct TabSwitch {
    PanelField main;
    PanelField sub;
    TabField tab;
    std::string_view title;
    Request request;
    int headerMode;
    std::string_view noPanel;
    std::string_view done;
    bool toggle;  // checks the sub panel only once the main panel has been switched
};

// clang-format off
const TabSwitch kSwitches[6] = {
    {&TabScreenController::mainPanelA, &TabScreenController::subPanelA1, &TabScreenController::tabButton1,
     texts::kRankedTitles[0], Request::None, 0, texts::kRankedSwitchNoPanel[0], texts::kRankedSwitchDone[0], false},
    {&TabScreenController::mainPanelA, &TabScreenController::subPanelA2, &TabScreenController::tabButton2,
     texts::kRankedTitles[1], Request::None, 0, texts::kRankedSwitchNoPanel[1], texts::kRankedSwitchDone[1], false},
    {&TabScreenController::mainPanelB, &TabScreenController::subPanelB1, &TabScreenController::tabButton3,
     texts::kRankedTitles[2], Request::B, 1, texts::kRankedSwitchNoPanel[2], texts::kRankedSwitchDone[2], false},
    {&TabScreenController::mainPanelB, &TabScreenController::subPanelB2, &TabScreenController::tabButton4,
     texts::kRankedTitles[3], Request::D, 1, texts::kRankedSwitchNoPanel[3], texts::kRankedSwitchDone[3], false},
    // the toggle to B, then the toggle to A
    {&TabScreenController::mainPanelB, &TabScreenController::subPanelB1, &TabScreenController::tabButton3,
     texts::kRankedTitles[2], Request::None, 1, texts::kRankedToggleNoPanel[1], texts::kRankedSwitchDone[2], true},
    {&TabScreenController::mainPanelA, &TabScreenController::subPanelA1, &TabScreenController::tabButton1,
     texts::kRankedTitles[0], Request::None, 0, texts::kRankedToggleNoPanel[0], texts::kRankedSwitchDone[0], true},
};
// clang-format on
constexpr TabField kTabs[4] = {&TabScreenController::tabButton1, &TabScreenController::tabButton2,
                               &TabScreenController::tabButton3, &TabScreenController::tabButton4};

std::string_view Flag(bool value) {
    return value ? "true" : "false";
}

// Lower-cases byte by byte. The cast to unsigned char is needed because std::tolower is undefined
// for negative values, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Applies the end state of a panel at once, without a fade. Raycast blocking goes with the
// opacity, so a hidden panel takes no clicks meant for the one in view.
void SetShown(CanvasGroup* group, bool shown) {
    if (!group) return;
    group->gameObject()->SetActive(shown);
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

template <typename T>
T* ChildWith(engine::GameObject* row, std::string_view name) {
    engine::Transform* child = row->transform()->FindPath(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// A missing panel or the one in view is refused (a warning, and the switch no longer counts as busy);
// otherwise the change is logged.
bool AcceptsPanel(TabScreenController& screen, const CanvasGroup* current, const CanvasGroup* panel) {
    if (!panel || panel == current) {
        engine::Log::Warning(
            FormatText(texts::kRankedPanelRefused, {panel ? texts::kRankedPanelInView : texts::kRankedPanelMissing}),
            &screen);
        screen.busy = false;
        return false;
    }
    engine::Log::Info(
        FormatText(texts::kRankedPanelSwitch, {current ? current->gameObject()->GetName() : "", panel->gameObject()->GetName()}),
        &screen);
    return true;
}

}  // namespace

// Puts the screen into the state of tab 1 directly, without transitions or requests. The current
// fields must match the panels shown here: AcceptsPanel compares against them, and the toggle
// picks its direction from currentMain.
void TabScreenController::StartRankedTabs() {
    currentMain = mainPanelA;
    currentSub = subPanelA1;
    currentTab = tabButton1;
    SetShown(mainPanelA.Get(), true);
    SetShown(mainPanelB.Get(), false);
    SetShown(subPanelA1.Get(), true);
    for (CanvasGroup* sub : {subPanelA2.Get(), subPanelB1.Get(), subPanelB2.Get()}) SetShown(sub, false);
    for (Button* button : {headerButton.Get(), tabButton1.Get(), tabButton2.Get(), tabButton3.Get(),
                           tabButton4.Get()})
        EnableTabButton(button);
    for (std::size_t i = 0; i < 4; ++i) {
        Button* tab = (this->*kTabs[i]).Get();
        SetTabColour(tab, i == 0 ? activeTabColour : inactiveTabColour);
        SetTabChildren(tab, i == 0, i == 0);
    }
    SetHeaderMode(0);
}

void TabScreenController::SwitchToTab1() { SwitchByName(std::string(texts::kRankedTabNames[0])); }
void TabScreenController::SwitchToTab2() { SwitchByName(std::string(texts::kRankedTabNames[1])); }
void TabScreenController::SwitchToTab3() { SwitchByName(std::string(texts::kRankedTabNames[2])); }
void TabScreenController::SwitchToTab4() { SwitchByName(std::string(texts::kRankedTabNames[3])); }
void TabScreenController::SwitchToggle() { SwitchByName(std::string(texts::kRankedToggleName)); }

void TabScreenController::SwitchByName(const std::string& name) {
    if (busy) {
        engine::Log::Warning(FormatText(texts::kRankedBusy, {name}), this);
        return;
    }
    busy = true;
    std::size_t which = 0;
    if (name == texts::kRankedToggleName) {
        // Row 4 leads to main panel B, row 5 back to A. Both open the first sub panel of their
        // side: from tab 2 a toggle shows B with subPanelB1, and the next one shows A with
        // subPanelA1, not subPanelA2.
        which = currentMain.Get() == mainPanelA.Get() ? 4 : 5;
    } else {
        std::size_t tab = 0;
        while (tab < 4 && name != texts::kRankedTabNames[tab]) ++tab;
        if (tab == 4) {
            // No routine starts on this path, so the flag has to be cleared here; left set, it
            // would make each later switch end in the busy warning.
            busy = false;
            engine::Log::Error(FormatText(texts::kRankedUnknownName, {name}), this);
            return;
        }
        which = tab;
    }
    StartCoroutine(SwitchRoutine(which));
}

// Plays one row of kSwitches as a coroutine. It can outlive the screen's objects during a wait, so
// `self` is tested after each one before a member is touched. `step` refers to the static table
// and stays valid throughout.
engine::Routine TabScreenController::SwitchRoutine(std::size_t which) {
    const TabSwitch& step = kSwitches[which];
    Ref<TabScreenController> self(this);
    auto fadeEnded = [self] { return !self || !self->runningRoutine_.IsRunning(); };
    auto refuse = [this, &step] {
        engine::Log::Error(step.noPanel, this);
        busy = false;
    };
    // A tab needs both panels before anything changes. A toggle row needs only the main panel
    // here; its sub panel is tested after the fade, so a missing one leaves the main panel already
    // switched.
    if (!(this->*step.main) || (!step.toggle && !(this->*step.sub))) {
        refuse();
        co_return;
    }
    // A refusal inside SwitchMain does not end the routine. Going from tab 1 to tab 2, both rows
    // name mainPanelA: the main panel stays, and the title and the sub panel still change.
    SwitchMain((this->*step.main).Get());
    if (titleText) titleText->SetText(std::string(step.title));
    co_await engine::WaitUntil{fadeEnded};
    if (!self) co_return;
    if (!(this->*step.sub)) {
        refuse();
        co_return;
    }
    SwitchSub((this->*step.sub).Get(), (this->*step.tab).Get());
    co_await engine::WaitUntil{fadeEnded};
    if (!self) co_return;
    if (step.request != Request::None) {
        co_await RankedListRequestRoutine(step.request == Request::B ? RankedRequest::B : RankedRequest::D);
        if (!self) co_return;
    }
    SetHeaderMode(step.headerMode);
    for (TabField tab : kTabs) {
        const bool own = tab == step.tab;
        SetTabChildren((this->*tab).Get(), own, own);
    }
    engine::Log::Info(step.done, this);
    busy = false;
}

void TabScreenController::SwitchMain(CanvasGroup* panel) {
    if (!AcceptsPanel(*this, currentMain.Get(), panel)) return;
    StartTransition(currentMain.Get(), panel);
    currentMain = panel;
}

// The refusal test comes first, so a refused panel leaves the colours and the current fields
// alone. Setting all four tabs inactive spares finding the previous one.
void TabScreenController::SwitchSub(CanvasGroup* panel, Button* tab) {
    if (!AcceptsPanel(*this, currentSub.Get(), panel)) return;
    for (TabField each : kTabs) SetTabColour((this->*each).Get(), inactiveTabColour);
    StartTransition(currentSub.Get(), panel);
    SetTabColour(tab, activeTabColour);
    currentSub = panel;
    currentTab = tab;
}

void TabScreenController::EnableTabButton(Button* button) {
    if (!button) return;
    button->SetInteractable(true);
    if (auto* group = button->gameObject()->GetComponent<CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    engine::Log::Info(FormatText(texts::kRankedTabButton, {button->gameObject()->GetName(), Flag(true)}), this);
}

bool TabScreenController::SetTabColour(Button* button, engine::Color colour) {
    engine::Image* image = button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) return false;
    image->SetColor(colour);
    return true;
}

// With `all` false, children that carry a TextMeshProUGUI are passed over. A tab that is not
// chosen gets false, false: its other children are hidden and its text keeps its state. The chosen
// tab gets true, true, which switches on every child.
void TabScreenController::SetTabChildren(Button* button, bool active, bool all) {
    if (!button) return;
    for (engine::Transform* child : button->transform()->children()) {
        if (!all && child->gameObject()->GetComponent<engine::TextMeshProUGUI>()) continue;
        child->gameObject()->SetActive(active);
    }
}

// Children whose name contains the marker belong to mode 1, the rest to mode 0; another mode hides
// both sets. The name is lower-cased before the search, so the marker itself has to be in lower
// case to match.
void TabScreenController::SetHeaderMode(int mode) {
    if (!headerButton) return;
    for (engine::Transform* child : headerButton->transform()->children()) {
        engine::GameObject* object = child->gameObject();
        const bool marked = Lower(object->GetName()).find(texts::kRankedHeaderMarker) != std::string::npos;
        const bool shown = marked ? mode == 1 : mode == 0;
        if (object->activeSelf() == shown) continue;
        object->SetActive(shown);
        engine::Log::Info(FormatText(texts::kRankedHeaderChild, {object->GetName(), Flag(shown)}), this);
    }
}

void TabScreenController::ShowLoading() {
    if (loadingIndicator) loadingIndicator->SetActive(true);
}
void TabScreenController::HideLoading() {
    if (loadingIndicator) loadingIndicator->SetActive(false);
}

// Rebuilds the rows of four lists from data already at hand, with no request. An empty list clears
// its parent, unlike an empty reply in RankedListRequestRoutine, which keeps the old rows.
void TabScreenController::HideAllPanels(const RankedLists& rankedLists) {
    FillList(listParentA.Get(), rankedLists.listA);
    FillList(listParentC.Get(), rankedLists.listC);
    FillList(listParentB.Get(), rankedLists.listB);
    FillList(listParentD.Get(), rankedLists.listD);
}

// Replaces the rows under `parent`. The order of `entries` is taken as the ranking: index 0 is
// place 1. Without a parent or a row prefab nothing changes and the old rows stay.
void TabScreenController::FillList(engine::GameObject* parent, const std::vector<RankedEntry>& entries) {
    if (!parent || !rowPrefab) return;
    // Detached first, so the parent holds only the new rows from now on (destruction waits for the end of
    // the frame).
    std::vector<engine::Transform*> old = parent->transform()->children();
    // Walks a copy, because detaching a child changes the parent's own list during the loop.
    for (engine::Transform* child : old) {
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child->gameObject());
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RankedEntry& entry = entries[i];
        engine::GameObject* row = engine::Instantiate(rowPrefab.Get(), parent->transform(), false);
        if (!row) continue;
        // Rows start at scale zero and grow one after another: with a rowDelayStep of, say, 0.1,
        // row 0 starts at once and row 3 after 0.3 seconds.
        row->transform()->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(row->transform(), 1.0f, rowScaleSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * rowDelayStep);
        if (auto* picture = ChildWith<RemoteImageView>(row, texts::kRankedPictureChild))
            picture->LoadWithOptions(entry.picture, entry.pictureOption1, imageCache.Get(), entry.pictureOption2);
        if (auto* button = row->GetComponent<Button>()) {
            // The id is copied into the listener, since `entry` refers to the caller's list, which
            // may be gone by the time of a click.
            button->onClick.AddListener([id = entry.playerId] {
                if (ModeSwitchView* card = ModeSwitchView::Instance())
                    card->OpenPopup(id);
                else
                    engine::Log::Warning(FormatText(texts::kRankedNoCard, {std::to_string(id)}));
            });
        }
        if (auto* name = ChildWith<engine::TextMeshProUGUI>(row, texts::kRankedNameChild)) {
            name->SetRichText(false);  // another player's name, not markup
            name->SetText(entry.name);
        }
        if (auto* number = ChildWith<engine::TextMeshProUGUI>(row, texts::kRankedNumberChild))
            number->SetText(std::to_string(entry.number) + std::string(texts::kRankedNumberSuffix));
        engine::Transform* place = row->transform()->FindPath(texts::kRankedPlaceChild);
        if (!place) continue;
        auto* medal = place->gameObject()->GetComponent<engine::Image>();
        engine::Transform* placeNumber = place->FindPath(texts::kRankedPlaceNumberChild);
        // Indexes 0 to 2 get a picture instead of a number: index 0 loads the medal with 1 in its
        // name. A missing sprite leaves the prefab's picture in place, with the number still
        // hidden.
        if (i < 3) {
            auto* sprite = engine::Resources::Load<engine::Sprite>(
                FormatText(texts::kRankedMedalPattern, {std::to_string(i + 1)}));
            if (sprite && medal) {
                medal->SetSprite(sprite);
                medal->SetColor({1, 1, 1, 1});
            }
            if (placeNumber) placeNumber->gameObject()->SetActive(false);
        } else {
            // Alpha 0 hides the medal without switching off its object, because the number is a
            // child of it and would vanish too.
            if (medal) medal->SetColor({1, 1, 1, 0});
            if (placeNumber) {
                placeNumber->gameObject()->SetActive(true);
                if (auto* text = placeNumber->gameObject()->GetComponent<engine::TextMeshProUGUI>())
                    text->SetText(std::to_string(i + 1));
            }
        }
    }
}

// Fetches list B or D and fills its parent from the reply. Awaiting the request at the end makes
// SwitchRoutine hold back the header and the tab children until the answer is in.
engine::Routine TabScreenController::RankedListRequestRoutine(RankedRequest which) {
    const std::string path(which == RankedRequest::B ? texts::kRankedPathB : texts::kRankedPathD);
    const Ref<engine::GameObject> parent = which == RankedRequest::B ? listParentB : listParentD;
    if (!api) {
        engine::Log::Error(texts::kRankedNoApi, this);
        busy = false;
        co_return;
    }
    Ref<TabScreenController> self(this);
    // Shared by the success callback and this coroutine, so the flag exists for as long as either
    // may use it.
    auto succeeded = std::make_shared<bool>(false);
    ShowLoading();
    engine::Log::Info(FormatText(texts::kRankedRequestStart, {path}), this);
    engine::Routine request = api->SendGet<RankedListReply>(
        path,
        [self, parent, path, succeeded](const RankedListReply& reply) {
            *succeeded = true;
            if (!self) return;
            self->HideLoading();
            engine::Log::Info(
                FormatText(texts::kRankedReply, {path, std::to_string(reply.entries.size()), reply.message}),
                self.Get());
            if (reply.entries.empty() || !parent) {
                engine::Log::Warning(FormatText(texts::kRankedNoRows, {path}), self.Get());
                return;
            }
            self->FillList(parent.Get(), reply.entries);
            engine::Log::Info(FormatText(texts::kRankedFilled, {path}), self.Get());
        },
        [self, path](const std::string& error) {
            if (!self) return;
            self->HideLoading();
            engine::Log::Error(FormatText(texts::kRankedFailed, {path, error}), self.Get());
        });
    // The client ends every request in exactly one of its callbacks, so the request's end is the answer.
    co_await std::move(request);
    if (!self) co_return;
    if (!*succeeded) engine::Log::Warning(FormatText(texts::kRankedNotShown, {path}), this);
}

}  // namespace mossgrove
