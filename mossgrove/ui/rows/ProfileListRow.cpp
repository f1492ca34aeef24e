/*
 * Two row kinds that differ only in their label and in which view method their click calls.
 * Binding writes the label and stores a copy of the record in the click listener; the click hands
 * that copy to the profile list view, which is looked up at that moment and not when the row is
 * filled.
 */
#include "ui/rows/ProfileListRow.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace mossgrove {

namespace texts = ui_texts;

namespace {

// Returns null after one warning when there is no view, so callers must test the result.
ProfileListView* ViewOrWarn() {
    ProfileListView* view = ProfileListView::Instance();
    if (!view) engine::Log::Warning(texts::kProfileRowNoView);
    return view;
}

}  // namespace

void ProfileListRow::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("label", &ProfileListRow::label).Field("openButton", &ProfileListRow::openButton);
}

TERNWICK_COMPONENT(ProfileListRow)

void ProfileListRow::BindClick(const ProfileListEntry& record) {
    SetPeerText(label.Get(), record.firstText);
    // The record is captured by value because the caller's reference may not outlive this call,
    // while the click comes later.
    click_.BindOnly(openButton.Get(), [row = engine::Ref<ProfileListRow>(this), record] {
        if (row) row->OnClicked(record);
    });
}

void ProfileListRow::OnClicked(const ProfileListEntry& record) {
    if (ProfileListView* view = ViewOrWarn()) view->ShowSummary(record);
}

void ProfileListRowAlt::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("label", &ProfileListRowAlt::label).Field("openButton", &ProfileListRowAlt::openButton);
}

TERNWICK_COMPONENT(ProfileListRowAlt)

void ProfileListRowAlt::BindClick(const ProfileListEntry& record) {
    SetPeerText(label.Get(), FormatText(texts::kProfileRowAltFormat, {record.secondText, record.firstText}));
    click_.BindOnly(openButton.Get(), [row = engine::Ref<ProfileListRowAlt>(this), record] {
        if (row) row->OnClicked(record);
    });
}

void ProfileListRowAlt::OnClicked(const ProfileListEntry& record) {
    if (ProfileListView* view = ViewOrWarn()) view->ShowRecordDetails(record);
}

}  // namespace mossgrove
