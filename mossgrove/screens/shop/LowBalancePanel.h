#pragma once
// The popup the shop, the action board's purchase and the group screen open when the balance is too low. Its
// content is authored in the scene. While open it holds the loading overlay (when one is set) under its own
// key.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class LoadingOverlay;

class LowBalancePanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Pops the panel in from scale zero over 0.7 s.
    void Open();
    // Pops it out over 0.7 s and deactivates it at the end.
    void Close();

    engine::Ref<engine::GameObject> panel;
    engine::Ref<LoadingOverlay> overlay;
};

}  // namespace mossgrove
