/*
 * Runs, saves, loads and copies listeners that are stored as a target component plus a method
 * name. The name is looked up in the target's registered type at each invocation, so a missing
 * target or an unregistered method ends in a warning instead of a call. Loading fills the list
 * first and sets the targets when the reader resolves the references.
 */
#include "engine/ui/UnityEvent.h"

#include "engine/runtime/Log.h"
#include "engine/serial/TypeRegistry.h"
#include "ui/UiTexts.h"

namespace engine {

void detail::InvokePersistentCall(const PersistentCall& call) {
    Component* target = call.target.Get();
    if (!target) {
        Log::Warning("A persistent listener's target is missing: " + call.method);
        return;
    }
    const TypeInfo* type = target->Type();
    const auto* method = type ? type->FindMethod(call.method) : nullptr;
    if (!method) {
        Log::Warning("A persistent listener names a method that is not registered: " + call.method, target);
        return;
    }
    (*method)(*target);
}

Json detail::SavePersistentCalls(const std::vector<PersistentCall>& calls, SerialWriter& writer) {
    Json out = Json::array();
    for (auto& call : calls)
        out.push_back({{"target", writer.RefToJson(call.target.Get())}, {"method", call.method}});
    return out;
}

// Every entry is checked before the list is cleared: if the second of three entries has no method
// name, the old list stays whole.
void detail::LoadPersistentCalls(std::vector<PersistentCall>& calls, const Json& in, SerialReader& reader) {
    if (!in.is_array()) return reader.Mismatch(ui_texts::kListenersNotArray);
    for (auto& entry : in)
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string())
            return reader.Mismatch(ui_texts::kListenerWithoutMethod);
    calls.clear();
    calls.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        PersistentCall* call = &calls[i];
        call->method = in[i]["method"].get<std::string>();
        auto target = in[i].find("target");
        if (target == in[i].end() || target->is_null()) continue;
        // The slot stays put until the file's references resolve: the vector is not touched again by the
        // load.
        reader.ResolveRef(*target, [call](Object* object) {
            // False refuses the object and leaves the target empty: it is no component, or its
            // type has no such method.
            auto* component = dynamic_cast<Component*>(object);
            const TypeInfo* type = component ? component->Type() : nullptr;
            if (!type || !type->FindMethod(call->method)) return false;
            call->target = component;
            return true;
        });
    }
}

void detail::CopyPersistentCalls(const std::vector<PersistentCall>& from, std::vector<PersistentCall>& to,
                                 const CloneMap& map) {
    to = from;
    // The copied targets still point at the source's components; each is swapped for what the
    // clone map gives, or emptied if that is no component.
    for (auto& call : to) call.target = Ref<Component>(dynamic_cast<Component*>(map.Map(call.target.Get())));
}

}  // namespace engine
