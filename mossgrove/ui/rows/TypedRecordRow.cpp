/*
 * Fills a statistics row whose look depends on a list type and on the record's icon number.
 * SetData writes the texts, switches the two type objects, then decides once whether the icon
 * number is usable. That one answer drives the sprite and both icon objects, so the icon and
 * no-icon objects get opposite states.
 */
#include "ui/rows/TypedRecordRow.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// Caps the icon number even when more sprites are set: 8 is refused with nine sprites in the list.
constexpr int kIconCount = 7;

// Lets a row leave out its optional objects: an empty reference is skipped.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TypedRecordRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &TypedRecordRow::nameText)
        .Field("pairText", &TypedRecordRow::pairText)
        .Field("typeObject1", &TypedRecordRow::typeObject1)
        .Field("typeObject2", &TypedRecordRow::typeObject2)
        .Field("countText", &TypedRecordRow::countText)
        .Field("iconImage", &TypedRecordRow::iconImage)
        .Field("iconSprites", &TypedRecordRow::iconSprites)
        .Field("noIconObject", &TypedRecordRow::noIconObject)
        .Field("iconObject", &TypedRecordRow::iconObject);
}

TERNWICK_COMPONENT(TypedRecordRow)

void TypedRecordRow::SetData(const TypedStatRecord& record, int type) {
    if (!nameText || !pairText || !countText) {
        engine::Log::Warning(texts::kTypedRowNoTexts, this);
        return;
    }
    SetPeerText(nameText.Get(), record.name);
    pairText->SetText(FormatText(texts::kPairFormat,
                                 {std::to_string(record.firstCount), std::to_string(record.secondCount)}));
    countText->SetText(std::to_string(record.thirdCount));

    if (type == 0 || type == 1 || type == 2) {
        SetActive(typeObject1, type == 1);
        SetActive(typeObject2, type == 2);
    }

    // The icon number comes from the server: only 1 to 7, with a sprite set, picks an icon.
    const int number = record.iconNumber;
    // The range tests come first because number - 1 is then a valid index: number 7 with five
    // sprites stops at the size test and counts as unknown.
    const bool known = number >= 1 && number <= kIconCount && std::size_t(number) <= iconSprites.size() &&
                       iconSprites[std::size_t(number) - 1];
    // Without an icon image the sprite is skipped, but iconObject is still shown for a known
    // number.
    if (known && iconImage) iconImage->SetSprite(iconSprites[std::size_t(number) - 1].Get());
    SetActive(noIconObject, !known);
    SetActive(iconObject, known);
}

}  // namespace mossgrove
