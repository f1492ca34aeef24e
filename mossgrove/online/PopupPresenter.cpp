/*
 * Switches six named children of a target object on or off for a count and a flag. Each call looks
 * the parts up anew, hides them and then shows the chosen ones, so the result does not depend on
 * what an earlier call left visible. The presenter keeps no state of its own.
 */
#include "online/PopupPresenter.h"

#include <string>

#include "core/TextFormat.h"
#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "online/OnlineTexts.h"

namespace mossgrove {

namespace texts = online_texts;

void PopupPresenter::Reflect(engine::TypeBuilder& type) {
    MonoBehaviour::Reflect(type);
}

void PopupPresenter::ApplyPartsByCount(engine::GameObject* target, int count, bool flag) {
    if (!target) return engine::Log::Warning(texts::kPartsNoTarget);
    engine::Transform* root = target->transform();
    // Returns null for a missing child after the warning; the helpers below accept null, so the
    // remaining parts are still updated.
    auto part = [&](std::string_view name) -> engine::GameObject* {
        engine::Transform* found = root->Find(name);
        if (!found) engine::Log::Warning(FormatText(texts::kPartsMissing, {target->GetName(), name}));
        return found ? found->gameObject() : nullptr;
    };
    engine::GameObject* marks = part(texts::kPartsMarkerContainer);
    engine::GameObject* pair = part(texts::kPartsPair);
    engine::GameObject* singleA = part(texts::kPartsSingleA);
    engine::GameObject* singleB = part(texts::kPartsSingleB);
    engine::GameObject* flag1 = part(texts::kPartsFlag1);
    engine::GameObject* flag2 = part(texts::kPartsFlag2);

    engine::Log::Info(FormatText(texts::kPartsTarget, {target->GetName()}));
    engine::Log::Info(FormatText(texts::kPartsCount, {std::to_string(count)}));
    engine::Log::Info(FormatText(texts::kPartsFlag, {flag ? "true" : "false"}));

    auto show = [](engine::GameObject* object, bool shown) {
        if (object) object->SetActive(shown);
    };
    // Null when the container is missing or has too few children: with one child, mark(1) gives
    // null and only the first mark is shown.
    auto mark = [&](int index) -> engine::GameObject* {
        if (!marks || index >= marks->transform()->childCount()) return nullptr;
        return marks->transform()->GetChild(index)->gameObject();
    };
    // Hides every child, including those past the second. The container's own active state is left
    // as it is.
    if (marks)
        for (engine::Transform* child : marks->transform()->children()) child->gameObject()->SetActive(false);
    for (engine::GameObject* object : {pair, singleA, singleB, flag1, flag2}) show(object, false);

    if (count == 2) {
        show(mark(0), true);
        show(pair, true);
    } else if (count == 1) {
        show(mark(0), true);
        show(mark(1), true);
        show(singleA, true);
        show(singleB, true);
    }
    // Independent of the count: a count of 0 with the flag set shows just the two flag parts.
    if (flag) {
        show(flag1, true);
        show(flag2, true);
    }
}

TERNWICK_COMPONENT(PopupPresenter)

}  // namespace mossgrove
