/*
 * Holds the latest session record and answers seat lookups from it. ApplySessionJson reads a
 * payload into a record of its own and passes only a clean read to ApplySessionData, which
 * replaces the values and rebuilds the entry list. FindEntryByKey and DumpState then work on that
 * list, and Awake claims the slot that Instance reads.
 */
#include "core/SessionDataStore.h"

#include <string>

#include "core/CoreTexts.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

SessionDataStore* SessionDataStore::Instance() {
    return Singleton<SessionDataStore>::Get();
}

void SessionDataStore::SetInstance(SessionDataStore* instance) {
    Singleton<SessionDataStore>::Set(instance);
}

void SessionDataStore::Awake() {
    Singleton<SessionDataStore>::Claim(this, WakeRule::PersistentKeepFirst);
}

void SessionDataStore::ApplySessionData(SessionRecord* record) {
    if (!record) {
        engine::Log::Warning(core_texts::kSessionNoRecord);
        return;
    }
    value1 = record->value1;
    value2 = record->value2;
    localSeat = record->localSeat;
    value4 = record->value4;
    value5 = record->value5;
    entries.clear();
    int seat = 1;
    for (auto* entry : {&record->seat1, &record->seat2, &record->seat3}) {
        if (*entry) {
            (*entry)->seat = seat;
            entries.push_back(CloneEntry(**entry));
        }
        // The counter moves on for an absent seat too, so an entry keeps the number of its place:
        // with seat1 and seat3 present the list holds seats 1 and 3.
        ++seat;
    }
}

bool SessionDataStore::ApplySessionJson(const engine::Json& payload) {
    SessionRecord record;
    auto read = engine::FromJson(payload, record);
    if (!read.ok()) {
        engine::Log::Warning(FormatText(core_texts::kSessionBadPayload, {read.ErrorText()}));
        return false;
    }
    ApplySessionData(&record);
    return true;
}

SessionEntry SessionDataStore::CloneEntry(const SessionEntry& entry) {
    SessionEntry copy = entry;
    copy.local = engine::Json();
    // From here on item and extra hold a value in each copy, default-filled where absent.
    if (!copy.item) copy.item.emplace();
    if (!copy.extra) copy.extra.emplace();
    return copy;
}

SessionEntry* SessionDataStore::FindEntryByKey(int seat) {
    for (auto& entry : entries)
        if (entry.seat == seat) return &entry;
    return nullptr;
}

void SessionDataStore::DumpState(engine::Json& out) const {
    out["localSeat"] = localSeat;
    auto& seats = out["seats"] = engine::Json::array();
    for (const auto& entry : entries) seats.push_back(entry.seat);
}

TERNWICK_COMPONENT(SessionDataStore)

}  // namespace mossgrove
