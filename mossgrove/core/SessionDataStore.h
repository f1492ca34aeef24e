#pragma once
// The server's session record of the current room, held for every screen: the local player's seat and one
// entry per seat present in the last record. The first copy survives scene loads; later copies remove their
// object on wake. Main thread only: socket payloads arrive through the main-thread dispatcher.
//
//   if (auto* session = SessionDataStore::Instance()) {
//       if (const SessionEntry* entry = session->FindEntryByKey(seat)) ...
//   }
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/SessionRecord.h"
#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"

namespace mossgrove {

class SessionDataStore : public engine::MonoBehaviour {
public:
    static SessionDataStore* Instance();
    static SessionDataStore* GetInstance() { return Instance(); }
    static void SetInstance(SessionDataStore* instance);

    engine::Json value1;
    engine::Json value2;
    int localSeat = 0;  // the match code compares every seat event's sender with it
    engine::Json value4;
    engine::Json value5;
    int currentNumber = 0;  // set by the match-result view, sent by lobby screens
    std::vector<SessionEntry> entries;
    std::string entryIdText;  // kept by the online controller while it fills the room view
    // The session's text; the lobby shows its panel only once this is no longer the default text.
    std::string sessionText{core_texts::kRecordDefaultText};

    // Copies the record's values and one copy of each seat entry it holds, in seat order. The record's own
    // entries get their seat numbers written in. A null record logs a warning and changes nothing.
    void ApplySessionData(SessionRecord* record);
    // Reads a session record from a server payload and applies it. A payload that does not read cleanly
    // logs one warning and changes nothing; false then.
    bool ApplySessionJson(const engine::Json& payload);

    // A copy of `entry` without its `local` value; a missing item or extra record becomes an empty one.
    static SessionEntry CloneEntry(const SessionEntry& entry);
    // The entry of that seat, or null. Valid until the next ApplySessionData.
    SessionEntry* FindEntryByKey(int seat);

    void DumpState(engine::Json& out) const override;

protected:
    void Awake() override;
};

}  // namespace mossgrove
