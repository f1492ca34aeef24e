#pragma once
// The record the online controller reads from a room's session payload: among its members, the entries it
// also reads one at a time from other payloads, and the seat entries of the session (core/SessionRecord.h).
// Both lists exist even when the payload has none, so a reader walks them without a check. The members the
// controller does not read yet are carried as they came; the controller's session steps give them their
// kinds.
#include <vector>

#include "core/SessionRecord.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

struct SessionPayloadRecord {
    engine::Json value1{};
    engine::Json value2{};
    engine::Json value3{};
    engine::Json value4{};
    engine::Json value5{};
    engine::Json value6{};
    engine::Json value7{};
    engine::Json value8{};
    std::vector<engine::Json> entries{};  // each as the controller reads a single one from its own payload
    engine::Json value10{};
    engine::Json value11{};
    engine::Json value12{};
    std::vector<SessionEntry> sessionEntries{};
    engine::Json value14{};
};
TERN_RECORD(SessionPayloadRecord, value1, value2, value3, value4, value5, value6, value7, value8, entries,
            value10, value11, value12, sessionEntries, value14);

}  // namespace mossgrove
