#include "match/RoundStateView.h"

#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"

namespace mossgrove {

namespace {

void LogHelper(std::string_view helper, engine::GameObject* target) {
    if (!target) return engine::Log::Warning(FormatText(match_texts::kHelperNoTarget, {helper}));
    engine::Log::Info(FormatText(match_texts::kHelperUsed, {helper, target->GetName()}));
}

}  // namespace

void RoundStateView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

RoundStateView* RoundStateView::Instance() {
    return Singleton<RoundStateView>::Get();
}

void RoundStateView::Awake() {
    Singleton<RoundStateView>::Claim(this, WakeRule::SceneKeepFirst);
}

void RoundStateView::UseTargetedHelper1(engine::GameObject* target) {
    LogHelper("1", target);
}

void RoundStateView::UseTargetedHelper2(engine::GameObject* target) {
    LogHelper("2", target);
}

TERNWICK_COMPONENT(RoundStateView)

}  // namespace mossgrove
