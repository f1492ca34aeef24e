/*
 * Fills list rows from a player record for two kinds of row, one with an open button and one
 * without. Each SetData first calls FillNameAndDays, whose check of the three texts also covers
 * ShowValue, then picks a value by mode and finally sets the badge and asks for the picture. The
 * picture comes back through a callback that finds its row through a Ref. Rows can be filled
 * repeatedly, so state from an earlier fill has to be replaced or dropped.
 */
#include "ui/rows/PictureButtonRow.h"

#include <algorithm>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/group/RecordListScreen.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

const engine::Color PlayerRowBase::kNotListedColor{0.70980392f, 0.0745098f, 0.0f, 1.0f};

void PlayerRowBase::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &PlayerRowBase::nameText)
        .Field("pictureImage", &PlayerRowBase::pictureImage)
        .Field("daysText", &PlayerRowBase::daysText)
        .Field("valueText", &PlayerRowBase::valueText)
        .Field("badgeImage", &PlayerRowBase::badgeImage)
        .Field("badgeSprite1", &PlayerRowBase::badgeSprite1)
        .Field("badgeSprite2", &PlayerRowBase::badgeSprite2)
        .Field("badgeSprite3", &PlayerRowBase::badgeSprite3);
}

// Returns false when any of the three texts is missing, and SetData then leaves the whole row as
// it was.
bool PlayerRowBase::FillNameAndDays(const PlayerRowRecord& record) {
    if (!nameText || !daysText || !valueText) {
        engine::Log::Warning(texts::kPlayerRowNoTexts, this);
        return false;
    }
    SetPeerText(nameText.Get(), record.name);
    // Taken on the first fill, before the colour is changed below; read later, it could be the
    // not-listed colour.
    if (!prefabDaysColor_) prefabDaysColor_ = daysText->color();
    const RecordListScreen* screen = RecordListScreen::Instance();
    const std::vector<int>* ids = screen ? screen->IdList() : nullptr;
    // Without a screen or an id list the player counts as listed; with an empty list nobody does.
    const bool notListed = ids && std::find(ids->begin(), ids->end(), record.playerId) == ids->end();
    // A refilled row that is listed again gets its own colour back.
    daysText->SetColor(notListed ? kNotListedColor : *prefabDaysColor_);
    daysText->SetText(DaysText(record.dateText, UtcNowSeconds()));
    return true;
}

// Relies on FillNameAndDays having found valueText. A record without this value leaves the text
// alone.
void PlayerRowBase::ShowValue(std::optional<std::int64_t> value) {
    if (value) valueText->SetText(RowNumberText(*value));
}

void PlayerRowBase::FillBadgeAndPicture(const PlayerRowRecord& record, RowPictureRequest::Answer answer) {
    ShowBadge(badgeImage.Get(), record.badgeKind, badgeSprite1.Get(), badgeSprite2.Get(), badgeSprite3.Get());
    if (record.pictureName.empty())
        picture_.Drop();  // the prefab's picture stays; an earlier fill's answer must not land
    else
        picture_.Request(record.pictureName, std::move(answer));
}

// ---- PictureButtonRow ----

void PictureButtonRow::Reflect(engine::TypeBuilder& type) {
    PlayerRowBase::Reflect(type);
    type.Field("openButton", &PictureButtonRow::openButton);
}

TERNWICK_COMPONENT(PictureButtonRow)

void PictureButtonRow::SetData(const PlayerRowRecord& record, int mode) {
    if (!FillNameAndDays(record)) return;
    // Modes 0, 1 and 2 show value1, value2 and value3; any other mode shows value4.
    switch (mode) {
        case 0:
            ShowValue(record.value1);
            break;
        case 1:
            ShowValue(record.value2);
            break;
        case 2:
            ShowValue(record.value3);
            break;
        default:
            ShowValue(record.value4);
            break;
    }
    // Captures a Ref, not a bare this, because the row may be gone by the time the picture
    // arrives.
    FillBadgeAndPicture(record, [row = engine::Ref<PictureButtonRow>(this)](engine::Texture2D* texture) {
        if (row) row->OnPictureLoaded(texture);
    });
    // The id is copied into the handler, since the record is only borrowed for this call. Binding
    // on every fill makes a reused row open its current player.
    click_.Bind(openButton.Get(), [row = engine::Ref<PictureButtonRow>(this), id = record.playerId] {
        if (row) row->OnClicked(id);
    });
}

void PictureButtonRow::OnPictureLoaded(engine::Texture2D* texture) {
    ShowRowPicture(pictureImage.Get(), texture);
}

void PictureButtonRow::OnClicked(int playerId) {
    OpenPlayerPopup(playerId);
}

// ---- PlainPictureRow ----

void PlainPictureRow::Reflect(engine::TypeBuilder& type) {
    PlayerRowBase::Reflect(type);
}

TERNWICK_COMPONENT(PlainPictureRow)

void PlainPictureRow::SetData(const PlayerRowRecord& record, int mode) {
    if (!FillNameAndDays(record)) return;
    // The mapping differs from PictureButtonRow: modes 0, 1 and 2 show value4, value5 and value3,
    // and any other mode leaves the value text unchanged.
    switch (mode) {
        case 0:
            ShowValue(record.value4);
            break;
        case 1:
            ShowValue(record.value5);
            break;
        case 2:
            ShowValue(record.value3);
            break;
        default:
            break;
    }
    FillBadgeAndPicture(record, [row = engine::Ref<PlainPictureRow>(this)](engine::Texture2D* texture) {
        if (row) row->OnPictureLoaded(texture);
    });
}

void PlainPictureRow::OnPictureLoaded(engine::Texture2D* texture) {
    ShowRowPicture(pictureImage.Get(), texture);
}

}  // namespace mossgrove
