#pragma once
// One row of the players board: a player's picture, running score and its change popup, the marks the
// controller switches on, a message text and a few optional parts (a kind part, a selection part, a third
// part, a marker and extras).
//
//   row->AddScore(5, true);     // "+5" pops up and the score counts up to its new value
//   row->FillTextsFromChild(2); // the kind part shows kind 2's text and icon
//
// Texts that come from other players (names, messages) are shown with rich text off, so that no markup in
// them can restyle the screen. Missing parts and children are logged and the step is skipped.
#include <string>
#include <string_view>

#include "core/CoreTexts.h"
#include "core/SessionRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class RemoteImageCache;
class RemoteImageView;

class RecordDetailsPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // ---- Score ----

    // score += delta; animated: the delta pops up ("+" before a positive one) and the score text counts
    // from the old score to the new one; otherwise the score text shows the new score at once.
    void AddScore(int delta, bool animate);
    // The popup rises from y -70 to its place and fades in, the score counts (4 / max(new, 1) seconds held to
    // 0.3 .. 1), then the popup fades out and goes back, hidden.
    void PlayScorePopup(int oldScore, int newScore);
    // How long the count from one score to the next lasts.
    static float CountSeconds(int newScore);
    void ResetCounter();

    // ---- Pictures ----

    void LoadAvatar(const std::string& picture);
    void ShowDefaultAvatar();
    void LoadImage(std::string_view picture, int kind, RemoteImageCache* cache, int flag);
    void LoadImageInto(std::string_view picture, RemoteImageCache* cache);

    // ---- Texts and parts ----

    void FillFromJson(const SessionEntry& entry);
    void FillTexts(const SessionEntry& entry);
    // Kind 0 to 3: the kind part's text and icon; the kind also chooses the item request.
    void FillTextsFromChild(int kind);
    void SetSelectedState(int state);
    void ToggleSelected();
    // Sends the item request that requestKind names for `item` (the row's object in the scene).
    void SendItemRequest(engine::GameObject* item);
    void ShowParts();
    void HideParts();
    void ShowMarker();
    void HideMarker();
    void HideExtras();
    // Writes `text` into the row's message once; an empty text or a row without a message text is an error.
    static engine::Routine MessageRoutine(engine::Ref<RecordDetailsPanel> row, std::string text);

    // ---- Scene fields ----

    int slotId = 0;
    int recordId = 0;
    std::string playerName;
    std::string pictureName{core_texts::kDefaultPictureRef};
    engine::Ref<engine::TextMeshProUGUI> scoreText;
    engine::Ref<engine::TextMeshProUGUI> scoreDeltaText;
    bool selected = false;
    engine::Ref<engine::TextMeshProUGUI> messageText;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::GameObject> marks;
    engine::Ref<RemoteImageCache> imageCache;
    engine::Ref<engine::GameObject> scorePopup;
    engine::Ref<engine::GameObject> detailsRoot;
    engine::Ref<engine::GameObject> kindPart;
    engine::Ref<engine::GameObject> thirdPart;
    engine::Ref<engine::GameObject> selectionPart;
    engine::Ref<RemoteImageView> pictureView;
    int requestKind = 3;
    int selectionState = 0;
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::Transform> extras;
    int score = 0;

private:
    engine::Sequence popup_;
};

}  // namespace mossgrove
