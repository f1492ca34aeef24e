/*
 * Switches the no-network content on through a coroutine and off through Hide, with the content's
 * own active flag as the only state.
 */
#include "ui/popups/OfflineRetryView.h"

#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void OfflineRetryView::Reflect(engine::TypeBuilder& type) {
    engine::MonoBehaviour::Reflect(type);
    type.Field("content", &OfflineRetryView::content);
    type.Method("Hide", &OfflineRetryView::Hide);
}

// Nothing is awaited, so the routine ends as soon as the content is shown; it does not wait for
// the retry.
engine::Routine OfflineRetryView::RetryRoutine() {
    if (content) content->SetActive(true);
    co_return;
}

void OfflineRetryView::Hide() {
    if (content) content->SetActive(false);
}

bool OfflineRetryView::shown() const {
    return content && content->activeSelf();
}

TERNWICK_COMPONENT(OfflineRetryView)

}  // namespace mossgrove
