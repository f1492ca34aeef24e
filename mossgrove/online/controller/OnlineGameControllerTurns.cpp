/*
 * Records whether the local player has the turn, shows the waiting or the player card on the turn
 * banner, and places the markers of a mode layout. The two banner methods share one banner and
 * each hides the other's card, so the later call decides which one is seen. Cards and their parts
 * are found by child name, and a missing part costs a warning while the rest is still set.
 * ApplyModeLayout stands apart from the banner and checks its whole command before it touches a
 * marker.
 */
#include <cstdint>
#include <limits>
#include <string>

#include "core/CoreTexts.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/math/Rect.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/json/JsonRecord.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "online/OnlineTexts.h"
#include "online/controller/OnlineGameController.h"
#include "ui/effects/PanelTransitions.h"
#include "ui/effects/UiEffects.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/timers/CountdownFill.h"
#include "ui/timers/TimedToggle.h"

namespace mossgrove {

namespace texts = online_texts;

namespace {

constexpr int kWaitCue = 10;
constexpr int kTurnCue = 20;
constexpr float kBannerSeconds = 0.5f;

// A null parent gives null, so lookups can be chained without a test in between.
engine::GameObject* Part(engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

// The banner card by name, with one warning when the banner lacks it.
engine::GameObject* BannerCard(OnlineGameController& self, std::string_view name) {
    engine::GameObject* card = Part(self.turnBanner.Get(), name);
    if (!card) engine::Log::Warning(FormatText(texts::kBannerCardMissing, {name}), &self);
    return card;
}

// One warning covers both a missing child and a child without a T, so the log alone does not tell
// the two apart.
template <typename T>
T* PartComponent(OnlineGameController& self, engine::GameObject* parent, std::string_view name) {
    engine::GameObject* part = Part(parent, name);
    T* component = part ? part->GetComponent<T>() : nullptr;
    if (!component) engine::Log::Warning(FormatText(texts::kBannerPartMissing, {name}), &self);
    return component;
}

}  // namespace

// The kind is copied into a string because the caller's view may not last. EndLocalTurn leaves
// TurnKind as it is, so read it only while IsLocalTurn is true.
void OnlineGameController::BeginLocalTurn(std::string_view kind) {
    TurnKind = std::string(kind);
    IsLocalTurn = true;
}

void OnlineGameController::EndLocalTurn() { IsLocalTurn = false; }

// Kinds outside 1 to 3, such as 0, get the neutral name, so ShowTurnBanner has a name to look up
// for any kind.
std::string_view OnlineGameController::KindColourName(int kind) {
    switch (kind) {
        case 1: return core_texts::kKindName1;
        case 2: return core_texts::kKindName2;
        case 3: return core_texts::kKindName3;
        default: return texts::kNeutralColourName;
    }
}

void OnlineGameController::ShowWaitBanner(std::string_view colourName) {
    // The cue and the backdrop come before the banner test, so they also take effect when there is
    // no banner.
    PlayCue(kWaitCue);
    ShowBackdropOpaque();
    if (!turnBanner) return engine::Log::Warning(texts::kNoTurnBanner, this);
    PanelTransitions::TweenFadeIn(turnBanner.Get(), kBannerSeconds);
    engine::GameObject* waiting = BannerCard(*this, texts::kBannerWaitCard);
    if (engine::GameObject* player = BannerCard(*this, texts::kBannerPlayerCard)) player->SetActive(false);
    if (waiting) {
        waiting->SetActive(true);
        // A name that is none of the kind names tints white.
        if (auto* icon = PartComponent<engine::Image>(*this, waiting, texts::kBannerWaitIcon))
            icon->SetColor(ThemeCatalog::GetColorByName(colourName));
    }
    if (bannerTimer) bannerTimer->Restart();
}

void OnlineGameController::ShowTurnBanner(int kind, std::string_view name, std::string_view avatarAddress) {
    PlayCue(kTurnCue);
    if (!turnBanner) return engine::Log::Warning(texts::kNoTurnBanner, this);
    PanelTransitions::TweenFadeIn(turnBanner.Get(), kBannerSeconds);
    engine::Log::Info(FormatText(texts::kTurnBannerShown, {std::to_string(kind), name, avatarAddress}), this);
    // Looked up with Part and not BannerCard: a waiting card that is absent needs no hiding and
    // gives no warning.
    if (engine::GameObject* waiting = Part(turnBanner.Get(), texts::kBannerWaitCard)) waiting->SetActive(false);
    engine::GameObject* card = BannerCard(*this, texts::kBannerPlayerCard);
    if (!card) return;
    const engine::Color colour = ThemeCatalog::GetColorByName(KindColourName(kind));
    if (auto* label = PartComponent<engine::TextMeshProUGUI>(*this, card, texts::kBannerPlayerName)) {
        label->SetRichText(false);  // a player's name is shown as written
        label->SetText(std::string(name));
        label->SetColor(colour);
    }
    if (auto* frame = PartComponent<engine::Image>(*this, card, texts::kBannerPlayerFrame)) {
        frame->SetColor(colour);
        // The picture is a child of the frame, so without a frame it is neither looked up nor
        // loaded.
        if (auto* picture = PartComponent<engine::Image>(*this, frame->gameObject(), texts::kBannerPlayerPicture)) {
            if (imageSource)
                imageSource->LoadImageCached(
                    avatarAddress,
                    [image = engine::Ref<engine::Image>(picture)](engine::Texture2D* texture) {
                        // The image may be gone by the time the texture arrives, so the callback
                        // holds a Ref and tests it here, where a raw pointer could dangle. Without
                        // a texture the picture stays as it was.
                        if (!image || !texture) return;
                        image->SetSprite(engine::Sprite::Create(
                            texture,
                            engine::Rect(0, 0, static_cast<float>(texture->width()),
                                         static_cast<float>(texture->height())),
                            {0.5f, 0.5f}));
                    },
                    name);
            else
                engine::Log::Error(texts::kNoImageCache, this);
        }
    }
    // Shown after the name and colours are set, and also when some of the card's parts were
    // missing.
    card->SetActive(true);
}

namespace {

constexpr float kModeMarkerSeconds = 0.6f;

// The marker at the theme's anchored position, shown and scaled in.
void PlaceModeMarker(OnlineGameController& self, engine::GameObject* marker, engine::Vector3 position) {
    // Only a RectTransform has an anchored position, so a marker with a plain transform is treated
    // like a missing one.
    auto* rect = marker ? dynamic_cast<engine::RectTransform*>(marker->transform()) : nullptr;
    if (!rect) return engine::Log::Warning(texts::kNoModeMarker, &self);
    rect->SetAnchoredPosition({position.x, position.y});
    marker->SetActive(true);
    UiEffects::AnimateScale(rect, kModeMarkerSeconds, engine::Vector3::one());
}

}  // namespace

void OnlineGameController::ApplyModeLayout(const engine::Json& command) {
    engine::Log::Info(FormatText(texts::kModeLayout, {engine::Dump(command, false)}), this);
    const std::string numberKey(texts::kModeNumberKey);
    const std::string dataKey(texts::kModeDataKey);
    // The command can be any JSON value, so it must be known to be an object before its member is
    // taken.
    const engine::Json* number = command.is_object() && command.contains(numberKey) ? &command[numberKey] : nullptr;
    // Read as 64 bits so that the range check can see a number too large for int; cut to 32 bits,
    // 4294967297 would pass as mode 1. A missing or non-integer number becomes 0, which means mode
    // 0 itself is refused.
    const std::int64_t mode = number && number->is_number_integer() ? number->get<std::int64_t>() : 0;
    if (mode == 0 || mode < std::numeric_limits<int>::min() || mode > std::numeric_limits<int>::max())
        return engine::Log::Error(texts::kModeNoNumber, this);
    ModeLayoutRecord record;
    const auto data = command.find(dataKey);
    if (data == command.end() || !data->is_object())
        return engine::Log::Error(FormatText(texts::kModeNoData, {dataKey}), this);
    if (engine::JsonReadResult read = engine::FromJson(*data, record); !read.ok())
        return engine::Log::Error(FormatText(texts::kModeNoData, {read.ErrorText()}), this);
    PlaceModeMarker(*this, modeMarkerA.Get(), ThemeCatalog::LookupNumberedValueA(static_cast<int>(mode)));
    // Marker B needs a first entry whose flag is false. With no entries, or with the first one
    // flagged, it is left as it was and not hidden.
    if (!record.entries.empty() && !record.entries.front().flag)
        PlaceModeMarker(*this, modeMarkerB.Get(), ThemeCatalog::LookupNumberedValueB(static_cast<int>(mode)));
    if (modeFill) modeFill->AnimateFill();
}

}  // namespace mossgrove
