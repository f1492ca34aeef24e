#include "match/CodeEntryPanel.h"

#include "core/Singleton.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "ui/lists/ItemSpawner.h"

namespace mossgrove {

void CodeEntryPanel::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

TERNWICK_COMPONENT(CodeEntryPanel)

CodeEntryPanel* CodeEntryPanel::Instance() {
    return Singleton<CodeEntryPanel>::Get();
}

void CodeEntryPanel::Awake() {
    Singleton<CodeEntryPanel>::Claim(this, WakeRule::PersistentKeepFirst);
}

void CodeEntryPanel::ShowOrHideForRecord(const SignInCountRecord& record) {
    if (ItemSpawner* spawner = ItemSpawner::Instance())
        spawner->ShowOrHideForRecord(record);
    else
        engine::Log::Warning(match_texts::kCodeEntryNoSpawner, this);
}

}  // namespace mossgrove
