#pragma once
// A task row: title, progress towards the goal, the reward (kind picture and amount) and a claim button.
//
//   row->GetComponent<RecordActionRow>()->SetData(task);   // TaskRecord
//
// A completed, unclaimed task shows the claim button; its click submits the task's id through the list
// screen, and an accepted submission turns the button into the done state. A claimed task shows the done
// state with no click; an open task shows its progress instead of the button. A refilled row keeps one
// click listener, a click while a submission is on its way sends nothing more, and the answer of a
// submission for an earlier fill is dropped. Kinds and texts: ui/UiTexts.h. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "api/ListRecords.h"
#include "engine/media/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

class RecordActionRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // Without titleText, amountText, progressText, claimButtonText or claimButton: one warning, nothing
    // changes. A reward kind that is none of the eight leaves the reward picture as it is.
    void SetData(const TaskRecord& record);
    // Submits the filled task's id through the list screen's instance (one warning without it).
    void OnClicked();
    // The submission's answer: when accepted, the button shows doneSprite and the done text and loses its
    // click; when refused, nothing changes. The message is not shown.
    void OnSubmitted(bool accepted, const std::string& message);

    bool submitting() const { return submitting_; }
    int recordId() const { return recordId_; }

    engine::Ref<engine::TextMeshProUGUI> titleText;
    engine::Ref<engine::TextMeshProUGUI> amountText;
    engine::Ref<engine::TextMeshProUGUI> kindText;
    engine::Ref<engine::TextMeshProUGUI> progressText;
    engine::Ref<engine::TextMeshProUGUI> claimButtonText;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Button> claimButton;
    // One per reward kind, in the order of ui_texts::kRewardKinds (the reward label's order).
    std::vector<engine::Ref<engine::Sprite>> rewardSprites;
    engine::Ref<engine::Sprite> claimSprite;
    engine::Ref<engine::Sprite> doneSprite;

private:
    void ShowButtonState(bool done);

    RowClickListener click_;
    int recordId_ = 0;
    std::uint64_t fill_ = 0;  // which fill a submission answer belongs to
    bool submitting_ = false;
};

}  // namespace mossgrove
