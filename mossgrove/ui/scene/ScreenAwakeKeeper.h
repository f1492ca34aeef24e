#pragma once
// Keeps the screen from sleeping and shows its linked notice panel (scene-wired); also puts its text
// setting back to the shared default picture text.
#include <string>

#include "core/CoreTexts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace mossgrove {

class FadingPanel;

class ScreenAwakeKeeper : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Screen::sleepTimeout = never sleep, then shows the linked panel (a warning when there is none).
    void KeepAwake();
    void ResetTextSetting();

    engine::Ref<FadingPanel> linkedPanel;
    std::string textSetting{core_texts::kDefaultPictureRef};
};

}  // namespace mossgrove
