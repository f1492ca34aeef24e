#pragma once
// What every list row binds when it is filled: its picture request to the remote image cache and the click
// action of its button.
//
//   class MyRow : public engine::MonoBehaviour {
//       RowPictureRequest picture_;
//       RowClickListener click_;
//       void Fill(const Record& record) {
//           click_.Bind(openButton.Get(), [id = record.playerId] { OpenPlayerPopup(id); });
//           picture_.Request(record.pictureName, [row = Ref<MyRow>(this)](Texture2D* texture) {
//               if (row) ShowRowPicture(row->pictureImage.Get(), texture);
//           });
//       }
//   };
//
// Rows are reused (pools, refills), so both helpers keep only the latest binding: a refilled row clicks once,
// and an answer to an earlier picture request never replaces the latest one. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "engine/ui/UnityEvent.h"

namespace mossgrove {

class RemoteImageCache;

// Shows a loaded picture on a row's image: the shared sprite over the whole texture, the image's object
// active and the image white. False, with nothing changed, for a missing image or texture.
bool ShowRowPicture(engine::Image* image, engine::Texture2D* texture);

// A badge image's sprite by the record's badge kind: sprite 1 for badge text 1, sprite 2 for badge text 2,
// sprite 3 for anything else (exact comparison). A missing image changes nothing.
void ShowBadge(engine::Image* image, std::string_view badgeKind, engine::Sprite* sprite1,
               engine::Sprite* sprite2, engine::Sprite* sprite3);

// Writes peer or server text (names, titles, status texts) as it is: rich text off, so no tag in it is
// drawn as markup. A missing label changes nothing.
void SetPeerText(engine::TextMeshProUGUI* label, std::string text);

// Opens the player popup (the mode-switch view) for a user; without the view, one warning.
void OpenPlayerPopup(int userId);

// The latest picture request of one row image.
class RowPictureRequest {
public:
    using Answer = std::function<void(engine::Texture2D*)>;

    // Asks the remote image cache's instance for `name` with an empty label; `answer` runs once with the
    // texture or null, unless a later Request or Drop came first. Without a cache: one warning, no answer.
    void Request(std::string_view name, Answer answer);
    // The same with a given cache (null: the warning).
    void Request(RemoteImageCache* cache, std::string_view name, Answer answer);
    // Makes any answer still on its way stale (a refill that shows no picture).
    void Drop();

    const std::string& requestedName() const { return name_; }

private:
    std::string name_;
    // Shared with the answers on their way, so an answer that outlives its row can still tell it is stale.
    std::shared_ptr<std::uint64_t> serial_ = std::make_shared<std::uint64_t>(0);
};

// The one code listener a row keeps on a button. Bind replaces the earlier one (on the same or another
// button) instead of adding a second; listeners wired in the scene file stay.
class RowClickListener {
public:
    void Bind(engine::Button* button, std::function<void()> action);
    // Bind for a button the row owns: every code listener of the button goes first, whoever added it.
    void BindOnly(engine::Button* button, std::function<void()> action);
    void Unbind();
    bool bound() const { return button_.Get() != nullptr && id_ != 0; }

private:
    engine::Ref<engine::Button> button_;
    engine::UnityEvent::ListenerId id_ = 0;
};

}  // namespace mossgrove
