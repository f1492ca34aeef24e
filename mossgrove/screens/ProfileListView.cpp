/*
 * Keeps one profile record and activates a panel for it. Both show methods write the same shown_,
 * so the later call decides the record, and neither one deactivates the other's panel.
 */
#include "screens/ProfileListView.h"

#include "core/Singleton.h"
#include "engine/serial/TypeRegistry.h"

namespace mossgrove {

void ProfileListView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("summaryPanel", &ProfileListView::summaryPanel)
        .Field("detailsPanel", &ProfileListView::detailsPanel);
}

TERNWICK_COMPONENT(ProfileListView)

ProfileListView* ProfileListView::Instance() {
    return Singleton<ProfileListView>::Get();
}

void ProfileListView::Awake() {
    Singleton<ProfileListView>::Claim(this, WakeRule::PersistentKeepFirst);
}

void ProfileListView::ShowSummary(const ProfileListEntry& record) {
    // Stored before the panel check, so shownRecord is current even without a panel.
    shown_ = record;
    if (summaryPanel) summaryPanel->SetActive(true);
}

void ProfileListView::ShowRecordDetails(const ProfileListEntry& record) {
    shown_ = record;
    if (detailsPanel) detailsPanel->SetActive(true);
}

}  // namespace mossgrove
