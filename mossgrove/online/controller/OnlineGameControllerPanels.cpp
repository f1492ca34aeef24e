/*
 * Shows, hides and animates the controller's panels, and holds the small services around them:
 * sound cues, the avatar picture, number messages and opening links. Initialize has to run before
 * the result panel can be closed with its animation, because it caches the transform and canvas
 * group that the closing sequence works on. Closing a result and resetting a round share that
 * sequence and ClearRoundViews; the reset then fills the board again from the server's payload.
 * Hiding mostly happens in a tween's completion callback, so a panel stays active until its
 * animation is over.
 */
#include <exception>
#include <string>

#include "core/AudioManager.h"
#include "core/LoadingOverlay.h"
#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/math/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/net/Url.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/room/LayoutSnapshot.h"
#include "ui/popups/MessagePopup.h"
#include "ui/timers/AnimatedPanel.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

constexpr float kBusyPopupSeconds = 0.7f;
constexpr float kInfoPanelSeconds = 1.0f;
// Both stops have the same x, so the info panel moves only vertically between them: from -326 to
// 92 is 418 units.
constexpr engine::Vector2 kInfoPanelIn{272, -326};
constexpr engine::Vector2 kInfoPanelAside{272, 92};
constexpr float kEndPanelSeconds = 0.4f;
constexpr float kFadeHideSeconds = 0.3f;
constexpr float kResultCloseSeconds = 0.4f;
constexpr float kResultCloseScale = 1.2f;
constexpr int kResultCloseCue = 18;
constexpr float kHighlightSeconds = 0.3f;

void SlideInfoPanel(OnlineGameController& self, engine::Vector2 position) {
    engine::GameObject* panel = self.infoPanel.Get();
    if (!panel) return engine::Log::Warning(texts::kNoInfoPanel, &self);
    panel->SetActive(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform()))
        UiEffects::MoveAnchoredTo(rect, position, kInfoPanelSeconds);
}

}  // namespace

// Returns at once while the panel is still shrinking; it goes inactive in the callback. A null
// panel is ignored without a log line, so callers can pass an unset reference.
void OnlineGameController::ScaleOutAndHide(engine::GameObject* panel, float seconds) {
    if (!panel) return;
    UiEffects::AnimateScaleOut(panel->transform(), seconds,
                               [held = engine::Ref<engine::GameObject>(panel)] {
                                   if (held) held->SetActive(false);
                               });
}

void OnlineGameController::Initialize() {
    if (resultPanel) {
        resultGroup = resultPanel->GetComponent<engine::CanvasGroup>();
        resultTransform = resultPanel->transform();
    }
    // Only whether a token is stored, never its value.
    engine::Log::Info(FormatText(texts::kControllerStarted,
                                 {PlayerStore::playerName,
                                  PlayerStore::ReadStoredToken(PlayerStore::Token::Access).empty() ? texts::kTokenAbsent
                                                                                     : texts::kTokenPresent}),
                      this);
    // This is the list OpenUrl checks hosts against, so until this line has run the
    // inspector-style field urlHosts has no effect on links.
    allowedUrlHosts = urlHosts;
    for (engine::GameObject* group : {panelGroupA.Get(), panelGroupB.Get(), panelGroupC.Get()}) {
        if (!group) continue;
        engine::Transform* parent = group->transform();
        // Covers the direct children of the three groups; anything nested deeper is not recorded
        // by this loop.
        for (int i = 0; i < parent->childCount(); ++i) RememberActiveState(parent->GetChild(i)->gameObject());
    }
}

void OnlineGameController::ShowPanelGroups() {
    for (engine::GameObject* group : {panelGroupA.Get(), panelGroupB.Get(), panelGroupC.Get()})
        if (group) group->SetActive(true);
}

void OnlineGameController::OpenBusyPopup() {
    // The overlay comes before the popup check here and in CloseBusyPopup, so even without a popup
    // the overlay shown by one is hidden by the other.
    if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->ShowSecondary(this);
    if (!busyPopup) return engine::Log::Warning(texts::kNoBusyPopup, this);
    busyPopup->SetActive(true);
    UiEffects::AnimateScale(busyPopup->transform(), kBusyPopupSeconds);
}

void OnlineGameController::CloseBusyPopup() {
    if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->HideSecondary(this);
    if (!busyPopup) return engine::Log::Warning(texts::kNoBusyPopup, this);
    ScaleOutAndHide(busyPopup.Get(), kBusyPopupSeconds);
}

void OnlineGameController::SlideInfoPanelIn() { SlideInfoPanel(*this, kInfoPanelIn); }

void OnlineGameController::SlideInfoPanelAside() { SlideInfoPanel(*this, kInfoPanelAside); }

