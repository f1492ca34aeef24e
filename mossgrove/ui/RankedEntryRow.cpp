/*
 * Fills a ranking row from three entry types, which all go through Show so that they are written
 * alike. A label that is not set is skipped.
 */
#include "ui/RankedEntryRow.h"

#include <string>

#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

void RankedEntryRow::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("positionText", &RankedEntryRow::positionText);
    type.Field("nameText", &RankedEntryRow::nameText);
    type.Field("countText", &RankedEntryRow::countText);
}

TERNWICK_COMPONENT(RankedEntryRow)

void RankedEntryRow::Show(int position, const std::string& name, int count) {
    if (positionText) positionText->SetText(std::to_string(position));
    if (nameText) {
        // Tags typed into a name then appear as plain characters instead of changing the row's
        // look.
        nameText->SetRichText(false);  // player names are peer text
        nameText->SetText(name);
    }
    if (countText) countText->SetText(std::to_string(count));
}

void RankedEntryRow::FillFirst(const FirstListEntry& entry, int position) {
    Show(position, entry.name, entry.count);
}

void RankedEntryRow::FillSecond(const SecondListEntry& entry, int position) {
    Show(position, entry.name, entry.count);
}

// This entry type has no name passed on; its key takes the name's place in the row.
void RankedEntryRow::FillThird(const ThirdListEntry& entry, int position) {
    Show(position, entry.key, entry.count);
}

}  // namespace mossgrove
