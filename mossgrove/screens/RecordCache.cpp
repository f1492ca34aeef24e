/*
 * Keeps JSON records in one map from key to list, in order of arrival, with repeats kept.
 */
#include "screens/RecordCache.h"

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

void RecordCache::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

RecordCache* RecordCache::Instance() { return Singleton<RecordCache>::Get(); }

void RecordCache::Awake() { Singleton<RecordCache>::Claim(this, WakeRule::PersistentKeepFirst); }

void RecordCache::AddRecord(const std::string& key, const engine::Json& record) {
    engine::Log::Info(FormatText(screens_texts::kRecordCacheAdded, {key, record.dump()}), this);
    // The first record of a key creates its list here.
    recordsByKey_[key].push_back(record);
}

// Returns a copy, so callers may keep or change it without touching the cache. The map's
// transparent comparison lets a string_view be looked up without building a string.
std::vector<engine::Json> RecordCache::GetRecords(std::string_view key) const {
    const auto found = recordsByKey_.find(key);
    return found != recordsByKey_.end() ? found->second : std::vector<engine::Json>{};
}

void RecordCache::RemoveKey(std::string_view key) {
    if (auto found = recordsByKey_.find(key); found != recordsByKey_.end()) recordsByKey_.erase(found);
}

void RecordCache::ClearAll() { recordsByKey_.clear(); }

TERNWICK_COMPONENT(RecordCache)

}  // namespace mossgrove