// Each listed number is both the sound to play and the key of the panel. For cue 30, sound 30
// plays and panelCue30 opens, with OpenPanel adding its slide cue. A listed cue whose panel is
// unset still sounds and is then reported by OpenPanel; the warning at the end is for numbers not
// in the table.
void OnlineGameController::OpenPanelWithCue(int cue) {
    const std::pair<int, engine::GameObject*> panels[] = {
        {7, panelCue7.Get()},   {27, panelCue27.Get()}, {28, panelCue28.Get()}, {29, panelCue29.Get()},
        {30, panelCue30.Get()}, {31, panelCue31.Get()}, {53, panelCue53.Get()}, {55, panelCue55.Get()}};
    for (const auto& [panelCue, panel] : panels) {
        if (panelCue != cue) continue;
        PlayCue(cue);
        return OpenPanel(panel, kEventPanelSeconds);
    }
    engine::Log::Warning(FormatText(texts::kNoCuePanel, {std::to_string(cue)}), this);
}

void OnlineGameController::PlayCue(int cue) {
    if (!audio) return engine::Log::Warning(FormatText(texts::kNoAudio, {std::to_string(cue)}), this);
    audio->PlaySound(cue);
}

void OnlineGameController::StopCue(int cue) {
    if (!audio) return engine::Log::Warning(FormatText(texts::kNoAudio, {std::to_string(cue)}), this);
    audio->StopSound(cue);
}

void OnlineGameController::ClosePanelByName(std::string_view name) {
    try {
        if (UiEffects* effects = UiEffects::Instance())
            effects->ClosePanelWithScaleOut(name);
        else
            engine::Log::Warning(texts::kNoEffects, this);
        // This depends on the current main panel, not on the name passed in: closing any panel
        // while the room panel is current leads home. It also runs when the effects object is
        // missing.
        if (currentPanel && currentPanel == roomPanel) ReturnToHomePanel();
    } catch (const std::exception& error) {
        engine::Log::Error(FormatText(texts::kClosePanelFailed, {name, error.what()}), this);
    }
}

void OnlineGameController::HideConfirmPanel() {
    engine::Log::Info(texts::kConfirmHidden, this);
    ScaleOutAndHide(confirmPanel.Get(), kLeavePanelSeconds);
}

void OnlineGameController::HideExitPanel() { ScaleOutAndHide(exitPanel.Get(), kLeavePanelSeconds); }

void OnlineGameController::HideEndPanel() {
    // Without the group nothing else happens, so the backdrop is not brought back either.
    if (!endPanelGroup) return engine::Log::Error(texts::kNoEndPanelGroup, this);
    PanelTransitions::FadeOut(endPanelGroup.Get(), kEndPanelSeconds);
    ShowBackdropOpaque();
    for (std::string_view child : {texts::kEndPanelBadge, texts::kEndPanelGlow})
        if (engine::Transform* found = endPanelGroup->transform()->Find(child))
            found->gameObject()->SetActive(false);
}

