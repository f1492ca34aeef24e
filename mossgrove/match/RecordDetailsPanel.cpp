/*
 * Drives one row of the board: score changes, pictures, player texts and optional parts are
 * written straight into the scene objects the row refers to. A score change updates the stored
 * score at once, while an animated popup lets the text catch up with it afterwards. The kind
 * passed while filling the texts is kept in requestKind and later decides which item request goes
 * out. The selection state also stays with the row and steers the next toggle. Avatar loads finish
 * in a callback, which checks that the row still exists before touching it.
 */
#include "match/RecordDetailsPanel.h"

#include <algorithm>
#include <string>

#include "api/ApiService.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/json/JsonRecord.h"
#include "engine/media/Sprite.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Log.h"
#include "engine/serial/Resources.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "match/MatchTexts.h"
#include "ui/images/PictureSprite.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/images/RemoteImageView.h"

namespace mossgrove {

namespace texts = match_texts;
using engine::Log;

namespace {

// Only the starting height is fixed; the x position comes from the popup's resting place in the
// scene.
constexpr float kPopupStartY = -70;
constexpr float kPopupDelay = 0.2f;
constexpr float kPopupRiseSeconds = 0.3f;
constexpr float kPopupHoldSeconds = 0.3f;
constexpr float kPopupFadeSeconds = 0.3f;

// Gives null when the parent, the child or the component is missing, so callers need just one
// test.
template <typename T>
T* ChildComponent(const engine::GameObject* parent, std::string_view name) {
    engine::Transform* child = parent ? parent->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

// Other players' texts are shown as they are, never as markup.
void ShowPlainText(engine::TextMeshProUGUI& label, std::string text) {
    // Rich text goes off first, so the label never holds the foreign text while markup is still
    // on.
    label.SetRichText(false);
    label.SetText(std::move(text));
}

}  // namespace

// Registers fields and argument-free methods under string names. The strings are written apart
// from the members, so renaming a member does not rename its entry. The popup sequence is left
// out, as it has meaning only while it plays.
void RecordDetailsPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    using C = RecordDetailsPanel;
    type.Field("slotId", &C::slotId)
        .Field("recordId", &C::recordId)
        .Field("playerName", &C::playerName)
        .Field("pictureName", &C::pictureName)
        .Field("scoreText", &C::scoreText)
        .Field("scoreDeltaText", &C::scoreDeltaText)
        .Field("selected", &C::selected)
        .Field("messageText", &C::messageText)
        .Field("avatarImage", &C::avatarImage)
        .Field("marks", &C::marks)
        .Field("imageCache", &C::imageCache)
        .Field("scorePopup", &C::scorePopup)
        .Field("detailsRoot", &C::detailsRoot)
        .Field("kindPart", &C::kindPart)
        .Field("thirdPart", &C::thirdPart)
        .Field("selectionPart", &C::selectionPart)
        .Field("pictureView", &C::pictureView)
        .Field("requestKind", &C::requestKind)
        .Field("selectionState", &C::selectionState)
        .Field("marker", &C::marker)
        .Field("extras", &C::extras)
        .Field("score", &C::score)
        .Method("ToggleSelected", &C::ToggleSelected)
        .Method("ShowParts", &C::ShowParts)
        .Method("HideParts", &C::HideParts)
        .Method("ShowMarker", &C::ShowMarker)
        .Method("HideMarker", &C::HideMarker);
}

// ---- Score ----

void RecordDetailsPanel::AddScore(int delta, bool animate) {
    // The old score is kept because the popup counts from it. The field itself is new before any
    // animation starts, so a second change in mid-count adds to the right total: from 10, a delta
    // of 5 stores 15 and counts 10 to 15.
    const int old = score;
    score = old + delta;
    Log::Info(FormatText(texts::kScoreAdded, {std::to_string(delta), std::to_string(recordId), std::to_string(score)}),
              this);
    if (animate) {
        // A delta of 5 gets the gain prefix, -3 already carries its own sign, and 0 is shown
        // plain.
        if (scoreDeltaText)
            scoreDeltaText->SetText(delta >= 1 ? std::string(texts::kScoreGainPrefix) + std::to_string(delta)
                                               : std::to_string(delta));
        if (scorePopup) scorePopup->SetActive(true);
        PlayScorePopup(old, score);
    } else if (scoreText) {
        scoreText->SetText(std::to_string(score));
    }
}

// Higher scores count faster: 2 gives 2 seconds, cut to 1; 8 gives 0.5; 100 gives 0.04, raised to
// 0.3. Lifting the score to at least 1 first keeps zero from being a divisor and treats negative
// scores like 1.
float RecordDetailsPanel::CountSeconds(int newScore) {
    return std::clamp(4.0f / static_cast<float>(std::max(newScore, 1)), 0.3f, 1.0f);
}

void RecordDetailsPanel::PlayScorePopup(int oldScore, int newScore) {
    auto* rect = scorePopup ? dynamic_cast<engine::RectTransform*>(scorePopup->transform()) : nullptr;
    auto* group = scorePopup ? scorePopup->GetComponent<engine::CanvasGroup>() : nullptr;
    // Without a rect to move or a group to fade, the new score is written at once, so the text
    // does not fall behind the stored score.
    if (!rect || !group) {
        if (scoreText) scoreText->SetText(std::to_string(newScore));
        return;
    }
    // A popup still running from the last change ends where it rests, so that its place stays the target.
    if (popup_.IsActive()) popup_.Complete(true);
    const engine::Vector2 target = rect->anchoredPosition();
    const engine::Vector2 start{target.x, kPopupStartY};
    rect->SetAnchoredPosition(start);
    group->SetAlpha(0);
    // Completing an earlier popup runs its last callback, which hides the object, so it is
    // switched on again here although AddScore has just done so.
    scorePopup->SetActive(true);
    // The callbacks run after this method has returned, so they hold their own references and test
    // them before use.
    engine::Ref<engine::TextMeshProUGUI> label = scoreText;
    engine::Ref<engine::GameObject> popup = scorePopup;
    engine::Ref<engine::RectTransform> popupRect = rect;
    // Join runs the fade alongside the rise, while each Append waits for what came before. A count
    // to 5 lasts 0.8 seconds, so that whole run takes 0.2 + 0.3 + 0.8 + 0.3 + 0.3 = 1.9 seconds.
    popup_ = engine::DOTween::Sequence()
                 .AppendInterval(kPopupDelay)
                 .Append(engine::DOAnchorPos(rect, target, kPopupRiseSeconds))
                 .Join(engine::DOFade(group, 1.0f, kPopupRiseSeconds))
                 .Append(engine::DOTween::To([oldScore] { return oldScore; },
                                             [label](int value) {
                                                 if (label) label->SetText(std::to_string(value));
                                             },
                                             newScore, CountSeconds(newScore))
                             .SetEase(engine::Ease::Linear))
                 .AppendInterval(kPopupHoldSeconds)
                 .Append(engine::DOFade(group, 0.0f, kPopupFadeSeconds))
                 .AppendCallback([popup, popupRect, target] {
                     // Back at its own place, hidden: the next change rises to the same place.
                     if (popupRect) popupRect->SetAnchoredPosition(target);
                     if (popup) popup->SetActive(false);
                 });
}

void RecordDetailsPanel::ResetCounter() {
    score = 0;
    if (scoreText) scoreText->SetText("0");
}

// ---- Pictures ----

void RecordDetailsPanel::LoadAvatar(const std::string& picture) {
    RemoteImageCache* cache = imageCache.Get();
    if (!cache) return Log::Error(texts::kAvatarNoCache, this);
    // The callback may run after the row is gone, so it captures a reference it can test and its
    // own copy of the picture string.
    cache->LoadImageCached(
        picture,
        [row = engine::Ref<RecordDetailsPanel>(this), picture](engine::Texture2D* texture) {
            if (!row) return;
            // Cutting the name to 80 characters bounds the log line. The image keeps the sprite it
            // had.
            if (!texture) return Log::Warning(FormatText(texts::kAvatarMissing, {picture.substr(0, 80)}), row.Get());
            engine::Image* image = row->avatarImage.Get();
            if (!image) return;
            image->SetSprite(PictureSprite(texture));
            image->gameObject()->SetActive(true);
            // Full white shows the sprite in its own colours and opaque, whatever tint the image
            // had before.
            image->SetColor(engine::Color(1, 1, 1, 1));
        },
        "");
}

// Changes the sprite alone: an image that is switched off or tinted stays so, unlike after a
// successful LoadAvatar.
void RecordDetailsPanel::ShowDefaultAvatar() {
    if (avatarImage && imageCache) avatarImage->SetSprite(imageCache->defaultSprite.Get());
}

void RecordDetailsPanel::LoadImage(std::string_view picture, int kind, RemoteImageCache* cache, int flag) {
    if (!pictureView) return Log::Error(texts::kNoPictureView, this);
    pictureView->LoadWithOptions(picture, kind, cache, flag);
}

void RecordDetailsPanel::LoadImageInto(std::string_view picture, RemoteImageCache* cache) {
    if (!pictureView) return Log::Error(texts::kNoPictureView, this);
    pictureView->Load(picture, cache);
}

// ---- Texts and parts ----

void RecordDetailsPanel::FillTextsFromChild(int kind) {
    // Stored ahead of the checks, so the kind reaches SendItemRequest even on a row without a kind
    // part.
    requestKind = kind;
    if (!kindPart) return Log::Warning(texts::kNoKindPart, this);
    auto* label = ChildComponent<engine::TextMeshProUGUI>(kindPart.Get(), texts::kKindTextChild);
    auto* image = kindPart->GetComponent<engine::Image>();
    // Guards the two tables indexed below. Kind 4 or -1 clears the text, finds no icon path and
    // leaves the present icon in place.
    const bool known = kind >= 0 && kind < 4;
    if (label) label->SetText(known ? std::string(texts::kKindTexts[kind]) : std::string());
    if (!image) return;
    const std::string_view path = known ? texts::kKindIcons[kind] : std::string_view();
    auto* sprite = path.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) return Log::Warning(FormatText(texts::kNoKindIcon, {path}), this);
    image->SetSprite(sprite);
}

