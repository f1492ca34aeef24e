#pragma once
// One row of the asset registry's list: the entry's title, the pictures of its current and next number from
// the registry's sprite index, a progress bar and label, and a claim button that follows the entry's status.
//
//   row->Setup(&entry);      // the registry calls it for each entry, and again after a claim
//
// Numbers are written with the theme's number format (ThemeCatalog::NumberFormat). The claim button asks the
// registry for the entry's reward and stays non-interactable until the answer, whatever it is; a second
// click while a claim runs does nothing. Texts are in ui/UiTexts.h. Main thread only.
#include <cstdint>
#include <string>

#include "api/ApiReplyRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class RegistryItemView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Nothing for a null entry.
    void Setup(const RegistryEntry* entry);
    // The claim button's click: asks AssetRegistry::RequestById for the entry's id.
    void OnClicked();
    // The claim's answer, success or failure: the button is interactable again when the row's last setup
    // left the entry claimable (so a row set up as claimed by the answer stays off).
    void OnRequestDone();

    // The progress fraction shown for `progress` towards `target` (clamped to 0..1; without a target, 1 for
    // any progress, else 0).
    static float ProgressFraction(int progress, int target);
    // A number in the theme's format.
    static std::string NumberText(std::int64_t value);

    int entryId() const { return entryId_; }
    bool claimPending() const { return claimPending_; }

    engine::Ref<engine::Image> currentImage;
    engine::Ref<engine::Image> nextImage;
    engine::Ref<engine::TextMeshProUGUI> titleText;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::TextMeshProUGUI> progressLabel;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::GameObject> claimMarker;
    engine::Ref<engine::Sprite> currentSprite;
    engine::Ref<engine::Sprite> nextSprite;

private:
    int entryId_ = 0;
    bool claimPending_ = false;
    bool claimable_ = false;
    engine::Ref<engine::Button> boundButton_;
    engine::UnityEvent::ListenerId claimListener_ = 0;
};

}  // namespace mossgrove
