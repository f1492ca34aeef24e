#pragma once
// The code-entry panel's singleton: the sign-in handler reaches the ranking panel's show-or-hide through its
// instance. The form itself is CodeEntryForm.
#include "api/SignInSummaryRecords.h"
#include "engine/object/Behaviour.h"

namespace mossgrove {

class CodeEntryPanel : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder& type);
    // The first panel to wake, or null; it survives scene loads and later copies remove their object.
    static CodeEntryPanel* Instance();

    // Opens or closes the ranking panel's second panel for the record (ItemSpawner::ShowOrHideForRecord);
    // one warning when there is no ranking panel.
    void ShowOrHideForRecord(const SignInCountRecord& record);

protected:
    void Awake() override;
};

}  // namespace mossgrove
