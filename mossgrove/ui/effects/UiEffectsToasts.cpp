// The toasts of the UI-effects service: one line in the error or the information panel, hidden after its
// time. At most one hide routine runs: a new toast stops the held one and starts its own.
#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "ui/effects/UiEffects.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// At most `limit` bytes, never ending inside a UTF-8 sequence.
std::string_view CutToBytes(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

void UiEffects::ShowToast(std::string_view text, bool isError, float seconds) {
    engine::GameObject* panel = isError ? errorPanel.Get() : infoPanel.Get();
    engine::TextMeshProUGUI* label = isError ? errorText.Get() : infoText.Get();
    if (!panel || !label) {
        engine::Log::Warning(
            FormatText(texts::kToastNoPanel, {isError ? texts::kToastErrorKind : texts::kToastInfoKind}),
            this);
        return;
    }
    StopCoroutine(toastHideRoutine);
    // Toasts carry server and player texts: shown as written, never as markup.
    label->SetRichText(false);
    label->SetText(std::string(CutToBytes(text, texts::kToastMaxBytes)));
    panel->SetActive(true);
    if (engine::GameObject* other = isError ? infoPanel.Get() : errorPanel.Get()) other->SetActive(false);
    toastHideRoutine = StartCoroutine(CreateToastHideRoutine(seconds));
}

engine::Routine UiEffects::CreateToastHideRoutine(float seconds) {
    return HideToastAfter(engine::Ref<UiEffects>(this), seconds);
}

engine::Routine UiEffects::HideToastAfter(engine::Ref<UiEffects> owner, float seconds) {
    // Scaled time: a paused game (time scale 0) keeps its toast up until it resumes.
    co_await engine::WaitForSeconds{seconds >= 0 ? seconds : 0.0f};
    if (!owner) co_return;
    if (owner->errorPanel) owner->errorPanel->SetActive(false);
    if (owner->infoPanel) owner->infoPanel->SetActive(false);
    owner->toastHideRoutine = {};
}

}  // namespace mossgrove
