#pragma once
// A component that plays audio clips. There is no sound device: playback is timing only, on unscaled time
// (audio ignores Time::timeScale), and every request is written to the AudioPlayLog.
//
//   auto* source = gameObject->AddComponent<AudioSource>();
//   source->SetPlayOnAwake(false);
//   source->SetClip(Resources::Load<AudioClip>("sounds/music"));
//   source->SetLoop(true);
//   source->Play();                    // restarts when already playing
//   source->PlayOneShot(click, 0.5f);  // overlaps; leaves clip() alone
//
// isPlaying holds from Play until the clip's length has passed (never ends when looping), or while any one
// shot is still sounding; Stop ends both, Pause holds both (isPlaying reads false while paused). Disabling
// the source or deactivating its object stops it; with playOnAwake set, enabling it plays clip() again.
#include <vector>

#include "engine/media/AudioClip.h"
#include "engine/media/AudioPlayLog.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    static void Reflect(TypeBuilder& type);

    AudioClip* clip() const { return clip_.Get(); }
    void SetClip(AudioClip* clip) { clip_ = clip; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // Plays clip() from its start. Does nothing without a clip; warns on a disabled or inactive source.
    void Play();
    // Plays `clip` once beside whatever plays, at volume() x volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    // Seconds into clip() (wrapping when looping); 0 when not playing.
    float time() const;
    void SetTime(float seconds);

    void DumpState(Json& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        double start = 0;  // on the source's own clock
    };
    // Seconds of unpaused time: voices are timed on it so Pause holds them all.
    double LocalNow() const;
    double Elapsed() const { return LocalNow() - mainStart_; }
    bool MainSounding() const;
    bool OneShotsSounding() const;
    void Resume();
    void Note(AudioPlayKind kind, const AudioClip* clip, float volume);

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;

    bool mainPlaying_ = false;
    double mainStart_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    double pausedAt_ = 0;     // local time when paused
    double pausedTotal_ = 0;  // unscaled seconds spent paused
};

}  // namespace engine
