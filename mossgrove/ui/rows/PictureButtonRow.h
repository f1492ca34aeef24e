#pragma once
// A row of a players list: name, picture, badge, the days since the record's date and one value chosen by
// the list's mode. PictureButtonRow also opens the player popup when its button is clicked; PlainPictureRow
// is the same row without the click and with its own choice of values.
//
//   row->GetComponent<PictureButtonRow>()->SetData(record, mode);   // PlayerRowRecord
//
// A refilled row keeps one click listener and shows only its latest picture. The days text counts whole
// UTC days since the record's date (forms in ui/UiTexts.h), and is drawn red when the list screen holds an id
// list without the row's player. Names are shown as written (rich text off). Main thread only.
#include <cstdint>
#include <optional>

#include "api/ListRecords.h"
#include "engine/math/Color.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

// What both player rows share: their fields and the common steps of a fill.
class PlayerRowBase : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    const RowPictureRequest& pictureRequest() const { return picture_; }

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::TextMeshProUGUI> daysText;
    engine::Ref<engine::TextMeshProUGUI> valueText;
    engine::Ref<engine::Image> badgeImage;
    engine::Ref<engine::Sprite> badgeSprite1;
    engine::Ref<engine::Sprite> badgeSprite2;
    engine::Ref<engine::Sprite> badgeSprite3;

    // The days text's colour for a player missing from the list screen's id list: (181, 19, 0).
    static const engine::Color kNotListedColor;

protected:
    // Name, the days colour and text; false (one warning, nothing changed) without the row's texts.
    bool FillNameAndDays(const PlayerRowRecord& record);
    // Value text: the row number text of `value`; none leaves it as it is.
    void ShowValue(std::optional<std::int64_t> value);
    // Badge, then the picture with `answer` (nothing for an empty picture name).
    void FillBadgeAndPicture(const PlayerRowRecord& record, RowPictureRequest::Answer answer);

private:
    RowPictureRequest picture_;
    std::optional<engine::Color> prefabDaysColor_;
};

class PictureButtonRow : public PlayerRowBase {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Mode 0 shows value1, 1 value2, 2 value3, any other value4. The click opens the player popup for the
    // record's player.
    void SetData(const PlayerRowRecord& record, int mode);
    void OnPictureLoaded(engine::Texture2D* texture);
    void OnClicked(int playerId);

    engine::Ref<engine::Button> openButton;

private:
    RowClickListener click_;
};

class PlainPictureRow : public PlayerRowBase {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Mode 0 shows value4, 1 value5, 2 value3; any other mode leaves the value text as it is. No click.
    void SetData(const PlayerRowRecord& record, int mode);
    void OnPictureLoaded(engine::Texture2D* texture);
};

}  // namespace mossgrove
