#include "match/RoundStateView.h"

#include <string>

#include "core/Singleton.h"
#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "match/MatchTexts.h"
#include "online/SocketManager.h"

namespace mossgrove {

namespace {

void LogHelper(std::string_view helper, engine::GameObject* target) {
    if (!target) return engine::Log::Warning(FormatText(match_texts::kHelperNoTarget, {helper}));
    engine::Log::Info(FormatText(match_texts::kHelperUsed, {helper, target->GetName()}));
}

}  // namespace

void RoundStateView::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
    type.Field("choiceLabel", &RoundStateView::choiceLabel).Field("overlay", &RoundStateView::overlay);
}

void RoundStateView::HideOverlay() {
    if (overlay) overlay->SetActive(false);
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

void RoundStateView::ShowChoiceAndSubmit(int value) {
    const std::string shown = std::to_string(value);
    if (choiceLabel) choiceLabel->SetText(shown);
    engine::Log::Info(FormatText(match_texts::kChoiceSubmitted, {shown}), this);
    SocketManager* socket = SocketManager::Instance();
    if (!socket) return engine::Log::Warning(match_texts::kChoiceNoSocket, this);
    socket->Emit(match_texts::kChoiceEvent, engine::Json(value));
}

// ---- Callback bodies ----

std::optional<int> RoundStateView::JsonIntValueLambda(const engine::Json& token) {
    std::optional<int> value = engine::AsInt(token);
    if (!value)
        engine::Log::Warning(FormatText(match_texts::kTokenNotInt, {engine::Dump(token).substr(0, 40)}));
    return value;
}

const RoundStateViewLambdaCache& RoundStateViewLambdaCache::Get() {
    static const RoundStateViewLambdaCache cache;
    return cache;
}

std::function<bool(const RoundActionItem&)> RoundStateView::IsSameObjectLambda(engine::GameObject* target) {
    return [target = engine::Ref<engine::GameObject>(target)](const RoundActionItem& item) {
        return target && item.button && item.button->gameObject() == target.Get();
    };
}

std::function<void()> RoundStateView::InvokeRoundStateStepLambda(RoundStateView* view, int value) {
    return [view = engine::Ref<RoundStateView>(view), value] {
        if (view) view->ShowChoiceAndSubmit(value);
    };
}

TERNWICK_COMPONENT(RoundStateView)

}  // namespace mossgrove
