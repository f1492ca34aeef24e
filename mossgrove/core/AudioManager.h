#pragma once
// The scene's sound manager: plays sound cues by number, each on the audio source reserved for it, and keeps
// the two mute switches (one per mute group, see SoundId.h) in the player store.
//
//   AudioManager::Instance()->PlaySound(4);     // restarts cue 4 if it is sounding
//   AudioManager::Instance()->PlayOneShot(62);  // overlaps other one-shots on the shared source
//   AudioManager::Instance()->PlayLooped(19);   // unless it is playing already
//   AudioManager::Instance()->StopSound(19);
//
// The scene lists the configured cues in `entries`; on wake each gets its own source on the manager's
// object. A muted cue plays nothing; a cue with no clip, or a number outside 0 to 65, writes one warning and
// plays nothing. Muting never stops what is already sounding. One manager per scene: the first to wake is the
// instance and a later copy destroys its own object.
#include <map>
#include <vector>

#include "core/SoundId.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

struct SoundEntry {
    SoundId id = 0;
    engine::Ref<engine::AudioClip> clip;
};

class AudioManager : public engine::MonoBehaviour {
public:
    static AudioManager* Instance();
    static void Reflect(engine::TypeBuilder& type);

    void PlaySound(SoundId cue);
    void PlayLooped(SoundId cue);
    void PlayOneShot(SoundId cue);
    void StopSound(SoundId cue);
    // Stops every cue's source and the one-shot source.
    void StopAll();

    // Settings buttons: flip a switch, store it and show it on its toggle and icon.
    void ToggleMuteA();
    void ToggleMuteB();
    // Flip and store a switch without touching the buttons.
    void FlipMuteA();
    void FlipMuteB();
    bool IsMutedA() const { return mutedA_; }
    bool IsMutedB() const { return mutedB_; }
    bool IsMuted(SoundId cue) const { return InFirstMuteGroup(cue) ? mutedA_ : mutedB_; }

    // Shows a switch on a toggle button: its "on" child is active while not muted, its "off" child while
    // muted.
    static void UpdateToggle(engine::GameObject* button, bool muted);
    // Tints the icon's UI graphic: white while muted, the sand colour while not.
    static void SetIconColour(engine::GameObject* icon, bool muted);

    // The source reserved for a cue, or null when it has none (yet).
    engine::AudioSource* SourceOf(SoundId cue) const;
    engine::AudioSource* oneShotSource() const { return oneShot_.Get(); }

    engine::Ref<engine::GameObject> muteToggleA;
    engine::Ref<engine::GameObject> muteToggleB;
    engine::Ref<engine::GameObject> muteIconB;
    engine::Ref<engine::GameObject> muteIconA;
    std::vector<SoundEntry> entries;

protected:
    void Awake() override;

private:
    engine::AudioSource* AddSource(engine::AudioClip* clip);
    engine::AudioClip* ClipOf(SoundId cue) const;
    // False, after one warning, for a number that is not a cue.
    bool CheckCue(SoundId cue) const;
    void FlipAndStore(bool& muted, bool isFirst);
    void ShowSwitches();

    bool mutedA_ = false;
    bool mutedB_ = false;
    std::map<SoundId, engine::Ref<engine::AudioClip>> clips_;
    std::map<SoundId, engine::Ref<engine::AudioSource>> sources_;
    engine::Ref<engine::AudioSource> oneShot_;
};

}  // namespace mossgrove
