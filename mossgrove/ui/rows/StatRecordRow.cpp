/*
 * Fills one statistics row from a record, its position and the list's mode text. SetData checks
 * the labels it needs, writes the name, counts and position, then sets the trend image and last
 * the value picked by mode.
 */
#include "ui/rows/StatRecordRow.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/rows/RowCallbacks.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void StatRecordRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &StatRecordRow::nameText)
        .Field("pairText", &StatRecordRow::pairText)
        .Field("positionText", &StatRecordRow::positionText)
        .Field("countText", &StatRecordRow::countText)
        .Field("valueText", &StatRecordRow::valueText)
        .Field("TrendImage", &StatRecordRow::TrendImage)
        .Field("risingSprite", &StatRecordRow::risingSprite)
        .Field("fallingSprite", &StatRecordRow::fallingSprite);
}

TERNWICK_COMPONENT(StatRecordRow)

void StatRecordRow::SetData(const StatRecord& record, int position, std::string_view mode) {
    // All five labels are checked before the first write, so a row is never left half filled. The
    // trend image is not among them and may be missing.
    if (!nameText || !pairText || !positionText || !countText || !valueText) {
        engine::Log::Warning(texts::kStatRowNoTexts, this);
        return;
    }
    SetPeerText(nameText.Get(), record.name);
    pairText->SetText(FormatText(texts::kPairFormat,
                                 {std::to_string(record.firstCount), std::to_string(record.secondCount)}));
    // The second count appears twice: counts 3 and 8 give the pair "3 / 8" and the count "8".
    countText->SetText(std::to_string(record.secondCount));
    positionText->SetText(std::to_string(position));

    const int before = record.positionBefore;
    const int now = record.positionNow;
    if (TrendImage && before != -1 && now != -1) {
        if (before == now) {
            TrendImage->gameObject()->SetActive(false);
        } else {
            // The raw numbers are compared: 5 before and 3 now shows fallingSprite, 3 before and 5
            // now risingSprite.
            TrendImage->SetSprite(before > now ? fallingSprite.Get() : risingSprite.Get());
            // An earlier record with equal positions may have hidden the image of this row.
            TrendImage->gameObject()->SetActive(true);
        }
    }

    int value = record.modeValue1;
    // Text and value numbers do not run in step: "season" reads modeValue3 and "week" modeValue2.
    if (mode == texts::kStatModeTexts[1])
        value = record.modeValue3;
    else if (mode == texts::kStatModeTexts[2])
        value = record.modeValue2;
    valueText->SetText(RowNumberText(value));
}

}  // namespace mossgrove
