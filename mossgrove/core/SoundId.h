#pragma once
// Sound cues: the small numbers by which screens ask the sound manager for a sound. Each cue belongs to one
// of two mute groups; the first group (the music and the long ambient sounds) has its own switch.
#include <algorithm>
#include <array>

namespace mossgrove {

using SoundId = int;

inline constexpr SoundId kFirstSoundId = 0;
inline constexpr SoundId kLastSoundId = 65;

inline constexpr std::array<SoundId, 10> kFirstMuteGroup = {1, 10, 15, 16, 17, 19, 20, 25, 63, 65};

constexpr bool IsSoundId(int cue) {
    return cue >= kFirstSoundId && cue <= kLastSoundId;
}

// Every cue outside the first group belongs to the second.
constexpr bool InFirstMuteGroup(SoundId cue) {
    return std::find(kFirstMuteGroup.begin(), kFirstMuteGroup.end(), cue) != kFirstMuteGroup.end();
}

}  // namespace mossgrove
