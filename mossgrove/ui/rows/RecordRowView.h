#pragma once
// A row of an activity list, in a full and a compact form. The list screen instantiates the row prefab per
// record and fills it:
//
//   row->GetComponent<RecordRowView>()->SetData(record);          // ActivityRecord
//   row->GetComponent<RecordRowView>()->SetDataCompact(compact);  // ActivityRecordCompact
//
// A member entry (entry kind 1) shows name, status, note, badge and picture, and the signed-in player's own
// entry is drawn light blue with a dark-cyan name. A status entry (entry kind 2) writes one of three status
// lines with the name into the status text, in that status's colour. Kinds and texts: ui/UiTexts.h. Names,
// notes and status texts are shown as written (rich text off). Main thread only.
#include "api/ListRecords.h"
#include "engine/math/Color.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

class RecordRowView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Fills a member entry or a status entry; any other entry kind, and a status text that is none of the
    // three, leave the row as it is. Without nameText or statusText: one warning, nothing changes.
    void SetData(const ActivityRecord& record);
    // Title, subtitle, the own-entry colours and the picture. Without nameText: one warning.
    void SetDataCompact(const ActivityRecordCompact& record);
    // Picture answers: the picture on pictureImage (white, shown); nothing without an image or texture.
    void OnPictureLoaded(engine::Texture2D* texture);
    void OnCompactPictureLoaded(engine::Texture2D* texture);

    const RowPictureRequest& pictureRequest() const { return picture_; }

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> statusText;
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::TextMeshProUGUI> noteText;
    engine::Ref<engine::Image> badgeImage;
    engine::Ref<engine::Sprite> badgeSprite1;
    engine::Ref<engine::Sprite> badgeSprite2;
    engine::Ref<engine::Sprite> badgeSprite3;
    engine::Ref<engine::Graphic> backgroundGraphic;

    // The own entry's colours: (204, 236, 255) behind, (0, 97, 115) for the name.
    static const engine::Color kOwnBackground;
    static const engine::Color kOwnName;
    // The three status colours: (46, 113, 5), (113, 70, 0), (142, 14, 5).
    static const engine::Color kStatusColors[3];

private:
    // Logs the entry's player against the signed-in one and colours the own entry; a row refilled with
    // another player's entry gets back the colours it had before its first own-entry fill.
    void MarkOwnEntry(int playerId);
    void ShowPicture(const std::string& name, void (RecordRowView::*answer)(engine::Texture2D*));

    RowPictureRequest picture_;
    bool prefabColorsKept_ = false;
    engine::Color prefabBackground_;
    engine::Color prefabName_;
};

}  // namespace mossgrove
