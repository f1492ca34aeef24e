#pragma once
// An entry of the category tabs panel: its title, and either its two lines (an entry in the shown state,
// ui_texts::kTabEntryShownState, compared exactly) or the alternate part in their place.
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/TabEntryRecord.h"

namespace mossgrove {

class TabItemView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Writes the texts, then shows the lines or the alternate part. A part that is not set is skipped, with
    // one warning.
    void SetState(const TabEntryRecord& entry);

    engine::Ref<engine::TextMeshProUGUI> firstText;
    engine::Ref<engine::TextMeshProUGUI> secondText;
    engine::Ref<engine::Component> alternatePart;
    engine::Ref<engine::TextMeshProUGUI> titleText;
};

}  // namespace mossgrove
