/*
 * Turns off screen sleep through the engine's shared Screen setting, then brings up a linked
 * notice panel. Both actions are reflected by name, and nothing in this class puts the sleep
 * timeout back.
 */
#include "ui/scene/ScreenAwakeKeeper.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Screen.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/panels/FadingPanel.h"
#include "ui/UiTexts.h"

namespace mossgrove {

void ScreenAwakeKeeper::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("linkedPanel", &ScreenAwakeKeeper::linkedPanel)
        .Field("textSetting", &ScreenAwakeKeeper::textSetting)
        .Method("KeepAwake", &ScreenAwakeKeeper::KeepAwake)
        .Method("ResetTextSetting", &ScreenAwakeKeeper::ResetTextSetting);
}

void ScreenAwakeKeeper::KeepAwake() {
    // Set before the panel check, so a missing panel costs only the notice and the timeout still
    // changes.
    engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
    if (!linkedPanel) {
        engine::Log::Warning(ui_texts::kAwakeNoPanel, this);
        return;
    }
    linkedPanel->Show();
}

void ScreenAwakeKeeper::ResetTextSetting() {
    textSetting = std::string(core_texts::kDefaultPictureRef);
}

TERNWICK_COMPONENT(ScreenAwakeKeeper)

}  // namespace mossgrove
