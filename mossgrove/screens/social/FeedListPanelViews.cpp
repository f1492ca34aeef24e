// The social panel's slide in and out, its view switching and its level gate.
#include <optional>

#include "core/PlayerStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"
#include "screens/social/FeedListPanel.h"
#include "screens/social/SocialRows.h"

namespace mossgrove {

namespace texts = screens_texts;

namespace {

// Changes the object only when it is set and `shown` holds a value, so an empty entry in a view
// row leaves the object in its current state.
void Show(const engine::Ref<engine::GameObject>& object, std::optional<bool> shown) {
    if (object && shown) object->SetActive(*shown);
}

// One row of the view table: each object shown, hidden or left (nullopt) as it is.
struct ViewLook {
    // The rows below are filled by position, so the order here is the order of their values. A
    // field added in the middle shifts the later values of each row.
    std::optional<bool> home, second, third, conversation, publicChat, indicatorA, indicatorB, header, childA, childB;
};

// clang-format off
constexpr ViewLook kHomeLook{true, false, false, false, std::nullopt, true, false, false, false, std::nullopt};
constexpr ViewLook kSecondLook{false, true, false, false, std::nullopt, false, true, true, true, std::nullopt};
// Read by position: the third view, indicator A, the header bar and its first child go on. The
// public chat view and the second child are left alone, and the rest go off.
constexpr ViewLook kThirdLook{false, false, true, false, std::nullopt, true, false, true, true, std::nullopt};
constexpr ViewLook kPublicChatLook{false, false, std::nullopt, false, true, false, false, std::nullopt, true, false};
constexpr ViewLook kConversationLook{false, false, false, true, std::nullopt, false, false, true, true, std::nullopt};
// clang-format on

void ApplyViewLook(FeedListPanel& panel, const ViewLook& look, std::string_view title) {
    Show(panel.homeView, look.home);
    Show(panel.secondView, look.second);
    Show(panel.thirdView, look.third);
    Show(panel.conversationView, look.conversation);
    Show(panel.publicChatView, look.publicChat);
    Show(panel.requestIndicatorA, look.indicatorA);
    Show(panel.requestIndicatorB, look.indicatorB);
    // The title can be another player's name, as in the conversation view, so it is written with
    // rich text turned off.
    social_rows::SetPlainText(panel.titleLabel.Get(), title);
    Show(panel.headerBar, look.header);
    if (engine::GameObject* bar = panel.headerBar.Get()) {
        if (look.childA) social_rows::SetChildShown(bar, texts::kSocialHeaderChildA, *look.childA);
        if (look.childB) social_rows::SetChildShown(bar, texts::kSocialHeaderChildB, *look.childB);
    }
}

}  // namespace

void FeedListPanel::TogglePanel() {
    // Slide gets the new state before the flag flips: with isOpen false, Slide(true) runs and
    // isOpen becomes true.
    Slide(!isOpen);
    isOpen = !isOpen;
}

void FeedListPanel::OpenPanel() {
    Slide(true);
}

void FeedListPanel::ClosePanelScaled() {
    Slide(false);
}

// Opening is one tween; closing is two, a short nudge and then the way out. The state objects
// switch at once, while panelRoot stays active until the closing tween has ended.
void FeedListPanel::Slide(bool in) {
    // A close still under way would otherwise go on to hide panelRoot under a panel that was just
    // reopened.
    if (slideTween_.IsActive()) slideTween_.Kill();
    if (in && panelRoot) panelRoot->SetActive(true);
    if (closedStateObject) closedStateObject->SetActive(!in);
    if (openStateObject) openStateObject->SetActive(in);
    engine::RectTransform* panel = slidePanel.Get();
    if (!panel) return;
    // The x targets are scaled by the panel's size against referenceScale: localScale.x 1.5 over a
    // reference of 1 turns an openX of 100 into 150. A reference of 0 would divide by zero, so the
    // factor is then 1.
    const float scale = referenceScale != 0 ? panel->localScale().x / referenceScale : 1.0f;
    if (in) {
        slideTween_ = engine::DOAnchorPosX(panel, scale * openX, slideDuration).SetEase(engine::Ease::OutCubic);
        return;
    }
    // Worked out once here, so both closing steps use the same scale.
    const float finalX = scale * closedX;
    engine::Ref<FeedListPanel> self(this);
    slideTween_ = engine::DOAnchorPosX(panel, scale * closeNudgeX, 0.1f).OnComplete([self, finalX] {
        FeedListPanel* me = self.Get();
        if (!me || !me->slidePanel) return;
        // Stored in slideTween_ again, so that a new Slide call can stop the second step as well
        // as the first.
        me->slideTween_ = engine::DOAnchorPosX(me->slidePanel.Get(), finalX, me->slideDuration)
                              .SetEase(engine::Ease::InCubic)
                              .OnComplete([self] {
                                  FeedListPanel* closing = self.Get();
                                  if (!closing) return;
                                  if (closing->panelRoot) closing->panelRoot->SetActive(false);
                                  if (closing->slidePanel)
                                      social_rows::SetChildShown(closing->slidePanel->gameObject(),
                                                                 texts::kSocialCloseChild, false);
                                  // Done after the slide has ended, so the switch back to the home
                                  // look is not seen during the movement.
                                  closing->ShowHomeView();
                              });
    });
}

void FeedListPanel::ShowHomeView() {
    ApplyViewLook(*this, kHomeLook, texts::kSocialHomeTitle);
}

void FeedListPanel::ShowConversationView(const std::string& partnerName) {
    ApplyViewLook(*this, kConversationLook, partnerName);
}

void FeedListPanel::ShowSecondView() {
    ApplyViewLook(*this, kSecondLook, texts::kSocialSecondTitle);
}

void FeedListPanel::ShowThirdView() {
    ApplyViewLook(*this, kThirdLook, texts::kSocialThirdTitle);
}

void FeedListPanel::ShowPublicChatView() {
    StartRoutines(false);
    ApplyViewLook(*this, kPublicChatLook, texts::kSocialPublicChatTitle);
}

void FeedListPanel::ShowChatOrHome() {
    const auto up = [](const engine::Ref<engine::GameObject>& view) { return view && view->activeSelf(); };
    // An unset view counts as not up. With the second view active the call goes home; with none of
    // the four active it opens the public chat.
    if (!up(publicChatView) && !up(conversationView) && !up(secondView) && !up(thirdView))
        ShowPublicChatView();
    else
        ShowHomeView();
}

void FeedListPanel::ToggleViews(bool) {
    // The argument plays no part; the player's level decides. Level 5 gives the full set, level 4
    // the reduced one.
    const bool full = PlayerStore::level >= texts::kSocialLevelGate;
    if (shownFromLevelFive) shownFromLevelFive->SetActive(full);
    if (shownBelowLevelFive) shownBelowLevelFive->SetActive(!full);
}

}  // namespace mossgrove
