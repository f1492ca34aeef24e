#pragma once
// A row of the ranking panel's three lists. For now it shows the position, the name and the count of its
// entry; each fill rewrites all three, so a recycled row shows only its new entry.
#include "api/RankedListsReply.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class TextMeshProUGUI;
}

namespace mossgrove {

class RankedEntryRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void FillFirst(const FirstListEntry& entry, int position);
    void FillSecond(const SecondListEntry& entry, int position);
    void FillThird(const ThirdListEntry& entry, int position);

    engine::Ref<engine::TextMeshProUGUI> positionText;
    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> countText;

private:
    void Show(int position, const std::string& name, int count);
};

}  // namespace mossgrove
