/*
 * Fills a row from a full or a compact activity record. The entry kind of a full record decides
 * between two separate paths: a member entry writes all the widgets, a status entry only the
 * status text and its colour. Member and compact fills share the own-entry colouring and the
 * picture request, whose answer arrives later through a member function chosen by the caller. The
 * row's original colours are remembered across fills so that a reused row can return to them.
 */
#include "ui/rows/RecordRowView.h"

#include <string>

#include "core/PlayerStore.h"
#include "core/TextFormat.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

const engine::Color RecordRowView::kOwnBackground{0.8f, 0.9254902f, 1.0f, 1.0f};
const engine::Color RecordRowView::kOwnName{0.0f, 0.38039216f, 0.45098039f, 1.0f};
// Indexed by the position of the matching text in kStatusTexts, so the order and number of colours
// must stay in step with kStatusTexts and kStatusLines.
const engine::Color RecordRowView::kStatusColors[3] = {
    {0.18039216f, 0.44313725f, 0.01960784f, 1.0f},
    {0.44313725f, 0.2745098f, 0.0f, 1.0f},
    {0.55686275f, 0.05490196f, 0.01960784f, 1.0f},
};

void RecordRowView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("nameText", &RecordRowView::nameText)
        .Field("statusText", &RecordRowView::statusText)
        .Field("pictureImage", &RecordRowView::pictureImage)
        .Field("noteText", &RecordRowView::noteText)
        .Field("badgeImage", &RecordRowView::badgeImage)
        .Field("badgeSprite1", &RecordRowView::badgeSprite1)
        .Field("badgeSprite2", &RecordRowView::badgeSprite2)
        .Field("badgeSprite3", &RecordRowView::badgeSprite3)
        .Field("backgroundGraphic", &RecordRowView::backgroundGraphic);
}

TERNWICK_COMPONENT(RecordRowView)

void RecordRowView::SetData(const ActivityRecord& record) {
    if (!nameText || !statusText) {
        engine::Log::Warning(texts::kRecordRowNoTexts, this);
        return;
    }
    if (record.entryKind == texts::kEntryKindMember) {
        SetPeerText(nameText.Get(), record.name);
        SetPeerText(statusText.Get(), record.statusText);
        SetPeerText(noteText.Get(), record.note);
        MarkOwnEntry(record.playerId);
        ShowBadge(badgeImage.Get(), record.badgeKind, badgeSprite1.Get(), badgeSprite2.Get(),
                  badgeSprite3.Get());
        ShowPicture(record.pictureName, &RecordRowView::OnPictureLoaded);
        return;
    }
    // From here on only a status entry is handled; the name, note, badge and picture are not
    // touched.
    if (record.entryKind != texts::kEntryKindStatus) return;
    for (std::size_t i = 0; i < std::size(texts::kStatusTexts); ++i) {
        if (record.statusText != texts::kStatusTexts[i]) continue;
        SetPeerText(statusText.Get(), FormatText(texts::kStatusLines[i], {record.name}));
        statusText->SetColor(kStatusColors[i]);
        return;
    }
}

void RecordRowView::SetDataCompact(const ActivityRecordCompact& record) {
    // Unlike the full form, this one never writes statusText and so doesn't require it.
    if (!nameText) {
        engine::Log::Warning(texts::kRecordRowNoTexts, this);
        return;
    }
    SetPeerText(nameText.Get(), record.title);
    SetPeerText(noteText.Get(), record.subtitle);
    MarkOwnEntry(record.playerId);
    ShowPicture(record.pictureName, &RecordRowView::OnCompactPictureLoaded);
}

void RecordRowView::OnPictureLoaded(engine::Texture2D* texture) {
    ShowRowPicture(pictureImage.Get(), texture);
}

void RecordRowView::OnCompactPictureLoaded(engine::Texture2D* texture) {
    ShowRowPicture(pictureImage.Get(), texture);
}

void RecordRowView::MarkOwnEntry(int playerId) {
    engine::Log::Info(FormatText(texts::kRecordRowOwnCheck,
                                 {std::to_string(playerId), std::to_string(PlayerStore::playerId)}),
                      this);
    // Kept once, before this method first recolours anything. Reading the colours again on a later
    // fill could take the own-entry colours for the originals, and every later row would stay
    // highlighted.
    if (!prefabColorsKept_) {
        prefabColorsKept_ = true;
        if (backgroundGraphic) prefabBackground_ = backgroundGraphic->color();
        // Used without a test: both callers return early when nameText is unset.
        prefabName_ = nameText->color();
    }
    // Without the first test, an entry with id 0 would match a stored id of 0 and be drawn as the
    // player's own.
    const bool own = playerId > 0 && playerId == PlayerStore::playerId;  // 0 or less: nobody signed in
    if (backgroundGraphic) backgroundGraphic->SetColor(own ? kOwnBackground : prefabBackground_);
    // Both branches write a colour, so a refill with another player's entry also removes the
    // highlight.
    nameText->SetColor(own ? kOwnName : prefabName_);
}

void RecordRowView::ShowPicture(const std::string& name, void (RecordRowView::*answer)(engine::Texture2D*)) {
    if (name.empty()) {
        picture_.Drop();  // the prefab's picture stays; an earlier fill's answer must not land
        return;
    }
    // The Ref is tested before the member function is called, because the row may be destroyed
    // while the picture is loading.
    picture_.Request(name, [row = engine::Ref<RecordRowView>(this), answer](engine::Texture2D* texture) {
        if (row) (row.Get()->*answer)(texture);
    });
}

}  // namespace mossgrove