void OnlineGameController::ShowBackdropOpaque() {
    if (!backdropGraphic) return;
    backdropGraphic->SetActive(true);
    if (auto* group = backdropGraphic->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
}

// Needs an existing CanvasGroup: a target without one stays visible. FadeInPanel differs in that
// it asks for the group to be added when absent.
void OnlineGameController::FadeOutAndHide(engine::GameObject* target) {
    if (!target) return;
    auto* group = target->GetComponent<engine::CanvasGroup>();
    if (!group) return;
    engine::DOFade(group, 0.0f, kFadeHideSeconds).OnComplete([held = engine::Ref<engine::GameObject>(target)] {
        if (held) held->SetActive(false);
    });
}

void OnlineGameController::FadeInPanel(engine::GameObject* target, float seconds) {
    engine::CanvasGroup* group = PanelTransitions::GetOrAddCanvasGroup(target);
    if (!group) return;
    target->SetActive(true);
    // Starting from zero makes the fade run its full range, even if an earlier fade left the panel
    // partly or fully opaque.
    group->SetAlpha(0.0f);
    engine::DOFade(group, 1.0f, seconds);
}

namespace {

// The result panel grows and fades out, hidden at the end; kept in resultTween.
void CloseResultSequence(OnlineGameController& self) {
    // An earlier close is killed first, so two sequences never drive the same scale and alpha.
    // This happens even if the cached parts are missing and no new one starts.
    self.resultTween.Kill();
    if (!self.resultTransform || !self.resultGroup) return;
    engine::Sequence close = engine::DOTween::Sequence();
    // Join runs the fade alongside the scaling, so the whole close takes 0.4 seconds, not 0.8.
    // InBack first dips below the starting scale and then grows to 1.2.
    close.Append(engine::DOScale(self.resultTransform.Get(), kResultCloseScale, kResultCloseSeconds)
                     .SetEase(engine::Ease::InBack))
        .Join(engine::DOFade(self.resultGroup.Get(), 0.0f, kResultCloseSeconds))
        .OnComplete([panel = self.resultPanel] {
            if (panel) panel->SetActive(false);
        });
    self.resultTween = close;
}

}  // namespace

void OnlineGameController::CloseResultPanel(bool withCue) {
    CloseResultSequence(*this);
    if (withCue) PlayCue(kResultCloseCue);
    if (resultTimer) resultTimer->ResetAnimations();
    ClearRoundViews();
}

// Without the effects object the cells and the board are left alone, but the round number is still
// reset. The result panel's number comes last, so its error return skips none of the other
// clearing.
void OnlineGameController::ClearRoundViews() {
    if (UiEffects* effects = UiEffects::Instance()) {
        effects->RestoreTransformState();
        DestroyCellViews();
        if (engine::Transform* board = effects->boardParent.Get())
            for (int i = 0; i < board->childCount(); ++i) engine::Object::Destroy(board->GetChild(i)->gameObject());
    }
    if (roundNumberView) {
        roundNumberView->SetActive(false);
        roundNumberView->transform()->SetLocalScale(engine::Vector3::one());
    }
    engine::Transform* number = resultPanel ? resultPanel->transform()->Find(texts::kResultRoundNumber) : nullptr;
    auto* text = number ? number->GetComponent<engine::TextMeshProUGUI>() : nullptr;
    if (!text) return engine::Log::Error(texts::kResultNoRoundNumber, this);
    text->SetText({});
}

void OnlineGameController::ResetRoundView(const engine::Json& payload) {
    CloseResultSequence(*this);
    PlayCue(kResultCloseCue);
    ClearRoundViews();
    // Must follow ClearRoundViews, which destroys everything under the board parent and would take
    // newly placed cells with it.
    if (UiEffects* effects = UiEffects::Instance()) FlyCellViewsToBoard(*effects, payload);
}

void OnlineGameController::SetActiveTurnLabel(std::string_view text) {
    turnLabelText = std::string(text);
    if (auto* image = lobbyPanel ? lobbyPanel->GetComponent<engine::Image>() : nullptr) {
        // The highlight and ClearTurnHighlight tween the colour of the same image. Killing the
        // running tween first lets the latest call win when turns change within 0.3 seconds.
        engine::DOKill(image);
        engine::DOColor(image, kTurnColour, kHighlightSeconds).SetEase(engine::Ease::OutQuad);
    }
    // Set even if the lobby panel has no image, so the flag follows the turn and not the visible
    // colour.
    turnFlag = true;
    if (UiEffects* effects = UiEffects::Instance()) effects->DimEntryLabel();
}

void OnlineGameController::ClearTurnHighlight() {
    if (auto* image = lobbyPanel ? lobbyPanel->GetComponent<engine::Image>() : nullptr) {
        engine::DOKill(image);
        engine::DOColor(image, engine::Color::white(), kHighlightSeconds).SetEase(engine::Ease::OutQuad);
    }
    turnFlag = false;
}

void OnlineGameController::RestoreLayoutIfShown() {
    if (layoutSnapshot && layoutSnapshot->HasNonEmptyList()) layoutSnapshot->Restore();
}

void OnlineGameController::LoadAvatar() {
    if (PlayerStore::pictureRef.empty()) return;
    RemoteImageCache* cache = RemoteImageCache::Instance();
    if (!cache) return;
    cache->LoadImageCached(
        PlayerStore::pictureRef,
        [self = engine::Ref<OnlineGameController>(this)](engine::Texture2D* texture) {
            if (self) self->ApplyAvatarSprite(texture);
        },
        "");
}

void OnlineGameController::ApplyAvatarSprite(engine::Texture2D* texture) {
    if (avatarImages.empty() || !texture) return;
    // One sprite covers the whole texture, with its pivot in the middle, and is shared by the
    // images below. A 128 by 64 texture gives a rectangle of 128 by 64 from the origin.
    engine::Sprite* sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f});
    for (const auto& image : avatarImages) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->gameObject()->SetActive(true);
        // White leaves the picture's own colours unchanged; another tint set on the image would be
        // multiplied into them.
        image->SetColor(engine::Color::white());
    }
}

void OnlineGameController::ShowNumberMessage(int value) {
    engine::Log::Info(FormatText(texts::kNumberMessage, {std::to_string(value)}));
    // Zero and negative values are logged but never shown to the player.
    if (value <= 0) return;
    if (MessagePopup* popup = MessagePopup::Instance()) {
        const MessagePopupRecord record{FormatText(texts::kNumberMessageText, {std::to_string(value)}), {}};
        popup->PopUp(&record);
    }
}

// A link opens only if it parses, uses https and names a host. With a host list set, the host must
// also equal an entry exactly, so a subdomain of a listed host is refused; with an empty list, the
// first three conditions are enough.
void OnlineGameController::OpenUrl(std::string_view url) {
    const std::optional<engine::Uri> parsed = engine::Uri::Parse(url);
    bool allowed = parsed && parsed->Scheme() == "https" && !parsed->Host().empty();
    if (allowed && !allowedUrlHosts.empty()) {
        allowed = false;
        for (const std::string& host : allowedUrlHosts)
            if (parsed->Host() == host) allowed = true;
    }
    if (!allowed) return engine::Log::Warning(FormatText(texts::kUrlRefused, {url}));
    engine::Application::OpenURL(std::string(url));
}

}  // namespace mossgrove
