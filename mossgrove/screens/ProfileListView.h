#pragma once
// The profile list view. For now it holds only what its rows call: showing a record's summary or its
// details, each in its own panel. Loading and listing the records come with the profile screens.
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace mossgrove {

// A record of the profile lists: two texts.
struct ProfileListEntry {
    std::string firstText{};
    std::string secondText{};
};
TERN_RECORD(ProfileListEntry, firstText, secondText);

class ProfileListView : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first view to wake, or null; it survives scene loads and later copies remove their object.
    static ProfileListView* Instance();

    // Keeps the record as the one shown and activates the summary (or details) panel, when it is set.
    void ShowSummary(const ProfileListEntry& record);
    void ShowRecordDetails(const ProfileListEntry& record);

    const std::optional<ProfileListEntry>& shownRecord() const { return shown_; }

    engine::Ref<engine::GameObject> summaryPanel;
    engine::Ref<engine::GameObject> detailsPanel;

protected:
    void Awake() override;

private:
    std::optional<ProfileListEntry> shown_;
};

}  // namespace mossgrove
