#pragma once
// Rows of the profile lists: a label and a button that opens the row's record in the profile list view,
// as its summary (ProfileListRow) or its details (ProfileListRowAlt).
//
//   row->GetComponent<ProfileListRow>()->BindClick(entry);   // ProfileListEntry
//
// Binding clears the button's code listeners, so it carries only the row's click. Texts are shown as written
// (rich text off). Main thread only.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "screens/profiles/ProfileListView.h"
#include "ui/rows/RowCallbacks.h"

namespace mossgrove {

class ProfileListRow : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // The label shows the first text; the click shows the record's summary.
    void BindClick(const ProfileListEntry& record);
    void OnClicked(const ProfileListEntry& record);

    engine::Ref<engine::TextMeshProUGUI> label;
    engine::Ref<engine::Button> openButton;

private:
    RowClickListener click_;
};

class ProfileListRowAlt : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);

    // The label shows a fixed prefix, the second text, a separator and the first text; the click shows the
    // record's details.
    void BindClick(const ProfileListEntry& record);
    void OnClicked(const ProfileListEntry& record);

    engine::Ref<engine::TextMeshProUGUI> label;
    engine::Ref<engine::Button> openButton;

private:
    RowClickListener click_;
};

}  // namespace mossgrove
