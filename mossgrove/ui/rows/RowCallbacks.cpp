/*
 * Gives list rows their shared bindings: pictures and badges on images, plain text on labels, the
 * player popup and a replaceable click action. A picture request raises a serial number and hands
 * the cache a callback that holds a copy of it; when the texture arrives, the callback runs the
 * row's answer only if the two numbers still match. The click listener remembers a button with its
 * listener id and takes that listener off before it adds another.
 */
#include "ui/rows/RowCallbacks.h"

#include <string>
#include <utility>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "match/ModeSwitchView.h"
#include "ui/images/PictureSprite.h"
#include "ui/images/RemoteImageCache.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

bool ShowRowPicture(engine::Image* image, engine::Texture2D* texture) {
    if (!image || !texture) return false;
    image->SetSprite(PictureSprite(texture));
    image->gameObject()->SetActive(true);
    image->SetColor(engine::Color(1, 1, 1, 1));
    return true;
}

void ShowBadge(engine::Image* image, std::string_view badgeKind, engine::Sprite* sprite1,
               engine::Sprite* sprite2, engine::Sprite* sprite3) {
    if (!image) return;
    if (badgeKind == texts::kBadgeKind1)
        image->SetSprite(sprite1);
    else if (badgeKind == texts::kBadgeKind2)
        image->SetSprite(sprite2);
    else
        image->SetSprite(sprite3);
}

void SetPeerText(engine::TextMeshProUGUI* label, std::string text) {
    if (!label) return;
    label->SetRichText(false);
    label->SetText(std::move(text));
}

void OpenPlayerPopup(int userId) {
    if (auto* popup = ModeSwitchView::Instance())
        popup->OpenPopup(userId);
    else
        engine::Log::Warning(FormatText(texts::kRowNoPlayerPopup, {std::to_string(userId)}));
}

void RowPictureRequest::Request(std::string_view name, Answer answer) {
    Request(RemoteImageCache::Instance(), name, std::move(answer));
}

void RowPictureRequest::Request(RemoteImageCache* cache, std::string_view name, Answer answer) {
    // The latest request wins even when it cannot be made: an answer still on its way is stale.
    name_ = std::string(name);
    // With requests 1 and 2 both open the shared serial is 2, so the answer that holds 1 is
    // skipped, whichever arrives first.
    const std::uint64_t serial = ++*serial_;
    if (!cache) {
        engine::Log::Warning(FormatText(texts::kRowNoPictureCache, {name_}));
        return;
    }
    cache->LoadImageCached(
        name_,
        [current = serial_, serial, answer = std::move(answer)](engine::Texture2D* texture) {
            if (*current == serial && answer) answer(texture);
        },
        "");
}

void RowPictureRequest::Drop() {
    name_.clear();
    ++*serial_;
}

void RowClickListener::Bind(engine::Button* button, std::function<void()> action) {
    Unbind();
    // A null button still ends the earlier binding; the new action is dropped.
    if (!button) return;
    button_ = button;
    id_ = button->onClick.AddListener(std::move(action));
}

void RowClickListener::BindOnly(engine::Button* button, std::function<void()> action) {
    // Leaves the id at 0, so the Unbind inside Bind does nothing once the button has been cleared.
    Unbind();
    if (button) button->onClick.RemoveAllListeners();
    Bind(button, std::move(action));
}

void RowClickListener::Unbind() {
    // Id 0 means no listener is held, so a repeated Unbind has no effect.
    if (engine::Button* button = button_.Get(); button && id_ != 0) button->onClick.RemoveListener(id_);
    button_ = nullptr;
    id_ = 0;
}

}  // namespace mossgrove
