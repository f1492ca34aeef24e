/*
 * Keeps a bounded list of audio events per runtime, stored in a runtime service so that each
 * runtime has its own. Without a runtime, recording and clearing do nothing and reading gives an
 * empty list.
 */
#include "engine/media/AudioPlayLog.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
class PlayLogService final : public RuntimeService {
public:
    std::vector<AudioPlayEntry> entries;
};
}  // namespace

std::string_view ToString(AudioPlayKind kind) {
    switch (kind) {
        case AudioPlayKind::Play:
            return "Play";
        case AudioPlayKind::OneShot:
            return "OneShot";
        case AudioPlayKind::Stop:
            return "Stop";
        case AudioPlayKind::Pause:
            return "Pause";
        case AudioPlayKind::UnPause:
            return "UnPause";
    }
    return "?";
}

// The reference is to the live list, so a later Record or Clear changes what it shows; copy it to
// keep a snapshot.
const std::vector<AudioPlayEntry>& AudioPlayLog::Entries() {
    static const std::vector<AudioPlayEntry> none;
    return Runtime::Exists() ? Runtime::Current().Service<PlayLogService>().entries : none;
}

void AudioPlayLog::Clear() {
    if (Runtime::Exists()) Runtime::Current().Service<PlayLogService>().entries.clear();
}

// One line per entry, the kind and then the clip name, such as "Play jump".
std::vector<std::string> AudioPlayLog::Summary() {
    std::vector<std::string> out;
    for (const AudioPlayEntry& entry : Entries())
        out.push_back(std::string(ToString(entry.kind)) + " " + entry.clip);
    return out;
}

void AudioPlayLog::Record(AudioPlayEntry entry) {
    if (!Runtime::Exists()) return;
    auto& entries = Runtime::Current().Service<PlayLogService>().entries;
    // Drops the older half at once, so the costly shift is rare: with a limit of 100, the 101st
    // entry leaves 51.
    if (entries.size() >= kMaxEntries)
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kMaxEntries / 2));
    entries.push_back(std::move(entry));
}

}  // namespace engine
