#pragma once
// The server's record of the current room: up to three seat entries and the local player's seat. Callers
// read it from a web reply or a socket payload and hand it to the session data store
// (core/SessionDataStore.h). Values whose role the store does not know are kept as the server sent them.
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "engine/json/JsonRecord.h"

namespace mossgrove {

// The item a seat brings into the room; users take item 26 when it is missing.
struct SessionEntryItem {
    int itemId = 0;
};
TERN_RECORD(SessionEntryItem, itemId);

// A record attached to a seat, shown by the details panels.
struct SessionEntryExtra {
    std::string text;
};
TERN_RECORD(SessionEntryExtra, text);

// One seat of the room.
struct SessionEntry {
    std::string id;  // the room view keys its seat objects by it
    std::string name;
    engine::Json data1;
    engine::Json local;  // belongs to the copy it came with: the store's copies leave it empty
    engine::Json data2;
    std::string pictureRef{core_texts::kDefaultPictureRef};
    int level = 0;
    bool flag1 = false;
    bool flag2 = false;
    engine::Json data3;
    int seat = 0;  // 1, 2 or 3
    engine::Json data4;
    engine::Json data5;
    std::optional<SessionEntryItem> item;
    std::optional<SessionEntryExtra> extra;
    int value1 = 0;
    int value2 = 0;
    int frameTier = 0;
};
TERN_RECORD(SessionEntry, id, name, data1, local, data2, pictureRef, level, flag1, flag2, data3, seat, data4,
            data5, item, extra, value1, value2, frameTier);

struct SessionRecord {
    engine::Json value1;
    engine::Json value2;
    int localSeat = 0;
    engine::Json value4;
    engine::Json value5;
    std::optional<SessionEntry> seat1;
    std::optional<SessionEntry> seat2;
    std::optional<SessionEntry> seat3;
    std::vector<SessionEntry> entries;  // filled by the caller from the three seats
    std::string mode;
};
TERN_RECORD(SessionRecord, value1, value2, localSeat, value4, value5, seat1, seat2, seat3, entries, mode);

}  // namespace mossgrove