// Turns the entry's id into a kind by its place in the name table. Just 0 to 2 can come from here,
// and an id that matches none leaves requestKind as it was.
void RecordDetailsPanel::FillTexts(const SessionEntry& entry) {
    if (entry.flag1 || !kindPart || !kindPart->GetComponent<engine::Image>()) return;
    for (int kind = 0; kind < 3; ++kind)
        if (entry.id == texts::kEntryKindNames[kind]) return FillTextsFromChild(kind);
}

void RecordDetailsPanel::FillFromJson(const SessionEntry& entry) {
    if (entry.flag1) return;
    Log::Info(FormatText(texts::kDetailsEntry, {engine::Dump(engine::ToJson(entry), true)}), this);
    const std::string display = ThemeCatalog::MapDisplayText(entry.name);
    Log::Info(FormatText(texts::kDetailsName, {display}), this);
    // Each value goes to the child whose name has the same index in kDetailChildren, so both
    // orders must change together. A missing child is skipped without shifting the others.
    const std::string values[5] = {display, entry.extra ? entry.extra->text : std::string(),
                                   std::to_string(entry.level), std::to_string(entry.value1),
                                   std::to_string(entry.value2)};
    for (int i = 0; i < 5; ++i)
        if (auto* label = ChildComponent<engine::TextMeshProUGUI>(detailsRoot.Get(), texts::kDetailChildren[i]))
            ShowPlainText(*label, values[i]);
}

