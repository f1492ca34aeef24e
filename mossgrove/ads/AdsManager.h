#pragma once
// The advertising manager. For now it holds only what the panels call when they open: its instance and the
// interstitial hook, which is kept loaded elsewhere and never shown.
#include "engine/object/Behaviour.h"

namespace mossgrove {

class AdsManager : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The kept instance (the first to wake; it survives scene loads); null when there is none.
    static AdsManager* Instance();

    // Does nothing: the interstitial is never shown.
    void ShowInterstitialAd() {}

protected:
    void Awake() override;
};

}  // namespace mossgrove
