/*
 * Gives the empty payload one fixed text, which the stream operator prints through ToString.
 */
#include "ui/records/EmptyPayload.h"

#include "ui/UiTexts.h"

namespace mossgrove {

std::string EmptyPayload::ToString() const {
    return std::string(ui_texts::kEmptyPayloadText);
}

std::ostream& operator<<(std::ostream& out, const EmptyPayload& payload) {
    return out << payload.ToString();
}

}  // namespace mossgrove
