#pragma once
// A row of the list screen's statistics lists: name, a pair of counts, one count alone, the row's position,
// a trend picture and one value chosen by the list's mode.
//
//   row->GetComponent<StatRecordRow>()->SetData(record, position, mode);   // StatRecord
//
// The trend compares the record's earlier and current positions (see SetData). Mode texts and the separator
// are in ui/UiTexts.h; the value uses the rows' number text, the counts plain digits. Main thread only.
#include <string_view>

#include "api/ListRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class StatRecordRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Texts, then the trend: with both positions known (not -1), an earlier position greater than the
    // current one shows fallingSprite, a smaller one risingSprite, equal ones hide the trend image; with
    // either unknown the trend image keeps its state. Mode text 1 shows modeValue1, 2 modeValue3, 3
    // modeValue2, any other modeValue1. Without any of its texts: one warning, nothing changes.
    void SetData(const StatRecord& record, int position, std::string_view mode);

    engine::Ref<engine::TextMeshProUGUI> nameText;
    engine::Ref<engine::TextMeshProUGUI> pairText;
    engine::Ref<engine::TextMeshProUGUI> positionText;
    engine::Ref<engine::TextMeshProUGUI> countText;
    engine::Ref<engine::TextMeshProUGUI> valueText;
    engine::Ref<engine::Image> TrendImage;
    engine::Ref<engine::Sprite> risingSprite;   // positionNow above positionBefore
    engine::Ref<engine::Sprite> fallingSprite;  // positionNow below positionBefore
};

}  // namespace mossgrove
