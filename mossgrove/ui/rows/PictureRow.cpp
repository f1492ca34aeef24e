/*
 * Fills the name and number at once and the picture later, when the request's answer reaches a row
 * that still exists.
 */
#include "ui/rows/PictureRow.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void PictureRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &PictureRow::nameText)
        .Field("pictureImage", &PictureRow::pictureImage)
        .Field("valueText", &PictureRow::valueText);
}

TERNWICK_COMPONENT(PictureRow)

void PictureRow::SetData(const PictureValueRecord& record) {
    if (!nameText || !valueText) {
        engine::Log::Warning(texts::kPictureRowNoTexts, this);
        return;
    }
    SetPeerText(nameText.Get(), record.name);
    valueText->SetText(RowNumberText(record.value));
    if (record.pictureName.empty()) {
        // A reused row may still be waiting for its previous record's picture, which must not land
        // beside the new name.
        picture_.Drop();
        return;
    }
    // The answer can come after the row is gone, so the callback holds a Ref and tests it instead
    // of capturing this.
    picture_.Request(record.pictureName, [row = engine::Ref<PictureRow>(this)](engine::Texture2D* texture) {
        if (row) row->OnPictureLoaded(texture);
    });
}

void PictureRow::OnPictureLoaded(engine::Texture2D* texture) {
    ShowRowPicture(pictureImage.Get(), texture);
}

}  // namespace mossgrove
