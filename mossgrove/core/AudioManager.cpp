/*
 * Plays sounds by cue and keeps two mute switches in step with the stored preferences. Awake turns
 * the scene's entries into two maps, a clip and an audio source per cue, then loads the mute flags
 * and draws the switches. The play methods check the cue and its mute state before touching a
 * source. PlaySound and PlayLooped use the cue's own source, which StopSound can stop, while
 * PlayOneShot sends its clips through one shared source that StopAll stops.
 */
#include "core/AudioManager.h"

#include <string>

#include "core/CoreTexts.h"
#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An entry is written as {"id": cue, "clip": <clip reference>}; the clip goes through the reference codec so
// scene files name it as an asset.
template <>
struct FieldCodec<mossgrove::SoundEntry> {
    using Entry = mossgrove::SoundEntry;
    static Json Save(const Entry& entry, SerialWriter& writer) {
        return Json{{"id", entry.id}, {"clip", FieldCodec<Ref<AudioClip>>::Save(entry.clip, writer)}};
    }
    // Both members are optional: a missing one leaves the entry's field as it was.
    static void Load(Entry& entry, const Json& in, SerialReader& reader) {
        if (!in.is_object()) return reader.Mismatch("expected a sound entry object");
        if (auto id = in.find("id"); id != in.end())
            FieldCodec<mossgrove::SoundId>::Load(entry.id, *id, reader);
        if (auto clip = in.find("clip"); clip != in.end())
            FieldCodec<Ref<AudioClip>>::Load(entry.clip, *clip, reader);
    }
    static void Copy(const Entry& from, Entry& to, const CloneMap& map) {
        to.id = from.id;
        FieldCodec<Ref<AudioClip>>::Copy(from.clip, to.clip, map);
    }
};

}  // namespace engine

namespace mossgrove {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Log;

namespace {
// The icon tint while its group is audible.
constexpr engine::Color kIconAudible{0.735849f, 0.686369f, 0.503293f, 1.0f};

std::string CueText(std::string_view format, SoundId cue) {
    return FormatText(format, {std::to_string(cue)});
}
}  // namespace

AudioManager* AudioManager::Instance() {
    return Singleton<AudioManager>::Get();
}

void AudioManager::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("muteToggleA", &AudioManager::muteToggleA)
        .Field("muteToggleB", &AudioManager::muteToggleB)
        .Field("muteIconB", &AudioManager::muteIconB)
        .Field("muteIconA", &AudioManager::muteIconA)
        .Field("entries", &AudioManager::entries)
        .Method("ToggleMuteA", &AudioManager::ToggleMuteA)
        .Method("ToggleMuteB", &AudioManager::ToggleMuteB)
        .Method("FlipMuteA", &AudioManager::FlipMuteA)
        .Method("FlipMuteB", &AudioManager::FlipMuteB)
        .Method("StopAll", &AudioManager::StopAll);
}

void AudioManager::Awake() {
    // A copy that loses the claim stops here, so it adds no sources and its maps stay empty.
    if (!Singleton<AudioManager>::Claim(this, WakeRule::SceneKeepFirst)) return;
    oneShot_ = AddSource(nullptr);
    for (const SoundEntry& entry : entries) {
        if (!CheckCue(entry.id)) continue;
        if (!entry.clip) {
            Log::Warning(CueText(core_texts::kSoundEntryNoClip, entry.id), this);
            continue;
        }
        // The first entry of a cue wins. With clips a and b both listed under cue 4, a is kept and
        // b is logged and skipped.
        if (clips_.contains(entry.id)) {
            Log::Warning(CueText(core_texts::kSoundEntryRepeated, entry.id), this);
            continue;
        }
        clips_.emplace(entry.id, entry.clip);
        // A source of its own lets a cue loop or stop without disturbing the others.
        sources_.emplace(entry.id, AddSource(entry.clip.Get()));
    }
    // The default 0 makes a group audible until a choice has been stored; just the value 1 counts
    // as muted. The flags must be read before ShowSwitches draws them.
    mutedA_ = engine::PlayerPrefs::GetInt(core_texts::kKeyMuteGroupA, 0) == 1;
    mutedB_ = engine::PlayerPrefs::GetInt(core_texts::kKeyMuteGroupB, 0) == 1;
    ShowSwitches();
}

AudioSource* AudioManager::AddSource(AudioClip* clip) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    // Turned off so that adding a source does not start its clip.
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    return source;
}

// Also logs the bad cue, so callers simply return. The play methods call it before the mute test,
// so a bad cue is reported even while sound is muted.
bool AudioManager::CheckCue(SoundId cue) const {
    if (IsSoundId(cue)) return true;
    Log::Warning(CueText(core_texts::kSoundNotACue, cue), this);
    return false;
}

AudioClip* AudioManager::ClipOf(SoundId cue) const {
    auto found = clips_.find(cue);
    return found == clips_.end() ? nullptr : found->second.Get();
}

