/*
 * Turns a registry entry into one row and runs its claim. Setup writes the bar, pictures and
 * label, then sets the button from the entry's status and claimed fields and keeps the verdict in
 * claimable_. A click reaches OnClicked, which sends the stored id and raises claimPending_; the
 * answer reaches OnRequestDone, which lowers the flag and sets the button from claimable_. A Setup
 * that runs before the answer therefore decides whether the button comes back.
 */
#include "ui/collection/RegistryItemView.h"

#include <algorithm>

#include "core/AssetRegistry.h"
#include "core/TextFormat.h"
#include "core/ThemeCatalog.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;
using engine::Log;

void RegistryItemView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("currentImage", &RegistryItemView::currentImage)
        .Field("nextImage", &RegistryItemView::nextImage)
        .Field("titleText", &RegistryItemView::titleText)
        .Field("progressFill", &RegistryItemView::progressFill)
        .Field("progressLabel", &RegistryItemView::progressLabel)
        .Field("claimButton", &RegistryItemView::claimButton)
        .Field("claimMarker", &RegistryItemView::claimMarker)
        .Method("OnClicked", &RegistryItemView::OnClicked);
}

float RegistryItemView::ProgressFraction(int progress, int target) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    if (target > 0) return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
    return progress > 0 ? 1.0f : 0.0f;
}

std::string RegistryItemView::NumberText(std::int64_t value) {
    return FormatText(texts::kRegistryNumberFormat, {ThemeCatalog::NumberFormat.Format(value)});
}

void RegistryItemView::Setup(const RegistryEntry* entry) {
    if (!entry) return;
    entryId_ = entry->id;
    if (titleText) {
        titleText->SetRichText(false);  // server text
        titleText->SetText(entry->title);
    }
    // A positive goal wins; with goal 0 and altGoal 20, progress 5 fills a quarter of the bar.
    int target = entry->goal > 0 ? entry->goal : entry->altGoal;
    if (progressFill) progressFill->SetFillAmount(ProgressFraction(entry->progress, target));

    // Null at first, so a lookup that sets neither clears both pictures.
    engine::Sprite* current = nullptr;
    engine::Sprite* next = nullptr;
    AssetRegistry::FindEntryAndNext(entry->itemKey, entry->number, current, next);
    currentSprite = current;
    nextSprite = next;
    if (currentImage) currentImage->SetSprite(current);
    if (nextImage) nextImage->SetSprite(next);
    Log::Info(FormatText(texts::kRegistryRowSetup, {entry->itemKey, std::to_string(target)}));

    // Shown only at the end, because the claimed case below replaces it.
    std::string label;
    if (target > 0)
        label = FormatText(texts::kRegistryProgressFormat, {NumberText(entry->progress), NumberText(target)});
    else
        label = entry->progress > 0 ? std::string(texts::kRegistryDoneLabel) : NumberText(entry->progress);

    // A claim listener of an earlier setup goes in every state; only a claimable row gets one again.
    if (boundButton_) boundButton_->onClick.RemoveListener(claimListener_);
    boundButton_ = nullptr;
    claimable_ = false;
    // Tested first, so a claimed entry reads as done whatever its status or progress.
    if (entry->claimed == 1) {
        Log::Info(texts::kRegistryRowClaimed);
        if (claimButton) {
            claimButton->SetInteractable(false);
            if (claimMarker) claimMarker->SetActive(false);
            Log::Info(texts::kRegistryRowButtonOff);
        }
        label = std::string(texts::kRegistryDoneLabel);
    } else if (entry->status == 1 && entry->claimed == 0) {
        claimable_ = true;
        if (claimButton) {
            claimButton->SetInteractable(true);
            if (claimMarker) claimMarker->SetActive(true);
            // Removal by id above takes off only this row's listener; this clears the others too.
            claimButton->onClick.RemoveAllListeners();
            engine::Ref<RegistryItemView> self = this;
            claimListener_ = claimButton->onClick.AddListener([self] {
                if (self) self->OnClicked();
            });
            boundButton_ = claimButton;
        }
    } else if (entry->status == 0 && entry->claimed == 0) {
        if (claimButton) {
            claimButton->SetInteractable(false);
            if (claimMarker) claimMarker->SetActive(false);
        }
    } else if (claimButton) {
        // Other combinations, such as status 2 with claimed 0, turn the button off and leave the
        // marker as it was.
        claimButton->SetInteractable(false);
    }
    if (progressLabel) progressLabel->SetText(label);
}

void RegistryItemView::OnClicked() {
    // The flag blocks a second request even if a Setup has switched the button on meanwhile.
    if (claimPending_) return;
    AssetRegistry* registry = AssetRegistry::Instance();
    if (!registry) {
        Log::Warning(texts::kRegistryRowNoRegistry, this);
        return;
    }
    if (claimButton) claimButton->SetInteractable(false);
    // Set before the request, so an answer that arrives inside the call is not overwritten by it.
    claimPending_ = true;
    engine::Ref<RegistryItemView> self = this;
    auto done = [self](const std::string&) {
        if (self) self->OnRequestDone();
    };
    registry->RequestById(entryId_, done, done);
}

void RegistryItemView::OnRequestDone() {
    claimPending_ = false;
    if (claimButton) claimButton->SetInteractable(claimable_);
}

TERNWICK_COMPONENT(RegistryItemView)

}  // namespace mossgrove