// The state is stored even when it is neither 0 nor 1; the looks then stay as they are, and
// ToggleSelected will only log a warning.
void RecordDetailsPanel::SetSelectedState(int state) {
    selectionState = state;
    if (!selectionPart) return Log::Warning(texts::kNoSelectionPart, this);
    if (state != 0 && state != 1) return;
    engine::Transform* on = selectionPart->transform()->Find(texts::kSelectedLookChild);
    engine::Transform* off = selectionPart->transform()->Find(texts::kUnselectedLookChild);
    if (on) on->gameObject()->SetActive(state == 1);
    if (off) off->gameObject()->SetActive(state == 0);
}

// SetSelectedState leaves the selected flag alone, so the toggle sets both to keep them in step:
// state 0 becomes 1 with selected true, and 1 becomes 0 with selected false.
void RecordDetailsPanel::ToggleSelected() {
    if (selectionState == 0) {
        selected = true;
        SetSelectedState(1);
    } else if (selectionState == 1) {
        selected = false;
        SetSelectedState(0);
    } else {
        Log::Warning(FormatText(texts::kSelectionUnknown, {std::to_string(selectionState)}), this);
    }
}

void RecordDetailsPanel::SendItemRequest(engine::GameObject* item) {
    ApiService* api = ApiService::Instance();
    // Kind 0 has a text and an icon but no request, so it is turned away together with unknown
    // kinds.
    if (requestKind < 1 || requestKind > 3)
        return Log::Warning(FormatText(texts::kRequestKindUnknown, {std::to_string(requestKind)}), this);
    if (!api) return Log::Warning(texts::kNoApiService, this);
    // The kinds do not follow the letters of the requests: 1 goes to B, 2 to A and 3 to D.
    if (requestKind == 1) api->UserIdRequestBForItem(item);
    if (requestKind == 2) api->UserIdRequestAForItem(item);
    if (requestKind == 3) api->UserIdRequestDForItem(item);
}

void RecordDetailsPanel::ShowParts() {
    for (engine::GameObject* part : {kindPart.Get(), selectionPart.Get(), thirdPart.Get()})
        if (part) part->SetActive(true);
}

void RecordDetailsPanel::HideParts() {
    for (engine::GameObject* part : {kindPart.Get(), selectionPart.Get(), thirdPart.Get()})
        if (part) part->SetActive(false);
}

void RecordDetailsPanel::ShowMarker() {
    if (marker) marker->SetActive(true);
}

void RecordDetailsPanel::HideMarker() {
    if (marker) marker->SetActive(false);
}

void RecordDetailsPanel::HideExtras() {
    if (!extras) return;
    // Switches off the children and leaves the parent as it is. Deactivating a child does not
    // remove it, so the indices stay valid during the loop.
    for (int i = 0; i < extras->childCount(); ++i) extras->GetChild(i)->gameObject()->SetActive(false);
}

// Both arguments are taken by value because a coroutine can outlive its caller's temporaries, and
// a reference parameter could then dangle. Nothing is awaited, so once running it goes to its end
// without a pause.
engine::Routine RecordDetailsPanel::MessageRoutine(engine::Ref<RecordDetailsPanel> row, std::string text) {
    if (!row) co_return;
    if (text.empty()) {
        Log::Error(texts::kMessageEmpty, row.Get());
        co_return;
    }
    if (!row->messageText) {
        Log::Error(texts::kMessageNoText, row.Get());
        co_return;
    }
    ShowPlainText(*row->messageText, text);
    Log::Info(FormatText(texts::kMessageShown, {text}), row.Get());
}

TERNWICK_COMPONENT(RecordDetailsPanel)

}  // namespace mossgrove
