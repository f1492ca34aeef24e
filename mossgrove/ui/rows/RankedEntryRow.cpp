/*
 * Fills one row for one of three ranked lists. The two player lists share the steps for texts,
 * picture and popup click, and the second adds a trend; the third has neither click nor picture
 * and turns both off. Click and picture callbacks run after the fill has returned, so they carry
 * copies of the id or name and a Ref that is tested before use. Most widgets are optional and are
 * skipped when unset.
 */
#include "ui/rows/RankedEntryRow.h"

#include <string>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/rows/RowFormat.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

void RankedEntryRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("positionText", &RankedEntryRow::positionText)
        .Field("nameText", &RankedEntryRow::nameText)
        .Field("countText", &RankedEntryRow::countText)
        .Field("iconImage", &RankedEntryRow::iconImage)
        .Field("pictureImage", &RankedEntryRow::pictureImage)
        .Field("trendGraphic", &RankedEntryRow::trendGraphic)
        .Field("trendImage", &RankedEntryRow::trendImage)
        .Field("greaterColor", &RankedEntryRow::greaterColor)
        .Field("smallerColor", &RankedEntryRow::smallerColor)
        .Field("trendSprites", &RankedEntryRow::trendSprites)
        .Field("openButton", &RankedEntryRow::openButton);
}

TERNWICK_COMPONENT(RankedEntryRow)

void RankedEntryRow::FillFirst(const FirstListEntry& entry, int position) {
    // Only the id is copied, since the popup needs nothing else and the entry may be gone by the
    // time of the click.
    click_.BindOnly(openButton.Get(), [row = engine::Ref<RankedEntryRow>(this), id = entry.playerId] {
        if (row) row->OnFirstClicked(id);
    });
    FillPlayerTexts(entry.name, entry.count, entry.iconKey, position);
    RequestPicture(entry.pictureName, false);
}

void RankedEntryRow::FillSecond(const SecondListEntry& entry, int position) {
    click_.BindOnly(openButton.Get(), [row = engine::Ref<RankedEntryRow>(this), id = entry.playerId] {
        if (row) row->OnSecondClicked(id);
    });
    FillPlayerTexts(entry.name, entry.count, entry.iconKey, position);
    // The trend touches only its own two widgets, so its place among these steps does not matter.
    ShowTrend(entry.earlierValue, entry.laterValue);
    RequestPicture(entry.pictureName, true);
}

void RankedEntryRow::FillThird(const ThirdListEntry& entry, int position) {
    // A row that showed a player before would otherwise still open that player's popup, or receive
    // that player's picture late.
    click_.Unbind();
    picture_.Drop();
    // The key is turned into display text here, unlike a player's name, which is shown as it
    // comes. The icon below is looked up with the raw key.
    SetPeerText(nameText.Get(), entry.key.empty() ? std::string(texts::kRankedDefaultName)
                                                  : ThemeCatalog::MapDisplayText(entry.key));
    if (countText) countText->SetText(RowNumberText(entry.count));
    if (iconImage) iconImage->SetSprite(ThemeCatalog::GetObjectByKey(entry.key));
    if (positionText)
        positionText->SetText(FormatText(texts::kRankedPositionFormat, {std::to_string(position)}));
}

void RankedEntryRow::OnFirstClicked(int playerId) {
    OpenPlayerPopup(playerId);
}

void RankedEntryRow::OnSecondClicked(int playerId) {
    OpenPlayerPopup(playerId);
}

void RankedEntryRow::OnFirstPictureLoaded(const std::string& name, engine::Texture2D* texture) {
    ApplyPicture(this, name, texture);
}

void RankedEntryRow::OnSecondPictureLoaded(const std::string& name, engine::Texture2D* texture) {
    ApplyPicture(this, name, texture);
}

void RankedEntryRow::FillPlayerTexts(const std::string& name, int count, const std::string& iconKey,
                                     int position) {
    SetPeerText(nameText.Get(), name);
    if (countText) countText->SetText(RowNumberText(count));
    if (iconImage) iconImage->SetSprite(ThemeCatalog::GetObjectByKey(iconKey));
    if (positionText)
        positionText->SetText(FormatText(texts::kRankedPositionFormat, {std::to_string(position)}));
}

void RankedEntryRow::ShowTrend(int earlier, int later) {
    // Equal values have no direction: the image is hidden, and the graphic goes back to white
    // because an earlier fill may have tinted it.
    if (later == earlier) {
        if (trendImage) trendImage->gameObject()->SetActive(false);
        if (trendGraphic) trendGraphic->SetColor(engine::Color(1, 1, 1, 1));
        return;
    }
    // From 5 to 8 gives index 0 and greaterColor; from 8 to 5 gives index 1 and smallerColor.
    const std::size_t index = later > earlier ? 0 : 1;
    if (trendImage) {
        // The sprite list is set from outside the class and may be short or hold empty slots, so
        // the index and the slot are both tested before use.
        if (index < trendSprites.size() && trendSprites[index])
            trendImage->SetSprite(trendSprites[index].Get());
        else
            engine::Log::Warning(FormatText(texts::kRankedNoTrendSprite, {std::to_string(index)}), this);
        // An earlier fill with equal values may have switched the object off.
        trendImage->gameObject()->SetActive(true);
    }
    if (trendGraphic) trendGraphic->SetColor(later > earlier ? greaterColor : smallerColor);
}

void RankedEntryRow::RequestPicture(const std::string& name, bool second) {
    // The name travels with the request so that a failed answer can still be reported by name,
    // even when the row no longer exists.
    picture_.Request(name,
                     [row = engine::Ref<RankedEntryRow>(this), name, second](engine::Texture2D* texture) {
                         if (!row) {
                             ApplyPicture(nullptr, name, texture);
                         } else if (second) {
                             row->OnSecondPictureLoaded(name, texture);
                         } else {
                             row->OnFirstPictureLoaded(name, texture);
                         }
                     });
}

// Static, because it must also run without a row: the image is then null, ShowRowPicture returns
// false and the warning is logged without touching any member.
void RankedEntryRow::ApplyPicture(RankedEntryRow* row, const std::string& name, engine::Texture2D* texture) {
    engine::Image* image = row ? row->pictureImage.Get() : nullptr;
    if (!ShowRowPicture(image, texture)) {
        engine::Log::Warning(FormatText(texts::kRankedNoPicture, {name}));
    }
}

}  // namespace mossgrove