AudioSource* AudioManager::SourceOf(SoundId cue) const {
    auto found = sources_.find(cue);
    return found == sources_.end() ? nullptr : found->second.Get();
}

void AudioManager::PlaySound(SoundId cue) {
    if (!CheckCue(cue) || IsMuted(cue)) return;
    AudioClip* clip = ClipOf(cue);
    if (!clip) return Log::Warning(CueText(core_texts::kSoundNoClip, cue), this);
    AudioSource* source = SourceOf(cue);
    // Covers a cue whose source is gone. The assignment through [] replaces a dead reference,
    // which emplace would leave in place.
    if (!source) {
        source = AddSource(clip);
        sources_[cue] = source;
    }
    source->SetClip(clip);
    // Needed because PlayLooped may have left the loop flag set on this same source.
    source->SetLoop(false);
    source->Play();
}

void AudioManager::PlayLooped(SoundId cue) {
    if (!CheckCue(cue) || IsMuted(cue)) return;
    AudioSource* source = SourceOf(cue);
    if (!source) return Log::Warning(CueText(core_texts::kSoundNoSource, cue), this);
    // Lets callers ask for the loop repeatedly without restarting it.
    if (source->isPlaying()) return;
    source->SetLoop(true);
    source->Play();
}

// One-shots share a source and overlap there, so a new one does not cut off the last. The clip is
// passed with the call, which is why this source is created with none.
void AudioManager::PlayOneShot(SoundId cue) {
    if (!CheckCue(cue) || IsMuted(cue)) return;
    AudioClip* clip = ClipOf(cue);
    if (!clip) return Log::Warning(CueText(core_texts::kSoundNoClip, cue), this);
    if (!oneShot_) oneShot_ = AddSource(nullptr);
    oneShot_->PlayOneShot(clip);
}

// Does not ask for the mute state, so a cue started before its group was muted can still be
// stopped.
void AudioManager::StopSound(SoundId cue) {
    if (!CheckCue(cue)) return;
    AudioSource* source = SourceOf(cue);
    if (!source) return Log::Warning(CueText(core_texts::kSoundNoSource, cue), this);
    source->Stop();
    source->SetLoop(false);
}

void AudioManager::StopAll() {
    for (auto& [cue, held] : sources_) {
        if (!held || !held->isPlaying()) continue;
        held->Stop();
        held->SetLoop(false);
    }
    // The shared source is not in sources_, so the loop above does not reach it.
    if (oneShot_ && oneShot_->isPlaying()) oneShot_->Stop();
}

// Writes 1 for muted and 0 for audible, the values Awake compares against, and saves at once so
// the choice does not depend on a later save. Sources already playing are not touched here.
void AudioManager::FlipAndStore(bool& muted, bool isFirst) {
    muted = !muted;
    engine::PlayerPrefs::SetInt(isFirst ? core_texts::kKeyMuteGroupA : core_texts::kKeyMuteGroupB,
                                muted ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void AudioManager::FlipMuteA() {
    FlipAndStore(mutedA_, true);
}

void AudioManager::FlipMuteB() {
    FlipAndStore(mutedB_, false);
}

// FlipMuteA changes and stores the flag but leaves the display alone; this one also redraws the
// switch and icon of its group.
void AudioManager::ToggleMuteA() {
    FlipMuteA();
    UpdateToggle(muteToggleA.Get(), mutedA_);
    SetIconColour(muteIconA.Get(), mutedA_);
}

void AudioManager::ToggleMuteB() {
    FlipMuteB();
    UpdateToggle(muteToggleB.Get(), mutedB_);
    SetIconColour(muteIconB.Get(), mutedB_);
}

void AudioManager::ShowSwitches() {
    UpdateToggle(muteToggleA.Get(), mutedA_);
    UpdateToggle(muteToggleB.Get(), mutedB_);
    SetIconColour(muteIconA.Get(), mutedA_);
    SetIconColour(muteIconB.Get(), mutedB_);
}

// The two children are alternatives: when muted is true the "off" child shows and the "on" child
// hides. A child that is not found is skipped and the other is still set.
void AudioManager::UpdateToggle(GameObject* button, bool muted) {
    if (!button) return Log::Warning(core_texts::kSoundNoToggle);
    engine::Transform* on = button->transform()->Find(core_texts::kToggleOnChild);
    engine::Transform* off = button->transform()->Find(core_texts::kToggleOffChild);
    if (on) on->gameObject()->SetActive(!muted);
    if (off) off->gameObject()->SetActive(muted);
}

void AudioManager::SetIconColour(GameObject* icon, bool muted) {
    if (!icon) return Log::Warning(core_texts::kSoundNoIcon);
    auto* graphic = icon->GetComponent<engine::Graphic>();
    if (!graphic) {
        return Log::Warning(core_texts::kSoundIconNoGraphic, icon);
    }
    // White marks the muted group and the tint the audible one.
    graphic->SetColor(muted ? engine::Color::white() : kIconAudible);
}

TERNWICK_COMPONENT(AudioManager)

}  // namespace mossgrove
