#include "screens/RandomPhrasePicker.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/serial/TypeRegistry.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/ScreensTexts.h"

namespace mossgrove {

void RandomPhrasePicker::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("label", &RandomPhrasePicker::label).Field("phrases", &RandomPhrasePicker::phrases);
}

void RandomPhrasePicker::ShowRandomPhrase() {
    if (!label || phrases.empty()) return engine::Log::Warning(screens_texts::kNoPhrases, this);
    const int pick = engine::Random::Range(0, static_cast<int>(phrases.size()));
    label->SetRichText(false);
    label->SetText(phrases[static_cast<std::size_t>(pick)]);
}

TERNWICK_COMPONENT(RandomPhrasePicker)

}  // namespace mossgrove
