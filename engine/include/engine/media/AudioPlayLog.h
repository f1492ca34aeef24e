#pragma once
// What audio sources were asked to play, since there is no sound device to hear: one entry per Play,
// PlayOneShot, Stop, Pause and UnPause that changed something, in call order, for the current runtime.
// Keeps the last kMaxEntries entries.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class AudioSource;

enum class AudioPlayKind { Play, OneShot, Stop, Pause, UnPause };

std::string_view ToString(AudioPlayKind kind);

struct AudioPlayEntry {
    Ref<AudioSource> source;
    std::string sourceName;  // the source's object name when the entry was made
    std::string clip;        // the clip played; for Stop, Pause and UnPause the source's clip
    AudioPlayKind kind = AudioPlayKind::Play;
    double time = 0;   // unscaled seconds since start-up
    float volume = 1;  // the source's volume times the one-shot's scale
    bool muted = false;
    bool loop = false;
};

class AudioPlayLog {
public:
    static constexpr std::size_t kMaxEntries = 1024;

    static const std::vector<AudioPlayEntry>& Entries();
    static void Clear();
    // Entries as "kind clip" texts ("Play click", "OneShot coin"), for compact test expectations.
    static std::vector<std::string> Summary();

    static void Record(AudioPlayEntry entry);
};

}  // namespace engine
