/*
 * Shows a task and lets the player claim its reward once. A fill picks one of three states (open,
 * claimable, claimed) from the record; a click on a claimable row sends the id to the list screen,
 * and the answer comes back through a callback that may move the row to claimed. The fill counter
 * and the submitting flag are shared by these steps and keep late answers and repeated clicks
 * apart.
 */
#include "ui/rows/RecordActionRow.h"

#include <string>

#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "screens/group/RecordListScreen.h"
#include "ui/UiTexts.h"
#include "ui/rewards/RewardKinds.h"

namespace mossgrove {

namespace texts = ui_texts;

void RecordActionRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("titleText", &RecordActionRow::titleText)
        .Field("amountText", &RecordActionRow::amountText)
        .Field("kindText", &RecordActionRow::kindText)
        .Field("progressText", &RecordActionRow::progressText)
        .Field("claimButtonText", &RecordActionRow::claimButtonText)
        .Field("rewardImage", &RecordActionRow::rewardImage)
        .Field("claimButton", &RecordActionRow::claimButton)
        .Field("rewardSprites", &RecordActionRow::rewardSprites)
        .Field("claimSprite", &RecordActionRow::claimSprite)
        .Field("doneSprite", &RecordActionRow::doneSprite);
}

TERNWICK_COMPONENT(RecordActionRow)

void RecordActionRow::SetData(const TaskRecord& record) {
    if (!titleText || !amountText || !progressText || !claimButtonText || !claimButton) {
        engine::Log::Warning(texts::kTaskRowNoParts, this);
        return;
    }
    // A new fill: an answer still on its way belongs to the earlier record.
    ++fill_;
    // The earlier submission's answer will be ignored and so can't clear this flag; left set, it
    // would block every click on the new task.
    submitting_ = false;
    recordId_ = record.id;

    SetPeerText(titleText.Get(), record.title);
    amountText->SetText(std::to_string(record.rewardAmount));
    const int progress = ThemeCatalog::ParseFirstId(record.progressJson);
    const int goal = ThemeCatalog::ParseFirstId(record.goalJson);
    progressText->SetText(
        FormatText(texts::kTaskProgressFormat, {std::to_string(progress), std::to_string(goal)}));
    if (kindText) {
        if (record.taskKind == texts::kTaskKind1)
            kindText->SetText(std::string(texts::kTaskKindLabel1));
        else if (record.taskKind == texts::kTaskKind2)
            kindText->SetText(std::string(texts::kTaskKindLabel2));
    }

    const bool claimed = record.claimed == 1;
    ShowButtonState(claimed);
    if (claimed) {
        // A reused row may still hold the click of an unclaimed task.
        click_.Unbind();
    } else {
        click_.Bind(claimButton.Get(), [row = engine::Ref<RecordActionRow>(this)] {
            if (row) row->OnClicked();
        });
    }

    // The picture changes only when the kind is known, the image is set and the list has a sprite
    // at that index; with five sprites, index 5 is skipped.
    if (const auto kind = RewardKindIndex(record.rewardKind);
        kind && rewardImage && *kind < rewardSprites.size())
        rewardImage->SetSprite(rewardSprites[*kind].Get());

    // Claimed counts on its own: completed 0 with claimed 1 still shows the button, in its done
    // state. With both 0 the button is hidden and the progress shown, so exactly one of the two is
    // active.
    const bool showButton = record.completed == 1 || claimed;
    claimButton->gameObject()->SetActive(showButton);
    progressText->gameObject()->SetActive(!showButton);
}

void RecordActionRow::OnClicked() {
    if (submitting_) return;  // one submission at a time
    RecordListScreen* screen = RecordListScreen::Instance();
    if (!screen) {
        engine::Log::Warning(FormatText(texts::kTaskRowNoScreen, {std::to_string(recordId_)}), this);
        return;
    }
    // Set before the call: if the answer arrived inside SubmitSelection, setting it afterwards
    // would leave the row locked.
    submitting_ = true;
    screen->SubmitSelection(recordId_, [row = engine::Ref<RecordActionRow>(this), fill = fill_](
                                           bool accepted, const std::string& message) {
        // A click in fill 3 captures 3; after a refill fill_ is 4, so the late answer returns here
        // and can't mark the new task as claimed.
        if (!row || row->fill_ != fill) return;
        row->submitting_ = false;
        row->OnSubmitted(accepted, message);
    });
}

void RecordActionRow::OnSubmitted(bool accepted, const std::string& /*message*/) {
    // The flag is already cleared and the listener still bound, so a refused claim can be tried
    // again.
    if (!accepted) return;
    ShowButtonState(true);
    click_.Unbind();  // claimed now, as a claimed task's fill leaves it
}

// Used by the fill and by a later answer, so it tests the widgets itself. The sprite goes on the
// Image of the button's own object; without one, only the text changes.
void RecordActionRow::ShowButtonState(bool done) {
    if (claimButton) {
        if (auto* image = claimButton->GetComponent<engine::Image>())
            image->SetSprite(done ? doneSprite.Get() : claimSprite.Get());
    }
    if (claimButtonText)
        claimButtonText->SetText(std::string(done ? texts::kTaskDoneText : texts::kTaskClaimText));
}

}  // namespace mossgrove
