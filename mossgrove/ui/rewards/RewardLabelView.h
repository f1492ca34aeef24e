#pragma once
// One reward as a label: the icon of its kind and its amount.
//
//   row->GetComponent<RewardLabelView>()->SetData(RewardEntry{"coins", 250});   // coin icon, "250"
//   view->SetIcon(sprite);                                                      // a sprite of its own
//
// rewardSprites hold one sprite per reward kind, in the order of ui_texts::kRewardKinds. A kind that is none
// of them (compared exactly) keeps the icon it has. Amounts are written in plain decimal digits.
#include <vector>

#include "api/ApiReplyRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"

namespace mossgrove {

class RewardLabelView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    void SetData(const RewardEntry& entry);
    void SetIcon(engine::Sprite* sprite);

    engine::Ref<engine::TextMeshProUGUI> amountText;
    engine::Ref<engine::Image> iconImage;
    std::vector<engine::Ref<engine::Sprite>> rewardSprites;
};

}  // namespace mossgrove
