/*
 * Models playback by time arithmetic, without producing sound. Main clip and one shots store start
 * times on a local clock that stands still while paused, and whether they sound follows from that
 * clock and the clip length. Playback changes are written to the play log.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/serial/TypeRegistry.h"
#include "media/MediaTexts.h"

namespace engine {

TERNWICK_COMPONENT(AudioSource)

void AudioSource::Reflect(TypeBuilder& type) {
    Behaviour::Reflect(type);
    type.Field("clip", &AudioSource::clip_)
        .Field("loop", &AudioSource::loop_)
        .Field("volume", &AudioSource::volume_)
        .Field("mute", &AudioSource::mute_)
        .Field("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::SetVolume(float volume) {
    // NaN is handled apart because clamp would pass it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Paused at 10 and resumed at 14, pausedTotal_ is 4, so at 15 the local time is 11.
double AudioSource::LocalNow() const {
    return paused_ ? pausedAt_ : Time::unscaledTimeAsDouble - pausedTotal_;
}

bool AudioSource::MainSounding() const {
    if (!mainPlaying_ || !clip_) return false;
    // A clip of length 0 never sounds, even when looping. mainPlaying_ stays set after a clip runs
    // out, hence the time check.
    return clip_->length() > 0 && (loop_ || Elapsed() < clip_->length());
}

bool AudioSource::OneShotsSounding() const {
    double now = LocalNow();
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const OneShot& shot) {
        return shot.clip && now - shot.start < shot.clip->length();
    });
}

// Volume is a parameter because a one shot logs its scaled volume, not that of the source.
void AudioSource::Note(AudioPlayKind kind, const AudioClip* clip, float volume) {
    AudioPlayLog::Record(AudioPlayEntry{this, GetName(), clip ? clip->GetName() : std::string(), kind,
                                        Time::unscaledTimeAsDouble, volume, mute_, loop_});
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning(media_texts::kPlayDisabled, this);
        return;
    }
    if (!clip_) return;
    Resume();  // a paused source plays again; its one shots go on from where they were held
    mainPlaying_ = true;
    // Playing again restarts the main clip from its beginning.
    mainStart_ = LocalNow();
    Note(AudioPlayKind::Play, clip_.Get(), volume_);
}

// Does not resume a paused source: the shot gets the held time as its start and begins to run
// after UnPause.
void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning(media_texts::kPlayDisabled, this);
        return;
    }
    if (!clip) return;
    double now = LocalNow();
    // Finished shots are removed here, which keeps the list from growing with every call.
    std::erase_if(oneShots_, [now](const OneShot& shot) {
        return !shot.clip || now - shot.start >= shot.clip->length();
    });
    oneShots_.push_back(OneShot{clip, now});
    Note(AudioPlayKind::OneShot, clip, volume_ * std::max(volumeScale, 0.0f));
}

void AudioSource::Stop() {
    // Determined before the state is cleared, so stopping a silent source logs nothing. A paused
    // source counts as sounding.
    bool sounding = paused_ || MainSounding() || OneShotsSounding();
    Resume();
    mainPlaying_ = false;
    oneShots_.clear();
    if (sounding) Note(AudioPlayKind::Stop, clip_.Get(), volume_);
}

void AudioSource::Pause() {
    if (paused_ || !(MainSounding() || OneShotsSounding())) return;
    // Must be read before paused_ is set, since LocalNow then returns pausedAt_ itself.
    pausedAt_ = LocalNow();
    paused_ = true;
    Note(AudioPlayKind::Pause, clip_.Get(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    Resume();
    Note(AudioPlayKind::UnPause, clip_.Get(), volume_);
}

// Leaves logging to the callers, so Play and Stop do not add an UnPause entry.
void AudioSource::Resume() {
    if (!paused_) return;
    pausedTotal_ = Time::unscaledTimeAsDouble - pausedAt_;  // the local clock goes on from pausedAt_
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && (MainSounding() || OneShotsSounding());
}

float AudioSource::time() const {
    // Also keeps a clip of length 0 away from fmod.
    if (!MainSounding()) return 0.0f;
    double elapsed = Elapsed();
    // A looping clip of 2 seconds, 5 seconds in, reports 1.
    return static_cast<float>(loop_ ? std::fmod(elapsed, double(clip_->length())) : elapsed);
}

void AudioSource::SetTime(float seconds) {
    if (!mainPlaying_ || !clip_ || !std::isfinite(seconds)) return;
    // Seeks by moving the start: at local time 10, seeking to 3 puts it at 7. Seeking to the end
    // finishes a clip that does not loop.
    mainStart_ = LocalNow() - std::clamp(double(seconds), 0.0, double(clip_->length()));
}

// Runs on each enable, so despite its name playOnAwake_ also restarts the clip after a disable.
void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

// Clears one shots and any pause as well, so nothing carries over to the next enable.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::DumpState(Json& out) const {
    Json shots = Json::array();
    double now = LocalNow();
    for (const OneShot& shot : oneShots_)
        if (shot.clip && now - shot.start < shot.clip->length()) shots.push_back(shot.clip->GetName());
    out["playing"] = MainSounding() ? Json(clip_->GetName()) : Json(nullptr);
    out["time"] = time();
    out["paused"] = paused_;
    out["oneShots"] = std::move(shots);
}

}  // namespace engine
