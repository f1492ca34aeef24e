#pragma once
// Lists of the records the online controller receives, by their key text, for the whole run. Records only
// accumulate: a key's list grows until RemoveKey or ClearAll.
//
//   RecordCache::Instance()->AddRecord(key, record);
//   for (const engine::Json& record : RecordCache::Instance()->GetRecords(key)) ...
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/object/Behaviour.h"

namespace mossgrove {

class RecordCache : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first cache to wake; it survives scene loads and later copies remove their object.
    static RecordCache* Instance();

    void AddRecord(const std::string& key, const engine::Json& record);
    // The key's list, or an empty list (the key is not added).
    std::vector<engine::Json> GetRecords(std::string_view key) const;
    void RemoveKey(std::string_view key);
    void ClearAll();

protected:
    void Awake() override;

private:
    std::map<std::string, std::vector<engine::Json>, std::less<>> recordsByKey_;
};

}  // namespace mossgrove
