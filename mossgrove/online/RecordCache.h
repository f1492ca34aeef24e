#pragma once
// The records the server broadcast, by id, in their least form until the record cache is built: a later
// record with the same id replaces the earlier one. Main thread only.
#include <map>
#include <string>

#include "engine/json/Json.h"

namespace mossgrove {

class RecordCache {
public:
    static void AddOrReplace(const std::string& id, const engine::Json& record) { Records()[id] = record; }
    static const engine::Json* Find(const std::string& id) {
        auto found = Records().find(id);
        return found == Records().end() ? nullptr : &found->second;
    }
    static void Clear() { Records().clear(); }

private:
    static std::map<std::string, engine::Json>& Records() {
        static std::map<std::string, engine::Json> records;
        return records;
    }
};

}  // namespace mossgrove
