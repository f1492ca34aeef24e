#include "screens/RecordListScreen.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/ExpandableTab.h"

namespace mossgrove {

void RecordListScreen::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("firstTabs", &RecordListScreen::firstTabs);
    type.Field("secondTabs", &RecordListScreen::secondTabs);
}

TERNWICK_COMPONENT(RecordListScreen)

RecordListScreen* RecordListScreen::Instance() {
    return Singleton<RecordListScreen>::Get();
}

void RecordListScreen::Awake() {
    Singleton<RecordListScreen>::Claim(this, WakeRule::SceneKeepFirst);
}

}  // namespace mossgrove
