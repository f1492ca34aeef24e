/*
 * Fills one tab entry and chooses between its two lines and an alternate part. The texts are
 * written on each call, even for lines that end up hidden, and the status alone decides what is
 * shown, so an item can take a new entry without being reset first.
 */
#include "ui/rewards/TabItemView.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace {
void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}
}  // namespace

void TabItemView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("firstText", &TabItemView::firstText)
        .Field("secondText", &TabItemView::secondText)
        .Field("alternatePart", &TabItemView::alternatePart)
        .Field("titleText", &TabItemView::titleText);
}

void TabItemView::SetState(const TabEntryRecord& entry) {
    if (!firstText || !secondText || !alternatePart || !titleText)
        engine::Log::Warning(ui_texts::kTabItemMissingPart, this);
    // Entry texts come from the service: shown as written.
    for (engine::TextMeshProUGUI* text : {firstText.Get(), secondText.Get(), titleText.Get()})
        if (text) text->SetRichText(false);
    if (firstText) firstText->SetText(entry.category);
    if (secondText) secondText->SetText(entry.time);
    if (titleText) titleText->SetText(entry.text);

    // The status "sent" shows the lines; "Sent" or an empty status shows the alternate part. Both
    // sides are switched each time, which undoes the choice of the previous entry.
    const bool linesShown = entry.status == ui_texts::kTabEntryShownState;
    SetShown(secondText.Get(), linesShown);
    SetShown(firstText.Get(), linesShown);
    SetShown(alternatePart.Get(), !linesShown);
}

TERNWICK_COMPONENT(TabItemView)

}  // namespace mossgrove
